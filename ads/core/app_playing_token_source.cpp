/*
 * Ties a stop source to the app-running tracker: Create subscribes to the tracker's Destroyed,
 * whose handler requests the stop, Cancel and Dispose unsubscribe first, and after Dispose each
 * further call throws.
 */
#include "ads/core/app_playing_token_source.h"

#include "ads/core/ad_error.h"

namespace ads {

AppPlayingTokenSource AppPlayingTokenSource::Create(const std::shared_ptr<DestroyNotifyComponent>& tracker) {
    auto state = std::make_shared<State>();
    state->source.emplace();
    if (tracker) {
        state->hadTracker = true;
        state->comp = tracker;
        // Held weakly, so the tracker's handler does not keep the state alive and does nothing
        // once it is gone.
        std::weak_ptr<State> weak = state;
        state->listening = tracker->Destroyed.Add([weak] {
            if (auto s = weak.lock(); s && s->source) s->source->request_stop();
        });
    }
    return AppPlayingTokenSource(std::move(state));
}

void AppPlayingTokenSource::StopListening() {
    if (auto comp = _state->comp.lock()) comp->Destroyed.Remove(_state->listening);
    _state->comp.reset();
}

std::stop_token AppPlayingTokenSource::Token() {
    if (!_state->source) throw AdError("Cannot get token because object was already disposed!");
    // comp has expired before the tracker's destructor raises Destroyed, so a token taken in
    // between already comes out stopped.
    if (_state->hadTracker && _state->comp.expired()) _state->source->request_stop();
    return _state->source->get_token();
}

void AppPlayingTokenSource::Cancel() {
    if (!_state->source) throw AdError("Cannot cancel because object was already disposed!");
    StopListening();
    _state->source->request_stop();
}

void AppPlayingTokenSource::Dispose() {
    if (!_state->source) throw AdError("Cannot dispose because object was already disposed!");
    StopListening();
    // Dropping the source requests no stop by itself.
    _state->source.reset();
}

}  // namespace ads
