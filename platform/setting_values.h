#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace platform {

// The in-memory table behind every IStoredSettings: each key holds an int or a string, and a read
// of the other type sees the default.
class SettingValues {
public:
    using Value = std::variant<std::int32_t, std::string>;

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    const Value* Find(const std::string& key) const;

    void Set(const std::string& key, Value value) { _values.insert_or_assign(key, std::move(value)); }
    void Delete(const std::string& key) { _values.erase(key); }

    const std::map<std::string, Value>& All() const { return _values; }

private:
    std::map<std::string, Value> _values;
};

}  // namespace platform
