#pragma once
#include "engine/animation/skeleton_animation.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/selectable.h"

namespace game {

// The toilet stall: its door (IsOpened) opens for an animal and closes behind it; a tap opens or
// shuts it while nobody is inside.
class HouseToilet : public AnimalInteractionObject, public ISelectable {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    SoundType soundType = SoundType::CreatureSitOnToiletLoopDaycare;

    void Awake() override;
    // Shows the saved door.
    void Start() override;
    void PlayAnimalAnimation() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override;
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseToilet"; }

protected:
    void OnAnimalSet(DevelopedStage* animal) override;

private:
    void SetDoor(bool opened);
};

}  // namespace game
