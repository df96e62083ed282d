/*
 * Queues actions under a lock and runs them in batches, swapping two vectors so that each frame
 * can reuse their storage.
 */
#include "ads/core/dispatcher.h"

#include <exception>

#include "core/tasks/exception_text.h"

namespace ads {

void Dispatcher::RunOnMainThread(std::function<void()> action) {
    std::lock_guard held(_lock);
    _backlog.push_back(std::move(action));
    _queued.store(true, std::memory_order_release);
}

void Dispatcher::Pump() {
    // Skips the lock on idle frames; an action missed here waits for the next pump.
    if (!_queued.load(std::memory_order_acquire)) return;
    {
        std::lock_guard held(_lock);
        _backlog.swap(_running);
        _queued.store(false, std::memory_order_relaxed);
    }
    for (auto& action : _running) {
        try {
            action();
        } catch (...) {
            core::ReportException(std::current_exception());
        }
    }
    _running.clear();
}

}  // namespace ads
