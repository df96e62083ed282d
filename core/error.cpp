/*
 * Turns error codes and whole errors into short readable text for logs and test output, the stream
 * operator building on the name lookup.
 */
#include "core/error.h"

#include <ostream>

namespace core {

const char* ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::NotFound:
            return "not found";
        case ErrorCode::Corrupted:
            return "corrupted";
        case ErrorCode::InvalidArgument:
            return "invalid argument";
        case ErrorCode::Io:
            return "input/output error";
        case ErrorCode::NoSpace:
            return "no space left";
        case ErrorCode::Locked:
            return "locked";
        case ErrorCode::NewerVersion:
            return "written by a newer version";
        case ErrorCode::NoInternet:
            return "no internet";
        case ErrorCode::Cancelled:
            return "cancelled";
        case ErrorCode::Unavailable:
            return "unavailable";
        case ErrorCode::Internal:
            return "internal error";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast; with no default
    // case above, compilers can warn when a new code has no name.
    return "unknown error";
}

std::ostream& operator<<(std::ostream& out, const Error& error) {
    out << ErrorCodeName(error.code);
    if (!error.detail.empty()) out << ": " << error.detail;
    return out;
}

}  // namespace core
