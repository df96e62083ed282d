/*
 * Translates the analytics enumerations into the text that events carry. The functions keep no
 * state and return string literals, so the pointers stay valid for the whole run and are not to be
 * freed. The switches have no default case, which lets a compiler warn when a new enumerator lacks
 * a name; a number outside the enumeration falls through to the empty string.
 */
#include "game/services/game_analytics.h"

namespace game {

// These names keep their capitals because AnalyticsManager::FormatEventName derives the sent form
// from them: "GetCoins" goes out as "get_coins". The capitals decide where the underscores fall,
// so changing the case here changes the reported value.
const char* AdSourceName(AdSource source) {
    switch (source) {
        case AdSource::MultiplyEggReward:
            return "MultiplyEggReward";
        case AdSource::SpeedUpHatching:
            return "SpeedUpHatching";
        case AdSource::PetBookGet1Animal:
            return "PetBookGet1Animal";
        case AdSource::SpeedUpFood:
            return "SpeedUpFood";
        case AdSource::SpeedUpSleep:
            return "SpeedUpSleep";
        case AdSource::SpeedUpToilet:
            return "SpeedUpToilet";
        case AdSource::SpeedUpBathtub:
            return "SpeedUpBathtub";
        case AdSource::SpeedUpBored:
            return "SpeedUpBored";
        case AdSource::SkipLaboratory:
            return "SkipLaboratory";
        case AdSource::GetCoins:
            return "GetCoins";
        case AdSource::GetEnergy:
            return "GetEnergy";
        case AdSource::GrowAllCells:
            return "GrowAllCells";
        case AdSource::DiscoverLegendaryFormula:
            return "DiscoverLegendaryFormula";
        case AdSource::Show3RandomItems:
            return "Show3RandomItems";
        case AdSource::MultiplyNewFormulaReward:
            return "MultiplyNewFormulaReward";
        case AdSource::UpgradeToEarlyHatch:
            return "UpgradeToEarlyHatch";
        case AdSource::NeedFullfilled:
            return "NeedFullfilled";
        case AdSource::FeedingDone:
            return "FeedingDone";
        case AdSource::ToiletDone:
            return "ToiletDone";
        case AdSource::BathtubDone:
            return "BathtubDone";
        case AdSource::SleepingDone:
            return "SleepingDone";
        case AdSource::DjDone:
            return "DjDone";
        case AdSource::BartenderDone:
            return "BartenderDone";
        case AdSource::CollectEgg:
            return "CollectEgg";
        case AdSource::CollectNewFormula:
            return "CollectNewFormula";
        case AdSource::PanelPetBookClosed:
            return "PanelPetBookClosed";
        case AdSource::PanelShopClosed:
            return "PanelShopClosed";
        case AdSource::PanelDailyRewardClosed:
            return "PanelDailyRewardClosed";
        case AdSource::PanelAreaClosed:
            return "PanelAreaClosed";
        case AdSource::PanelSettingsClosed:
            return "PanelSettingsClosed";
        case AdSource::GrowButtonPressed:
            return "GrowButtonPressed";
        case AdSource::CellsMerge:
            return "CellsMerge";
    }
    // Reached only by a value cast from a number that no enumerator has; callers get an empty
    // string rather than null, which can safely initialise a std::string.
    return "";
}

// LogMenuOpened appends "_opened" to the result, so each string here is the first part of an event
// name, and an edit renames the event itself.
const char* MenuName(MenuNames menu) {
    switch (menu) {
        case MenuNames::petbook_menu:
            return "petbook_menu";
        case MenuNames::petrecipies_menu:
            return "petrecipies_menu";
        case MenuNames::shop_menu:
            return "shop_menu";
        case MenuNames::areas_menu:
            return "areas_menu";
        case MenuNames::daily_reward:
            return "daily_reward";
    }
    return "";
}

// The result becomes the "name" parameter of the area events. The manager chooses the area from
// the room's rarity first, and its null for a room without events is separate from the empty
// string returned here.
const char* AreaName(AreaNames area) {
    switch (area) {
        case AreaNames::daycare:
            return "daycare";
        case AreaNames::home:
            return "home";
        case AreaNames::disco:
            return "disco";
    }
    return "";
}

// Sent unchanged as the "source" parameter of both coins_earned and energy_earned, so one spelling
// serves the two currencies and a change affects both.
const char* CurrencySourceName(CurrencySources source) {
    switch (source) {
        case CurrencySources::daily_reward:
            return "daily_reward";
        case CurrencySources::new_animal_grown:
            return "new_animal_grown";
        case CurrencySources::animal_levelup:
            return "animal_levelup";
        case CurrencySources::rewarded_ad:
            return "rewarded_ad";
        case CurrencySources::new_animal_grown_multiply:
            return "new_animal_grown_multiply";
        case CurrencySources::new_formula:
            return "new_formula";
        case CurrencySources::new_formula_multiply:
            return "new_formula_multiply";
        case CurrencySources::animal_taking_care:
            return "animal_taking_care";
    }
    return "";
}

// Sent unchanged as the "sink" parameter of coins_spent and energy_spent. Those events also accept
// free text, so a sink value in the reports need not be one of these three.
const char* CurrencySinkName(CurrencySinks sink) {
    switch (sink) {
        case CurrencySinks::normal_formula:
            return "normal_formula";
        case CurrencySinks::rare_formula:
            return "rare_formula";
        case CurrencySinks::merge_animals:
            return "merge_animals";
    }
    return "";
}

// Gives the state's name as spelled in the enumeration; unlike the names above, it is not put into
// an event by the manager.
const char* FirebaseLoadStateName(FirebaseLoadState state) {
    switch (state) {
        case FirebaseLoadState::Initializing:
            return "Initializing";
        case FirebaseLoadState::Initialized:
            return "Initialized";
        case FirebaseLoadState::Failed:
            return "Failed";
    }
    return "";
}

}  // namespace game
