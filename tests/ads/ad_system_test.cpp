/*
 * Tests the ad system on the simulated device and SDKs, then the helpers around it. The
 * installation and query tests each build their own AdHarness, so no state passes between them,
 * and its clock is stepped by hand, so 30 s of waiting are just 1800 frames. What went wrong
 * inside the system is read from the captured log. The token source, dispatcher and player loop
 * tests need no harness; the dispatcher test alone uses real threads.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "ad_harness.h"
#include "ads/core/ad_networks.h"
#include "ads/core/ad_system_utils.h"
#include "ads/core/dispatcher.h"
#include "ads/core/player_loop.h"
#include "ads/networks/ironsource/iron_source_rewarded_ad.h"
#include "ads/networks/mock/mock_ads.h"

namespace ads::test {
namespace {

// Can be created without trouble but is no IInitializeAdSystem, so only the check of its type can
// refuse it.
class NotAnInstaller : public AdSystemObject {};

class NothingInstaller : public IInitializeAdSystem {
public:
    core::Task<std::vector<std::shared_ptr<IAd>>> InitializeAsync(std::stop_token) override { co_return {}; }
};

// Takes just what the cases vary. The abstract case passes a null `create`, which would throw
// std::bad_function_call if it were called.
AdSystemInitializerAttribute Registration(std::string type, std::function<std::unique_ptr<AdSystemObject>()> create,
                                          bool isAbstract = false) {
    return {std::move(type), "other", false, false, isAbstract, std::move(create)};
}

// Each bad registration fails in a different way: abstract, wrong type, throwing factory, and a
// network without its configuration. All must be logged and none may end the installation.
TEST(AdSystemInstall, BadRegistrationsAndAFailingNetworkAreSkippedAndTheRestIsInstalled) {
    AdHarness h;
    // Takes away the asset the second network loads its configuration from, which leads to the one
    // Exception line counted below.
    h.resources.assets.erase("KidozAdsConfiguration");
    auto registrations = h.GameRegistrations();
    // The bad ones go to the front, so an installer that stopped at the first failure would
    // install nothing and the list of networks would show it.
    registrations.insert(registrations.begin(),
                         {Registration("AbstractInstaller", nullptr, true),
                          Registration("Plain", [] { return std::make_unique<NotAnInstaller>(); }),
                          Registration("Throwing", []() -> std::unique_ptr<AdSystemObject> {
                              throw std::runtime_error("no constructor");
                          })});
    h.Install(std::move(registrations));
    EXPECT_EQ(h.system->InitState(), InitializeState::Initialized);
    EXPECT_TRUE(
        h.log.Contains("Type AbstractInstaller passed to AdSystemInitializerAttribute should not be abstract!"));
    EXPECT_TRUE(
        h.log.Contains("Type Plain passed to AdSystemInitializerAttribute does not inherit IInitializeAdSystem"));
    EXPECT_TRUE(h.log.Contains("Failed to create instance of Throwing make sure it have a parameterless constructor."));
    EXPECT_EQ(h.log.Count(core::LogLevel::Exception,
                          "Failed to load KidozAdsConfig make sure its in resources with name KidozAdsConfiguration !"),
              1);
    std::vector<std::string> networks;
    for (const auto& ad : *h.system->Ads()) networks.push_back(ad->NetworkName());
    // Three ads for each of the two remaining networks, in the order of registration.
    EXPECT_EQ(networks, (std::vector<std::string>{"ironsource", "ironsource", "ironsource", "super_awesome_ads",
                                                  "super_awesome_ads", "super_awesome_ads"}));
    EXPECT_EQ(h.system->Drivers().All().size(), 6u) << "every installed ad has its driver";
}

// An empty list and a list without a valid entry log different errors but end in the same state.
TEST(AdSystemInstall, NothingToInstallIsNoSdks) {
    struct Case {
        std::vector<AdSystemInitializerAttribute> registrations;
        const char* error;
    };
    AdHarness h;
    h.device.apiLevel = 20;
    Case cases[] = {
        {{}, "Could not find AdSystemInitializerAttribute"},
        {{Registration("Plain", [] { return std::make_unique<NotAnInstaller>(); })}, "No valid ad systems!"},
    };
    for (auto& c : cases) {
        // The harness and its log are shared by the cases, so the log is emptied for the count of
        // 1 to hold for each alone.
        h.log.Clear();
        h.Install(std::move(c.registrations));
        EXPECT_EQ(h.system->InitState(), InitializeState::NoSdks);
        EXPECT_EQ(h.log.Count(core::LogLevel::Error, c.error), 1);
    }
}

TEST(AdSystemInstall, BelowOreoTheThirdNetworkIsSkippedAndSaysTheLevel) {
    AdHarness h;
    // Android 8.0 Oreo is API level 26, so 25 is the highest level below it.
    h.device.apiLevel = 25;
    h.InstallGameNetworks();
    EXPECT_TRUE(h.log.Contains("this is the sdk level 25"));
    for (const auto& ad : *h.system->Ads()) EXPECT_NE(ad->NetworkName(), "super_awesome_ads");
}

TEST(AdSystemInstall, AnInstallerThatNeverFinishesIsCancelledWhenTheAppStops) {
    AdHarness h;
    // The second network hangs, so the installation stops between a network that is done and one
    // not yet begun.
    h.kidoz.initNeverFinishes = true;
    h.system = std::make_unique<AdSystem>(h.runtime, h.GameRegistrations(), h.appRunning);
    bool done = false;
    // Spawned by hand, because the harness's Install asserts that the installation ends.
    core::Spawn(h.system->Lifetime(), h.system->InstallAsync(), [&](const core::Outcome<void>&) { done = true; });
    h.Run(30);
    EXPECT_FALSE(done);
    EXPECT_EQ(h.system->InitState(), InitializeState::Initializing);
    // Dropping this reference is how the app stops here. It works only if the system does not keep
    // the component alive itself.
    h.appRunning.reset();
    // Six frames, for the cancelled task to wind up and report its end.
    h.Run(0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(h.system->InitState(), InitializeState::Canceled);
    // The three are the ads of the first network, which finished before the hang.
    EXPECT_EQ(h.system->Ads()->size(), 3u) << "what was installed stays";
}

TEST(AdSystemQueries, LoadedAdsComeByPriorityAndSwitchesRaiseOnlyOnChange) {
    AdHarness h;
    IronSourceRewardedAd* none = nullptr;
    // Built but not installed, to query it empty. InstallGameNetworks below replaces it with a new
    // system.
    h.system = std::make_unique<AdSystem>(h.runtime, h.GameRegistrations(), h.appRunning);
    EXPECT_FALSE(h.system->TryGetLoaded(none)) << "nothing before installation";
    EXPECT_EQ(none, nullptr);
    h.InstallGameNetworks();
    // Ads go on loading after the installation has ended, so frames run until the rewarded ad of
    // each of the three networks can be shown.
    ASSERT_TRUE(h.RunUntil([&] {
        auto all = h.system->Get<IRewardedAd>();
        return all.size() == 3 &&
               std::all_of(all.begin(), all.end(), [](IRewardedAd* r) { return r->CanBeDisplayed(); });
    }));
    auto rewarded = h.system->Get<IRewardedAd>();
    EXPECT_EQ(rewarded[0]->NetworkName(), "ironsource") << "equal priorities keep installation order";
    // This list was fetched before the priorities change, so its indices keep meaning installation
    // order: 0 is ironsource, 1 kidoz and 2 super_awesome_ads. Kidoz keeps its priority and ends
    // up between 5 and -1.
    h.system->SetPriority(rewarded[0], 5);
    h.system->SetPriority(rewarded[2], -1);
    IRewardedAd* first = nullptr;
    ASSERT_TRUE(h.system->TryGetLoaded(first));
    EXPECT_EQ(first->NetworkName(), "super_awesome_ads") << "lower numbers first";

    int refreshes = 0;
    // Subscribed only now, so the count holds nothing from the installation or the priority
    // changes.
    h.system->RefreshState.Add([&] { ++refreshes; });
    h.system->SetActive(first, true);
    EXPECT_EQ(refreshes, 0) << "already enabled";
    h.system->SetActive(first, false);
    EXPECT_EQ(refreshes, 1);
    // The call overwrites `first`: with the -1 ad disabled, kidoz comes next, still ahead of
    // ironsource at 5.
    ASSERT_TRUE(h.system->TryGetLoaded(first));
    EXPECT_EQ(first->NetworkName(), "kidoz") << "a disabled ad is skipped";
}

TEST(AdSystemQueries, TheStandAloneDefaultsKeepOnlyTheMockNetwork) {
    AdHarness h;
    auto registrations = h.GameRegistrations();
    // The mock is registered last, so its place in the list gives it no advantage; its priority of
    // 10 is set by the defaults.
    registrations.push_back({"MockAdSystemInstaller", "mock", false, false, false, [&h] {
                                 return std::make_unique<MockAdSystemInstaller>(h.runtime, MockScreen{h.screen});
                             }});
    h.system = std::make_unique<AdSystem>(h.runtime, std::move(registrations), h.appRunning);
    bool done = false;
    core::Spawn(h.system->Lifetime(), AdsInitializeBehaviour(*h.system),
                [&](const core::Outcome<void>&) { done = true; });
    ASSERT_TRUE(h.RunUntil([&] { return done; }));
    for (const auto& ad : *h.system->Ads()) {
        // Compares two booleans and so checks both ways: the mock is enabled and every other
        // network is disabled.
        EXPECT_EQ(ad->Enabled(), ad->NetworkName() == "mock") << ad->Describe();
        EXPECT_EQ(h.system->GetPriority(ad.get()), ad->NetworkName() == "mock" ? 10 : 0);
    }
}

// The height is size * dpi / 160, rounded: 52 at 320 dpi gives 104, and at 240 dpi 78. Without a
// bridge the engine's dpi is used, and if that is 0 too, the baseline of 160 leaves 52 as it is.
TEST(AdSystemUtils, PixelHeightsFollowTheDensityAndAnUnknownDensityFallsBackToTheBaseline) {
    struct Case {
        bool bridge;
        float metricsDpi, engineDpi;
        int size, pixels;
        bool warns;
    };
    const Case cases[] = {
        {true, 320, 0, 52, 104, false}, {true, 240, 0, 52, 78, false},
        {true, 200, 0, 2, 2, false},   // 2.5 rounds to the even 2
        {true, 360, 0, 5, 11, false},  // 11.25
        {false, 0, 240, 52, 78, true},  {false, 0, 0, 52, 52, true},
    };
    for (const Case& c : cases) {
        AdHarness h;
        h.device.hasBridge = c.bridge;
        h.device.metrics = {c.metricsDpi, c.metricsDpi};
        h.device.screenDpi = c.engineDpi;
        EXPECT_EQ(AdSystemUtils::GetPixelsHeight(h.device, c.size), c.pixels) << c.metricsDpi << " " << c.engineDpi;
        // A warning belongs to the cases without a bridge, even when the engine's dpi gives a
        // usable result.
        EXPECT_EQ(h.log.Lines().size() > 0, c.warns);
    }
}

TEST(AppPlayingTokenSource, CancelsWhenTheAppStopsAndRefusesUseAfterDisposal) {
    auto tracker = std::make_shared<DestroyNotifyComponent>();
    AppPlayingTokenSource source = AppPlayingTokenSource::Create(tracker);
    // Taken before the disposal, since Token() throws afterwards; a token already handed out stays
    // usable.
    std::stop_token token = source.Token();
    EXPECT_FALSE(token.stop_requested());
    // This was the test's only reference, so the source must not own the tracker, or the stop
    // would not come.
    tracker.reset();
    EXPECT_TRUE(token.stop_requested());
    source.Dispose();
    // Returns the message of the exception, or an empty string if none was thrown, so a call that
    // wrongly succeeds shows up as a mismatch.
    auto text = [](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(text([&] { source.Dispose(); }), "Cannot dispose because object was already disposed!");
    EXPECT_EQ(text([&] { source.Token(); }), "Cannot get token because object was already disposed!");
    EXPECT_EQ(text([&] { source.Cancel(); }), "Cannot cancel because object was already disposed!");
    EXPECT_FALSE(AppPlayingTokenSource::Create(nullptr).Token().stop_requested()) << "outside an app: a plain source";
}

TEST(Dispatcher, ActionsFromManyThreadsRunOnceOnThePumpingThreadAndAThrowingOneStopsNothing) {
    core::CapturingLogSink log;
    Dispatcher dispatcher;
    // Has no lock: the actions that write to it run inside Pump, on this thread, while the other
    // threads only queue them.
    std::vector<int> ran;
    static constexpr int kThreads = 4, kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // `t` and `i` are captured by value because the action runs after the loop has moved
            // on. t * kEach + i gives each of the 800 actions its own number.
            for (int i = 0; i < kEach; ++i) dispatcher.RunOnMainThread([&ran, t, i] { ran.push_back(t * kEach + i); });
        });
    while (ran.size() < static_cast<std::size_t>(kThreads * kEach)) dispatcher.Pump();
    for (auto& t : threads) t.join();
    // With the threads joined nothing new can arrive, so an action left in the queue to run twice
    // would push the count past 800.
    dispatcher.Pump();
    EXPECT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kEach)) << "each ran once";

    int after = 0, queuedMeanwhile = 0;
    // Queued ahead of the counting action, so `after` reaches 1 only if the pump goes on past the
    // exception.
    dispatcher.RunOnMainThread([] { throw std::runtime_error("reward failed"); });
    dispatcher.RunOnMainThread([&] {
        ++after;
        // Queues from inside a running action. It must neither deadlock nor join the current
        // batch, or an action that queues itself again would keep Pump from returning.
        dispatcher.RunOnMainThread([&] { ++queuedMeanwhile; });
    });
    dispatcher.Pump();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(queuedMeanwhile, 0) << "queued during a pump runs at the next";
    EXPECT_EQ(log.Count(core::LogLevel::Exception, "reward failed"), 1);
    dispatcher.Pump();
    EXPECT_EQ(after, 1) << "the batch never runs twice";
    EXPECT_EQ(queuedMeanwhile, 1);
}

// The predicate names what to keep. "Update" does not match it but stays for the child that does;
// "Render" loses its only child and goes, as does "Empty", which had none.
TEST(PlayerLoopSystemUtils, CleanupKeepsOnlyWhatSurvivesAndDropsEmptiedGroups) {
    // A leaf has no list at all, which differs from a group whose list is empty.
    auto leaf = [](std::string type) { return PlayerLoopSystem{std::move(type), std::nullopt}; };
    PlayerLoopSystem loop{"root", std::vector<PlayerLoopSystem>{
                                      {"Update", std::vector<PlayerLoopSystem>{leaf("Scripts"), leaf("Continuations")}},
                                      {"Render", std::vector<PlayerLoopSystem>{leaf("Draw")}},
                                      {"Empty", std::vector<PlayerLoopSystem>{}},
                                  }};
    PlayerLoopSystemUtils::Cleanup(loop, [](const std::string& type) { return type == "Continuations"; });
    ASSERT_TRUE(loop.subSystemList);
    ASSERT_EQ(loop.subSystemList->size(), 1u);
    const PlayerLoopSystem& update = (*loop.subSystemList)[0];
    EXPECT_EQ(update.type, "Update");
    ASSERT_TRUE(update.subSystemList);
    ASSERT_EQ(update.subSystemList->size(), 1u);
    EXPECT_EQ((*update.subSystemList)[0].type, "Continuations");
}

}  // namespace
}  // namespace ads::test
