#pragma once
#include "core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/pointer_handler.h"
#include "game/world/world_types.h"

namespace engine {
class RectTransform;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class PanelFood;

// One food in the food panel: its picture fills up over the food's regrowth, with the percent
// beside it and a video button to skip the wait. A ready food's picture is pulled out of the list
// with a finger and let go over an animal to feed it.
class PanelFoodElement : public engine::Behaviour, public engine::IPointerHandler {
public:
    PanelFoodElement(FoodType food, FormulaRarity inRoom) : foodType(food), room(inRoom) {}

    static constexpr float kReturnRate = 5;
    static constexpr float kClipAgainWithin = 3;  // canvas pixels from its place

    engine::Ref<engine::UIImage> foodItemBg;
    engine::Ref<engine::UIImage> foodItem;
    engine::Ref<engine::UIText> percentText;
    FoodType foodType;
    FormulaRarity room;
    engine::Ref<engine::UIButton> adButton;
    core::Vec2 adButtonPos{62, -62};

    int ExecutionOrder() const override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsDragging() const { return _dragging; }
    // Let go without being eaten: on its way back, still above the list.
    bool IsGliding() const { return _gliding; }
    // The dragged picture's place in the world, for the camera's edge scroll.
    core::Vec3 FoodWorldPosition() const;
    float Readiness() const;

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const engine::UIPointerEvent& e) override;
    void OnPointerHeld(const engine::UIPointerEvent& e) override;
    void OnPointerUp(const engine::UIPointerEvent& e) override;

private:
    PanelFood* Panel() const;
    void PutBack(bool glide);
    // Where the picture sits in the list, on the canvas (the list may have scrolled meanwhile).
    core::Vec2 PlaceOnCanvas() const;
    void GlideHome(float ease);
    // Back under its element: at its place, or where it is now to ease the last bit.
    void Rejoin(bool atItsPlace);
    void OnAdButton();

    bool _dragging = false;
    bool _gliding = false;
    core::Vec2 _placeFromHome;  // its place in the list from the element's centre, canvas pixels
    core::Vec2 _offset;         // grab point minus the picture's centre, canvas pixels
    engine::ObjectRef _home;    // the element's own object the picture belongs under
    int _siblingIndex = 0;
    std::uint64_t _adToken = 0;
};

}  // namespace game
