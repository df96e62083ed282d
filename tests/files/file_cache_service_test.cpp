/*
 * Exercises a disk cache that maps keys to content files with generated names and records them in
 * a JSON index. A store or lookup first claims its key through a handle, and a second claimant of
 * that key waits until the first lets go. Stores change the entries in memory, a recurring save
 * cycle brings the index up to date on disk, and a newly opened service reads it back and drops
 * entries it cannot use. The tests follow that path with failing writers, damaged indexes, a
 * deleted folder and stores that overlap saves. The handle tests at the end cover waiting,
 * cancelling and repeated disposal across threads.
 */
#include "files/cache/file_cache_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <regex>
#include <set>
#include <stdexcept>
#include <thread>

#include "core/log.h"
#include "files/cache/cache_index.h"
#include "tests/files/files_harness.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using testing::EventuallyFile;
using testing::Home;
using testing::ReadAll;
using testing::TempFolder;
using testing::WriteAll;
using namespace std::chrono_literals;

// The coroutine reads bytes from the lambda object, not from its own frame, so the function object
// has to stay alive until the task has finished.
FileCacheService::WriteData Writes(std::string bytes) {
    return [bytes](platform::WritableFile& file) -> core::Task<core::Status> { co_return file.Write(bytes); };
}

class CacheTest : public ::testing::Test {
protected:
    // Constructs a new service each time instead of going through FileCacheService::Open, which
    // shares one instance per folder. That is what lets a test play a restart.
    std::shared_ptr<FileCacheService> Open() { return std::make_shared<FileCacheService>(folder.Path(), home.Exec()); }
    fs::path Directory() const { return folder / FileCacheService::kDirectoryName; }
    fs::path Index() const { return Directory() / FileCacheService::kIndexName; }

    // The key stays claimed while the returned handle is held. Store and Info drop theirs on
    // return, which is why they can be called back to back on one key; a test that keeps a handle
    // makes later claims of that key wait.
    HandlePtr Claim(FileCacheService& cache, const std::string& key) {
        auto handle = home.Run(cache.GetHandleAsync(key));
        EXPECT_TRUE(handle) << handle.error();
        return *handle;
    }
    core::Status Store(FileCacheService& cache, const std::string& key, FileCacheService::WriteData write,
                       const std::string& hash = "h1") {
        HandlePtr handle = Claim(cache, key);
        return home.Run(cache.AddFileAsync(handle, std::move(write), hash));
    }
    // An empty path in the result means that the key has no cached copy.
    FileCacheService::FileInfo Info(FileCacheService& cache, const std::string& key) {
        HandlePtr handle = Claim(cache, key);
        return cache.GetFileInfo(handle);
    }
    // The filter accepts every key. A failure is recorded and turned into an empty list, so the
    // calling test goes on to its own checks.
    std::vector<std::string> Keys(FileCacheService& cache) {
        auto keys = home.Run(cache.GetLocalKeys([](const std::string&) { return true; }));
        EXPECT_TRUE(keys);
        return keys ? *keys : std::vector<std::string>{};
    }
    // An index written by hand, with the content files it names.
    void WriteIndex(const std::string& text) { WriteAll(Index(), text); }
    // Writes 16 byte values, firstByte followed by 1 to 15, so one number tells the content files
    // apart. FileOf must use the same pattern, or the element would point at a file no test
    // created.
    static std::string Element(const std::string& key, const std::string& hash, int firstByte) {
        std::string bytes = std::to_string(firstByte);
        for (int i = 1; i < 16; ++i) bytes += "," + std::to_string(i);
        return R"({"Key":")" + key + R"(","Hash":")" + hash + R"(","FileBytes":[)" + bytes + "]}";
    }
    // Takes the name from CacheEntry itself. FileOf(1) has the bytes 1, 1, 2, 3, 4 and so on,
    // which gives 03020101-0504-0706-0809-0a0b0c0d0e0f.
    static std::string FileOf(int firstByte) {
        CacheEntry entry;
        entry.FileBytes[0] = static_cast<std::uint8_t>(firstByte);
        for (int i = 1; i < 16; ++i) entry.FileBytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        return entry.FileName();
    }

    TempFolder folder;
    Home home;
    core::CapturingLogSink log;
};

TEST(CacheEntryTest, FileNameIsTheGuidInItsMixedEndianTextForm) {
    CacheEntry entry;
    // Multiples of 17 give the bytes 00, 11, 22 up to ff, so each digit pair shows where its byte
    // went. The first four bytes appear reversed, the next two pairs are each swapped, and the
    // last eight keep their order.
    for (int i = 0; i < 16; ++i) entry.FileBytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 17);
    EXPECT_EQ(entry.FileName(), "33221100-5544-7766-8899-aabbccddeeff");
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) {
        entry.FileBytes = NewFileBytes();
        std::string name = entry.FileName();
        // The pattern asks for a random GUID: a 4 at the start of the third group and 8, 9, a or b
        // at the start of the fourth. As the third group is swapped in text, that 4 is the high
        // half of byte 7, not of byte 6.
        EXPECT_TRUE(
            std::regex_match(name, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 200u);
}

TEST_F(CacheTest, AFirstStartCreatesTheFolderReadsNothingAndHandsOutHandlesAtOnce) {
    auto cache = Open();
    EXPECT_TRUE(fs::is_directory(Directory()));
    EXPECT_FALSE(fs::exists(Index()));
    auto claim = cache->GetHandleAsync("a");
    // The callback is empty, so nothing pumps the main queue. The claim has to finish without a
    // posted callback.
    auto outcome = core::RunUntilDone(
        std::move(claim), [] {}, 1);
    ASSERT_TRUE(outcome.has_value()) << "a free key is claimed without waiting";
    EXPECT_TRUE(outcome->Value());
    // A folder without an index is the normal first start and must not be logged as an error.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CacheTest, AStoredKeySurvivesARestartThroughTheIndexInItsExactFormat) {
    std::string path;
    {
        // The inner scope ends this service before the next one opens, so what the second one
        // knows can only come from disk.
        auto cache = Open();
        ASSERT_TRUE(Store(*cache, "icons/a b.png", Writes("content"), "hash-1"));
        auto info = Info(*cache, "icons/a b.png");
        path = info.path;
        EXPECT_EQ(info.hash, "hash-1");
        EXPECT_EQ(fs::path(path).parent_path(), Directory());
        EXPECT_EQ(ReadAll(path), "content");
        // The index appears on its own within the save cycle.
        ASSERT_TRUE(
            EventuallyFile(Index(), [](const std::string& t) { return t.find("icons/a b.png") != std::string::npos; }));
        std::string name = fs::path(path).filename().string();
        auto entries = ParseCacheIndex(ReadAll(Index()));
        ASSERT_TRUE(entries);
        ASSERT_EQ(entries->size(), 1u);
        EXPECT_EQ((*entries)[0]->FileName(), name);
        // Fixes the member order Key, Hash, FileBytes and the absence of whitespace, which the
        // parsed comparison above would not notice.
        EXPECT_THAT(ReadAll(Index()),
                    ::testing::StartsWith(R"({"Entries":[{"Key":"icons/a b.png","Hash":"hash-1","FileBytes":[)"));
    }
    auto again = Open();
    auto info = Info(*again, "icons/a b.png");
    EXPECT_EQ(info.path, path);
    EXPECT_EQ(info.hash, "hash-1");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CacheTest, StoringACachedKeyAgainReplacesItsFileUnderANewName) {
    auto cache = Open();
    ASSERT_TRUE(Store(*cache, "k", Writes("old"), "h1"));
    // Has to be read before the second store, because afterwards Info gives only the new path.
    std::string oldPath = Info(*cache, "k").path;
    ASSERT_TRUE(Store(*cache, "k", Writes("new"), "h2"));
    auto info = Info(*cache, "k");
    EXPECT_NE(info.path, oldPath);
    EXPECT_FALSE(fs::exists(oldPath));
    EXPECT_EQ(ReadAll(info.path), "new");
    EXPECT_EQ(info.hash, "h2");
}

TEST_F(CacheTest, AStoreThatFailsOrIsCancelledLeavesNoCopyAtAll) {
    struct Case {
        const char* name;
        FileCacheService::WriteData write;
    };
    std::vector<Case> cases = {
        {"error after 1 KiB",
         [](platform::WritableFile& file) -> core::Task<core::Status> {
             static_cast<void>(file.Write(std::string(1024, 'x')));
             co_return core::Fail(core::ErrorCode::Unavailable, "connection reset");
         }},
        {"cancelled",
         [](platform::WritableFile& file) -> core::Task<core::Status> {
             static_cast<void>(file.Write(std::string(1024, 'x')));
             co_return core::Fail(core::ErrorCode::Cancelled, "stopped");
         }},
        {"throws",
         [](platform::WritableFile& file) -> core::Task<core::Status> {
             static_cast<void>(file.Write(std::string(1024, 'x')));
             throw std::runtime_error("writer broke");
             // Never reached, but needed: without a co_return the lambda would be no coroutine,
             // and the exception would leave the call itself instead of being raised inside the
             // task.
             co_return core::Ok();
         }},
    };
    auto cache = Open();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cached copy. A failed replacement must therefore remove the old
        // file and entry as well as the partial new one, and the key ends up uncached.
        ASSERT_TRUE(Store(*cache, "k", Writes("good old copy")));
        std::string oldPath = Info(*cache, "k").path;
        EXPECT_FALSE(Store(*cache, "k", c.write));
        EXPECT_TRUE(Info(*cache, "k").path.empty());
        EXPECT_FALSE(fs::exists(oldPath));
        EXPECT_THAT(Keys(*cache), ::testing::IsEmpty());
        std::size_t files = 0;
        // The index is left out of the count because the save cycle may or may not have written it
        // by now.
        for (auto& item : fs::directory_iterator(Directory()))
            if (item.path().filename() != FileCacheService::kIndexName) ++files;
        EXPECT_EQ(files, 0u) << "no partial file is left";
    }
}

TEST_F(CacheTest, AnEmptyDownloadIsKeptWithAnErrorAndDroppedAtTheNextStart) {
    std::string path;
    {
        auto cache = Open();
        // Zero bytes count as a successful store: the key gets a path, and only the log reports
        // the problem. The entry is usable until the next start drops it.
        ASSERT_TRUE(Store(*cache, "empty", Writes("")));
        path = Info(*cache, "empty").path;
        EXPECT_FALSE(path.empty());
        EXPECT_EQ(log.Count(core::LogLevel::Error, "Downloaded empty but stream size is 0!"), 1);
    }
    auto again = Open();
    EXPECT_TRUE(Info(*again, "empty").path.empty());
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(CacheTest, TheIndexReadDropsWhatItCannotTrustAndKeepsTheRest) {
    fs::create_directories(Directory());
    // Numbers 3 and 7 get no file on purpose, and number 2 gets an empty one. These are the two
    // ways an entry can be well formed and still have no usable content.
    WriteAll(Directory() / FileOf(1), "one");
    WriteAll(Directory() / FileOf(2), "");
    WriteAll(Directory() / FileOf(4), "dup second");
    WriteAll(Directory() / FileOf(5), "dup third");
    WriteAll(Directory() / FileOf(6), "six");
    // The key dup appears three times. Its first element names file 7, which does not exist, so
    // the second with file 4 is taken, and the third is ignored although file 5 exists. A valid
    // element comes last to show that the damaged ones before it do not end the read.
    WriteIndex(R"({"Entries":[)" + Element("one", "h", 1) + "," + Element("missing", "h", 3) + "," +
               Element("empty", "h", 2) + "," + Element("dup", "first-missing", 7) + "," + Element("dup", "second", 4) +
               "," + Element("dup", "third", 5) + "," +
               R"({"Key":"short","Hash":"h","FileBytes":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]},)" +
               R"({"Key":"long","Hash":"h","FileBytes":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17]},)" +
               R"({"Key":"big","Hash":"h","FileBytes":[256,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]},)" +
               R"({"Key":"negative","Hash":"h","FileBytes":[-1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]},)" +
               R"({"Key":6,"Hash":"h","FileBytes":[6,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]},)" + Element("six", "h", 6) +
               "]}");
    auto cache = Open();
    EXPECT_THAT(Keys(*cache), ::testing::UnorderedElementsAre("one", "dup", "six"));
    EXPECT_EQ(Info(*cache, "dup").hash, "second");
    EXPECT_FALSE(fs::exists(Directory() / FileOf(2))) << "the empty file is deleted";
    EXPECT_TRUE(fs::exists(Directory() / FileOf(5))) << "other files are left alone";
    int elementErrors = 0;
    for (auto& line : log.Lines()) {
        EXPECT_EQ(line.level, core::LogLevel::Error) << line.text;
        // The text is also part of the hash "first-missing", so this covers the dropped first
        // element of dup too.
        EXPECT_EQ(line.text.find("missing"), std::string::npos) << "a missing file is dropped silently";
        if (line.text.find("Exception while reading cache entry:$.Entries[") == 0) ++elementErrors;
    }
    // One error for each malformed element: 15 bytes, 17 bytes, a value of 256, a value of -1, and
    // a key that is a number.
    EXPECT_EQ(elementErrors, 5);
}

TEST_F(CacheTest, AnIndexThatIsNotJsonGivesOneErrorAndAnEmptyCache) {
    // Two texts are not valid JSON, one cut off and one plain words. The other two are valid but
    // have the wrong shape: Entries as an object, and an array at the top level.
    for (std::string text : {std::string(R"({"Entries":[{"Key":"a","Ha)"), std::string("not json at all"),
                             std::string(R"({"Entries":{}})"), std::string("[]")}) {
        SCOPED_TRACE(text);
        fs::remove_all(Directory());
        WriteAll(Directory() / FileOf(1), "one");
        WriteIndex(text);
        // Needed because each pass expects exactly one line in total.
        log.Clear();
        auto cache = Open();
        EXPECT_THAT(Keys(*cache), ::testing::IsEmpty());
        auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, core::LogLevel::Error);
        EXPECT_THAT(lines[0].text, ::testing::StartsWith("Exception while reading cache file:"));
    }
    fs::remove_all(Directory());
    WriteAll(Directory() / FileOf(1), "one");
    // A UTF-8 byte order mark in front of a valid index must be accepted. The mark needs an
    // ordinary literal, since a raw string would keep the escapes as text.
    WriteIndex("\xEF\xBB\xBF{\"Entries\":[" + Element("bom", "h", 1) + "]}");
    auto cache = Open();
    EXPECT_THAT(Keys(*cache), ::testing::ElementsAre("bom"));
}

TEST_F(CacheTest, KeysFromOutsideNeverNameAFile) {
    auto cache = Open();
    // The length 10 keeps the null character and what follows it in the key: 3 characters, the
    // null, then 6 more. The empty string is a valid key as well.
    for (std::string key : {std::string("../../escaped"), std::string("/etc/passwd"), std::string("a/../../b"),
                            std::string("nul\0inside", 10), std::string("")}) {
        ASSERT_TRUE(Store(*cache, key, Writes("x")));
        auto info = Info(*cache, key);
        // Whatever the key holds, the file lies directly in the cache folder, because its name
        // comes from the entry's generated bytes and not from the key.
        EXPECT_EQ(fs::path(info.path).parent_path(), Directory()) << key;
    }
    EXPECT_FALSE(fs::exists(folder / "escaped"));
    EXPECT_EQ(Keys(*cache).size(), 5u);
}

TEST_F(CacheTest, DeletingAllLeavesAnEmptyIndexAndNoFiles) {
    auto cache = Open();
    ASSERT_TRUE(Store(*cache, "a", Writes("1")));
    ASSERT_TRUE(Store(*cache, "b", Writes("2")));
    ASSERT_TRUE(home.Run(cache->DeleteAllCachedFiles()));
    // Read at once and without waiting, so the empty index must be on disk by the time the delete
    // completes.
    EXPECT_EQ(ReadAll(Index()), R"({"Entries":[]})");
    EXPECT_THAT(Keys(*cache), ::testing::IsEmpty());
    // The one remaining item is the index itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(Directory()), fs::directory_iterator()), 1);
}

TEST_F(CacheTest, ADirectoryDeletedFromOutsideIsForgottenEachCycleUntilAStoreBringsItBack) {
    auto cache = Open();
    ASSERT_TRUE(Store(*cache, "a", Writes("1")));
    fs::remove_all(Directory());
    const char* message = "Cache directory was deleted, cleaning entries!!";
    // Two messages show that the check repeats in every cycle and does not stop after the first
    // report.
    ASSERT_TRUE(home.PumpUntil([&] { return log.Count(core::LogLevel::Information, message) >= 2; }, 3500ms))
        << "logged at every cycle";
    EXPECT_THAT(Keys(*cache), ::testing::IsEmpty());
    ASSERT_TRUE(Store(*cache, "b", Writes("2")));
    EXPECT_TRUE(EventuallyFile(Index(), [](const std::string& t) { return t.find("\"b\"") != std::string::npos; }));
}

TEST_F(CacheTest, AnUnwritableIndexIsLoggedOnceAndWrittenAgainAfterTheNextChange) {
    auto cache = Open();
    // A folder with something in it now sits under the index's name, so no file can be written or
    // renamed into that place.
    fs::create_directories(Index() / "in-the-way");
    ASSERT_TRUE(Store(*cache, "a", Writes("1")));
    ASSERT_TRUE(home.PumpUntil([&] { return log.Contains("Exception while saving cache file:"); }, 2500ms));
    // Leaves time for further cycles. If a failed save were retried by itself, a second error
    // would appear here.
    home.PumpFor(1500ms);
    int errors = 0;
    for (auto& line : log.Lines()) errors += line.text.find("Exception while saving cache file:") == 0;
    EXPECT_EQ(errors, 1) << "the flag is cleared after a failed save";
    fs::remove_all(Index());
    // Clearing the obstacle is not enough, as no save is pending any more. This store marks the
    // index as changed again.
    ASSERT_TRUE(Store(*cache, "b", Writes("2")));
    EXPECT_TRUE(EventuallyFile(Index(), [](const std::string& t) { return t.find("\"b\"") != std::string::npos; }));
}

TEST_F(CacheTest, EntriesStoredWhileSavesRunAllReachTheDisk) {
    // A large index makes each save last long enough for stores to land in the middle of one.
    fs::create_directories(Directory());
    std::vector<CacheEntry> bulk;
    for (int i = 0; i < 10000; ++i) {
        bulk.push_back({"bulk/" + std::to_string(i), "h", NewFileBytes()});
        // Each entry needs a file with at least one byte, because the read drops entries whose
        // file is absent or empty.
        WriteAll(Directory() / bulk.back().FileName(), "x");
    }
    WriteIndex(WriteCacheIndex(bulk));
    auto cache = Open();
    ASSERT_EQ(Keys(*cache).size(), 10000u);
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(Store(*cache, "late/" + std::to_string(i), Writes("y")));
        // Asks for a save right after each store, while the varying pause of 0 to 6 ms moves the
        // next store to different points of a running save.
        cache->SaveIfBehind();
        std::this_thread::sleep_for(std::chrono::milliseconds(i % 7));
    }
    // An index that does not parse only means another try. A store that a running save missed and
    // nobody noted would keep the count below 40 for good, since no later change would trigger a
    // save.
    ASSERT_TRUE(EventuallyFile(Index(), [](const std::string& t) {
        auto entries = ParseCacheIndex(t);
        if (!entries) return false;
        int late = 0;
        for (auto& e : *entries) late += e && e->Key.starts_with("late/");
        return late == 40;
    }));
}

TEST_F(CacheTest, TwoServicesOfOneFolderAreOne) {
    auto first = FileCacheService::Open(folder.Path(), home.Exec());
    // The added "." spells the same folder differently, so the lookup must compare normalised
    // paths and not the text.
    auto second = FileCacheService::Open(folder.Path() / ".", home.Exec());
    EXPECT_EQ(first, second);
}

class HandleTest : public CacheTest {};

TEST_F(HandleTest, ASecondClaimantWaitsUntilTheFirstDisposesFromAnotherThread) {
    auto cache = Open();
    HandlePtr first = Claim(*cache, "k");
    // The outer optional tells whether the claim has finished, the Result whether it succeeded,
    // and only below both is the handle.
    std::optional<core::Result<HandlePtr>> second;
    core::Spawn<core::Result<HandlePtr>>(core::LifetimeToken::Forever(), cache->GetHandleAsync("k"),
                                         [&](const auto& o) { second = o.Value(); });
    home.PumpFor(100ms);
    EXPECT_FALSE(second.has_value());
    // The second Dispose must do nothing. The release happens on a foreign thread, yet the waiting
    // claim completes through the main queue that the test pumps.
    std::thread([&] {
        first->Dispose();
        first->Dispose();
    }).join();
    ASSERT_TRUE(home.PumpUntil([&] { return second.has_value(); }));
    ASSERT_TRUE(*second);
    // Disposing the first again frees nothing of the second's claim.
    first->Dispose();
    // A third claimant makes a wrong release visible: had the repeated Dispose freed the key, this
    // claim would be granted although the second still holds it.
    std::optional<core::Result<HandlePtr>> third;
    core::Spawn<core::Result<HandlePtr>>(core::LifetimeToken::Forever(), cache->GetHandleAsync("k"),
                                         [&](const auto& o) { third = o.Value(); });
    home.PumpFor(100ms);
    EXPECT_FALSE(third.has_value());
    (**second)->Dispose();
    EXPECT_TRUE(home.PumpUntil([&] { return third.has_value(); }));
}

TEST_F(HandleTest, RacingDoubleDisposesNeverFreeTheNextHoldersClaim) {
    auto cache = Open();
    // The overlap of two disposals depends on timing, so many rounds are needed for a useful
    // chance of hitting it.
    for (int round = 0; round < 200; ++round) {
        HandlePtr first = Claim(*cache, "k");
        std::optional<core::Result<HandlePtr>> next;
        // This claim must be waiting before the threads start. The first Dispose then hands the
        // key over while the other may still be running.
        core::Spawn<core::Result<HandlePtr>>(core::LifetimeToken::Forever(), cache->GetHandleAsync("k"),
                                             [&](const auto& o) { next = o.Value(); });
        std::atomic<bool> go{false};
        std::thread a([&] {
            // Both threads spin until the flag is set, so their Dispose calls start as close
            // together as possible.
            while (!go) {
            }
            first->Dispose();
        });
        std::thread b([&] {
            while (!go) {
            }
            first->Dispose();
        });
        go = true;
        a.join();
        b.join();
        ASSERT_TRUE(home.PumpUntil([&] { return next.has_value(); }));
        ASSERT_TRUE(*next);
        // The key is held by the next claimant only: a new claim must wait.
        std::optional<core::Result<HandlePtr>> after;
        core::Spawn<core::Result<HandlePtr>>(core::LifetimeToken::Forever(), cache->GetHandleAsync("k"),
                                             [&](const auto& o) { after = o.Value(); });
        // Runs what is already posted, so a claim granted by mistake would show up before the
        // check.
        home.queue.Drain();
        ASSERT_FALSE(after.has_value()) << "round " << round;
        (**next)->Dispose();
        // The last claimant must get the key and give it back, or the next round's first Claim
        // would wait.
        ASSERT_TRUE(home.PumpUntil([&] { return after.has_value(); }));
        (**after)->Dispose();
    }
}

TEST_F(HandleTest, AWaitingClaimantStopsWithCancelledAndTakesNothing) {
    auto cache = Open();
    HandlePtr first = Claim(*cache, "k");
    std::stop_source stop;
    std::optional<core::Result<HandlePtr>> waiting;
    core::Spawn<core::Result<HandlePtr>>(core::LifetimeToken::Forever(), cache->GetHandleAsync("k", stop.get_token()),
                                         [&](const auto& o) { waiting = o.Value(); });
    home.PumpFor(50ms);
    // The stop comes from another thread, while the waiter's result is still delivered through the
    // pumped queue.
    std::thread([&] { stop.request_stop(); }).join();
    ASSERT_TRUE(home.PumpUntil([&] { return waiting.has_value(); }));
    ASSERT_FALSE(*waiting);
    EXPECT_EQ(waiting->error().code, core::ErrorCode::Cancelled);
    first->Dispose();
    // A cancelled waiter must also have left the line. Otherwise the disposal would pass the key
    // to it and this claim would wait on nobody.
    EXPECT_TRUE(Claim(*cache, "k")) << "the key is free after the holder goes";
}

TEST_F(HandleTest, AClaimantWaitingOnALongHoldUsesNoCpu) {
    auto cache = Open();
    HandlePtr first = Claim(*cache, "k");
    std::optional<core::Result<HandlePtr>> waiting;
    core::Spawn<core::Result<HandlePtr>>(core::LifetimeToken::Forever(), cache->GetHandleAsync("k"),
                                         [&](const auto& o) { waiting = o.Value(); });
    // Adds user and system time in microseconds for the whole process, so work done on pool
    // threads is counted as well.
    auto cpu = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_utime.tv_sec * 1e6 + usage.ru_utime.tv_usec + usage.ru_stime.tv_sec * 1e6 +
               usage.ru_stime.tv_usec;
    };
    double before = cpu();
    std::this_thread::sleep_for(2s);
    double used = (cpu() - before) / 1e6;
    // The limit is a tenth of one core over 2 s. A thread that polled without pause would use
    // nearly the full 2 s.
    EXPECT_LT(used, 0.2) << "seconds of CPU over a 2 s hold";
    first->Dispose();
    // Shows that the idle waiter still wakes, and lets it finish before the local variable its
    // callback writes to goes away.
    EXPECT_TRUE(home.PumpUntil([&] { return waiting.has_value(); }));
}

}  // namespace
}  // namespace files
