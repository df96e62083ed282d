/*
 * Imitates the children's network by logging each call and scheduling its outcome on the shared
 * callback queue. A load that fills sets a per-format flag and raises the ready event; showing
 * depends on that flag. Full-screen ads go through the simulated screen, whose closing callback
 * raises the close and reward events. Nothing reloads by itself, so each new full-screen ad needs
 * another load call.
 */
#include "platform/ads/kidoz/simulated_kidoz.h"

namespace platform::ads {

void SimulatedKidoz::SetPublisherId(const std::string& publisherId) {
    Record("SetPublisherId", publisherId);
    _publisherId = publisherId;
}

void SimulatedKidoz::SetSecurityToken(const std::string& securityToken) {
    Record("SetSecurityToken", securityToken);
    _securityToken = securityToken;
}

void SimulatedKidoz::Activate() {
    Record("Activate");
    // No callback is queued, so isInitialised stays false however long the caller waits.
    if (initNeverFinishes) return;
    After(initSeconds, [this] { _initialised = true; });
}

void SimulatedKidoz::loadBanner(bool autoShow, int position) {
    Record("loadBanner", std::string(autoShow ? "true" : "false") + "," + std::to_string(position));
    // Loads are not merged: two calls take two fills and raise two result events.
    After(loadSeconds, [this] {
        if (NextFill()) {
            _bannerLoaded = true;
            bannerReady.Raise();
        } else {
            bannerNoOffers.Raise();
        }
    });
}

void SimulatedKidoz::showBanner() {
    Record("showBanner");
    if (_bannerLoaded) Screen().SetBanner(Name(), true, 50);
}

void SimulatedKidoz::hideBanner() {
    Record("hideBanner");
    Screen().SetBanner(Name(), false);
}

bool SimulatedKidoz::getIsInterstitialLoaded() {
    Record("getIsInterstitialLoaded");
    return _interstitialLoaded;
}

void SimulatedKidoz::loadInterstitialAd(bool autoShow) {
    Record("loadInterstitialAd", autoShow ? "true" : "false");
    After(loadSeconds, [this] {
        if (NextFill()) {
            _interstitialLoaded = true;
            interstitialReady.Raise("ready");
        } else {
            interstitialOnNoOffers.Raise("no offers");
        }
    });
}

void SimulatedKidoz::showInterstitial() {
    Record("showInterstitial");
    // No event reports this case, so callers should ask getIsInterstitialLoaded first instead of
    // waiting for a failure.
    if (!_interstitialLoaded) return;
    const bool opened = Screen().Open(Name(), SimulatedAdFormat::Interstitial,
                                      [this](bool) { Deliver([this] { interstitialClose.Raise("closed"); }); });
    // Another full-screen ad is up; the loaded flag stays set for a later try.
    if (!opened) return;
    _interstitialLoaded = false;
    Deliver([this] { interstitialOpen.Raise("opened"); });
}

void SimulatedKidoz::loadRewardedAd(bool autoShow) {
    Record("loadRewardedAd", autoShow ? "true" : "false");
    After(loadSeconds, [this] {
        if (NextFill()) {
            _rewardedLoaded = true;
            rewardedReady.Raise();
        } else {
            rewardedOnNoOffers.Raise();
        }
    });
}

void SimulatedKidoz::showRewarded() {
    Record("showRewarded");
    // Also silent, and the interface has no query for rewarded ads, so the caller must remember
    // rewardedReady.
    if (!_rewardedLoaded) return;
    const bool opened = Screen().Open(Name(), SimulatedAdFormat::Rewarded, [this](bool toTheEnd) {
        const bool rewarded = toTheEnd && reward != RewardTiming::Never;
        // Queued before rewardedClose, so the reward is heard first; a Late reward comes after it.
        if (rewarded && reward == RewardTiming::OnClose) Deliver([this] { onRewardedDone.Raise(); });
        Deliver([this] { rewardedClose.Raise(); });
        if (rewarded && reward == RewardTiming::Late) After(rewardDelaySeconds, [this] { onRewardedDone.Raise(); });
    });
    if (!opened) return;
    _rewardedLoaded = false;
    // One callback raises both events, so the start follows the opening within the same pump.
    Deliver([this] {
        rewardedOpen.Raise();
        onRewardedVideoStarted.Raise();
    });
}

}  // namespace platform::ads
