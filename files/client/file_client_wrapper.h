#pragma once
#include <memory>
#include <string>

#include "core/event.h"
#include "core/result.h"
#include "files/client/i_file_client.h"

namespace files {

// Puts a key prefix in front of another client: key K is fetched as prefix + K, and listed keys
// keep the prefix. The wrapped client must outlive the wrapper.
class FileClientWrapper final : public IFileClient {
public:
    // Fails naming "client" when there is none.
    static core::Result<std::unique_ptr<FileClientWrapper>> Create(IFileClient* client, std::string localPath);
    ~FileClientWrapper() override;

    InitStateToken AddInitStateChanged(InitStateHandler handler) override {
        return _initStateChanged.Add(std::move(handler));
    }
    void RemoveInitStateChanged(InitStateToken token) override { _initStateChanged.Remove(token); }
    InitializationState InitState() const override { return _client->InitState(); }

    core::Task<core::Status> InitializeAsync(bool force, std::stop_token token) override;
    using IFileClient::GetFileAsync;
    // Rewrites parameters->Key in place to the prefixed key.
    core::Task<core::Result<std::string>> GetFileAsync(GetFileParametersPtr parameters, std::stop_token token) override;
    core::Task<core::Result<bool>> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                               std::stop_token token) override;
    core::Task<core::Result<FileState>> GetFileState(std::string key, std::stop_token token) override;
    core::Task<core::Result<std::vector<std::string>>> ListFilesAsync(std::string directory,
                                                                      std::stop_token token) override;
    core::Task<core::Status> DeleteCache() override;

private:
    FileClientWrapper(IFileClient& client, std::string localPath);

    IFileClient* _client;
    std::string _localPath;
    core::Event<InitializationState> _initStateChanged;
    InitStateToken _subscription;
};

}  // namespace files
