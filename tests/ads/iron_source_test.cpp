/*
 * Drives the IronSource ads and their installer against a simulated SDK, and checks load states,
 * show results, banner visibility and the calls that SDK records. The fixture installs the
 * networks and steps frames until both full-screen ads can be shown, so its tests start from
 * loaded ads. The size and installer tests build their own harness, because the device or the
 * configuration has to be changed before the ad exists. A show is asynchronous: a test starts the
 * task, steps frames until its callback has run, then reads the result that callback stored.
 */
#include <gtest/gtest.h>

#include "ad_harness.h"
#include "ads/core/ad_system_utils.h"
#include "ads/networks/ironsource/iron_source_banner_ad.h"
#include "ads/networks/ironsource/iron_source_installer.h"
#include "ads/networks/ironsource/iron_source_interstitial_ad.h"
#include "ads/networks/ironsource/iron_source_rewarded_ad.h"

namespace ads::test {
namespace {

using platform::ads::RewardTiming;

class IronSourceTest : public ::testing::Test {
protected:
    AdHarness h;
    void SetUp() override {
        h.InstallGameNetworks();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with ads
        // that never loaded. The banner is not waited for here; a test that needs it waits itself.
        ASSERT_TRUE(h.RunUntil([&] { return Rewarded()->CanBeDisplayed() && Interstitial()->CanBeDisplayed(); }));
    }
    IronSourceRewardedAd* Rewarded() { return h.Find<IronSourceRewardedAd>(); }
    IronSourceInterstitialAd* Interstitial() { return h.Find<IronSourceInterstitialAd>(); }
    IronSourceBannerAd* Banner() { return h.Find<IronSourceBannerAd>(); }

    // Shows the loaded video, lets it run to its end, and times the show's end from the close.
    struct Shown {
        bool rewarded;
        double secondsAfterClose;
    };
    Shown WatchToTheEnd() {
        bool done = false, result = false;
        // If no close is ever seen this stays -1, and the difference returned below is then the
        // clock reading plus one, not a delay.
        double closedAt = -1;
        core::Spawn(core::LifetimeToken::Forever(), Rewarded()->ShowAsync(), [&](const core::Outcome<bool>& o) {
            done = true;
            // HasValue comes first so that a show ending in an error counts as not rewarded,
            // without its value being read.
            result = o.HasValue() && o.Value();
        });
        while (!done) {
            // The screen is sampled on both sides of the frame, so the close is timed in the frame
            // where it happens. A show that ends in that same frame gives a difference of 0.
            const bool up = h.screen.Showing().has_value();
            h.Frame();
            if (up && !h.screen.Showing()) closedAt = h.clock.RealtimeSinceStartup();
        }
        return {result, h.clock.RealtimeSinceStartup() - closedAt};
    }
};

// One ad object goes through all three cases, so the test also proves that a finished show leaves
// the ad able to load and show again.
TEST_F(IronSourceTest, ARewardWithinTheWindowAfterTheClosePaysAndOneThatNeverComesEndsFalseThreeSecondsLater) {
    struct Case {
        RewardTiming timing;
        double delay;
        bool paid;
        double endsAfter;
    };
    // The wait after a close lasts 3 s. A reward due at 2 s ends it there and pays; with no reward
    // the full 3 s pass and the result is false.
    const Case cases[] = {
        {RewardTiming::OnClose, 0, true, 0.0},
        {RewardTiming::Late, 2.0, true, 2.0},
        {RewardTiming::Never, 0, false, 3.0},
    };
    for (const Case& c : cases) {
        h.ironSource.reward = c.timing;
        h.ironSource.rewardDelaySeconds = c.delay;
        ASSERT_TRUE(h.RunUntil([&] { return Rewarded()->CanBeDisplayed(); }));
        Shown shown = WatchToTheEnd();
        EXPECT_EQ(shown.rewarded, c.paid);
        // The end is only noticed on a frame step, hence a tolerance of three frames instead of an
        // exact time.
        EXPECT_NEAR(shown.secondsAfterClose, c.endsAfter, 3 * AdHarness::kFrame);
        EXPECT_EQ(Rewarded()->ShowState(), AdShowState::Waiting);
    }
}

TEST_F(IronSourceTest, ARewardThatComesAfterItsWindowPaysNeitherThatVideoNorTheNextSkippedOne) {
    h.ironSource.reward = RewardTiming::Late;
    // 5 s lies beyond the 3 s window, so the first show has already ended false when its reward is
    // raised.
    h.ironSource.rewardDelaySeconds = 5;
    EXPECT_FALSE(WatchToTheEnd().rewarded);
    // The first show ended 3 s after its close; 3 s more make 6 s, past the 5 s at which the
    // reward is due.
    h.Run(3);  // the stale reward arrives now, outside any show
    ASSERT_TRUE(h.RunUntil([&] { return Rewarded()->CanBeDisplayed(); }));
    // Starts as true so that the false expected at the end can only have come from the callback.
    bool done = false, result = true;
    core::Spawn(core::LifetimeToken::Forever(), Rewarded()->ShowAsync(), [&](const core::Outcome<bool>& o) {
        done = true;
        result = o.Value();
    });
    h.Run(6);
    ASSERT_TRUE(h.screen.Close()) << "skipped after 6 s of 15";
    ASSERT_TRUE(h.RunUntil([&] { return done; }));
    EXPECT_FALSE(result);
}

TEST_F(IronSourceTest, InterstitialShowsRefuseASecondShowAndAFailureToShowEndsFalseAndWaiting) {
    auto first = Interstitial()->ShowAsync();
    auto second = Interstitial()->ShowAsync();
    bool done = false, shown = false;
    // The first task is started before the second is awaited, so the second one finds a show in
    // progress. Its refusal is an error outcome, unlike the plain false of a show that fails.
    core::Spawn(core::LifetimeToken::Forever(), std::move(first), [&](const core::Outcome<bool>& o) {
        done = true;
        shown = o.Value();
    });
    core::Outcome<bool> refused = h.Await(std::move(second));
    ASSERT_TRUE(refused.IsError());
    EXPECT_EQ(refused.Error().Text(), "Already showing a interstitial!");
    ASSERT_TRUE(h.RunUntil([&] { return done; }));
    EXPECT_TRUE(shown) << "closed normally after its 8 s";
    EXPECT_EQ(Interstitial()->LoadState(), AdLoadState::Loaded) << "the close asked for the next one";

    // Shown by something else meanwhile: the SDK reports a failure.
    ASSERT_TRUE(h.RunUntil([&] { return Interstitial()->CanBeDisplayed(); }));
    ASSERT_TRUE(h.screen.Open("other", platform::ads::SimulatedAdFormat::Interstitial, nullptr));
    core::Outcome<bool> failed = h.Await(Interstitial()->ShowAsync());
    EXPECT_FALSE(failed.Value());
    EXPECT_EQ(Interstitial()->ShowState(), AdShowState::Waiting);
}

TEST_F(IronSourceTest, AnInterstitialReadyWithoutItsCallbackIsLoadedAtOnceAndNotAskedForEveryFrame) {
    // SetUp has already loaded one interstitial, so the show below still works; it is the request
    // after its close that finds no fill.
    h.ironSource.fill = platform::ads::FillMode::Never;
    ASSERT_TRUE(h.RunUntil([&] { return Interstitial()->CanBeDisplayed(); }));
    ASSERT_TRUE(h.Await(Interstitial()->ShowAsync()).Value());
    ASSERT_TRUE(h.RunUntil([&] { return Interstitial()->LoadState() == AdLoadState::FailedToLoad; }));
    h.ironSource.interstitialReadyWithoutCallback = true;
    // After a failure the driver would sit out its retry delay. The reset makes it ask on its next
    // frame, so one second is enough.
    h.system->Drivers().ResetAdSystemsRetryTimerValues();
    h.Run(1);
    EXPECT_EQ(Interstitial()->LoadState(), AdLoadState::Loaded);
    // Taken once the ad is loaded, so a single further poll in the next 5 s would change the
    // count.
    const auto asked = std::count(h.ironSource.calls.begin(), h.ironSource.calls.end(), "isInterstitialReady");
    h.Run(5);
    EXPECT_EQ(std::count(h.ironSource.calls.begin(), h.ironSource.calls.end(), "isInterstitialReady"), asked)
        << "the driver rests once the ad is loaded";
}

TEST_F(IronSourceTest, TheFirstLoadedBannerStaysHiddenUntilShownAndAShowRightAfterTheLoadIsNotUndone) {
    ASSERT_TRUE(h.RunUntil([&] { return Banner()->CanBeDisplayed(); }));
    EXPECT_FALSE(Banner()->IsVisible());
    // The hide that answers the SDK's own show comes slightly after the load, so some time has to
    // pass before the screen is checked.
    h.Run(0.1);
    EXPECT_FALSE(h.ironSource.BannerOnScreen()) << "the SDK's own show on load is hidden";
    EXPECT_EQ(Banner()->SizeInPixels(), AdSystemUtils::GetPixelsHeight(h.device, 52));

    // A fresh network whose banner is shown in the very frame it loads.
    AdHarness fresh;
    fresh.InstallGameNetworks();
    auto* banner = fresh.Find<IronSourceBannerAd>();
    ASSERT_TRUE(fresh.RunUntil([&] { return banner->CanBeDisplayed(); }, 5));
    ASSERT_TRUE(banner->Show());
    // Long enough for the delayed hide to come due; it has to notice that the banner is now wanted
    // and leave it up.
    fresh.Run(0.5);
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_TRUE(fresh.ironSource.BannerOnScreen()) << "the delayed hide of the first load keeps a shown banner up";
}

TEST(IronSourceBannerSize, TheCustomSizeFollowsTheScreenWidthOrFallsBackWithItsWarning) {
    struct Case {
        int percentage, screenWidth;
        float dpi;
        const char* description;
        bool warns;
    };
    // At 160 dpi one dp is one pixel, so the width wanted is 1600 * percentage / 100. 40 is an
    // accepted percentage whose 640 dp cannot hold 728, so it falls back silently; 5 and 101 are
    // refused as percentages, which is what logs the warning.
    const Case cases[] = {
        {50, 1600, 160, "CUSTOM", false},  // 800 dp wanted: 728 x 90
        {40, 1600, 160, "BANNER", false},  // 640 dp
        {5, 1600, 160, "BANNER", true},    // below 11 %
        {101, 1600, 160, "BANNER", true},
    };
    for (const Case& c : cases) {
        // A new harness for each case keeps a warning logged by an earlier one out of the Contains
        // check.
        AdHarness h;
        h.device.screenWidth = c.screenWidth;
        h.device.metrics = {c.dpi, c.dpi};
        IronSourceBannerAd banner(h.runtime, h.ironSource, platform::ads::IronSourceBannerSize::Named("BANNER"),
                                  platform::ads::IronSourceBannerPosition::BOTTOM, {true, c.percentage}, false);
        const auto size = banner.RequestSize();
        EXPECT_EQ(size.description, c.description) << c.percentage;
        EXPECT_EQ(banner.TableHeight(size), 50) << "the custom 728 x 90 counts as 50 high";
        EXPECT_EQ(h.log.Contains("Custom Banner Size Percentage unacceptable,Trying to use Base Smart Size"), c.warns);
    }
}

TEST(IronSourceInstaller, FlagsTakeTheChildDirectedValueAndKeysNeverReachTheLog) {
    AdHarness h;
    // Has to be set before InstallGameNetworks, which builds the networks from these assets.
    h.resources.assets["IronSourceAdsConfiguration"]["_mediationNetworks"] =
        platform::json::Json::array({{{"_name", "AdMob"},
                                      {"_flags",
                                       {{{"Type", "bool"}, {"Key", "AdMob_TFCD"}, {"Value", ""}},
                                        {{"Type", "string"}, {"Key", "AdMob_Rating"}, {"Value", "G"}}}}}});
    h.InstallGameNetworks();
    h.Run(5);
    const std::vector<std::string> first(h.ironSource.calls.begin(), h.ironSource.calls.begin() + 4);
    // The order is part of the check: both flags must reach the SDK before init.
    EXPECT_EQ(first, (std::vector<std::string>{"setMetaData(AdMob_TFCD,true)", "setMetaData(AdMob_Rating,G)",
                                               "init(android-key-secret,REWARDED_VIDEO,INTERSTITIAL,BANNER)",
                                               "shouldTrackNetworkState(true)"}));
    // Shows that the token really was handed over, so its absence from the log below means
    // something.
    EXPECT_EQ(h.kidoz.SecurityToken(), "kidoz-token-secret");
    for (const core::LogLine& line : h.log.Lines()) {
        EXPECT_EQ(line.text.find("android-key-secret"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("kidoz-token-secret"), std::string::npos) << line.text;
    }
}

TEST(IronSourceInstaller, AConfigurationOfAnotherTypeFailsLikeAMissingOne) {
    AdHarness h;
    h.resources.assets["IronSourceAdsConfiguration"]["type"] = "KidozAdsConfig";
    h.InstallGameNetworks();
    // One network failing to install does not stop the ad system from coming up.
    EXPECT_EQ(h.system->InitState(), InitializeState::Initialized);
    EXPECT_TRUE(
        h.log.Contains("Failed to load IronSourceAdsConfig make sure its in resources with name "
                       "IronSourceAdsConfiguration !"));
    EXPECT_EQ(h.Find<IronSourceRewardedAd>(), nullptr);
    EXPECT_TRUE(h.ironSource.calls.empty()) << "the SDK is never touched";
}

}  // namespace
}  // namespace ads::test
