#include "files/cache/cache_index.h"

#include "platform/json/json.h"
#include "platform/json/json_readers.h"

namespace files {

namespace json = platform::json;

namespace {

core::Result<std::uint8_t> ReadByte(const json::Json& value) {
    auto number = json::ReadInt64(value);
    if (!number) return core::Fail(number.error());
    if (*number < 0 || *number > 255)
        return core::Fail(core::ErrorCode::Corrupted, "$: expected a byte, got " + std::to_string(*number));
    return static_cast<std::uint8_t>(*number);
}

core::Result<CacheEntry> ReadEntry(const json::Json& value) {
    CacheEntry entry;
    auto key = json::ReadMember(value, "Key", json::ReadString);
    if (!key) return core::Fail(key.error());
    entry.Key = std::move(*key);
    auto hash = json::ReadMember(value, "Hash", json::ReadString);
    if (!hash) return core::Fail(hash.error());
    entry.Hash = std::move(*hash);
    auto bytes = json::ReadMember(value, "FileBytes", [](const json::Json& v) { return json::ReadArray(v, ReadByte); });
    if (!bytes) return core::Fail(bytes.error());
    if (bytes->size() != entry.FileBytes.size())
        return core::Fail(core::ErrorCode::Corrupted,
                          "$.FileBytes: expected 16 bytes, got " + std::to_string(bytes->size()));
    for (std::size_t i = 0; i < entry.FileBytes.size(); ++i) entry.FileBytes[i] = (*bytes)[i];
    return entry;
}

}  // namespace

std::string WriteCacheIndex(const std::vector<CacheEntry>& entries) {
    json::Json list = json::Json::array();
    for (const CacheEntry& entry : entries) {
        json::Json bytes = json::Json::array();
        for (std::uint8_t b : entry.FileBytes) bytes.push_back(b);
        list.push_back({{"Key", entry.Key}, {"Hash", entry.Hash}, {"FileBytes", std::move(bytes)}});
    }
    return json::Write(json::Json{{"Entries", std::move(list)}});
}

core::Result<std::vector<core::Result<CacheEntry>>> ParseCacheIndex(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    auto document = json::Parse(text);
    if (!document) return core::Fail(document.error());
    auto list = json::ReadMember(*document, "Entries", [](const json::Json& v) -> core::Result<json::Json> {
        if (!v.is_array()) return core::Fail(core::ErrorCode::Corrupted, "$: expected an array");
        return v;
    });
    if (!list) return core::Fail(list.error());
    std::vector<core::Result<CacheEntry>> entries;
    entries.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto entry = ReadEntry((*list)[i]);
        if (!entry) {
            entries.push_back(core::Fail(json::detail::AtLocation(".Entries" + json::detail::ElementSegment(i), entry.error())));
        } else {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

}  // namespace files
