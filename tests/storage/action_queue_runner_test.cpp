/*
 * Checks that queued actions run only when the queue is pumped, and that AppFileInterface uses
 * this to announce changes. ActionQueueRunner collects actions through Add and runs them in
 * RunPending, on the thread that calls it. AppFileInterface may be set from another thread, and
 * its listeners hear of it at the next pump.
 */
#include "storage/action_queue_runner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "core/log.h"
#include "storage/app_file_interface.h"
#include "storage/simple_file_interface.h"

namespace storage {
namespace {

TEST(ActionQueueRunner, RunsUntilEmptyInOrderAndSurvivesAThrowingAction) {
    core::CapturingLogSink log;
    ActionQueueRunner runner;
    std::vector<int> ran;
    runner.Add([&] { ran.push_back(1); });
    runner.Add([] { throw std::runtime_error("broken action"); });
    runner.Add([&] {
        ran.push_back(2);
        runner.Add([&] { ran.push_back(3); });  // added while running: runs in this same pump
    });
    // Three actions were queued and one was added during the run. The throwing one counts too, and
    // its exception goes to the log instead of the caller.
    EXPECT_EQ(runner.RunPending(), 4u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log.Count(core::LogLevel::Exception, "broken action"), 1);
    EXPECT_EQ(runner.Pending(), 0u);
}

TEST(AppFileInterface, AnnouncesEachChangeOnceOnTheMainPump) {
    core::CapturingLogSink log;
    ActionQueueRunner runner;
    AppFileInterface app(runner);
    auto x = std::make_shared<SimpleFileInterface>("/data/x");
    std::vector<std::shared_ptr<IFileInterface>> heard;
    std::vector<std::thread::id> threads;
    app.FileInterfaceChanged().Add([&](std::shared_ptr<IFileInterface> fi) {
        heard.push_back(fi);
        threads.push_back(std::this_thread::get_id());
    });

    std::thread setter([&] {
        app.SetFileInterface(x);
        // Setting the same interface again is not a change: it is neither announced nor logged a
        // second time.
        app.SetFileInterface(x);
    });
    setter.join();
    // The setter thread has finished, yet nothing is heard until this thread pumps the queue.
    EXPECT_TRUE(heard.empty());
    runner.RunPending();
    EXPECT_EQ(heard, (std::vector<std::shared_ptr<IFileInterface>>{x}));
    EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(log.Count(core::LogLevel::Information,
                        "Someone set the interface to: SimpleFileInterface(/data/x) SimpleFileInterface"),
              1);

    // Null is a valid setting and is announced like any other change.
    app.SetFileInterface(nullptr);
    runner.RunPending();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.back(), nullptr);
    EXPECT_EQ(log.Count(core::LogLevel::Information, "Someone set the interface to: null"), 1);
    EXPECT_EQ(app.FileInterface(), nullptr);
}

}  // namespace
}  // namespace storage
