#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/result.h"
#include "engine/animation/skeleton_data.h"

namespace engine {

// Skeleton documents by content path, each read and parsed once and shared by every instance.
// The engine owns one; the app tells it how to read content.
class SkeletonCache {
public:
    using ContentReader = std::function<core::Result<std::string>(const std::string& path)>;

    void SetContentReader(ContentReader reader) { _read = std::move(reader); }
    // A failure is not kept: the next call tries again.
    core::Result<SharedSkeletonData> Get(std::string_view path);
    // Data made elsewhere (a test, a generated rig), found under `path` from now on.
    void Add(std::string path, SharedSkeletonData data);
    std::size_t Size() const { return _loaded.size(); }

private:
    ContentReader _read;
    std::map<std::string, SharedSkeletonData, std::less<>> _loaded;
};

}  // namespace engine
