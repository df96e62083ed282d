/*
 * Turns the network SDK's callbacks into the load states and events of a banner, an interstitial
 * and a rewarded ad. The constructors subscribe to the SDK, and the handlers translate what it
 * reports. RequestAsync sets Loading, starts an SDK load and polls the state once a frame until a
 * handler has changed it. The full-screen ShowAsync methods wait in the same way for the state to
 * leave Loaded, so a handler that ends a load or a show has to set the load state, or the
 * coroutine goes on waiting.
 */
#include "ads/networks/kidoz/kidoz_ads.h"

#include <exception>

#include "ads/core/ad_error.h"
#include "core/log.h"
#include "core/tasks/frame_scheduler.h"

namespace ads {
namespace {

std::string Line(const char* className, const char* what) { return std::string(className) + " " + what; }
// Line("KidozInterstitialAd", "AdOpen", "x") gives "KidozInterstitialAd AdOpen (x)".
std::string Line(const char* className, const char* what, const std::string& detail) {
    return Line(className, what) + " (" + detail + ")";
}

}  // namespace

// ---- banner

KidozBannerAd::KidozBannerAd(AdRuntime& runtime, platform::ads::IKidozSdk& sdk, int bannerPosition)
    : AdBase(runtime, "KidozBannerAd"), _sdk(sdk), _bannerPosition(bannerPosition) {
    _subscriptions.Add(sdk.bannerReady, [this] {
        core::Log::Info(Line(ClassName(), "AdReady"));
        // A newly loaded banner stays off screen until Show. The SDK is told directly, because
        // Hide() returns at once when _isVisible is false.
        _isVisible = false;
        SetLoadState(AdLoadState::Loaded);
        _sdk.hideBanner();
    });
    _subscriptions.Add(sdk.bannerLoadError, [this](const std::string&) {
        core::Log::Info(Line(ClassName(), "AdError"));
        SetLoadState(AdLoadState::FailedToLoad);
    });
    // No offer and failed content leave None, while a load error leaves FailedToLoad; both release
    // the wait in RequestAsync, which returns the state it finds.
    _subscriptions.Add(sdk.bannerNoOffers, [this] {
        core::Log::Info(Line(ClassName(), "NoOffer"));
        SetLoadState(AdLoadState::None);
    });
    _subscriptions.Add(sdk.bannerContentLoadFailed, [this](const std::string&) {
        core::Log::Info(Line(ClassName(), "ContentLoadFail"));
        SetLoadState(AdLoadState::None);
    });
}

core::Task<AdLoadState> KidozBannerAd::RequestAsync(std::stop_token token) {
    if (LoadState() == AdLoadState::Loading) throw AdError("Banner already loading!");
    // Loading is set before the SDK call, so a callback raised inside loadBanner is not
    // overwritten; otherwise the loop below could wait for a result that had already come.
    SetLoadState(AdLoadState::Loading);
    try {
        _sdk.loadBanner(false, _bannerPosition);
    } catch (...) {
        // An ad left in Loading would refuse later requests, so the failure is recorded before the
        // exception goes on to the caller.
        FailLoadOnError(std::current_exception());
        throw;
    }
    // The state is tested before the token, so a load that has finished by the time a stop is
    // noticed is still returned as finished.
    while (LoadState() == AdLoadState::Loading) {
        if (token.stop_requested()) CancelLoad();
        co_await _runtime.frames.NextFrame();
    }
    co_return LoadState();
}

bool KidozBannerAd::Show() {
    if (!CanBeDisplayed()) {
        core::Log::Warning("Banner ad not yet ready!");
        return false;
    }
    _sdk.showBanner();
    _isVisible = true;
    VisibleStateChanged.Raise(this, true);
    AdOpened.Raise();
    return true;
}

void KidozBannerAd::Hide() {
    // A repeated Hide raises no second AdClosed.
    if (!_isVisible) return;
    _sdk.hideBanner();
    _isVisible = false;
    VisibleStateChanged.Raise(this, false);
    AdClosed.Raise();
}

void KidozBannerAd::OnEnabledChanged(bool enabled) {
    // Enabling does not bring the banner back; that takes another Show.
    if (!enabled) Hide();
}

// ---- interstitial

KidozInterstitialAd::KidozInterstitialAd(AdRuntime& runtime, platform::ads::IKidozSdk& sdk)
    : AdBase(runtime, "KidozInterstitialAd"), _sdk(sdk) {
    _subscriptions.Add(sdk.interstitialReady, [this](const std::string& s) {
        core::Log::Info(Line(ClassName(), "AdReady", s));
        SetLoadState(AdLoadState::Loaded);
    });
    _subscriptions.Add(sdk.interstitialOpen, [this](const std::string& s) {
        core::Log::Info(Line(ClassName(), "AdOpen", s));
        AdOpened.Raise();
    });
    _subscriptions.Add(sdk.interstitialClose, [this](const std::string& s) {
        core::Log::Info(Line(ClassName(), "AdClose", s));
        AdClosed.Raise();
        // Leaving Loaded is what ends ShowAsync. None comes before the reload, so that it cannot
        // wipe out a ready callback caused by that reload.
        SetLoadState(AdLoadState::None);
        _sdk.loadInterstitialAd(false);
    });
    _subscriptions.Add(sdk.interstitialOnLoadFail, [this](const std::string& s) {
        core::Log::Info(Line(ClassName(), "AdLoadFail", s));
        SetLoadState(AdLoadState::FailedToLoad);
    });
    // Here no offer counts as a failed load, whereas the banner and the rewarded ad go back to
    // None.
    _subscriptions.Add(sdk.interstitialOnNoOffers, [this](const std::string& s) {
        core::Log::Info(Line(ClassName(), "AdNoOffer", s));
        SetLoadState(AdLoadState::FailedToLoad);
    });
}

core::Task<AdLoadState> KidozInterstitialAd::RequestAsync(std::stop_token token) {
    if (LoadState() == AdLoadState::Loading) throw AdError(Line(ClassName(), "Interstitial already loading!"));
    // This picks up an ad the SDK already holds, such as one reloaded by the close handler,
    // without a new load or a wait.
    if (_sdk.getIsInterstitialLoaded()) {
        // As with the mediation SDK: "ready" must also be the ad's state, or it is never shown.
        SetLoadState(AdLoadState::Loaded);
        co_return AdLoadState::Loaded;
    }
    SetLoadState(AdLoadState::Loading);
    try {
        _sdk.loadInterstitialAd(false);
    } catch (...) {
        FailLoadOnError(std::current_exception());
        throw;
    }
    for (;;) {
        if (LoadState() != AdLoadState::Loading) {
            core::Log::Info(Line(ClassName(), "Interstitial ad state") + " " + AdLoadStateName(LoadState()));
            co_return LoadState();
        }
        if (token.stop_requested()) CancelLoad();
        co_await _runtime.frames.NextFrame();
    }
}

core::Task<bool> KidozInterstitialAd::ShowAsync() {
    if (!CanBeDisplayed()) {
        core::Log::Warning(Line(ClassName(), "Interstitial ad not yet ready!"));
        co_return false;
    }
    // The wait takes no token, so a show lasts until a callback moves the state off Loaded,
    // normally the close.
    _sdk.showInterstitial();
    while (LoadState() == AdLoadState::Loaded) co_await _runtime.frames.NextFrame();
    co_return true;
}

// ---- rewarded

KidozRewardedAd::KidozRewardedAd(AdRuntime& runtime, platform::ads::IKidozSdk& sdk)
    : AdBase(runtime, "KidozRewardedAd"), _sdk(sdk) {
    _subscriptions.Add(sdk.rewardedReady, [this] {
        core::Log::Info(Line(ClassName(), "AdReady"));
        SetLoadState(AdLoadState::Loaded);
    });
    _subscriptions.Add(sdk.rewardedOpen, [this] {
        core::Log::Info(Line(ClassName(), "AdOpen"));
        AdOpened.Raise();
    });
    _subscriptions.Add(sdk.rewardedClose, [this] {
        core::Log::Info(Line(ClassName(), "AdClose"));
        AdClosed.Raise();
        SetLoadState(AdLoadState::None);
        _sdk.loadRewardedAd(false);
    });
    _subscriptions.Add(sdk.rewardedOnLoadFail, [this](const std::string&) {
        core::Log::Info(Line(ClassName(), "AdLoadFail"));
        FailedToShow.Raise();
        SetLoadState(AdLoadState::FailedToLoad);
    });
    _subscriptions.Add(sdk.rewardedOnNoOffers, [this] {
        core::Log::Info(Line(ClassName(), "AdNoOffer"));
        SetLoadState(AdLoadState::None);
    });
    _subscriptions.Add(sdk.onRewardedDone, [this] {
        core::Log::Info(Line(ClassName(), "AdDone"));
        Rewarded.Raise();
        // Set before the state leaves Loaded, because ShowAsync reads _reward once that wait is
        // over. A show closed without this callback returns false.
        _reward = true;
        SetLoadState(AdLoadState::None);
    });
    _subscriptions.Add(sdk.onRewardedVideoStarted, [this] { core::Log::Info(Line(ClassName(), "VideoStarted")); });
}

core::Task<AdLoadState> KidozRewardedAd::RequestAsync(std::stop_token token) {
    if (LoadState() == AdLoadState::Loading) throw AdError(Line(ClassName(), "Rewarded already loading!"));
    SetLoadState(AdLoadState::Loading);
    try {
        _sdk.loadRewardedAd(false);
    } catch (...) {
        FailLoadOnError(std::current_exception());
        throw;
    }
    while (LoadState() == AdLoadState::Loading) {
        if (token.stop_requested()) CancelLoad();
        co_await _runtime.frames.NextFrame();
    }
    co_return LoadState();
}

core::Task<bool> KidozRewardedAd::ShowAsync() {
    if (!CanBeDisplayed()) {
        core::Log::Warning(Line(ClassName(), "Rewarded ad not yet ready!"));
        co_return false;
    }
    // Cleared before the SDK call, so an earlier show's reward is not paid again and one reported
    // during the call is kept.
    _reward = false;
    _sdk.showRewarded();
    while (LoadState() == AdLoadState::Loaded) co_await _runtime.frames.NextFrame();
    co_return _reward;
}

}  // namespace ads
