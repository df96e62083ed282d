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
// are dropped unrun; a task waiting in one is destroyed with it. So is whatever is posted once the
// queue is going or gone, through a Poster, which other threads hold instead of the queue itself.
class MainThreadQueue {
    struct State;

public:
    // A weak way to post: safe to use from any thread even after the queue is destroyed.
    class Poster {
    public:
        Poster() = default;
        // Returns whether the action was queued; when not, it has been dropped.
        bool Post(std::function<void()> action) const;

    private:
        friend class MainThreadQueue;
        explicit Poster(std::weak_ptr<State> state) : _state(std::move(state)) {}
        std::weak_ptr<State> _state;
    };

    MainThreadQueue();
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread.
    void Post(std::function<void()> action);
    Poster GetPoster() const { return Poster(_state); }
    // Main thread, once per frame. Runs what was posted before the call, in posting order; an
    // exception from an action is logged and the rest still run. Returns how many ran.
    std::size_t Drain();
    std::size_t Pending() const;
    // Blocks until something is pending or `timeout` has passed; returns whether something is.
    // For headless drivers and tests that wait on worker threads between frames.
    bool WaitForWork(std::chrono::milliseconds timeout) const;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable posted;
        std::vector<std::function<void()>> pending;
        bool closed = false;
    };
    static bool PostTo(State& state, std::function<void()>& action);

    std::shared_ptr<State> _state;
};

// `co_await ToMainThread(queue)` resumes the task from the queue's next Drain. With a stop token
// it still comes back to the main thread first, then throws OperationCancelled there if stop was
// requested by then, so a cancelled task always unwinds on the main thread. Made from a Poster (or
// from the queue, while it exists), it stays safe to await on a worker after the queue is gone: the
// task is then destroyed unresumed.
class ToMainThread {
public:
    explicit ToMainThread(const MainThreadQueue& queue, std::stop_token token = {})
        : _poster(queue.GetPoster()), _token(std::move(token)) {}
    explicit ToMainThread(MainThreadQueue::Poster poster, std::stop_token token = {})
        : _poster(std::move(poster)), _token(std::move(token)) {}

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        // Once posted the task may be running on the main thread already, and if the post is refused
        // the task is destroyed, this awaiter with it: nothing here may be touched after Post.
        MainThreadQueue::Poster poster = _poster;
        poster.Post([c = std::make_shared<Continuation>(handle)] { c->Resume(); });
    }
    void await_resume() const { ThrowIfCancelled(_token); }

private:
    MainThreadQueue::Poster _poster;
    std::stop_token _token;
};

}  // namespace core
