/*
 * Typed reads over one map: both getters go through Find and fall back to the default.
 */
#include "platform/setting_values.h"

namespace platform {

std::int32_t SettingValues::GetInt(const std::string& key, std::int32_t defaultValue) const {
    const Value* value = Find(key);
    // A missing key and a stored string both end as null here, so GetInt on "12" yields the
    // default, not 12.
    if (const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr) return *number;
    return defaultValue;
}

std::string SettingValues::GetString(const std::string& key, const std::string& defaultValue) const {
    const Value* value = Find(key);
    if (const auto* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
    return defaultValue;
}

const SettingValues::Value* SettingValues::Find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

}  // namespace platform
