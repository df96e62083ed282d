#pragma once
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/error.h"

namespace platform {

// The error code for an errno value from a failed system call.
core::ErrorCode ErrorCodeFromErrno(int error);
// An Error for a failed system call: "<what> <path>: <strerror>".
core::Error OsError(std::string_view what, const std::filesystem::path& path, int error);
core::Error OsError(std::string_view what, const std::filesystem::path& path, const std::error_code& error);

}  // namespace platform
