#pragma once
#include "engine/render/renderer.h"
#include "game/world/items/seat_item.h"

namespace game {

// The bar: the bartender shakes a drink while an animal sits at it.
class HouseBar : public SeatItem {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;

    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseBar"; }

protected:
    void OnAnimalSet(DevelopedStage* animal) override;
};

}  // namespace game
