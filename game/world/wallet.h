#pragma once
#include <cstdint>

#include "game/services/house_screens.h"

namespace game {

// The player's coins and energy. Earned energy is capped at MaxEnergy; spending is not refused
// here (callers check the balance first). Sums saturate at the 32-bit range instead of wrapping.
class Wallet {
public:
    static constexpr std::int32_t MaxEnergy = 200;

    std::int32_t Coins = 0;
    std::int32_t Energy = 20;

    std::int32_t Balance(CurrencyType type) const { return type == CurrencyType::Energy ? Energy : Coins; }
    void Earn(CurrencyType type, int amount);
    void Spend(CurrencyType type, int amount);

private:
    void Set(CurrencyType type, std::int64_t value);
};

}  // namespace game
