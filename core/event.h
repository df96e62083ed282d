#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace core {

// A list of subscribers. Raising calls a snapshot, so handlers may add or remove subscribers
// (themselves included) while it runs; a handler removed during a raise is still called this once.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Handler handler) {
        Token t = ++_next;
        _handlers.emplace_back(t, std::move(handler));
        return t;
    }
    bool Remove(Token token) {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
            if (it->first == token) {
                _handlers.erase(it);
                return true;
            }
        return false;
    }
    void Raise(Args... args) const {
        auto snapshot = _handlers;
        for (auto& [token, handler] : snapshot) handler(args...);
    }
    std::size_t Count() const { return _handlers.size(); }
    void Clear() { _handlers.clear(); }

private:
    std::vector<std::pair<Token, Handler>> _handlers;
    Token _next = 0;
};

}  // namespace core
