#pragma once
#include "engine/animation/skeleton_animation.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/selectable.h"

namespace game {

// The couch: it bounces when an animal sits down, and sings a sleepy animal to sleep.
class HouseCouch : public AnimalInteractionObject, public ISelectable {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    SoundType soundType = SoundType::PetSleepingHouse;

    void Awake() override;

    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override {}
    engine::SceneObject& GetTransform() override { return Object(); }
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseCouch"; }

protected:
    void OnAnimalSet(DevelopedStage* animal) override;
};

}  // namespace game
