#pragma once
#include <chrono>

#include "core/ticks.h"

namespace platform {

// The operating system's clocks. The frame loop reads them once a frame and hands the values to
// core::Clock; nothing else in the game reads the OS clock. Any thread.
class SystemClock {
public:
    SystemClock();

    // Seconds since this object was made, from the monotonic clock: never jumps, never goes back.
    double SecondsSinceStart() const;
    // The wall clock as core::Ticks (UTC). It can jump when the user changes the time.
    core::Ticks UtcNow() const;

    // Exact to the tick (100 ns), rounding toward the past for instants before 1970 too.
    static core::Ticks ToTicks(std::chrono::system_clock::time_point instant);

private:
    std::chrono::steady_clock::time_point _start;
};

}  // namespace platform
