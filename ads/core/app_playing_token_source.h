#pragma once
#include <memory>
#include <optional>
#include <stop_token>

#include "core/event.h"

namespace ads {

// Raises Destroyed when it goes: the app-running tracker goes when the app stops.
class DestroyNotifyComponent {
public:
    DestroyNotifyComponent() = default;
    DestroyNotifyComponent(const DestroyNotifyComponent&) = delete;
    DestroyNotifyComponent& operator=(const DestroyNotifyComponent&) = delete;
    ~DestroyNotifyComponent() { Destroyed.Raise(); }
    core::Event<> Destroyed;
};

// A cancellation source that fires when the app stops (its tracker goes). Misuse after Dispose
// throws AdError with the texts the module's callers know.
class AppPlayingTokenSource {
public:
    // Without a tracker (no running app, pure unit tests): a plain source.
    static AppPlayingTokenSource Create(const std::shared_ptr<DestroyNotifyComponent>& tracker);

    std::stop_token Token();
    void Cancel();
    void Dispose();

private:
    struct State {
        std::optional<std::stop_source> source;
        std::weak_ptr<DestroyNotifyComponent> comp;
        bool hadTracker = false;
        core::Event<>::Token listening = 0;
    };
    explicit AppPlayingTokenSource(std::shared_ptr<State> state) : _state(std::move(state)) {}
    void StopListening();

    std::shared_ptr<State> _state;
};

}  // namespace ads
