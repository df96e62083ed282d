/*
 * Checks which analytics events the manager sends, how it spells their names, and how it behaves
 * while the service behind it is starting, has failed or answers too late. Each test builds a
 * scene holding just the manager, over a service that keeps events in memory, and can hold or fail
 * the service's start before the scene loads. Calls on the manager then end up in one of three
 * places: recorded as events, held by the service until collection is on, or dropped by the
 * manager. Frames have to be run after a held start is finished, since its answer reaches the
 * manager through the engine.
 */
#include "game/services/analytics_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/tasks/spawn.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "game/world/animal_interaction_object.h"
#include "game/world/selectable.h"
#include "platform/analytics/memory_analytics_service.h"

namespace game {
namespace {

using platform::AnalyticsEvent;
using platform::DependencyStatus;

// These two fix the type of an expected parameter: a plain literal would be an int or a char
// pointer, while events carry 64-bit integers and strings.
std::int64_t I(std::int64_t v) { return v; }
std::string S(const char* v) { return v; }

// Something tapped in the house, named as its class would be.
class NamedSelectable : public ISelectable {
public:
    explicit NamedSelectable(std::string className) : _className(std::move(className)) {}
    bool CanPickup() override { return false; }
    void OnPickup() override {}
    void OnDrop(ISelectable*) override {}
    void OnClick() override {}
    // There is no scene object to return, so logging must get by with the class name; a call here
    // ends the test run.
    engine::SceneObject& GetTransform() override { std::abort(); }
    int GetSortingOrder() override { return 0; }
    std::string SelectableClassName() const override { return _className; }

private:
    std::string _className;
};

// Stands for a house item that animals use and that can also be tapped. The logged name comes from
// the text given to NamedSelectable; the C++ type's own name would leave "Fake" in it.
class FakeHouseDjBooth : public AnimalInteractionObject, public NamedSelectable {
public:
    FakeHouseDjBooth() : NamedSelectable("HouseDjBooth") {}
};

// The manager alone in a scene, over a memory service.
struct AnalyticsWorld {
    engine::Engine engine{engine::EngineOptions{}};
    platform::MemoryAnalyticsService service{engine.Queue()};
    // Constructed before the constructor body loads the scene, so messages logged during loading
    // are captured too.
    core::CapturingLogSink log;

    explicit AnalyticsWorld(std::function<void(platform::MemoryAnalyticsService&)> prepare = {}) {
        // Has to run before the scene loads, because the manager asks the service to start during
        // loading; a hold or a failure set later would miss that start.
        if (prepare) prepare(service);
        engine.LoadScene(
            [&](engine::Scene& s) { s.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>(service); });
    }
    // The manager refers to the service, and the service is destroyed before the engine, so the
    // scene has to go while both still exist.
    ~AnalyticsWorld() { engine.UnloadScene(); }
    // Null once the scene is unloaded, so a test that unloads it must not use the result.
    AnalyticsManager* Manager() const {
        return engine.CurrentScene() ? AnalyticsManager::Instance(*engine.CurrentScene()) : nullptr;
    }
    // Passes the engine's own current time back in, so the wall clock does not jump between
    // frames.
    void Frame() { engine.Frame(1.0 / 60, engine.GetClock().UtcNow()); }
};

// Compares the whole list of events for each case, so an extra, missing or reordered event fails
// as well as a misspelled one.
TEST(AnalyticsManager, EachOperationSendsItsEventNameAndParametersInOrder) {
    struct Case {
        const char* what;
        std::function<void(AnalyticsManager&)> call;
        std::vector<AnalyticsEvent> sent;
    };
    const std::vector<Case> cases = {
        {"rewarded video from the shop",
         [](auto& m) { m.LogWatchedRewardedAdEvent(AdSource::Show3RandomItems, "ironsource"); },
         {{"advert_rewarded", {{"source", S("show3random_items")}, {"network", S("ironsource")}}}}},
        {"interstitial",
         [](auto& m) { m.LogWatchedInterstitialEvent(AdSource::CollectEgg, "kidoz"); },
         {{"advert_interstitial", {{"source", S("collect_egg")}, {"network", S("kidoz")}}}}},
        {"daily reward",
         [](auto& m) { m.LogDailyRewardCollected(1); },
         {{"dailyreward_collected", {{"day_idx", I(1)}}}}},
        {"pet book opened twice",
         [](auto& m) {
             // Two openings give two events: repeats are not merged.
             m.LogMenuOpened(MenuNames::petbook_menu);
             m.LogMenuOpened(MenuNames::petbook_menu);
         },
         {{"petbook_menu_opened", {}}, {"petbook_menu_opened", {}}}},
        {"every other menu",
         [](auto& m) {
             for (MenuNames menu :
                  {MenuNames::petrecipies_menu, MenuNames::shop_menu, MenuNames::areas_menu, MenuNames::daily_reward})
                 m.LogMenuOpened(menu);
         },
         {{"petrecipies_menu_opened", {}},
          {"shop_menu_opened", {}},
          {"areas_menu_opened", {}},
          {"daily_reward_opened", {}}}},
        {"formula moments",
         [](auto& m) {
             m.LogFormulaUnlocked("Fox");
             m.LogFormulaMixed("Fox");
             m.LogCellsGrowed("Fox");
             m.LogAnimalHatched("Fox");
             m.LogAnimalMerged("Fox");
         },
         {{"formula_unlocked", {{"name", S("Fox")}}},
          {"formula_mixed", {{"name", S("Fox")}}},
          {"cells_growed", {{"name", S("Fox")}}},
          {"animal_hatched", {{"name", S("Fox")}}},
          {"animal_merged", {{"name", S("Fox")}}}}},
        {"areas: the daycare sends nothing",
         [](auto& m) {
             // The Rare room is the one without events. Common is sent as "home" and Legendary as
             // "disco", so six calls leave four events.
             for (FormulaRarity room : {FormulaRarity::Common, FormulaRarity::Rare, FormulaRarity::Legendary}) {
                 m.LogAreaUnlocked(room);
                 m.LogAreaChanged(room);
             }
         },
         {{"area_unlocked", {{"name", S("home")}}},
          {"current_area_changed", {{"name", S("home")}}},
          {"area_unlocked", {{"name", S("disco")}}},
          {"current_area_changed", {{"name", S("disco")}}}}},
        {"item used: every \"House\" goes, a missing item sends nothing",
         [](auto& m) {
             // The third name holds "House" twice, at the start and in the middle, and both are
             // cut: HouseGreenHouseLamp becomes GreenLamp. A name without it passes unchanged.
             NamedSelectable toilet("HouseToilet"), animal("DevelopedStage"), twice("HouseGreenHouseLamp");
             m.LogItemUsed(&toilet);
             m.LogItemUsed(&animal);
             m.LogItemUsed(&twice);
             // The casts choose the overload, since a bare nullptr would fit both; either one has
             // to accept null and send nothing.
             m.LogItemUsed(static_cast<const ISelectable*>(nullptr));
             m.LogItemUsed(static_cast<const AnimalInteractionObject*>(nullptr));
         },
         {{"item_used", {{"name", S("Toilet")}}},
          {"item_used", {{"name", S("DevelopedStage")}}},
          {"item_used", {{"name", S("GreenLamp")}}}}},
        {"mini game",
         [](auto& m) { m.LogMiniGameFinished("memory"); },
         {{"minigame_finished", {{"name", S("memory")}}}}},
        {"currencies",
         [](auto& m) {
             m.LogCoinsEarned(CurrencySources::animal_levelup, 50);
             m.LogCoinsSpent(CurrencySinks::rare_formula, 1000);
             // A sink given as text is sent as written, capital included, while the enum sinks are
             // sent under their enum names.
             m.LogCoinsSpent("Bathtub", 250);
             m.LogEnergyEarned(CurrencySources::animal_taking_care, 1);
             m.LogEnergySpent(CurrencySinks::merge_animals, 5);
             m.LogEnergySpent("Lamp", 3);
         },
         {{"coins_earned", {{"source", S("animal_levelup")}, {"amount", I(50)}}},
          {"coins_spent", {{"sink", S("rare_formula")}, {"amount", I(1000)}}},
          {"coins_spent", {{"sink", S("Bathtub")}, {"amount", I(250)}}},
          {"energy_earned", {{"source", S("animal_taking_care")}, {"amount", I(1)}}},
          {"energy_spent", {{"sink", S("merge_animals")}, {"amount", I(5)}}},
          {"energy_spent", {{"sink", S("Lamp")}, {"amount", I(3)}}}}},
        {"rating and more games",
         [](auto& m) {
             m.LogRateUsPopup();
             m.LogRateUsPopupRatePressed();
             m.LogRateUsButtonPressed();
             m.LogMoreGamesButtonPressed();
         },
         {{"rateus_popup", {}}, {"rateus_pressed", {}}, {"rateus_button", {}}, {"moregames_button", {}}}},
        {"ad impressions record nothing",
         [](auto& m) { m.SendAdImpressionEvent("ironsource", "rewarded", "unit", "video", "USD", 0.02); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so its events start out empty. The start is not held here, so
        // the manager is already initialized after loading; the earned currency case relies on
        // that, as earnings are dropped before it.
        AnalyticsWorld world;
        ASSERT_TRUE(world.Manager());
        c.call(*world.Manager());
        EXPECT_EQ(world.service.events, c.sent);
    }

    AnalyticsWorld world;
    FakeHouseDjBooth& booth = world.engine.CurrentScene()->CreateObject("booth").AddComponent<FakeHouseDjBooth>();
    // Goes through the overload for objects that animals use, which must arrive at the same name
    // as a tap would.
    world.Manager()->LogItemUsed(static_cast<const AnimalInteractionObject*>(&booth));
    EXPECT_EQ(world.service.Lines(), std::vector<std::string>{"item_used name=DjBooth"}) << "an item an animal sat on";
}

TEST(AnalyticsManager, FormatEventNameGivesEveryAdSourceItsSourceText) {
    // The array is sized by the number of ad sources, so a text too many does not compile. An
    // underscore appears where a capital follows a lower-case letter, not after a digit:
    // Show3RandomItems gives show3random_items.
    const char* const texts[kAdSourceCount] = {
        "multiply_egg_reward",
        "speed_up_hatching",
        "pet_book_get1animal",
        "speed_up_food",
        "speed_up_sleep",
        "speed_up_toilet",
        "speed_up_bathtub",
        "speed_up_bored",
        "skip_laboratory",
        "get_coins",
        "get_energy",
        "grow_all_cells",
        "discover_legendary_formula",
        "show3random_items",
        "multiply_new_formula_reward",
        "upgrade_to_early_hatch",
        "need_fullfilled",
        "feeding_done",
        "toilet_done",
        "bathtub_done",
        "sleeping_done",
        "dj_done",
        "bartender_done",
        "collect_egg",
        "collect_new_formula",
        "panel_pet_book_closed",
        "panel_shop_closed",
        "panel_daily_reward_closed",
        "panel_area_closed",
        "panel_settings_closed",
        "grow_button_pressed",
        "cells_merge",
    };
    // Indexed by number, so the declaration order is pinned as well.
    for (int i = 0; i < kAdSourceCount; ++i)
        EXPECT_EQ(AnalyticsManager::FormatEventName(static_cast<AdSource>(i)), texts[i]) << i;

    // Shows the edges of the rule: in "aBC" the B follows a lower-case letter and gets an
    // underscore, but the C follows a capital and does not. A leading capital, a capital after a
    // digit and one after a non-ASCII byte get none either, and non-ASCII bytes are kept as they
    // are.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},           {"already_lower", "already_lower"}, {"aBC", "a_bc"}, {"ABc", "abc"}, {"x1Y", "x1y"},
        {"aBcD", "a_bc_d"}, {"Kind\xc3\xa9X", "kind\xc3\xa9x"}};
    for (const Case& c : cases) EXPECT_EQ(AnalyticsManager::FormatEventName(std::string_view(c.in)), c.out) << c.in;
}

TEST(AnalyticsManager, AStartThatFinishesLateDropsEarnedCurrencyUntilThenAndKeepsTheRest) {
    AnalyticsWorld world([](auto& service) { service.HoldStart(); });
    AnalyticsManager& m = *world.Manager();
    EXPECT_EQ(world.log.Count(core::LogLevel::Information, "Firebase: Check dependencies"), 1);
    EXPECT_EQ(m.firebaseLoadState, FirebaseLoadState::Initializing);
    // Until the service answers, the status already reads as unavailable, so it cannot be told
    // from a failure without the load state.
    EXPECT_EQ(m.dependencyStatus, DependencyStatus::UnavailableOther);
    EXPECT_FALSE(m.firebaseInitialized);

    // Both earnings are dropped by the manager itself and never come back. The spending of 300 is
    // passed on, and the service keeps it until collection starts.
    m.LogCoinsEarned(CurrencySources::daily_reward, 100);
    m.LogEnergyEarned(CurrencySources::daily_reward, 5);
    m.LogCoinsSpent(CurrencySinks::normal_formula, 300);
    world.Frame();
    EXPECT_EQ(m.firebaseLoadState, FirebaseLoadState::Initializing);
    EXPECT_TRUE(world.service.events.empty()) << "the service holds events until collection is on";

    // Finishing the start is not enough by itself; the frame after it lets the manager take the
    // answer and turn collection on.
    world.service.FinishStart();
    world.Frame();
    EXPECT_EQ(m.firebaseLoadState, FirebaseLoadState::Initialized);
    EXPECT_EQ(m.dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(m.firebaseInitialized);
    EXPECT_TRUE(world.service.CollectionEnabled());
    EXPECT_EQ(world.service.userProperties, (std::map<std::string, std::string>{{"allow_personalized_ads", "false"}}));
    // Half an hour in milliseconds, 1,800,000.
    EXPECT_EQ(world.service.sessionTimeoutMilliseconds, 30 * 60 * 1000);
    EXPECT_EQ(world.log.Count(core::LogLevel::Information, "Enabling data collection."), 1);
    m.LogCoinsEarned(CurrencySources::daily_reward, 100);
    // The held spending comes out first, followed by the second earning. The earlier 100 coins and
    // 5 energy are absent.
    EXPECT_EQ(world.service.Lines(), (std::vector<std::string>{"coins_spent sink=normal_formula amount=300",
                                                               "coins_earned source=daily_reward amount=100"}));
}

TEST(AnalyticsManager, AFailedStartStaysFailedSaysWhyAndNeverCollects) {
    for (DependencyStatus status : {DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableOther}) {
        SCOPED_TRACE(platform::DependencyStatusName(status));
        AnalyticsWorld world([&](auto& service) { service.SetStartResult(status); });
        AnalyticsManager& m = *world.Manager();
        // Several frames give a retry the chance to show up in the start count below.
        for (int i = 0; i < 3; ++i) world.Frame();
        EXPECT_EQ(m.firebaseLoadState, FirebaseLoadState::Failed);
        EXPECT_EQ(m.dependencyStatus, status);
        EXPECT_FALSE(m.firebaseInitialized);
        EXPECT_EQ(world.log.Count(core::LogLevel::Error, std::string("Could not resolve all Firebase dependencies: ") +
                                                             platform::DependencyStatusName(status)),
                  1);
        EXPECT_EQ(world.service.starts, 1) << "nothing retries";
        m.LogCoinsEarned(CurrencySources::rewarded_ad, 10);
        m.LogCoinsSpent("Lamp", 10);
        EXPECT_FALSE(world.service.CollectionEnabled());
        EXPECT_TRUE(world.service.events.empty());
        // The earning was dropped by the manager, and the spending waits in the service, where it
        // stays because collection is never turned on.
        EXPECT_EQ(world.service.HeldEvents(), 1u) << "only the spending reached the service";
    }
}

TEST(AnalyticsManager, WaitingForTheServiceTellsReadyOnlyForAStartThatSucceeded) {
    struct Case {
        const char* what;
        std::optional<DependencyStatus> start;  // none: the scene has no manager
        bool ready;
    } cases[] = {{"started", DependencyStatus::Available, true},
                 {"failed", DependencyStatus::UnavailableDisabled, false},
                 {"no manager", std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnalyticsWorld world([&](auto& service) {
            // The start is held in every case, so the wait begins before any answer exists. With
            // no manager nothing finishes it, and the wait still has to answer.
            service.HoldStart();
            if (c.start) service.SetStartResult(*c.start);
        });
        // The manager's object is the scene's one root, so destroying it leaves a scene without a
        // manager. The frame that follows lets the removal take effect before the wait looks for
        // it.
        if (!c.start) world.engine.CurrentScene()->Destroy(*world.engine.CurrentScene()->Roots().front());
        world.Frame();
        std::optional<bool> answer;
        core::Spawn(core::LifetimeToken::Forever(), WaitAnalyticsReady(*world.engine.CurrentScene()),
                    [&](const core::Outcome<bool>& o) { answer = o.Value(); });
        if (c.start) {
            for (int i = 0; i < 3; ++i) world.Frame();
            // Checks that the optional is empty, not that the answer is false.
            EXPECT_FALSE(answer) << "waits while the start is under way";
            world.service.FinishStart();
        }
        world.Frame();
        world.Frame();
        // An empty optional equals neither true nor false, so a wait that never answers fails here
        // even where false is expected.
        EXPECT_EQ(answer, c.ready);
    }
}

TEST(AnalyticsManager, AStartAnsweredAfterTheSceneWentIsIgnored) {
    AnalyticsWorld world([](auto& service) { service.HoldStart(); });
    // The start is still pending when the manager goes away with its scene. The late answer must
    // then neither reach it nor turn collection on.
    world.engine.UnloadScene();
    world.service.FinishStart();
    world.Frame();
    EXPECT_FALSE(world.service.CollectionEnabled());
    EXPECT_EQ(world.log.Count(core::LogLevel::Information, "Enabling data collection."), 0);
}

}  // namespace
}  // namespace game
