#pragma once
#include "engine/render/renderer.h"
#include "game/world/items/seat_item.h"

namespace game {

// A seat with no reaction of its own: the animal just plays its animations here.
class HouseChair : public SeatItem {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;

    int GetSortingOrder() override;
    std::string SelectableClassName() const override { return "HouseChair"; }
};

}  // namespace game
