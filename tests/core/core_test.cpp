/*
 * Checks events, the clock and its ticks, the random generator, the log, and assertions with their
 * replaceable handler, mostly against exact values and at the limits of their ranges. The log's
 * console switch and the assert handler are process-wide, so a test that changes one puts it back
 * before it ends. The assertion tests are built only when NDEBUG is not defined.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "core/assert.h"
#include "core/clock.h"
#include "core/event.h"
#include "core/log.h"
#include "core/random.h"
#include "core/result.h"

namespace core {
namespace {

TEST(EventTest, RaisesOverASnapshotSoHandlersMayUnsubscribeThemselves) {
    Event<int> e;
    std::vector<int> seen;
    // Declared ahead of the first handler, which captures it by reference and so sees the token
    // assigned after that handler was added.
    Event<int>::Token second = 0;
    e.Add([&](int v) {
        seen.push_back(v);
        e.Remove(second);  // removed during the raise: still called this once
    });
    second = e.Add([&](int v) { seen.push_back(v * 10); });
    e.Raise(1);
    e.Raise(2);
    // The first raise gives 1 and 10, as its snapshot still holds the second handler. The second
    // raise gives 2 and no 20.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_FALSE(e.Remove(second));
}

TEST(ClockTest, ScaledAndUnscaledTimeAndTheWallClock) {
    Clock c(kUnixEpochTicks);
    c.SetTimeScale(0.5f);
    // The frame lasts 0.2 real seconds, which the scale of 0.5 turns into 0.1 of game time. The
    // wall clock is passed in separately and is not scaled: 2,000,000 ticks are 0.2 seconds at ten
    // million a second.
    c.BeginFrame(0.2, kUnixEpochTicks + 2'000'000);
    EXPECT_FLOAT_EQ(c.DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(c.UnscaledDeltaTime(), 0.2f);
    EXPECT_DOUBLE_EQ(c.RealtimeSinceStartup(), 0.2);
    EXPECT_NEAR(c.Time(), 0.1, 1e-9);
    c.AdvanceWallClock(SecondsToTicks(3600));
    EXPECT_EQ(c.UtcNow(), kUnixEpochTicks + 2'000'000 + 36'000'000'000);
    // Present-day tick counts have 18 digits and stay exact.
    EXPECT_EQ(TicksFromUnixMicros(1'767'225'600'000'000), 639'028'224'000'000'000);
}

// Pinned for one seed: the same save and seed must replay the same game whichever standard library
// built it, which the standard's own distributions do not promise.
TEST(RandomTest, OneSeedGivesTheSameSequenceOnEveryPlatform) {
    Random r(2024);
    std::vector<int> ints;
    // All the pinned values down to the wide range come from this one generator in this order, so
    // adding, removing or moving a draw changes those after it.
    for (int i = 0; i < 6; ++i) ints.push_back(r.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{74, 69, 81, 14, 12, 77}));
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i) floats.push_back(r.Range(-1.0f, 1.0f));
    EXPECT_EQ(floats, (std::vector<float>{0.872901559f, 0.133639812f, -0.533069611f, 0.0684609413f}));
    // The span of 4,000,000,000 does not fit in an int, so this draw fails if the width is
    // computed as one.
    EXPECT_EQ(r.Range(-2'000'000'000, 2'000'000'000), 843'500'040);

    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(5.0f, 10.0f), b.Range(5.0f, 10.0f));
}

TEST(RandomTest, RangesHoldAtTheirEdges) {
    Random r(7);
    EXPECT_EQ(r.Range(4, 4), 4);
    // Equal or reversed bounds are not an error: the first bound comes back.
    EXPECT_EQ(r.Range(4, 2), 4);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) {
        int full = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(full, std::numeric_limits<int>::max());
        int small = r.Range(0, 3);
        ASSERT_TRUE(small >= 0 && small < 3);
        ++counts[small];
        float f = r.Range(-3.0f, 5.0f);
        // The upper bound is accepted for floats, where rounding can land on it, while the int
        // ranges above must stay below theirs.
        ASSERT_TRUE(f >= -3.0f && f <= 5.0f) << f;
    }
    // For 30000 even draws over three values the standard deviation is about 82, so 400 is nearly
    // five of them. The fixed seed makes the counts repeatable.
    for (int n : counts) EXPECT_NEAR(n, 10000, 400);
}

TEST(TicksTest, ArithmeticSaturatesInsteadOfWrapping) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double seconds;
        Ticks ticks;
    };
    // Converting an out-of-range or NaN double to an integer is undefined in C++, so these inputs
    // have to be caught before the cast: the infinities go to the limits and NaN becomes 0.
    for (Case c : {Case{1e300, kMaxTicks}, Case{-1e300, kMinTicks}, Case{inf, kMaxTicks}, Case{-inf, kMinTicks},
                   Case{nan, 0}, Case{1.5, 15'000'000}, Case{-0.25, -2'500'000}}) {
        EXPECT_EQ(SecondsToTicks(c.seconds), c.ticks) << c.seconds;
    }

    Clock clock(kUnixEpochTicks);
    clock.AdvanceWallClock(SecondsToTicks(1e300));
    // The clock already stands at the maximum, so a plain addition would wrap here.
    clock.AdvanceWallClock(SecondsToTicks(1e300));
    EXPECT_EQ(clock.UtcNow(), kMaxTicks);
    // Starting from the maximum, the first step down has the whole positive range to cross, hence
    // the second.
    clock.AdvanceWallClock(SecondsToTicks(-1e300));
    clock.AdvanceWallClock(SecondsToTicks(-1e300));
    EXPECT_EQ(clock.UtcNow(), kMinTicks);
    clock.AdvanceWallClock(SecondsToTicks(nan));
    EXPECT_EQ(clock.UtcNow(), kMinTicks);

    EXPECT_EQ(AddTicks(kMaxTicks - 1, 5), kMaxTicks);
    EXPECT_EQ(AddTicks(kMinTicks + 1, -5), kMinTicks);
    // Ten ticks for each microsecond overflow 64 bits before the epoch is even added, so the
    // multiplication must saturate too.
    EXPECT_EQ(TicksFromUnixMicros(std::numeric_limits<std::int64_t>::max()), kMaxTicks);
}

TEST(LogTest, CapturingSinkSeesLinesWithTheirLevels) {
    Log::SetConsole(false);
    // The sink starts listening when it is constructed, with no AddSink call, so it must exist
    // before the lines it is to catch.
    CapturingLogSink sink;
    Log::Warning("No free nests");
    Log::Exception("boom");
    EXPECT_EQ(sink.Count(LogLevel::Warning, "No free nests"), 1);
    // Take hands over the lines and leaves the sink empty, as the check on Lines below shows.
    auto lines = sink.Take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].level, LogLevel::Exception);
    EXPECT_TRUE(sink.Lines().empty());
    Log::SetConsole(true);
}

TEST(LogTest, CapturingSinkKeepsOnlyTheMostRecentLinesAndCountsTheRest) {
    Log::SetConsole(false);
    CapturingLogSink sink(3);
    for (int i = 1; i <= 5; ++i) Log::Info("line " + std::to_string(i));
    auto lines = sink.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.front().text, "line 3");
    EXPECT_EQ(lines.back().text, "line 5");
    EXPECT_EQ(sink.Dropped(), 2u);
    EXPECT_FALSE(sink.Contains("line 1"));

    // Despite its name this sink has the default capacity. The 1500 lines overflow it, so the
    // count ends at the cap.
    CapturingLogSink unbounded;
    for (int i = 0; i < 1500; ++i) Log::Info("x");
    EXPECT_EQ(unbounded.Lines().size(), CapturingLogSink::kDefaultCapacity);
    Log::SetConsole(true);
}

TEST(LogTest, ASinkMayLogAndMayWaitForAnotherThreadThatLogs) {
    Log::SetConsole(false);
    CapturingLogSink captured;
    int reentered = 0;
    const Log::SinkId chatty = Log::AddSink([&](const LogLine& line) {
        // The lines logged from in here carry other texts, so this condition is what ends the
        // recursion and keeps the count at 1.
        if (line.text == "hatch") {
            Log::Warning("logged from a sink");  // would take the log's lock again, or recurse
            ++reentered;
            std::thread other([] { Log::Info("from another thread"); });
            // If the log held its lock while calling sinks, the other thread could not finish its
            // line and this join would hang.
            other.join();
        }
    });
    Log::Info("hatch");
    Log::RemoveSink(chatty);
    EXPECT_EQ(reentered, 1);
    EXPECT_TRUE(captured.Contains("hatch"));
    EXPECT_TRUE(captured.Contains("from another thread"));
    Log::SetConsole(true);
}

TEST(LogTest, ASinkCanRemoveItselfAndARemovedSinkIsNotCalledAgain) {
    Log::SetConsole(false);
    int calls = 0;
    Log::SinkId self = 0;
    self = Log::AddSink([&](const LogLine&) {
        ++calls;
        Log::RemoveSink(self);
    });
    Log::Info("one");
    Log::Info("two");
    EXPECT_EQ(calls, 1);

    // Removing a sink while other threads log: after RemoveSink returns it is never running.
    std::atomic<bool> stop{false}, alive{true};
    std::atomic<int> lateCalls{0};
    std::vector<std::thread> writers;
    for (int t = 0; t < 3; ++t) {
        writers.emplace_back([&] {
            while (!stop) Log::Info("busy");
        });
    }
    for (int round = 0; round < 50; ++round) {
        // Must be true before the sink is added, because the writers are already logging and may
        // call it at once.
        alive = true;
        const Log::SinkId id = Log::AddSink([&](const LogLine&) {
            if (!alive) ++lateCalls;
        });
        std::this_thread::yield();
        Log::RemoveSink(id);
        // Cleared only after RemoveSink has returned, so a call that still sees false ran after
        // its removal and is counted as late.
        alive = false;
    }
    stop = true;
    for (auto& w : writers) w.join();
    EXPECT_EQ(lateCalls, 0);
    Log::SetConsole(true);
}

#ifndef NDEBUG
struct AssertFired {
    std::string where;
    std::string message;
};

// Throwing carries control out of the failed check, so the test can catch the place and message
// instead of the process aborting.
void ThrowingHandler(const char* file, int line, const char*, const char* message) {
    throw AssertFired{std::string(file) + ":" + std::to_string(line), message};
}

TEST(AssertTest, AFailedCheckReachesTheInstalledHandlerWithItsPlaceAndMessage) {
    AssertHandler previous = SetAssertHandler(&ThrowingHandler);
    try {
        NESTLING_ASSERT(1 + 1 == 3, "arithmetic broke");
        ADD_FAILURE() << "the handler was not called";
    } catch (const AssertFired& fired) {
        EXPECT_EQ(fired.message, "arithmetic broke");
        EXPECT_NE(fired.where.find("core_test.cpp:"), std::string::npos);
    }
    EXPECT_NO_THROW(NESTLING_ASSERT(true, "never"));

    Result<int> failed = Fail(ErrorCode::NotFound);
    // Reading the value of a failed Result goes through the same handler, so the misuse surfaces
    // here as the thrown type.
    EXPECT_THROW((void)failed.value(), AssertFired);
    // The handler is global: left in place, it would make the death test below throw instead of
    // abort.
    SetAssertHandler(previous);
}

TEST(AssertDeathTest, TheDefaultHandlerPrintsAndAborts) {
    // The statement runs in a child process, so the abort does not end the test run. The pattern
    // is matched against what the child writes to stderr.
    EXPECT_DEATH(NESTLING_ASSERT(false, "no nest"), "core_test.cpp:[0-9]+: assertion failed: no nest");
}
#endif

}  // namespace
}  // namespace core
