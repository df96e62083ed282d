#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/json/json.h"

namespace platform::ads {

// An asynchronous load of a resource asset; `isDone` turns true on a later frame. `asset` is then
// the asset, or nothing when no asset has that name.
struct ResourceRequest {
    bool isDone = false;
    std::optional<json::Json> asset;
};

// The app's resource assets by name: the ad networks' configuration assets. An asset is a JSON
// object whose "type" names the record it holds. Main thread only.
class IAdResources {
public:
    virtual ~IAdResources() = default;
    virtual std::shared_ptr<const ResourceRequest> LoadAsync(const std::string& name) = 0;
};

// Assets held in memory; a load completes at the `framesToLoad`-th Pump after it was asked for.
class MemoryAdResources : public IAdResources {
public:
    std::map<std::string, json::Json> assets;
    int framesToLoad = 1;

    // Every member of a document {"name": asset, ...} becomes an asset.
    static core::Result<MemoryAdResources> FromDocument(const json::Json& document);

    std::shared_ptr<const ResourceRequest> LoadAsync(const std::string& name) override;
    // Once a frame, on the main thread.
    void Pump();

private:
    struct Pending {
        std::shared_ptr<ResourceRequest> request;
        std::string name;
        int framesLeft;
    };
    std::vector<Pending> _pending;
};

}  // namespace platform::ads
