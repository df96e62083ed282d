/*
 * Turns errno values and std::error_code objects into core errors, with both OsError overloads
 * sharing one errno mapping so that equal causes get equal codes.
 */
#include "platform/os_error.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

core::ErrorCode ErrorCodeFromErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            // ENOTDIR means a parent in the path is not a directory, so nothing can exist below
            // it.
            return core::ErrorCode::NotFound;
        case ENOSPC:
        case EDQUOT:
            return core::ErrorCode::NoSpace;
        case EWOULDBLOCK:
            return core::ErrorCode::Locked;
        case EINVAL:
        case ENAMETOOLONG:
            return core::ErrorCode::InvalidArgument;
        default:
            return core::ErrorCode::Io;
    }
}

core::Error OsError(std::string_view what, const std::filesystem::path& path, int error) {
    return {ErrorCodeFromErrno(error), std::string(what) + " " + path.string() + ": " + std::strerror(error)};
}

core::Error OsError(std::string_view what, const std::filesystem::path& path, const std::error_code& error) {
    // Only in these two categories is the value read as an errno; another category's numbers could
    // collide with it, so they become Io.
    core::ErrorCode code = error.category() == std::generic_category() || error.category() == std::system_category()
                               ? ErrorCodeFromErrno(error.value())
                               : core::ErrorCode::Io;
    return {code, std::string(what) + " " + path.string() + ": " + error.message()};
}

}  // namespace platform
