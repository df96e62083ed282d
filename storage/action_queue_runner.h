#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace storage {

// Work handed to the main thread from any thread, such as the file service's callbacks. The frame
// loop calls RunPending once a frame; it runs actions until the queue is empty, those added while it
// runs included, so an action that queues itself again every time never lets the frame end.
class ActionQueueRunner {
public:
    // The process's runner, made on first use and kept to process end: the one the storage's
    // process-wide objects (AppFileInterface::Shared) hand their work to.
    static ActionQueueRunner& Shared();

    ActionQueueRunner() = default;
    ActionQueueRunner(const ActionQueueRunner&) = delete;
    ActionQueueRunner& operator=(const ActionQueueRunner&) = delete;

    // Any thread.
    void Add(std::function<void()> action);
    // Main thread. An action that throws is logged as an exception and the next one runs. Returns
    // how many ran.
    std::size_t RunPending();
    std::size_t Pending() const;

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
};

}  // namespace storage
