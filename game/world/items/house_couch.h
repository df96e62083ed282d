#pragma once
#include "engine/animation/skeleton_animation.h"
#include "game/world/items/seat_item.h"

namespace game {

// The couch: it bounces when an animal sits down, and sings a sleepy animal to sleep.
class HouseCouch : public SeatItem {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    SoundType soundType = SoundType::PetSleepingHouse;

    void Awake() override;

    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseCouch"; }

protected:
    void OnAnimalSet(DevelopedStage* animal) override;
};

}  // namespace game
