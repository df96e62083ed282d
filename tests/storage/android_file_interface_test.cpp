/*
 * Runs the Android file interface against a simulated file service, from the client's calls down
 * to the files on disk. Connect, from the fixture, gives a connection whose FileInterface sends
 * its calls to the service. The tests use host to count calls or make the next one fail, and
 * Stored to reach the same files directly. They cover path checks on both sides, error messages,
 * streams, lock files and use from several threads.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "storage/android/exception_tracker.h"
#include "storage/android/parcel_stream.h"
#include "storage/android/parcel_stream_file_lock.h"
#include "storage/file_interface_extensions.h"
#include "tests/storage/child_process.h"
#include "tests/storage/file_service_fixture.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using android::AndroidCoreAppFileInterface;
using testing::Get;
using testing::Put;

class AndroidFileInterface : public testing::FileServiceTest {};

TEST_F(AndroidFileInterface, CreatesWritesListsMovesReadsAndDeletesThroughTheService) {
    auto connection = Connect();
    ASSERT_TRUE(connection);
    auto fi = connection->FileInterface();
    ASSERT_TRUE(fi);
    EXPECT_EQ(fi->RootPath(), "Root");
    EXPECT_FALSE(fi->IsLocal());

    ASSERT_TRUE(fi->CreateDirectory("Root/x"));
    ASSERT_TRUE(WriteAllText(*fi, "Root/x/a.json", "{\"a\":1}"));
    // Reads the file straight from disk, which shows that "Root/" in a client path stands for the
    // service's storage folder.
    EXPECT_EQ(Get(Stored("x/a.json")), "{\"a\":1}");
    EXPECT_EQ(*fi->GetFiles("Root/x", std::nullopt, SearchOption::AllDirectories),
              std::vector<std::string>{"Root/x/a.json"});
    EXPECT_EQ(*fi->GetDirectories("Root", std::nullopt, SearchOption::TopDirectoryOnly),
              std::vector<std::string>{"Root/x"});
    ASSERT_TRUE(fi->MoveFile("Root/x/a.json", "Root/x/b.json"));
    EXPECT_FALSE(*fi->FileExists("Root/x/a.json"));
    EXPECT_EQ(*ReadAllText(*fi, "Root/x/b.json"), "{\"a\":1}");
    EXPECT_GT(*fi->LastModified("Root/x/b.json"), 0);

    auto opened = fi->OpenFile("Root/x/b.json");
    ASSERT_TRUE(opened);
    EXPECT_EQ(testing::Rest(**opened), "{\"a\":1}");
    (*opened)->Dispose();
    // The file already exists with content, and CreateFile empties it: the length is 0.
    auto created = fi->CreateFile("Root/x/b.json");
    ASSERT_TRUE(created);
    EXPECT_EQ(*(*created)->Length(), 0);
    (*created)->Dispose();

    ASSERT_TRUE(fi->DeleteFile("Root/x/b.json"));
    EXPECT_FALSE(*fi->FileExists("Root/x/b.json"));
    ASSERT_TRUE(fi->DeleteDirectory("Root/x"));
    EXPECT_FALSE(fs::exists(Stored("x")));

    std::vector<std::shared_ptr<AndroidCoreAppFileInterface>> heard;
    // The handler is added after Connect has returned and still hears of the connection, exactly
    // once, when the runner is pumped.
    connection->OnConnected.Add([&](auto connected) { heard.push_back(connected); });
    runner.RunPending();
    EXPECT_EQ(heard, std::vector<std::shared_ptr<AndroidCoreAppFileInterface>>{fi});
}

TEST_F(AndroidFileInterface, EveryEscapeFailsBeforeAnyCallAndTheServiceConfinesItselfToo) {
    auto connection = Connect();
    auto fi = connection->FileInterface();
    // "Rootx/y" begins with the letters of the root but lies beside it. "Root/./x" would stay
    // inside and is refused all the same. The explicit length of 8 keeps the zero byte and the
    // letter after it in the last path.
    const std::string paths[] = {"Rootx/y",  "Root/../com.me/secret", "Root/a/../../b",
                                 "Root/./x", "/etc/passwd",           std::string("Root/a\0b", 8)};
    int calls = host->CallsServed();
    for (const std::string& path : paths) {
        EXPECT_EQ(fi->CreateFile(path).error().detail, path + " does not start with root");
        EXPECT_EQ(fi->GetFiles(path, std::nullopt, SearchOption::AllDirectories).error().detail,
                  path + " does not start with root");
        EXPECT_EQ(fi->MoveFile("Root/a", path).error().detail, path + " does not start with root");
    }
    // The unchanged count proves that the refusals were made on the client's side, before the
    // service was asked.
    EXPECT_EQ(host->CallsServed(), calls);

    // A client that skips those checks still cannot leave the storage.
    testing::TempFolder elsewhere;
    // The link lies inside the storage and points out of it, so its path looks harmless as text
    // and has to be resolved to be refused.
    fs::create_symlink(elsewhere.Path(), Stored("link"));
    auto tracker = android::ExceptionTracker::Get();
    // Talks to the service library directly, without AndroidCoreAppFileInterface and its path
    // checks.
    platform::android::SimulatedFileServiceLibrary direct(device.Path().string(), "com.me");
    struct Capture : platform::android::IConnectionCallbacks {
        std::shared_ptr<platform::android::IFileService> service;
        std::atomic<bool> connected{false};
        void SetNativeObject(std::shared_ptr<platform::android::INativeConnection>) override {}
        void Connected(std::shared_ptr<platform::android::IFileService> s) override {
            // The service is stored before the atomic flag is set, so a thread that sees connected
            // as true also sees the service. Swapping the two lines would break that.
            service = std::move(s);
            connected = true;
        }
        void NullBinding() override {}
        void Died() override {}
        void Disconnected() override {}
    };
    auto capture = std::make_shared<Capture>();
    ASSERT_TRUE(direct.GetBound(capture, "com.other", "any"));
    ASSERT_TRUE(Eventually([&] { return capture->connected.load(); }));
    for (const std::string servicePath : {"/../com.me/x", "/link/x", "relative/x"}) {
        EXPECT_FALSE(capture->service->CreateFile(servicePath, *tracker)) << servicePath;
        // The service reports errors through the tracker, while the returned object is merely
        // empty.
        ASSERT_TRUE(tracker->ExceptionMessage()) << servicePath;
        EXPECT_EQ(*tracker->ExceptionMessage(), servicePath + ": outside the storage");
    }
    // Refusing is not enough: nothing may have been created at the targets of the link or of the
    // ".." path either.
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
    EXPECT_FALSE(fs::exists(device / "storage" / "com.me" / "x"));
}

TEST_F(AndroidFileInterface, AServiceErrorCarriesItsMessageAndLeavesTheTrackerClean) {
    auto connection = Connect();
    auto fi = connection->FileInterface();
    ASSERT_TRUE(WriteAllText(*fi, "Root/a.txt", "a"));
    // Trackers are pooled. The same idle count after the failed call shows that its tracker was
    // given back.
    std::size_t idle = android::ExceptionTracker::IdleCount();
    host->FailNextCall("the disk is on fire");
    auto failed = fi->OpenFile("Root/a.txt");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().detail, "the disk is on fire");
    EXPECT_EQ(failed.error().code, core::ErrorCode::Io);
    EXPECT_EQ(android::ExceptionTracker::IdleCount(), idle);
    EXPECT_EQ(*ReadAllText(*fi, "Root/a.txt"), "a");  // the next calls do not see the old message

    host->GiveNoDescriptorNextCall();
    // With neither a descriptor nor a message from the service, the client falls back to this
    // general text.
    EXPECT_EQ(fi->OpenFile("Root/a.txt").error().detail, "Something went wrong!");
    EXPECT_EQ(fi->OpenFile("Root/missing.txt").error().code, core::ErrorCode::Io);
}

TEST_F(AndroidFileInterface, StreamsAndLocksCheckTheirArguments) {
    auto connection = Connect();
    auto fi = connection->FileInterface();
    auto stream = fi->CreateFile("Root/s.bin");
    ASSERT_TRUE(stream);
    std::vector<std::uint8_t> buffer(11);
    // Offset 2 plus count 10 is 12, one more than the 11 bytes of the buffer.
    EXPECT_EQ((*stream)->Read(buffer, 2, 10).error().detail, "offset + size is bigger than array length");
    EXPECT_EQ((*stream)->Read(buffer, 0, -1).error().detail, "Count is negative!");
    EXPECT_EQ((*stream)->Write(buffer, -1, 1).error().detail, "Offset is negative!");
    // 7 is not a declared origin, so it must be refused and not treated as one of the known ones.
    EXPECT_FALSE((*stream)->Seek(0, static_cast<Stream::SeekOrigin>(7)));
    // Offset 1 plus count 10 is exactly 11, the largest range that fits. The file now holds 10
    // bytes, so 4 back from the end is position 6.
    ASSERT_TRUE((*stream)->Write(buffer, 1, 10));
    EXPECT_EQ(*(*stream)->Seek(-4, Stream::SeekOrigin::End), 6);
    (*stream)->Dispose();
    (*stream)->Dispose();
    // Disposing twice was harmless, and later calls return an error instead of using the closed
    // stream.
    EXPECT_EQ((*stream)->Length().error().detail, "Already disposed!");
    EXPECT_EQ((*stream)->Read(buffer).error().detail, "Already disposed!");

    auto lock = fi->CreateLockFile("Root/l.lock");
    ASSERT_TRUE(lock && (*lock)->Lock());
    (*lock)->Dispose();
    EXPECT_EQ((*lock)->Lock().error().detail, "Object already disposed! Root/l.lock");
    EXPECT_EQ((*lock)->Unlock().error().detail, "Object already disposed! Root/l.lock");

    // A null argument gives an error that names the parameter, not a crash.
    EXPECT_NE(android::ParcelStream::Open(nullptr, "r+").error().detail.find("parcelDescr"), std::string::npos);
    EXPECT_NE(android::ParcelStreamFileLock::Create(nullptr, "x").error().detail.find("parcelStream"),
              std::string::npos);
}

TEST_F(AndroidFileInterface, ALockFileOfTheServiceExcludesOtherProcessesAndOtherLocks) {
    auto connection = Connect();
    auto fi = connection->FileInterface();
    auto child = testing::ChildProcess::Spawn({testing::BuiltProgram("lock_holder"), "native", Stored("shared.lock")});
    // Waits until the child reports that it holds the lock. Without this the test could take the
    // lock first.
    ASSERT_EQ(child->ReadLine(), "locked");
    auto lock = fi->CreateLockFile("Root/shared.lock");
    ASSERT_TRUE(lock);
    auto start = std::chrono::steady_clock::now();
    core::Status refused = (*lock)->Lock();
    // Lock must refuse at once and not wait for the holder, so the time it takes is checked as
    // well.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().detail, "Cannot lock file");

    // The end of its input makes the child exit. Wait returns only when it is gone, so its lock is
    // released before the next attempt.
    child->CloseInput();
    EXPECT_EQ(child->Wait(), 0);
    ASSERT_TRUE((*lock)->Lock());
    // The first lock is still held by this same process. Locks that belong to a process as a whole
    // would let the second one through.
    auto other = fi->CreateLockFile("Root/shared.lock");
    ASSERT_TRUE(other);
    EXPECT_EQ((*other)->Lock().error().detail, "Cannot lock file");
}

TEST_F(AndroidFileInterface, SeveralThreadsShareOneStorage) {
    auto connection = Connect();
    auto fi = connection->FileInterface();
    std::vector<std::thread> threads;
    // The threads only count failures, and the check comes after they have all been joined.
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 15; ++i) {
                std::string path = "Root/t" + std::to_string(t) + ".txt", text = std::to_string(i);
                // Each thread has its own file, so it must read back exactly what it just wrote,
                // whatever the others do. A failed read counts as a mismatch, because no text
                // written here is empty.
                if (!WriteAllText(*fi, path, text) || ReadAllText(*fi, path).value_or("") != text) ++failures;
                // Runs for i = 0, 5 and 10. An error counts as a failure too, since value_or turns
                // it into true.
                if (i % 5 == 0) fi->FileExists("Root/none").value_or(true) ? ++failures : 0;
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace storage
