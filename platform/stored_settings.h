#pragma once
#include <cstdint>
#include <string>

#include "core/result.h"

namespace platform {

// Small named values that survive a restart (options, the save game).
// A key holds one type: reading an int key as a string, or the reverse, gives the default.
// Changes are visible to reads at once and reach storage at Flush(); whatever was not flushed
// may be lost if the process dies. Main thread only.
class IStoredSettings {
public:
    virtual ~IStoredSettings();

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Stores every change since the last successful flush, all or none. On failure the changes are
    // kept for the next try.
    virtual core::Status Flush() = 0;
};

}  // namespace platform
