#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/event.h"
#include "core/log.h"
#include "core/random.h"

namespace core {
namespace {

TEST(EventTest, RaisesOverASnapshotSoHandlersMayUnsubscribeThemselves) {
    Event<int> e;
    std::vector<int> seen;
    Event<int>::Token second = 0;
    e.Add([&](int v) {
        seen.push_back(v);
        e.Remove(second);  // removed during the raise: still called this once
    });
    second = e.Add([&](int v) { seen.push_back(v * 10); });
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_FALSE(e.Remove(second));
}

TEST(ClockTest, ScaledAndUnscaledTimeAndTheWallClock) {
    Clock c(kUnixEpochTicks);
    c.SetTimeScale(0.5f);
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

TEST(RandomTest, TheSameSeedReplaysTheSameNumbersAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        float fa = a.Range(5.0f, 10.0f);
        EXPECT_EQ(fa, b.Range(5.0f, 10.0f));
        EXPECT_GE(fa, 5.0f);
        EXPECT_LE(fa, 10.0f);
        int ia = a.Range(0, 3);
        EXPECT_EQ(ia, b.Range(0, 3));
        EXPECT_TRUE(ia >= 0 && ia < 3);
    }
    EXPECT_EQ(a.Range(4, 4), 4);
}

TEST(LogTest, CapturingSinkSeesLinesWithTheirLevels) {
    Log::SetConsole(false);
    CapturingLogSink sink;
    Log::Warning("No free nests");
    Log::Exception("boom");
    EXPECT_EQ(sink.Count(LogLevel::Warning, "No free nests"), 1);
    auto lines = sink.Take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].level, LogLevel::Exception);
    EXPECT_TRUE(sink.Lines().empty());
    Log::SetConsole(true);
}

}  // namespace
}  // namespace core
