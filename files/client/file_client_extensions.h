#pragma once
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>

#include "core/result.h"
#include "core/tasks/task.h"
#include "files/async/executors.h"
#include "files/async/on_pool.h"
#include "files/client/i_file_client.h"
#include "files/client/texture.h"
#include "platform/json/json.h"
#include "platform/json/json_readers.h"

// Turns a fetched file into what the views need. Each yields none when the file cannot be had;
// other outcomes (no internet, cancelled, an unreadable file) pass to the caller.
namespace files {

namespace detail {
// The file's text as UTF-8, whatever byte-order mark it starts with.
core::Result<std::string> ReadDocument(const std::string& path);
void LogParseError(const std::string& key, const std::string& text, const std::string& error);
}  // namespace detail

// A document of type T read from the key's JSON by `read` (a reader of platform/json: a value of
// the wrong kind is a parse error). The reading and parsing run on a worker thread unless
// `trySync`; the result comes back on the home thread either way. A document that does not parse
// logs "Failed to parse json at location:..." and yields none.
template <class Reader>
core::Task<core::Result<std::optional<platform::json::ReadType<Reader>>>> LoadObjectFromJsonAsync(
    IFileClient& client, std::string key, std::stop_token token, bool trySync, Executors executors, Reader read) {
    using T = platform::json::ReadType<Reader>;
    using Out = core::Result<std::optional<T>>;
    auto path = co_await client.GetFileAsync(key, token);
    if (!path) co_return core::Fail(path.error());
    if (path->empty()) co_return std::optional<T>();
    if (token.stop_requested()) co_return core::Fail(core::ErrorCode::Cancelled, "load of " + key);
    std::function<Out()> parse = [file = *path, key, read, token]() mutable -> Out {
        auto text = detail::ReadDocument(file);
        if (!text) return core::Fail(text.error());
        if (token.stop_requested()) return core::Fail(core::ErrorCode::Cancelled, "load of " + key);
        auto document = platform::json::Parse(*text);
        if (!document) {
            detail::LogParseError(key, *text, document.error().Text());
            return std::optional<T>();
        }
        auto value = read(*document);
        if (!value) {
            detail::LogParseError(key, *text, value.error().Text());
            return std::optional<T>();
        }
        return std::optional<T>(std::move(*value));
    };
    if (trySync) co_return parse();
    co_return co_await OnPool(executors, std::move(parse));
}

// A texture of the key's PNG or JPEG, read and decoded off the home thread. An empty key fails
// naming "key". Bytes that do not decode yield the 2 x 2 blank, as a failed decode leaves it.
core::Task<core::Result<std::optional<Texture>>> CreateTextureFromKeyAsync(IFileClient& client, std::string key,
                                                                           bool nonReadable, std::stop_token token,
                                                                           Executors executors);

// Loads a content bundle from the key's file, named after the key; none when the file is not a
// bundle. The bundle format is the engine's, so the loader comes from the caller; it is given the
// file's path, never a URL built from it.
template <class Bundle>
using BundleLoader =
    std::function<core::Task<core::Result<std::optional<Bundle>>>(std::string path, std::string name, std::stop_token)>;

template <class Bundle>
core::Task<core::Result<std::optional<Bundle>>> LoadBundleFromKeyAsync(IFileClient& client, std::string key,
                                                                       std::stop_token token,
                                                                       BundleLoader<Bundle> load) {
    if (key.empty()) co_return core::Fail(core::ErrorCode::InvalidArgument, "key");
    auto path = co_await client.GetFileAsync(key, token);
    if (!path) co_return core::Fail(path.error());
    if (path->empty()) co_return std::optional<Bundle>();
    co_return co_await load(*path, key, token);
}

}  // namespace files
