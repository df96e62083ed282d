#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "core/error.h"
#include "core/result.h"
#include "core/tasks/task.h"

namespace files {

// (bytes received so far, bytes expected or 0 while unknown); called on the HTTP client's thread.
using ProgressDelegate = std::function<void(std::uint64_t progress, std::uint64_t total)>;
// Turns a file just obtained into its processed form: yields the processed file's path, or the
// same path when nothing changed.
using PreprocessDelegate = std::function<core::Task<core::Result<std::string>>(std::string path, std::stop_token)>;

// The request of one fetch. Shared, because a wrapper rewrites its key in place and the caller
// sees the rewritten key.
struct GetFileParameters {
    explicit GetFileParameters(std::string key) : Key(std::move(key)) {}
    std::string Key;
    ProgressDelegate ProgressCallback;
    PreprocessDelegate Preprocess;
};

using GetFileParametersPtr = std::shared_ptr<GetFileParameters>;

// What InternetNotReachableException is here: the network is unreachable and no usable copy
// exists. Expected; callers handle it quietly.
inline core::Error InternetNotReachable(std::string message = "the internet is not reachable") {
    return {core::ErrorCode::NoInternet, std::move(message)};
}

}  // namespace files
