#pragma once
#include <cstdint>
#include <limits>

namespace core {

// Instants that survive a restart: 100-nanosecond intervals since 0001-01-01 00:00 UTC.
// Always 64-bit integers; present-day values have 18 digits and never pass through a double.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to the Unix epoch (1970-01-01).
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;
inline constexpr Ticks kMaxTicks = std::numeric_limits<Ticks>::max();
inline constexpr Ticks kMinTicks = std::numeric_limits<Ticks>::min();

// Tick arithmetic saturates: a time jump or a stored value far out of range pins the instant to
// the end of the range instead of wrapping it round to the other end.
constexpr Ticks AddTicks(Ticks a, Ticks b) {
    Ticks sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? kMaxTicks : kMinTicks;
}

constexpr Ticks TicksFromUnixMicros(std::int64_t micros) {
    Ticks scaled = 0;
    if (__builtin_mul_overflow(micros, Ticks{10}, &scaled)) scaled = micros > 0 ? kMaxTicks : kMinTicks;
    return AddTicks(kUnixEpochTicks, scaled);
}

// NaN gives 0, being no time at all.
constexpr Ticks SecondsToTicks(double seconds) {
    double ticks = seconds * static_cast<double>(kTicksPerSecond);
    if (ticks != ticks) return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double kLimit = 9223372036854775808.0;
    if (ticks >= kLimit) return kMaxTicks;
    if (ticks < -kLimit) return kMinTicks;
    return static_cast<Ticks>(ticks);
}
constexpr double TicksToSeconds(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }

}  // namespace core
