#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/result.h"

namespace platform::native_io {

// The directory side of the shared app storage's native layer. Paths are used as given; deciding
// which paths are allowed is the caller's job. Failures carry the system's own reason.

bool IsFile(const std::string& path);       // a regular file (a directory is not one)
bool IsDirectory(const std::string& path);  // a directory (a file is not one)

// Creates missing parents too; an existing directory is no failure.
core::Status CreateDirectories(const std::string& path);
// A missing file is NotFound, a directory is refused.
core::Status RemoveFile(const std::string& path);
// The directory with everything in it; a missing one is NotFound.
core::Status RemoveDirectoryTree(const std::string& path);
// An empty directory only.
core::Status RemoveEmptyDirectory(const std::string& path);
// Renames atomically and never replaces: an existing destination fails with EEXIST's reason.
core::Status MoveNoReplace(const std::string& source, const std::string& destination);

enum class EntryKind { Files, Directories };
// Full paths (`path` joined with each name), sorted; symbolic links to directories are not
// descended into.
core::Result<std::vector<std::string>> ListEntries(const std::string& path, EntryKind kind, bool recursive);

// The names of everything directly in `path`, of any kind, sorted.
core::Result<std::vector<std::string>> ListNames(const std::string& path);

// The absolute path with symbolic links resolved as far as the path exists.
core::Result<std::string> ResolvedPath(const std::string& path);

// Milliseconds since 1970-01-01 UTC; 0 for a path that does not exist.
std::int64_t LastModifiedMs(const std::string& path);

}  // namespace platform::native_io
