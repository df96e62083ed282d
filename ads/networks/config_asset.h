#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ads/core/ad_error.h"
#include "ads/core/ad_runtime.h"
#include "core/result.h"
#include "core/tasks/frame_scheduler.h"
#include "core/tasks/task.h"
#include "platform/ads/ad_resources.h"
#include "platform/json/json.h"

namespace ads {

// A network's configuration asset, loaded by name: a frame at a time until the load is done.
// No asset at all throws AdError(`missingMessage`); an asset of another type gives nothing; an
// asset of the right type that cannot be read throws with the path of the fault.
template <class Config>
core::Task<std::optional<Config>> LoadConfigAsync(
    AdRuntime& runtime, std::string name, std::string type, std::string missingMessage,
    std::function<core::Result<Config>(const platform::json::Json&)> read) {
    auto request = runtime.resources.LoadAsync(name);
    while (!request->isDone) co_await runtime.frames.NextFrame();
    if (!request->asset) throw AdError(missingMessage);
    const platform::json::Json& asset = *request->asset;
    if (!asset.is_object() || !asset.contains("type") || asset["type"] != type) co_return std::nullopt;
    core::Result<Config> config = read(asset);
    if (!config) throw AdError(name + ": " + config.error().Text());
    co_return std::move(*config);
}

// Reads optional members of an asset by their field names; the first fault is kept with its path.
class AssetFields {
public:
    explicit AssetFields(const platform::json::Json& json, std::string path = "$")
        : _json(json), _path(std::move(path)) {}
    AssetFields& Bool(const char* name, bool& out);
    AssetFields& Int(const char* name, int& out);
    AssetFields& Int64(const char* name, std::int64_t& out);
    AssetFields& String(const char* name, std::string& out);
    const platform::json::Json* Find(const char* name) const;
    const std::string& Path() const { return _path; }
    bool Failed() const { return _error.has_value(); }
    void Fail(const std::string& why) {
        if (!_error) _error = why;
    }
    core::Status Done() const;

private:
    const platform::json::Json& _json;
    std::string _path;
    std::optional<std::string> _error;
};

}  // namespace ads
