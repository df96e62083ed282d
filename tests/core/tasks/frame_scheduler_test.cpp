/*
 * Sends small coroutines through the frame scheduler and the timers to fix when a waiting task
 * resumes, in what order and on which thread, and what becomes of it when its wait is cancelled or
 * its scheduler is destroyed. Spawn runs a task up to its first wait before returning; from there
 * a harness frame, ResumeAll or Run takes it further. The tasks report through references to the
 * tests' locals, so one still waiting when its test ends has to be destroyed, never resumed.
 */
#include "core/tasks/frame_scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "core/tasks/spawn.h"
#include "tests/core/tasks/task_harness.h"

namespace core {
namespace {

using testing::FrameHarness;
using testing::Probe;

constexpr double kHour = 3600;

Task<> CountFrames(FrameScheduler& frames, int& count, int limit) {
    while (count < limit) {
        co_await frames.NextFrame();
        ++count;
    }
}

// The name is taken by value so that it lives in the coroutine frame. A reference to the caller's
// temporary string would dangle after the first wait.
Task<> NoteAfterFrame(FrameScheduler& frames, std::vector<std::string>& order, std::string name) {
    co_await frames.NextFrame();
    order.push_back(name);
}

Task<> NoteAfterDelay(Timers& timers, std::vector<std::string>& order, std::string name, double seconds) {
    co_await timers.Delay(seconds);
    order.push_back(name);
}

// The default token can never be stopped, which leaves a plain delay.
Task<> SleepThenMark(Timers& timers, double seconds, bool& woke, std::stop_token token = {}) {
    co_await timers.Delay(seconds, token);
    woke = true;
}

// Records where and how a cancelled wait came back.
struct CancelWitness {
    // While both flags are false the wait has not come back yet. The thread id is set only on
    // cancellation.
    bool cancelled = false;
    bool resumedNormally = false;
    std::thread::id thread;
};

Task<> WaitToBeCancelled(Timers& timers, std::stop_token token, CancelWitness& witness) {
    try {
        // Ten hours keep the timer from coming due, so the stop token is what ends the wait.
        co_await timers.Delay(10 * kHour, token);
        witness.resumedNormally = true;
    } catch (const OperationCancelled&) {
        witness.cancelled = true;
        witness.thread = std::this_thread::get_id();
    }
}

// The probe is a by-value parameter, so it lives in the coroutine frame and its count shows when
// that frame is destroyed, finished or not.
Task<> Inner(Timers& timers, Probe probe, bool& after) {
    (void)probe;
    co_await timers.Delay(kHour);
    after = true;
}

Task<> Outer(Timers& timers, Probe probe, int& innerDestroyed, bool& after) {
    (void)probe;
    // Outer stays suspended on Inner, and only Inner waits on the timers, so destroying that one
    // wait has to take both frames down.
    co_await Inner(timers, Probe(innerDestroyed), after);
    after = true;
}

Task<> ZeroDelayLoop(Timers& timers, int& resumes) {
    for (;;) {
        co_await timers.Delay(0);
        ++resumes;
    }
}

TEST(FrameSchedulerTest, NextFrameResumesOncePerResumeAll) {
    FrameHarness h;
    int count = 0;
    Spawn(LifetimeToken::Forever(), CountFrames(h.frames, count, 3));
    EXPECT_EQ(count, 0);
    // The task has already run to its first wait inside Spawn. It is registered but has counted
    // nothing.
    EXPECT_EQ(h.frames.Pending(), 1u);
    for (int expected = 1; expected <= 3; ++expected) {
        h.frames.ResumeAll();
        EXPECT_EQ(count, expected);  // waiting again during ResumeAll means the next one
    }
    EXPECT_EQ(h.frames.Pending(), 0u);
}

TEST(DelayTest, ZeroDelaysRegisteredWhileRunningWaitForTheNextRun) {
    FrameHarness h;
    int resumes = 0;
    Spawn(LifetimeToken::Forever(), ZeroDelayLoop(h.timers, resumes));
    for (int i = 1; i <= 3; ++i) {
        // The task asks for another zero delay each time it resumes. If Run also took waits
        // registered while it was running, this call would never return.
        h.timers.Run();
        EXPECT_EQ(resumes, i);
    }
}

TEST(DelayTest, AFrameResumesFrameWaitersInOrderThenDelaysByDueTime) {
    FrameHarness h;
    std::vector<std::string> order;
    Spawn(LifetimeToken::Forever(), NoteAfterDelay(h.timers, order, "delay 3", 3));
    Spawn(LifetimeToken::Forever(), NoteAfterFrame(h.frames, order, "frame a"));
    Spawn(LifetimeToken::Forever(), NoteAfterDelay(h.timers, order, "delay 1 first", 1));
    Spawn(LifetimeToken::Forever(), NoteAfterDelay(h.timers, order, "delay 2", 2));
    Spawn(LifetimeToken::Forever(), NoteAfterFrame(h.frames, order, "frame b"));
    Spawn(LifetimeToken::Forever(), NoteAfterDelay(h.timers, order, "delay 1 second", 1));
    Spawn(LifetimeToken::Forever(), NoteAfterDelay(h.timers, order, "delay 9", 9));
    // One frame of five seconds makes four delays due together. They resume by due time and, for
    // the two at 1, by order of registration, and the delay of 9 stays behind.
    h.Frame(5);
    EXPECT_EQ(order, (std::vector<std::string>{"frame a", "frame b", "delay 1 first", "delay 1 second", "delay 2",
                                               "delay 3"}));
    EXPECT_EQ(h.frames.Pending(), 0u);
    EXPECT_EQ(h.timers.Count(), 1u);
}

TEST(DelayTest, RunsOnScaledGameTime) {
    FrameHarness h;
    bool woke = false;
    Spawn(LifetimeToken::Forever(), SleepThenMark(h.timers, 2 * kHour, woke));
    h.Frame(kHour);
    EXPECT_FALSE(woke);
    // One of the two hours has passed. At scale 0 the next ten hour-long frames add nothing to it.
    h.clock.SetTimeScale(0);
    for (int i = 0; i < 10; ++i) h.Frame(kHour);
    EXPECT_FALSE(woke);
    h.clock.SetTimeScale(2);
    // At scale 2 these 1799 real seconds add 3598, for 7198 of the 7200 needed. The last
    // one-second frame adds the missing 2.
    h.Frame(kHour / 2 - 1);
    EXPECT_FALSE(woke);
    h.Frame(1);
    EXPECT_TRUE(woke);
}

TEST(DelayTest, StopBeforeWaitingThrowsAtOnceWithoutSuspending) {
    FrameHarness h;
    std::stop_source stop;
    stop.request_stop();
    CancelWitness witness;
    Spawn(LifetimeToken::Forever(), WaitToBeCancelled(h.timers, stop.get_token(), witness));
    // The wait threw inside Spawn, before any frame ran, and left no timer behind.
    EXPECT_TRUE(witness.cancelled);
    EXPECT_EQ(h.timers.Count(), 0u);
}

TEST(DelayTest, StopWhileWaitingResumesAtTheNextRunWithCancellation) {
    FrameHarness h;
    std::stop_source stop;
    CancelWitness witness;
    Spawn(LifetimeToken::Forever(), WaitToBeCancelled(h.timers, stop.get_token(), witness));
    h.Frame();
    stop.request_stop();
    EXPECT_FALSE(witness.cancelled);  // never from inside request_stop
    h.Frame();
    EXPECT_TRUE(witness.cancelled);
    EXPECT_FALSE(witness.resumedNormally);
    EXPECT_EQ(h.timers.Count(), 0u);
}

TEST(DelayTest, StopFromAnotherThreadStillResumesOnTheMainThread) {
    FrameHarness h;
    std::stop_source stop;
    CancelWitness witness;
    Spawn(LifetimeToken::Forever(), WaitToBeCancelled(h.timers, stop.get_token(), witness));
    // Joined before the check, so the stop has fully happened on the other thread and the task
    // still has not resumed there.
    std::thread([&] { stop.request_stop(); }).join();
    EXPECT_FALSE(witness.cancelled);
    h.Frame();
    EXPECT_TRUE(witness.cancelled);
    EXPECT_EQ(witness.thread, std::this_thread::get_id());
}

TEST(DelayTest, StopRacingTheFrameLoopIsSeenOnTheMainThread) {
    FrameHarness h;
    std::stop_source stop;
    CancelWitness witness;
    Spawn(LifetimeToken::Forever(), WaitToBeCancelled(h.timers, stop.get_token(), witness));
    std::thread requester([&] { stop.request_stop(); });
    // The deadline turns a lost stop into a failure instead of an endless loop. The witness needs
    // no lock, because the task writes it only while this thread runs a frame.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!witness.cancelled && std::chrono::steady_clock::now() < deadline) h.Frame();
    requester.join();
    EXPECT_TRUE(witness.cancelled);
    EXPECT_EQ(witness.thread, std::this_thread::get_id());
}

TEST(DelayTest, DestroyingTheTimersDestroysWaitingChainsWithoutResumingThem) {
    Clock clock;
    auto timers = std::make_unique<Timers>(clock);
    int outerDestroyed = 0, innerDestroyed = 0;
    bool after = false, done = false;
    Spawn(LifetimeToken::Forever(), Outer(*timers, Probe(outerDestroyed), innerDestroyed, after),
          [&](const Outcome<void>&) { done = true; });
    bool slept = false;
    Spawn(LifetimeToken::Forever(), SleepThenMark(*timers, 0, slept));
    // Two waits for three coroutines: the outer and inner pair counts once, and the other is a
    // zero delay that is already due but must still not run when the timers go.
    EXPECT_EQ(timers->Count(), 2u);
    timers.reset();
    EXPECT_EQ(innerDestroyed, 1);
    EXPECT_EQ(outerDestroyed, 1);
    EXPECT_FALSE(after);
    EXPECT_FALSE(slept);
    // A dropped chain has no outcome, so its completion callback stays silent.
    EXPECT_FALSE(done);
}

Task<> WaitFrames(FrameScheduler& frames, Probe probe, bool& after) {
    (void)probe;
    co_await frames.NextFrame();
    after = true;
}

TEST(FrameSchedulerTest, DestroyingTheSchedulerDestroysWaitingChainsWithoutResumingThem) {
    auto frames = std::make_unique<FrameScheduler>();
    int destroyed = 0;
    bool after = false, done = false;
    Spawn(LifetimeToken::Forever(), WaitFrames(*frames, Probe(destroyed), after),
          [&](const Outcome<void>&) { done = true; });
    frames.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(after);
    EXPECT_FALSE(done);
}

// A resumed task that pumps the scheduler itself (a nested frame) must not cost the tasks still
// waiting in the outer batch their turn.
Task<> PumpsFrames(FrameScheduler& frames, std::vector<std::string>& order) {
    co_await frames.NextFrame();
    order.push_back("pump");
    // Registered while the outer batch is being resumed, so it belongs to the next batch, which
    // the nested ResumeAll takes at once.
    Spawn(LifetimeToken::Forever(), NoteAfterFrame(frames, order, "inner"));
    frames.ResumeAll();
    order.push_back("pumped");
}

TEST(FrameSchedulerTest, ANestedResumeAllKeepsTheOuterBatch) {
    FrameHarness h;
    std::vector<std::string> order;
    int destroyed = 0;
    Spawn(LifetimeToken::Forever(), PumpsFrames(h.frames, order));
    Spawn(LifetimeToken::Forever(), NoteAfterFrame(h.frames, order, "a"));
    Spawn(LifetimeToken::Forever(), NoteAfterFrame(h.frames, order, "b"));
    {
        bool after = false;
        // Last in the outer batch, so it is the first to be lost if the nested call replaces or
        // clears that batch.
        Spawn(LifetimeToken::Forever(), WaitFrames(h.frames, Probe(destroyed), after));
        h.frames.ResumeAll();
        EXPECT_TRUE(after);
    }
    // The nested call runs only "inner", since a and b already belong to the outer batch. They get
    // their turn once the pumping task has finished.
    EXPECT_EQ(order, (std::vector<std::string>{"pump", "inner", "pumped", "a", "b"}));
    EXPECT_EQ(destroyed, 1);  // finished, not leaked
    EXPECT_EQ(h.frames.Pending(), 0u);
}

}  // namespace
}  // namespace core
