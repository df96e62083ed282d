/*
 * Checks whole-file reading and the atomic write, which puts the data in a temporary file and
 * renames it over the target. A reader should therefore find the old contents or the new ones, and
 * a failed write should leave no temporary behind. The tests compare bytes and folder listings,
 * and the last one kills a writing process to check the same promise.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileIo, WritesAndReadsBackEveryByte) {
    testing::TempFolder temp;
    std::string binary;
    // 7 shares no factor with 256, so i * 7 % 256 runs through all 256 byte values, NUL and line
    // ends included.
    for (int i = 0; i < 300'000; ++i) binary += static_cast<char>(i * 7 % 256);
    for (const std::string& contents : {std::string(), std::string("short"), binary}) {
        ASSERT_TRUE(WriteFileAtomic(temp / "file", contents));
        auto back = ReadFile(temp / "file");
        ASSERT_TRUE(back) << back.error().detail;
        EXPECT_EQ(*back, contents);
    }
    // Only the file itself is left: no temporaries.
    EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"file"});
}

TEST(FileIo, ReplacingShrinksTheFile) {
    testing::TempFolder temp;
    ASSERT_TRUE(WriteFileAtomic(temp / "file", std::string(10'000, 'x')));
    ASSERT_TRUE(WriteFileAtomic(temp / "file", "y"));
    // Writing into the old file without truncating it would leave 9,999 x's after the y.
    EXPECT_EQ(*ReadFile(temp / "file"), "y");
}

TEST(FileIo, ReadFailuresNameTheFile) {
    testing::TempFolder temp;
    fs::create_directory(temp / "folder");
    for (const fs::path& path : {temp / "missing", temp / "folder"}) {
        auto result = ReadFile(path);
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().detail.find(path.string()), std::string::npos) << result.error().detail;
    }
}

TEST(FileIo, AFailedWriteLeavesTheOldContentsAndNoLitter) {
    testing::TempFolder temp;
    ASSERT_TRUE(WriteFileAtomic(temp / "kept", "old"));
    fs::create_directory(temp / "folder");
    ASSERT_TRUE(WriteFileAtomic(temp / "folder" / "inside", "x"));

    // A non-empty folder where the file should go: the rename fails after the data was written.
    auto over = WriteFileAtomic(temp / "folder", "new");
    EXPECT_FALSE(over);
    EXPECT_FALSE(over.error().detail.empty());
    EXPECT_TRUE(fs::is_directory(temp / "folder"));
    // No folder to write into: nothing can be created.
    EXPECT_FALSE(WriteFileAtomic(temp / "missing" / "file", "new"));

    // The failed rename came after its temporary had been written, so this list also shows that
    // the temporary was removed.
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"folder", "kept"}));
    EXPECT_EQ(*ReadFile(temp / "kept"), "old");
}

// The child rewrites the file over and over with one of two contents and is killed at an arbitrary
// moment: the file must hold one of them whole.
TEST(FileIo, AKilledWriterLeavesOldOrNewNeverAMix) {
    testing::TempFolder temp;
    // The two differ in length as well as in letters, so a mix or a cut-off file matches neither.
    const std::string a(200'000, 'a'), b(150'000, 'b');
    ASSERT_TRUE(WriteFileAtomic(temp / "file", a));
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        for (int i = 0;; ++i) {
            // The child leaves through _exit, which skips destructors and exit handlers; otherwise
            // it could delete the folder the parent still uses.
            if (!WriteFileAtomic(temp / "file", i % 2 ? a : b)) ::_exit(2);
            if (::write(pipeEnds[1], &i, sizeof i) != sizeof i) ::_exit(3);
        }
    }
    ::close(pipeEnds[1]);
    int written = 0;
    while (written < 20) {
        // The parent has closed its own write end, so if the child dies early this read returns 0
        // and the loop ends instead of blocking.
        if (::read(pipeEnds[0], &written, sizeof written) != sizeof written) break;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipeEnds[0]);
    // Index 20 means 21 finished writes. The check waits until the child is killed and reaped, so
    // a failure leaves no process running.
    ASSERT_GE(written, 20);

    auto contents = ReadFile(temp / "file");
    ASSERT_TRUE(contents);
    EXPECT_TRUE(*contents == a || *contents == b) << "size " << contents->size();
}

}  // namespace
}  // namespace platform
