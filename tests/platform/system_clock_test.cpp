/*
 * Checks the conversion of system time to ticks, then the two clocks SystemClock offers. ToTicks
 * is compared with exact values, UtcNow is held between two readings of the C library's clock, and
 * SecondsSinceStart must begin near zero and not decrease.
 */
#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace platform {
namespace {

using std::chrono::system_clock;

TEST(SystemClock, ConvertsInstantsToTicksExactly) {
    using namespace std::chrono;
    struct Case {
        system_clock::time_point instant;
        core::Ticks expected;
    };
    // A tick is 100 nanoseconds, so 1'234'567'899 ns is 12'345'678.99 ticks and gives 12'345'678.
    // One nanosecond before 1970 gives -1, where plain integer division would give 0.
    for (auto [instant, expected] : {
             Case{system_clock::time_point{}, core::kUnixEpochTicks},
             // 2000-01-01 00:00 UTC.
             Case{sys_days{year{2000} / January / 1}, 630'822'816'000'000'000},
             // Sub-tick precision is dropped toward the past, on both sides of 1970.
             Case{system_clock::time_point{} + nanoseconds(1'234'567'899), core::kUnixEpochTicks + 12'345'678},
             Case{system_clock::time_point{} - nanoseconds(1), core::kUnixEpochTicks - 1},
             // 8826 days after 2000-01-01, plus 13 hours and 7 microseconds.
             Case{sys_days{year{2024} / March / 1} + hours(13) + microseconds(7), 638'448'948'000'000'070},
         }) {
        EXPECT_EQ(SystemClock::ToTicks(instant), expected);
    }
}

TEST(SystemClock, WallClockAgreesWithTheCLibrary) {
    SystemClock clock;
    std::time_t before = std::time(nullptr);
    core::Ticks now = clock.UtcNow();
    std::time_t after = std::time(nullptr);
    // std::time counts whole seconds, so UtcNow may lie up to one second past the value of after.
    // Hence the upper bound is after + 1, exclusive.
    EXPECT_GE(now, core::kUnixEpochTicks + before * core::kTicksPerSecond);
    EXPECT_LT(now, core::kUnixEpochTicks + (after + 1) * core::kTicksPerSecond);
}

TEST(SystemClock, MonotonicTimeStartsAtZeroAndNeverGoesBack) {
    SystemClock clock;
    double previous = clock.SecondsSinceStart();
    EXPECT_GE(previous, 0.0);
    EXPECT_LT(previous, 1.0);
    for (int i = 0; i < 10'000; ++i) {
        double now = clock.SecondsSinceStart();
        // Equal readings are allowed, as two calls can fall within the clock's resolution.
        ASSERT_GE(now, previous);
        previous = now;
    }
}

}  // namespace
}  // namespace platform
