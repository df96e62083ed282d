#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "core/event.h"

namespace ads {

// The subscriptions an object made, removed when it goes. Whatever raised the events must
// outlive the subscriber (an SDK outlives the ads it calls into).
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class... A, class F>
    void Add(core::Event<A...>& event, F&& handler) {
        auto token = event.Add(std::forward<F>(handler));
        _removers.push_back([&event, token] { event.Remove(token); });
    }
    void Clear() {
        for (auto& remove : _removers) remove();
        _removers.clear();
    }

private:
    std::vector<std::function<void()>> _removers;
};

}  // namespace ads
