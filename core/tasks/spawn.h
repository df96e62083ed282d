#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/assert.h"
#include "core/lifetime.h"
#include "core/tasks/exception_text.h"
#include "core/tasks/outcome.h"
#include "core/tasks/task.h"

namespace core {

namespace detail {

// The top of a chain started by Spawn: runs at once, owns the task it awaits, frees itself when done.
class Detached {
public:
    class promise_type : public PromiseBase {
    public:
        // Built from the coroutine's own arguments, the first of which is the owner.
        template <class... Rest>
        explicit promise_type(const LifetimeToken& owner, Rest&&...) : _ownerToken(owner) {
            _detachedSelf = std::coroutine_handle<promise_type>::from_promise(*this);
            _owner = &_ownerToken;
        }
        Detached get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }  // the body lets nothing out

    private:
        LifetimeToken _ownerToken;
    };
};

template <class T, class OnDone>
Detached RunDetached(LifetimeToken owner, Task<T> task, OnDone onDone) {
    Outcome<T> outcome = co_await task.Settle();
    ReportException(outcome.Exception());
    // The task may have ended its owner on the way out; what hears the outcome belongs to it.
    if (!owner.Alive()) co_return;
    try {
        onDone(outcome);
    } catch (...) {
        ReportException(std::current_exception());
    }
}

}  // namespace detail

// Starts `task` now, on the calling (main) thread, for `owner`, and lets it run on its own. Nothing
// it throws reaches the caller or the frame loop: an error is logged at exception level with its
// what() text, a cancellation is a normal stop and is not logged. `onDone` hears the outcome, on
// the thread the task finished on (the main thread unless the task ended on a worker).
// The task is dropped, destroyed unfinished without `onDone` being called, when:
//  - its owner is gone at its next resumption on the main thread (or already when spawned);
//  - whatever it waits on is shut down first (the scheduler, the timers, the main-thread queue,
//    the worker pool).
// Work that belongs to the process itself passes LifetimeToken::Forever().
template <class T>
void Spawn(LifetimeToken owner, Task<T> task,
           std::type_identity_t<std::function<void(const Outcome<T>&)>> onDone = {}) {
    NESTLING_ASSERT(task.Valid(), "an empty task cannot run");
    if (!owner.Alive()) return;
    detail::RunDetached(std::move(owner), std::move(task), [f = std::move(onDone)](Outcome<T>& outcome) {
        if (f) f(outcome);
    });
}

void Spawn(LifetimeToken owner, Task<void> task, std::function<void(const Outcome<void>&)> onDone = {});

// Starts `task` and calls `frame` (one frame of whatever drives it: the engine, or the clock and
// scheduler by hand) until the task has finished, at most `maxFrames` times. For tests and tools.
// Empty if it had not finished; the task then carries on detached.
template <class T>
std::optional<Outcome<T>> RunUntilDone(Task<T> task, const std::function<void()>& frame, int maxFrames = 100000) {
    NESTLING_ASSERT(task.Valid(), "an empty task cannot run");
    auto result = std::make_shared<std::optional<Outcome<T>>>();
    detail::RunDetached(LifetimeToken::Forever(), std::move(task),
                        [result](Outcome<T>& outcome) { result->emplace(std::move(outcome)); });
    for (int i = 0; i < maxFrames && !result->has_value(); ++i) frame();
    return std::move(*result);
}

}  // namespace core
