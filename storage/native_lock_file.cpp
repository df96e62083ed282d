/*
 * Wraps a native file handle as a lock that can be taken, released and disposed. Opening does not
 * take the lock; Lock must be called for that, and after Dispose both lock operations fail with a
 * disposed error.
 */
#include "storage/native_lock_file.h"

#include <cerrno>

#include "storage/errors.h"

namespace storage {

namespace nio = platform::native_io;

namespace {

// The text is the same in both cases, so callers tell a lock held elsewhere from a real failure by
// the code: Locked or Io.
core::Error CannotLock(int error) {
    return {error == EWOULDBLOCK ? core::ErrorCode::Locked : core::ErrorCode::Io, "Cannot lock file"};
}

}  // namespace

core::Result<std::unique_ptr<NativeLockFile>> NativeLockFile::Open(const std::string& file, const char* mode) {
    nio::FileHandle handle = nio::OpenFile(file.c_str(), mode);
    if (!handle) return core::Fail(IoError("Failed to open file! " + file));
    return std::unique_ptr<NativeLockFile>(new NativeLockFile(handle));
}

NativeLockFile::~NativeLockFile() { Dispose(); }

core::Status NativeLockFile::Lock() {
    if (!_file) return core::Fail(DisposedError("Already disposed!"));
    if (int error = nio::LockFile(_file); error != 0) return core::Fail(CannotLock(error));
    return core::Ok();
}

// As the file service's clients expect, a refused unlock says "Cannot lock file" too.
core::Status NativeLockFile::Unlock() {
    if (!_file) return core::Fail(DisposedError("Already disposed!"));
    if (int error = nio::UnlockFile(_file); error != 0) return core::Fail(CannotLock(error));
    return core::Ok();
}

void NativeLockFile::Dispose() {
    // The member becomes null as the handle is handed over, so the destructor does not close it
    // again after an explicit Dispose.
    if (_file) nio::CloseFile(std::exchange(_file, nullptr));
}

}  // namespace storage
