#pragma once
// Prefs kept in one SQLite file. It runs with a write-ahead log and synchronous=NORMAL: a commit
// is in the operating system's hands before commit() returns, so it survives the process being
// killed (a power cut may still take the last commits).
//
// A file that cannot serve as our store (not a database, damaged or truncated, made by something
// else, a directory in its place) is renamed to "<file>.corrupt-<unix seconds>" with a warning and
// the store starts from defaults. A good store that merely cannot be opened for writing now (no
// file handles left, a read-only disk) is left alone: what it holds is read, a warning says so and
// commits fail. If nothing can be opened or created at all, an error is logged and every commit
// fails, so the game runs on what it holds in memory.
#include <memory>
#include <string>

#include "runtime/core/prefs_backend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

class PrefsStore;

namespace prefs_file {
constexpr const char* kFileName = "prefs.db";
constexpr int kBusyTimeout = 2000;  // milliseconds to wait for another process holding the file
}  // namespace prefs_file

class SqlitePrefsBackend final : public PrefsBackend {
public:
    // Opens or creates the file at once and reads it. Its directory must exist.
    explicit SqlitePrefsBackend(std::string filePath);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    // What was read when the backend was made (handed over once).
    PrefsMap loadAll() override;
    bool commit(const PrefsBatch& batch) override;

    // False when no file could be opened: commits then fail and nothing persists.
    bool isOpen() const { return db_ != nullptr; }
    const std::string& filePath() const { return path_; }

private:
    enum class OpenResult { Ok, Unusable, Failed };

    OpenResult open();
    OpenResult createSchema();
    OpenResult checkSchema();
    OpenResult readAll();
    OpenResult classify(int resultCode);
    bool readSnapshot();
    bool exec(const char* sql);
    bool moveAside();
    void close();

    std::string path_;
    std::string problem_;  // why the last open failed, for the log
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    PrefsMap loaded_;
};

// The game's store: "prefs.db" in `dataDir`, which is created if missing. Never null; on any
// trouble with the file it still returns a store that works in memory (see above).
std::unique_ptr<PrefsStore> openPrefsStore(const std::string& dataDir);

}  // namespace rt
