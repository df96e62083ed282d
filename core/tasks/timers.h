#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <stop_token>
#include <utility>

#include "core/clock.h"
#include "core/lifetime.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"

namespace core {

// Delayed and repeating calls on game (scaled) time, and tasks waiting for it, run once per frame
// on the main thread from one schedule.
// Every timer is bound to an owner: once the owner's token has expired the timer is dropped
// without firing (use LifetimeToken::Forever() for work the process owns). A waiting task is bound
// to the owner it was spawned for.
class Timers {
public:
    using TimerId = std::uint64_t;
    class DelayAwaiter;

    explicit Timers(const Clock& clock) : _clock(clock) {}
    // Tasks still waiting are destroyed unresumed.
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    TimerId After(LifetimeToken owner, double delaySeconds, std::function<void()> fn);
    // First call after `firstDelaySeconds` (one interval when negative), then every interval,
    // counted from the previous due time so the rhythm does not drift with frame times. A repeating
    // timer fires at most once per Run; one that fell behind skips the calls it missed.
    TimerId Every(LifetimeToken owner, double intervalSeconds, std::function<void()> fn, double firstDelaySeconds = -1);
    // False when the timer had already fired for good, been cancelled or been dropped.
    bool Cancel(TimerId id);

    //   co_await timers.Delay(2.5, stop);  // resumes at the first Run 2.5 s of game time later
    // Game time is scaled, so it stands still while the time scale is 0. A waiter whose stop is
    // requested (from any thread) is resumed at the next Run, on the main thread, with
    // OperationCancelled; one whose stop was requested before it waited throws at once.
    DelayAwaiter Delay(double seconds, std::stop_token token = {});

    // Once per frame: fires every timer due at the clock's Time(), and resumes every task whose
    // delay is due, by due time, ties in creation order. Timers and delays created while it runs
    // wait for the next Run. An exception from a callback is logged and the timer, if repeating,
    // keeps going.
    void Run();
    // Timers that may still fire (their owners alive), waiting tasks included.
    std::size_t Count() const;

    class [[nodiscard]] DelayAwaiter {
    public:
        DelayAwaiter(const DelayAwaiter&) = delete;
        DelayAwaiter& operator=(const DelayAwaiter&) = delete;
        ~DelayAwaiter();

        bool await_ready() const noexcept { return _token.stop_requested(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            _handle = handle;
            _promise = detail::PromiseOf(handle);
            _timers->AddWaiter(*this);
        }
        void await_resume() const { ThrowIfCancelled(_token); }

    private:
        friend class Timers;
        DelayAwaiter(Timers& timers, double seconds, std::stop_token token)
            : _timers(&timers), _seconds(seconds), _token(std::move(token)) {}

        Timers* _timers;
        double _seconds;
        std::stop_token _token;
        std::coroutine_handle<> _handle;
        detail::PromiseBase* _promise = nullptr;
        TimerId _id = 0;  // while waiting
    };

private:
    struct Timer {
        LifetimeToken owner;
        std::function<void()> fn;
        double firstDue = 0;
        double interval = 0;      // 0 for a one-shot timer
        std::uint64_t beats = 0;  // intervals elapsed since firstDue
        bool repeating = false;
        DelayAwaiter* waiter = nullptr;  // a waiting task instead of a callback
        double Due() const { return firstDue + interval * static_cast<double>(beats); }
    };
    TimerId Add(Timer timer);
    void Reschedule(TimerId id, Timer& timer, double now);
    void AddWaiter(DelayAwaiter& waiter);
    void RemoveWaiter(DelayAwaiter& waiter);

    const Clock& _clock;
    std::map<TimerId, Timer> _timers;
    std::set<std::pair<double, TimerId>> _schedule;  // (due, id): due order, ties in creation order
    std::set<TimerId> _waiters;                      // the timers that are waiting tasks
    TimerId _lastId = 0;
};

inline Timers::DelayAwaiter Timers::Delay(double seconds, std::stop_token token) {
    return DelayAwaiter(*this, seconds, std::move(token));
}

}  // namespace core
