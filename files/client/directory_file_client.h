#pragma once
#include <filesystem>
#include <string>

#include "core/result.h"
#include "files/async/executors.h"
#include "files/client/scriptable_file_client.h"

namespace files {

// Files straight from a local folder, keys being paths below it: for trying content out without
// a host. Keys come from downloaded documents, so a key that would leave the folder (absolute, a
// ".." part, a NUL) is refused with InvalidArgument and touches nothing.
class DirectoryFileClient final : public ScriptableFileClient {
public:
    DirectoryFileClient(std::filesystem::path basePath, Executors executors);

    // Completes after 1000 ms; the state is not changed.
    core::Task<core::Status> InitializeAsync(bool force, std::stop_token token) override;
    using IFileClient::GetFileAsync;
    core::Task<core::Result<std::string>> GetFileAsync(GetFileParametersPtr parameters, std::stop_token token) override;
    core::Task<core::Result<bool>> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                               std::stop_token token) override;
    core::Task<core::Result<FileState>> GetFileState(std::string key, std::stop_token token) override;
    // Every file below basePath/directory at any depth, as keys, sorted.
    core::Task<core::Result<std::vector<std::string>>> ListFilesAsync(std::string directory,
                                                                      std::stop_token token) override;
    core::Task<core::Status> DeleteCache() override;

    // The file of a key, confined to the base folder.
    core::Result<std::filesystem::path> PathOf(const std::string& key) const;

private:
    std::filesystem::path _basePath;
    Executors _executors;
};

}  // namespace files
