/*
 * Turns game moments into named analytics events and hands them to the service through Send. Awake
 * registers the manager with the scene, Start asks for the dependency check, and OnDependencies
 * records the outcome in the state that WaitAnalyticsReady polls. Enumerated values travel as
 * names from the game's vocabulary, and ad sources are also converted to lower case with
 * underscores.
 */
#include "game/services/analytics_manager.h"

#include <utility>

#include "core/log.h"
#include "core/tasks/frame_scheduler.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/selectable.h"

namespace game {
namespace {

using platform::AnalyticsParameter;

AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
AnalyticsParameter Integer(std::string name, std::int64_t value) { return {std::move(name), value}; }

// Plain range checks do not depend on the locale and accept negative char values, which the
// standard isupper and islower do not.
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The area a room's events name; the daycare sends none.
const char* EventAreaName(FormulaRarity room) {
    switch (room) {
        case FormulaRarity::Rare:
            return AreaName(AreaNames::home);
        case FormulaRarity::Legendary:
            return AreaName(AreaNames::disco);
        default:
            return nullptr;
    }
}

}  // namespace

// The result is null before Awake has registered a manager, so callers must check it.
AnalyticsManager* AnalyticsManager::Instance(const engine::Scene& scene) {
    return scene.Services().Get<AnalyticsManager>().Get();
}

void AnalyticsManager::Awake() { GetScene().Services().Set<AnalyticsManager>(engine::MakeRef(this)); }

void AnalyticsManager::OnDestroy() { GetScene().Services().Clear<AnalyticsManager>(this); }

void AnalyticsManager::Start() {
    core::Log::Info("Firebase: Check dependencies");
    // The service outlives the scene; its answer may come after this manager is gone.
    _service.CheckAndFixDependencies([this, alive = Lifetime()](platform::DependencyStatus status) {
        if (alive.Alive()) OnDependencies(status);
    });
}

// Runs once the service has answered. On failure firebaseInitialized stays false, so earned coins
// and energy go on being dropped, and a coroutine waiting for readiness gets false.
void AnalyticsManager::OnDependencies(platform::DependencyStatus status) {
    dependencyStatus = status;
    if (status != platform::DependencyStatus::Available) {
        firebaseLoadState = FirebaseLoadState::Failed;
        core::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                         platform::DependencyStatusName(status));
        return;
    }
    core::Log::Info("Enabling data collection.");
    _service.SetAnalyticsCollectionEnabled(true);
    _service.SetUserProperty(kAllowAdPersonalizationSignals, "false");
    _service.SetSessionTimeoutDuration(kSessionTimeoutMilliseconds);
    // Set after collection, the user property and the session timeout are configured, so whoever
    // sees the initialized state finds the service already set up.
    firebaseInitialized = true;
    firebaseLoadState = FirebaseLoadState::Initialized;
}

// The single way to LogEvent. It does not look at firebaseInitialized itself; methods that depend
// on that flag test it before calling.
void AnalyticsManager::Send(std::string name, std::vector<AnalyticsParameter> parameters) {
    _service.LogEvent({std::move(name), std::move(parameters)});
}

void AnalyticsManager::LogWatchedRewardedAdEvent(AdSource adSource, const std::string& adNetwork) {
    Send("advert_rewarded", {Text("source", FormatEventName(adSource)), Text("network", adNetwork)});
}

void AnalyticsManager::LogWatchedInterstitialEvent(AdSource adSource, const std::string& adNetwork) {
    Send("advert_interstitial", {Text("source", FormatEventName(adSource)), Text("network", adNetwork)});
}

void AnalyticsManager::LogDailyRewardCollected(int dayIndex) {
    Send("dailyreward_collected", {Integer("day_idx", dayIndex)});
}

// The menu's name is the event's name here, not a parameter: shop_menu sends "shop_menu_opened".
void AnalyticsManager::LogMenuOpened(MenuNames menu) { Send(std::string(MenuName(menu)) + "_opened"); }

void AnalyticsManager::LogFormulaUnlocked(const std::string& formulaName) {
    Send("formula_unlocked", {Text("name", formulaName)});
}

void AnalyticsManager::LogFormulaMixed(const std::string& formulaName) {
    Send("formula_mixed", {Text("name", formulaName)});
}

void AnalyticsManager::LogCellsGrowed(const std::string& formulaName) {
    Send("cells_growed", {Text("name", formulaName)});
}

void AnalyticsManager::LogAnimalHatched(const std::string& formulaName) {
    Send("animal_hatched", {Text("name", formulaName)});
}

void AnalyticsManager::LogAnimalMerged(const std::string& formulaName) {
    Send("animal_merged", {Text("name", formulaName)});
}

// Rare sends "home" and Legendary sends "disco"; for other rooms the name is null and the event is
// skipped.
void AnalyticsManager::LogAreaUnlocked(FormulaRarity room) {
    if (const char* area = EventAreaName(room)) Send("area_unlocked", {Text("name", area)});
}

void AnalyticsManager::LogAreaChanged(FormulaRarity room) {
    if (const char* area = EventAreaName(room)) Send("current_area_changed", {Text("name", area)});
}

void AnalyticsManager::LogItemUsed(const AnimalInteractionObject* interactionObject) {
    // A cross-cast checked at run time: a null object, or one that is not selectable, becomes
    // null, and the overload below then sends nothing.
    LogItemUsed(dynamic_cast<const ISelectable*>(interactionObject));
}

void AnalyticsManager::LogItemUsed(const ISelectable* selectableObject) {
    if (!selectableObject) return;
    std::string name = selectableObject->SelectableClassName();
    constexpr std::string_view kHouse = "House";
    // Removes each "House" from the class name, so "HouseBed" is sent as "Bed". After an erase the
    // rest of the text moves to the same index, so the search resumes there; text joined across
    // the cut is not matched again, and "HoHouseuse" ends as "House".
    for (auto at = name.find(kHouse); at != std::string::npos; at = name.find(kHouse, at))
        name.erase(at, kHouse.size());
    Send("item_used", {Text("name", std::move(name))});
}

void AnalyticsManager::LogMiniGameFinished(const std::string& miniGameName) {
    Send("minigame_finished", {Text("name", miniGameName)});
}

// The flag is tested on each call and nothing is queued: a gain before start-up completes is not
// sent later.
void AnalyticsManager::LogCoinsEarned(CurrencySources source, int amount) {
    if (!firebaseInitialized) return;
    Send("coins_earned", {Text("source", CurrencySourceName(source)), Integer("amount", amount)});
}

// Forwards the sink's name to the string overload, so enumerated sinks and free names such as a
// shop item's produce the same event with the same parameters.
void AnalyticsManager::LogCoinsSpent(CurrencySinks sink, int amount) { LogCoinsSpent(CurrencySinkName(sink), amount); }

void AnalyticsManager::LogCoinsSpent(const std::string& sink, int amount) {
    Send("coins_spent", {Text("sink", sink), Integer("amount", amount)});
}

// Drops the event until start-up has succeeded, just as for earned coins.
void AnalyticsManager::LogEnergyEarned(CurrencySources source, int amount) {
    if (!firebaseInitialized) return;
    Send("energy_earned", {Text("source", CurrencySourceName(source)), Integer("amount", amount)});
}

void AnalyticsManager::LogEnergySpent(CurrencySinks sink, int amount) {
    LogEnergySpent(CurrencySinkName(sink), amount);
}

void AnalyticsManager::LogEnergySpent(const std::string& sink, int amount) {
    Send("energy_spent", {Text("sink", sink), Integer("amount", amount)});
}

void AnalyticsManager::LogRateUsPopup() { Send("rateus_popup"); }
void AnalyticsManager::LogRateUsPopupRatePressed() { Send("rateus_pressed"); }
void AnalyticsManager::LogRateUsButtonPressed() { Send("rateus_button"); }
void AnalyticsManager::LogMoreGamesButtonPressed() { Send("moregames_button"); }

void AnalyticsManager::SendAdImpressionEvent(const std::string&, const std::string&, const std::string&,
                                             const std::string&, const std::string&, std::optional<double>) {}

std::string AnalyticsManager::FormatEventName(AdSource adSource) { return FormatEventName(AdSourceName(adSource)); }

std::string AnalyticsManager::FormatEventName(std::string_view eventName) {
    std::string out;
    // An underscore is added at most once per two characters, so half as much again is the upper
    // bound: "aBcD" has 4 characters and becomes "a_bc_d" with 6.
    out.reserve(eventName.size() + eventName.size() / 2);
    for (std::size_t i = 0; i < eventName.size(); ++i) {
        const char c = eventName[i];
        out += IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
        // Only a lower-case letter directly before an upper-case one makes a break.
        // "PetBookGet1Animal" therefore gives "pet_book_get1animal", with no underscore around the
        // digit, and a run of capitals stays together. The length test comes first, so the last
        // character never looks past the end.
        if (IsAsciiLower(c) && i + 1 < eventName.size() && IsAsciiUpper(eventName[i + 1])) {
            out += '_';
            out += static_cast<char>(eventName[i + 1] - 'A' + 'a');
            // The upper-case letter has already been written in lower case, so the loop must step
            // over it or it would appear twice.
            ++i;
        }
    }
    return out;
}

core::Task<bool> WaitAnalyticsReady(engine::Scene& scene, std::stop_token token) {
    // A handle rather than a pointer, because the manager can be destroyed while this coroutine is
    // suspended; it is tested again after each frame. The scene itself is not used once the wait
    // begins, but the scheduler must outlive it.
    engine::Ref<AnalyticsManager> manager = scene.Services().Get<AnalyticsManager>();
    core::FrameScheduler& frames = scene.GetEngine().Frames();
    while (manager && manager->firebaseLoadState == FirebaseLoadState::Initializing) co_await frames.NextFrame(token);
    // A failed start and a manager that vanished during the wait both give false.
    co_return manager && manager->firebaseLoadState == FirebaseLoadState::Initialized;
}

}  // namespace game
