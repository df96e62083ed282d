#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/result.h"
#include "files/async/executors.h"
#include "files/client/i_file_client.h"
#include "platform/http/http_client.h"
#include "platform/reachability/internet_reachability.h"

namespace files {

class FileCacheService;

// Fetches files by key from a web host whose hosting configuration lists every key with a version
// hash, and keeps each in the disk cache: a key is downloaded only when the cache has no copy of
// it or one stored under another hash; a current copy is handed out with no request at all, also
// offline.
//
// Operations start on the home thread and resume there; the client's bookkeeping is guarded all
// the same, since downloads report from the HTTP client's thread. Destroying the client aborts its
// transfers; operations still running end (Cancelled) on their own, holding what they need.
class WebFileClient final : public IFileClient {
public:
    static constexpr int MaxDownloads = 4;

    struct Services {
        Executors executors;
        std::shared_ptr<platform::http::HttpClient> http;                     // a client of its own when empty
        std::shared_ptr<const platform::IInternetReachability> reachability;  // "reachable" when empty
    };

    // Fails naming the argument when `configFileUrl` or `cacheDirectory` is empty. The cache lives
    // in cacheDirectory/"CacheFilesV2".
    static core::Result<std::unique_ptr<WebFileClient>> Create(std::string configFileUrl,
                                                               std::filesystem::path cacheDirectory, Services services);
    ~WebFileClient() override;

    InitStateToken AddInitStateChanged(InitStateHandler handler) override;
    void RemoveInitStateChanged(InitStateToken token) override;
    InitializationState InitState() const override;

    core::Task<core::Status> InitializeAsync(bool force, std::stop_token token) override;
    using IFileClient::GetFileAsync;
    core::Task<core::Result<std::string>> GetFileAsync(GetFileParametersPtr parameters, std::stop_token token) override;
    core::Task<core::Result<bool>> ProcessFile(std::string key, PreprocessDelegate preprocess,
                                               std::stop_token token) override;
    core::Task<core::Result<FileState>> GetFileState(std::string key, std::stop_token token) override;
    core::Task<core::Result<std::vector<std::string>>> ListFilesAsync(std::string directory,
                                                                      std::stop_token token) override;
    core::Task<core::Status> DeleteCache() override;

    const std::shared_ptr<FileCacheService>& Cache() const;

    struct Core;

private:
    explicit WebFileClient(std::shared_ptr<Core> core) : _core(std::move(core)) {}
    std::shared_ptr<Core> _core;
};

}  // namespace files
