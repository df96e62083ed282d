#include "platform/system_clock.h"

#include <ratio>

namespace platform {

namespace {
using TickDuration = std::chrono::duration<engine::Ticks, std::ratio<1, engine::kTicksPerSecond>>;
}

SystemClock::SystemClock() : _start(std::chrono::steady_clock::now()) {}

double SystemClock::SecondsSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

engine::Ticks SystemClock::UtcNow() const {
    return ToTicks(std::chrono::system_clock::now());
}

engine::Ticks SystemClock::ToTicks(std::chrono::system_clock::time_point instant) {
    return engine::kUnixEpochTicks + std::chrono::floor<TickDuration>(instant.time_since_epoch()).count();
}

}  // namespace platform
