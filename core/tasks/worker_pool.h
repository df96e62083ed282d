#pragma once
#include <condition_variable>
#include <coroutine>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "core/tasks/cancellation.h"
#include "core/tasks/continuation.h"

namespace core {

// Background threads for blocking or heavy work. Jobs start in posting order, several at a time.
// An exception from a job is logged at exception level.
// Shutdown: the destructor lets jobs already running finish, drops the jobs not yet started (a task
// waiting to hop here is destroyed with them) and joins. Work that must complete has to be awaited
// before the pool goes away.
class WorkerPool {
public:
    explicit WorkerPool(int threads);  // at least one thread, whatever is asked
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Any thread. Once the pool is shutting down the job is dropped.
    void Post(std::function<void()> job);
    int ThreadCount() const { return static_cast<int>(_threads.size()); }

    class [[nodiscard]] HopAwaiter {
    public:
        HopAwaiter(WorkerPool& pool, std::stop_token token) : _pool(pool), _token(std::move(token)) {}
        bool await_ready() const noexcept { return _token.stop_requested(); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> handle) {
            _hopped = true;
            if (_pool.PostResume(Continuation(handle))) return true;  // touch nothing of ours from here
            _hopped = false;
            return false;
        }
        void await_resume() const {
            if (!_hopped) throw OperationCancelled{};
        }

    private:
        WorkerPool& _pool;
        std::stop_token _token;
        bool _hopped = false;
    };

    // `co_await pool.Hop()` resumes the task on a worker thread; come back with ToMainThread. Stop
    // is checked before leaving (OperationCancelled on the calling thread); a pool that is shutting
    // down also cancels the hop.
    HopAwaiter Hop(std::stop_token token = {}) { return HopAwaiter(*this, std::move(token)); }

private:
    // False, leaving the continuation released and unresumed, once the pool is shutting down.
    bool PostResume(Continuation continuation);
    void RunWorker();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace core
