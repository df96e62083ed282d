#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "storage/lock_file.h"
#include "storage/stream.h"

namespace storage {

enum class SearchOption { TopDirectoryOnly = 0, AllDirectories = 1 };

// One storage of files and directories, which may be this app's own folder or another app's file
// service. Every path is a full path beginning with RootPath(); a path that would lead outside the
// root is refused. A default-constructed string_view is the missing path ("path is null"), told
// apart from an empty one. Not thread-safe: each caller serialises its own use; other processes
// are kept out by the advisory locks.
class IFileInterface {
public:
    using StreamResult = core::Result<std::unique_ptr<Stream>>;
    using Paths = core::Result<std::vector<std::string>>;

    virtual ~IFileInterface() = default;

    virtual const std::string& RootPath() const = 0;
    // Creates the file, or empties an existing one; open for reading and writing.
    virtual StreamResult CreateFile(std::string_view path) = 0;
    // A lock bound to the file at `path`, which is created or emptied: see ILockFile.
    virtual core::Result<std::unique_ptr<ILockFile>> CreateLockFile(std::string_view path) = 0;
    // An existing file, open for reading and writing.
    virtual StreamResult OpenFile(std::string_view path) = 0;
    virtual StreamResult OpenFileReadOnly(std::string_view path) = 0;
    virtual core::Status DeleteFile(std::string_view path) = 0;
    virtual core::Status MoveFile(std::string_view sourcePath, std::string_view destinationPath) = 0;
    virtual core::Result<bool> FileExists(std::string_view path) = 0;
    // Creates missing parents too.
    virtual core::Status CreateDirectory(std::string_view path) = 0;
    virtual core::Status DeleteDirectory(std::string_view path) = 0;
    virtual core::Result<bool> DirectoryExists(std::string_view path) = 0;
    // Full paths; no filter lists everything.
    virtual Paths GetFiles(std::string_view path, std::optional<std::string_view> filter, SearchOption option) = 0;
    virtual Paths GetDirectories(std::string_view path, std::optional<std::string_view> filter,
                                 SearchOption option) = 0;

    // For people reading the log.
    virtual std::string ToString() const { return TypeName(); }
    virtual std::string TypeName() const = 0;
};

}  // namespace storage
