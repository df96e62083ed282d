#pragma once
#include <string>

#include "storage/file_interface.h"

namespace storage {

// The device's own file system beneath `basePath`. A path is refused with "Using bad path" unless
// it lies under the root both as written and with symbolic links resolved, so neither ".." nor a
// link inside the root leads out of it.
//
// Unlike the platform this contract was first written for, Linux has no share modes: "not shared"
// and "shared for reading" are not emulated, and a second open of a file always succeeds. Use a
// lock file to keep other writers out.
class SimpleFileInterface final : public IFileInterface {
public:
    explicit SimpleFileInterface(std::string basePath);

    const std::string& RootPath() const override { return _rootPath; }
    StreamResult CreateFile(std::string_view path) override;
    // A NativeLockFile over the file opened "w+": the file is created or emptied.
    core::Result<std::unique_ptr<ILockFile>> CreateLockFile(std::string_view path) override;
    StreamResult OpenFile(std::string_view path) override;
    StreamResult OpenFileReadOnly(std::string_view path) override;
    // A missing file is no failure.
    core::Status DeleteFile(std::string_view path) override;
    // Fails when the destination exists; never replaces it, even in a race.
    core::Status MoveFile(std::string_view sourcePath, std::string_view destinationPath) override;
    // False for a directory.
    core::Result<bool> FileExists(std::string_view path) override;
    core::Status CreateDirectory(std::string_view path) override;
    // With everything in it; a missing directory is a failure.
    core::Status DeleteDirectory(std::string_view path) override;
    // False for a file.
    core::Result<bool> DirectoryExists(std::string_view path) override;
    // Sorted. A filter keeps the files whose full path ends with it.
    Paths GetFiles(std::string_view path, std::optional<std::string_view> filter, SearchOption option) override;
    // Sorted. A filter keeps the directories whose full path contains it.
    Paths GetDirectories(std::string_view path, std::optional<std::string_view> filter, SearchOption option) override;

    std::string ToString() const override { return "SimpleFileInterface(" + _rootPath + ")"; }
    std::string TypeName() const override { return "SimpleFileInterface"; }

private:
    core::Result<std::string> Checked(std::string_view path) const;
    StreamResult Open(std::string_view path, const char* mode, bool canRead, bool canWrite);

    std::string _rootPath;
    std::string _resolvedRoot;
};

}  // namespace storage
