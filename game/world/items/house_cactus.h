/*
 * Declares an item that can be tapped but not picked up; the two private fields carry the time of
 * the last accepted tap from one OnClick to the next.
 */
#pragma once
#include "engine/animation/skeleton_animation.h"
#include "game/world/savable_object.h"
#include "game/world/selectable.h"

namespace game {

// A cactus that dances when tapped, at most once a second.
class HouseCactus : public SavableObject, public ISelectable {
public:
    static constexpr double kTapInterval = 1;

    engine::Ref<engine::SkeletonAnimation> skeleton;

    void Awake() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override;
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseCactus"; }

private:
    // Until this is set, _lastTap holds no real time and is not compared.
    bool _tapped = false;
    double _lastTap = 0;
};

}  // namespace game
