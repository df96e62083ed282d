#pragma once
#include <memory>
#include <string>

#include "platform/native_io/native_file.h"
#include "storage/lock_file.h"

namespace storage {

// A whole-file lock (flock) on a file opened for it alone. It excludes every other open of the
// file, in this process too; the kernel drops it when the holder closes or dies.
class NativeLockFile final : public ILockFile {
public:
    // Opens `file` with the C stream mode (SimpleFileInterface uses "w+", which empties it).
    static core::Result<std::unique_ptr<NativeLockFile>> Open(const std::string& file, const char* mode);
    ~NativeLockFile() override;

    // "Cannot lock file" at once when another holder has the lock.
    core::Status Lock() override;
    core::Status Unlock() override;
    void Dispose() override;

private:
    explicit NativeLockFile(platform::native_io::FileHandle file) : _file(file) {}
    platform::native_io::FileHandle _file;
};

}  // namespace storage
