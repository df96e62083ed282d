#pragma once
#include <string>
#include <vector>

#include "game/world/world_types.h"

namespace game {

// Why coins or energy were earned / spent. Only the names reach the analytics service.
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
enum class CurrencySinks : std::int32_t { normal_formula = 0, rare_formula = 1, merge_animals = 2 };

const char* CurrencySourceName(CurrencySources source);
const char* CurrencySinkName(CurrencySinks sink);

// The game's gateway to analytics, as the house world uses it. The service behind it arrives with
// the analytics work; until then RecordingGameAnalytics keeps what would have been sent.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    virtual void LogAreaChanged(FormulaRarity room) = 0;
    virtual void LogCoinsEarned(CurrencySources source, int amount) = 0;
    virtual void LogEnergyEarned(CurrencySources source, int amount) = 0;
    virtual void LogCoinsSpent(const std::string& sink, int amount) = 0;
    virtual void LogEnergySpent(const std::string& sink, int amount) = 0;
    // `className`: the run-time class of the tapped or used object ("HouseToilet", "DevelopedStage").
    virtual void LogItemUsed(const std::string& className) = 0;
    // An egg hatched early into a baby; `formulaName` is the kind's name.
    virtual void LogAnimalHatched(const std::string& formulaName) = 0;
};

// Keeps each call as one line: event name, then its parameters in order.
class RecordingGameAnalytics : public IGameAnalytics {
public:
    void LogAreaChanged(FormulaRarity room) override;
    void LogCoinsEarned(CurrencySources source, int amount) override;
    void LogEnergyEarned(CurrencySources source, int amount) override;
    void LogCoinsSpent(const std::string& sink, int amount) override;
    void LogEnergySpent(const std::string& sink, int amount) override;
    void LogItemUsed(const std::string& className) override;
    void LogAnimalHatched(const std::string& formulaName) override;

    std::vector<std::string> events;
};

}  // namespace game
