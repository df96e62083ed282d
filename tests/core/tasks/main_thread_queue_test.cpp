/*
 * Checks the queue that carries work from other threads to the one that drains it: posting order,
 * errors in actions, the blocking wait and coroutines that hop across. A drain runs what was
 * queued when it began and leaves later posts for the next. The remaining tests destroy the queue
 * while tasks or actions are still on their way to it and expect them to be dropped without
 * running, each exactly once.
 */
#include "core/tasks/main_thread_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "core/log.h"
#include "core/tasks/run_on_pool.h"
#include "core/tasks/spawn.h"
#include "core/tasks/worker_pool.h"
#include "tests/core/tasks/task_harness.h"

namespace core {
namespace {

using namespace std::chrono_literals;
using testing::Probe;

TEST(MainThreadQueueTest, RunsInPostingOrderAndLeavesWhatActionsPostForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] {
        ran.push_back(1);
        // Posted in the middle of a drain, so the first drain reports 2 and this waits for the
        // second. Otherwise an action that posts itself again would keep one drain going forever.
        queue.Post([&] { ran.push_back(3); });
    });
    queue.Post([&] { ran.push_back(2); });
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Pending(), 1u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueueTest, AThrowingActionIsLoggedAndTheDrainGoesOn) {
    MainThreadQueue queue;
    CapturingLogSink log;
    int after = 0;
    queue.Post([] { throw std::runtime_error("spilled milk"); });
    queue.Post([&] { ++after; });
    std::size_t ran = 0;
    EXPECT_NO_THROW(ran = queue.Drain());
    // The action that threw counts as run.
    EXPECT_EQ(ran, 2u);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log.Count(LogLevel::Exception, "spilled milk"), 1);
}

// The counters are plain ints: only the main thread may touch them, which the thread sanitizer checks.
TEST(MainThreadQueueTest, ManyProducersWhileTheMainThreadDrains) {
    constexpr int kProducers = 4, kEach = 2000;
    MainThreadQueue queue;
    // Holds the index expected next from each producer. Posts from different producers may
    // interleave freely, but those of one producer must arrive in its own order.
    std::vector<int> next(kProducers, 0);
    int outOfOrder = 0, total = 0;
    // One more than the producers, so the draining thread starts together with them and overlaps
    // their posts.
    std::latch start(kProducers + 1);
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&, p] {
            start.arrive_and_wait();
            for (int i = 0; i < kEach; ++i)
                queue.Post([&, p, i] {
                    outOfOrder += next[p] == i ? 0 : 1;
                    // Moves on from the index that arrived, so a single gap counts once: if 5 is
                    // expected and 7 comes, the next expected is 8.
                    next[p] = i + 1;
                    ++total;
                });
        });
    start.arrive_and_wait();
    std::size_t drained = 0;
    while (total < kProducers * kEach && queue.WaitForWork(10s)) drained += queue.Drain();
    for (auto& t : producers) t.join();
    // After a timeout in the loop this collects what the joined producers still posted, so the
    // totals below cover everything.
    drained += queue.Drain();
    EXPECT_EQ(total, kProducers * kEach);
    EXPECT_EQ(drained, static_cast<std::size_t>(kProducers * kEach));
    EXPECT_EQ(outOfOrder, 0);
}

TEST(MainThreadQueueTest, WaitForWorkWakesWhenAnotherThreadPosts) {
    MainThreadQueue queue;
    // An empty queue gives false when the time runs out.
    EXPECT_FALSE(queue.WaitForWork(1ms));
    std::thread poster([&] { queue.Post([] {}); });
    // The post may land before or during this wait, and both give true.
    EXPECT_TRUE(queue.WaitForWork(10s));
    poster.join();
}

Task<> HopsToMain(MainThreadQueue& queue, Probe probe, bool& after) {
    (void)probe;
    co_await ToMainThread(queue);
    after = true;
}

TEST(MainThreadQueueTest, ToMainThreadResumesFromTheNextDrain) {
    MainThreadQueue queue;
    int destroyed = 0;
    bool after = false;
    Spawn(LifetimeToken::Forever(), HopsToMain(queue, Probe(destroyed), after));
    // The hop suspends even though the task is already on the draining thread, so its code never
    // runs inside Spawn.
    EXPECT_FALSE(after);
    queue.Drain();
    EXPECT_TRUE(after);
    EXPECT_EQ(destroyed, 1);
}

TEST(MainThreadQueueTest, ATaskStillQueuedIsDestroyedWithTheQueue) {
    auto queue = std::make_unique<MainThreadQueue>();
    int destroyed = 0;
    bool after = false;
    Spawn(LifetimeToken::Forever(), HopsToMain(*queue, Probe(destroyed), after));
    queue.reset();
    EXPECT_FALSE(after);
    EXPECT_EQ(destroyed, 1);
}

// Posts from its destructor, as a task's locals may when the task is dropped.
class PostsWhenDestroyed {
public:
    PostsWhenDestroyed(MainThreadQueue& queue, int& destroyed) : _queue(&queue), _destroyed(&destroyed) {}
    // The argument is moved on its way into the coroutine frame. Emptying the source lets only the
    // last holder post, otherwise each moved-from object would post as well.
    PostsWhenDestroyed(PostsWhenDestroyed&& other) noexcept
        : _queue(std::exchange(other._queue, nullptr)), _destroyed(other._destroyed) {}
    ~PostsWhenDestroyed() {
        // The action does nothing when run. The probe it owns counts its destruction, which shows
        // whether the queue let go of it.
        if (_queue) _queue->Post([probe = std::make_shared<Probe>(*_destroyed)] {});
    }

private:
    MainThreadQueue* _queue;
    int* _destroyed;
};

Task<> HopsToMainHolding(MainThreadQueue& queue, PostsWhenDestroyed held, bool& after) {
    (void)held;
    co_await ToMainThread(queue);
    after = true;
}

TEST(MainThreadQueueTest, WhatADroppedTaskPostsWhileTheQueueGoesIsDroppedToo) {
    auto queue = std::make_unique<MainThreadQueue>();
    int postedDestroyed = 0;
    bool after = false;
    Spawn(LifetimeToken::Forever(), HopsToMainHolding(*queue, PostsWhenDestroyed(*queue, postedDestroyed), after));
    // Dropping the waiting task destroys the object it holds, which posts to the queue that is
    // just being destroyed. That late action has to be released as well, so its probe counts 1.
    queue.reset();
    EXPECT_FALSE(after);
    EXPECT_EQ(postedDestroyed, 1);
}

TEST(MainThreadQueueTest, AWorkerReturningAfterTheQueueIsGoneDropsItsTask) {
    int destroyed = 0;
    bool after = false, done = false;
    std::latch release(1);
    auto pool = std::make_unique<WorkerPool>(1);
    {
        MainThreadQueue queue;
        // The lambda captures nothing, because a coroutine does not keep its lambda's captures
        // alive and this object is gone before the worker resumes. Parameters are stored in the
        // coroutine frame instead.
        auto late = [](WorkerPool& p, MainThreadQueue& q, Probe probe, std::latch& gate, bool& reached) -> Task<> {
            (void)probe;
            co_await RunOnPool(p, q, [&gate] {
                // Holds the worker until the queue no longer exists, which makes the late return
                // certain and not a matter of timing.
                gate.wait();
                return 1;
            });
            reached = true;
        };
        Spawn(LifetimeToken::Forever(), late(*pool, queue, Probe(destroyed), release, after),
              [&](const Outcome<void>&) { done = true; });
    }
    MainThreadQueue::Poster stale;
    {
        MainThreadQueue queue;
        // The poster outlives its queue: it accepts work while the queue exists and returns false
        // afterwards.
        stale = queue.GetPoster();
        EXPECT_TRUE(stale.Post([] {}));
    }
    EXPECT_FALSE(stale.Post([] {}));
    release.count_down();
    pool.reset();  // joins: the task has been dropped on the worker by now
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(after);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace core
