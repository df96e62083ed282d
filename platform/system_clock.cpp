/*
 * Reads elapsed time from the steady clock and the date from the system clock, converted to ticks.
 */
#include "platform/system_clock.h"

#include <ratio>

namespace platform {

namespace {
using TickDuration = std::chrono::duration<core::Ticks, std::ratio<1, core::kTicksPerSecond>>;
}

SystemClock::SystemClock() : _start(std::chrono::steady_clock::now()) {}

double SystemClock::SecondsSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

core::Ticks SystemClock::UtcNow() const { return ToTicks(std::chrono::system_clock::now()); }

core::Ticks SystemClock::ToTicks(std::chrono::system_clock::time_point instant) {
    // floor, unlike duration_cast, rounds down below zero: 150 ns before 1970 gives -2 ticks, not
    // -1.
    return core::kUnixEpochTicks + std::chrono::floor<TickDuration>(instant.time_since_epoch()).count();
}

}  // namespace platform
