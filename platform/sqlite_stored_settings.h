#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/result.h"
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

    // Opens the store at `file`, creating it if missing. A file that cannot be read as a store
    // (damaged, not a database, a folder in the way) is logged, kept as "<file>.corrupt-N" and
    // replaced by an empty store. Fails, leaving the file alone, when the trouble is not the file's
    // content: the folder is missing, the file is locked by another process, the disk fails.
    static Result<std::unique_ptr<SqliteStoredSettings>> Open(const std::filesystem::path& file);

    ~SqliteStoredSettings() override;
    SqliteStoredSettings(const SqliteStoredSettings&) = delete;
    SqliteStoredSettings& operator=(const SqliteStoredSettings&) = delete;

    bool HasKey(const std::string& key) const override { return _values.HasKey(key); }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    // Logs an error (core::Log) when it returns false.
    bool Flush() override;

    // Keys changed or deleted since the last successful flush.
    std::size_t PendingChangeCount() const { return _pending.size(); }
    const std::filesystem::path& File() const { return _file; }

private:
    SqliteStoredSettings(std::filesystem::path file, std::unique_ptr<SqliteSettingsConnection> connection,
                         SettingValues values);

    bool WritePending(std::string& error);

    std::filesystem::path _file;
    std::unique_ptr<SqliteSettingsConnection> _connection;
    SettingValues _values;
    std::set<std::string> _pending;
};

}  // namespace platform
