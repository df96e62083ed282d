/*
 * Keeps stored files in a folder together with an index of which key each one belongs to, the
 * working copy of which is _entries. Callers wait for the index read, claim a handle for a key,
 * then look up, store or remove through it. Changes touch the map under _entriesMutex and raise
 * _requiresSave; a background thread reads the index at start and afterwards writes a snapshot
 * about once a second while the flag is up. Where both mutexes are needed, _saveMutex is taken
 * before _entriesMutex.
 */
#include "files/cache/file_cache_service.h"

#include <chrono>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "core/log.h"
#include "files/async/on_pool.h"
#include "files/cache/cache_index.h"
#include "platform/file_io.h"

namespace files {

namespace fs = std::filesystem;

namespace {

constexpr auto kSaveInterval = std::chrono::milliseconds(1000);

// What the atomic write leaves beside the index when a process dies mid-save.
bool IsLeftoverTemporary(const fs::path& name) {
    return name.string().starts_with(std::string(FileCacheService::kIndexName) + ".tmp");
}

}  // namespace

std::shared_ptr<FileCacheService> FileCacheService::Open(const fs::path& folder, Executors executors) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::weak_ptr<FileCacheService>> open;
    std::error_code ec;
    fs::path directory = fs::weakly_canonical(fs::absolute(folder, ec) / kDirectoryName, ec);
    std::lock_guard lock(mutex);
    std::erase_if(open, [](const auto& item) { return item.second.expired(); });
    // The canonical path is the identity, so two spellings of one folder share a service, and the
    // executors of a later call are not used.
    auto& slot = open[directory.string()];
    if (auto existing = slot.lock()) return existing;
    // Built while the registry is locked, so two calls at once cannot start two services that
    // write the same index.
    auto service = std::make_shared<FileCacheService>(folder, std::move(executors));
    slot = service;
    return service;
}

FileCacheService::FileCacheService(const fs::path& folder, Executors executors)
    : _cacheDirectory(folder / kDirectoryName),
      _cacheFilePath(_cacheDirectory / kIndexName),
      _executors(std::move(executors)) {
    NESTLING_ASSERT(_executors.pool, "the cache needs a worker pool");
    bool createdNow = false;
    EnsureCacheDirectoryExists(createdNow);
    // A folder made just now holds no index, so the read is skipped and waiters are let through at
    // once.
    _readNeeded = !createdNow;
    if (!_readNeeded) _readDone->Set(true);
    // The index is read on the background thread, not in the constructor. _readDone is set even
    // when the index was unusable, so waiters go on with an empty cache instead of hanging.
    _autoSave = std::jthread([this](std::stop_token stop) {
        if (_readNeeded) {
            ReadCacheFile();
            _readDone->Set(true);
        }
        AutoSave(stop);
    });
}

FileCacheService::~FileCacheService() {
    _autoSave.request_stop();
    if (_autoSave.joinable()) _autoSave.join();
    // With the thread joined, this last save runs here synchronously and writes what changed since
    // its final cycle.
    SaveAsync(false);
}

void FileCacheService::EnsureCacheDirectoryExists(bool& createdNow) const {
    std::error_code ec;
    createdNow = fs::create_directories(_cacheDirectory, ec);
    if (ec) core::Log::Error("Cannot create the cache directory " + _cacheDirectory.string() + ": " + ec.message());
}

void FileCacheService::AutoSave(std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(_stopMutex);
        // The predicate is always false, so only a stop or the full interval ends the wait. A stop
        // returns without saving, as the destructor does that.
        _stopWake.wait_for(lock, stop, kSaveInterval, [] { return false; });
        lock.unlock();
        if (stop.stop_requested()) return;
        SaveAsync(false);
    }
}

void FileCacheService::SaveIfBehind() { SaveAsync(false); }

void FileCacheService::SaveAsync(bool force) {
    // One save at a time, from snapshot to finished write, so an older snapshot cannot land over a
    // newer index.
    std::lock_guard save(_saveMutex);
    if (!force && !_requiresSave.load(std::memory_order_acquire)) return;
    std::error_code ec;
    if (!fs::is_directory(_cacheDirectory, ec)) {
        {
            std::lock_guard lock(_entriesMutex);
            _entries.clear();
        }
        // The flag stays set, so every cycle looks again until a store brings the folder back.
        core::Log::Info("Cache directory was deleted, cleaning entries!!");
        return;
    }
    // Cleared before the snapshot: a store that misses the snapshot sets it again for the next cycle.
    _requiresSave.exchange(false, std::memory_order_acq_rel);
    std::vector<CacheEntry> snapshot;
    {
        std::lock_guard lock(_entriesMutex);
        snapshot.reserve(_entries.size());
        for (const auto& [key, entry] : _entries) snapshot.push_back(entry);
    }
    if (auto written = platform::WriteFileAtomic(_cacheFilePath, WriteCacheIndex(snapshot)); !written)
        core::Log::Error("Exception while saving cache file:" + written.error().Text());
}

void FileCacheService::ReadCacheFile() {
    std::error_code ec;
    for (fs::directory_iterator it(_cacheDirectory, ec), end; !ec && it != end; it.increment(ec))
        if (IsLeftoverTemporary(it->path().filename())) fs::remove(it->path(), ec);
    if (!fs::exists(_cacheFilePath, ec)) return;
    auto text = platform::ReadFile(_cacheFilePath);
    if (!text) {
        core::Log::Error("Exception while reading cache file:" + text.error().Text());
        return;
    }
    auto elements = ParseCacheIndex(*text);
    if (!elements) {
        core::Log::Error("Exception while reading cache file:" + elements.error().Text());
        return;
    }
    std::lock_guard lock(_entriesMutex);
    for (auto& element : *elements) {
        if (!element) {
            core::Log::Error("Exception while reading cache entry:" + element.error().Text());
            continue;
        }
        fs::path file = _cacheDirectory / element->FileName();
        auto status = fs::status(file, ec);
        // An entry whose content file is gone is dropped from memory only. No flag is raised, so
        // the index on disk keeps it until a later save.
        if (ec || !fs::is_regular_file(status)) continue;
        auto size = fs::file_size(file, ec);
        if (ec) {
            core::Log::Error("Exception while reading cache entry:" + file.string() + ": " + ec.message());
            continue;
        }
        if (size == 0) {
            if (!fs::remove(file, ec) && ec) core::Log::Error("Cannot delete " + file.string() + ": " + ec.message());
            continue;
        }
        // The key is copied out first because the entry holding it is moved in the next call. Of
        // two elements with one key, the first wins.
        std::string key = element->Key;
        _entries.try_emplace(std::move(key), std::move(*element));
    }
}

void FileCacheService::DeleteContentFile(const CacheEntry& entry) const {
    std::error_code ec;
    fs::path file = _cacheDirectory / entry.FileName();
    if (!fs::remove(file, ec) && ec) core::Log::Error("Cannot delete " + file.string() + ": " + ec.message());
}

core::Task<core::Status> FileCacheService::WaitReadCacheFileAsync(std::stop_token token) {
    // Holding a shared pointer in the coroutine frame keeps the service alive while the task is
    // suspended.
    auto self = shared_from_this();
    if (co_await _readDone->Wait(_executors.home, token)) co_return core::Ok();
    co_return core::Fail(core::ErrorCode::Cancelled, "wait for the cache index");
}

core::Task<core::Result<HandlePtr>> FileCacheService::GetHandleAsync(std::string key, std::stop_token token) {
    auto self = shared_from_this();
    if (auto read = co_await WaitReadCacheFileAsync(token); !read) co_return core::Fail(read.error());
    auto handle = std::make_shared<Handle>(std::move(key), _handles);
    if (auto claimed = co_await _handles->Acquire(handle, _executors.home, token); !claimed)
        co_return core::Fail(claimed.error());
    co_return handle;
}

FileCacheService::FileInfo FileCacheService::GetFileInfo(const HandlePtr& handle) const {
    NESTLING_ASSERT(handle, "handle");
    FileInfo info;
    {
        std::lock_guard lock(_entriesMutex);
        auto it = _entries.find(handle->Key());
        if (it == _entries.end()) return {};
        info = {(_cacheDirectory / it->second.FileName()).string(), it->second.Hash};
    }
    std::error_code ec;
    // Checked outside the lock, as it touches the disk. An entry whose file has vanished stays in
    // the map but is reported as empty info.
    if (!fs::exists(info.path, ec)) return {};
    return info;
}

core::Task<core::Status> FileCacheService::AddFileAsync(HandlePtr handle, WriteData writeData, std::string hash) {
    NESTLING_ASSERT(handle, "handle");
    auto self = shared_from_this();
    const std::string key = handle->Key();
    std::optional<CacheEntry> old;
    {
        std::lock_guard lock(_entriesMutex);
        if (auto it = _entries.find(key); it != _entries.end()) {
            // The old entry goes before the new bytes arrive, so a store that fails or is
            // cancelled leaves the key uncached.
            old = std::move(it->second);
            _entries.erase(it);
        }
    }
    if (old) {
        _requiresSave.store(true, std::memory_order_release);
        DeleteContentFile(*old);
    }

    CacheEntry entry{key, std::move(hash), NewFileBytes()};
    const fs::path path = _cacheDirectory / entry.FileName();
    bool createdNow = false;
    // The folder may have been deleted while the service ran; making it again also lets SaveAsync
    // write the index once more.
    EnsureCacheDirectoryExists(createdNow);
    auto file = platform::WritableFile::Create(path);
    if (!file) co_return core::Fail(file.error());

    auto outcome = co_await writeData(*file).Settle();
    core::Status written = outcome.IsCancelled()
                               ? core::Status(core::Fail(core::ErrorCode::Cancelled, "store of " + key))
                           : outcome.IsError() ? core::Status(core::Fail(outcome.Error()))
                                               : outcome.Value();
    auto discard = [&] {
        static_cast<void>(file->Close());
        std::error_code ec;
        fs::remove(path, ec);
        std::lock_guard lock(_entriesMutex);
        _entries.erase(key);
    };
    auto finish = [&]() -> core::Status {
        if (!written) return discard(), written;
        // The index may name the file only once its bytes are on the disk, power cut or not.
        if (auto synced = file->Sync(); !synced) return discard(), synced;
        // An empty file is only logged and still gets its entry; ReadCacheFile deletes it at the
        // next start.
        if (file->Size() == 0) core::Log::Error("Downloaded " + key + " but stream size is 0!");
        if (auto closed = file->Close(); !closed) return discard(), closed;
        {
            std::lock_guard lock(_entriesMutex);
            _entries.insert_or_assign(key, entry);
        }
        // Raised after the insert: set earlier, a save in between could clear it with a snapshot
        // that lacks this entry.
        _requiresSave.store(true, std::memory_order_release);
        return core::Ok();
    };
    core::Status stored = co_await OnPool(_executors, finish);
    // Every path through finish calls Close(), so a file still open shows that it never ran.
    if (file->IsOpen()) discard();  // the pool was shutting down: nothing ran
    co_return stored;
}

void FileCacheService::RemoveFile(const HandlePtr& handle) {
    NESTLING_ASSERT(handle, "handle");
    std::optional<CacheEntry> removed;
    {
        std::lock_guard lock(_entriesMutex);
        if (auto it = _entries.find(handle->Key()); it != _entries.end()) {
            removed = std::move(it->second);
            _entries.erase(it);
        }
    }
    if (!removed) return;
    _requiresSave.store(true, std::memory_order_release);
    // Should the process end before the index is saved, the index still names this file, and
    // ReadCacheFile skips the entry at the next start.
    DeleteContentFile(*removed);
}

core::Task<core::Result<std::vector<std::string>>> FileCacheService::GetLocalKeys(
    std::function<bool(const std::string&)> isValid, std::stop_token token) {
    auto self = shared_from_this();
    if (auto read = co_await WaitReadCacheFileAsync(token); !read) co_return core::Fail(read.error());
    std::vector<std::string> keys;
    // Taken after the last co_await, so it is never held across a suspension. The filter runs
    // under it, so a slow one holds up stores and lookups.
    std::lock_guard lock(_entriesMutex);
    for (const auto& [key, entry] : _entries)
        if (!isValid || isValid(key)) keys.push_back(key);
    co_return keys;
}

core::Task<core::Status> FileCacheService::DeleteAllCachedFiles() {
    auto self = shared_from_this();
    // Without this wait, a read still going on could put entries back after the wipe.
    if (auto read = co_await WaitReadCacheFileAsync(); !read) co_return read;
    auto deleteAll = [this]() -> core::Status {
        std::map<std::string, CacheEntry> entries;
        {
            std::lock_guard lock(_entriesMutex);
            entries.swap(_entries);
        }
        for (const auto& [key, entry] : entries) DeleteContentFile(entry);
        // Forced, because the swap above does not raise _requiresSave.
        SaveAsync(true);
        return core::Ok();
    };
    co_return co_await OnPool(_executors, std::move(deleteAll));
}

}  // namespace files
