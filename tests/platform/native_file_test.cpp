/*
 * Exercises the native_io file functions on real files in a temporary folder: mixed reading and
 * writing, large offsets, opening from a descriptor, and two kinds of lock. Plain system calls
 * stand beside them to set up descriptors and to check which ones are still open.
 */
#include "platform/native_io/native_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/platform/temp_folder.h"

namespace platform::native_io {
namespace {

// Reads from the current position, so callers seek to the start first. An error ends the loop just
// as the end of the file does.
std::string ReadAll(FileHandle file) {
    std::string text;
    char chunk[64];
    for (std::int64_t got; (got = ReadFile(file, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

// C stdio asks for a seek or flush between reading and writing on one stream; these calls have to
// work without the caller doing so.
TEST(NativeFile, SwitchesBetweenReadingAndWritingWithoutASeekAndTruncatesWhatWasBuffered) {
    testing::TempFolder temp;
    std::string path = (temp / "f").string();
    FileHandle file = OpenFile(path.c_str(), "w+");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(WriteFile(file, "0123456789", 10), 10);
    char byte;
    EXPECT_EQ(ReadFile(file, &byte, 1), 0);  // at the end, right after writing
    ASSERT_EQ(SeekFile(file, 2, 0), 0);
    ASSERT_EQ(ReadFile(file, &byte, 1), 1);
    EXPECT_EQ(byte, '2');
    ASSERT_EQ(WriteFile(file, "ab", 2), 2);  // writing right after reading lands at position 3
    ASSERT_EQ(SeekFile(file, 0, 0), 0);
    EXPECT_EQ(ReadAll(file), "012ab56789");

    // Still buffered when the file is cut: must not reappear beyond the new end.
    ASSERT_EQ(WriteFile(file, "XYZ", 3), 3);
    // ReadAll left the position at 10, so XYZ belongs at 10 to 12. Written out after the cut, it
    // would make the file 13 bytes long again.
    ASSERT_EQ(TruncateFile(file, 4), 0);
    EXPECT_EQ(GetLengthOfFile(file), 4);
    ASSERT_EQ(SeekFile(file, 0, 0), 0);
    EXPECT_EQ(ReadAll(file), "012a");
    ASSERT_EQ(TruncateFile(file, 0), 0);
    ASSERT_EQ(SeekFile(file, 0, 0), 0);
    ASSERT_EQ(WriteFile(file, "new", 3), 3);
    ASSERT_EQ(FlushFile(file), 0);
    EXPECT_EQ(GetLengthOfFile(file), 3);
    EXPECT_EQ(PositionInFile(file), 3);
    EXPECT_EQ(CloseFile(file), 0);
    EXPECT_EQ(CloseFile(nullptr), 0);
}

TEST(NativeFile, OffsetsAreSixtyFourBits) {
    testing::TempFolder temp;
    std::string path = (temp / "sparse").string();
    FileHandle file = OpenFile(path.c_str(), "w+");
    ASSERT_NE(file, nullptr);
    // This is 5368709127; cut to 32 bits it would be 1073741831, and the length and position
    // checks below would fail.
    const std::int64_t far = (std::int64_t{5} << 30) + 7;  // beyond 4 GiB, a sparse hole before it
    ASSERT_EQ(SeekFile(file, far, 0), 0);
    ASSERT_EQ(WriteFile(file, "!", 1), 1);
    EXPECT_EQ(GetLengthOfFile(file), far + 1);
    EXPECT_EQ(PositionInFile(file), far + 1);
    CloseFile(file);
}

TEST(NativeFile, OpenFDRewindsItsOwnDuplicateAndLeaksNothingWhenItFails) {
    testing::TempFolder temp;
    std::string path = (temp / "f").string();
    FileHandle file = OpenFile(path.c_str(), "w+");
    ASSERT_NE(file, nullptr);
    WriteFile(file, "abc", 3);
    // The descriptor opened next reads the file itself and cannot see bytes still buffered in this
    // handle.
    FlushFile(file);

    int original = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(original, 0);
    // Moves off the start so that the rewind shows: without it, ReadAll would return only "c".
    ASSERT_EQ(::lseek(original, 2, SEEK_SET), 2);
    FileHandle duplicate = OpenFD(original, "r+");
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(ReadAll(duplicate), "abc");
    EXPECT_EQ(CloseFile(duplicate), 0);
    EXPECT_NE(::fcntl(original, F_GETFD), -1) << "the caller's descriptor stays open";

    int readOnly = ::open(path.c_str(), O_RDONLY);
    // dup returns the lowest free number, so this probe notes which one is next. A duplicate left
    // open by the failed OpenFD would occupy it, and the second probe would get a higher one.
    int before = ::dup(0);
    ::close(before);
    EXPECT_EQ(OpenFD(readOnly, "r+"), nullptr);  // glibc refuses a write mode on a read-only descriptor
    int after = ::dup(0);
    EXPECT_EQ(after, before) << "the failed duplicate was closed";
    ::close(after);
    ::close(readOnly);
    ::close(original);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    FileHandle piped = OpenFD(fds[0], "r");
    EXPECT_EQ(piped, nullptr);  // a pipe cannot be rewound
    ::close(fds[0]);
    ::close(fds[1]);

    CloseFile(file);
}

TEST(NativeFile, LocksOfTwoOpensInOneProcessExcludeEachOther) {
    testing::TempFolder temp;
    std::string path = (temp / "lock").string();
    // Opened first because "w+" creates the file, which "r+" needs to exist.
    FileHandle first = OpenFile(path.c_str(), "w+");
    FileHandle second = OpenFile(path.c_str(), "r+");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(LockFile(first), 0);
    // Failure comes back as the errno value itself, not as -1.
    EXPECT_EQ(LockFile(second), EWOULDBLOCK);
    EXPECT_EQ(UnlockFile(first), 0);
    EXPECT_EQ(LockFile(second), 0);
    EXPECT_EQ(UnlockFile(second), 0);

    WriteFile(first, "x", 1);
    FlushFile(first);
    // Classic POSIX record locks belong to the process: the second handle would not be refused,
    // and closing any descriptor of the file would drop them.
    EXPECT_EQ(LockRange(first, 0, 1), 0);
    EXPECT_EQ(LockRange(second, 0, 1), EAGAIN);
    // Closing another descriptor of the file leaves an open-file-description lock in place.
    CloseFile(OpenFile(path.c_str(), "r"));
    EXPECT_EQ(LockRange(second, 0, 1), EAGAIN);
    CloseFile(first);  // closing drops the lock
    EXPECT_EQ(LockRange(second, 0, 1), 0);
    CloseFile(second);
    EXPECT_EQ(LockFile(nullptr), EBADF);
}

}  // namespace
}  // namespace platform::native_io
