/*
 * Checks how a spawned task ends: with a value, an error, a cancellation, or silently because its
 * owner has gone. Errors from the task and from its completion callback go to the log and never
 * reach the code that spawned or resumed it. The owner's lifetime counts before the task starts,
 * at each resumption and again before the outcome is reported. RunUntilDone is the blocking
 * counterpart, which pumps frames itself up to a limit.
 */
#include "core/tasks/spawn.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <utility>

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
    // Never reached, but it makes this function a coroutine. Without it the exception would leave
    // the call itself, before Spawn had a task to guard.
    co_return;
}

Task<> WaitsUntilStopped(FrameScheduler& frames, std::stop_token token) {
    // The loop has no exit of its own: it ends when the wait throws for a stopped token, or when
    // the task is destroyed.
    for (;;) co_await frames.NextFrame(token);
}

Task<int> Answer(Timers& timers) {
    co_await timers.Delay(1);
    co_return 42;
}

int ErrorLines(const CapturingLogSink& log) {
    int n = 0;
    // Levels are compared by rank, so anything at or above Error counts.
    for (auto& line : log.Lines()) n += line.level >= LogLevel::Error ? 1 : 0;
    return n;
}

TEST(SpawnTest, AnErrorIsLoggedAtExceptionLevelAndNeverEscapes) {
    FrameHarness h;
    CapturingLogSink log;
    std::optional<Outcome<void>> outcome;
    // The outcome is copied out, so the checks do not depend on how long the callback's argument
    // lives.
    Spawn(LifetimeToken::Forever(), FailsAfterAFrame(h.frames), [&](const Outcome<void>& o) { outcome = o; });
    EXPECT_FALSE(outcome);
    EXPECT_NO_THROW(h.Frame());
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->IsError());
    EXPECT_EQ(log.Count(LogLevel::Exception, "egg cracked"), 1);

    // This task fails while Spawn is still on the stack and has no callback, and its error must
    // still be logged and not thrown.
    EXPECT_NO_THROW(Spawn(LifetimeToken::Forever(), FailsAtOnce()));
    EXPECT_EQ(log.Count(LogLevel::Exception, "before any frame"), 1);
}

TEST(SpawnTest, ACancellationIsAnOutcomeButNotAnError) {
    FrameHarness h;
    CapturingLogSink log;
    std::stop_source stop;
    std::optional<Outcome<void>> outcome;
    Spawn(LifetimeToken::Forever(), WaitsUntilStopped(h.frames, stop.get_token()),
          [&](const Outcome<void>& o) { outcome = o; });
    h.Frame();
    h.Frame();
    EXPECT_FALSE(outcome);
    // The stop alone does not end the task; the next frame resumes it with the cancellation.
    stop.request_stop();
    h.Frame();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->IsCancelled());
    EXPECT_EQ(ErrorLines(log), 0);
}

TEST(SpawnTest, AnExceptionFromTheCompletionCallbackIsLoggedToo) {
    FrameHarness h;
    CapturingLogSink log;
    EXPECT_NO_THROW(Spawn(LifetimeToken::Forever(), Answer(h.timers),
                          [](const Outcome<int>&) { throw std::logic_error("callback"); }));
    // The task finishes during this frame, so an exception from the callback would otherwise come
    // out of the frame loop.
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
    // Four frames of 0.25 seconds make up the one-second delay, well below the limit of 100.
    EXPECT_EQ(frames, 4);

    std::stop_source stop;
    EXPECT_FALSE(RunUntilDone(
        WaitsUntilStopped(h.frames, stop.get_token()), [&] { h.Frame(); }, 5));
    // Giving up after five frames returns nothing but leaves the task waiting. It has to be
    // stopped and given one more frame to finish.
    EXPECT_EQ(h.frames.Pending(), 1u);
    stop.request_stop();
    h.Frame();
    EXPECT_EQ(h.frames.Pending(), 0u);
}

Task<> FrameThenMark(FrameScheduler& frames, testing::Probe probe, int& resumes) {
    (void)probe;
    // Runs without end, so a resumption after the owner has gone would show up as a second count.
    for (;;) {
        co_await frames.NextFrame();
        ++resumes;
    }
}
Task<> DelayThenMark(Timers& timers, testing::Probe probe, int& resumes) {
    (void)probe;
    for (;;) {
        co_await timers.Delay(0);
        ++resumes;
    }
}
Task<> QueueThenMark(MainThreadQueue& queue, testing::Probe probe, int& resumes) {
    (void)probe;
    for (;;) {
        co_await ToMainThread(queue);
        ++resumes;
    }
}

TEST(SpawnTest, ATaskWhoseOwnerHasGoneIsDroppedAtItsNextResumption) {
    using Start = std::function<Task<>(FrameHarness&, testing::Probe, int&)>;
    // The three waits resume from different places, so each one has to notice on its own that the
    // owner has gone.
    const std::pair<const char*, Start> waits[] = {
        {"next frame",
         [](FrameHarness& h, testing::Probe p, int& n) { return FrameThenMark(h.frames, std::move(p), n); }},
        {"delay", [](FrameHarness& h, testing::Probe p, int& n) { return DelayThenMark(h.timers, std::move(p), n); }},
        {"main thread",
         [](FrameHarness& h, testing::Probe p, int& n) { return QueueThenMark(h.queue, std::move(p), n); }},
    };
    for (const auto& [name, start] : waits) {
        SCOPED_TRACE(name);
        FrameHarness h;
        int destroyed = 0, resumes = 0;
        bool done = false;
        auto owner = std::make_unique<Lifetime>();
        Spawn(owner->Token(), start(h, testing::Probe(destroyed), resumes), [&](const Outcome<void>&) { done = true; });
        // The task resumes once and goes back to waiting, so the owner ends while a wait is
        // pending.
        h.Frame();
        EXPECT_EQ(resumes, 1);
        owner.reset();
        // The wait comes up, but the task is destroyed instead of resumed: the count stays at 1,
        // the probe fires and nothing remains queued.
        h.Frame();
        EXPECT_EQ(resumes, 1);
        EXPECT_EQ(destroyed, 1);
        EXPECT_FALSE(done);
        EXPECT_EQ(h.frames.Pending() + h.timers.Count() + h.queue.Pending(), 0u);
    }
}

Task<> EndsItsOwner(std::unique_ptr<Lifetime>& owner, bool& ran) {
    ran = true;
    // Ends the lifetime that the task itself was spawned under while it is still running. On an
    // empty pointer this does nothing.
    owner.reset();
    co_return;
}

TEST(SpawnTest, NothingRunsOrIsReportedForAnOwnerThatHasGone) {
    FrameHarness h;
    bool ran = false, done = false;
    Lifetime gone;
    // The lifetime is over before Spawn is called, so the body does not even start.
    gone.End();
    std::unique_ptr<Lifetime> unused;
    Spawn(gone.Token(), EndsItsOwner(unused, ran), [&](const Outcome<void>&) { done = true; });
    EXPECT_FALSE(ran);
    EXPECT_FALSE(done);

    // Ended by the task itself on its way out: whatever hears the outcome belonged to the owner.
    auto owner = std::make_unique<Lifetime>();
    Spawn(owner->Token(), EndsItsOwner(owner, ran), [&](const Outcome<void>&) { done = true; });
    EXPECT_TRUE(ran);
    // The task ran to its end, but its owner was gone by then, so the outcome is not delivered.
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace core
