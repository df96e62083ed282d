/*
 * Plays the mediation SDK on a timer queue and a simulated screen. Each SDK call is first logged
 * through Record, then changes flags, schedules a load with After or opens an ad on the screen.
 * Load results and ad closings come back as callbacks that raise the agent's events. Rewarded
 * videos keep themselves stocked through LoadRewarded, while interstitials and banners wait for a
 * load call.
 */
#include "platform/ads/ironsource/simulated_iron_source.h"

namespace platform::ads {

void SimulatedIronSource::setMetaData(const std::string& key, const std::string& value) {
    Record("setMetaData", key + "," + value);
}

void SimulatedIronSource::init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    std::string units;
    for (const auto& u : adUnits) units += (units.empty() ? "" : ",") + u;
    // Record may throw when a test asks for it; coming first, it leaves the agent uninitialised
    // and starts no load.
    Record("init", appKey + "," + units);
    _initialized = true;
    LoadRewarded();
}

void SimulatedIronSource::shouldTrackNetworkState(bool track) {
    Record("shouldTrackNetworkState", track ? "true" : "false");
}

void SimulatedIronSource::onApplicationPause(bool paused) {
    // A pause only sets the flag that Paused reports; waiting loads go on in real time.
    Record("onApplicationPause", paused ? "true" : "false");
    _paused = paused;
}

void SimulatedIronSource::LoadRewarded() {
    // Init, the retry timer and a closing ad all lead here, so this guard keeps it to one load at
    // a time and one video in stock.
    if (_rewardedLoading || _rewardedAvailable) return;
    _rewardedLoading = true;
    After(loadSeconds, [this] {
        _rewardedLoading = false;
        if (NextFill()) {
            _rewardedAvailable = true;
            onRewardedVideoAvailabilityChangedEvent.Raise(true);
        } else {
            onRewardedVideoAvailabilityChangedEvent.Raise(false);
            // Retries until a load fills. With the defaults, a network that never fills reports
            // false about every 11 seconds: 10 waiting and 1 loading.
            After(rewardedRetrySeconds, [this] { LoadRewarded(); });
        }
    });
}

bool SimulatedIronSource::isRewardedVideoAvailable() {
    Record("isRewardedVideoAvailable");
    return _rewardedAvailable;
}

void SimulatedIronSource::Impression(const std::string& unit) {
    IronSourceImpressionData data{"ironsource_simulated", unit, unit + "_instance", 0.002};
    // The data is captured by value because a pumped callback runs after this function has
    // returned.
    Deliver([this, data] { onImpressionSuccessEvent.Raise(data); });
}

void SimulatedIronSource::showRewardedVideo() {
    Record("showRewardedVideo");
    if (!_rewardedAvailable) {
        Deliver([this] { onRewardedVideoAdShowFailedEvent.Raise({509, "No ads to show"}); });
        return;
    }
    // The screen calls this when the ad ends. With OnClose the reward is queued before the close
    // event, so subscribers hear it first. Late uses After, so even a delay of 0 puts the reward
    // after the close. A 15-second video closed at 6 seconds passes false and earns nothing.
    const bool opened = Screen().Open(Name(), SimulatedAdFormat::Rewarded, [this](bool toTheEnd) {
        const bool rewarded = toTheEnd && reward != RewardTiming::Never;
        if (rewarded && reward == RewardTiming::OnClose)
            Deliver([this] { onRewardedVideoAdRewardedEvent.Raise(kPlacement); });
        Deliver([this] { onRewardedVideoAdClosedEvent.Raise(); });
        if (rewarded && reward == RewardTiming::Late)
            After(rewardDelaySeconds, [this] { onRewardedVideoAdRewardedEvent.Raise(kPlacement); });
        // Opening the ad cleared _rewardedAvailable, so the guard lets the replacement load start.
        LoadRewarded();
    });
    // A refused show keeps _rewardedAvailable set, so the same video can be shown later.
    if (!opened) {
        Deliver([this] { onRewardedVideoAdShowFailedEvent.Raise({520, "Another ad is showing"}); });
        return;
    }
    // Cleared before the events go out, so under Immediate delivery a handler that asks already
    // sees no video.
    _rewardedAvailable = false;
    Deliver([this] {
        onRewardedVideoAdOpenedEvent.Raise();
        onRewardedVideoAvailabilityChangedEvent.Raise(false);
    });
    Impression("rewarded_video");
}

bool SimulatedIronSource::isInterstitialReady() {
    Record("isInterstitialReady");
    return _interstitialReady || interstitialReadyWithoutCallback;
}

void SimulatedIronSource::loadInterstitial() {
    Record("loadInterstitial");
    // A repeated call during a load is logged but starts nothing, so both calls share one result
    // event.
    if (_interstitialLoading) return;
    _interstitialLoading = true;
    After(loadSeconds, [this] {
        // Cleared before the event is raised, so a handler can request the next load from inside
        // it.
        _interstitialLoading = false;
        if (NextFill()) {
            _interstitialReady = true;
            onInterstitialAdReadyEvent.Raise();
        } else {
            onInterstitialAdLoadFailedEvent.Raise({1158, "No fill"});
        }
    });
}

void SimulatedIronSource::showInterstitial() {
    Record("showInterstitial");
    if (!_interstitialReady && !interstitialReadyWithoutCallback) {
        Deliver([this] { onInterstitialAdShowFailedEvent.Raise({509, "No ads to show"}); });
        return;
    }
    const bool opened = Screen().Open(Name(), SimulatedAdFormat::Interstitial,
                                      [this](bool) { Deliver([this] { onInterstitialAdClosedEvent.Raise(); }); });
    if (!opened) {
        Deliver([this] { onInterstitialAdShowFailedEvent.Raise({520, "Another ad is showing"}); });
        return;
    }
    _interstitialReady = false;
    // The override counts for one show, just like a loaded ad.
    interstitialReadyWithoutCallback = false;
    Deliver([this] { onInterstitialAdShowSucceededEvent.Raise(); });
    Impression("interstitial");
}

void SimulatedIronSource::loadBanner(const IronSourceBannerSize& size, IronSourceBannerPosition position) {
    Record("loadBanner", size.description + "," + std::to_string(size.width) + "x" + std::to_string(size.height) +
                             (position == IronSourceBannerPosition::TOP ? ",TOP" : ",BOTTOM"));
    // Stored ahead of the loading check, so a second call during a load still decides the result:
    // 50 at the top, then 250 at the bottom, gives one banner of 250 at the bottom.
    _bannerHeight = size.height;
    _bannerAtTop = position == IronSourceBannerPosition::TOP;
    if (_bannerLoading) return;
    _bannerLoading = true;
    After(loadSeconds, [this] {
        _bannerLoading = false;
        if (NextFill()) {
            _bannerLoaded = true;
            // The real SDK puts a loaded banner on the screen by itself.
            Screen().SetBanner(Name(), true, _bannerHeight, _bannerAtTop);
            // Raised after the banner is placed, so a handler that calls hideBanner really removes
            // it.
            onBannerAdLoadedEvent.Raise();
            Impression("banner");
        } else {
            onBannerAdLoadFailedEvent.Raise({606, "No fill"});
        }
    });
}

void SimulatedIronSource::hideBanner() {
    Record("hideBanner");
    Screen().SetBanner(Name(), false);
}

void SimulatedIronSource::displayBanner() {
    Record("displayBanner");
    if (_bannerLoaded) Screen().SetBanner(Name(), true, _bannerHeight, _bannerAtTop);
}

// Asks the screen rather than _bannerLoaded, which stays set while the banner is hidden.
bool SimulatedIronSource::BannerOnScreen() const { return Screen().Banners().count(Name()) != 0; }

}  // namespace platform::ads
