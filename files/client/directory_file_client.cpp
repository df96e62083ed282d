/*
 * Serves keys as paths below one base folder. PathOf turns a key into a confined path, and
 * fetching, processing and listing go through it before they touch the disk. The one-second wait
 * and the directory walk run on the pool through OnPool, while the lookups in GetFileAsync and
 * ProcessFile run inline. The base path is fixed at construction, so the operations share no
 * changing state.
 */
#include "files/client/directory_file_client.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>

#include "files/async/on_pool.h"

namespace files {

namespace fs = std::filesystem;

DirectoryFileClient::DirectoryFileClient(fs::path basePath, Executors executors)
    : _basePath(fs::absolute(std::move(basePath)).lexically_normal()), _executors(std::move(executors)) {
    // A trailing separator leaves an empty last element: "/data/files/" becomes "/data/files"
    // here. ListFilesAsync appends its own "/" to the base and cuts that many characters from each
    // path, so a separator left in place would cost every key its first letter.
    if (!_basePath.has_filename()) _basePath = _basePath.parent_path();
}

core::Result<fs::path> DirectoryFileClient::PathOf(const std::string& key) const {
    auto refuse = [&](const char* why) {
        return core::Fail(core::ErrorCode::InvalidArgument, "the key \"" + key + "\" " + why);
    };
    if (key.find('\0') != std::string::npos) return refuse("holds a NUL");
    if (!key.empty() && (key.front() == '/' || key.front() == '\\')) return refuse("is absolute");
    for (const auto& part : fs::path(key))
        if (part == "..") return refuse("leaves the folder");
    // Joined as text: a path join would let an absolute key replace the base.
    fs::path path = fs::path(_basePath.string() + "/" + key).lexically_normal();
    // Compares whole path elements, not characters, so "/data/files2" does not pass as being
    // inside "/data/files". The path is inside when the base runs out first. An empty key gives
    // the base folder itself, which lets ListFilesAsync list everything.
    auto [baseEnd, pathAt] = std::mismatch(_basePath.begin(), _basePath.end(), path.begin(), path.end());
    if (baseEnd != _basePath.end() && !baseEnd->empty()) return refuse("leaves the folder");
    return path;
}

core::Task<core::Status> DirectoryFileClient::InitializeAsync(bool, std::stop_token token) {
    // A wait on a pool thread: this client is for local testing, and only this call waits.
    auto wait = [token]() -> core::Status {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        // The predicate is constantly false, so wait_for returns false both after the full second
        // and on a stop request; asking the token afterwards tells the two apart. Nothing notifies
        // the condition variable: a stop wakes it through the token.
        if (wake.wait_for(lock, token, std::chrono::milliseconds(1000), [] { return false; }) || token.stop_requested())
            return core::Fail(core::ErrorCode::Cancelled, "initialisation");
        return core::Ok();
    };
    co_return co_await OnPool(_executors, std::move(wait));
}

core::Task<core::Result<std::string>> DirectoryFileClient::GetFileAsync(GetFileParametersPtr parameters,
                                                                        std::stop_token) {
    auto path = PathOf(parameters->Key);
    if (!path) co_return core::Fail(path.error());
    std::error_code ec;
    // A missing file, or a key that names a folder, is an empty path and not an error; only a
    // refused key fails.
    if (!fs::is_regular_file(*path, ec)) co_return std::string();
    co_return path->string();
}

core::Task<core::Result<bool>> DirectoryFileClient::ProcessFile(std::string key, PreprocessDelegate preprocess,
                                                                std::stop_token token) {
    auto path = PathOf(key);
    if (!path) co_return core::Fail(path.error());
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) co_return false;
    auto processed = co_await preprocess(path->string(), token);
    if (!processed) co_return core::Fail(processed.error());
    // The delegate answers with the path of its result. The same path means the file was handled
    // in place; a different one is moved over the key's file, so the key then leads to the new
    // content.
    if (*processed != path->string()) {
        fs::rename(*processed, *path, ec);
        if (ec) co_return core::Fail(core::ErrorCode::Io, "cannot move " + *processed + ": " + ec.message());
    }
    co_return true;
}

core::Task<core::Result<FileState>> DirectoryFileClient::GetFileState(std::string, std::stop_token) {
    co_return FileState::Ready;
}

core::Task<core::Result<std::vector<std::string>>> DirectoryFileClient::ListFilesAsync(std::string directory,
                                                                                       std::stop_token token) {
    if (token.stop_requested()) co_return core::Fail(core::ErrorCode::Cancelled, "listing");
    auto folder = PathOf(directory);
    if (!folder) co_return core::Fail(folder.error());
    // Holds copies of both paths instead of the client, so the job on the pool reads no member.
    auto list = [folder = *folder, base = _basePath]() -> core::Result<std::vector<std::string>> {
        std::vector<std::string> keys;
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) return keys;
        std::string prefix = base.string() + "/";
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            // With the base "/data/files" the prefix is 12 characters long, and
            // "/data/files/maps/a.json" becomes the key "maps/a.json".
            std::string key = it->path().string().substr(prefix.size());
            std::replace(key.begin(), key.end(), '\\', '/');
            keys.push_back(std::move(key));
        }
        // Directory iteration has no specified order; sorting makes the result repeatable.
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    co_return co_await OnPool(_executors, std::move(list));
}

// Nothing is copied into a cache here, so this succeeds and leaves the folder's files alone.
core::Task<core::Status> DirectoryFileClient::DeleteCache() { co_return core::Ok(); }

}  // namespace files
