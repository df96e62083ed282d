#include "platform/sqlite_stored_settings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include "core/assert.h"
#include "core/log.h"

namespace platform {

namespace {

// Long enough to ride out a checkpoint by a second connection, short enough not to stall a frame.
constexpr int kBusyTimeoutMs = 50;

// `value` has no declared type on purpose: a typed column would apply affinity and turn the string
// "12" into the integer 12, leaking one type into the other.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
    "excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";

constexpr const char* kSidecarSuffixes[] = {"-wal", "-shm", "-journal"};

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

struct OpenFailure {
    core::Error error;
    bool fileIsBad;  // proven damaged: only then is the file moved aside
};

// Only SQLite's own verdict on the content proves the file damaged. Anything else (no permission,
// too many open files, a folder where a journal belongs, a full disk) is the surroundings' fault,
// and moving the file aside would lose a good save.
bool ProvesDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

core::ErrorCode CodeFor(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return core::ErrorCode::Locked;
        case SQLITE_FULL:
            return core::ErrorCode::NoSpace;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return core::ErrorCode::Corrupted;
        default:
            return core::ErrorCode::Io;
    }
}

// One line: what failed, SQLite's reason, and the system's when it has one.
std::string DescribeError(sqlite3* db, std::string_view what) {
    std::string text = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    if (int error = db ? sqlite3_system_errno(db) : 0; error != 0)
        text += std::string(" (") + std::strerror(error) + ")";
    return text;
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    NESTLING_ASSERT(text.size() <= static_cast<std::size_t>(INT_MAX), "a setting too long to bind");
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    int size = sqlite3_column_bytes(statement, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

// Runs a statement that takes no parameters; `check`, if given, sees each row.
template <typename RowCheck>
int RunFixed(sqlite3* db, const char* sql, RowCheck&& check) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (!check(statement.get())) return SQLITE_CORRUPT;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int RunFixed(sqlite3* db, const char* sql) {
    return RunFixed(db, sql, [](sqlite3_stmt*) { return true; });
}

bool PathExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// A non-empty file that does not start like a database is refused before SQLite opens it: SQLite
// would otherwise take over (and may delete) the journals beside it, which we want to keep with it.
bool LacksDatabaseHeader(const std::filesystem::path& file) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its NUL, the first 16 bytes
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) == 0 || ec) {
        return false;
    }
    // A file that cannot be opened or read here (too many open files, say) proves nothing: SQLite
    // decides. Plain descriptors, so that nothing else needs a resource that may be exhausted.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char start[sizeof kHeader] = {};
    std::size_t got = 0;
    bool failed = false;
    while (got < sizeof start) {
        const ssize_t n = ::read(fd, start + got, sizeof start - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            failed = true;
            break;
        }
    }
    ::close(fd);
    if (failed) return false;
    return got < sizeof start || std::memcmp(start, kHeader, sizeof kHeader) != 0;
}

}  // namespace

// Members are destroyed in reverse order: the statements are finalized before the database closes.
struct SqliteSettingsConnection {
    Database db;
    Statement upsert;
    Statement remove;
};

namespace {

struct Opened {
    std::unique_ptr<SqliteSettingsConnection> connection;
    SettingValues values;
};

std::optional<Opened> OpenDatabase(const std::filesystem::path& file, OpenFailure& failure) {
    // Whatever goes wrong with a file that was not there (say, its folder is missing) is not the
    // fault of its content.
    bool existed = PathExists(file);
    // `schema`: the file opened and passed its check, but does not hold our table as we make it,
    // which is the content's fault too.
    auto fail = [&](sqlite3* db, int code, std::string_view what, bool schema = false) {
        bool damaged = existed && (ProvesDamage(code) || (schema && (code & 0xff) == SQLITE_ERROR));
        failure = {{damaged ? core::ErrorCode::Corrupted : CodeFor(code), DescribeError(db, what)}, damaged};
        return std::nullopt;
    };

    if (existed && LacksDatabaseHeader(file)) {
        failure = {{core::ErrorCode::Corrupted, "not a database"}, true};
        return std::nullopt;
    }

    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (code != SQLITE_OK) return fail(db.get(), code, "cannot open");
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

    std::string checkResult;
    code = RunFixed(db.get(), "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        if (checkResult.empty()) checkResult = ColumnText(s, 0);
        return true;
    });
    if (code != SQLITE_OK) return fail(db.get(), code, "cannot check the file");
    if (checkResult != "ok") {
        failure = {{core::ErrorCode::Corrupted, "the file is damaged: " + checkResult}, existed};
        return std::nullopt;
    }

    if ((code = RunFixed(db.get(), kCreateTable)) != SQLITE_OK) {
        return fail(db.get(), code, "cannot create the settings table", true);
    }

    SettingValues values;
    code = RunFixed(db.get(), kSelectAll, [&](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return true;
        std::string key = ColumnText(s, 0);
        switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(s, 1);
                if (number >= INT32_MIN && number <= INT32_MAX) {
                    values.Set(key, static_cast<std::int32_t>(number));
                    return true;
                }
                break;
            }
            case SQLITE_TEXT:
                values.Set(key, ColumnText(s, 1));
                return true;
            default:
                break;
        }
        core::Log::Warning("stored settings: ignoring \"" + key + "\", which holds neither an int nor a string");
        return true;
    });
    if (code != SQLITE_OK) return fail(db.get(), code, "cannot read the settings", true);

    // Only now, so that a file refused above is kept exactly as it was found.
    std::string mode;
    code = RunFixed(db.get(), "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) {
        mode = ColumnText(s, 0);
        return true;
    });
    if (code != SQLITE_OK) return fail(db.get(), code, "cannot set the journal mode");
    if (mode != "wal") {
        failure = {{core::ErrorCode::Io, "the journal mode stayed \"" + mode + "\""}, false};
        return std::nullopt;
    }
    // Each flush is durable once Flush() returns, not merely consistent.
    if ((code = RunFixed(db.get(), "PRAGMA synchronous=FULL")) != SQLITE_OK) {
        return fail(db.get(), code, "cannot set synchronous mode");
    }

    auto connection = std::make_unique<SqliteSettingsConnection>();
    for (auto [sql, target] : {std::pair{kUpsert, &connection->upsert}, std::pair{kDelete, &connection->remove}}) {
        sqlite3_stmt* statement = nullptr;
        code = sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr);
        target->reset(statement);
        if (code != SQLITE_OK) return fail(db.get(), code, "cannot prepare the settings statements", true);
    }
    connection->db = std::move(db);
    return Opened{std::move(connection), std::move(values)};
}

// Renames the file and its journals to "<file>.corrupt-N*" with the first free N, so nothing is lost.
core::Result<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (PathExists(aside)) continue;
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        if (ec) return core::Fail(core::ErrorCode::Io, "cannot move it aside: " + ec.message());
        for (const char* suffix : kSidecarSuffixes) {
            std::filesystem::path sidecar = file, sidecarAside = aside;
            sidecar += suffix;
            sidecarAside += suffix;
            // A journal left beside a fresh file could be replayed into it.
            if (PathExists(sidecar)) std::filesystem::rename(sidecar, sidecarAside, ec);
        }
        return aside;
    }
}

}  // namespace

core::Result<std::unique_ptr<SqliteStoredSettings>> SqliteStoredSettings::Open(const std::filesystem::path& file) {
    auto make = [&](Opened opened) {
        return std::unique_ptr<SqliteStoredSettings>(
            new SqliteStoredSettings(file, std::move(opened.connection), std::move(opened.values)));
    };
    std::string where = "stored settings " + file.string() + ": ";
    auto failed = [&](core::Error error, std::string_view prefix = {}) {
        error.detail = where + std::string(prefix) + error.detail;
        return core::Fail(std::move(error));
    };

    OpenFailure failure;
    if (auto first = OpenDatabase(file, failure)) return make(std::move(*first));
    if (!failure.fileIsBad) return failed(std::move(failure.error));

    auto aside = MoveAside(file);
    if (!aside) return failed({aside.error().code, failure.error.detail + "; " + aside.error().detail});
    // Opening succeeds, so this is the one word the player's lost progress gets.
    core::Log::Error(where + failure.error.detail + "; kept it as " + aside->string() + " and started empty");

    if (auto second = OpenDatabase(file, failure)) return make(std::move(*second));
    return failed(std::move(failure.error), "cannot start over: ");
}

SqliteStoredSettings::SqliteStoredSettings(std::filesystem::path file,
                                           std::unique_ptr<SqliteSettingsConnection> connection, SettingValues values)
    : _file(std::move(file)), _connection(std::move(connection)), _values(std::move(values)) {}

SqliteStoredSettings::~SqliteStoredSettings() {
    // Nobody is left to hand a failure to.
    if (auto flushed = Flush(); !flushed) core::Log::Error(flushed.error().detail);
}

std::int32_t SqliteStoredSettings::GetInt(const std::string& key, std::int32_t defaultValue) const {
    return _values.GetInt(key, defaultValue);
}

void SqliteStoredSettings::SetInt(const std::string& key, std::int32_t value) {
    _values.Set(key, value);
    _pending.insert(key);
}

std::string SqliteStoredSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    return _values.GetString(key, defaultValue);
}

void SqliteStoredSettings::SetString(const std::string& key, const std::string& value) {
    _values.Set(key, value);
    _pending.insert(key);
}

void SqliteStoredSettings::DeleteKey(const std::string& key) {
    _values.Delete(key);
    _pending.insert(key);
}

core::Status SqliteStoredSettings::Flush() {
    if (_pending.empty()) return {};
    auto written = WritePending();
    if (written) {
        _pending.clear();
        return {};
    }
    return core::Fail(written.error().code, "stored settings " + _file.string() + ": flush failed, " +
                                                std::to_string(_pending.size()) +
                                                " changes kept for the next try: " + written.error().detail);
}

core::Status SqliteStoredSettings::WritePending() {
    sqlite3* db = _connection->db.get();
    auto failed = [&](std::string_view what, sqlite3_stmt* statement) {
        // Described before anything else can replace the message.
        core::Error error{CodeFor(sqlite3_extended_errcode(db)), DescribeError(db, what)};
        if (statement) sqlite3_reset(statement);
        if (!sqlite3_get_autocommit(db)) RunFixed(db, "ROLLBACK");
        return core::Status(core::Fail(std::move(error)));
    };

    if (RunFixed(db, "BEGIN IMMEDIATE") != SQLITE_OK) return failed("cannot begin", nullptr);
    for (const std::string& key : _pending) {
        const SettingValues::Value* value = _values.Find(key);
        sqlite3_stmt* statement = value ? _connection->upsert.get() : _connection->remove.get();
        int code = BindText(statement, 1, key);
        if (code == SQLITE_OK && value) {
            if (const auto* number = std::get_if<std::int32_t>(value)) {
                code = sqlite3_bind_int64(statement, 2, *number);
            } else {
                code = BindText(statement, 2, std::get<std::string>(*value));
            }
        }
        if (code == SQLITE_OK) code = sqlite3_step(statement);
        if (code != SQLITE_DONE) return failed("cannot write \"" + key + "\"", statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (RunFixed(db, "COMMIT") != SQLITE_OK) return failed("cannot commit", nullptr);
    return {};
}

}  // namespace platform
