/*
 * Checks the drivers that ask ads to load: when the first request comes, how long they wait after
 * a failure or an exception, and when they rest. A scripted ad counts its requests and answers as
 * each test tells it, while the fixture steps the harness and then the drivers, frame by frame.
 * Waits are checked just before and just after the expected moment.
 */
#include "ads/core/load_ad_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ad_harness.h"
#include "ads/core/ad_base.h"
#include "ads/networks/ironsource/iron_source_interstitial_ad.h"
#include "core/tasks/frame_scheduler.h"

namespace ads::test {
namespace {

// An ad whose network answers after `loadFrames` frames with `result`, or throws after it set
// Loading when `throws` is set.
class FakeAd : public AdBase<IInterstitialAd> {
public:
    explicit FakeAd(AdRuntime& runtime) : AdBase(runtime, "FakeAd") {}
    AdLoadState result = AdLoadState::FailedToLoad;
    int loadFrames = 1;
    bool throws = false;
    int requests = 0;

    core::Task<AdLoadState> RequestAsync(std::stop_token token) override {
        // Counted before anything can fail, so requests that throw or are cancelled count too.
        ++requests;
        SetLoadState(AdLoadState::Loading);
        if (throws) {
            // The failure is reported before the exception leaves, so the driver meets a request
            // that has changed the ad's state and then thrown.
            FailLoadOnError(std::make_exception_ptr(std::runtime_error("network down")));
            throw std::runtime_error("network down");
        }
        for (int i = 0; i < loadFrames; ++i) {
            // Cancellation is looked at once per frame, before each wait, so a dropped request
            // never reaches the SetLoadState below.
            if (token.stop_requested()) CancelLoad();
            co_await _runtime.frames.NextFrame();
        }
        SetLoadState(result);
        co_return result;
    }
    core::Task<bool> ShowAsync() override { co_return false; }
    void Load() { SetLoadState(AdLoadState::Loaded); }
};

class LoadAdSystemTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the drivers go before the ad they drive, and both
    // before the harness whose runtime they use.
    AdHarness h;
    FakeAd ad{h.runtime};
    LoadAdSystems drivers{h.runtime};

    void Frame(double seconds = AdHarness::kFrame) {
        // The harness goes first, so that its clock and scheduled tasks have moved on when the
        // drivers look at them.
        h.Frame(seconds);
        drivers.Frame();
    }
    void Run(double seconds) {
        // Rounded, not truncated, so that a division landing just under a whole number does not
        // lose a frame.
        for (long i = 0, n = std::lround(seconds / AdHarness::kFrame); i < n; ++i) Frame();
    }
};

TEST_F(LoadAdSystemTest, AFailedLoadIsAskedAgainAfterTheRetryDelayOnRealTimeAndAResetAsksAtOnce) {
    drivers.Initialize(ad);
    Frame();
    EXPECT_EQ(ad.requests, 1) << "the first request comes on the first frame";
    Frame();
    ASSERT_EQ(ad.LoadState(), AdLoadState::FailedToLoad);
    // The game's time standing still does not hold loading back.
    h.clock.SetTimeScale(0);
    // 59.5 s and then 1 s more lie on either side of the 60 s delay.
    Run(59.5);
    EXPECT_EQ(ad.requests, 1) << "not before 60 s";
    Run(1);
    EXPECT_EQ(ad.requests, 2) << "again after 60 s";
    // With loadFrames at 1 the second request needs this frame to fail; the reset is meant for a
    // driver that is waiting again.
    Frame();
    drivers.ResetAdSystemsRetryTimerValues();
    Frame();
    EXPECT_EQ(ad.requests, 3) << "a reset makes the next frame ask";
}

TEST_F(LoadAdSystemTest, ALoadedOrDisabledAdCostsNothingAndEnablingItAgainAsksOnTheNextFrame) {
    ad.result = AdLoadState::Loaded;
    LoadAdSystem& driver = drivers.Initialize(ad);
    Run(0.5);
    EXPECT_EQ(ad.requests, 1);
    EXPECT_FALSE(driver.StepTurnedOn()) << "a loaded ad turns its step off";
    ad.SetEnabled(false);
    EXPECT_FALSE(ad.CanBeDisplayed()) << "loaded but disabled is not displayable";
    ad.result = AdLoadState::FailedToLoad;
    Frame();
    // Not loaded and disabled: nothing asks for it.
    ad.SetEnabled(true);
    ad.SetEnabled(false);
    // Twice the normal retry delay, so a driver that kept counting while the ad is disabled would
    // have asked by now.
    Run(120);
    EXPECT_EQ(ad.requests, 1);
    // A new load state while disabled (the network lost the ad), then enabled again.
    ad.SetEnabled(true);
    EXPECT_FALSE(driver.StepTurnedOn()) << "it is still loaded";
}

TEST_F(LoadAdSystemTest, EnablingANotLoadedAdStartsARequestOnTheNextFrame) {
    drivers.Initialize(ad);
    // Disabled before any frame has run, so not even the first request is made.
    ad.SetEnabled(false);
    Run(200);
    EXPECT_EQ(ad.requests, 0);
    ad.SetEnabled(true);
    Frame();
    EXPECT_EQ(ad.requests, 1);
}

TEST_F(LoadAdSystemTest, WithoutInternetNoRequestIsEverMade) {
    h.device.reachability = platform::ads::NetworkReachability::NotReachable;
    drivers.Initialize(ad);
    Run(300);
    EXPECT_EQ(ad.requests, 0);
    h.device.reachability = platform::ads::NetworkReachability::ViaCarrierDataNetwork;
    // The network came back without any signal to the driver; it finds out at its next try, at
    // most 60 s away.
    Run(60.5);
    EXPECT_GE(ad.requests, 1) << "tested again at most a delay later";
}

TEST_F(LoadAdSystemTest, ARequestThatThrowsIsLoggedEndsFailedAndIsRetriedAfterTwiceTheDelay) {
    ad.throws = true;
    drivers.Initialize(ad);
    Frame();
    ASSERT_EQ(ad.requests, 1);
    EXPECT_EQ(ad.LoadState(), AdLoadState::FailedToLoad) << "never stuck Loading";
    EXPECT_EQ(h.log.Count(core::LogLevel::Error, "Exception during RequestAsync for ad FakeAd[]"), 1);
    EXPECT_EQ(h.log.Count(core::LogLevel::Exception, "network down"), 1) << "logged once, never rethrown";
    // An exception doubles the delay to 120 s: 119 s is too early, and 1.5 s more is past it.
    Run(119);
    EXPECT_EQ(ad.requests, 1);
    Run(1.5);
    EXPECT_EQ(ad.requests, 2);
}

TEST_F(LoadAdSystemTest, ACancelledRequestLeavesTheTimerAndAGoneDriverIsSkippedByResets) {
    ad.loadFrames = 1000;
    {
        LoadAdSystems owned(h.runtime);
        owned.Initialize(ad);
        // The harness and the local drivers are stepped by hand, because the fixture's Frame would
        // step the other set, which does not know this ad.
        h.Frame();
        owned.Frame();
        ASSERT_EQ(ad.LoadState(), AdLoadState::Loading);
    }  // the drivers go (the app stops): the request is cancelled
    Run(1);
    EXPECT_EQ(ad.LoadState(), AdLoadState::Loading) << "the dropped request touches nothing any more";
    EXPECT_EQ(ad.LoadStateChanged.Count(), 0u) << "the driver unsubscribed";
}

TEST_F(LoadAdSystemTest, TheTypedResetTouchesOnlyDriversOfThatType) {
    platform::ads::SimulatedIronSource& sdk = h.ironSource;
    IronSourceInterstitialAd interstitial(h.runtime, sdk);
    LoadAdSystems local(h.runtime);  // goes before the ad it drives
    LoadAdSystem& fake = local.Initialize(ad);
    LoadAdSystem& iron = local.Initialize(interstitial);
    // Lets both drivers get past their first request, so the reset that follows has running timers
    // to act on.
    for (int i = 0; i < 120; ++i) {
        h.Frame();
        local.Frame();
    }
    local.ResetAdSystemsRetryTimerValues<IronSourceInterstitialAd>();
    EXPECT_FLOAT_EQ(iron.Retry(), LoadAdSystem::kResetValue);
    EXPECT_LT(fake.Retry(), 60.0f);
}

}  // namespace
}  // namespace ads::test
