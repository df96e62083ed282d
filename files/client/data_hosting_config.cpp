/*
 * Turns the text of a hosting document into a DataHostingConfig, or into the first error met.
 * Parsing comes first, then BaseUrl and its scheme, then FileInfos with ReadFileInfo as the reader
 * of one element. Every failure returns before the config does, so a caller never gets a
 * half-filled one.
 */
#include "files/client/data_hosting_config.h"

#include "platform/http/http_client.h"
#include "platform/json/json.h"
#include "platform/json/json_readers.h"

namespace files {

namespace json = platform::json;

namespace {

core::Result<DataHostingConfig::FileInfo> ReadFileInfo(const json::Json& value) {
    auto key = json::ReadMember(value, "Key", json::ReadString);
    if (!key) return core::Fail(key.error());
    auto hash = json::ReadMember(value, "Hash", json::ReadString);
    if (!hash) return core::Fail(hash.error());
    return DataHostingConfig::FileInfo{std::move(*key), std::move(*hash)};
}

}  // namespace

core::Result<DataHostingConfig> ParseDataHostingConfig(std::string_view text) {
    auto document = json::Parse(text);
    if (!document) return core::Fail(document.error());
    DataHostingConfig config;
    auto base = json::ReadMember(*document, "BaseUrl", json::ReadString);
    if (!base) return core::Fail(base.error());
    // The base becomes the front of every download address, so only the web's schemes will do.
    if (!platform::http::IsHttpUrl(*base))
        return core::Fail(core::ErrorCode::Corrupted,
                          "$.BaseUrl: expected an http or https address, got \"" + *base + "\"");
    // Moved only after the scheme check, whose error message still needs the text.
    config.BaseUrl = std::move(*base);
    // The lambda binds ReadFileInfo, because ReadMember calls its reader with the value alone.
    auto infos =
        json::ReadMember(*document, "FileInfos", [](const json::Json& v) { return json::ReadArray(v, ReadFileInfo); });
    if (!infos) return core::Fail(infos.error());
    config.FileInfos = std::move(*infos);
    return config;
}

}  // namespace files
