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

Task<> NoteAfterFrame(FrameScheduler& frames, std::vector<std::string>& order, std::string name) {
    co_await frames.NextFrame();
    order.push_back(name);
}

Task<> NoteAfterDelay(FrameScheduler& frames, std::vector<std::string>& order, std::string name,
                      double seconds) {
    co_await frames.Delay(seconds);
    order.push_back(name);
}

Task<> SleepThenMark(FrameScheduler& frames, double seconds, bool& woke, std::stop_token token = {}) {
    co_await frames.Delay(seconds, token);
    woke = true;
}

// Records where and how a cancelled wait came back.
struct CancelWitness {
    bool cancelled = false;
    bool resumedNormally = false;
    std::thread::id thread;
};

Task<> WaitToBeCancelled(FrameScheduler& frames, std::stop_token token, CancelWitness& witness) {
    try {
        co_await frames.Delay(10 * kHour, token);
        witness.resumedNormally = true;
    } catch (const OperationCancelled&) {
        witness.cancelled = true;
        witness.thread = std::this_thread::get_id();
    }
}

Task<> Inner(FrameScheduler& frames, Probe probe, bool& after) {
    (void)probe;
    co_await frames.Delay(kHour);
    after = true;
}

Task<> Outer(FrameScheduler& frames, Probe probe, int& innerDestroyed, bool& after) {
    (void)probe;
    co_await Inner(frames, Probe(innerDestroyed), after);
    after = true;
}

Task<> ZeroDelayLoop(FrameScheduler& frames, int& resumes) {
    for (;;) {
        co_await frames.Delay(0);
        ++resumes;
    }
}

TEST(FrameSchedulerTest, NextFrameResumesOncePerResumeAll) {
    FrameHarness h;
    int count = 0;
    Spawn(CountFrames(h.frames, count, 3));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(h.frames.Pending(), 1u);
    for (int expected = 1; expected <= 3; ++expected) {
        h.frames.ResumeAll();
        EXPECT_EQ(count, expected);  // waiting again during ResumeAll means the next one
    }
    EXPECT_EQ(h.frames.Pending(), 0u);
}

TEST(FrameSchedulerTest, ZeroDelaysRegisteredWhileResumingWaitForTheNextCall) {
    FrameHarness h;
    int resumes = 0;
    Spawn(ZeroDelayLoop(h.frames, resumes));
    for (int i = 1; i <= 3; ++i) {
        h.frames.ResumeAll();
        EXPECT_EQ(resumes, i);
    }
}

TEST(FrameSchedulerTest, ResumesFrameWaitersInOrderThenDelaysByDueTime) {
    FrameHarness h;
    std::vector<std::string> order;
    Spawn(NoteAfterDelay(h.frames, order, "delay 3", 3));
    Spawn(NoteAfterFrame(h.frames, order, "frame a"));
    Spawn(NoteAfterDelay(h.frames, order, "delay 1 first", 1));
    Spawn(NoteAfterDelay(h.frames, order, "delay 2", 2));
    Spawn(NoteAfterFrame(h.frames, order, "frame b"));
    Spawn(NoteAfterDelay(h.frames, order, "delay 1 second", 1));
    Spawn(NoteAfterDelay(h.frames, order, "delay 9", 9));
    h.Frame(5);
    EXPECT_EQ(order, (std::vector<std::string>{"frame a", "frame b", "delay 1 first", "delay 1 second",
                                               "delay 2", "delay 3"}));
    EXPECT_EQ(h.frames.Pending(), 1u);
}

TEST(FrameSchedulerTest, DelayRunsOnScaledGameTime) {
    FrameHarness h;
    bool woke = false;
    Spawn(SleepThenMark(h.frames, 2 * kHour, woke));
    h.Frame(kHour);
    EXPECT_FALSE(woke);
    h.clock.SetTimeScale(0);
    for (int i = 0; i < 10; ++i) h.Frame(kHour);
    EXPECT_FALSE(woke);
    h.clock.SetTimeScale(2);
    h.Frame(kHour / 2 - 1);
    EXPECT_FALSE(woke);
    h.Frame(1);
    EXPECT_TRUE(woke);
}

TEST(FrameSchedulerTest, StopBeforeWaitingThrowsAtOnceWithoutSuspending) {
    FrameHarness h;
    std::stop_source stop;
    stop.request_stop();
    CancelWitness witness;
    Spawn(WaitToBeCancelled(h.frames, stop.get_token(), witness));
    EXPECT_TRUE(witness.cancelled);
    EXPECT_EQ(h.frames.Pending(), 0u);
}

TEST(FrameSchedulerTest, StopWhileWaitingResumesAtTheNextResumeAllWithCancellation) {
    FrameHarness h;
    std::stop_source stop;
    CancelWitness witness;
    Spawn(WaitToBeCancelled(h.frames, stop.get_token(), witness));
    h.Frame();
    stop.request_stop();
    EXPECT_FALSE(witness.cancelled);  // never from inside request_stop
    h.Frame();
    EXPECT_TRUE(witness.cancelled);
    EXPECT_FALSE(witness.resumedNormally);
    EXPECT_EQ(h.frames.Pending(), 0u);
}

TEST(FrameSchedulerTest, StopFromAnotherThreadStillResumesOnTheMainThread) {
    FrameHarness h;
    std::stop_source stop;
    CancelWitness witness;
    Spawn(WaitToBeCancelled(h.frames, stop.get_token(), witness));
    std::thread([&] { stop.request_stop(); }).join();
    EXPECT_FALSE(witness.cancelled);
    h.Frame();
    EXPECT_TRUE(witness.cancelled);
    EXPECT_EQ(witness.thread, std::this_thread::get_id());
}

TEST(FrameSchedulerTest, StopRacingTheFrameLoopIsSeenOnTheMainThread) {
    FrameHarness h;
    std::stop_source stop;
    CancelWitness witness;
    Spawn(WaitToBeCancelled(h.frames, stop.get_token(), witness));
    std::thread requester([&] { stop.request_stop(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!witness.cancelled && std::chrono::steady_clock::now() < deadline) h.Frame();
    requester.join();
    EXPECT_TRUE(witness.cancelled);
    EXPECT_EQ(witness.thread, std::this_thread::get_id());
}

TEST(FrameSchedulerTest, DestroyingTheSchedulerDestroysWaitingChainsWithoutResumingThem) {
    Clock clock;
    auto frames = std::make_unique<FrameScheduler>(clock);
    int outerDestroyed = 0, innerDestroyed = 0;
    bool after = false, done = false;
    Spawn(Outer(*frames, Probe(outerDestroyed), innerDestroyed, after),
          [&](const Outcome<void>&) { done = true; });
    bool slept = false;
    Spawn(SleepThenMark(*frames, 0, slept));
    EXPECT_EQ(frames->Pending(), 2u);
    frames.reset();
    EXPECT_EQ(innerDestroyed, 1);
    EXPECT_EQ(outerDestroyed, 1);
    EXPECT_FALSE(after);
    EXPECT_FALSE(slept);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace core
