#pragma once
#include "engine/animation/skeleton_animation.h"
#include "game/world/savable_object.h"
#include "game/world/selectable.h"

namespace game {

// The oven: each tap moves it on, Off → On → Open → Close → On; once on it is never off again.
class HouseOven : public SavableObject, public ISelectable {
public:
    enum class OvenState : std::int32_t { Off = 0, On = 1, Open = 2, Close = 3 };

    engine::Ref<engine::SkeletonAnimation> skeleton;

    void Awake() override;
    // Shows the saved state, silently.
    void Start() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override;
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseOven"; }

    static const char* AnimationName(OvenState state);

private:
    OvenState Current() const;
};

}  // namespace game
