/*
 * Checks that preferences written through a store survive in an SQLite file, and that a file which
 * cannot be used never stops the store from working. Most tests write through one store, flush,
 * destroy it and open a second one on the same folder, so that the values read come from disk and
 * not from memory. Each fixture owns a temporary folder and a log capture, which lets a test also
 * assert that a clean run logs nothing and that a failure is reported. Cases that need a killed
 * process or a lowered handle limit run in a child process, and the parent then inspects the
 * folder they shared.
 */
#include "platform/sqlite/sqlite_prefs_backend.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "runtime/core/log.h"
#include "runtime/core/prefs_store.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// A fresh folder under $BLASTER_TEST_TMP (or /tmp), removed afterwards.
struct TempDir {
    TempDir() {
        const char* base = std::getenv("BLASTER_TEST_TMP");
        const fs::path root = base && base[0] ? fs::path(base) : fs::path("/tmp");
        fs::create_directories(root);
        // `mkdtemp` replaces the six trailing X characters in this buffer with a unique suffix.
        // The string must therefore be writable, and `path` can only be taken from it after the
        // call.
        std::string pattern = (root / "prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a folder under " << root;
        path = pattern;
    }
    // The overload with an error code does not report a failed removal by throwing, which in a
    // destructor would end the test program.
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// Warnings and errors logged while it lives.
struct LogCapture {
    // The sink keeps `this`, so the capture must stay at its address until the destructor removes
    // the sink. `lines` is declared before `id` and is therefore already constructed when the sink
    // is registered.
    LogCapture()
        : id(addLogSink([this](LogLevel level, std::string_view text) {
              if (level >= LogLevel::Warning) lines.emplace_back(text);
          })) {}
    ~LogCapture() { removeLogSink(id); }
    bool contains(std::string_view word) const {
        for (const auto& line : lines) {
            if (line.find(word) != std::string::npos) return true;
        }
        return false;
    }
    // Serves as the failure message where a test expects a silent log; empty when nothing was
    // captured.
    std::string first() const { return lines.empty() ? "" : lines.front(); }

    std::vector<std::string> lines;
    int id;
};

// Each test gets its own folder, and repeated calls to `open()` within one test reach the same
// file. Stores are locals of the test body, so they are closed before the folder is deleted.
class SqlitePrefsBackendTest : public ::testing::Test {
protected:
    fs::path dbPath() const { return dir_.path / "prefs.db"; }
    std::unique_ptr<PrefsStore> open() const { return openPrefsStore(dir_.path.string()); }

    TempDir dir_;
    LogCapture log_;
};

// Finds what a failed open has renamed. Only the prefix is compared because the rest of the name
// varies, and the order of the results is whatever the directory listing gives.
std::vector<fs::path> movedAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) found.push_back(entry.path());
    }
    return found;
}

using SqlitePrefsBackendDeathTest = SqlitePrefsBackendTest;

TEST_F(SqlitePrefsBackendTest, ValuesRoundTripThroughTheFileWithTheirTypes) {
    // Strings have to come back byte for byte. The explicit length 10 is needed because a plain
    // literal would end at the embedded zero byte, leaving just "nul".
    const std::string awkward[] = {
        "",
        "it's \"quoted\"; DROP TABLE prefs; --",
        "line one\nline two\r\n\ttabbed",
        std::string("nul\0inside", 10),
        "\xff\xfe not utf-8 \xc3",
        "ünïcødé ★",
        std::string(100000, 'z'),
    };
    const int ints[] = {0, -1, 7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Exact comparison is fair even for 0.1f: every float fits in the 8-byte REAL that SQLite
    // stores, so the round trip loses nothing. The whole numbers 0 and -2 are there to catch a
    // float that returns as an integer.
    const float floats[] = {0.0f, -2.0f, 0.5f, -1.25f, 0.1f, 1e-30f, 3.4e38f, std::numeric_limits<float>::infinity()};
    {
        auto store = open();
        for (std::size_t i = 0; i < std::size(awkward); ++i) store->setString("s" + std::to_string(i), awkward[i]);
        for (std::size_t i = 0; i < std::size(ints); ++i) store->setInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i) store->setFloat("f" + std::to_string(i), floats[i]);
        store->setString("key with 'quotes' and\nnewline", "v");
        store->flush();
    }
    auto store = open();
    for (std::size_t i = 0; i < std::size(awkward); ++i) {
        const std::string key = "s" + std::to_string(i);
        SCOPED_TRACE(key);
        EXPECT_TRUE(store->hasKey(key));
        EXPECT_EQ(store->getString(key, "default"), awkward[i]);
        // Reading a key as another type gives the caller's default and attempts no conversion, so
        // the stored type has to survive along with the value.
        EXPECT_EQ(store->getInt(key, 99), 99);
    }
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        const std::string key = "i" + std::to_string(i);
        SCOPED_TRACE(key);
        EXPECT_EQ(store->getInt(key, 99), ints[i]);
        EXPECT_EQ(store->getFloat(key, 9.5f), 9.5f);
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const std::string key = "f" + std::to_string(i);
        SCOPED_TRACE(key);
        EXPECT_EQ(store->getFloat(key, 9.5f), floats[i]);
        // Whole floats must not come back as ints.
        EXPECT_EQ(store->getInt(key, 99), 99);
        EXPECT_EQ(store->getString(key, "default"), "default");
    }
    EXPECT_EQ(store->getString("key with 'quotes' and\nnewline"), "v");
    EXPECT_TRUE(log_.lines.empty()) << log_.first();
}

TEST_F(SqlitePrefsBackendTest, ReopeningKeepsFlushedValuesAndLosesUnflushedOnes) {
    {
        // Closing a store does not flush it. The second value of "changed" exists only in memory
        // and is lost with the store, so the reopened one sees 1 again.
        auto store = open();
        store->setInt("flushed", 1);
        store->setInt("changed", 1);
        store->flush();
        store->setInt("unflushed", 2);
        store->setInt("changed", 2);
    }
    auto store = open();
    EXPECT_EQ(store->getInt("flushed"), 1);
    EXPECT_EQ(store->getInt("changed"), 1);
    EXPECT_FALSE(store->hasKey("unflushed"));
}

TEST_F(SqlitePrefsBackendTest, DeletionsAndClearingPersist) {
    {
        auto store = open();
        store->setInt("a", 1);
        store->setInt("b", 2);
        store->setInt("c", 3);
        store->flush();
        store->deleteKey("a");
        store->flush();
    }
    {
        auto store = open();
        EXPECT_FALSE(store->hasKey("a"));
        EXPECT_EQ(store->getInt("b"), 2);
        // The clear and the new value go out in one flush. The clear has to be applied first, or
        // it would wipe "d" as well.
        store->deleteAll();
        store->setString("d", "new");
        store->flush();
    }
    auto store = open();
    EXPECT_FALSE(store->hasKey("b"));
    EXPECT_FALSE(store->hasKey("c"));
    EXPECT_EQ(store->getString("d"), "new");
}

TEST_F(SqlitePrefsBackendDeathTest, FlushedValuesSurviveTheProcessBeingKilled) {
    // The block runs in a child process. SIGKILL cannot be caught, so no destructor or exit
    // handler gets a chance to save anything, and the parent finds only what `flush()` had already
    // put in the file.
    EXPECT_EXIT(
        {
            auto store = open();
            store->setInt("flushed", 5);
            store->flush();
            store->setInt("unflushed", 6);
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    auto store = open();
    EXPECT_EQ(store->getInt("flushed"), 5);
    EXPECT_FALSE(store->hasKey("unflushed"));
}

// Overwrites bytes of a file in place.
void patch(const fs::path& path, std::streamoff offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the existing contents; an output stream alone
    // would truncate the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A way to spoil a database. `damage` runs after the store that wrote the file has been closed.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& db)> damage;
};

TEST_F(SqlitePrefsBackendTest, UnusableFileIsMovedAsideAndTheStoreStartsFresh) {
    // The cases range from files that are not databases to intact ones that must be refused. A cut
    // at 60 bytes falls inside SQLite's 100-byte header. The patched version bytes 00 00 00 09
    // read as 9, and their length is passed explicitly because they begin with zero bytes.
    const std::vector<DamageCase> cases = {
        {"garbage bytes", [](const fs::path& db) { writeFile(db, std::string(5000, '\x5a')); }},
        {"text file", [](const fs::path& db) { writeFile(db, "coins=120\nname=Ana\n"); }},
        {"truncated to half", [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2); }},
        {"truncated inside the header", [](const fs::path& db) { fs::resize_file(db, 60); }},
        // The header's application id (offset 68) and schema version (offset 60), big-endian.
        {"database of another program", [](const fs::path& db) { patch(db, 68, std::string(4, '\0')); }},
        {"newer schema version", [](const fs::path& db) { patch(db, 60, std::string("\0\0\0\x09", 4)); }},
        {"directory in its place",
         [](const fs::path& db) {
             // The file has to go before a directory can take its name. The inner folder keeps
             // that directory from being empty, so a plain remove could not clear it away.
             fs::remove(db);
             fs::create_directories(db / "inside");
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case keeps the count of moved files at one; in a shared folder they would
        // add up.
        TempDir dir;
        const fs::path db = dir.path / "prefs.db";
        {
            auto store = openPrefsStore(dir.path.string());
            // Enough rows to span several pages, so truncation cuts real data.
            for (int i = 0; i < 300; ++i) store->setString("key" + std::to_string(i), std::string(50, 'v'));
            store->flush();
        }
        c.damage(db);

        LogCapture log;
        auto store = openPrefsStore(dir.path.string());
        EXPECT_FALSE(store->hasKey("key1"));
        const auto aside = movedAside(dir.path);
        // Stops here on a mismatch, because `front()` on an empty list would be undefined.
        ASSERT_EQ(aside.size(), 1u);
        // The log has to name the new location, so that a user can find the old data.
        EXPECT_TRUE(log.contains(aside.front().string())) << log.first();

        store->setInt("after", 7);
        store->flush();
        store.reset();
        // The replacement must be a sound database in its own right: opening it again finds the
        // value and logs nothing.
        LogCapture reopenLog;
        EXPECT_EQ(openPrefsStore(dir.path.string())->getInt("after"), 7);
        EXPECT_TRUE(reopenLog.lines.empty()) << reopenLog.first();
    }
}

TEST_F(SqlitePrefsBackendTest, WithoutAnyWritableFileTheStoreWorksInMemoryAndFlushFailsLoudly) {
    // A plain file where the data folder should be: nothing can be created under it, even as root.
    writeFile(dir_.path / "blocker", "x");
    auto store = openPrefsStore((dir_.path / "blocker" / "data").string());
    EXPECT_TRUE(log_.contains("prefs"));

    int reported = 0;
    // The listener hears only of flushes that reached storage, so the count must stay at zero.
    store->setFlushListener([&](std::string_view, std::string_view) { ++reported; });
    store->setInt("coins", 3);
    EXPECT_EQ(store->getInt("coins"), 3);
    // Drops the warnings from opening, so the next check can be met only by the failed flush.
    log_.lines.clear();
    store->flush();
    EXPECT_FALSE(log_.lines.empty());
    EXPECT_EQ(reported, 0);
    // The changes stay pending after a failure, and the store does not pretend they were saved.
    EXPECT_TRUE(store->hasUnflushedChanges());
}

TEST_F(SqlitePrefsBackendTest, BackendReportsWhetherItHasAFile) {
    SqlitePrefsBackend good(dbPath().string());
    EXPECT_TRUE(good.isOpen());
    // The backend does not create the missing parent folder. It stays closed, and `commit` then
    // returns false.
    SqlitePrefsBackend none((dir_.path / "missing" / "prefs.db").string());
    EXPECT_FALSE(none.isOpen());
    EXPECT_FALSE(none.commit(PrefsBatch{false, {{"k", PrefValue{1}}}}));
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// Counts the entries of /proc/self/fd, including the handle the listing itself holds, so the
// result is one more than the number open before the call.
int openFileHandles() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// In the child: the store opened with `spare` handles left; exits 0 when it read the values (the
// parent looks for anything moved aside: the child has no handle left to look with).
[[noreturn]] void openWithHandlesToSpare(const fs::path& dir, int spare) {
    // The directory listing itself takes a handle; it is closed again by the time we open.
    const auto limit = static_cast<rlim_t>(openFileHandles() - 1 + spare);
    // The limit bounds handle numbers, not just how many are open. With handles 0 to 2 open and
    // `spare` at 2 it becomes 5, which leaves numbers 3 and 4 free. It applies to the child alone,
    // so the parent can open files normally afterwards.
    const rlimit low{limit, limit};
    setrlimit(RLIMIT_NOFILE, &low);
    auto store = openPrefsStore(dir.string());
    const bool read = store->getInt("coins") == 120 && store->getString("name") == "Ana";
    // Ends the child at once, without destructors or exit handlers, so none of the state copied
    // from the parent is torn down here.
    std::_Exit(read ? 0 : 1);
}

// A good store opened when the process has almost no file handles left (ulimit -n): it is read
// and left where it is, never taken for a damaged one and moved aside. Each case runs in a child
// process with the limit a few handles above what is open.
TEST_F(SqlitePrefsBackendDeathTest, AGoodStoreThatCannotBeOpenedNowIsReadAndLeftAlone) {
    {
        auto store = open();
        store->setInt("coins", 120);
        store->setString("name", "Ana");
        store->flush();
    }
    // Zero is the hardest case: no further handle can be opened, and the values must still be
    // read.
    for (int spare : {0, 1, 2, 3}) {
        SCOPED_TRACE(spare);
        EXPECT_EXIT(openWithHandlesToSpare(dir_.path, spare), ::testing::ExitedWithCode(0), "");
        // Checked in the parent after each child, so a store moved aside is pinned to the `spare`
        // value that caused it.
        EXPECT_TRUE(movedAside(dir_.path).empty());
        EXPECT_EQ(open()->getInt("coins"), 120);
    }
}

}  // namespace
}  // namespace rt
