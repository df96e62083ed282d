#pragma once
#include "engine/render/renderer.h"
#include "game/world/items/seat_item.h"

namespace game {

class HouseDancingFloor;

// The DJ booth: a bored animal plays music here, over the house music, and the floor lights up.
class HouseDjBooth : public SeatItem {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<HouseDancingFloor> dancingFloor;

    void Awake() override;
    // The floor takes the booth's state.
    void Start() override;

    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseDjBooth"; }

protected:
    void OnAnimalSet(DevelopedStage* animal) override;
};

}  // namespace game
