#pragma once
#include <cstdint>
#include <string>

#include "game/world/savable_state.h"
#include "game/world/unique_id.h"
#include "game/world/world_types.h"

namespace game {

// A house item with saved state: its id and its state are saved for every item.
class SavableObject : public UniqueIdComponent {
public:
    SavableState state;

    // Authored.
    FormulaRarity room = FormulaRarity::Common;
    bool SoldInTheShop = true;
    std::int32_t ShopPrice = 250;

    int ExecutionOrder() const override;
    // An item sold in the shop and not bought yet hides itself.
    void Start() override;
};

}  // namespace game
