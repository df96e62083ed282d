#pragma once
#include <memory>

namespace core {

// A weak view of something's life: timers, tasks and callbacks bound to an owner check it and
// do nothing once the owner is gone.
class LifetimeToken {
public:
    LifetimeToken() = default;
    explicit LifetimeToken(std::weak_ptr<const void> alive) : _alive(std::move(alive)) {}
    bool Alive() const { return !_alive.expired(); }
    // A token that never expires (for work owned by the process).
    static LifetimeToken Forever();

private:
    std::weak_ptr<const void> _alive;
};

// Owned by whatever has a lifetime; ends when it is reset or destroyed.
class Lifetime {
public:
    Lifetime() : _alive(std::make_shared<char>(0)) {}
    LifetimeToken Token() const { return LifetimeToken(_alive); }
    void End() { _alive.reset(); }
    bool Alive() const { return _alive != nullptr; }

private:
    std::shared_ptr<const void> _alive;
};

inline LifetimeToken LifetimeToken::Forever() {
    static const auto forever = std::make_shared<char>(0);
    return LifetimeToken(forever);
}

}  // namespace core
