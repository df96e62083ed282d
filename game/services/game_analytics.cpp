#include "game/services/game_analytics.h"

namespace game {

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

void RecordingGameAnalytics::LogAreaChanged(FormulaRarity room) {
    // The daycare sends no area event.
    if (room == FormulaRarity::Common) return;
    events.push_back(std::string("current_area_changed name=") + AreaName(room));
}

void RecordingGameAnalytics::LogCoinsEarned(CurrencySources source, int amount) {
    events.push_back(std::string("coins_earned source=") + CurrencySourceName(source) +
                     " amount=" + std::to_string(amount));
}

void RecordingGameAnalytics::LogEnergyEarned(CurrencySources source, int amount) {
    events.push_back(std::string("energy_earned source=") + CurrencySourceName(source) +
                     " amount=" + std::to_string(amount));
}

void RecordingGameAnalytics::LogCoinsSpent(const std::string& sink, int amount) {
    events.push_back("coins_spent sink=" + sink + " amount=" + std::to_string(amount));
}

void RecordingGameAnalytics::LogEnergySpent(const std::string& sink, int amount) {
    events.push_back("energy_spent sink=" + sink + " amount=" + std::to_string(amount));
}

void RecordingGameAnalytics::LogItemUsed(const std::string& className) {
    std::string name = className;
    for (auto pos = name.find("House"); pos != std::string::npos; pos = name.find("House")) name.erase(pos, 5);
    events.push_back("item_used name=" + name);
}

void RecordingGameAnalytics::LogAnimalHatched(const std::string& formulaName) {
    events.push_back("animal_hatched name=" + formulaName);
}

}  // namespace game
