#pragma once
#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "game/world/selectable.h"

namespace game {

class GameCamera;

// The dispatcher of touch input in the house: a press on something that can be picked up starts
// a drag, a press on anything else taps it; releasing a drag drops the object on whatever other
// selectable lies under the pointer. Presses over the screen interface, while the camera glides
// or while it is paused never reach the house.
class HouseInput : public engine::Behaviour {
public:
    int ExecutionOrder() const override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Ends a drag; true if something was being dragged.
    bool DropSelection(bool passHoveredObject);
    // The topmost selectable under the pointer, skipping `ignore`.
    bool GetHoveredObject(ISelectable*& hovered, ISelectable* ignore) const;
    // The object being dragged, or null (also once it has been destroyed).
    ISelectable* Selected() const;
    bool IsPointerOverUI() const;

private:
    void Select(ISelectable* selectable);
    void FollowPointer(ISelectable& selected);
    core::Vec3 PointerWorld() const;
    GameCamera* Camera() const;

    ISelectable* _selected = nullptr;
    engine::ObjectRef _selectedObject;
    core::Vec2 _offset;
};

}  // namespace game
