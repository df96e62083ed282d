// The task machinery as the engine's frame loop drives it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "core/tasks/frame_scheduler.h"
#include "core/tasks/main_thread_queue.h"
#include "core/tasks/run_on_pool.h"
#include "core/tasks/spawn.h"
#include "core/tasks/timers.h"
#include "core/tasks/worker_pool.h"
#include "engine/loop/engine.h"
#include "tests/core/tasks/task_harness.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using core::testing::Probe;

constexpr double kHour = 3600;

// The references are kept in the coroutine across its waits, so the engine and both flags must
// outlive the task.
core::Task<int> HatchAfterTwoHours(Engine& engine, bool& timerFirst, bool& timerFired) {
    co_await engine.GetTimers().Delay(2 * kHour);
    // Becomes false if the timer's callback has already run when the task resumes.
    timerFirst = !timerFired;
    int size = co_await core::RunOnPool(engine.Workers(), engine.Queue(), [] { return 7; });
    co_return size * 6;
}

TEST(EngineTasksTest, ATaskWaitsOnGameTimeHopsToThePoolAndFinishesOnTheMainThread) {
    Engine engine{EngineOptions{}};
    bool timerFired = false, timerFirst = false;
    // Due at the same instant: a delay and a timer share one schedule, ties in creation order.
    engine.GetTimers().After(core::LifetimeToken::Forever(), 2 * kHour, [&] { timerFired = true; });
    int frames = 0;
    auto result = core::RunUntilDone(
        HatchAfterTwoHours(engine, timerFirst, timerFired),
        [&] {
            ++frames;
            // No timer left means that the task is waiting for the pool. Blocking until its result
            // is queued lets the ninth frame deliver it; otherwise the frame count would depend on
            // the worker thread's speed.
            if (engine.GetTimers().Count() == 0) engine.Queue().WaitForWork(10s);
            engine.Frame(kHour / 4, 0);
        },
        1000);
    ASSERT_TRUE(result && result->HasValue());
    EXPECT_EQ(result->Value(), 42);
    EXPECT_FALSE(timerFirst);
    EXPECT_TRUE(timerFired);
    EXPECT_EQ(frames, 9);  // resumed in the eighth (two hours), back from the pool in the ninth
}

// probe is taken by value so that it lives in the coroutine's frame, and its destruction shows
// that the frame was destroyed.
core::Task<> WaitLong(core::Timers& timers, Probe probe) {
    (void)probe;
    co_await timers.Delay(100 * kHour);
}

core::Task<> BackToMain(core::MainThreadQueue& queue, Probe probe) {
    (void)probe;
    co_await core::ToMainThread(queue);
}

TEST(EngineTasksTest, ShuttingTheEngineDownDestroysEveryWaitingTask) {
    int destroyed = 0;
    bool done = false;
    {
        // The block ends the engine's life while one task waits on a timer and the other on the
        // queue, with no further frame to resume them.
        Engine engine{EngineOptions{}};
        engine.Frame(1, 0);
        core::Spawn(core::LifetimeToken::Forever(), WaitLong(engine.GetTimers(), Probe(destroyed)),
                    [&](const core::Outcome<void>&) { done = true; });
        core::Spawn(core::LifetimeToken::Forever(), BackToMain(engine.Queue(), Probe(destroyed)),
                    [&](const core::Outcome<void>&) { done = true; });
        engine.GetTimers().After(core::LifetimeToken::Forever(), kHour, [&] { done = true; });
    }
    // Both tasks were destroyed without being resumed, so neither completion callback ran, nor did
    // the timer's.
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace engine
