#pragma once
#include <cstdint>

namespace game {

// The numbers of these enumerations are stored in saved games and must never change, even where
// a name looks irregular. Names are shown nowhere.

enum class FormulaFeature : std::int32_t { Agile = 0, Love = 1, Charisma = 2, Intelligence = 3 };
inline constexpr int kFormulaFeatureCount = 4;

// Doubles as the room key: one room per rarity.
enum class FormulaRarity : std::int32_t { Common = 0, Rare = 1, Legendary = 2 };
inline constexpr int kFormulaRarityCount = 3;

enum class Stage : std::int32_t { Egg = 0, Hatched = 1, ReadyToEarlyHatch = 2, EarlyHatched = 3, Upgraded = 4 };
inline constexpr int kStageCount = 5;

enum class Need : std::int32_t { Unknown = 0, Hungry = 1, Bored = 2, Sleepy = 3, Bathtub = 4, Toilet = 5 };
inline constexpr int kNeedCount = 6;

enum class MovementPattern : std::int32_t { Idle = 0, Walk = 1, run = 2 };
inline constexpr int kMovementPatternCount = 3;

enum class FoodType : std::int32_t {
    Apple = 0,
    Cookie = 1,
    Burger = 2,
    Doughnut = 3,
    FrenchFries = 4,
    Sushi = 5,
    Tomato = 6,
    Strawberry = 7
};
inline constexpr int kFoodTypeCount = 8;

enum class NewFormulaElementType : std::int32_t {
    Candy = 0,
    Diamond = 1,
    Star = 2,
    Music = 3,
    love = 4,
    Intelegance = 5,
    Agi = 6,
    Recipe = 7
};
inline constexpr int kNewFormulaElementTypeCount = 8;

// Numbers from a saved or authored document that fall outside an enumeration map to its zero
// value, so a corrupt or edited file can never index past a table.
template <typename E, int Count>
constexpr E EnumOrZero(std::int64_t value) {
    return (value >= 0 && value < Count) ? static_cast<E>(value) : static_cast<E>(0);
}
template <typename E, int Count>
constexpr bool EnumInRange(std::int64_t value) {
    return value >= 0 && value < Count;
}

constexpr int ToInt(auto e) { return static_cast<int>(e); }

// The analytics name of each room.
inline const char* AreaName(FormulaRarity room) {
    switch (room) {
        case FormulaRarity::Common:
            return "daycare";
        case FormulaRarity::Rare:
            return "home";
        case FormulaRarity::Legendary:
            return "disco";
    }
    return "";
}

}  // namespace game
