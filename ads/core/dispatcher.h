#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace ads {

// Hands work from any thread to the main thread. The backlog's lock is held only to append or to
// swap; the actions run on the main thread without it, in the order they came.
class Dispatcher {
public:
    // Any thread.
    void RunOnMainThread(std::function<void()> action);
    // The main thread, once a frame. An action that throws is logged; the rest still run and the
    // batch is never run twice. Actions queued meanwhile run at the next pump.
    void Pump();

private:
    std::mutex _lock;
    std::vector<std::function<void()>> _backlog;
    std::vector<std::function<void()>> _running;
    std::atomic<bool> _queued{false};
};

}  // namespace ads
