/*
 * Follows the SDK's rewarded video and reports whether a show earned its reward. Availability
 * events drive the load state, so a request only reads it. A show passes through opened and closed
 * events, while the reward arrives as an event of its own that sets _success. ShowAsync therefore
 * waits in two stages, first for the show to end and then, for a limited time, for the reward.
 */
#include "ads/networks/ironsource/iron_source_rewarded_ad.h"

#include "ads/core/ad_error.h"
#include "ads/core/ad_system_utils.h"
#include "core/clock.h"
#include "core/log.h"
#include "core/tasks/frame_scheduler.h"

namespace ads {

std::optional<AdImpressionData> IronSourceImpression(
    const std::optional<platform::ads::IronSourceImpressionData>& data) {
    if (!data) return std::nullopt;
    // The currency is fixed as "USD" and the revenue is passed on unconverted.
    return AdImpressionData{"ironsource", data->adNetwork, data->adUnit, data->instanceName, "USD", data->revenue};
}

IronSourceRewardedAd::IronSourceRewardedAd(AdRuntime& runtime, platform::ads::IIronSourceAgent& agent)
    : AdBase(runtime, "IronSourceRewardedAd"), _agent(agent) {
    _subscriptions.Add(agent.onRewardedVideoAvailabilityChangedEvent, [this](bool available) {
        SetLoadState(available ? AdLoadState::Loaded : AdLoadState::FailedToLoad);
    });
    _subscriptions.Add(agent.onRewardedVideoAdOpenedEvent, [this] {
        _showState = AdShowState::Showing;
        core::Log::Info("[IronSourceRewardedAd] AdOpened...");
    });
    _subscriptions.Add(agent.onRewardedVideoAdRewardedEvent, [this](const std::string&) { _success = true; });
    _subscriptions.Add(agent.onRewardedVideoAdClosedEvent, [this] {
        core::Log::Info("[IronSourceRewardedAd] AdClosed...");
        // A close that arrives when no show is open leaves the state alone. Moving Waiting to
        // Closed would make the next ShowAsync throw.
        if (_showState == AdShowState::Showing) _showState = AdShowState::Closed;
    });
    _subscriptions.Add(agent.onRewardedVideoAdShowFailedEvent,
                       [this](const platform::ads::IronSourceError&) { _showState = AdShowState::FailedToShow; });
    _subscriptions.Add(agent.onImpressionSuccessEvent,
                       [this](const std::optional<platform::ads::IronSourceImpressionData>& data) {
                           if (data) OnAdImpressionDataReceived.Raise(IronSourceImpression(data));
                       });
    // Covers a video that became available before the subscriptions above existed, such as during
    // the SDK's init, for which no event reaches this object.
    if (agent.isRewardedVideoAvailable()) SetLoadState(AdLoadState::Loaded);
}

// Nothing is started or awaited, so there is nothing for the token to stop.
core::Task<AdLoadState> IronSourceRewardedAd::RequestAsync(std::stop_token) { co_return LoadState(); }

core::Task<bool> IronSourceRewardedAd::ShowAsync() {
    if (_showState != AdShowState::Waiting) throw AdError("Already showing a Rewarded!");
    if (!CanBeDisplayed()) {
        core::Log::Warning("Rewarded ad not yet ready!");
        co_return false;
    }
    _showState = AdShowState::Opening;
    // A reward left over from an earlier show (one that came after its wait) must not pay for this one.
    _success = false;
    try {
        _agent.showRewardedVideo();
    } catch (...) {
        _showState = AdShowState::Waiting;
        throw;
    }
    // The wait ends on Closed or FailedToShow, the two states the events can set besides Showing.
    while (_showState == AdShowState::Opening || _showState == AdShowState::Showing)
        co_await _runtime.frames.NextFrame();
    const double closedAt = _runtime.clock.RealtimeSinceStartup();
    // The reward can come after the close, so it gets WaitRewardMilliseconds of real time; the
    // clock counts seconds, hence the factor of 1000. A reward that is already in skips the wait.
    while (!_success &&
           (_runtime.clock.RealtimeSinceStartup() - closedAt) * 1000.0 < AdSystemUtils::WaitRewardMilliseconds)
        co_await _runtime.frames.NextFrame();
    const bool result = _success;
    _success = false;
    // Waiting returns only after the reward stage, so a second ShowAsync during that stage still
    // throws and cannot clear _success under the first.
    _showState = AdShowState::Waiting;
    co_return result;
}

}  // namespace ads
