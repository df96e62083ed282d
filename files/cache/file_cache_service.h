#pragma once
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "core/result.h"
#include "core/tasks/task.h"
#include "files/async/completion.h"
#include "files/async/executors.h"
#include "files/cache/cache_entry.h"
#include "files/cache/key_handles.h"
#include "platform/fs/writable_file.h"

namespace files {

// One file per key on disk, the version hash each was stored under, an index that survives
// restarts ("CacheFilesV2/CacheFile.json"), and a per-key exclusive handle that serialises all
// work on one key. It knows nothing of the network: a store hands the caller's callback a freshly
// created file to fill.
//
// Operations start and resume on the executors' home thread; file work runs on the pool, and the
// index is read at start and saved (when something changed, at most once a second) on a thread
// of the service's own. Running operations keep the service alive; its destructor stops the
// auto-save and writes the index once more if it is behind.
class FileCacheService : public std::enable_shared_from_this<FileCacheService> {
public:
    static constexpr const char* kDirectoryName = "CacheFilesV2";
    static constexpr const char* kIndexName = "CacheFile.json";

    struct FileInfo {
        std::string path;  // empty when the cache holds no file for the key
        std::string hash;
    };
    // Fills the content file; the store continues once the task has finished.
    using WriteData = std::function<core::Task<core::Status>(platform::WritableFile& stream)>;

    // The one service of `folder` in this process: two owners of one folder share it, so the
    // folder has one index writer. The first opener's executors serve both.
    static std::shared_ptr<FileCacheService> Open(const std::filesystem::path& folder, Executors executors);

    FileCacheService(const std::filesystem::path& folder, Executors executors);
    ~FileCacheService();
    FileCacheService(const FileCacheService&) = delete;
    FileCacheService& operator=(const FileCacheService&) = delete;

    // Waits for the index read, then for the key to be free (first come, first served).
    core::Task<core::Result<HandlePtr>> GetHandleAsync(std::string key, std::stop_token token = {});
    // The handle must be held by the caller.
    FileInfo GetFileInfo(const HandlePtr& handle) const;
    // Replaces the key's content. The old copy is dropped first, so a store that fails leaves the
    // key with no copy at all, never a partial one.
    core::Task<core::Status> AddFileAsync(HandlePtr handle, WriteData writeData, std::string hash);
    void RemoveFile(const HandlePtr& handle);
    core::Task<core::Result<std::vector<std::string>>> GetLocalKeys(std::function<bool(const std::string&)> isValid,
                                                                    std::stop_token token = {});
    core::Task<core::Status> DeleteAllCachedFiles();
    core::Task<core::Status> WaitReadCacheFileAsync(std::stop_token token = {});
    void EnsureCacheDirectoryExists(bool& createdNow) const;

    const std::filesystem::path& CacheDirectory() const { return _cacheDirectory; }
    const std::filesystem::path& CacheFilePath() const { return _cacheFilePath; }
    // Writes the index now if it is behind (what each auto-save cycle does). Any thread.
    void SaveIfBehind();

private:
    void ReadCacheFile();
    // Serialised: the auto-save and DeleteAllCachedFiles never write the index at once.
    void SaveAsync(bool force);
    void AutoSave(std::stop_token stop);
    void DeleteContentFile(const CacheEntry& entry) const;

    std::filesystem::path _cacheDirectory;
    std::filesystem::path _cacheFilePath;
    Executors _executors;
    std::shared_ptr<KeyHandles> _handles = std::make_shared<KeyHandles>();

    mutable std::mutex _entriesMutex;
    std::map<std::string, CacheEntry> _entries;
    std::atomic<bool> _requiresSave{false};
    std::mutex _saveMutex;
    std::shared_ptr<Signal> _readDone = std::make_shared<Signal>();
    bool _readNeeded = false;

    std::mutex _stopMutex;
    std::condition_variable_any _stopWake;
    std::jthread _autoSave;  // last: it runs against everything above
};

}  // namespace files
