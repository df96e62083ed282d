#pragma once
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/tasks/task.h"
#include "files/client/file_state.h"
#include "files/client/get_file_parameters.h"

namespace files {

// Files fetched by key. Operations are started from the home (main) thread and resume there.
// Outcomes are values: NoInternet when the network is unreachable and no usable copy exists,
// Cancelled when the token stopped the caller's wait (a stop, not a failure), an empty path
// when no copy could be had.
class IFileClient {
public:
    using InitStateHandler = std::function<void(InitializationState)>;
    using InitStateToken = std::uint64_t;

    virtual ~IFileClient() = default;

    // Raised on the thread that changes the state, only on a real change. Home thread.
    virtual InitStateToken AddInitStateChanged(InitStateHandler handler) = 0;
    virtual void RemoveInitStateChanged(InitStateToken token) = 0;
    virtual InitializationState InitState() const = 0;

    virtual core::Task<core::Status> InitializeAsync(bool force, std::stop_token token) = 0;
    // The absolute path of a local file holding the key's content, or empty when none could be
    // had. The file stays until the key is downloaded or processed again or the cache is deleted.
    virtual core::Task<core::Result<std::string>> GetFileAsync(GetFileParametersPtr parameters,
                                                               std::stop_token token) = 0;
    virtual core::Task<core::Result<bool>> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                                       std::stop_token token) = 0;
    virtual core::Task<core::Result<FileState>> GetFileState(std::string key, std::stop_token token) = 0;
    // Keys (not paths) that begin with `directory`.
    virtual core::Task<core::Result<std::vector<std::string>>> ListFilesAsync(std::string directory,
                                                                              std::stop_token token) = 0;
    virtual core::Task<core::Status> DeleteCache() = 0;

    core::Task<core::Result<std::string>> GetFileAsync(std::string key, std::stop_token token = {}) {
        return GetFileAsync(std::make_shared<GetFileParameters>(std::move(key)), std::move(token));
    }
};

}  // namespace files
