#pragma once
#include <array>
#include <string_view>

namespace game {

// The effect templates the house and its items create by name; content must author each one.
inline constexpr std::array<std::string_view, 7> kEffectNames = {
    "coinExplosionParticle",  "energyExplosionParticle", "eggClickParticle", "eggUpgradeParticle",
    "coinsCollectParticleUI", "fruitCollectParticle",    "buyItemParticle"};

}  // namespace game
