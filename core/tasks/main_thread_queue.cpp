#include "core/tasks/main_thread_queue.h"

#include <exception>

#include "core/tasks/exception_text.h"

namespace core {

void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) return;
    // Notified under the lock: once the main thread has seen the action, the poster no longer
    // touches the queue, so the queue may be destroyed right after a Drain.
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(action));
    _posted.notify_all();
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_pending);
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
    std::lock_guard lock(_mutex);
    return _pending.size();
}

bool MainThreadQueue::WaitForWork(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_mutex);
    return _posted.wait_for(lock, timeout, [this] { return !_pending.empty(); });
}

}  // namespace core
