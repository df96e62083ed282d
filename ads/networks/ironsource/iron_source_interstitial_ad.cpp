/*
 * Turns the agent's interstitial callbacks into two awaitable calls. The callbacks write two
 * separate states, one for loading and one for showing, and RequestAsync and ShowAsync each poll
 * their own once a frame until it settles. One show runs at a time: the show state leaves Waiting
 * when a show starts and returns to it when the show ends.
 */
#include "ads/networks/ironsource/iron_source_interstitial_ad.h"

#include <exception>

#include "ads/core/ad_error.h"
#include "ads/networks/ironsource/iron_source_rewarded_ad.h"
#include "core/log.h"
#include "core/tasks/frame_scheduler.h"

namespace ads {

IronSourceInterstitialAd::IronSourceInterstitialAd(AdRuntime& runtime, platform::ads::IIronSourceAgent& agent)
    : AdBase(runtime, "IronSourceInterstitialAd"), _agent(agent) {
    // Ready can also follow the load started at close, when no RequestAsync is waiting. Setting
    // the state from the event makes the ad showable in both cases.
    _subscriptions.Add(agent.onInterstitialAdReadyEvent, [this] { SetLoadState(AdLoadState::Loaded); });
    _subscriptions.Add(agent.onInterstitialAdLoadFailedEvent,
                       [this](const platform::ads::IronSourceError&) { SetLoadState(AdLoadState::FailedToLoad); });
    _subscriptions.Add(agent.onInterstitialAdShowSucceededEvent, [this] { _showState = AdShowState::Showing; });
    _subscriptions.Add(agent.onInterstitialAdShowFailedEvent,
                       [this](const platform::ads::IronSourceError&) { _showState = AdShowState::FailedToShow; });
    _subscriptions.Add(agent.onInterstitialAdClosedEvent, [this] {
        core::Log::Info("Interstitial ad: closed");
        _agent.loadInterstitial();
        _showState = AdShowState::Shown;
    });
    _subscriptions.Add(agent.onImpressionSuccessEvent,
                       [this](const std::optional<platform::ads::IronSourceImpressionData>& data) {
                           if (data) OnAdImpressionDataReceived.Raise(IronSourceImpression(data));
                       });
}

core::Task<AdLoadState> IronSourceInterstitialAd::RequestAsync(std::stop_token token) {
    if (LoadState() == AdLoadState::Loading) throw AdError("Interstitial already loading!");
    // An interstitial that is already there, for instance from the load after the last close, is
    // used without asking the SDK again.
    if (_agent.isInterstitialReady()) {
        // Reported without the state, the ad could never be shown and its driver would ask again
        // every frame.
        SetLoadState(AdLoadState::Loaded);
        co_return AdLoadState::Loaded;
    }
    SetLoadState(AdLoadState::Loading);
    try {
        _agent.loadInterstitial();
    } catch (...) {
        FailLoadOnError(std::current_exception());
        throw;
    }
    for (;;) {
        // The state is tested before the token, so a load that finished in the same frame as a
        // stop request still returns its result.
        if (LoadState() != AdLoadState::Loading) {
            core::Log::Info(std::string("Interstitial ad state ") + AdLoadStateName(LoadState()));
            co_return LoadState();
        }
        if (token.stop_requested()) CancelLoad();
        co_await _runtime.frames.NextFrame();
    }
}

core::Task<bool> IronSourceInterstitialAd::ShowAsync() {
    if (_showState != AdShowState::Waiting) throw AdError("Already showing a interstitial!");
    if (!CanBeDisplayed()) {
        core::Log::Warning("Interstitial ad not yet ready!");
        co_return false;
    }
    // Set before the agent is called: a callback raised inside showInterstitial then moves the
    // state on from Opening, and is not overwritten by it.
    _showState = AdShowState::Opening;
    try {
        _agent.showInterstitial();
    } catch (...) {
        // No callback may follow a call that threw, so the state is put back by hand; otherwise
        // every later show would be refused as already running.
        _showState = AdShowState::Waiting;
        throw;
    }
    while (_showState == AdShowState::Opening || _showState == AdShowState::Showing)
        co_await _runtime.frames.NextFrame();
    // The outcome is copied before the reset. Shown, set by the close event, gives true;
    // FailedToShow gives false, so a show the SDK refuses is an answer and not an exception.
    const AdShowState ended = _showState;
    _showState = AdShowState::Waiting;
    co_return ended == AdShowState::Shown;
}

}  // namespace ads
