#pragma once
#include "engine/animation/skeleton_animation.h"
#include "game/world/items/seat_item.h"

namespace game {

// The toilet stall: its door (IsOpened) opens for an animal and closes behind it; a tap opens or
// shuts it while nobody is inside.
class HouseToilet : public SeatItem {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    SoundType soundType = SoundType::CreatureSitOnToiletLoopDaycare;

    void Awake() override;
    // Shows the saved door.
    void Start() override;
    void PlayAnimalAnimation() override;

    void OnClick() override;
    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseToilet"; }

protected:
    void OnAnimalSet(DevelopedStage* animal) override;

private:
    void SetDoor(bool opened);
};

}  // namespace game
