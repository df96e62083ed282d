// The index survives a kill at any moment of its save: a helper process stores keys and saves a
// large index over and over, and is killed at random; every restart must read the index whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "core/log.h"
#include "files/cache/cache_index.h"
#include "files/cache/file_cache_service.h"
#include "platform/file_io.h"
#include "tests/files/cache_kill_content.h"
#include "tests/files/files_harness.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Starts the helper with its standard output joined to a pipe. Returns the child's pid, or -1 if
// the pipe or the fork fails. The caller must close readyPipe and wait for the child.
pid_t StartHelper(const fs::path& folder, int& readyPipe) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        std::string helper = std::string(NESTLING_BUILD_DIR) + "/bin/cache_kill_helper";
        ::execl(helper.c_str(), helper.c_str(), folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent's write end is closed by now, so a helper that ends before reporting makes the
    // caller's read return 0 instead of blocking.
    readyPipe = fds[0];
    return pid;
}

// 50 kills in all, in shards that run side by side.
class CacheKillTest : public ::testing::TestWithParam<int> {};

TEST_P(CacheKillTest, EveryEntryReadAfterAKillMidSaveNamesACompleteFile) {
    testing::TempFolder folder;
    fs::path directory = folder / FileCacheService::kDirectoryName;
    fs::create_directories(directory);
    std::vector<CacheEntry> entries;
    // Ten thousand entries make each save of the index long enough for a kill to land in it.
    for (int i = 0; i < 10000; ++i) {
        entries.push_back({"key/" + std::to_string(i), "h0", NewFileBytes()});
        testing::WriteAll(directory / entries.back().FileName(), testing::KillContent(entries.back().Key, "h0"));
    }
    // The entries name files that were all written above, so the starting cache is complete.
    testing::WriteAll(directory / FileCacheService::kIndexName, WriteCacheIndex(entries));

    // Each shard has its own fixed seed, so its sequence of delays is the same on each run.
    std::mt19937 random(static_cast<unsigned>(12345 + GetParam()));
    constexpr int kKills = 2;
    // The second round starts from whatever the first kill left in the folder.
    for (int kill = 0; kill < kKills; ++kill) {
        int ready = -1;
        pid_t pid = StartHelper(folder.Path(), ready);
        ASSERT_GT(pid, 0);
        char line[8] = {};
        // Blocks until the helper has stored one key and saved the index once, so the delay below
        // is counted from a working helper.
        ASSERT_GT(::read(ready, line, sizeof line), 0) << "the helper started";
        ::close(ready);
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 150));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A helper that exited by itself, say because it could not be started, would prove nothing
        // about kills.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the helper ran until it was killed";

        // Set up before the cache, so that messages from reading the index are caught.
        core::CapturingLogSink log;
        testing::Home home;
        // A new service over the same folder stands for the restart.
        auto cache = std::make_shared<FileCacheService>(folder.Path(), home.Exec());
        auto keys = home.Run(cache->GetLocalKeys({}));
        ASSERT_TRUE(keys);
        // The bound leaves some room below the 10000 seeded keys, while an index read as empty or
        // cut short by much fails.
        EXPECT_GE(keys->size(), 9000u) << "kill " << kill;
        for (const std::string& key : *keys) {
            // A free key is claimed without waiting, so one frame finishes the claim.
            auto handle = core::RunUntilDone(
                cache->GetHandleAsync(key), [] {}, 1);
            // Checks in turn that the task finished, that it succeeded and that it gave a handle.
            ASSERT_TRUE(handle && handle->HasValue() && handle->Value());
            auto info = cache->GetFileInfo(*handle->Value());
            ASSERT_FALSE(info.path.empty()) << key;
            // The content follows from the key and the hash in the index, so a half-written file,
            // or an older one under a newer hash, does not match. An unreadable file counts as
            // empty, which never matches either.
            ASSERT_EQ(platform::ReadFile(info.path).value_or(""), testing::KillContent(key, info.hash))
                << key << " after kill " << kill;
        }
        EXPECT_FALSE(log.Contains("Exception while reading cache file")) << "kill " << kill;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, CacheKillTest, ::testing::Range(0, 25));

}  // namespace
}  // namespace files
