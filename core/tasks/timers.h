#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "core/clock.h"
#include "core/lifetime.h"

namespace core {

// Delayed and repeating calls on game (scaled) time, run once per frame on the main thread.
// Every timer is bound to an owner: once the owner's token has expired the timer is dropped
// without firing (use LifetimeToken::Forever() for work the process owns).
class Timers {
public:
    using TimerId = std::uint64_t;

    explicit Timers(const Clock& clock) : _clock(clock) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    TimerId After(LifetimeToken owner, double delaySeconds, std::function<void()> fn);
    // First call after `firstDelaySeconds` (one interval when negative), then every interval,
    // counted from the previous due time so the rhythm does not drift with frame times. A repeating
    // timer fires at most once per Run; one that fell behind skips the calls it missed.
    TimerId Every(LifetimeToken owner, double intervalSeconds, std::function<void()> fn,
                  double firstDelaySeconds = -1);
    // False when the timer had already fired for good, been cancelled or been dropped.
    bool Cancel(TimerId id);

    // Once per frame: fires every timer due at the clock's Time(), by due time, ties in creation
    // order. Timers created while it runs wait for the next Run. An exception from a callback is
    // logged and the timer, if repeating, keeps going.
    void Run();
    // Timers that may still fire (their owners alive).
    std::size_t Count() const;

private:
    struct Timer {
        LifetimeToken owner;
        std::function<void()> fn;
        double firstDue = 0;
        double interval = 0;      // 0 for a one-shot timer
        std::uint64_t beats = 0;  // intervals elapsed since firstDue
        bool repeating = false;
        double Due() const { return firstDue + interval * static_cast<double>(beats); }
    };
    TimerId Add(Timer timer);
    void Reschedule(TimerId id, Timer& timer, double now);

    const Clock& _clock;
    std::map<TimerId, Timer> _timers;
    std::set<std::pair<double, TimerId>> _schedule;  // (due, id): due order, ties in creation order
    TimerId _lastId = 0;
};

}  // namespace core
