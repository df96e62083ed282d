/*
 * Runs small coroutines to completion on the calling thread and checks the outcome they end with:
 * a value, an error or a cancellation. The coroutines at the top are the material; each returns,
 * throws, cancels or settles in one way, and some write to a caller's variable by reference so
 * that a test can see whether the code after an await ran. The tests start them through
 * RunUntilDone, which hands back an optional outcome, so presence is checked before the outcome is
 * read. The last test feeds exception pointers straight to Outcome, with no coroutine.
 */
#include "core/tasks/task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "core/tasks/spawn.h"
#include "tests/core/tasks/task_harness.h"

namespace core {
namespace {

using testing::Probe;

// Passed as the frame step because no coroutine here waits for a frame.
void NoFrame() {}

Task<int> Leaf(int v) { co_return v; }
Task<int> Middle(int v) { co_return 2 * co_await Leaf(v); }
// Top(20) gets 20 from Leaf, 40 from Middle and returns 41.
Task<int> Top(int v) {
    int m = co_await Middle(v);
    co_return m + 1;
}

Task<> Mark(bool& ran) {
    ran = true;
    co_return;
}

// The pointer can't be copied, so the result has to be moved all the way from co_return into the
// outcome.
Task<std::unique_ptr<std::string>> MoveOnly() { co_return std::make_unique<std::string>("kept"); }

// Takes the message by value: the body starts later than the call, and the copy in the coroutine
// frame is still there by then.
Task<int> Fails(std::string message) {
    throw std::runtime_error(message);
    // Unreachable, but it makes this function a coroutine. Without it the throw would happen in
    // the plain call, before a task exists.
    co_return 0;
}

Task<int> CallsFailing(bool& continued) {
    int v = co_await Fails("deep");
    continued = true;
    co_return v;
}

Task<int> Recovers() {
    try {
        // The child's exception is rethrown at this co_await, inside the try, so the handler below
        // sees it.
        co_return co_await Fails("recoverable");
    } catch (const std::runtime_error&) {
        co_return -1;
    }
}

Task<int> CancelledLeaf(std::stop_token token) {
    ThrowIfCancelled(token);
    co_return 1;
}

Task<int> AwaitsCancelled(std::stop_token token, bool& continued) {
    int v = co_await CancelledLeaf(token);
    continued = true;
    co_return v;
}

Task<int> SettlesFailure(Outcome<int>::Kind& seen) {
    Outcome<int> outcome = co_await Fails("settled").Settle();
    seen = outcome.GetKind();
    // Packs two checks into the result: 1 only for an error that still carries the thrown message.
    co_return outcome.IsError() && outcome.Error().detail == "settled" ? 1 : 0;
}

Task<int> SettlesCancel(std::stop_token token, Outcome<int>::Kind& seen) {
    Outcome<int> outcome = co_await CancelledLeaf(token).Settle();
    seen = outcome.GetKind();
    // Reached because Settle hands the cancellation over as a value instead of throwing it at the
    // await.
    co_return 2;
}

Task<long> SumMany(int count) {
    long sum = 0;
    for (int i = 0; i < count; ++i) sum += co_await Leaf(i);
    co_return sum;
}

// The probe lives in the coroutine frame, so it counts when that frame is destroyed, whether or
// not the body ran.
Task<> HoldsProbe(Probe probe) {
    (void)probe;
    co_return;
}

TEST(TaskTest, ValuesFlowUpAChainOfAwaits) {
    auto result = RunUntilDone(Top(20), NoFrame, 0);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->HasValue());
    EXPECT_EQ(result->Value(), 41);

    auto moved = RunUntilDone(MoveOnly(), NoFrame, 0);
    ASSERT_TRUE(moved && moved->HasValue());
    EXPECT_EQ(*moved->Value(), "kept");
}

TEST(TaskTest, IsLazyAndAnUnstartedTaskIsDestroyedUnrun) {
    bool ran = false;
    {
        Task<> task = Mark(ran);
        EXPECT_FALSE(ran);
        Task<> moved = std::move(task);
        EXPECT_FALSE(task.Valid());
        EXPECT_FALSE(ran);
    }
    EXPECT_FALSE(ran);

    int destroyed = 0;
    { Task<> unrun = HoldsProbe(Probe(destroyed)); }
    // Exactly 1: moved-from probes hold null and count nothing, and a leaked frame would give 0.
    EXPECT_EQ(destroyed, 1);

    Task<> task = Mark(ran);
    ASSERT_TRUE(RunUntilDone(std::move(task), NoFrame, 0));
    EXPECT_TRUE(ran);
}

TEST(TaskTest, AnExceptionPropagatesThroughEveryAwaitAndStopsTheCode) {
    bool continued = false;
    auto result = RunUntilDone(CallsFailing(continued), NoFrame, 0);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsError());
    EXPECT_FALSE(result->IsCancelled());
    EXPECT_EQ(result->Error(), (core::Error{ErrorCode::Internal, "deep"}));
    // Comes after the other checks on the result because this call moves from it.
    EXPECT_THROW(std::move(*result).ValueOrThrow(), std::runtime_error);
    EXPECT_FALSE(continued);
}

TEST(TaskTest, AnAwaitingTaskCanCatchAndRecover) {
    auto result = RunUntilDone(Recovers(), NoFrame, 0);
    ASSERT_TRUE(result && result->HasValue());
    EXPECT_EQ(result->Value(), -1);
}

TEST(TaskTest, CancellationUnwindsTheChainToACancelledOutcomeNotAnError) {
    std::stop_source source;
    source.request_stop();
    bool continued = false;
    auto result = RunUntilDone(AwaitsCancelled(source.get_token(), continued), NoFrame, 0);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsCancelled());
    EXPECT_FALSE(result->IsError());
    EXPECT_EQ(result->Exception(), nullptr);
    EXPECT_THROW(std::move(*result).ValueOrThrow(), OperationCancelled);
    EXPECT_FALSE(continued);

    // A default-made token has no stop source and never reports a stop, so the same chain now runs
    // to its end.
    auto notStopped = RunUntilDone(AwaitsCancelled(std::stop_token{}, continued), NoFrame, 0);
    ASSERT_TRUE(notStopped && notStopped->HasValue());
    EXPECT_TRUE(continued);
}

TEST(TaskTest, SettleGivesTheOutcomeWithoutThrowing) {
    // Starts as the one kind that neither coroutine should report, so a missing write fails the
    // checks below.
    auto seen = Outcome<int>::Kind::Value;
    auto failed = RunUntilDone(SettlesFailure(seen), NoFrame, 0);
    ASSERT_TRUE(failed && failed->HasValue());
    EXPECT_EQ(failed->Value(), 1);
    EXPECT_EQ(seen, Outcome<int>::Kind::Error);

    std::stop_source source;
    source.request_stop();
    auto cancelled = RunUntilDone(SettlesCancel(source.get_token(), seen), NoFrame, 0);
    ASSERT_TRUE(cancelled && cancelled->HasValue());
    EXPECT_EQ(seen, Outcome<int>::Kind::Cancelled);
}

// A task that finishes at once must not leave a nested resume on the stack: 300000 of them would
// overflow it in a debug or sanitizer build.
TEST(TaskTest, LongRunsOfAwaitsDoNotGrowTheStack) {
    auto sum = RunUntilDone(SumMany(300000), NoFrame, 0);
    ASSERT_TRUE(sum && sum->HasValue());
    // The sum of 0 to 299999, which is 44999850000.
    EXPECT_EQ(sum->Value(), 300000L * 299999 / 2);
}

TEST(OutcomeTest, ClassifiesExceptions) {
    auto cancelled = Outcome<int>::FromException(std::make_exception_ptr(OperationCancelled{}));
    EXPECT_TRUE(cancelled.IsCancelled());
    auto failed = Outcome<int>::FromException(std::make_exception_ptr(std::logic_error("bad")));
    EXPECT_TRUE(failed.IsError());
    EXPECT_EQ(failed.Error(), (core::Error{ErrorCode::Internal, "bad"}));
    EXPECT_THROW(Outcome<int>(failed).ValueOrThrow(), std::logic_error);  // rethrown as it was
    // An int is not a std::exception and has no message to copy, so a fixed text is expected.
    auto odd = Outcome<void>::FromException(std::make_exception_ptr(42));
    EXPECT_TRUE(odd.IsError());
    EXPECT_EQ(odd.Error(), (core::Error{ErrorCode::Internal, "unknown exception"}));
}

}  // namespace
}  // namespace core
