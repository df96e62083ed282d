/*
 * Checks how a saved game is loaded, saved, deleted and kept aside, once with the document in the
 * stored settings and once in a file. The fixture owns a temporary folder, in-memory settings, the
 * store built over them and a log capture. Tests plant a document with PutText, then work through
 * a new SaveFile: Load comes first, and its outcome decides whether a later Save on that object is
 * accepted. Results are read back from the store, the settings, the folder and the log.
 */
#include "game/world/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/log.h"
#include "game/world/file_save_store.h"
#include "game/world/save_document.h"
#include "game/world/stored_settings_save_store.h"
#include "platform/file_io.h"
#include "platform/memory_stored_settings.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// 2026-01-01 09:30:05 UTC.
constexpr core::Ticks kNow = core::kUnixEpochTicks + 1'767'259'805LL * core::kTicksPerSecond;

class Folder {
public:
    Folder() {
        // mkdtemp replaces the six X's in the buffer it is given, so the pattern is a mutable
        // string and the folder's real name is known once the call returns.
        std::string pattern = (fs::temp_directory_path() / "nestling-save-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        _path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    const fs::path& Path() const { return _path; }
    // Finds the copies by their name prefix. Directory order is unspecified, so a test with more
    // than one copy has to sort what it compares.
    std::vector<fs::path> Copies() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(_path))
            if (e.path().filename().string().starts_with("gamedata.corrupt-")) out.push_back(e.path());
        return out;
    }

private:
    fs::path _path;
};

enum class Mode { StoredSettings, File };

// A saved game on the device in one of the two modes.
struct SaveFileTest : ::testing::TestWithParam<Mode> {
    // The store is built from folder and settings, so both are declared above it. Copies of
    // corrupt documents land in this folder in both modes.
    Folder folder;
    platform::MemoryStoredSettings settings;
    std::unique_ptr<ISaveStore> store =
        GetParam() == Mode::File ? std::unique_ptr<ISaveStore>(std::make_unique<FileSaveStore>(folder.Path()))
                                 : std::make_unique<StoredSettingsSaveStore>(settings, folder.Path());
    core::CapturingLogSink log;

    // Each call builds a new SaveFile over the same store and settings, as a restart of the game
    // would, so Load sees what was stored and nothing an earlier object remembered.
    SaveFile File() { return SaveFile(*store, settings); }
    // The document as a broken writer or an editor might have left it.
    void PutText(const std::string& text, std::int32_t version = SaveFile::SAVE_FILE_VERSION) {
        // This goes past SaveFile, so any text can be planted. The default version is the current
        // one, which takes a test beyond the version check to the document itself.
        settings.SetInt(SaveFile::kVersionKey, version);
        ASSERT_TRUE(store->Write(text).has_value());
    }
    bool HasDocument() { return store->Read().value().has_value(); }
};

SavedHouse Coins(int coins) {
    SavedHouse h;
    h.coins = coins;
    // The last value is odd and above 2^53. Doubles near it are 128 apart, so a round trip through
    // a double would lose the final 1.
    h.foods = {1, 2, 3, 4, 5, 6, 7, 638'700'000'000'000'001};
    return h;
}

TEST_P(SaveFileTest, ASavedGameComesBackAndEachSaveFlushesTheStoredSettings) {
    PutText("{}");
    SaveFile file = File();
    ASSERT_TRUE(file.Load(kNow).has_value());
    const int flushes = settings.FlushCount();
    ASSERT_TRUE(file.Save(Coins(42)).has_value());
    EXPECT_EQ(settings.FlushCount(), flushes + 1);
    EXPECT_FALSE(settings.HasUnflushedChanges());

    auto loaded = File().Load(kNow);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->coins, 42);
    EXPECT_EQ(loaded->foods, Coins(42).foods);
    EXPECT_EQ(log.Count(core::LogLevel::Warning, "Save file do not exist!"), 0);
}

TEST_P(SaveFileTest, AnotherVersionDeletesTheGameStoresTheCurrentOneAndThenSavesWork) {
    // The current version is 21, so these are an older one, a newer one and, through the deleted
    // key below, none stored at all.
    for (std::int32_t version : {0, 20, 22}) {
        SCOPED_TRACE(version);
        PutText(WriteSaveDocument(Coins(7)), version);
        if (version == 0) settings.DeleteKey(SaveFile::kVersionKey);
        log.Clear();

        SaveFile file = File();
        EXPECT_FALSE(file.Load(kNow).has_value());
        EXPECT_EQ(log.Count(core::LogLevel::Warning, "New save file version detected. Deleting gamedata!"), 1);
        EXPECT_FALSE(HasDocument());
        EXPECT_EQ(settings.GetInt(SaveFile::kVersionKey), 21);
        EXPECT_FALSE(settings.HasUnflushedChanges()) << "the deletion and the version reach the disk together";

        ASSERT_TRUE(file.Save(Coins(8)).has_value());
        auto again = File().Load(kNow);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->coins, 8);
    }
}

TEST_P(SaveFileTest, NoDocumentStartsANewGameWithItsWarning) {
    settings.SetInt(SaveFile::kVersionKey, 21);
    EXPECT_FALSE(File().Load(kNow).has_value());
    EXPECT_EQ(log.Count(core::LogLevel::Warning, "Save file do not exist!"), 1);
}

TEST_P(SaveFileTest, ACorruptDocumentIsKeptAsideWithAWarningAndANewGameStarts) {
    // Among these are a string in place of a number, 99999999999 against a 32-bit maximum of
    // 2147483647, and a fraction in a list of whole numbers. The explicit length 22 makes the NUL
    // byte part of the second text; without it the string would end before the NUL.
    const std::string cases[] = {
        "not json at all",
        std::string("{\"coins\":12,\"energy\":\0\x01", 22),
        R"({"coins":"abc"})",
        R"({"savedAnimals":[{"eggClicks":99999999999}]})",
        R"({"foods":[1,2,3,4,5,6,7,8.5]})",
        "",
    };
    for (const std::string& bad : cases) {
        SCOPED_TRACE(bad);
        // kNow is the same for each case, so a copy left from the case before would hold the
        // expected name and spoil the count of one.
        for (const auto& copy : folder.Copies()) fs::remove(copy);
        PutText(bad);
        log.Clear();

        SaveFile file = File();
        EXPECT_FALSE(file.Load(kNow).has_value());
        EXPECT_EQ(log.Count(core::LogLevel::Warning, "Save file is corrupt. Starting a new game!"), 1);
        auto copies = folder.Copies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0].filename(), "gamedata.corrupt-20260101T093005Z.json");
        EXPECT_EQ(platform::ReadFile(copies[0]).value(), bad) << "the copy holds the text byte for byte";
        EXPECT_TRUE(log.Contains(copies[0].string())) << "the log says where the copy is";
        EXPECT_FALSE(HasDocument());

        ASSERT_TRUE(file.Save(Coins(3)).has_value());
        EXPECT_EQ(File().Load(kNow)->coins, 3);
        EXPECT_EQ(platform::ReadFile(copies[0]).value(), bad) << "the next save leaves the copy alone";
    }
}

TEST_P(SaveFileTest, TwoCorruptDocumentsInOneSecondGetTwoCopies) {
    PutText("first");
    (void)File().Load(kNow);
    PutText("second");
    (void)File().Load(kNow);
    // Both loads got the same kNow, so the second copy needs a name of its own; overwriting the
    // first would leave one file here.
    auto copies = folder.Copies();
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> texts;
    for (const auto& c : copies) texts.push_back(platform::ReadFile(c).value());
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
}

TEST_P(SaveFileTest, WhenTheCopyCannotBeMadeTheDamagedGameIsNeverSavedOver) {
    PutText("{broken");
    // In the stored settings the copy's folder is missing; the file's own folder takes no new file.
    std::unique_ptr<ISaveStore> noFolder =
        GetParam() == Mode::File ? std::unique_ptr<ISaveStore>(std::make_unique<FileSaveStore>(folder.Path()))
                                 : std::make_unique<StoredSettingsSaveStore>(settings, folder.Path() / "gone");
    // Mode 0500 takes away the right to create files in the folder, which the copy needs. Root is
    // not held back by it, so access is asked first and the test skipped there, with the mode
    // restored for the cleanup.
    if (GetParam() == Mode::File) {
        ::chmod(folder.Path().c_str(), 0500);
        if (::access(folder.Path().c_str(), W_OK) == 0) {
            ::chmod(folder.Path().c_str(), 0700);
            GTEST_SKIP() << "running as a user that writes anywhere";
        }
    }
    SaveFile guarded(*noFolder, settings);
    EXPECT_FALSE(guarded.Load(kNow).has_value());
    // The result is kept and asserted after the chmod below, because a failing ASSERT returns at
    // once and would leave a folder that can't be emptied.
    core::Status saved = guarded.Save(Coins(1));
    ::chmod(folder.Path().c_str(), 0700);
    ASSERT_FALSE(saved.has_value());
    EXPECT_TRUE(log.Contains("could not be kept aside")) << "an error says why";
    EXPECT_EQ(noFolder->Read().value().value_or(""), "{broken") << "the damaged text is still there";
}

INSTANTIATE_TEST_SUITE_P(BothModes, SaveFileTest, ::testing::Values(Mode::StoredSettings, Mode::File),
                         [](const auto& param) { return param.param == Mode::File ? "File" : "StoredSettings"; });

TEST(FileSaveStore, KeepsTheDocumentInGamedataJsonInTheDataFolder) {
    Folder folder;
    FileSaveStore store(folder.Path());
    ASSERT_TRUE(store.Write("{\"coins\":1}").has_value());
    EXPECT_EQ(platform::ReadFile(folder.Path() / "gamedata.json").value(), "{\"coins\":1}");
    ASSERT_TRUE(store.Delete().has_value());
    EXPECT_FALSE(fs::exists(folder.Path() / "gamedata.json"));
    EXPECT_TRUE(store.Delete().has_value()) << "deleting what is not there is no failure";
}

}  // namespace
}  // namespace game
