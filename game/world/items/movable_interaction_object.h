#pragma once
#include "engine/render/renderer.h"
#include "game/world/room_data.h"
#include "game/world/savable_object.h"
#include "game/world/selectable.h"

namespace game {

// A decoration the player can drag about, such as a ball. Let go over the wall, it falls to the
// floor and lands with a sound; it stays where it was left (TargetPos is saved).
class MovableInteractionObject : public SavableObject, public ISelectable {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // The point whose height decides the draw order; the object itself when unset.
    engine::ObjectRef offsetTransform;
    bool LiveSorting = false;
    engine::Ref<engine::SpriteRenderer> Shadow;
    float FallSpeed = 40;  // units per second
    SoundType LandingSound = SoundType::DaycareBallHitGround;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool CanPickup() override { return true; }
    void OnPickup() override {}
    void OnDrop(ISelectable* hovered) override;
    void OnClick() override {}
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "MovableInteractionObject"; }

    // −round((height + offset height) × 100), half to even: lower objects are drawn in front.
    int DrawOrder() const;

private:
    bool IsDragged() const;
    void UpdateShadow();
    void ApplyDrawOrder();

    const RoomData* _roomData = nullptr;
    core::Vec3 _shadowOffset, _shadowScale{1, 1, 1};
    core::Color _shadowColor;
    float _shadowMaxDistance = 10;
};

}  // namespace game
