/*
 * Checks the Kidoz and SuperAwesome ads against their simulated SDKs: when a video pays, how an ad
 * that is already held or has no offers is treated, and how a bad placement is reported. Each case
 * has its own harness, and the simulated SDK is set up before InstallGameNetworks so that the
 * first request already meets those settings.
 */
#include <gtest/gtest.h>

#include "ad_harness.h"
#include "ads/networks/kidoz/kidoz_ads.h"
#include "ads/networks/superawesome/sa_ads.h"

namespace ads::test {
namespace {

using platform::ads::RewardTiming;

// A template because the two networks' rewarded ads are separate classes. An error, or a show
// still unfinished at the limit of 40, returns false just as an unpaid video does.
template <class Ad>
bool WatchToTheEnd(AdHarness& h, Ad& ad) {
    bool done = false, result = false;
    core::Spawn(core::LifetimeToken::Forever(), ad.ShowAsync(), [&](const core::Outcome<bool>& o) {
        done = true;
        result = o.HasValue() && o.Value();
    });
    h.RunUntil([&] { return done; }, 40);
    return result;
}

TEST(KidozAds, ARewardedVideoPaysOnlyWhenItsDoneCallbackComesBeforeTheClose) {
    struct Case {
        RewardTiming timing;
        bool paid;
    };
    for (const Case c :
         {Case{RewardTiming::OnClose, true}, Case{RewardTiming::Late, false}, Case{RewardTiming::Never, false}}) {
        AdHarness h;
        h.kidoz.reward = c.timing;
        // Kidoz has no waiting time after the close: a callback 1 s late is lost, where IronSource
        // would still pay.
        h.kidoz.rewardDelaySeconds = 1;
        h.InstallGameNetworks();
        auto* rewarded = h.Find<KidozRewardedAd>();
        ASSERT_TRUE(h.RunUntil([&] { return rewarded->CanBeDisplayed(); }));
        EXPECT_EQ(WatchToTheEnd(h, *rewarded), c.paid);
        // The show used up the ad. The exact state is left open, since the next request may
        // already be under way.
        EXPECT_NE(rewarded->LoadState(), AdLoadState::Loaded);
    }
}

TEST(KidozAds, ABannerWithNoOffersIsNoneAndAskedAgainAfterTheDelay) {
    AdHarness h;
    h.kidoz.fill = platform::ads::FillMode::Never;
    h.InstallGameNetworks();
    auto* banner = h.Find<KidozBannerAd>();
    h.Run(2);
    EXPECT_EQ(banner->LoadState(), AdLoadState::None);
    auto loads = [&] { return std::count(h.kidoz.calls.begin(), h.kidoz.calls.end(), "loadBanner(false,1)"); };
    EXPECT_EQ(loads(), 1);
    // The first request is made at the start, so 2 + 55 = 57 s is still inside the retry delay,
    // while the 67 s reached below are past it.
    h.Run(55);
    EXPECT_EQ(loads(), 1);
    h.Run(10);
    EXPECT_EQ(loads(), 2);
}

TEST(KidozAds, AnInterstitialTheSdkAlreadyHoldsIsLoadedByItsFirstRequest) {
    AdHarness h;
    h.InstallGameNetworks();
    auto* interstitial = h.Find<KidozInterstitialAd>();
    ASSERT_TRUE(h.RunUntil([&] { return interstitial->CanBeDisplayed(); }));
    // Disabling keeps the driver from asking, so the request below is the only one.
    interstitial->SetEnabled(false);
    core::Outcome<AdLoadState> again = h.Await(interstitial->RequestAsync({}));
    EXPECT_EQ(again.Value(), AdLoadState::Loaded);
    EXPECT_EQ(interstitial->LoadState(), AdLoadState::Loaded);
}

TEST(SuperAwesomeAds, AVideoClosedBeforeItEndedPaysNothingAndOtherPlacementsChangeNothing) {
    for (const auto& [timing, paid] : {std::pair{RewardTiming::OnClose, true}, std::pair{RewardTiming::Late, false}}) {
        AdHarness h;
        h.superAwesome.reward = timing;
        h.superAwesome.rewardDelaySeconds = 0.5;
        h.InstallGameNetworks();
        auto* rewarded = h.Find<SaRewardedAd>();
        ASSERT_TRUE(h.RunUntil([&] { return rewarded->CanBeDisplayed(); }));
        // One above the ad's own placement, so the event must be ignored; accepting it would cost
        // the ad its Loaded state.
        h.superAwesome.SimulatedVideo().callback.Raise(rewarded->PlacementId() + 1, platform::ads::SAEvent::adEmpty);
        EXPECT_EQ(rewarded->LoadState(), AdLoadState::Loaded) << "another placement's event";
        EXPECT_EQ(WatchToTheEnd(h, *rewarded), paid);
        EXPECT_EQ(h.superAwesome.SimulatedVideo().applied.at("closeButton"), "with warning");
    }
}

TEST(SuperAwesomeAds, AnInterstitialAlreadyAvailableIsLoadedWithoutALoad) {
    AdHarness h;
    h.superAwesome.SimulatedInterstitial().available[12] = true;
    h.InstallGameNetworks();
    h.Run(0.1);
    auto* interstitial = h.Find<SaInterstitialAd>();
    EXPECT_EQ(interstitial->LoadState(), AdLoadState::Loaded);
    EXPECT_EQ(std::count(h.superAwesome.calls.begin(), h.superAwesome.calls.end(), "interstitial.load(12)"), 0);
}

TEST(SuperAwesomeAds, APlacementBeyondThirtyTwoBitsFailsTheNetworkNamingItsKey) {
    AdHarness h;
    // The largest signed 32-bit value is 2147483647, so this id would not survive being narrowed.
    h.resources.assets["SuperAwesomeAdsConfiguration"]["_keyConfig"]["_rewarded"]["Android"] = 5000000000LL;
    h.InstallGameNetworks();
    // Only this network is dropped; the ad system still initializes.
    EXPECT_EQ(h.system->InitState(), InitializeState::Initialized);
    EXPECT_TRUE(h.log.Contains("_keyConfig.Rewarded: placement 5000000000 is not a 32-bit integer"));
    EXPECT_EQ(h.Find<SaRewardedAd>(), nullptr);
}

}  // namespace
}  // namespace ads::test
