#pragma once
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

#include "core/tasks/cancellation.h"
#include "core/tasks/continuation.h"

namespace core {

// Work handed to the main thread from anywhere, run once per frame. Drain swaps the pending list
// out under the lock and runs it unlocked, so actions may post more (those run at the next Drain)
// and producers never wait on a running action. Actions still pending when the queue is destroyed
// are dropped unrun; a task waiting in one is destroyed with it.
class MainThreadQueue {
public:
    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread.
    void Post(std::function<void()> action);
    // Main thread, once per frame. Runs what was posted before the call, in posting order; an
    // exception from an action is logged and the rest still run. Returns how many ran.
    std::size_t Drain();
    std::size_t Pending() const;
    // Blocks until something is pending or `timeout` has passed; returns whether something is.
    // For headless drivers and tests that wait on worker threads between frames.
    bool WaitForWork(std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _posted;
    std::vector<std::function<void()>> _pending;
};

// `co_await ToMainThread(queue)` resumes the task from the queue's next Drain. With a stop token
// it still comes back to the main thread first, then throws OperationCancelled there if stop was
// requested by then, so a cancelled task always unwinds on the main thread.
class ToMainThread {
public:
    explicit ToMainThread(MainThreadQueue& queue, std::stop_token token = {})
        : _queue(queue), _token(std::move(token)) {}

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        // Once posted the task may be running on the main thread already, so nothing here (not even
        // a local copy of the continuation) may outlive the call to Post.
        _queue.Post([c = std::make_shared<Continuation>(handle)] { c->Resume(); });
    }
    void await_resume() const { ThrowIfCancelled(_token); }

private:
    MainThreadQueue& _queue;
    std::stop_token _token;
};

}  // namespace core
