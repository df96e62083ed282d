/*
 * Fetches files by key from a web host, guided by a configuration that lists a hash for each key,
 * and keeps them in a FileCacheService. WebFileClient is a thin shell around Core, which running
 * coroutines hold by shared_ptr, so it can outlive the shell. InitializeAsync shares one
 * configuration fetch among its callers; GetFileAsync then compares the cached hash with the
 * listed one and downloads on a difference, within an admission limit. _mutex guards the
 * configuration, state and transfers, _downloadingLock the downloads; neither is held across a
 * co_await or while state handlers run.
 */
#include "files/client/web_file_client.h"

#include <cstdio>
#include <functional>
#include <mutex>
#include <set>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/event.h"
#include "core/log.h"
#include "core/tasks/spawn.h"
#include "files/async/completion.h"
#include "files/cache/file_cache_service.h"
#include "files/client/data_hosting_config.h"
#include "files/client/http_get_async.h"
#include "files/client/url_path_encoding.h"
#include "platform/reachability/settable_internet_reachability.h"

namespace files {

namespace fs = std::filesystem;
using platform::http::HttpClient;
using platform::http::HttpGet;

namespace {

// The configuration's keys in document order, and their hashes.
struct KeyMap {
    // Both members hold the same pairs: this one serves listing, the other lookup and the
    // detection of repeated keys.
    std::vector<std::pair<std::string, std::string>> ordered;
    std::unordered_map<std::string, std::string> hashes;
};

core::Error Cancelled(std::string_view what) { return {core::ErrorCode::Cancelled, std::string(what)}; }

bool StartsWith(const std::string& key, const std::string& prefix) { return key.starts_with(prefix); }

// Puts the preprocessed file in the place of the original, in one atomic step.
core::Status ReplaceWith(const std::string& path, const std::string& processed) {
    // An equal path means the delegate changed nothing or worked in place. Otherwise the rename
    // needs both paths on one file system; across two it fails with Io and the original stays.
    if (processed == path) return core::Ok();
    std::error_code ec;
    fs::rename(processed, path, ec);
    if (ec) return core::Fail(core::ErrorCode::Io, "cannot move " + processed + " to " + path + ": " + ec.message());
    return core::Ok();
}

}  // namespace

// The coroutines that the shell starts here take `self` first, since their frames otherwise hold
// only a raw `this`. Helpers without one, such as FetchConfig and AdmitDownload, rely on the
// caller that awaits them.
struct WebFileClient::Core : std::enable_shared_from_this<Core> {
    std::string _configFileUrl;
    std::shared_ptr<FileCacheService> _cacheService;
    Executors executors;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<const platform::IInternetReachability> reachability;

    mutable std::mutex _mutex;  // everything below
    // Empty until a configuration has been read whole; a later failed fetch leaves the earlier
    // value.
    std::string _basePath;
    std::shared_ptr<const KeyMap> _existingObjects;  // null until the first fetch starts
    std::shared_ptr<Signal> _updateExistingTask;     // the running or last fetch
    InitializationState _initState = InitializationState::NotInitialized;
    // Requests started and not yet finished, kept so that Close can abort them.
    std::set<HttpClient::TransferId> _transfers;
    bool _closed = false;

    std::mutex _downloadingLock;
    // Keys admitted for download; the size is what the limit is measured against. Keys waiting for
    // a place are not in it.
    std::set<std::string> _downloading;
    std::vector<std::shared_ptr<Signal>> _admissionWaiters;

    core::Event<InitializationState> _initStateChanged;  // home thread

    bool Reachable() const { return reachability->IsReachable(); }

    InitializationState State() const {
        std::lock_guard lock(_mutex);
        return _initState;
    }
    // Compares and stores under the lock but raises outside it: a handler that calls InitState()
    // would otherwise lock _mutex twice on one thread, which std::mutex does not allow.
    void SetState(InitializationState state) {
        {
            std::lock_guard lock(_mutex);
            if (_initState == state) return;
            _initState = state;
        }
        _initStateChanged.Raise(state);
    }
    std::shared_ptr<const KeyMap> ExistingObjects() const {
        std::lock_guard lock(_mutex);
        return _existingObjects;
    }
    std::shared_ptr<Signal> RunningFetch() const {
        std::lock_guard lock(_mutex);
        return _updateExistingTask && !_updateExistingTask->IsSet() ? _updateExistingTask : nullptr;
    }

    // A GET that the client's destructor can abort.
    core::Task<core::Result<platform::http::HttpResponse>> Get(HttpGet request, std::stop_token token) {
        auto self = shared_from_this();
        {
            std::lock_guard lock(_mutex);
            if (_closed) co_return core::Fail(Cancelled("GET " + request.url + ": the client is closed"));
        }
        // Stays empty when HttpGetAsync returns without starting anything, as with a token already
        // stopped; then there is nothing to erase.
        std::optional<HttpClient::TransferId> id;
        // Named, not built inside the co_await: GCC 12 destroys such temporaries twice.
        std::function<void(HttpClient::TransferId)> noteStarted = [&](HttpClient::TransferId started) {
            std::lock_guard lock(_mutex);
            _transfers.insert(started);
            id = started;
        };
        auto result = co_await HttpGetAsync(*http, std::move(request), executors.home, token, noteStarted);
        // Released with the frame's locals, before the awaiting coroutine resumes, so that
        // coroutine may lock _mutex itself.
        std::lock_guard lock(_mutex);
        if (id) _transfers.erase(*id);
        co_return result;
    }

    // Refuses later requests and aborts the running ones. The ids are copied first so that no
    // abort is issued under _mutex, which Get needs to strike off its own id.
    void Close() {
        std::set<HttpClient::TransferId> transfers;
        {
            std::lock_guard lock(_mutex);
            _closed = true;
            transfers = _transfers;
        }
        for (auto id : transfers) http->Abort(id);
    }

    // Runs detached, started by the one InitializeAsync call that created `done`. The signal is
    // set last, so whoever waits on it finds the map and the state settled.
    core::Task<> UpdateExistingObjectsAsync(std::shared_ptr<Signal> done) {
        auto self = shared_from_this();
        SetState(InitializationState::Initializing);
        auto added = std::make_shared<KeyMap>();
        {
            std::lock_guard lock(_mutex);
            _existingObjects = added;
        }
        auto status = co_await FetchConfig(*added);
        {
            std::lock_guard lock(_mutex);
            _existingObjects = added;
        }
        if (status) {
            SetState(InitializationState::Initialized);
        } else {
            SetState(InitializationState::Failed);
            core::Log::Error("Failed to get hosting config" + status.error().Text());
            core::Log::Exception(status.error().Text());
        }
        done->Set(true);
    }

    // Fills `added` in document order; on a repeated key it keeps what came before.
    core::Task<core::Status> FetchConfig(KeyMap& added) {
        auto body = std::make_shared<std::string>();
        HttpGet get;
        get.url = _configFileUrl;
        get.onBody = [body](long, std::string_view fragment) {
            body->append(fragment);
            return true;
        };
        // Not cancellable by any caller: the fetch is shared, and its outcome becomes the state.
        std::stop_token uncancellable;
        auto response = co_await Get(std::move(get), uncancellable);
        if (!response) co_return core::Fail(response.error());
        if (!response->IsSuccess())
            co_return core::Fail(core::ErrorCode::Unavailable,
                                 "GET " + _configFileUrl + ": status " + std::to_string(response->status));
        // Nothing suspends from here to the end, so other code on the home thread sees the
        // published map either empty or in its final form.
        auto config = ParseDataHostingConfig(*body);
        if (!config) co_return core::Fail(config.error());
        for (auto& info : config->FileInfos) {
            // The keys a, b, a leave a and b in the map and end in Corrupted, which makes the
            // state Failed. emplace copies the strings, so `info` is intact for the message and
            // for the moves below.
            if (!added.hashes.emplace(info.Key, info.Hash).second)
                co_return core::Fail(core::ErrorCode::Corrupted, "the key \"" + info.Key + "\" is listed twice");
            added.ordered.emplace_back(std::move(info.Key), std::move(info.Hash));
        }
        std::lock_guard lock(_mutex);
        // Written last, so a failure above leaves the base of an earlier configuration in force.
        _basePath = config->BaseUrl;
        co_return core::Ok();
    }

    // Ok means that the wait ended, not that a configuration was loaded: a failed fetch shows only
    // in the state. After Failed or NoInternet a later call may start a new fetch.
    core::Task<core::Status> InitializeAsync(bool force, std::stop_token token) {
        auto self = shared_from_this();
        if (State() == InitializationState::Initialized && !force) co_return core::Ok();
        if (!Reachable()) {
            SetState(InitializationState::NoInternet);
            co_return core::Fail(InternetNotReachable());
        }
        std::shared_ptr<Signal> fetch;
        bool start = false;
        {
            std::lock_guard lock(_mutex);
            // Decided under the lock, so one of several callers starts the fetch and the others
            // wait on the same signal. A forced call during a running fetch joins it too.
            if (!_updateExistingTask || _updateExistingTask->IsSet()) {
                // Readers that took the old map keep it alive through their own shared_ptr; new
                // ones see an empty map until the fetch fills it.
                if (_existingObjects) _existingObjects = std::make_shared<KeyMap>();
                _updateExistingTask = std::make_shared<Signal>();
                start = true;
            }
            fetch = _updateExistingTask;
        }
        if (start) core::Spawn(core::LifetimeToken::Forever(), UpdateExistingObjectsAsync(fetch));
        // The caller's token ends the caller's wait; the shared fetch goes on and sets the state.
        if (!co_await fetch->Wait(executors.home, token)) co_return core::Fail(Cancelled("initialisation"));
        co_return core::Ok();
    }

    // Admits at most MaxDownloads at once; a waiter is woken whenever one ends.
    core::Task<core::Status> AdmitDownload(const std::string& key, std::stop_token token) {
        // Each woken waiter checks the limit anew. With one place free and three waiting, the
        // first to lock takes it and the other two queue again with fresh signals.
        for (;;) {
            auto waiter = std::make_shared<Signal>();
            {
                std::lock_guard lock(_downloadingLock);
                if (static_cast<int>(_downloading.size()) < MaxDownloads) {
                    _downloading.insert(key);
                    co_return core::Ok();
                }
                // Queued under the same lock as the check; a download ending between the two would
                // otherwise leave this waiter asleep. After a cancelled wait the signal stays
                // listed until the next EndDownload.
                _admissionWaiters.push_back(waiter);
            }
            if (!co_await waiter->Wait(executors.home, token)) co_return core::Fail(Cancelled("download of " + key));
        }
    }
    // Has to follow each successful AdmitDownload, or the place stays taken. The signals are set
    // outside the lock because the woken waiters take it again.
    void EndDownload(const std::string& key) {
        std::vector<std::shared_ptr<Signal>> waiters;
        {
            std::lock_guard lock(_downloadingLock);
            _downloading.erase(key);
            waiters.swap(_admissionWaiters);
        }
        for (auto& waiter : waiters) waiter->Set(true);
    }
    bool IsDownloading(const std::string& key) {
        std::lock_guard lock(_downloadingLock);
        return _downloading.contains(key);
    }

    FileCacheService::WriteData DownloadWriter(std::string url, ProgressDelegate progress, std::stop_token token) {
        // The lambda is itself a coroutine: its captures live in the callable, not in the
        // coroutine frame, so the callable has to exist until its task ends.
        return [self = shared_from_this(), url = std::move(url), progress = std::move(progress),
                token](platform::WritableFile& stream) -> core::Task<core::Status> {
            auto writeError = std::make_shared<std::optional<core::Error>>();
            HttpGet get;
            get.url = url;
            get.keepAlive = true;
            // `stream` can be captured by reference because Get returns only after the HTTP client
            // has finished with the request, so no fragment arrives later.
            get.onBody = [&stream, writeError](long status, std::string_view fragment) {
                // The body of an error response is taken in but not written, so the text of a 404
                // page does not end up in the file.
                if (status < 200 || status >= 300) return true;
                if (auto written = stream.Write(fragment); !written) {
                    *writeError = written.error();
                    return false;
                }
                return true;
            };
            if (progress) {
                get.onProgress = [progress](std::uint64_t received, std::uint64_t total) {
                    // This runs on the HTTP client's thread, so an exception from the caller's
                    // function is logged here instead of escaping into that client.
                    try {
                        progress(received, total);
                    } catch (const std::exception& e) {
                        core::Log::Exception(e.what());
                    } catch (...) {
                        core::Log::Exception("the progress callback failed");
                    }
                };
            }
            auto response = co_await self->Get(std::move(get), token);
            // A write error takes precedence over the response, so the caller hears of the file's
            // failure rather than the transfer's.
            if (*writeError) co_return core::Fail(**writeError);
            if (!response) co_return core::Fail(response.error());
            co_return core::Ok();
        };
    }

    // Holds the parameters by reference, so the awaiting GetFileAsync has to keep its shared
    // pointer throughout. The path returned is the original one, which by then names the processed
    // content.
    core::Task<core::Result<std::string>> RunPreprocess(const GetFileParameters& parameters, std::string path,
                                                        std::stop_token token) {
        auto processed = co_await parameters.Preprocess(path, token);
        if (!processed) co_return core::Fail(processed.error());
        if (auto replaced = ReplaceWith(path, *processed); !replaced) co_return core::Fail(replaced.error());
        co_return path;
    }

    core::Task<core::Result<std::string>> GetFileAsync(GetFileParametersPtr parameters, std::stop_token token) {
        auto self = shared_from_this();
        // Copied, because the parameters are shared with the caller and Key could be rewritten
        // during a suspension.
        const std::string key = parameters->Key;
        const bool reachable = Reachable();

        // Offline and without a loaded configuration, a cached copy is returned whatever its hash,
        // and Preprocess is not run on it.
        if (!reachable && State() != InitializationState::Initialized) {
            auto handle = co_await _cacheService->GetHandleAsync(key, token);
            if (!handle) co_return core::Fail(handle.error());
            auto info = _cacheService->GetFileInfo(*handle);
            (*handle)->Dispose();
            if (!info.path.empty()) co_return info.path;
            co_return core::Fail(InternetNotReachable());
        }

        if (auto initialized = co_await InitializeAsync(false, token); !initialized) {
            if (initialized.error().code == core::ErrorCode::Cancelled) co_return core::Fail(initialized.error());
            co_return core::Fail(initialized.error());
        }
        if (token.stop_requested()) co_return core::Fail(Cancelled("fetch of " + key));

        auto claimed = co_await _cacheService->GetHandleAsync(key, token);
        if (!claimed) co_return core::Fail(claimed.error());
        // Kept in this frame to the end, so the handle spans the lookup, the download and the
        // preprocessing.
        HandlePtr handle = std::move(*claimed);

        auto info = _cacheService->GetFileInfo(handle);
        auto existing = ExistingObjects();
        // Points into the map that `existing` holds. That shared_ptr keeps the string valid
        // through the awaits below, even when a forced initialisation puts another map in place.
        const std::string* listed = nullptr;
        if (existing)
            if (auto it = existing->hashes.find(key); it != existing->hashes.end()) listed = &it->second;
        bool justDownloaded = false;
        std::string basePath;
        {
            std::lock_guard lock(_mutex);
            basePath = _basePath;
        }

        // An unlisted key is no error: after the warning, control falls through to the cached
        // copy's path, or an empty one. A key missing because the fetch failed takes the same
        // course.
        if (!listed) {
            core::Log::Warning(key + " does not exist in _existingObjects dictionary! Init state is " +
                               InitializationStateName(State()) + " dictionary size is " +
                               std::to_string(existing ? existing->ordered.size() : 0));
        } else if (!info.path.empty() && info.hash == *listed) {
            // With "ab" both listed and cached, the path is returned at once and Preprocess is not
            // run. A cached "cd" goes on to the download.
            co_return info.path;
        } else if (!basePath.empty()) {
            // With no base (no configuration ever loaded whole) a download could only fail, and
            // the store would have dropped the old copy first: keep the copy instead.
            if (!reachable) co_return core::Fail(InternetNotReachable());
            if (auto admitted = co_await AdmitDownload(key, token); !admitted) co_return core::Fail(admitted.error());
            auto writer = DownloadWriter(basePath + "/" + EncodeUrlPath(key), parameters->ProgressCallback, token);
            auto stored = co_await _cacheService->AddFileAsync(handle, std::move(writer), *listed);
            // Comes before the result is looked at, so success, failure and cancellation all give
            // the place back.
            EndDownload(key);
            if (stored) {
                justDownloaded = true;
            } else if (stored.error().code == core::ErrorCode::Cancelled) {
                co_return core::Fail(stored.error());
            } else {
                // Logged rather than returned: the store is asked again below, and whatever path
                // it still has, possibly none, is the answer.
                core::Log::Exception(stored.error().Text());
            }
            if (token.stop_requested()) co_return core::Fail(Cancelled("fetch of " + key));
        }

        if (token.stop_requested()) co_return core::Fail(Cancelled("fetch of " + key));
        // Asked anew, since `info` dates from before the download.
        std::string path = _cacheService->GetFileInfo(handle).path;
        if (justDownloaded && path.empty()) core::Log::Error("Just downloaded " + key + " but file does not exist!");
        if (!parameters->Preprocess || path.empty()) co_return path;
        co_return co_await RunPreprocess(*parameters, path, token);
    }

    core::Task<core::Result<FileState>> GetFileState(std::string key, std::stop_token token) {
        auto self = shared_from_this();
        // Answered before a handle is requested, since GetFileAsync keeps its own handle during
        // the whole download. A key still waiting for admission does not count as downloading.
        if (IsDownloading(key)) co_return FileState::Downloading;
        auto claimed = co_await _cacheService->GetHandleAsync(key, token);
        if (!claimed) co_return core::Fail(claimed.error());
        HandlePtr handle = std::move(*claimed);
        auto info = _cacheService->GetFileInfo(handle);
        if (info.path.empty()) co_return FileState::None;
        // A loop, because another fetch may have begun by the time this coroutine resumes. Without
        // the wait, the empty map of a refresh would make an outdated copy look Ready.
        while (auto fetch = RunningFetch())
            if (!co_await fetch->Wait(executors.home, token)) co_return core::Fail(Cancelled("state of " + key));
        auto existing = ExistingObjects();
        if (existing)
            if (auto it = existing->hashes.find(key); it != existing->hashes.end())
                co_return it->second == info.hash ? FileState::Ready : FileState::RequireUpdate;
        co_return FileState::Ready;
    }

    // Works on the local copy alone and consults neither network nor configuration. False means
    // that there is no copy to process.
    core::Task<core::Result<bool>> ProcessFile(std::string key, PreprocessDelegate preprocess, std::stop_token token) {
        auto self = shared_from_this();
        auto claimed = co_await _cacheService->GetHandleAsync(key, token);
        if (!claimed) co_return core::Fail(claimed.error());
        HandlePtr handle = std::move(*claimed);
        std::string path = _cacheService->GetFileInfo(handle).path;
        if (path.empty()) co_return false;
        auto processed = co_await preprocess(path, token);
        if (!processed) co_return core::Fail(processed.error());
        if (auto replaced = ReplaceWith(path, *processed); !replaced) co_return core::Fail(replaced.error());
        co_return true;
    }

    // Once initialised, the answer comes from the configuration in document order, even offline,
    // and can name keys with no local copy. Offline before that, the store's keys are used. The
    // match is a plain prefix: "ui" also finds "uikit/a.png".
    core::Task<core::Result<std::vector<std::string>>> ListFilesAsync(std::string directory, std::stop_token token) {
        auto self = shared_from_this();
        if (State() != InitializationState::Initialized) {
            if (!Reachable()) {
                std::function<bool(const std::string&)> underDirectory = [directory](const std::string& key) {
                    return StartsWith(key, directory);
                };
                co_return co_await _cacheService->GetLocalKeys(std::move(underDirectory), token);
            }
            if (auto initialized = co_await InitializeAsync(false, token); !initialized)
                co_return core::Fail(initialized.error());
            if (token.stop_requested()) co_return core::Fail(Cancelled("listing"));
        }
        std::vector<std::string> keys;
        if (auto existing = ExistingObjects())
            for (const auto& [key, hash] : existing->ordered)
                if (StartsWith(key, directory)) keys.push_back(key);
        co_return keys;
    }
};

// Empty arguments come back as errors, while a missing pool is an assertion, since it is a mistake
// in the calling code.
core::Result<std::unique_ptr<WebFileClient>> WebFileClient::Create(std::string configFileUrl, fs::path cacheDirectory,
                                                                   Services services) {
    if (configFileUrl.empty()) return core::Fail(core::ErrorCode::InvalidArgument, "configFileUrl");
    if (cacheDirectory.empty()) return core::Fail(core::ErrorCode::InvalidArgument, "cacheDirectory");
    NESTLING_ASSERT(services.executors.pool, "the web file client needs a worker pool");
    auto core = std::make_shared<Core>();
    core->_configFileUrl = std::move(configFileUrl);
    core->executors = services.executors;
    core->http = services.http ? std::move(services.http) : HttpClient::MakeShared();
    core->reachability = services.reachability ? std::move(services.reachability)
                                               : std::make_shared<platform::SettableInternetReachability>(true);
    core->_cacheService = FileCacheService::Open(cacheDirectory, services.executors);
    return std::unique_ptr<WebFileClient>(new WebFileClient(std::move(core)));
}

// Does not wait for the aborted requests; coroutines under way finish later on their own hold of
// Core.
WebFileClient::~WebFileClient() { _core->Close(); }

IFileClient::InitStateToken WebFileClient::AddInitStateChanged(InitStateHandler handler) {
    return _core->_initStateChanged.Add(std::move(handler));
}
void WebFileClient::RemoveInitStateChanged(InitStateToken token) { _core->_initStateChanged.Remove(token); }
InitializationState WebFileClient::InitState() const { return _core->State(); }

core::Task<core::Status> WebFileClient::InitializeAsync(bool force, std::stop_token token) {
    return _core->InitializeAsync(force, std::move(token));
}
core::Task<core::Result<std::string>> WebFileClient::GetFileAsync(GetFileParametersPtr parameters,
                                                                  std::stop_token token) {
    // Checked in this plain function, so the assertion is evaluated at the call itself and not
    // inside the coroutine.
    NESTLING_ASSERT(parameters, "parameters");
    return _core->GetFileAsync(std::move(parameters), std::move(token));
}
core::Task<core::Result<bool>> WebFileClient::ProcessFile(std::string key, PreprocessDelegate preprocess,
                                                          std::stop_token token) {
    NESTLING_ASSERT(preprocess, "preprocess");
    return _core->ProcessFile(std::move(key), std::move(preprocess), std::move(token));
}
core::Task<core::Result<FileState>> WebFileClient::GetFileState(std::string key, std::stop_token token) {
    return _core->GetFileState(std::move(key), std::move(token));
}
core::Task<core::Result<std::vector<std::string>>> WebFileClient::ListFilesAsync(std::string directory,
                                                                                 std::stop_token token) {
    return _core->ListFilesAsync(std::move(directory), std::move(token));
}
// Goes straight to the store: the state, the key map and the base path stay as they are.
core::Task<core::Status> WebFileClient::DeleteCache() { return _core->_cacheService->DeleteAllCachedFiles(); }

const std::shared_ptr<FileCacheService>& WebFileClient::Cache() const { return _core->_cacheService; }

}  // namespace files
