/*
 * Forwards each call to the wrapped client, putting _localPath in front of keys and directories on
 * the way. The forwarding methods are not coroutines: they hand back the wrapped client's own
 * task. State changes travel the other way, from the client's event through a subscription into
 * the wrapper's own event.
 */
#include "files/client/file_client_wrapper.h"

namespace files {

core::Result<std::unique_ptr<FileClientWrapper>> FileClientWrapper::Create(IFileClient* client, std::string localPath) {
    if (!client) return core::Fail(core::ErrorCode::InvalidArgument, "client");
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    return std::unique_ptr<FileClientWrapper>(new FileClientWrapper(*client, std::move(localPath)));
}

FileClientWrapper::FileClientWrapper(IFileClient& client, std::string localPath)
    : _client(&client), _localPath(std::move(localPath)) {
    // The handler captures this, so the subscription must not outlast the wrapper; the destructor
    // removes it while _initStateChanged still exists.
    _subscription = _client->AddInitStateChanged([this](InitializationState state) { _initStateChanged.Raise(state); });
}

FileClientWrapper::~FileClientWrapper() { _client->RemoveInitStateChanged(_subscription); }

core::Task<core::Status> FileClientWrapper::InitializeAsync(bool force, std::stop_token token) {
    return _client->InitializeAsync(force, std::move(token));
}

core::Task<core::Result<std::string>> FileClientWrapper::GetFileAsync(GetFileParametersPtr parameters,
                                                                      std::stop_token token) {
    // Plain concatenation with no separator added: "mods/" and "a.png" give "mods/a.png", but
    // "mods" would give "modsa.png".
    parameters->Key = _localPath + parameters->Key;
    return _client->GetFileAsync(std::move(parameters), std::move(token));
}

core::Task<core::Result<bool>> FileClientWrapper::ProcessFile(std::string key, PreprocessDelegate preprocess,
                                                              std::stop_token token) {
    return _client->ProcessFile(_localPath + key, std::move(preprocess), std::move(token));
}

core::Task<core::Result<FileState>> FileClientWrapper::GetFileState(std::string key, std::stop_token token) {
    return _client->GetFileState(_localPath + key, std::move(token));
}

core::Task<core::Result<std::vector<std::string>>> FileClientWrapper::ListFilesAsync(std::string directory,
                                                                                     std::stop_token token) {
    return _client->ListFilesAsync(_localPath + directory, std::move(token));
}

// The request carries no prefix, so it is not limited to the keys under _localPath.
core::Task<core::Status> FileClientWrapper::DeleteCache() { return _client->DeleteCache(); }

}  // namespace files
