/*
 * Loads a banner through the SDK agent and tracks whether it is up. RequestAsync starts a load and
 * then polls the load state once a frame, while the agent's events, subscribed to in the
 * constructor, move that state on. The banner is hidden on each frame of that wait, and once more
 * shortly after the first load. Show and Hide act on the banner and raise the visibility events;
 * disabling the ad goes through Hide.
 */
#include "ads/networks/ironsource/iron_source_banner_ad.h"

#include <cmath>
#include <exception>

#include "ads/core/ad_error.h"
#include "ads/core/ad_system_utils.h"
#include "ads/networks/ironsource/iron_source_rewarded_ad.h"
#include "core/clock.h"
#include "core/log.h"
#include "core/tasks/frame_scheduler.h"
#include "core/tasks/spawn.h"
#include "platform/ads/ad_device.h"

namespace ads {
namespace {

// Resumes on the first frame at least `seconds` of real time from now.
core::Task<void> RealtimeDelay(AdRuntime& runtime, double seconds) {
    const double due = runtime.clock.RealtimeSinceStartup() + seconds;
    // The wait comes before the test, so even a delay of 0 gives up one frame. For the 0.001 used
    // below, this moves the hide out of the SDK's own loaded callback.
    do {
        co_await runtime.frames.NextFrame();
    } while (runtime.clock.RealtimeSinceStartup() < due);
}

}  // namespace

IronSourceBannerAd::IronSourceBannerAd(AdRuntime& runtime, platform::ads::IIronSourceAgent& agent,
                                       platform::ads::IronSourceBannerSize bannerSize,
                                       platform::ads::IronSourceBannerPosition bannerPosition,
                                       IronSourceCustomBannerSize customBannerSize, bool adaptiveAdMob)
    : AdBase(runtime, "IronSourceBannerAd"),
      _agent(agent),
      _bannerSize(std::move(bannerSize)),
      _bannerPosition(bannerPosition),
      _customBannerSize(customBannerSize),
      _adaptiveAdMob(adaptiveAdMob) {
    _subscriptions.Add(agent.onBannerAdLoadedEvent, [this] { OnLoaded(); });
    _subscriptions.Add(agent.onBannerAdLoadFailedEvent, [this](const platform::ads::IronSourceError& error) {
        core::Log::Warning("Banner ad: failed to load.Description: " + error.description +
                           " Code:" + std::to_string(error.code));
        SetLoadState(AdLoadState::FailedToLoad);
    });
    _subscriptions.Add(agent.onImpressionSuccessEvent,
                       [this](const std::optional<platform::ads::IronSourceImpressionData>& data) {
                           if (data) OnAdImpressionDataReceived.Raise(IronSourceImpression(data));
                       });
}

void IronSourceBannerAd::OnLoaded() {
    SetLoadState(AdLoadState::Loaded);
    // Later loads stop here and leave _isVisible untouched, so a banner that was shown still
    // counts as visible.
    if (!_firstEntry) return;
    _firstEntry = false;
    _isVisible = false;
    // The lambda captures nothing and takes the ad as a parameter. A coroutine keeps its
    // parameters in its own frame, whereas captures would die with the lambda when OnLoaded
    // returns, before the delay is over.
    auto later = [](IronSourceBannerAd& self) -> core::Task<void> {
        co_await RealtimeDelay(self._runtime, 0.001);
        // A Show() in the meantime keeps the banner up.
        if (!self._isVisible) self._agent.hideBanner();
    };
    core::Spawn(_lifetime.Token(), later(*this));
}

platform::ads::IronSourceBannerSize IronSourceBannerAd::RequestSize() const {
    if (!_customBannerSize.ShouldUseCustomSize) return _bannerSize;
    const int percentage = _customBannerSize.PercentageWidth;
    // Both ends are accepted: 11 and 100 pass, 10 and 101 fall back to the named size.
    if (percentage < 11 || percentage > 100) {
        core::Log::Warning(Describe() + " Custom Banner Size Percentage unacceptable,Trying to use Base Smart Size");
        return platform::ads::IronSourceBannerSize::Named("BANNER");
    }
    // Pixels become density-independent units at 160 to the inch. A screen 1600 pixels wide at 320
    // dpi is 800 units: 91 percent of it is 728 and gets the 728 by 90 size, while 90 percent is
    // 720 and gets "BANNER".
    const double screenDp =
        std::floor(static_cast<double>(_runtime.device.ScreenWidth()) * 160.0 / AdSystemUtils::GetDPI(_runtime.device));
    const double wanted = std::floor(static_cast<double>(percentage) * screenDp / 100.0);
    if (wanted > 727) {
        platform::ads::IronSourceBannerSize custom;
        custom.description = "CUSTOM";
        custom.width = 728;
        custom.height = 90;
        return custom;
    }
    return platform::ads::IronSourceBannerSize::Named("BANNER");
}

int IronSourceBannerAd::TableHeight(const platform::ads::IronSourceBannerSize& size) const {
    if (size.description == "LARGE") return 90;
    if (size.description == "RECTANGLE") return 250;
    // The width compared here is in pixels: 720 still gives 50, and 721 gives 90.
    if (size.description == "SMART") return _runtime.device.ScreenWidth() <= 720 ? 50 : 90;
    return 50;
}

core::Task<AdLoadState> IronSourceBannerAd::RequestAsync(std::stop_token token) {
    if (LoadState() == AdLoadState::Loading) throw AdError("Banner already loading!");
    // Loading is set before the agent is called, so that an event raised inside loadBanner is not
    // overwritten and ends the wait below at once.
    SetLoadState(AdLoadState::Loading);
    try {
        platform::ads::IronSourceBannerSize size = RequestSize();
        // Two units are added to the table height before conversion, so "LARGE" is converted from
        // 92. The size is known from here on, before the load has ended.
        _sizeInPixels = AdSystemUtils::GetPixelsHeight(_runtime.device, TableHeight(size) + 2);
        size.SetAdaptive(_adaptiveAdMob);
        _agent.loadBanner(size, _bannerPosition);
    } catch (...) {
        // A state left at Loading would make every later request throw at the check above, so the
        // failure is recorded before it is rethrown.
        FailLoadOnError(std::current_exception());
        throw;
    }
    while (LoadState() == AdLoadState::Loading) {
        try {
            // Repeated on each frame, because the banner can come up at any point of the load and
            // a single early hide would miss it.
            _agent.hideBanner();
        } catch (...) {
            FailLoadOnError(std::current_exception());
            throw;
        }
        if (token.stop_requested()) CancelLoad();
        co_await _runtime.frames.NextFrame();
    }
    co_return LoadState();
}

bool IronSourceBannerAd::Show() {
    if (!CanBeDisplayed()) {
        core::Log::Warning("Banner ad not yet ready!");
        return false;
    }
    _agent.displayBanner();
    // Set before the events are raised, so that a handler asking IsVisible gets the new answer.
    _isVisible = true;
    VisibleStateChanged.Raise(this, true);
    AdOpened.Raise();
    return true;
}

void IronSourceBannerAd::Hide() {
    // Without this check, disabling an ad that was never shown would raise AdClosed with no
    // AdOpened before it.
    if (!_isVisible) return;
    _agent.hideBanner();
    _isVisible = false;
    VisibleStateChanged.Raise(this, false);
    AdClosed.Raise();
}

void IronSourceBannerAd::OnEnabledChanged(bool enabled) {
    if (!enabled) Hide();
}

}  // namespace ads
