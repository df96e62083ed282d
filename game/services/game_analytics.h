#pragma once
#include <cstdint>

namespace game {

// The analytics manager's vocabulary for the game's moments, in a header of its own so that the
// house and the ad policy can name them without the manager. Only the names reach the analytics
// service; the numbers never leave the program. Declaration order is fixed.

// Where a rewarded video or an interstitial was offered.
enum class AdSource : std::int32_t {
    MultiplyEggReward,
    SpeedUpHatching,
    PetBookGet1Animal,
    SpeedUpFood,
    SpeedUpSleep,
    SpeedUpToilet,
    SpeedUpBathtub,
    SpeedUpBored,
    SkipLaboratory,
    GetCoins,
    GetEnergy,
    GrowAllCells,
    DiscoverLegendaryFormula,
    Show3RandomItems,
    MultiplyNewFormulaReward,
    UpgradeToEarlyHatch,
    NeedFullfilled,
    FeedingDone,
    ToiletDone,
    BathtubDone,
    SleepingDone,
    DjDone,
    BartenderDone,
    CollectEgg,
    CollectNewFormula,
    PanelPetBookClosed,
    PanelShopClosed,
    PanelDailyRewardClosed,
    PanelAreaClosed,
    PanelSettingsClosed,
    GrowButtonPressed,
    CellsMerge
};
inline constexpr int kAdSourceCount = 32;

// Screens whose opening is logged.
enum class MenuNames : std::int32_t { petbook_menu, petrecipies_menu, shop_menu, areas_menu, daily_reward };
inline constexpr int kMenuNamesCount = 5;

// The rooms, numbered as their FormulaRarity.
enum class AreaNames : std::int32_t { daycare = 0, home = 1, disco = 2 };

// Why coins or energy were earned.
enum class CurrencySources : std::int32_t {
    daily_reward,
    new_animal_grown,
    animal_levelup,
    rewarded_ad,
    new_animal_grown_multiply,
    new_formula,
    new_formula_multiply,
    animal_taking_care
};
inline constexpr int kCurrencySourcesCount = 8;

// Why coins or energy were spent (the shop passes the bought item's name instead).
enum class CurrencySinks : std::int32_t { normal_formula = 0, rare_formula = 1, merge_animals = 2 };
inline constexpr int kCurrencySinksCount = 3;

// How far the analytics service's start has come.
enum class FirebaseLoadState : std::int32_t { Initializing = 0, Initialized = 1, Failed = 2 };

// The enumeration names, as the analytics service receives them.
const char* AdSourceName(AdSource source);
const char* MenuName(MenuNames menu);
const char* AreaName(AreaNames area);
const char* CurrencySourceName(CurrencySources source);
const char* CurrencySinkName(CurrencySinks sink);
const char* FirebaseLoadStateName(FirebaseLoadState state);

}  // namespace game
