/*
 * Tests SqliteStoredSettings on real database files, mostly by closing a store and opening it
 * again to see what reached the disk. Tests that need a process to die or run out of descriptors
 * fork a child, which reports through its exit status while the parent inspects the file. Two
 * groups of tests mark a boundary: a damaged file is set aside and replaced by an empty store,
 * whereas trouble around a good file makes Open fail and leaves that file byte for byte as it was.
 */
#include "platform/sqlite_stored_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "platform/file_io.h"
#include "tests/platform/crashing_vfs.h"
#include "tests/platform/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, and every Open() within a test meets the same file, so a second
// call sees what the first store left behind.
class SqliteStoredSettingsTest : public ::testing::Test {
protected:
    fs::path File() const { return _folder / SqliteStoredSettings::kFileName; }

    // A failure is recorded but does not stop the test, and the result is then null.
    std::unique_ptr<SqliteStoredSettings> Open() {
        auto opened = SqliteStoredSettings::Open(File());
        EXPECT_TRUE(opened) << opened.error();
        return opened ? std::move(opened).value() : nullptr;
    }

    // Runs fixed SQL on a second connection, as another process would.
    void Exec(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // Matches copies of journals as well as of the database. Directory order is unspecified, so
    // the list is sorted; a plain ".corrupt-1" then comes before ".corrupt-1-wal".
    std::vector<fs::path> CorruptCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_folder.Path())) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    testing::TempFolder _folder;
};

bool LoggedError(const core::CapturingLogSink& log) {
    for (const auto& line : log.Lines()) {
        if (line.level == core::LogLevel::Error) return true;
    }
    return false;
}

// The generation is part of the text, so comparing the whole string tells one generation's save
// from another's.
std::string GameData(int generation) {
    // Tens of kilobytes, as the save game is.
    std::string json = "{\"generation\":" + std::to_string(generation) + ",\"animals\":[";
    for (int i = 0; i < 600; ++i)
        json += (i ? "," : "") + std::string("{\"name\":\"animal") + std::to_string(i) + "\"}";
    return json + "]}";
}

TEST_F(SqliteStoredSettingsTest, ValuesSurviveCloseAndReopen) {
    {
        auto store = Open();
        ASSERT_TRUE(store);
        store->SetInt("MusicEnabled", 1);
        store->SetInt("SoundsEnabled", 0);
        // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an
        // int before the minus sign is applied.
        store->SetInt("SAVE_FILE_VERSION", -2147483647 - 1);
        store->SetString("gamedata", GameData(7));
        store->SetString("CrossPromoABIdentifier", "B");
        // Flushed before it is deleted, so the deletion has to remove a row already in the file
        // and not merely cancel a pending change.
        store->SetString("doomed", "x");
        ASSERT_TRUE(store->Flush());
        store->DeleteKey("doomed");
        store->SetInt("VibrationEnabled", 1);
        // No flush: closing must write these too.
    }
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("MusicEnabled", -1), 1);
    EXPECT_EQ(store->GetInt("SoundsEnabled", -1), 0);
    EXPECT_EQ(store->GetInt("SAVE_FILE_VERSION"), -2147483647 - 1);
    EXPECT_EQ(store->GetInt("VibrationEnabled"), 1);
    EXPECT_EQ(store->GetString("gamedata"), GameData(7));
    EXPECT_EQ(store->GetString("CrossPromoABIdentifier"), "B");
    EXPECT_FALSE(store->HasKey("doomed"));
    EXPECT_EQ(store->PendingChangeCount(), 0u);
}

// SQLite converts text that looks like a number when the column has a numeric affinity, so "12" or
// " 3 " could come back changed. The test also requires a getter of the other type to return its
// default instead of converting.
TEST_F(SqliteStoredSettingsTest, TypesSurviveReopenWithoutConversion) {
    {
        auto store = Open();
        store->SetString("looks-like-int", "12");
        store->SetString("looks-like-real", "1.5");
        store->SetString("padded", " 3 ");
        store->SetInt("int", 12);
    }
    auto store = Open();
    EXPECT_EQ(store->GetString("looks-like-int"), "12");
    EXPECT_EQ(store->GetInt("looks-like-int", -1), -1);
    EXPECT_EQ(store->GetString("looks-like-real"), "1.5");
    EXPECT_EQ(store->GetString("padded"), " 3 ");
    EXPECT_EQ(store->GetInt("int"), 12);
    EXPECT_EQ(store->GetString("int", "none"), "none");
}

TEST_F(SqliteStoredSettingsTest, AwkwardKeysAndValuesRoundTrip) {
    // Each text serves both as a value and as part of a key. Quotes, SQL fragments and parameter
    // markers would break or alter a statement that had them pasted in instead of bound.
    const std::vector<std::string> texts = {
        "",
        "it's a \"quoted\" value",
        "'); DROP TABLE settings; --",
        "?1 ?2 :name @x $y",
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xa3 \xe6\x97\xa5\xe6\x9c\xac",
        "line\nbreak\ttab\rreturn",
        std::string("\x01\x02\x7f\x80\xfe\xff", 6),  // bytes that are not UTF-8
        std::string(70'000, 'z'),
    };
    {
        auto store = Open();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            store->SetString("value " + std::to_string(i), texts[i]);
            store->SetInt("key " + texts[i], static_cast<std::int32_t>(i));
        }
    }
    auto store = Open();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The default differs from every text in the list, so an entry that was lost cannot pass
        // for an empty one.
        EXPECT_EQ(store->GetString("value " + std::to_string(i), "<missing>"), texts[i]) << i;
        EXPECT_EQ(store->GetInt("key " + texts[i], -1), static_cast<std::int32_t>(i)) << i;
    }
}

// The child flushes some changes, makes more without flushing, and dies without running destructors.
TEST_F(SqliteStoredSettingsTest, ADeadProcessLeavesExactlyTheFlushedState) {
    // No store is open in the parent here: an SQLite connection must not be carried across a fork.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        core::Log::SetConsole(false);
        auto opened = SqliteStoredSettings::Open(File());
        // The exit code is how the child reports: 2 for a failed open, 3 for a failed flush. The
        // parent expects 0.
        if (!opened) ::_exit(2);
        auto& store = **opened;
        store.SetInt("kept", 1);
        store.SetString("gamedata", GameData(1));
        store.SetString("removed-later", "still here");
        if (!store.Flush()) ::_exit(3);
        // One value of each kind of change, overwritten, added and removed, so that any unflushed
        // change reaching the file shows up in the parent's checks.
        store.SetInt("kept", 2);
        store.SetInt("added-later", 5);
        store.SetString("gamedata", GameData(2));
        store.DeleteKey("removed-later");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    auto store = Open();
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_EQ(store->GetString("gamedata"), GameData(1));
    EXPECT_EQ(store->GetString("removed-later"), "still here");
    EXPECT_FALSE(store->HasKey("added-later"));
}

// Each write and each sync of a flush in turn is where the process dies: whatever the point, the
// reopened store holds one flush's state whole, never part of the next.
TEST(SqliteStoredSettingsCrash, DeathAtAnyWriteOfAFlushLeavesOneWholeState) {
    constexpr int kKeys = 12;
    // Every generation rewrites all the shared keys, adds its own marker and deletes the one
    // before, so a flush applied in part leaves something that disagrees.
    auto writeGeneration = [](IStoredSettings& store, std::int32_t generation) {
        for (int k = 0; k < kKeys; ++k) store.SetInt("key" + std::to_string(k), generation);
        store.SetString("gamedata", GameData(generation));
        store.SetString("only" + std::to_string(generation), "x");
        store.DeleteKey("only" + std::to_string(generation - 1));
    };
    // Returns the generation only when every part agrees, otherwise -1. With key0 at 2 and key7
    // still at 1, the result is -1.
    auto generationOf = [](IStoredSettings& store) -> std::int32_t {
        std::int32_t generation = store.GetInt("key0", -1);
        for (int k = 1; k < kKeys; ++k) {
            if (store.GetInt("key" + std::to_string(k), -1) != generation) return -1;
        }
        if (store.GetString("gamedata") != GameData(generation)) return -1;
        if (!store.HasKey("only" + std::to_string(generation))) return -1;
        if (store.HasKey("only" + std::to_string(generation - 1))) return -1;
        return generation;
    };

    // Each round starts from a new folder and dies one write later than the last. If a flush took
    // 9 writes, rounds 1 to 9 would be killed and round 10 would complete, which ends the loop.
    int crashPoint = 1;
    for (;; ++crashPoint) {
        ASSERT_LT(crashPoint, 1000) << "the flush never completed";
        testing::TempFolder folder;
        const fs::path file = folder / SqliteStoredSettings::kFileName;
        {
            // The store is closed at the end of this block, so generation 1 is in the file and no
            // connection is open when the process forks.
            auto opened = SqliteStoredSettings::Open(file);
            ASSERT_TRUE(opened);
            writeGeneration(**opened, 1);
        }
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            core::Log::SetConsole(false);
            // Installed before Open so that the store's files go through it. The point of death is
            // set only just before Flush, after the store is open and its changes are made.
            testing::InstallCrashingSqliteFiles();
            auto opened = SqliteStoredSettings::Open(file);
            if (!opened) ::_exit(2);
            writeGeneration(**opened, 2);
            testing::KillAtSqliteWrite(crashPoint);
            bool flushed = (*opened)->Flush().has_value();
            ::_exit(flushed ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        bool completed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // Exit codes 2 and 3 are failures of the store, not simulated deaths, so only completion
        // or SIGKILL is accepted.
        ASSERT_TRUE(completed || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
            << "crash point " << crashPoint << ", status " << status;

        auto reopened = SqliteStoredSettings::Open(file);
        ASSERT_TRUE(reopened) << reopened.error();
        std::int32_t generation = generationOf(**reopened);
        // Either whole state is right, since death may come before or after the commit takes hold;
        // a mixture gives -1.
        ASSERT_TRUE(generation == 1 || generation == 2) << "a mix after dying at write " << crashPoint;
        if (completed) {
            EXPECT_EQ(generation, 2);
            break;
        }
    }
    // Completing at point 2 would mean that only one round had died.
    EXPECT_GT(crashPoint, 2) << "the crash layer saw too few writes to mean anything";
}

TEST_F(SqliteStoredSettingsTest, AFailedFlushKeepsChangesForTheNextTry) {
    auto store = Open();
    store->SetInt("before", 1);
    ASSERT_TRUE(store->Flush());
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->DeleteKey("before");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // Takes the write lock at once and holds it, so the store's flush cannot begin its own write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        core::CapturingLogSink log;
        auto flushed = store->Flush();
        ASSERT_FALSE(flushed);
        EXPECT_EQ(flushed.error().code, core::ErrorCode::Locked) << flushed.error();
        EXPECT_NE(flushed.error().detail.find(File().string()), std::string::npos) << flushed.error();
        EXPECT_FALSE(LoggedError(log));  // the returned error is the one report
    }
    // The two values set and the one deletion since the last successful flush.
    EXPECT_EQ(store->PendingChangeCount(), 3u);
    // Reads answer from the pending changes even though none of them is in the file.
    EXPECT_EQ(store->GetString("b"), "two");
    // Made between the failed flush and the next, so the retry has to carry old and new changes
    // together.
    store->SetInt("c", 3);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(store->PendingChangeCount(), 0u);
    // Closes the first store before the next one opens; plain assignment would call Open() while
    // the old one was still alive.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetString("b"), "two");
    EXPECT_EQ(store->GetInt("c"), 3);
    EXPECT_FALSE(store->HasKey("before"));
}

// WAL is the journal mode that SQLite records in the database file, so a separate connection can
// see that the store chose it.
TEST_F(SqliteStoredSettingsTest, UsesAWriteAheadLog) {
    { auto store = Open(); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before finalize releases it.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(SqliteStoredSettingsTest, ValuesOfOtherKindsWrittenByOthersAreSkipped) {
    { auto store = Open(); }
    // 4294967296 is 2^32, too large for a 32-bit setting; cut down it would become 0. The key has
    // to be absent instead, while the valid rows beside it still load.
    Exec(
        "INSERT INTO settings VALUES ('real', 1.5), ('blob', x'0102'), ('null', NULL), "
        "('big', 4294967296), ('good', 42), ('text', 'yes')");
    auto store = Open();
    for (const char* key : {"real", "blob", "null", "big"}) EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_EQ(store->GetInt("good"), 42);
    EXPECT_EQ(store->GetString("text"), "yes");
}

// SQLite takes a file of zero length as a new, empty database, so nothing here needs setting
// aside.
TEST_F(SqliteStoredSettingsTest, AnEmptyFileIsAnEmptyStoreNotACorruptOne) {
    { std::ofstream touch(File()); }
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("anything"));
    EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(SqliteStoredSettingsTest, AMissingFolderIsAnErrorNotACrash) {
    core::CapturingLogSink log;
    auto opened = SqliteStoredSettings::Open(_folder / "no" / "such" / "folder" / "settings.sqlite3");
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.error().detail.find("settings.sqlite3"), std::string::npos) << opened.error();
    EXPECT_FALSE(LoggedError(log));
    // Open must not create the missing folders on its own.
    EXPECT_FALSE(fs::exists(_folder / "no"));
}

// Each way of damaging the file: the store must log, keep the damaged file, and start empty.
struct Damage {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Creates the damaged file from nothing, at a path where no file exists yet.
    void (*apply)(const fs::path& file);
};

// The text does not begin with SQLite's header string, so the file is not recognised as a database
// at all.
void WriteGarbage(const fs::path& file) {
    std::string garbage;
    for (int i = 0; i < 500; ++i) garbage += "this is not a database ";
    ASSERT_TRUE(WriteFileAtomic(file, garbage));
}

// Writes 300 values of 400 bytes, about 120,000 in all, so the data covers many pages. The store
// closes on return, before the callers read the file's bytes.
void FillWithSettings(const fs::path& file) {
    auto opened = SqliteStoredSettings::Open(file);
    ASSERT_TRUE(opened);
    for (int i = 0; i < 300; ++i) (*opened)->SetString("key" + std::to_string(i), std::string(400, 'a' + i % 26));
}

void OverwritePages(const fs::path& file) {
    FillWithSettings(file);
    auto bytes = ReadFile(file);
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 3 * 4096u);
    // The first 4096 bytes stay, so the file still begins with a valid header and the damage lies
    // further in. The filler changes from byte to byte: 0xA5 at 4096, 0xA4 at 4097.
    for (std::size_t i = 4096; i < bytes->size(); i += 1) (*bytes)[i] = static_cast<char>(0xA5 ^ (i & 0xff));
    ASSERT_TRUE(WriteFileAtomic(file, *bytes));
}

void Truncate(const fs::path& file) {
    FillWithSettings(file);
    auto bytes = ReadFile(file);
    ASSERT_TRUE(bytes);
    // Keeps the first third: the header is intact but describes more pages than the file still
    // has.
    ASSERT_TRUE(WriteFileAtomic(file, bytes->substr(0, bytes->size() / 3)));
}

// A sound database as far as SQLite can tell, but its settings table has other columns, so the
// store has to notice this kind by itself.
void WrongTable(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE settings (name TEXT, data BLOB)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Adds the damage parameter to the common fixture, so the same test body runs once for each kind.
class SqliteStoredSettingsDamage : public SqliteStoredSettingsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SqliteStoredSettingsDamage, IsKeptAsideAndTheStoreStartsEmpty) {
    GetParam().apply(File());
    // An ASSERT that fails inside a helper only returns from that helper; this stops the test as
    // well.
    ASSERT_FALSE(HasFatalFailure());
    // Taken before Open moves the file away, for comparison with the copy that is kept.
    std::string damagedBytes = fs::is_regular_file(File()) ? *ReadFile(File()) : "";

    core::CapturingLogSink log;
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_TRUE(log.Contains("corrupt-1"));
    EXPECT_TRUE(LoggedError(log));
    // Two of the kinds start from a store that held key1, so finding it here would mean old data
    // had been carried over.
    EXPECT_FALSE(store->HasKey("key1"));

    auto copies = CorruptCopies();
    ASSERT_FALSE(copies.empty());
    // The sorted list puts the database's own copy first, ahead of any journal copied with it.
    EXPECT_EQ(copies[0].filename(), fs::path(std::string(SqliteStoredSettings::kFileName) + ".corrupt-1"));
    if (!damagedBytes.empty()) {
        EXPECT_EQ(*ReadFile(copies[0]), damagedBytes);
    }

    // The fresh store works and lasts.
    store->SetInt("after", 1);
    // Closes the store, so that the value read next comes from the file and not from memory.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SqliteStoredSettingsDamage,
                         ::testing::Values(Damage{"Garbage", WriteGarbage}, Damage{"OverwrittenPages", OverwritePages},
                                           Damage{"Truncated", Truncate}, Damage{"WrongTable", WrongTable}),
                         [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

TEST_F(SqliteStoredSettingsTest, RepeatedDamageKeepsEveryCopy) {
    const std::string name = SqliteStoredSettings::kFileName;
    const std::string second = "second garbage, long enough to fill a header and then some more text....";
    WriteGarbage(File());
    // The returned store is a temporary and is closed at the end of this statement, so the second
    // damage is written while no store is open.
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WriteFileAtomic(File(), second));
    // A journal left from the damaged file must go with it, not be replayed into the fresh one.
    ASSERT_TRUE(WriteFileAtomic(fs::path(File()) += "-wal", "stale journal"));
    auto store = Open();
    ASSERT_TRUE(store);

    std::vector<std::string> names;
    for (const auto& copy : CorruptCopies()) names.push_back(copy.filename().string());
    // A superset, because copies of other journal files may be present too.
    EXPECT_THAT(names, ::testing::IsSupersetOf({name + ".corrupt-1", name + ".corrupt-2", name + ".corrupt-2-wal"}));
    EXPECT_EQ(*ReadFile(_folder / (name + ".corrupt-2")), second);
    EXPECT_EQ(*ReadFile(_folder / (name + ".corrupt-2-wal")), "stale journal");
    // The new store may or may not have a log of its own at this moment, so only its content is
    // checked, and only if it exists.
    auto freshJournal = ReadFile(fs::path(File()) += "-wal");
    if (freshJournal) {
        EXPECT_NE(*freshJournal, "stale journal");
    }
}

// Trouble around a good file is not damage: the file stays as it is, with no copy made, and Open
// fails with one line that names it, for the game to print before it stops.
class SqliteStoredSettingsTrouble : public SqliteStoredSettingsTest {
protected:
    // Leaves a good, closed database and remembers its exact bytes. The store is reset before the
    // read because closing the last connection moves the write-ahead log into the main file.
    void SetUp() override {
        auto store = Open();
        ASSERT_TRUE(store);
        store->SetString("save", GameData(7));
        store.reset();
        _goodBytes = *ReadFile(File());
    }

    // The error must not be Corrupted, the code for damage, and its text has to be a single line
    // containing the file's path.
    void ExpectUntouched(const core::Result<std::unique_ptr<SqliteStoredSettings>>& opened) {
        ASSERT_FALSE(opened);
        EXPECT_NE(opened.error().code, core::ErrorCode::Corrupted) << opened.error();
        EXPECT_NE(opened.error().detail.find(File().string()), std::string::npos) << opened.error();
        EXPECT_EQ(opened.error().detail.find('\n'), std::string::npos) << opened.error();
        ExpectFileKept();
    }
    // Separate from ExpectUntouched for the case where Open runs in a child and the parent has no
    // result to examine.
    void ExpectFileKept() {
        EXPECT_TRUE(CorruptCopies().empty());
        auto bytes = ReadFile(File());
        ASSERT_TRUE(bytes) << bytes.error();
        EXPECT_EQ(*bytes, _goodBytes);
    }

    std::string _goodBytes;
};

TEST_F(SqliteStoredSettingsTrouble, AFolderWhereTheJournalBelongs) {
    // += extends the file name itself, where / would add a path component. A folder under the
    // log's name keeps SQLite from opening its log although the database is good.
    fs::create_directory(fs::path(File()) += "-wal");
    core::CapturingLogSink log;
    ExpectUntouched(SqliteStoredSettings::Open(File()));
    EXPECT_FALSE(LoggedError(log));
    EXPECT_TRUE(fs::is_directory(fs::path(File()) += "-wal"));

    // With the obstacle gone, the same file opens with its save intact, so the failed attempt cost
    // nothing.
    fs::remove(fs::path(File()) += "-wal");
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("save"), GameData(7));
}

TEST_F(SqliteStoredSettingsTrouble, TooManyOpenFiles) {
    // The limit is lowered in a child because it applies to the whole process, and an unprivileged
    // process cannot raise its hard limit again.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No descriptor left to open: a low limit, and every slot under it taken.
        rlimit limit{64, 64};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(10);
        // Each dup takes one more slot, and the loop stops when none is left under the limit of
        // 64.
        while (::dup(0) >= 0) {
        }
        auto opened = SqliteStoredSettings::Open(File());
        // Each exit code from 10 to 13 names the step or expectation that failed, and the parent's
        // comparison with 0 prints it.
        if (opened) ::_exit(11);
        if (opened.error().code == core::ErrorCode::Corrupted) ::_exit(12);
        if (opened.error().detail.find('\n') != std::string::npos) ::_exit(13);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ExpectFileKept();
}

TEST_F(SqliteStoredSettingsTrouble, SomethingElseWhereTheFileBelongs) {
    fs::path elsewhere = _folder / "in-the-way";
    fs::create_directory(elsewhere);
    // Opens the folder's own path instead of File(), so the check is that the folder is still
    // there and nothing was copied.
    auto opened = SqliteStoredSettings::Open(elsewhere);
    ASSERT_FALSE(opened);
    EXPECT_TRUE(fs::is_directory(elsewhere));
    EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(SqliteStoredSettingsTrouble, PermissionDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads and writes whatever the permissions say";
    fs::permissions(File(), fs::perms::none);
    auto opened = SqliteStoredSettings::Open(File());
    // Restored before the checks, because ExpectUntouched has to read the file to compare its
    // bytes.
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    ExpectUntouched(opened);
}

}  // namespace
}  // namespace platform
