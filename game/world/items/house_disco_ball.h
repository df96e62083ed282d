#pragma once
#include "engine/animation/skeleton_animation.h"
#include "game/world/savable_object.h"
#include "game/world/selectable.h"

namespace game {

// The disco ball: a tap sets it spinning (IsOn) or stops it.
class HouseDiscoBall : public SavableObject, public ISelectable {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;

    void Awake() override;
    void Start() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override;
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseDiscoBall"; }

private:
    void Show();
};

}  // namespace game
