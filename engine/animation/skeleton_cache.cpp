/*
 * Loads each skeleton once and shares the result: a hit returns the stored pointer, a miss reads
 * the text, parses the JSON, builds the data and stores it.
 */
#include "engine/animation/skeleton_cache.h"

#include "engine/animation/skeleton_reader.h"
#include "platform/json/json.h"

namespace engine {

core::Result<SharedSkeletonData> SkeletonCache::Get(std::string_view path) {
    if (auto it = _loaded.find(path); it != _loaded.end()) return it->second;
    std::string key(path);
    // Puts the path before an error's detail. Failures are not stored, so the next Get tries
    // again.
    auto located = [&](core::Error error) {
        std::string detail = key;
        detail += ": ";
        detail += error.detail;
        error.detail = std::move(detail);
        return core::Fail(std::move(error));
    };
    if (!_read) return located({core::ErrorCode::Unavailable, "no content reader for skeletons"});
    auto text = _read(key);
    if (!text) return located(text.error());
    auto json = platform::json::Parse(*text);
    if (!json) return located(json.error());
    auto data = ReadSkeletonData(*json);
    if (!data) return located(data.error());
    auto shared = std::make_shared<const SkeletonData>(std::move(data).value());
    // Moves key away, so `located`, which refers to it, must not run after this.
    _loaded.emplace(std::move(key), shared);
    return SharedSkeletonData(shared);
}

void SkeletonCache::Add(std::string path, SharedSkeletonData data) {
    // Replaces an entry already there; holders of the old pointer keep their data.
    _loaded.insert_or_assign(std::move(path), std::move(data));
}

}  // namespace engine
