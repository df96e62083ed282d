/*
 * Exercises small engine services one at a time: event raising, game and wall-clock time, seeded
 * random numbers, captured logging and pointer input. Each test drives its own objects by hand,
 * but the log's console switch is global, so the log test turns it back on at its end.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/pointer_input.h"

namespace engine {
namespace {

TEST(EventTest, RaisesOverASnapshotSoHandlersMayUnsubscribeThemselves) {
    Event<int> e;
    std::vector<int> seen;
    // The first handler needs the token of the second, which does not exist until the next Add, so
    // it is captured by reference and filled in afterwards.
    Event<int>::Token second = 0;
    e.Add([&](int v) {
        seen.push_back(v);
        e.Remove(second);  // removed during the raise: still called this once
    });
    second = e.Add([&](int v) { seen.push_back(v * 10); });
    e.Raise(1);
    e.Raise(2);
    // The first raise gives 1 and 10 although the second handler is removed midway; the next gives
    // just 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_FALSE(e.Remove(second));
}

TEST(ClockTest, ScaledAndUnscaledTimeAndTheWallClock) {
    Clock c(kUnixEpochTicks);
    c.SetTimeScale(0.5f);
    // A tick is 100 ns, so 2'000'000 ticks are the same 0.2 seconds as the frame's delta.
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
        // The integer range leaves out its upper end, while the float check above admits it.
        int ia = a.Range(0, 3);
        EXPECT_EQ(ia, b.Range(0, 3));
        EXPECT_TRUE(ia >= 0 && ia < 3);
    }
    // An empty range returns its lower bound.
    EXPECT_EQ(a.Range(4, 4), 4);
}

TEST(LogTest, CapturingSinkSeesLinesWithTheirLevels) {
    Log::SetConsole(false);
    CapturingLogSink sink;
    Log::Warning("No free nests");
    Log::Exception("boom");
    EXPECT_EQ(sink.Count(LogLevel::Warning, "No free nests"), 1);
    // Take hands over the lines and empties the sink.
    auto lines = sink.Take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].level, LogLevel::Exception);
    EXPECT_TRUE(sink.Lines().empty());
    Log::SetConsole(true);
}

TEST(PointerInputTest, PressAndReleaseInOneFrameAreBothSeenAndTheInterfaceTestNeedsAnActiveTouch) {
    PointerInput in;
    in.SetInterfaceHitTest([](Vec2 p) { return p.y > 800; });
    in.Queue({PointerEvent::Type::Down, 0, {10, 850}});
    in.Queue({PointerEvent::Type::Up, 0, {10, 850}});
    in.BeginFrame();
    EXPECT_TRUE(in.Pressed());
    EXPECT_TRUE(in.Released());
    EXPECT_FALSE(in.Held());
    EXPECT_TRUE(in.IsPointerOverUI()) << "a touch released this frame is still active this frame";
    in.BeginFrame();
    EXPECT_FALSE(in.Pressed());
    EXPECT_FALSE(in.Released());
    EXPECT_FALSE(in.IsPointerOverUI()) << "no touch, nothing is over the interface";

    in.Queue({PointerEvent::Type::Down, 0, {10, 10}});
    in.BeginFrame();
    in.Queue({PointerEvent::Type::Move, 0, {20, 30}});
    in.BeginFrame();
    EXPECT_TRUE(in.Held());
    EXPECT_FALSE(in.Pressed());
    EXPECT_EQ(in.Position(), (Vec2{20, 30}));
    EXPECT_FALSE(in.IsPointerOverUI());
}

}  // namespace
}  // namespace engine
