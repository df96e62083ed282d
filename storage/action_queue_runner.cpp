/*
 * Holds a locked first-in, first-out queue that other threads fill and RunPending drains, running
 * the actions outside the lock.
 */
#include "storage/action_queue_runner.h"

#include <exception>

#include "core/tasks/exception_text.h"

namespace storage {

ActionQueueRunner& ActionQueueRunner::Shared() {
    static ActionQueueRunner* runner = new ActionQueueRunner();  // never destroyed: threads may add late
    return *runner;
}

void ActionQueueRunner::Add(std::function<void()> action) {
    std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

std::size_t ActionQueueRunner::RunPending() {
    std::size_t ran = 0;
    for (;;) {
        // Declared outside the locked block, so the action runs and is destroyed with the mutex
        // free and may itself call Add.
        std::function<void()> action;
        {
            std::lock_guard lock(_mutex);
            if (_actions.empty()) return ran;
            action = std::move(_actions.front());
            _actions.pop_front();
        }
        try {
            if (action) action();
        } catch (...) {
            core::ReportException(std::current_exception());
        }
        // Empty actions and ones that threw count too.
        ++ran;
    }
}

std::size_t ActionQueueRunner::Pending() const {
    std::lock_guard lock(_mutex);
    return _actions.size();
}

}  // namespace storage
