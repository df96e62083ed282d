/*
 * Adapts the SDK's banner, interstitial and rewarded video to the module's ads, one placement per
 * ad. The constructors apply the config and subscribe to the SDK's callback; events for the ad's
 * own placement reach OnEvent, which turns them into states. RequestAsync and the full-screen
 * ShowAsync methods poll those states once a frame. For loads and interstitial shows that is the
 * load state, while the rewarded ad keeps a separate show state to tell a finished video from one
 * closed early.
 */
#include "ads/networks/superawesome/sa_ads.h"

#include <exception>
#include <stdexcept>

#include "ads/core/ad_error.h"
#include "core/log.h"
#include "core/tasks/frame_scheduler.h"
#include "platform/ads/ad_device.h"

namespace ads {
namespace {

using platform::ads::SAEvent;

std::string Line(const char* className, const char* what) { return std::string(className) + " " + what; }

// Logs the event and leaves the ad's state as it was.
void Unhandled(SAEvent event) { core::Log::Error(std::string("Value unhandled ") + platform::ads::SAEventName(event)); }

}  // namespace

// ---- banner

SaBannerAd::SaBannerAd(AdRuntime& runtime, platform::ads::IAwesomeAds& sdk, std::int32_t placement,
                       const SaBannerAdsConfig& config)
    : AdBase(runtime, "SaBannerAd"), _banner(sdk.CreateBanner()), _placement(placement) {
    _banner->setConfigurationProduction();
    // Test mode follows the build: on in debug builds, off otherwise.
    if (runtime.device.IsDebugBuild())
        _banner->enableTestMode();
    else
        _banner->disableTestMode();
    // Position 0 is the top; other values mean the bottom.
    if (config._position == 0)
        _banner->setPositionTop();
    else
        _banner->setPositionBottom();
    // The config holds a plain int, so it is matched against the enum's values, and a number
    // outside them ends construction with out_of_range.
    switch (config._size) {
        case static_cast<int>(SABannerSize::Size300X50):
            _banner->setSize_300_50();
            break;
        case static_cast<int>(SABannerSize::Size320X50):
            _banner->setSize_320_50();
            break;
        case static_cast<int>(SABannerSize::Size728X90):
            _banner->setSize_728_90();
            break;
        case static_cast<int>(SABannerSize::Size300X250):
            _banner->setSize_300_250();
            break;
        default:
            _banner->setSize_300_50();
            throw std::out_of_range("_bannerConfig._size: no banner size " + std::to_string(config._size));
    }
    // Subscribing comes last, so a bad size throws before a handler has captured this. The handler
    // drops events that carry another placement's id.
    _subscriptions.Add(_banner->callback, [this](int placementId, SAEvent event) {
        if (placementId == _placement) OnEvent(event);
    });
}

void SaBannerAd::OnEvent(SAEvent event) {
    switch (event) {
        case SAEvent::adLoaded:
            core::Log::Info(Line(ClassName(), "AdReady"));
            // The loaded banner is closed until Show plays it. Hide() would do nothing here, since
            // it returns when _isVisible is false.
            _isVisible = false;
            SetLoadState(AdLoadState::Loaded);
            _banner->close();
            break;
        case SAEvent::adEmpty:
            core::Log::Info(Line(ClassName(), "AdEmpty"));
            SetLoadState(AdLoadState::None);
            break;
        case SAEvent::adFailedToLoad:
            core::Log::Info(Line(ClassName(), "AdFailedToLoad"));
            SetLoadState(AdLoadState::FailedToLoad);
            break;
        // The SDK already holds an ad, which serves the request as well as a new one. Unlike
        // adLoaded, this leaves the banner's visibility alone.
        case SAEvent::adAlreadyLoaded:
            SetLoadState(AdLoadState::Loaded);
            break;
        case SAEvent::adShown:
            core::Log::Info(Line(ClassName(), "AdShown"));
            AdOpened.Raise();
            break;
        case SAEvent::adFailedToShow:
            SetLoadState(AdLoadState::None);
            break;
        case SAEvent::adClicked:
            break;
        case SAEvent::adEnded:
        case SAEvent::adClosed:
            Unhandled(event);
            break;
    }
}

core::Task<AdLoadState> SaBannerAd::RequestAsync(std::stop_token token) {
    if (LoadState() == AdLoadState::Loading) throw AdError(Line(ClassName(), "Banner already loading!"));
    // Set before load, so that an event raised inside that call is not overwritten by Loading and
    // then waited for in vain.
    SetLoadState(AdLoadState::Loading);
    try {
        _banner->load(_placement);
    } catch (...) {
        // The error is recorded on the ad and then rethrown; an ad that stayed in Loading would
        // refuse further requests.
        FailLoadOnError(std::current_exception());
        throw;
    }
    // OnEvent ends this loop by changing the state. The state is looked at before the token, so a
    // finished load wins over a stop noticed in the same pass.
    while (LoadState() == AdLoadState::Loading) {
        if (token.stop_requested()) CancelLoad();
        co_await _runtime.frames.NextFrame();
    }
    co_return LoadState();
}

bool SaBannerAd::Show() {
    if (!CanBeDisplayed()) {
        core::Log::Info(Line(ClassName(), "Banner ad not yet ready"));
        return false;
    }
    _banner->play();
    // The flag is set before the events are raised, so a listener that asks IsVisible gets the new
    // value.
    _isVisible = true;
    VisibleStateChanged.Raise(this, true);
    AdOpened.Raise();
    return true;
}

void SaBannerAd::Hide() {
    // Makes Hide harmless to repeat, and keeps OnEnabledChanged from raising close events for a
    // banner that is not up.
    if (!_isVisible) return;
    _banner->close();
    _isVisible = false;
    VisibleStateChanged.Raise(this, false);
    AdClosed.Raise();
}

void SaBannerAd::OnEnabledChanged(bool enabled) {
    if (!enabled) Hide();
}

// ---- interstitial

SaInterstitialAd::SaInterstitialAd(AdRuntime& runtime, platform::ads::IAwesomeAds& sdk, std::int32_t placement,
                                   const SaInterstitialAdsConfig& config)
    : AdBase(runtime, "SaInterstitialAd"), _sdk(sdk.Interstitial()), _placement(placement) {
    _sdk.setConfigurationProduction();
    // The interstitial object belongs to the SDK and is held by reference, so its callback may
    // carry other placements; the id check keeps them from changing this ad.
    _subscriptions.Add(_sdk.callback, [this](int placementId, SAEvent event) {
        if (placementId == _placement) OnEvent(event);
    });
    if (runtime.device.IsDebugBuild())
        _sdk.enableTestMode();
    else
        _sdk.disableTestMode();
    if (config._enableBackButton)
        _sdk.enableBackButton();
    else
        _sdk.disableBackButton();
    using platform::ads::ScreenOrientation;
    // The orientation is read once, at construction. Both portrait values map to one SDK setting,
    // as do both landscape ones; a value outside the list throws.
    switch (runtime.device.Orientation()) {
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown:
            _sdk.setOrientationPortrait();
            break;
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight:
            _sdk.setOrientationLandscape();
            break;
        case ScreenOrientation::AutoRotation:
            _sdk.setOrientationAny();
            break;
        default:
            throw std::out_of_range("Screen.orientation: not an orientation the SDK knows");
    }
    // Called after the setters above, once the whole configuration has been chosen.
    _sdk.ApplySettings();
}

void SaInterstitialAd::OnEvent(SAEvent event) {
    switch (event) {
        case SAEvent::adLoaded:
            core::Log::Info(Line(ClassName(), "AdReady"));
            SetLoadState(AdLoadState::Loaded);
            break;
        case SAEvent::adEmpty:
            core::Log::Info(Line(ClassName(), "AdEmpty"));
            SetLoadState(AdLoadState::None);
            break;
        case SAEvent::adFailedToLoad:
            core::Log::Info(Line(ClassName(), "AdFailedToLoad"));
            SetLoadState(AdLoadState::FailedToLoad);
            break;
        case SAEvent::adAlreadyLoaded:
            SetLoadState(AdLoadState::Loaded);
            break;
        case SAEvent::adShown:
            core::Log::Info(Line(ClassName(), "AdShown"));
            break;
        // A failed show also moves the state off Loaded and so ends the wait in ShowAsync.
        case SAEvent::adFailedToShow:
            SetLoadState(AdLoadState::None);
            break;
        case SAEvent::adClicked:
            break;
        // The end of the content does not end an interstitial's show; ShowAsync goes on waiting
        // for adClosed.
        case SAEvent::adEnded:
            Unhandled(event);
            break;
        case SAEvent::adClosed:
            core::Log::Info(Line(ClassName(), "AdClosed"));
            SetLoadState(AdLoadState::None);
            break;
    }
}

core::Task<AdLoadState> SaInterstitialAd::RequestAsync(std::stop_token token) {
    if (LoadState() == AdLoadState::Loading) throw AdError(Line(ClassName(), "Interstitial already loading."));
    // An ad the SDK already has needs no load. The state must still become Loaded, because
    // ShowAsync waits for as long as it holds that value and would otherwise return at once.
    if (_sdk.hasAdAvailable(_placement)) {
        SetLoadState(AdLoadState::Loaded);
        co_return AdLoadState::Loaded;
    }
    SetLoadState(AdLoadState::Loading);
    try {
        _sdk.load(_placement);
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

core::Task<bool> SaInterstitialAd::ShowAsync() {
    if (!CanBeDisplayed()) {
        core::Log::Warning(Line(ClassName(), "Interstitial ad not yet ready!"));
        co_return false;
    }
    // A true result means the show was started and is over, not that the content ran to its end.
    // The wait takes no token.
    _sdk.play(_placement);
    while (LoadState() == AdLoadState::Loaded) co_await _runtime.frames.NextFrame();
    co_return true;
}

// ---- rewarded

SaRewardedAd::SaRewardedAd(AdRuntime& runtime, platform::ads::IAwesomeAds& sdk, std::int32_t placement,
                           const SaRewardedAdsConfig& config)
    : AdBase(runtime, "SaRewardedAd"), _sdk(sdk.Video()), _placement(placement) {
    _sdk.setConfigurationProduction();
    _subscriptions.Add(_sdk.callback, [this](int placementId, SAEvent event) {
        if (placementId == _placement) OnEvent(event);
    });
    if (runtime.device.IsDebugBuild())
        _sdk.enableTestMode();
    else
        _sdk.disableTestMode();
    if (config._enableBackButton)
        _sdk.enableBackButton();
    else
        _sdk.disableBackButton();
    // When the close button is on, it is the variant with a warning.
    if (config._enableCloseButton)
        _sdk.enableCloseButtonWithWarning();
    else
        _sdk.disableCloseButton();
    if (config._enableCloseAtEnd)
        _sdk.enableCloseAtEnd();
    else
        _sdk.disableCloseAtEnd();
    _sdk.ApplySettings();
}

void SaRewardedAd::OnEvent(SAEvent event) {
    // Taken before the switch, so that the first ending event decides the result. With adEnded and
    // then adClosed, the first sets Shown; at the second, showing is false and Shown stays. An
    // adClosed that arrives after ShowAsync has returned leaves Waiting in place, so the next show
    // is not refused.
    const bool showing = _showState == AdShowState::Opening || _showState == AdShowState::Showing;
    switch (event) {
        case SAEvent::adLoaded:
            core::Log::Info(Line(ClassName(), "AdReady"));
            SetLoadState(AdLoadState::Loaded);
            break;
        case SAEvent::adEmpty:
            core::Log::Info(Line(ClassName(), "AdEmpty"));
            SetLoadState(AdLoadState::None);
            break;
        case SAEvent::adFailedToLoad:
            core::Log::Info(Line(ClassName(), "AdFailedToLoad"));
            SetLoadState(AdLoadState::FailedToLoad);
            break;
        case SAEvent::adAlreadyLoaded:
            SetLoadState(AdLoadState::Loaded);
            break;
        case SAEvent::adShown:
            core::Log::Info(Line(ClassName(), "AdShown"));
            _showState = AdShowState::Showing;
            break;
        case SAEvent::adFailedToShow:
            core::Log::Info(Line(ClassName(), "Failed to show"));
            SetLoadState(AdLoadState::None);
            // Ends the wait in ShowAsync with no reward.
            _showState = AdShowState::FailedToShow;
            break;
        case SAEvent::adClicked:
            break;
        case SAEvent::adEnded:
            core::Log::Info(Line(ClassName(), "AdEnded"));
            SetLoadState(AdLoadState::None);
            if (showing) _showState = AdShowState::Shown;
            break;
        case SAEvent::adClosed:
            core::Log::Info(Line(ClassName(), "AdClosed"));
            SetLoadState(AdLoadState::None);
            // Reached during a show when the video was closed before adEnded came, so ShowAsync
            // returns false.
            if (showing) _showState = AdShowState::Closed;
            break;
    }
}

core::Task<AdLoadState> SaRewardedAd::RequestAsync(std::stop_token token) {
    if (LoadState() == AdLoadState::Loading) throw AdError(Line(ClassName(), "Interstitial already loading."));
    // Unlike the interstitial, this asks the SDK for a load without first checking whether an ad
    // is available.
    SetLoadState(AdLoadState::Loading);
    try {
        _sdk.load(_placement);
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

core::Task<bool> SaRewardedAd::ShowAsync() {
    // A second call during a show throws, whereas an ad that is not ready merely gives false.
    if (_showState != AdShowState::Waiting) throw AdError("Already showing a Rewarded!");
    if (!CanBeDisplayed()) {
        core::Log::Warning(Line(ClassName(), "Interstitial ad not yet ready!"));
        co_return false;
    }
    // Set before play, so that events raised inside the call already count as part of this show.
    _showState = AdShowState::Opening;
    try {
        _sdk.play(_placement);
    } catch (...) {
        // Without this reset a failed play would leave Opening behind, and later shows would throw
        // as already showing.
        _showState = AdShowState::Waiting;
        throw;
    }
    while (_showState == AdShowState::Opening || _showState == AdShowState::Showing)
        co_await _runtime.frames.NextFrame();
    // The outcome is copied before the state goes back to Waiting for the next show. Shown pays;
    // Closed and FailedToShow do not.
    const AdShowState ended = _showState;
    _showState = AdShowState::Waiting;
    co_return ended == AdShowState::Shown;
}

}  // namespace ads
