/*
 * Changes balances through Set, which clamps a 64-bit sum into 32 bits, so the sum cannot overflow
 * before it is clamped.
 */
#include "game/world/wallet.h"

#include <algorithm>
#include <limits>

namespace game {

void Wallet::Set(CurrencyType type, std::int64_t value) {
    (type == CurrencyType::Energy ? Energy : Coins) = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void Wallet::Earn(CurrencyType type, int amount) {
    Set(type, std::int64_t{Balance(type)} + amount);
    // Energy 190 plus 20 is stored as 210 and then cut to 200; coins have no such cap.
    if (type == CurrencyType::Energy && Energy > MaxEnergy) Energy = MaxEnergy;
}

void Wallet::Spend(CurrencyType type, int amount) { Set(type, std::int64_t{Balance(type)} - amount); }

}  // namespace game
