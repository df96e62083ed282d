#pragma once
#include <coroutine>

#include "core/tasks/continuation.h"
#include "core/tasks/worker_pool.h"

namespace files {

// `co_await HopToThreadPoolAwaitable(pool)` runs the rest of the task on a worker thread; it
// never completes without suspending. Come back with core::ToMainThread. A pool that is shutting
// down drops the task, as for any job it will not run.
class HopToThreadPoolAwaitable {
public:
    explicit HopToThreadPoolAwaitable(core::WorkerPool& pool) : _pool(pool) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        _pool.Post([c = std::make_shared<core::Continuation>(handle)] { c->ResumeAnyway(); });
    }
    void await_resume() const noexcept {}

private:
    core::WorkerPool& _pool;
};

}  // namespace files
