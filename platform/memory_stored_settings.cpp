#include "platform/memory_stored_settings.h"

namespace platform {

std::int32_t MemoryStoredSettings::GetInt(const std::string& key, std::int32_t defaultValue) const {
    return _values.GetInt(key, defaultValue);
}

void MemoryStoredSettings::SetInt(const std::string& key, std::int32_t value) {
    _values.Set(key, value);
    _unflushed = true;
}

std::string MemoryStoredSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    return _values.GetString(key, defaultValue);
}

void MemoryStoredSettings::SetString(const std::string& key, const std::string& value) {
    _values.Set(key, value);
    _unflushed = true;
}

void MemoryStoredSettings::DeleteKey(const std::string& key) {
    _values.Delete(key);
    _unflushed = true;
}

core::Status MemoryStoredSettings::Flush() {
    ++_flushCount;
    if (_flushFails) return core::Fail(core::ErrorCode::Io, "stored settings: flush failed (made to fail)");
    _unflushed = false;
    return {};
}

}  // namespace platform
