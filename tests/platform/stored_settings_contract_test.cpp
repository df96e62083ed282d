// The behaviour every IStoredSettings shares, run against each implementation.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/memory_stored_settings.h"
#include "platform/sqlite_stored_settings.h"
#include "tests/platform/temp_folder.h"

namespace platform {
namespace {

struct MemoryStore {
    std::unique_ptr<IStoredSettings> Make() { return std::make_unique<MemoryStoredSettings>(); }
};

// The folder is a member, so it lives as long as the factory does and the database file stays
// usable after Make returns.
struct SqliteStore {
    testing::TempFolder folder;
    std::unique_ptr<IStoredSettings> Make() {
        auto opened = SqliteStoredSettings::Open(folder / SqliteStoredSettings::kFileName);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed open is
        // recorded here and the null result lets SetUp end the test.
        EXPECT_TRUE(opened) << opened.error();
        return opened ? std::move(opened).value() : nullptr;
    }
};

// GoogleTest builds a new fixture for each test and type, so no test sees keys left behind by
// another.
template <typename Factory>
class StoredSettingsContract : public ::testing::Test {
protected:
    void SetUp() override {
        _store = _factory.Make();
        ASSERT_NE(_store, nullptr);
    }
    IStoredSettings& Store() { return *_store; }

private:
    // Members are destroyed in reverse order, so _store closes before the factory removes the
    // folder its file lies in. Keep _factory declared first.
    Factory _factory;
    std::unique_ptr<IStoredSettings> _store;
};

using Implementations = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(StoredSettingsContract, Implementations);

TYPED_TEST(StoredSettingsContract, MissingKeysGiveTheDefault) {
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    auto& store = this->Store();
    EXPECT_FALSE(store.HasKey("MusicEnabled"));
    EXPECT_EQ(store.GetInt("MusicEnabled"), 0);
    EXPECT_EQ(store.GetInt("MusicEnabled", 7), 7);
    EXPECT_EQ(store.GetString("gamedata"), "");
    EXPECT_EQ(store.GetString("gamedata", "fallback"), "fallback");
}

TYPED_TEST(StoredSettingsContract, AKeyHoldsOneTypeAndTheOtherReadsAsDefault) {
    auto& store = this->Store();
    store.SetInt("SAVE_FILE_VERSION", 3);
    store.SetString("gamedata", "12");
    EXPECT_EQ(store.GetInt("SAVE_FILE_VERSION"), 3);
    EXPECT_EQ(store.GetString("SAVE_FILE_VERSION", "none"), "none");
    EXPECT_EQ(store.GetString("gamedata"), "12");
    // The text "12" is not parsed as a number: the caller's default of -1 comes back, not 12.
    EXPECT_EQ(store.GetInt("gamedata", -1), -1);

    // Setting the other type replaces the value and its type.
    store.SetString("SAVE_FILE_VERSION", "three");
    EXPECT_EQ(store.GetInt("SAVE_FILE_VERSION", -1), -1);
    EXPECT_EQ(store.GetString("SAVE_FILE_VERSION"), "three");
    store.SetInt("gamedata", 5);
    EXPECT_EQ(store.GetString("gamedata", "none"), "none");
    EXPECT_EQ(store.GetInt("gamedata"), 5);
}

TYPED_TEST(StoredSettingsContract, ChangesAreVisibleBeforeAndAfterFlush) {
    auto& store = this->Store();
    store.SetInt("a", std::numeric_limits<std::int32_t>::min());
    store.SetInt("b", std::numeric_limits<std::int32_t>::max());
    // An empty string is a stored value, and HasKey is what tells it from a missing key, since
    // GetString gives "" for both.
    store.SetString("c", "");
    EXPECT_TRUE(store.HasKey("c"));
    EXPECT_EQ(store.GetInt("a"), std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetInt("b"), std::numeric_limits<std::int32_t>::max());
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    // Deleting an unknown key is harmless and does not make the next Flush fail.
    store.DeleteKey("never-there");
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
}

TEST(MemoryStoredSettings, CountsFlushesAndCanFailThem) {
    MemoryStoredSettings store;
    EXPECT_FALSE(store.HasUnflushedChanges());
    store.SetInt("k", 1);
    EXPECT_TRUE(store.HasUnflushedChanges());
    store.SetFlushFails(true);
    // A failed flush keeps both the value and the unflushed mark, so a later Flush can still save
    // it.
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.HasUnflushedChanges());
    EXPECT_EQ(store.GetInt("k"), 1);
    store.SetFlushFails(false);
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasUnflushedChanges());
    // Both attempts count, the failed one and the successful one.
    EXPECT_EQ(store.FlushCount(), 2);
}

}  // namespace
}  // namespace platform
