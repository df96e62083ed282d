#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/result.h"
#include "platform/setting_values.h"
#include "platform/stored_settings.h"

namespace platform {

struct SqliteSettingsConnection;

// Stored settings in a SQLite file (WAL journal), normally kFileName in the data folder.
// Every value is loaded at open; changes live in memory until Flush() writes them all in one
// transaction, so a crash leaves the file at the last successful flush. The destructor flushes.
// Main thread only; one instance per file.
class SqliteStoredSettings final : public IStoredSettings {
public:
    static constexpr const char* kFileName = "settings.sqlite3";

    // Opens the store at `file`, creating it if missing. A file proven damaged (SQLite finds it
    // corrupt, not a database, or without our table) is logged, kept as "<file>.corrupt-N" and
    // replaced by an empty store. Any other failure leaves the file alone and fails with one line
    // naming the file and the reason: the folder is missing, permission is denied, too many files
    // are open, something stands where a journal belongs, the file is locked, the disk fails.
    static core::Result<std::unique_ptr<SqliteStoredSettings>> Open(const std::filesystem::path& file);

    ~SqliteStoredSettings() override;
    SqliteStoredSettings(const SqliteStoredSettings&) = delete;
    SqliteStoredSettings& operator=(const SqliteStoredSettings&) = delete;

    bool HasKey(const std::string& key) const override { return _values.HasKey(key); }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    core::Status Flush() override;

    // Keys changed or deleted since the last successful flush.
    std::size_t PendingChangeCount() const { return _pending.size(); }
    const std::filesystem::path& File() const { return _file; }

private:
    SqliteStoredSettings(std::filesystem::path file, std::unique_ptr<SqliteSettingsConnection> connection,
                         SettingValues values);

    core::Status WritePending();

    std::filesystem::path _file;
    std::unique_ptr<SqliteSettingsConnection> _connection;
    SettingValues _values;
    std::set<std::string> _pending;
};

}  // namespace platform
