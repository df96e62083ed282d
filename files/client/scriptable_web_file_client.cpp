/*
 * Puts a lazily created WebFileClient behind the file client interface. Each operation goes
 * through CheckCreatedClient, which under _createMutex checks the cache subfolder, makes the
 * folder, builds the client and subscribes to its state; later calls get the same pointer. A
 * failed creation becomes the operation's own error and stores nothing, so the next call tries
 * again. State changes of the inner client are copied into the base class and raised there.
 */
#include "files/client/scriptable_web_file_client.h"

#include <system_error>

namespace files {

namespace fs = std::filesystem;

namespace {

// has_root_name catches Windows paths such as "C:cache", which name a drive yet are not absolute.
// Parts are compared whole: "a/../b" is refused although it would stay inside, and "a..b" passes.
bool StaysInside(const fs::path& relative) {
    if (relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

ScriptableWebFileClient::ScriptableWebFileClient(Settings settings, fs::path persistentDataFolder,
                                                 WebFileClient::Services services)
    : _settings(std::move(settings)),
      _persistentDataFolder(std::move(persistentDataFolder)),
      _services(std::move(services)) {}

ScriptableWebFileClient::~ScriptableWebFileClient() {
    std::lock_guard lock(_createMutex);
    // The subscribed lambda holds `this`, and coroutines of the inner client can outlive both
    // objects and still change the state, so the handler has to go first.
    if (_webClient) _webClient->RemoveInitStateChanged(_subscription);
}

WebFileClient* ScriptableWebFileClient::Created() {
    std::lock_guard lock(_createMutex);
    return _webClient.get();
}

core::Result<WebFileClient*> ScriptableWebFileClient::CheckCreatedClient() {
    std::lock_guard lock(_createMutex);
    if (_webClient) return _webClient.get();
    // An authored setting all the same: an absolute or climbing subfolder would put the cache
    // outside the app's own data.
    if (!StaysInside(_settings.cacheSubfolder))
        return core::Fail(core::ErrorCode::InvalidArgument,
                          "cacheSubfolder \"" + _settings.cacheSubfolder + "\" must stay inside the data folder");
    fs::path folder = _persistentDataFolder / _settings.cacheSubfolder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return core::Fail(core::ErrorCode::Io, "cannot create " + folder.string() + ": " + ec.message());
    auto created = WebFileClient::Create(_settings.configFileUrl, folder, _services);
    if (!created) return core::Fail(created.error());
    _webClient = std::move(*created);
    _subscription = _webClient->AddInitStateChanged([this](InitializationState state) {
        // Stored before the event goes out, so a handler that reads InitState() sees the new
        // value.
        SetInitState(state);
        SendInitStateChanged(state);
    });
    return _webClient.get();
}

core::Task<core::Status> ScriptableWebFileClient::InitializeAsync(bool force, std::stop_token token) {
    // The mutex is free again before the await. The pointer stays good for as long as this object
    // lives, because _webClient is not replaced once set.
    auto client = CheckCreatedClient();
    if (!client) co_return core::Fail(client.error());
    co_return co_await (*client)->InitializeAsync(force, token);
}

core::Task<core::Result<std::string>> ScriptableWebFileClient::GetFileAsync(GetFileParametersPtr parameters,
                                                                            std::stop_token token) {
    auto client = CheckCreatedClient();
    if (!client) co_return core::Fail(client.error());
    co_return co_await (*client)->GetFileAsync(std::move(parameters), token);
}

core::Task<core::Result<bool>> ScriptableWebFileClient::ProcessFile(std::string key, PreprocessDelegate preprocess,
                                                                    std::stop_token token) {
    auto client = CheckCreatedClient();
    if (!client) co_return core::Fail(client.error());
    co_return co_await (*client)->ProcessFile(std::move(key), std::move(preprocess), token);
}

core::Task<core::Result<FileState>> ScriptableWebFileClient::GetFileState(std::string key, std::stop_token token) {
    auto client = CheckCreatedClient();
    if (!client) co_return core::Fail(client.error());
    co_return co_await (*client)->GetFileState(std::move(key), token);
}

core::Task<core::Result<std::vector<std::string>>> ScriptableWebFileClient::ListFilesAsync(std::string directory,
                                                                                           std::stop_token token) {
    auto client = CheckCreatedClient();
    if (!client) co_return core::Fail(client.error());
    co_return co_await (*client)->ListFilesAsync(std::move(directory), token);
}

core::Task<core::Status> ScriptableWebFileClient::DeleteCache() {
    // Creates the client when there is none yet, since the folder may hold files from an earlier
    // run.
    auto client = CheckCreatedClient();
    if (!client) co_return core::Fail(client.error());
    co_return co_await (*client)->DeleteCache();
}

}  // namespace files
