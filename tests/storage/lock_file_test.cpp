/*
 * Pits two kinds of lock file against other holders, both within this process and in child
 * processes. The shared tests run once per kind; the helper program lock_holder takes the lock or
 * just waits, and prints a line that the test reads before it goes on. A held lock must be refused
 * at once, and must be free again after its holder is killed, unlocks or is disposed of.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "storage/file_interface_extensions.h"
#include "storage/native_lock_file.h"
#include "storage/simple_file_interface.h"
#include "storage/simple_lock_file.h"
#include "tests/storage/child_process.h"
#include "tests/storage/storage_fixture.h"

namespace storage {
namespace {

using testing::BuiltProgram;
using testing::ChildProcess;

enum class Kind { Native, Simple };
// The same words serve as the mode argument of lock_holder and as the suffix of the test names, so
// they must suit both.
const char* Mode(Kind kind) { return kind == Kind::Native ? "native" : "simple"; }

// Makes the lock object without taking the lock. The native kind comes from the interface itself,
// while the simple kind wraps a stream opened on the same path.
std::unique_ptr<ILockFile> MakeLock(SimpleFileInterface& fi, Kind kind, const std::string& path) {
    if (kind == Kind::Native) {
        auto lock = fi.CreateLockFile(path);
        EXPECT_TRUE(lock) << lock.error();
        return lock ? std::move(*lock) : nullptr;
    }
    auto stream = fi.CreateFile(path);
    EXPECT_TRUE(stream) << stream.error();
    auto lock = SimpleLockFile::Create(std::move(*stream));
    EXPECT_TRUE(lock) << lock.error();
    return lock ? std::move(*lock) : nullptr;
}

// Keep the returned pointer for as long as the child should live: destroying it kills the child
// and so releases its lock.
std::unique_ptr<ChildProcess> Holder(const char* mode, const std::string& path) {
    auto child = ChildProcess::Spawn({BuiltProgram("lock_holder"), mode, path});
    EXPECT_TRUE(child) << "cannot start lock_holder";
    return child;
}

// The lock is refused at once, never waited for.
void ExpectRefusedAtOnce(ILockFile& lock, Kind kind) {
    auto start = std::chrono::steady_clock::now();
    core::Status locked = lock.Lock();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_FALSE(locked);
    EXPECT_EQ(locked.error().code, core::ErrorCode::Locked) << locked.error();
    // Both kinds must report the code Locked, but the wording is fixed for the native kind alone.
    if (kind == Kind::Native) {
        EXPECT_EQ(locked.error().detail, "Cannot lock file");
    }
}

class LockAcrossProcesses : public ::testing::TestWithParam<Kind> {};

TEST_P(LockAcrossProcesses, AHeldLockIsRefusedAtOnceAndFreedWhenItsHolderIsKilled) {
    testing::TempFolder temp;
    SimpleFileInterface fi(temp.Path().string());
    std::string path = (temp / "shared.lock").string();
    auto child = Holder(Mode(GetParam()), path);
    // Reading this line ensures that the child holds the lock before this process tries for it.
    ASSERT_EQ(child->ReadLine(), "locked");
    // Making the object must succeed while the file is locked elsewhere; the refusal belongs to
    // Lock.
    auto lock = MakeLock(fi, GetParam(), path);
    ASSERT_TRUE(lock);
    ExpectRefusedAtOnce(*lock, GetParam());

    // SIGKILL cannot be caught, so the child has no chance to unlock and the system has to release
    // the lock.
    child->Kill(SIGKILL);
    // Once the child is reaped its descriptors are closed, so the next attempt does not race with
    // its death.
    child->Wait();
    EXPECT_TRUE(lock->Lock());
    // And now the lock is ours: another process is refused.
    auto second = Holder(Mode(GetParam()), path);
    // Searching backwards from position 0 makes this a prefix test; a missing line becomes an
    // empty string and fails it.
    EXPECT_EQ(second->ReadLine().value_or("").rfind("failed", 0), 0u);
}

TEST_P(LockAcrossProcesses, TwoLocksInOneProcessExcludeEachOther) {
    testing::TempFolder temp;
    SimpleFileInterface fi(temp.Path().string());
    std::string path = (temp / "shared.lock").string();
    auto first = MakeLock(fi, GetParam(), path);
    // A second open of the same path in the same process. Classic record locks belong to the
    // process and would not exclude it.
    auto second = MakeLock(fi, GetParam(), path);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->Lock());
    ExpectRefusedAtOnce(*second, GetParam());
    ASSERT_TRUE(first->Unlock());
    EXPECT_TRUE(second->Lock());
}

TEST_P(LockAcrossProcesses, ALockHeldWhileAChildStartsIsNotKeptAliveByIt) {
    testing::TempFolder temp;
    SimpleFileInterface fi(temp.Path().string());
    std::string path = (temp / "shared.lock").string();
    auto lock = MakeLock(fi, GetParam(), path);
    ASSERT_TRUE(lock && lock->Lock());
    // Started while the lock is held. Had the child inherited the descriptor, the lock would
    // outlive Dispose, because this child is still running when the third one tries.
    auto unrelated = Holder("wait", path);
    ASSERT_EQ(unrelated->ReadLine(), "waiting");
    lock->Dispose();
    auto third = Holder(Mode(GetParam()), path);
    EXPECT_EQ(third->ReadLine(), "locked");
}

INSTANTIATE_TEST_SUITE_P(Kinds, LockAcrossProcesses, ::testing::Values(Kind::Native, Kind::Simple),
                         [](const ::testing::TestParamInfo<Kind>& kind) { return std::string(Mode(kind.param)); });

TEST(SimpleLockFile, ReadingTheLockFileElsewhereDoesNotDropTheLock) {
    testing::TempFolder temp;
    SimpleFileInterface fi(temp.Path().string());
    std::string path = (temp / "shared.lock").string();
    auto lock = MakeLock(fi, Kind::Simple, path);
    ASSERT_TRUE(lock && lock->Lock());
    // Another descriptor of the file opened and closed: classic record locks would be gone now.
    auto bytes = ReadAllBytes(fi, path);
    ASSERT_TRUE(bytes);
    // The lock does not keep others from reading, and the locked file holds a single byte of value
    // 255.
    EXPECT_EQ(*bytes, std::vector<std::uint8_t>{255});
    auto child = Holder("simple", path);
    EXPECT_EQ(child->ReadLine().value_or("").rfind("failed", 0), 0u);
}

TEST(LockFiles, SayWhatWentWrongWhenMisused) {
    testing::TempFolder temp;
    SimpleFileInterface fi(temp.Path().string());
    std::string path = (temp / "x.lock").string();

    auto native = MakeLock(fi, Kind::Native, path);
    native->Dispose();
    // Disposing twice must be harmless, and the calls after it must return an error.
    native->Dispose();
    EXPECT_EQ(native->Lock().error().detail, "Already disposed!");
    EXPECT_EQ(native->Unlock().error().detail, "Already disposed!");

    auto simple = MakeLock(fi, Kind::Simple, path);
    simple->Dispose();
    EXPECT_EQ(simple->Lock().error().detail, "Object already disposed!");
    EXPECT_EQ(simple->Unlock().error().detail, "Object already disposed!");

    // A null stream is refused at creation, with an error that names the argument, so no lock
    // object without a stream comes about.
    auto missing = SimpleLockFile::Create(nullptr);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().detail.find("fileStream"), std::string::npos);

    // The mode w+ creates a missing file but not a missing folder, so the open is bound to fail.
    std::string nowhere = (temp / "no-such-folder" / "x.lock").string();
    auto unopened = NativeLockFile::Open(nowhere, "w+");
    ASSERT_FALSE(unopened);
    EXPECT_EQ(unopened.error().detail, "Failed to open file! " + nowhere);
}

}  // namespace
}  // namespace storage
