#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "files/client/scriptable_file_client.h"
#include "files/client/web_file_client.h"

namespace files {

// A configured web file client (one for release, one for development builds): it creates its
// WebFileClient on first use, keeps it, and mirrors its state. The cache lives in
// persistentDataFolder/cacheSubfolder/"CacheFilesV2".
class ScriptableWebFileClient final : public ScriptableFileClient {
public:
    struct Settings {
        std::string configFileUrl;
        std::string cacheSubfolder = "WebFileClient";  // relative, inside the data folder
    };

    ScriptableWebFileClient(Settings settings, std::filesystem::path persistentDataFolder,
                            WebFileClient::Services services);
    ~ScriptableWebFileClient() override;

    core::Task<core::Status> InitializeAsync(bool force, std::stop_token token) override;
    using IFileClient::GetFileAsync;
    core::Task<core::Result<std::string>> GetFileAsync(GetFileParametersPtr parameters, std::stop_token token) override;
    core::Task<core::Result<bool>> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                               std::stop_token token) override;
    core::Task<core::Result<FileState>> GetFileState(std::string key, std::stop_token token) override;
    core::Task<core::Result<std::vector<std::string>>> ListFilesAsync(std::string directory,
                                                                      std::stop_token token) override;
    core::Task<core::Status> DeleteCache() override;

    // Null until first use.
    WebFileClient* Created();
    // Any thread; creates the client once however many callers race to it.
    core::Result<WebFileClient*> CheckCreatedClient();

private:
    Settings _settings;
    std::filesystem::path _persistentDataFolder;
    WebFileClient::Services _services;
    std::mutex _createMutex;
    std::unique_ptr<WebFileClient> _webClient;
    InitStateToken _subscription = 0;
};

}  // namespace files
