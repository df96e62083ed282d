#pragma once
#include <exception>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "core/tasks/main_thread_queue.h"
#include "core/tasks/outcome.h"
#include "core/tasks/task.h"
#include "core/tasks/worker_pool.h"

namespace core {

// Runs `fn` on a worker and gives its result (or rethrows its exception) back on the main thread,
// from the queue's next Drain after it finished. With a stop token: not started if stop was
// requested before, and OperationCancelled on return if it was requested meanwhile. `fn` is kept
// in the task, so it is destroyed on the main thread, unless the queue is gone by the time `fn`
// returns: the task is then destroyed on the worker, unresumed.
template <class F>
Task<std::invoke_result_t<F&>> RunOnPool(WorkerPool& pool, MainThreadQueue& queue, F fn, std::stop_token token = {}) {
    using R = std::invoke_result_t<F&>;
    // Taken on the main thread: by the time `fn` returns, the queue may be gone.
    MainThreadQueue::Poster back = queue.GetPoster();
    co_await pool.Hop(token);
    std::optional<Outcome<R>> outcome;
    try {
        if constexpr (std::is_void_v<R>) {
            fn();
            outcome.emplace(Outcome<R>::Success());
        } else {
            outcome.emplace(Outcome<R>::Success(fn()));
        }
    } catch (...) {
        outcome.emplace(Outcome<R>::FromException(std::current_exception()));
    }
    co_await ToMainThread(back, token);
    co_return std::move(*outcome).ValueOrThrow();
}

}  // namespace core
