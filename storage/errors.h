#pragma once
#include <string>

#include "core/error.h"

namespace storage {

// The kinds of failure the file interfaces report, each with the text the caller sees.

// An argument that cannot be used: a bad path, a missing object, a count out of range.
inline core::Error ArgumentError(std::string text) { return {core::ErrorCode::InvalidArgument, std::move(text)}; }
// A required argument that was not given, named.
inline core::Error MissingArgument(const std::string& name) {
    return {core::ErrorCode::InvalidArgument, "Value cannot be null. (Parameter '" + name + "')"};
}
inline core::Error OutOfRange(const std::string& name) {
    return {core::ErrorCode::InvalidArgument,
            "Specified argument was out of the range of valid values. (Parameter '" + name + "')"};
}
// Used after Dispose, or after the service behind it went away.
inline core::Error DisposedError(std::string text) { return {core::ErrorCode::Unavailable, std::move(text)}; }
inline core::Error IoError(std::string text) { return {core::ErrorCode::Io, std::move(text)}; }

}  // namespace storage
