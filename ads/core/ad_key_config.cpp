/*
 * Reads numeric ad unit keys from parsed JSON: ReadAdKeyConfig passes each format's unit to
 * ReadUnit, which fills the config being built, and the first fault ends the read, so a caller
 * gets a finished config or an error.
 */
#include "ads/core/ad_key_config.h"

namespace ads {
namespace {

core::Status ReadUnit(const platform::json::Json& json, const char* name, AdUnitKey<std::int64_t>& out) {
    // A format or platform left out is no error: its keys stay 0.
    if (!json.contains(name)) return {};
    const auto& unit = json[name];
    if (!unit.is_object())
        return core::Fail(core::ErrorCode::Corrupted, std::string("$.") + name + ": expected an object");
    for (auto [key, field] :
         {std::pair{"Android", &out.Android}, std::pair{"Ios", &out.Ios}, std::pair{"Huawei", &out.Huawei}}) {
        if (!unit.contains(key)) continue;
        // A string under Ios of _banner gives "$._banner.Ios: expected an integer".
        if (!unit[key].is_number_integer())
            return core::Fail(core::ErrorCode::Corrupted,
                              std::string("$.") + name + "." + key + ": expected an integer");
        *field = unit[key].get<std::int64_t>();
    }
    return {};
}

}  // namespace

core::Result<AdKeyConfig> ReadAdKeyConfig(const platform::json::Json& json) {
    if (!json.is_object()) return core::Fail(core::ErrorCode::Corrupted, "$: expected an object");
    AdKeyConfig config;
    for (auto [name, unit] : {std::pair{"_rewarded", &config._rewarded},
                              std::pair{"_interstitial", &config._interstitial}, std::pair{"_banner", &config._banner}})
        if (auto status = ReadUnit(json, name, *unit); !status) return core::Fail(status.error());
    return config;
}

}  // namespace ads
