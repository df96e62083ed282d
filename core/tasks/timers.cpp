/*
 * Keeps callbacks and suspended coroutines in one map by id, beside a set ordered by due time that
 * Run walks. The two change together: a schedule entry is found again by recomputing Due(), so it
 * is erased before its timer is altered or removed. Run collects the due ids first and looks each
 * up again before firing, since a callback can cancel others. A waiting coroutine and its entry
 * point at each other, and whichever ends first cuts the link.
 */
#include "core/tasks/timers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "core/tasks/exception_text.h"

namespace core {

Timers::~Timers() {
    // Destroying a chain runs destructors, which may start tasks that wait here again.
    while (!_waiters.empty()) {
        std::vector<detail::PromiseBase*> chains;
        for (TimerId id : std::exchange(_waiters, {})) {
            auto it = _timers.find(id);
            DelayAwaiter* waiter = it->second.waiter;
            _schedule.erase({it->second.Due(), id});
            _timers.erase(it);
            // With the link cut, the awaiter's destructor skips RemoveWaiter, which would look up
            // an entry already erased.
            waiter->_timers = nullptr;
            chains.push_back(waiter->_promise);
        }
        for (auto* chain : chains) detail::DestroyChain(chain);
    }
}

Timers::DelayAwaiter::~DelayAwaiter() {
    // An id of 0 means not queued: it never suspended, or Run has already taken it out.
    if (_timers && _id) _timers->RemoveWaiter(*this);
}

void Timers::AddWaiter(DelayAwaiter& waiter) {
    Timer timer;
    // The entry itself never expires; ResumeOrDrop checks the task's real owner when the wait
    // ends.
    timer.owner = LifetimeToken::Forever();
    timer.waiter = &waiter;
    timer.firstDue = _clock.Time() + std::max(0.0, waiter._seconds);
    waiter._id = Add(std::move(timer));
    _waiters.insert(waiter._id);
}

void Timers::RemoveWaiter(DelayAwaiter& waiter) {
    auto it = _timers.find(std::exchange(waiter._id, 0));
    _schedule.erase({it->second.Due(), it->first});
    _waiters.erase(it->first);
    _timers.erase(it);
}

Timers::TimerId Timers::After(LifetimeToken owner, double delaySeconds, std::function<void()> fn) {
    Timer timer;
    timer.owner = std::move(owner);
    timer.fn = std::move(fn);
    timer.firstDue = _clock.Time() + std::max(0.0, delaySeconds);
    return Add(std::move(timer));
}

Timers::TimerId Timers::Every(LifetimeToken owner, double intervalSeconds, std::function<void()> fn,
                              double firstDelaySeconds) {
    Timer timer;
    timer.owner = std::move(owner);
    timer.fn = std::move(fn);
    timer.repeating = true;
    timer.interval = std::max(0.0, intervalSeconds);
    // At time 10 with interval 2, the default of -1 gives a first due time of 12, while 0 gives
    // 10.
    timer.firstDue = _clock.Time() + (firstDelaySeconds < 0 ? timer.interval : firstDelaySeconds);
    return Add(std::move(timer));
}

Timers::TimerId Timers::Add(Timer timer) {
    // Ids start at 1, which leaves 0 free to mark an awaiter that is not queued.
    TimerId id = ++_lastId;
    _schedule.emplace(timer.Due(), id);
    _timers.emplace(id, std::move(timer));
    return id;
}

bool Timers::Cancel(TimerId id) {
    auto it = _timers.find(id);
    // A waiting task is refused, as erasing its entry would leave the coroutine suspended with
    // nothing to resume it.
    if (it == _timers.end() || it->second.waiter) return false;
    _schedule.erase({it->second.Due(), id});
    _timers.erase(it);
    return true;
}

std::size_t Timers::Count() const {
    std::size_t n = 0;
    for (auto& [id, timer] : _timers) n += timer.owner.Alive() ? 1 : 0;
    return n;
}

void Timers::Run() {
    const double now = _clock.Time();
    const TimerId lastBeforeRun = _lastId;
    std::set<TimerId> stopped;
    for (TimerId id : _waiters) {
        if (id <= lastBeforeRun && _timers.at(id).waiter->_token.stop_requested()) stopped.insert(id);
    }
    std::vector<TimerId> due;
    for (auto& [when, id] : _schedule) {
        if (when > now) {
            // Later entries are all in the future too, so the scan goes on only to find waiters
            // whose stop was requested.
            if (stopped.empty()) break;
            if (!stopped.contains(id)) continue;
        }
        if (id <= lastBeforeRun) due.push_back(id);
    }

    for (TimerId id : due) {
        auto it = _timers.find(id);
        if (it == _timers.end()) continue;  // cancelled by a callback that fired before it
        _schedule.erase({it->second.Due(), id});
        if (DelayAwaiter* waiter = it->second.waiter) {
            _timers.erase(it);
            _waiters.erase(id);
            // Cleared before resuming, because the resumed coroutine destroys this awaiter and may
            // start another wait.
            waiter->_id = 0;
            try {
                detail::ResumeOrDrop(waiter->_handle, waiter->_promise);
            } catch (...) {
                ReportException(std::current_exception());
            }
            continue;
        }
        if (!it->second.owner.Alive()) {
            _timers.erase(it);
            continue;
        }
        // The callback may cancel its own timer, so it runs from a local and a repeating timer
        // gets it back only if it still exists afterwards.
        std::function<void()> fn = std::move(it->second.fn);
        bool repeating = it->second.repeating;
        if (repeating)
            Reschedule(id, it->second, now);
        else
            _timers.erase(it);
        try {
            fn();
        } catch (...) {
            ReportException(std::current_exception());
        }
        if (repeating) {
            if (auto again = _timers.find(id); again != _timers.end()) again->second.fn = std::move(fn);
        }
    }
}

void Timers::Reschedule(TimerId id, Timer& timer, double now) {
    if (timer.interval <= 0) {
        // Every frame: due again at once, and a Run fires each timer once at most.
        timer.firstDue = now;
        timer.beats = 0;
    } else {
        // With firstDue 10, interval 2, beats 0 and now 15, behind is 2 and beats becomes 3: next
        // due at 16, with 12 and 14 skipped.
        auto behind = static_cast<std::uint64_t>(std::floor((now - timer.Due()) / timer.interval));
        timer.beats += behind + 1;
        while (timer.Due() <= now) ++timer.beats;  // rounding at an exact multiple
    }
    _schedule.emplace(timer.Due(), id);
}

}  // namespace core
