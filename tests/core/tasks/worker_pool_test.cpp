/*
 * Checks the worker pool with real threads: coroutines that hop to a worker and back, jobs whose
 * result, error or cancellation returns to the main thread, posting from several threads, and
 * shutdown. The test's own thread plays the main thread; RunUntilDone keeps calling a step that
 * waits for posted work and drains the queue, which is how a coroutine gets back from a worker.
 * Latches, promises and joins fix the order wherever a check depends on it, so no test relies on
 * sleeping. In the coroutine tests the queue is declared before the pool and is therefore
 * destroyed after it.
 */
#include "core/tasks/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "core/log.h"
#include "core/tasks/main_thread_queue.h"
#include "core/tasks/run_on_pool.h"
#include "core/tasks/spawn.h"
#include "tests/core/tasks/task_harness.h"

namespace core {
namespace {

using namespace std::chrono_literals;
using testing::Probe;

// Waits for the workers between frames instead of spinning.
std::function<void()> DrainWhenPosted(MainThreadQueue& queue) {
    return [&queue] {
        // The time limit means that a post which never arrives shows up as a failed test and not
        // as a hang.
        queue.WaitForWork(10s);
        queue.Drain();
    };
}

// The thread seen in each stretch of the coroutine, between its hops.
struct Threads {
    std::thread::id before, onPool, after;
};

Task<> HopAndBack(WorkerPool& pool, MainThreadQueue& queue, Threads& seen) {
    seen.before = std::this_thread::get_id();
    // From here until ToMainThread resumes it, the rest of the body runs on a worker. The
    // references stay valid because the test waits for the task to finish.
    co_await pool.Hop();
    seen.onPool = std::this_thread::get_id();
    co_await ToMainThread(queue);
    seen.after = std::this_thread::get_id();
}

TEST(WorkerPoolTest, HopsOntoAWorkerAndBackToTheMainThread) {
    MainThreadQueue queue;  // outlives the pool, as in the engine
    WorkerPool pool(2);
    Threads seen;
    auto result = RunUntilDone(HopAndBack(pool, queue, seen), DrainWhenPosted(queue), 100);
    ASSERT_TRUE(result && result->HasValue());
    auto main = std::this_thread::get_id();
    EXPECT_EQ(seen.before, main);
    EXPECT_NE(seen.onPool, main);
    // A default id means no thread. It also differs from main, so the check above would pass even
    // if the field had never been written.
    EXPECT_NE(seen.onPool, std::thread::id{});
    EXPECT_EQ(seen.after, main);
}

Task<std::string> Load(WorkerPool& pool, MainThreadQueue& queue, std::thread::id& ranOn) {
    std::string text = co_await RunOnPool(pool, queue, [&ranOn] {
        ranOn = std::this_thread::get_id();
        return std::string("nest");
    });
    // Compares threads after the await, so the text tells where the coroutine resumed, not where
    // the job ran.
    co_return text + " loaded on " + (std::this_thread::get_id() == ranOn ? "worker" : "main");
}

Task<std::string> LoadFails(WorkerPool& pool, MainThreadQueue& queue, std::thread::id main) {
    try {
        // The return type is spelled out because a body that only throws would be deduced as void,
        // and this case is about a job with a value.
        co_await RunOnPool(pool, queue, []() -> int { throw std::runtime_error("disk full"); });
        co_return "no error";
    } catch (const std::runtime_error& e) {
        // The thread is read in the handler, so it shows where the error was rethrown and not
        // where the job threw it.
        co_return std::string(e.what()) + (std::this_thread::get_id() == main ? " on main" : " elsewhere");
    }
}

TEST(WorkerPoolTest, RunOnPoolBringsTheResultOrTheErrorBackToTheMainThread) {
    MainThreadQueue queue;
    WorkerPool pool(2);
    std::thread::id ranOn;
    auto value = RunUntilDone(Load(pool, queue, ranOn), DrainWhenPosted(queue), 100);
    ASSERT_TRUE(value && value->HasValue());
    EXPECT_EQ(value->Value(), "nest loaded on main");
    EXPECT_NE(ranOn, std::this_thread::get_id());

    auto error = RunUntilDone(LoadFails(pool, queue, std::this_thread::get_id()), DrainWhenPosted(queue), 100);
    ASSERT_TRUE(error && error->HasValue());
    EXPECT_EQ(error->Value(), "disk full on main");
}

struct CancelSeen {
    bool cancelled = false;
    bool ran = false;
    std::thread::id thread;
};

// Catches the cancellation itself, so the task ends with a value and the test reads what happened
// from seen.
Task<> RunCancellable(WorkerPool& pool, MainThreadQueue& queue, std::stop_source& stop, bool stopInsideJob,
                      CancelSeen& seen) {
    try {
        co_await RunOnPool(
            pool, queue,
            [&] {
                seen.ran = true;
                // The job still returns normally after this. The await is expected to report a
                // cancellation all the same, so a stop during the job counts as well as one before
                // it.
                if (stopInsideJob) stop.request_stop();
            },
            stop.get_token());
    } catch (const OperationCancelled&) {
        seen.cancelled = true;
        seen.thread = std::this_thread::get_id();
    }
}

TEST(WorkerPoolTest, CancellingRunOnPoolEndsOnTheMainThread) {
    struct Case {
        const char* name;
        bool stopBefore, stopInsideJob, expectRan;
    };
    // A stop before the start must keep the job from running. A stop made by the job comes too
    // late for that, so there ran is true, but the await still ends as cancelled.
    for (auto c : {Case{"stopped before", true, false, false}, Case{"stopped by the job", false, true, true}}) {
        SCOPED_TRACE(c.name);
        MainThreadQueue queue;
        WorkerPool pool(1);
        std::stop_source stop;
        if (c.stopBefore) stop.request_stop();
        CancelSeen seen;
        auto result =
            RunUntilDone(RunCancellable(pool, queue, stop, c.stopInsideJob, seen), DrainWhenPosted(queue), 100);
        ASSERT_TRUE(result && result->HasValue());
        EXPECT_TRUE(seen.cancelled);
        EXPECT_EQ(seen.ran, c.expectRan);
        EXPECT_EQ(seen.thread, std::this_thread::get_id());
    }
}

TEST(WorkerPoolTest, RunsJobsPostedFromManyThreadsAndSurvivesAThrowingJob) {
    CapturingLogSink log;
    constexpr int kPosters = 4, kEach = 500;
    // Held in an optional so that the test can destroy the pool, and so join its threads, before
    // the final checks.
    std::optional<WorkerPool> pool(std::in_place, 3);
    std::atomic<int> ran{0};
    // 4 × 500 counting jobs plus the throwing one: 2001.
    std::latch done(kPosters * kEach + 1);
    pool->Post([&] {
        // Must come before the throw, or the latch would never reach zero and the wait below would
        // hang.
        done.count_down();
        throw std::runtime_error("job failed");
    });
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p)
        posters.emplace_back([&] {
            for (int i = 0; i < kEach; ++i)
                pool->Post([&] {
                    ran.fetch_add(1);
                    done.count_down();
                });
        });
    for (auto& t : posters) t.join();
    done.wait();
    // The throwing job counted down before it threw: joining the pool lets its report finish.
    pool.reset();
    EXPECT_EQ(ran.load(), kPosters * kEach);
    EXPECT_EQ(log.Count(LogLevel::Exception, "job failed"), 1);
}

TEST(WorkerPoolTest, AskingForNoThreadsStillGivesOne) {
    WorkerPool pool(0);
    // A request for 0 threads is raised to 1; with none, the job posted below would never run.
    EXPECT_EQ(pool.ThreadCount(), 1);
    std::promise<void> ran;
    pool.Post([&] { ran.set_value(); });
    EXPECT_EQ(ran.get_future().wait_for(10s), std::future_status::ready);
}

// The probe sits in the coroutine frame, so it tells whether a coroutine still queued for its hop
// is destroyed with the pool.
Task<> HopWithProbe(WorkerPool& pool, Probe probe, bool& after) {
    (void)probe;
    co_await pool.Hop();
    after = true;
}

// Signals when it is destroyed, to tell the busy worker that shutdown has dropped the queue.
struct OnDestroy {
    std::shared_ptr<std::promise<void>> signal;
    ~OnDestroy() {
        if (signal) signal->set_value();
    }
};

TEST(WorkerPoolTest, ShutdownFinishesTheRunningJobAndDropsTheRest) {
    auto pool = std::make_unique<WorkerPool>(1);
    auto dropped = std::make_shared<std::promise<void>>();
    std::future<void> droppedSeen = dropped->get_future();
    std::promise<void> busy;
    std::atomic<bool> busyFinished{false};
    // Occupies the only worker until the queue has been dropped. The time limit lets the job end
    // even if shutdown were to wait for it first, which would otherwise be a deadlock.
    pool->Post([&] {
        busy.set_value();
        droppedSeen.wait_for(10s);
        busyFinished = true;
    });
    // Makes sure the job is running before shutdown starts; one still queued would be dropped with
    // the rest.
    busy.get_future().wait();

    int destroyed = 0;
    bool hopped = false;
    // The single worker is busy, so the hop and the jobs posted after it stay in the queue.
    Spawn(LifetimeToken::Forever(), HopWithProbe(*pool, Probe(destroyed), hopped));
    bool plainRan = false;
    pool->Post([&plainRan] { plainRan = true; });
    auto guard = std::make_shared<OnDestroy>();
    guard->signal = dropped;
    pool->Post([guard] {});
    // Leaves the queued job with the last reference, so the signal fires exactly when that job is
    // destroyed.
    guard.reset();

    pool.reset();
    EXPECT_TRUE(busyFinished);
    EXPECT_EQ(droppedSeen.wait_for(0s), std::future_status::ready);
    EXPECT_FALSE(plainRan);
    EXPECT_FALSE(hopped);
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace core
