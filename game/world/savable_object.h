#pragma once
#include <cstdint>
#include <string>

#include "core/math.h"
#include "game/world/unique_id.h"
#include "game/world/world_types.h"

namespace game {

// A house item with saved state. The eight fields are saved for every item; each kind of item
// gives them its own meaning.
class SavableObject : public UniqueIdComponent {
public:
    bool IsReady = false;
    bool IsOpened = false;
    std::int32_t State = 0;
    bool IsOn = false;
    core::Vec3 TargetPos;
    float DeltaTime = 0;
    bool Unlocked = false;

    // Authored.
    FormulaRarity room = FormulaRarity::Common;
    bool SoldInTheShop = true;
    std::int32_t ShopPrice = 250;

    int ExecutionOrder() const override;
    // An item sold in the shop and not bought yet hides itself.
    void Start() override;
};

}  // namespace game
