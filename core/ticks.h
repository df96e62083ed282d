#pragma once
#include <cstdint>

namespace core {

// Instants that survive a restart: 100-nanosecond intervals since 0001-01-01 00:00 UTC.
// Always 64-bit integers; present-day values have 18 digits and never pass through a double.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to the Unix epoch (1970-01-01).
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

constexpr Ticks TicksFromUnixMicros(std::int64_t micros) { return kUnixEpochTicks + micros * 10; }
constexpr Ticks SecondsToTicks(double seconds) { return static_cast<Ticks>(seconds * kTicksPerSecond); }
constexpr double TicksToSeconds(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }

}  // namespace core
