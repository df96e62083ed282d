#include "core/tasks/spawn.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <stop_token>

#include "core/log.h"
#include "tests/core/tasks/task_harness.h"

namespace core {
namespace {

using testing::FrameHarness;

Task<> FailsAfterAFrame(FrameScheduler& frames) {
    co_await frames.NextFrame();
    throw std::runtime_error("egg cracked");
}

Task<> FailsAtOnce() {
    throw std::runtime_error("before any frame");
    co_return;
}

Task<> WaitsUntilStopped(FrameScheduler& frames, std::stop_token token) {
    for (;;) co_await frames.NextFrame(token);
}

Task<int> Answer(Timers& timers) {
    co_await timers.Delay(1);
    co_return 42;
}

int ErrorLines(const CapturingLogSink& log) {
    int n = 0;
    for (auto& line : log.Lines()) n += line.level >= LogLevel::Error ? 1 : 0;
    return n;
}

TEST(SpawnTest, AnErrorIsLoggedAtExceptionLevelAndNeverEscapes) {
    FrameHarness h;
    CapturingLogSink log;
    std::optional<Outcome<void>> outcome;
    Spawn(LifetimeToken::Forever(), FailsAfterAFrame(h.frames), [&](const Outcome<void>& o) { outcome = o; });
    EXPECT_FALSE(outcome);
    EXPECT_NO_THROW(h.Frame());
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->IsError());
    EXPECT_EQ(log.Count(LogLevel::Exception, "egg cracked"), 1);

    EXPECT_NO_THROW(Spawn(LifetimeToken::Forever(), FailsAtOnce()));
    EXPECT_EQ(log.Count(LogLevel::Exception, "before any frame"), 1);
}

TEST(SpawnTest, ACancellationIsAnOutcomeButNotAnError) {
    FrameHarness h;
    CapturingLogSink log;
    std::stop_source stop;
    std::optional<Outcome<void>> outcome;
    Spawn(LifetimeToken::Forever(), WaitsUntilStopped(h.frames, stop.get_token()), [&](const Outcome<void>& o) { outcome = o; });
    h.Frame();
    h.Frame();
    EXPECT_FALSE(outcome);
    stop.request_stop();
    h.Frame();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->IsCancelled());
    EXPECT_EQ(ErrorLines(log), 0);
}

TEST(SpawnTest, AnExceptionFromTheCompletionCallbackIsLoggedToo) {
    FrameHarness h;
    CapturingLogSink log;
    EXPECT_NO_THROW(Spawn(LifetimeToken::Forever(), Answer(h.timers), [](const Outcome<int>&) { throw std::logic_error("callback"); }));
    EXPECT_NO_THROW(h.Frame(1));
    EXPECT_EQ(log.Count(LogLevel::Exception, "callback"), 1);
}

TEST(SpawnTest, RunUntilDonePumpsFramesAndReportsATaskThatDidNotFinish) {
    FrameHarness h;
    int frames = 0;
    auto result = RunUntilDone(
        Answer(h.timers),
        [&] {
            ++frames;
            h.Frame(0.25);
        },
        100);
    ASSERT_TRUE(result && result->HasValue());
    EXPECT_EQ(result->Value(), 42);
    EXPECT_EQ(frames, 4);

    std::stop_source stop;
    EXPECT_FALSE(RunUntilDone(
        WaitsUntilStopped(h.frames, stop.get_token()), [&] { h.Frame(); }, 5));
    EXPECT_EQ(h.frames.Pending(), 1u);
    stop.request_stop();
    h.Frame();
    EXPECT_EQ(h.frames.Pending(), 0u);
}

}  // namespace
}  // namespace core
