#pragma once
#include <cstdint>
#include <string>

#include "platform/setting_values.h"
#include "platform/stored_settings.h"

namespace platform {

// Stored settings that live only as long as the object: for tests of code that saves.
// Counts flushes, and can be told to fail them to exercise a caller's retry path.
class MemoryStoredSettings final : public IStoredSettings {
public:
    bool HasKey(const std::string& key) const override { return _values.HasKey(key); }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    core::Status Flush() override;

    // Flush() calls, failed ones included.
    int FlushCount() const { return _flushCount; }
    // Changes made since the last successful flush.
    bool HasUnflushedChanges() const { return _unflushed; }
    // While set, Flush() fails with ErrorCode::Io and keeps the changes unflushed.
    void SetFlushFails(bool fails) { _flushFails = fails; }

private:
    SettingValues _values;
    int _flushCount = 0;
    bool _unflushed = false;
    bool _flushFails = false;
};

}  // namespace platform
