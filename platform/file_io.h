#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"

namespace platform {

// Whole-file reads and crash-safe whole-file writes. Any thread, but two writers of one path at
// once leave whichever renamed last.

core::Result<std::string> ReadFile(const std::filesystem::path& file);

// Replaces `file` with `contents` so that, even if the process or the machine dies part way,
// the file holds either its old contents or the new ones, never a mix: the bytes go to a temporary
// file in the same folder, reach the disk, and the temporary is renamed over `file`.
// On failure the old file is untouched and no temporary is left behind.
// Failures carry the ErrorCode of the system call that failed (NotFound, NoSpace, Io...).
core::Status WriteFileAtomic(const std::filesystem::path& file, std::string_view contents);

}  // namespace platform
