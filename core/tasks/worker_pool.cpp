/*
 * Runs queued jobs on a fixed set of threads, with one mutex guarding both the queue and the
 * stopping flag. Posting adds a job and wakes one worker. Workers take jobs under the lock but run
 * them unlocked, so jobs overlap and may post more.
 */
#include "core/tasks/worker_pool.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/tasks/exception_text.h"

namespace core {

WorkerPool::WorkerPool(int threads) {
    int n = std::max(1, threads);
    _threads.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) _threads.emplace_back([this] { RunWorker(); });
}

WorkerPool::~WorkerPool() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_jobs);
    }
    _wake.notify_all();
    // Destroyed unlocked: a dropped job may hold a task whose destruction posts here again.
    dropped.clear();
    for (auto& thread : _threads) thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
    if (!job) return;
    std::lock_guard lock(_mutex);
    if (_stopping) return;  // `job`, a parameter, is destroyed after the lock is released
    _jobs.push_back(std::move(job));
    _wake.notify_one();
}

bool WorkerPool::PostResume(Continuation continuation) {
    std::lock_guard lock(_mutex);
    // Returning false keeps the coroutine from suspending: it goes on in the calling thread and
    // throws OperationCancelled.
    if (_stopping) {
        continuation.Release();
        return false;
    }
    // std::function needs a copyable callable; sharing the continuation provides that without
    // copying it.
    _jobs.push_back([c = std::make_shared<Continuation>(std::move(continuation))] { c->ResumeAnyway(); });
    _wake.notify_one();
    return true;
}

void WorkerPool::RunWorker() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        try {
            job();
        } catch (...) {
            // An exception leaving a thread's function would terminate the process.
            ReportException(std::current_exception());
        }
    }
}

}  // namespace core
