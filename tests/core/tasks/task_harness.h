#pragma once
#include <utility>

#include "core/clock.h"
#include "core/tasks/frame_scheduler.h"
#include "core/tasks/main_thread_queue.h"
#include "core/tasks/timers.h"

namespace core::testing {

// The frame machinery without an engine: the clock and the per-frame calls in the engine's order.
struct FrameHarness {
    Clock clock;
    MainThreadQueue queue;
    FrameScheduler frames;
    Timers timers{clock};

    void Frame(double seconds = 1.0 / 60) {
        clock.BeginFrame(seconds, 0);
        queue.Drain();
        frames.ResumeAll();
        timers.Run();
    }
};

// Counts its own destruction, to see that a coroutine frame was destroyed (and not leaked).
class Probe {
public:
    explicit Probe(int& destroyed) : _destroyed(&destroyed) {}
    Probe(Probe&& other) noexcept : _destroyed(std::exchange(other._destroyed, nullptr)) {}
    Probe& operator=(Probe&&) = delete;
    ~Probe() {
        if (_destroyed) ++*_destroyed;
    }

private:
    int* _destroyed;
};

}  // namespace core::testing
