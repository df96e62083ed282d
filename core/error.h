#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

namespace core {

// Why an operation failed, in one closed vocabulary shared by every layer, so a caller can tell
// "not there" from "damaged" from "try again later" without reading texts.
enum class ErrorCode {
    NotFound,         // the thing asked for does not exist
    Corrupted,        // it exists but its contents are damaged
    InvalidArgument,  // the caller asked for something impossible (names the argument)
    Io,               // the operating system refused or failed a read or write
    NoSpace,          // the disk or a quota is full
    Locked,           // another holder has it; try again later
    NewerVersion,     // written by a newer version of this program
    NoInternet,       // the network cannot be reached; expected, handled quietly
    Cancelled,        // stopped on request: a stop, not a failure
    Unavailable,      // the service or feature is not there in this build or on this device
    Internal,         // a fault of our own (an exception that escaped, a broken invariant)
};

const char* ErrorCodeName(ErrorCode code);

struct Error {
    ErrorCode code = ErrorCode::Internal;
    std::string detail;  // for people: what failed and where, in one line

    // "detail", or the code's name when there is no detail.
    std::string Text() const { return detail.empty() ? ErrorCodeName(code) : detail; }
    bool operator==(const Error&) const = default;
};

// "CodeName: detail", for test output and logs.
std::ostream& operator<<(std::ostream& out, const Error& error);

}  // namespace core
