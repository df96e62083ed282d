/*
 * Holds the non-template half of the loaders: the document reading and error logging that
 * LoadObjectFromJsonAsync calls, and the texture loader. A texture load asks the client for a path
 * first, then reads and decodes that file in one job on the pool.
 */
#include "files/client/file_client_extensions.h"

#include "core/log.h"
#include "files/client/json_text.h"
#include "platform/file_io.h"

namespace files {

namespace detail {

core::Result<std::string> ReadDocument(const std::string& path) {
    auto bytes = platform::ReadFile(path);
    if (!bytes) return core::Fail(bytes.error());
    return DecodeDocumentText(*bytes);
}

void LogParseError(const std::string& key, const std::string& text, const std::string& error) {
    core::Log::Error("Failed to parse json at location:" + key + " value: " + text + " exception : " + error);
}

}  // namespace detail

core::Task<core::Result<std::optional<Texture>>> CreateTextureFromKeyAsync(IFileClient& client, std::string key,
                                                                           bool nonReadable, std::stop_token token,
                                                                           Executors executors) {
    using Out = core::Result<std::optional<Texture>>;
    if (key.empty()) co_return core::Fail(core::ErrorCode::InvalidArgument, "key");
    auto path = co_await client.GetFileAsync(key, token);
    if (!path) co_return core::Fail(path.error());
    // An empty path is the client's way of saying there is no file, which becomes none and not an
    // error.
    if (path->empty()) co_return std::optional<Texture>();
    if (token.stop_requested()) co_return core::Fail(core::ErrorCode::Cancelled, "texture of " + key);
    // The job owns copies of the path, key and token and never touches the client, which is used
    // only before the switch to the pool.
    std::function<Out()> decode = [file = *path, nonReadable, token, key]() -> Out {
        auto bytes = platform::ReadFile(file);
        if (!bytes) return core::Fail(bytes.error());
        // Asked again after the read, so a load cancelled meanwhile skips the decoding.
        if (token.stop_requested()) return core::Fail(core::ErrorCode::Cancelled, "texture of " + key);
        Texture texture;
        LoadImage(texture, *bytes);
        texture.readable = !nonReadable;
        return std::optional<Texture>(std::move(texture));
    };
    co_return co_await OnPool(executors, std::move(decode));
}

}  // namespace files
