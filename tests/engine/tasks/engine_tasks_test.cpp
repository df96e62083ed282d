// The task machinery as the engine's frame loop drives it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/loop/engine.h"
#include "engine/tasks/frame_scheduler.h"
#include "engine/tasks/main_thread_queue.h"
#include "engine/tasks/run_on_pool.h"
#include "engine/tasks/spawn.h"
#include "engine/tasks/timers.h"
#include "engine/tasks/worker_pool.h"
#include "tests/engine/tasks/task_harness.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::Probe;

constexpr double kHour = 3600;

// Both flags are references held across two suspensions, so they must outlive the task.
// `timerFirst` ends up true when the timer had not fired yet at the moment the task resumed, that
// is, when the task came first.
Task<int> HatchAfterTwoHours(Engine& engine, bool& timerFirst, bool& timerFired) {
    co_await engine.Frames().Delay(2 * kHour);
    timerFirst = !timerFired;
    int size = co_await RunOnPool(engine.Workers(), engine.Queue(), [] { return 7; });
    co_return size * 6;
}

TEST(EngineTasksTest, ATaskWaitsOnGameTimeHopsToThePoolAndFinishesOnTheMainThread) {
    Engine engine{EngineOptions{}};
    bool timerFired = false, timerFirst = false;
    // Due at the same instant: frame-yield resumptions come before timers in a frame.
    engine.GetTimers().After(LifetimeToken::Forever(), 2 * kHour, [&] { timerFired = true; });
    int frames = 0;
    auto result = RunUntilDone(
        HatchAfterTwoHours(engine, timerFirst, timerFired),
        [&] {
            ++frames;
            // While the delay is pending there is nothing to wait for, and waiting would stall the
            // step for up to 10 s. Once it is over the task is on the pool, and waiting here for
            // its result keeps the frame count exact.
            if (engine.Frames().Pending() == 0) engine.Queue().WaitForWork(10s);
            engine.Frame(kHour / 4, 0);
        },
        1000);
    ASSERT_TRUE(result && result->HasValue());
    EXPECT_EQ(result->Value(), 42);
    EXPECT_TRUE(timerFirst);
    EXPECT_TRUE(timerFired);
    EXPECT_EQ(frames, 9);  // resumed in the eighth (two hours), back from the pool in the ninth
}

Task<> WaitLong(FrameScheduler& frames, Probe probe) {
    (void)probe;
    co_await frames.Delay(100 * kHour);
}

Task<> BackToMain(MainThreadQueue& queue, Probe probe) {
    (void)probe;
    co_await ToMainThread(queue);
}

// The counters live outside the block because the callbacks capture them by reference and the
// engine is destroyed first. No frame runs after the spawns, so one task is still inside its delay
// and the other still waits for the main thread when the engine goes.
TEST(EngineTasksTest, ShuttingTheEngineDownDestroysEveryWaitingTask) {
    int destroyed = 0;
    bool done = false;
    {
        Engine engine{EngineOptions{}};
        engine.Frame(1, 0);
        Spawn(WaitLong(engine.Frames(), Probe(destroyed)), [&](const Outcome<void>&) { done = true; });
        Spawn(BackToMain(engine.Queue(), Probe(destroyed)), [&](const Outcome<void>&) { done = true; });
        engine.GetTimers().After(LifetimeToken::Forever(), kHour, [&] { done = true; });
    }
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace engine
