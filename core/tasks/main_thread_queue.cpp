#include "core/tasks/main_thread_queue.h"

#include <exception>

#include "core/tasks/exception_text.h"

namespace core {

MainThreadQueue::MainThreadQueue() : _state(std::make_shared<State>()) {}

MainThreadQueue::~MainThreadQueue() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(_state->mutex);
        _state->closed = true;
        dropped.swap(_state->pending);
    }
    // Destroyed unlocked: a dropped action may hold a task whose destruction posts here again.
    dropped.clear();
}

bool MainThreadQueue::PostTo(State& state, std::function<void()>& action) {
    // Notified under the lock: once the main thread has seen the action, the poster no longer
    // touches the queue, so the queue may be destroyed right after a Drain.
    std::lock_guard lock(state.mutex);
    if (state.closed) return false;
    state.pending.push_back(std::move(action));
    state.posted.notify_all();
    return true;
}

void MainThreadQueue::Post(std::function<void()> action) {
    // A refused `action`, a parameter, is destroyed after the lock is released.
    if (action) PostTo(*_state, action);
}

bool MainThreadQueue::Poster::Post(std::function<void()> action) const {
    if (!action) return false;
    std::shared_ptr<State> state = _state.lock();
    return state && PostTo(*state, action);
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_state->mutex);
        batch.swap(_state->pending);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (...) {
            ReportException(std::current_exception());
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(_state->mutex);
    return _state->pending.size();
}

bool MainThreadQueue::WaitForWork(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->mutex);
    return _state->posted.wait_for(lock, timeout, [this] { return !_state->pending.empty(); });
}

}  // namespace core
