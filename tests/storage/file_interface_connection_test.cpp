/*
 * Binds to another app's file service and checks what becomes of the connection when the service
 * is slow, refuses, stalls, dies or lets go. The fixture tests use a simulated device with a host
 * and client library, and the test thread pumps the runner, so handlers meant for the main thread
 * wait until a test pumps it. Two further tests swap the library for hand-written doubles that
 * count releases, which lets them deliver callbacks after the connection was disposed of.
 */
#include "storage/android/file_interface_connection.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <thread>

#include "core/log.h"
#include "core/tasks/spawn.h"
#include "storage/file_interface_extensions.h"
#include "tests/storage/child_process.h"
#include "tests/storage/file_service_fixture.h"

namespace storage {
namespace {

using android::FileInterfaceConnection;
using State = FileInterfaceConnection::ConnectionState;

// Adds the asynchronous bind to the fixture, whose Connect covers the synchronous TryCreate.
// Inside these tests the bare name Connection means this class, so the handle type is spelled
// FileInterfaceConnection::Connection.
class Connection : public testing::FileServiceTest {
protected:
    // Runs TryCreateAsync to its end, pumping the runner as the frame loop would.
    std::optional<core::Outcome<FileInterfaceConnection::Connection>> Bind(const std::string& package,
                                                                           std::stop_token token = {}) {
        // Callers must check the outer optional before looking at the outcome inside it, since
        // dereferencing an empty one is undefined.
        return core::RunUntilDone(
            FileInterfaceConnection::TryCreateAsync(context, package, std::move(token)),
            [&] {
                // Runs queued work on the test's own thread; the short sleep after it leaves the
                // processor to the service's threads instead of spinning.
                runner.RunPending();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            },
            3000);
    }
};

TEST_F(Connection, BindsAsynchronouslyOnTheMainPumpEvenWhenTheServiceIsSlow) {
    // The delay of 100 ms stays well below the fixture's bind timeout of 2000 ms, so a slow answer
    // must still count as a success.
    host->SetBindDelay(std::chrono::milliseconds(100));
    auto outcome = Bind("com.other");
    // Three layers are checked in turn: the task ended, it ended with a value, and that value is a
    // connection rather than none.
    ASSERT_TRUE(outcome && outcome->HasValue());
    auto connection = outcome->Value();
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->State(), State::Connected);
    // A write through the interface shows that the connection is usable, beyond what its state
    // claims.
    EXPECT_TRUE(WriteAllText(*connection->FileInterface(), "Root/hello.txt", "hi"));
}

TEST_F(Connection, BindingsThatCannotBeHadYieldNone) {
    core::CapturingLogSink log;
    FileInterfaceConnection::Connection connection;
    EXPECT_FALSE(FileInterfaceConnection::TryCreate(context, "com.absent", connection));
    EXPECT_FALSE(connection);
    auto absent = Bind("com.absent");
    // A failed bind is still a value: the task completes with an empty connection and is not
    // reported as cancelled.
    ASSERT_TRUE(absent && absent->HasValue());
    EXPECT_FALSE(absent->Value());

    library->SetRefuseBinding(true);
    EXPECT_FALSE(FileInterfaceConnection::TryCreate(context, "com.other", connection));
    // Switched back off so that the null binding set up next is what makes the following attempts
    // fail.
    library->SetRefuseBinding(false);

    host->SetNullBinding(true);
    EXPECT_FALSE(FileInterfaceConnection::TryCreate(context, "com.other", connection));
    auto null = Bind("com.other");
    ASSERT_TRUE(null && null->HasValue());
    EXPECT_FALSE(null->Value());
    // The 2000 in the text is the fixture's bind timeout. A count of zero shows that these
    // failures were recognised as such and did not end by waiting the timeout out.
    EXPECT_EQ(log.Count(core::LogLevel::Error, "Waited for connection for 2000 ms but did not connect!"), 0);
}

TEST_F(Connection, ABindingThatNeverAnswersTimesOutOrIsCancelled) {
    core::CapturingLogSink log;
    host->SetNeverAnswer(true);
    // Shortened from 2000 ms because the wait runs to its end here; the logged message must carry
    // this same number.
    context.bindTimeout = std::chrono::milliseconds(200);
    FileInterfaceConnection::Connection connection;
    EXPECT_FALSE(FileInterfaceConnection::TryCreate(context, "com.other", connection));
    EXPECT_EQ(log.Count(core::LogLevel::Error, "Waited for connection for 200 ms but did not connect!"), 1);
    // Polled, so the test does not depend on the unbind having been counted by the moment
    // TryCreate returns.
    ASSERT_TRUE(Eventually([&] { return library->UnbindCalls() == 1; }));

    std::stop_source stop;
    // Requests the stop after 100 ms, half of the 200 ms timeout, so that cancellation is what
    // ends the wait.
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop.request_stop();
    });
    auto outcome = Bind("com.other", stop.get_token());
    // Joined before the assertion below can leave the test early, because destroying a joinable
    // std::thread terminates the program.
    canceller.join();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->IsCancelled());
    EXPECT_TRUE(Eventually([&] { return library->UnbindCalls() == 2; }));
    // The total covers both attempts, one unbind for the timeout and one for the cancellation; a
    // repeated unbind seen by now would make it larger.
    EXPECT_EQ(library->UnbindCalls(), 2);
}

TEST_F(Connection, AServiceThatDiesLeavesTheConnectionNotConnectedAndTellsTheMainThread) {
    auto connection = Connect();
    ASSERT_TRUE(connection);
    // Taken while connected, because the connection hands out null once the service is gone. The
    // calls on this old handle further down must fail with an error.
    auto fi = connection->FileInterface();
    std::vector<std::thread::id> died;
    // Recording thread ids gives both facts at once: the size is how often the handler ran, the
    // values are where. The vector has no lock and relies on the handler running on the test's
    // thread.
    connection->OnDied.Add([&] { died.push_back(std::this_thread::get_id()); });
    ASSERT_TRUE(WriteAllText(*fi, "Root/before.txt", "written"));

    host->DieAfterCalls(1);
    // The service goes down around this call; whether it still answers it depends on what of the
    // write was in flight, so only what follows is checked.
    (void)fi->FileExists("Root/before.txt");
    (void)fi->FileExists("Root/before.txt");
    ASSERT_TRUE(Eventually([&] { return connection->State() == State::NotConnected; }));
    EXPECT_EQ(connection->FileInterface(), nullptr);
    EXPECT_EQ(fi->OpenFile("Root/before.txt").error().detail, "Object was disposed");
    EXPECT_EQ(fi->GetFiles("Root", std::nullopt, SearchOption::AllDirectories).error().detail, "Object was disposed");
    // The test has not pumped the runner since it added the handler, so an entry here would mean
    // the handler ran directly on another thread.
    EXPECT_TRUE(died.empty()) << "not on the service's thread";
    // The news reaches the main thread's queue a moment after the state changes.
    ASSERT_TRUE(Eventually([&] {
        runner.RunPending();
        return !died.empty();
    }));
    // Comparing with a list of one id checks that the handler ran exactly once and on this thread.
    EXPECT_EQ(died, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(Connection, AServiceThatLetsGoDisconnects) {
    auto connection = Connect();
    int disconnected = 0;
    connection->OnDisconnected.Add([&] { ++disconnected; });
    host->Disconnect();
    ASSERT_TRUE(Eventually([&] { return connection->State() == State::NotConnected; }));
    runner.RunPending();
    EXPECT_EQ(disconnected, 1);
    EXPECT_EQ(connection->FileInterface(), nullptr);
}

// The library's callbacks by hand, to deliver them after Dispose.
class HandLibrary final : public platform::android::IFileServiceLibrary {
public:
    // Weak, so the library does not prolong the connection's life, and lock() reveals whether the
    // connection still exists.
    std::weak_ptr<platform::android::IConnectionCallbacks> callbacks;
    // Held as the library's thread holds them while it delivers a callback.
    std::shared_ptr<platform::android::IConnectionCallbacks> delivering;
    // When set before binding, GetBound also takes a strong reference, which keeps the connection
    // alive after TryCreate has given up on it.
    bool keepAlive = false;
    int unbinds = 0;
    // Reports that the binding has begun but calls nothing back, so the caller is left waiting
    // until its timeout or a stop request.
    bool GetBound(std::weak_ptr<platform::android::IConnectionCallbacks> c, const std::string&,
                  const std::string&) override {
        // The argument is moved from here, so the strong reference below must be taken from the
        // member.
        callbacks = std::move(c);
        if (keepAlive) delivering = callbacks.lock();
        return true;
    }
    void Unbind(const std::shared_ptr<platform::android::INativeConnection>&) override { ++unbinds; }
    std::vector<std::string> GetOthers() override { return {}; }
    const std::string& PackageName() const override { return _name; }

private:
    // A member because PackageName returns a reference, which has to outlive the call.
    std::string _name = "com.me";
};

// Counts its disposals so that a test can tell one release from none or two.
struct HandNative final : platform::android::INativeConnection {
    int disposed = 0;
    void Dispose() override { ++disposed; }
};

// The file operations answer with nothing and serve to satisfy the interface; the tests look at
// the disposal count.
struct HandService final : platform::android::IFileService {
    int disposed = 0;
    using Tracker = platform::android::IHandleException;
    std::unique_ptr<platform::android::ParcelFileDescriptor> CreateFile(const std::string&, Tracker&) override {
        return nullptr;
    }
    std::unique_ptr<platform::android::ParcelFileDescriptor> OpenFile(const std::string&, Tracker&) override {
        return nullptr;
    }
    bool Exists(const std::string&, Tracker&) override { return false; }
    void Delete(const std::string&, Tracker&) override {}
    void CreateDirectory(const std::string&, Tracker&) override {}
    std::vector<std::string> ListFiles(const std::string&, const std::optional<std::string>&, bool, Tracker&) override {
        return {};
    }
    std::vector<std::string> ListDirectories(const std::string&, const std::optional<std::string>&, bool,
                                             Tracker&) override {
        return {};
    }
    void MoveFile(const std::string&, const std::string&, Tracker&) override {}
    std::int64_t GetLastModified(const std::string&, Tracker&) override { return 0; }
    void Dispose() override { ++disposed; }
};

TEST(ConnectionCallbacks, CallbacksAfterDisposeEndTheBindingAndMakeNothing) {
    auto hand = std::make_shared<HandLibrary>();
    ActionQueueRunner runner;
    android::FileServiceContext context{hand, &runner, std::chrono::milliseconds(2000)};
    std::stop_source stop;
    // Requested before the task starts, so the task ends as cancelled although the library never
    // answers.
    stop.request_stop();
    auto outcome = core::RunUntilDone(FileInterfaceConnection::TryCreateAsync(context, "com.other", stop.get_token()),
                                      [&] { runner.RunPending(); });
    ASSERT_TRUE(outcome && outcome->IsCancelled());
    EXPECT_EQ(hand->unbinds, 0);  // no native object had been set

    // The library holds the callbacks weakly: with the connection gone, nothing is left to call.
    EXPECT_FALSE(hand->callbacks.lock());
}

TEST(ConnectionCallbacks, ANativeObjectOrServiceArrivingAfterDisposeIsLetGoAtOnce) {
    auto hand = std::make_shared<HandLibrary>();
    ActionQueueRunner runner;
    // Kept to 50 ms because the library never answers and the whole time is waited out.
    android::FileServiceContext context{hand, &runner, std::chrono::milliseconds(50)};
    hand->keepAlive = true;
    FileInterfaceConnection::Connection none;
    // Never answered: TryCreate gives up and disposes of the connection, which lives on while the
    // library is in the middle of a callback.
    EXPECT_FALSE(FileInterfaceConnection::TryCreate(context, "com.other", none));
    // Left in place, the strong reference would close a cycle between library and connection, and
    // neither would be freed.
    auto held = std::exchange(hand->delivering, nullptr);  // the connection holds the library too
    ASSERT_TRUE(held);
    auto native = std::make_shared<HandNative>();
    // Unbinding takes the native object, which did not exist when the connection was disposed of.
    // Its late arrival must therefore trigger both the unbind and the disposal.
    held->SetNativeObject(native);
    EXPECT_EQ(hand->unbinds, 1);
    EXPECT_EQ(native->disposed, 1);
    auto service = std::make_shared<HandService>();
    // A service that comes too late is disposed of and must not be published through
    // FileInterface.
    held->Connected(service);
    EXPECT_EQ(service->disposed, 1);
    // The callbacks object is the connection itself, so the cast gives access to its public state.
    auto* connection = dynamic_cast<FileInterfaceConnection*>(held.get());
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->FileInterface(), nullptr);
    EXPECT_NE(connection->State(), State::Connected);
}

TEST_F(Connection, FindsTheOtherAppsOnTheDeviceInOtherProcessesToo) {
    core::CapturingLogSink log;
    auto peer = testing::ChildProcess::Spawn(
        {testing::BuiltProgram("nestling-share"), "--device", device.Path().string(), "--app", "com.peer", "serve"});
    ASSERT_TRUE(peer);
    // Waits for the child to announce that it is serving; without this the search below could run
    // before the peer can be found. An empty string stands for a missing line and fails the check.
    ASSERT_TRUE(peer->ReadLine().value_or("").find("\"serving\":\"com.peer\"") != std::string::npos);
    auto own = platform::android::FileServiceHost::Start(device.Path().string(), "com.me");
    ASSERT_TRUE(own);
    testing::Put(device / "services" / "com.gone.sock", "");  // left by an app that died

    // The names include this app and the dead one, since listing them does not require a
    // connection.
    EXPECT_EQ(FileInterfaceConnection::GetOthersNames(context),
              (std::vector<std::string>{"com.gone", "com.me", "com.other", "com.peer"}));
    // Of the four names two remain: this app's own is left out, and com.gone cannot be connected
    // to.
    auto others = FileInterfaceConnection::GetOthers(context);
    std::vector<std::string> names;
    for (auto& other : others) names.push_back(other->PackageName());
    EXPECT_EQ(names, (std::vector<std::string>{"com.other", "com.peer"}));
    // Exactly one entry: leaving out this app's own name is not logged as a failure.
    EXPECT_EQ(log.Count(core::LogLevel::Error, "Failed to connect to:com.gone"), 1);

    // Index 1 is com.peer, by the order checked above.
    auto& peerStorage = *others[1]->FileInterface();
    ASSERT_TRUE(peerStorage.CreateDirectory("Root/CrossPromoInstallTracker"));
    ASSERT_TRUE(WriteAllText(peerStorage, "Root/CrossPromoInstallTracker/com.me.json", "{}"));
    // Read from the device folder to show the mapping: Root/ stands for storage/com.peer/ of the
    // serving app.
    EXPECT_EQ(testing::Get(device / "storage" / "com.peer" / "CrossPromoInstallTracker" / "com.me.json"), "{}");
    EXPECT_EQ(*ReadAllText(peerStorage, "Root/CrossPromoInstallTracker/com.me.json"), "{}");

    FileInterfaceConnection::Connection local;
    // An app may connect to its own package by name, although GetOthers leaves it out; the
    // interface then reports itself as local.
    ASSERT_TRUE(FileInterfaceConnection::TryCreate(context, "com.me", local));
    EXPECT_TRUE(local->FileInterface()->IsLocal());
}

}  // namespace
}  // namespace storage
