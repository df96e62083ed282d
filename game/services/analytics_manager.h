#pragma once
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/task.h"
#include "engine/scene/behaviour.h"
#include "game/services/game_analytics.h"
#include "game/world/world_types.h"
#include "platform/analytics/analytics_service.h"

namespace engine {
class Scene;
}

namespace game {

class ISelectable;
class AnimalInteractionObject;

// The game's one gateway to the analytics service: starts it, switches data collection on, and
// turns the game's moments into events with fixed names and parameters. Main thread only; it
// sends and receives nothing back. One per game scene, found with Instance(scene).
class AnalyticsManager : public engine::Behaviour {
public:
    // The user property that lets the service use signals for ad personalisation; always "false".
    static constexpr const char* kAllowAdPersonalizationSignals = "allow_personalized_ads";
    static constexpr std::int64_t kSessionTimeoutMilliseconds = 30 * 60 * 1000;

    explicit AnalyticsManager(platform::IAnalyticsService& service) : _service(service) {}

    // The scene's manager, or null when the scene has none.
    static AnalyticsManager* Instance(const engine::Scene& scene);

    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;
    FirebaseLoadState firebaseLoadState = FirebaseLoadState::Initializing;

    void Awake() override;
    // The start-up: asks the service to check its dependencies; the answer arrives on the main thread.
    void Start() override;
    void OnDestroy() override;

    void LogWatchedRewardedAdEvent(AdSource adSource, const std::string& adNetwork);
    void LogWatchedInterstitialEvent(AdSource adSource, const std::string& adNetwork);
    void LogDailyRewardCollected(int dayIndex);
    void LogMenuOpened(MenuNames menu);
    void LogFormulaUnlocked(const std::string& formulaName);
    void LogFormulaMixed(const std::string& formulaName);
    void LogCellsGrowed(const std::string& formulaName);
    void LogAnimalHatched(const std::string& formulaName);
    void LogAnimalMerged(const std::string& formulaName);
    // Only the home and the disco send these.
    void LogAreaUnlocked(FormulaRarity room);
    void LogAreaChanged(FormulaRarity room);
    // A missing object sends nothing.
    void LogItemUsed(const AnimalInteractionObject* interactionObject);
    void LogItemUsed(const ISelectable* selectableObject);
    void LogMiniGameFinished(const std::string& miniGameName);
    // Earned coins and energy are sent only once data collection is on.
    void LogCoinsEarned(CurrencySources source, int amount);
    void LogCoinsSpent(CurrencySinks sink, int amount);
    void LogCoinsSpent(const std::string& sink, int amount);
    // `amount`: the part of the gain the energy cap kept.
    void LogEnergyEarned(CurrencySources source, int amount);
    void LogEnergySpent(CurrencySinks sink, int amount);
    void LogEnergySpent(const std::string& sink, int amount);
    void LogRateUsPopup();
    void LogRateUsPopupRatePressed();
    void LogRateUsButtonPressed();
    void LogMoreGamesButtonPressed();
    // Every ad impression is handed here; none is recorded.
    void SendAdImpressionEvent(const std::string& adPlatform, const std::string& adSource,
                               const std::string& adUnitName, const std::string& adFormat,
                               const std::string& adCurrency, std::optional<double> adRevenue = std::nullopt);

    // "SpeedUpHatching" gives "speed_up_hatching": an underscore between each lower-case letter
    // and the upper-case letter after it, then all in lower case. Digits are no letters.
    static std::string FormatEventName(AdSource adSource);
    static std::string FormatEventName(std::string_view eventName);

private:
    void OnDependencies(platform::DependencyStatus status);
    void Send(std::string name, std::vector<platform::AnalyticsParameter> parameters = {});

    platform::IAnalyticsService& _service;
};

// Waits, a frame at a time, until the scene's analytics manager has finished its start-up; true
// exactly when the service is ready. False at once when the scene has no manager.
core::Task<bool> WaitAnalyticsReady(engine::Scene& scene, std::stop_token token = {});

}  // namespace game
