/*
 * Checks a file client that serves keys straight from a directory tree on disk. The fixture builds
 * a base folder and a sibling folder beside it, and each test runs the client's tasks to their end
 * through the harness, then compares the results with the files. Lookup, listing and processing
 * share one rule, that a key must resolve to a place below the base. Initialisation is tested
 * apart, for its delay and its cancellation.
 */
#include "files/client/directory_file_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/files/files_harness.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using testing::Home;
using testing::ReadAll;
using testing::TempFolder;
using testing::WriteAll;
using namespace std::chrono_literals;

class DirectoryClientTest : public ::testing::Test {
protected:
    // The client is already constructed when this body runs, so it is built over root before
    // anything has been written there.
    DirectoryClientTest() {
        WriteAll(root / "content/top.json", "{}");
        WriteAll(root / "content/nested/deeper/with space.png", "png");
        WriteAll(root / "content/nested/ünïcödé.txt", "u");
        fs::create_directories(root / "content/empty");
        WriteAll(outside / "secret.txt", "outside the base");
    }
    TempFolder folder;
    fs::path root = folder / "base";
    // A sibling of root, so "../elsewhere/secret.txt" names a file that really exists. A refusal
    // can then not be mistaken for a failed lookup.
    fs::path outside = folder / "elsewhere";
    Home home;
    DirectoryFileClient client{root, home.Exec()};
};

TEST_F(DirectoryClientTest, KeysArePathsBelowTheBase) {
    EXPECT_EQ(home.Run(client.GetFileAsync("content/top.json")).value(), (root / "content/top.json").string());
    // A key without a file is a success with an empty path; errors are kept for keys that are not
    // allowed.
    EXPECT_EQ(home.Run(client.GetFileAsync("content/missing.json")).value(), "");
    EXPECT_EQ(home.Run(client.GetFileState("whatever", {})).value(), FileState::Ready);
}

TEST_F(DirectoryClientTest, ListingGivesEveryFileBelowAsSortedKeys) {
    // ElementsAre also checks the order. Folders are not listed themselves, so content/empty
    // leaves no trace here.
    EXPECT_THAT(home.Run(client.ListFilesAsync("content", {})).value(),
                ::testing::ElementsAre("content/nested/deeper/with space.png", "content/nested/ünïcödé.txt",
                                       "content/top.json"));
    EXPECT_THAT(home.Run(client.ListFilesAsync("content/empty", {})).value(), ::testing::IsEmpty());
    EXPECT_THAT(home.Run(client.ListFilesAsync("no-such-folder", {})).value(), ::testing::IsEmpty());
}

TEST_F(DirectoryClientTest, ProcessingReplacesTheFileOnlyWhenThereIsOne) {
    int runs = 0;
    PreprocessDelegate unpack = [&](std::string path, std::stop_token) -> core::Task<core::Result<std::string>> {
        ++runs;
        WriteAll(path + ".new", "processed");
        // The returned path names the file that takes the original's place. It is moved, not
        // copied, so the .new file must be gone afterwards.
        co_return path + ".new";
    };
    EXPECT_FALSE(home.Run(client.ProcessFile("content/missing", unpack, {})).value());
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(home.Run(client.ProcessFile("content/top.json", unpack, {})).value());
    EXPECT_EQ(ReadAll(root / "content/top.json"), "processed");
    EXPECT_FALSE(fs::exists(root / "content/top.json.new"));
}

TEST_F(DirectoryClientTest, KeysThatWouldLeaveTheBaseAreRefusedAndTouchNothing) {
    // Removes whatever path it is given, so a single wrongly accepted key would show in the final
    // read of the outside file.
    PreprocessDelegate destroy = [](std::string path, std::stop_token) -> core::Task<core::Result<std::string>> {
        fs::remove(path);
        co_return path;
    };
    // The keys climb out directly, climb out after entering a folder, are absolute, hold a null
    // character, or name the base's parent. The explicit length 18 counts 16 characters of
    // "content/top.json", the null and the x; without it the string would end at the null.
    for (std::string key :
         {std::string("../elsewhere/secret.txt"), std::string("content/../../elsewhere/secret.txt"),
          (outside / "secret.txt").string(), std::string("content/top.json\0x", 18), std::string("..")}) {
        SCOPED_TRACE(key);
        auto fetched = home.Run(client.GetFileAsync(key));
        ASSERT_FALSE(fetched);
        EXPECT_EQ(fetched.error().code, core::ErrorCode::InvalidArgument);
        EXPECT_FALSE(home.Run(client.ProcessFile(key, destroy, {})));
        EXPECT_FALSE(home.Run(client.ListFilesAsync(key, {})));
    }
    EXPECT_EQ(ReadAll(outside / "secret.txt"), "outside the base");
    EXPECT_TRUE(home.Run(client.GetFileAsync("content/./top.json")).has_value()) << "inside is fine";
}

TEST_F(DirectoryClientTest, InitialisationTakesASecondUnlessCancelled) {
    auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(home.Run(client.InitializeAsync(false, {})));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 1000ms);
    std::stop_source stop;
    std::optional<core::Status> result;
    core::Spawn<core::Status>(core::LifetimeToken::Forever(), client.InitializeAsync(false, stop.get_token()),
                              [&](const auto& o) { result = o.Value(); });
    stop.request_stop();
    // The limit of 500 ms is below the full second of a normal start, so passing proves that the
    // stop cut the wait short.
    ASSERT_TRUE(home.PumpUntil([&] { return result.has_value(); }, 500ms));
    EXPECT_EQ(result->error().code, core::ErrorCode::Cancelled);
    // The first call succeeded, yet a cancelled second one leaves the client not initialised.
    EXPECT_EQ(client.InitState(), InitializationState::NotInitialized);
}

}  // namespace
}  // namespace files
