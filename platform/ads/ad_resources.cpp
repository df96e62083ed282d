/*
 * Builds an in-memory asset table from a JSON object and finishes loads by counting pumps.
 * LoadAsync queues a request, and Pump later fills in the same shared object the caller is
 * polling.
 */
#include "platform/ads/ad_resources.h"

namespace platform::ads {

core::Result<MemoryAdResources> MemoryAdResources::FromDocument(const json::Json& document) {
    if (!document.is_object()) return core::Fail(core::ErrorCode::Corrupted, "$: expected an object of assets");
    MemoryAdResources resources;
    for (const auto& [name, asset] : document.items()) resources.assets[name] = asset;
    return resources;
}

std::shared_ptr<const ResourceRequest> MemoryAdResources::LoadAsync(const std::string& name) {
    auto request = std::make_shared<ResourceRequest>();
    _pending.push_back({request, name, framesToLoad});
    if (framesToLoad <= 0) Pump();
    return request;
}

void MemoryAdResources::Pump() {
    for (auto it = _pending.begin(); it != _pending.end();) {
        // Counts down before testing, so a load queued with 3 finishes at the third Pump.
        if (--it->framesLeft > 0) {
            ++it;
            continue;
        }
        // The name is looked up on completion, so an asset added meanwhile is found.
        if (auto found = assets.find(it->name); found != assets.end()) it->request->asset = found->second;
        it->request->isDone = true;
        it = _pending.erase(it);
    }
}

}  // namespace platform::ads
