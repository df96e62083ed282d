#pragma once
#include "engine/animation/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "game/world/savable_object.h"
#include "game/world/selectable.h"

namespace game {

// One shape of a hit area: a box's size and centre, in the item's local units.
struct HitBox {
    core::Vec2 size{1, 1};
    core::Vec2 offset;
};

// The fridge: a tap opens or closes its door (State 0 closed, 1 open). Its hit area follows the
// door once the door has swung.
class HouseFridge : public SavableObject, public ISelectable {
public:
    static constexpr double kDoorSeconds = 0.5;

    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::Collider2D> door;
    HitBox closedHitBox, openHitBox;

    void Awake() override;
    void Start() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override;
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseFridge"; }

private:
    void Animate(bool withSound);

    bool _animated = false;
    double _animationStart = 0;
};

}  // namespace game
