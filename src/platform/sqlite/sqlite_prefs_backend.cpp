#include "platform/sqlite/sqlite_prefs_backend.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <utility>

#include "runtime/core/log.h"
#include "runtime/core/prefs_store.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours in its header, so a database made by anything else is told apart.
constexpr int kApplicationId = 0x426C5072;  // "BlPr"
constexpr int kSchemaVersion = 1;

// The value column has no declared type so each row keeps the storage class it was written
// with: INTEGER for ints, REAL for floats, BLOB for strings (any bytes, NULs included).
constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

// Asks for one integer; returns the SQLite result code.
int queryInt(sqlite3* db, const char* sql, int& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            out = sqlite3_column_int(statement, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

bool pathExists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The value of one row; false when it holds nothing we ever write.
bool readValue(sqlite3_stmt* row, PrefValue& out) {
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row, 1);
            if (number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max()) {
                return false;
            }
            out = static_cast<std::int32_t>(number);
            return true;
        }
        case SQLITE_FLOAT: out = static_cast<float>(sqlite3_column_double(row, 1)); return true;
        case SQLITE_BLOB:
        case SQLITE_TEXT: {
            // Fetch the pointer before the size, as SQLite asks, so no conversion shifts it.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 1));
            const int size = sqlite3_column_bytes(row, 1);
            out = bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
            return true;
        }
        default: return false;  // NULL, e.g. a NaN float, which SQLite cannot keep
    }
}

bool bindValue(sqlite3_stmt* statement, const PrefValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return sqlite3_bind_int(statement, 2, *number) == SQLITE_OK;
    }
    if (const auto* number = std::get_if<float>(&value)) {
        return sqlite3_bind_double(statement, 2, *number) == SQLITE_OK;
    }
    // data() is never null, so an empty string stays a zero-length blob rather than NULL.
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_blob64(statement, 2, text.data(), text.size(), SQLITE_STATIC) == SQLITE_OK;
}

}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::string filePath) : path_(std::move(filePath)) {
    OpenResult result = open();
    if (result == OpenResult::Unusable) {
        close();
        loaded_.clear();
        result = moveAside() ? open() : OpenResult::Failed;
    }
    if (result != OpenResult::Ok) {
        close();
        loaded_.clear();
        // A good store that cannot be written now (no file handles left, a read-only disk) is
        // still the player's progress: read what it holds and leave the file as it is.
        if (isRegularFile(path_) && readSnapshot()) {
            logWarning("prefs: ", path_, " can be read but not opened for writing (", problem_,
                       "); playing on what it holds, and changes will not be saved");
            return;
        }
        logError("prefs: cannot open or create ", path_, " (", problem_,
                 "); settings will last only until the game closes");
    }
}

bool SqlitePrefsBackend::readSnapshot() {
    // "immutable": no lock, no log files, nothing written: it works on a read-only disk and with
    // a single file handle.
    const std::string uri = concat("file:", path_, "?immutable=1");
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK ||
        checkSchema() != OpenResult::Ok || readAll() != OpenResult::Ok) {
        close();
        loaded_.clear();
        return false;
    }
    close();  // commits then fail: nothing may be written over the file we could not open
    return true;
}

SqlitePrefsBackend::~SqlitePrefsBackend() { close(); }

PrefsMap SqlitePrefsBackend::loadAll() { return std::exchange(loaded_, {}); }

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::open() {
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return classify(rc);
    sqlite3_busy_timeout(db_, prefs_file::kBusyTimeout);

    // The first read of the header is where garbage and truncated files show themselves.
    int tables = 0;
    if (const int check = queryInt(db_, "SELECT count(*) FROM sqlite_master", tables); check != SQLITE_OK) {
        return classify(check);
    }
    const OpenResult schema = tables == 0 ? createSchema() : checkSchema();
    if (schema != OpenResult::Ok) return schema;

    // A kill -9 loses nothing committed with a WAL at NORMAL, and a commit costs no fsync.
    if (!exec("PRAGMA journal_mode = WAL") || !exec("PRAGMA synchronous = NORMAL")) {
        logWarning("prefs: could not switch ", path_, " to a write-ahead log: ", sqlite3_errmsg(db_));
    }

    const char* upsertSql =
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    const char* removeSql = "DELETE FROM prefs WHERE key = ?1";
    if (sqlite3_prepare_v3(db_, upsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, removeSql, -1, SQLITE_PREPARE_PERSISTENT, &remove_, nullptr) != SQLITE_OK) {
        problem_ = concat("unexpected table layout: ", sqlite3_errmsg(db_));
        return OpenResult::Unusable;
    }
    return readAll();
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::createSchema() {
    // One transaction, so a kill halfway leaves an empty file rather than a half-made store.
    const std::string sql = concat("BEGIN;", kCreateTable, "PRAGMA application_id = ", kApplicationId,
                                       ";PRAGMA user_version = ", kSchemaVersion, ";COMMIT;");
    if (exec(sql.c_str())) return OpenResult::Ok;
    const OpenResult result = classify(sqlite3_errcode(db_));
    exec("ROLLBACK");
    return result;
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::checkSchema() {
    int applicationId = 0;
    int version = 0;
    if (const int rc = queryInt(db_, "PRAGMA application_id", applicationId); rc != SQLITE_OK) return classify(rc);
    if (const int rc = queryInt(db_, "PRAGMA user_version", version); rc != SQLITE_OK) return classify(rc);
    if (applicationId != kApplicationId || version != kSchemaVersion) {
        problem_ = concat("not a prefs database (application id ", applicationId, ", version ", version, ")");
        return OpenResult::Unusable;
    }
    // The file is small, so checking every page costs little and catches damage past the header.
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        verdict = text ? text : "";
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK) return classify(rc);
    if (verdict != "ok") {
        problem_ = concat("damaged: ", verdict);
        return OpenResult::Unusable;
    }
    return OpenResult::Ok;
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::readAll() {
    sqlite3_stmt* row = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &row, nullptr);
    int skipped = 0;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(row);
        if (rc != SQLITE_ROW) break;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        const auto keySize = static_cast<std::size_t>(sqlite3_column_bytes(row, 0));
        PrefValue value;
        if (key && readValue(row, value)) {
            loaded_.insert_or_assign(std::string(key, keySize), std::move(value));
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(row);
    if (rc != SQLITE_DONE) return classify(rc);
    if (skipped > 0) logWarning("prefs: ignored ", skipped, " row(s) of ", path_, " holding no usable value");
    return OpenResult::Ok;
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::classify(int resultCode) {
    problem_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(resultCode);
    switch (resultCode & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return OpenResult::Unusable;
        // A directory or device in its place is no store; a file that will not open now (no
        // handles left, no permission, a read-only disk) may well be a good one: leave it be.
        case SQLITE_CANTOPEN:
            return pathExists(path_) && !isRegularFile(path_) ? OpenResult::Unusable : OpenResult::Failed;
        // Busy, locked, out of memory or a failing disk: the file may be fine, so leave it alone.
        default: return OpenResult::Failed;
    }
}

bool SqlitePrefsBackend::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlitePrefsBackend::moveAside() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string stamp = concat(path_, ".corrupt-", seconds);
    std::string aside = stamp;
    for (int n = 1; pathExists(aside); ++n) aside = concat(stamp, ".", n);

    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) {
        problem_ = concat(problem_, "; could not move it aside: ", error.message());
        return false;
    }
    // A leftover log of the old file would be replayed into the new one, so it goes along.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string companion = path_ + suffix;
        if (!pathExists(companion)) continue;
        fs::rename(companion, aside + suffix, error);
        if (error) fs::remove(companion, error);
        if (error) {
            problem_ = concat(problem_, "; could not move ", companion, " aside: ", error.message());
            return false;
        }
    }
    logWarning("prefs: ", path_, " is unusable (", problem_, "); moved it to ", aside,
               " and starting from defaults");
    return true;
}

void SqlitePrefsBackend::close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = nullptr;
    remove_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefsBackend::commit(const PrefsBatch& batch) {
    if (!db_) {
        logError("prefs: no store file is open (", path_, "); nothing was saved");
        return false;
    }
    bool ok = exec("BEGIN IMMEDIATE") && (!batch.clearAll || exec("DELETE FROM prefs"));
    for (auto change = batch.changes.begin(); ok && change != batch.changes.end(); ++change) {
        sqlite3_stmt* statement = change->value ? upsert_ : remove_;
        const std::string& key = change->key;
        ok = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK &&
             (!change->value || bindValue(statement, *change->value)) && sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (ok) ok = exec("COMMIT");
    if (ok) return true;

    logError("prefs: commit to ", path_, " failed: ", sqlite3_errmsg(db_));
    exec("ROLLBACK");
    return false;
}

std::unique_ptr<PrefsStore> openPrefsStore(const std::string& dataDir) {
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (error) logError("prefs: cannot create data folder ", dataDir, ": ", error.message());
    auto backend = std::make_unique<SqlitePrefsBackend>((fs::path(dataDir) / prefs_file::kFileName).string());
    return std::make_unique<PrefsStore>(std::move(backend));
}

}  // namespace rt
