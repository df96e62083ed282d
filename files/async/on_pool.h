#pragma once
#include <type_traits>
#include <utility>

#include "core/result.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/main_thread_queue.h"
#include "core/tasks/task.h"
#include "files/async/executors.h"

namespace files {

// Runs `fn` (which returns a core::Result or core::Status) on the pool and gives its result back
// on the home thread. A pool that is shutting down gives Cancelled without running `fn`.
template <class F>
core::Task<std::invoke_result_t<F&>> OnPool(Executors executors, F fn) {
    using R = std::invoke_result_t<F&>;
    bool hopped = true;
    try {
        co_await executors.pool->Hop();
    } catch (const core::OperationCancelled&) {
        hopped = false;
    }
    if (!hopped) co_return R(core::Fail(core::ErrorCode::Cancelled, "the worker pool is shutting down"));
    R result = fn();
    co_await core::ToMainThread(executors.home);
    co_return result;
}

}  // namespace files
