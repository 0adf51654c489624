/*
 * Checks a typed key-value store that works in memory and hands its changes to a backend when
 * flushed. Most tests change the store through a Fixture, flush it, and then compare three views:
 * the store itself, the backend's contents, and the key and text pairs the flush listener heard.
 * Opening a second store on the backend's contents stands for the next run of the game, so
 * unflushed changes must be missing there. The later tests cover a commit that fails and a
 * listener that changes the store while it is being told.
 */
#include "runtime/core/prefs_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/null/memory_prefs_backend.h"
#include "runtime/core/log.h"

namespace rt {
namespace {

using Report = std::vector<std::pair<std::string, std::string>>;

// The store under test, plus a view of its backend and of what the flush listener heard.
struct Fixture {
    explicit Fixture(PrefsMap initial = {}) {
        auto owned = std::make_unique<MemoryPrefsBackend>(std::move(initial));
        // The raw pointer has to be taken before the move below empties owned. The store then owns
        // the backend, so this pointer is good only as long as the store lives.
        backend = owned.get();
        store = std::make_unique<PrefsStore>(std::move(owned));
        // The listener keeps a pointer to this Fixture, so a Fixture must stay where it was built.
        // It copies both views into strings, since reported outlives the call, and entries pile up
        // until a test clears them.
        store->setFlushListener([this](std::string_view key, std::string_view text) {
            reported.emplace_back(std::string(key), std::string(text));
        });
    }
    // What the next run of the game would see.
    std::unique_ptr<PrefsStore> reopen() const {
        // Built from the backend's contents alone, so changes the first store has not flushed do
        // not show.
        return std::make_unique<PrefsStore>(std::make_unique<MemoryPrefsBackend>(backend->contents()));
    }

    MemoryPrefsBackend* backend = nullptr;
    std::unique_ptr<PrefsStore> store;
    Report reported;
};

// Counts the error lines logged while it is in scope. The destructor takes the sink out again,
// because the sink holds a pointer to this object.
struct ErrorCount {
    ErrorCount() : id(addLogSink([this](LogLevel level, std::string_view) { count += level == LogLevel::Error; })) {}
    ~ErrorCount() { removeLogSink(id); }
    // Declared before id on purpose or not, the order matters: members are set up in this order,
    // so count is 0 before the sink that adds to it is registered.
    int count = 0;
    int id;
};

// Each row sets one key and says what every typed read must give back.
struct TypedCase {
    const char* name;
    std::function<void(PrefsStore&)> set;
    int asInt;
    float asFloat;
    std::string asString;
    std::string reportedText;
};

// None of the rows below stores any of these three values, so a read that gives one back can only
// have fallen through to the default.
constexpr int kIntDefault = -7;
constexpr float kFloatDefault = 2.25f;
const std::string kStringDefault = "fallback";

// A value answers only to the type it was last set with, and nothing is converted: the string "12"
// does not read as an int, nor 42 as a float. The whole float 3 is reported as "3", just as an int
// would be, so after reopening the type has to come from the stored value and not from the text.
const std::vector<TypedCase>& typedCases() {
    static const std::vector<TypedCase> cases = {
        {"int", [](PrefsStore& s) { s.setInt("k", 42); }, 42, kFloatDefault, kStringDefault, "42"},
        {"negative int", [](PrefsStore& s) { s.setInt("k", -3); }, -3, kFloatDefault, kStringDefault, "-3"},
        {"int max", [](PrefsStore& s) { s.setInt("k", std::numeric_limits<int>::max()); },
         std::numeric_limits<int>::max(), kFloatDefault, kStringDefault, "2147483647"},
        {"float half", [](PrefsStore& s) { s.setFloat("k", 0.5f); }, kIntDefault, 0.5f, kStringDefault, "0.5"},
        {"float tenth", [](PrefsStore& s) { s.setFloat("k", 0.1f); }, kIntDefault, 0.1f, kStringDefault, "0.1"},
        {"whole float", [](PrefsStore& s) { s.setFloat("k", 3.0f); }, kIntDefault, 3.0f, kStringDefault, "3"},
        {"string", [](PrefsStore& s) { s.setString("k", "Ana"); }, kIntDefault, kFloatDefault, "Ana", "Ana"},
        {"empty string", [](PrefsStore& s) { s.setString("k", ""); }, kIntDefault, kFloatDefault, "", ""},
        {"numeric-looking string", [](PrefsStore& s) { s.setString("k", "12"); }, kIntDefault, kFloatDefault, "12",
         "12"},
        {"int replaced by string", [](PrefsStore& s) { s.setInt("k", 1); s.setString("k", "x"); }, kIntDefault,
         kFloatDefault, "x", "x"},
        {"string replaced by float", [](PrefsStore& s) { s.setString("k", "x"); s.setFloat("k", 1.5f); },
         kIntDefault, 1.5f, kStringDefault, "1.5"},
    };
    return cases;
}

void expectReads(const PrefsStore& store, const TypedCase& c) {
    EXPECT_TRUE(store.hasKey("k"));
    EXPECT_EQ(store.getInt("k", kIntDefault), c.asInt);
    EXPECT_EQ(store.getFloat("k", kFloatDefault), c.asFloat);
    EXPECT_EQ(store.getString("k", kStringDefault), c.asString);
}

TEST(PrefsStoreTest, EachKeyAnswersOnlyForItsOwnTypeBeforeAndAfterReopening) {
    for (const TypedCase& c : typedCases()) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.set(*f.store);
        expectReads(*f.store, c);
        f.store->flush();
        // Exactly one entry is expected, also for the rows that set the key twice before the
        // flush.
        EXPECT_EQ(f.reported, (Report{{"k", c.reportedText}}));
        expectReads(*f.reopen(), c);
    }
}

TEST(PrefsStoreTest, ReadsOfMissingKeysGiveTheDefaultAndWriteNothing) {
    Fixture f;
    EXPECT_EQ(f.store->getInt("missing"), 0);
    EXPECT_EQ(f.store->getInt("missing", 9), 9);
    EXPECT_EQ(f.store->getFloat("missing"), 0.0f);
    EXPECT_EQ(f.store->getString("missing", "d"), "d");
    EXPECT_FALSE(f.store->hasKey("missing"));
    EXPECT_FALSE(f.store->hasUnflushedChanges());
    f.store->flush();
    // A flush with nothing to write does not commit at all, and asking for a missing key with a
    // default does not create it.
    EXPECT_EQ(f.backend->commitCount(), 0);
    EXPECT_TRUE(f.reported.empty());
}

TEST(PrefsStoreTest, LoadsWhatTheBackendHeld) {
    Fixture f(PrefsMap{{"coins", 120}, {"volume", 0.75f}, {"name", std::string("Ivo")}});
    EXPECT_EQ(f.store->getInt("coins"), 120);
    EXPECT_EQ(f.store->getFloat("volume"), 0.75f);
    EXPECT_EQ(f.store->getString("name"), "Ivo");
    // Values that came from the backend are not counted as changes.
    EXPECT_FALSE(f.store->hasUnflushedChanges());
}

TEST(PrefsStoreTest, OnlyFlushedChangesReachTheBackend) {
    Fixture f;
    f.store->setInt("kept", 1);
    f.store->flush();
    f.store->setInt("lost", 2);
    // The second value of "kept" stays in memory only, so the reopened store below still reads 1.
    f.store->setInt("kept", 3);
    EXPECT_TRUE(f.store->hasUnflushedChanges());

    auto reopened = f.reopen();
    EXPECT_EQ(reopened->getInt("kept"), 1);
    EXPECT_FALSE(reopened->hasKey("lost"));
}

TEST(PrefsStoreTest, DeletedKeysAreGoneNowAndAfterFlush) {
    Fixture f(PrefsMap{{"a", 1}, {"b", 2}});
    f.store->deleteKey("a");
    // Deleting a key that does not exist is harmless and leaves no trace: the flush reports only
    // "a".
    f.store->deleteKey("never-there");
    EXPECT_FALSE(f.store->hasKey("a"));
    EXPECT_EQ(f.store->getInt("a", 5), 5);
    EXPECT_TRUE(f.store->hasKey("b"));

    f.store->flush();
    // A deletion is reported as empty text, the same as a key set to an empty string, so the
    // listener alone cannot tell the two apart.
    EXPECT_EQ(f.reported, (Report{{"a", ""}}));
    EXPECT_EQ(f.backend->contents(), (PrefsMap{{"b", 2}}));

    // A key deleted and set again before a flush is simply the new value.
    f.store->deleteKey("b");
    f.store->setString("b", "back");
    f.store->flush();
    EXPECT_EQ(f.reopen()->getString("b"), "back");
}

TEST(PrefsStoreTest, DeleteAllClearsStorageButKeepsKeysSetAfterIt) {
    Fixture f(PrefsMap{{"a", 1}, {"b", std::string("x")}});
    f.store->deleteAll();
    EXPECT_FALSE(f.store->hasKey("a"));
    EXPECT_FALSE(f.store->hasKey("b"));
    // Set after deleteAll but before the flush, so the clearing must be applied first or this key
    // would be lost with the others.
    f.store->setInt("c", 3);

    f.store->flush();
    EXPECT_EQ(f.backend->contents(), (PrefsMap{{"c", 3}}));
    // deleteAll is reported key by key, one empty text for each key that was stored, next to the
    // new value.
    EXPECT_EQ(f.reported, (Report{{"a", ""}, {"b", ""}, {"c", "3"}}));
}

TEST(PrefsStoreTest, FlushListenerHearsExactlyTheKeysEachFlushWrote) {
    Fixture f(PrefsMap{{"old", 1}});
    f.store->setInt("score", 10);
    f.store->setString("name", "a\"b\nc");
    f.store->setInt("score", 11);
    f.store->flush();
    // One entry per key with its last value, so 10 is never heard. They come in key order although
    // "score" was set first, the quote and line break arrive unescaped, and the untouched "old" is
    // absent.
    EXPECT_EQ(f.reported, (Report{{"name", "a\"b\nc"}, {"score", "11"}}));

    f.reported.clear();
    f.store->setFloat("volume", 0.25f);
    f.store->flush();
    EXPECT_EQ(f.reported, (Report{{"volume", "0.25"}}));

    f.reported.clear();
    f.store->flush();
    EXPECT_TRUE(f.reported.empty());
    // Three flushes but two commits, since the last one had nothing to write.
    EXPECT_EQ(f.backend->commitCount(), 2);
}

TEST(PrefsStoreTest, FailedCommitKeepsChangesForTheNextFlush) {
    Fixture f;
    // This value never reaches the backend, because deleteAll drops it before the first flush.
    // That is why the final report names "b" alone, with no deletion of "a".
    f.store->setInt("a", 1);
    f.store->deleteAll();
    f.store->setInt("b", 2);
    f.backend->setFailCommits(true);
    {
        ErrorCount errors;
        f.store->flush();
        // At least one error line is required; how many a failed commit logs is left open.
        EXPECT_GE(errors.count, 1);
    }
    // Keys are reported only once they are stored, so a failed commit tells the listener nothing
    // and the retry reports them.
    EXPECT_TRUE(f.reported.empty());
    EXPECT_TRUE(f.store->hasUnflushedChanges());
    EXPECT_EQ(f.store->getInt("b"), 2);

    f.backend->setFailCommits(false);
    f.store->flush();
    EXPECT_FALSE(f.store->hasUnflushedChanges());
    EXPECT_EQ(f.backend->contents(), (PrefsMap{{"b", 2}}));
    EXPECT_EQ(f.reported, (Report{{"b", "2"}}));
}

TEST(PrefsStoreTest, ListenerMayChangeTheStoreWhileBeingTold) {
    Fixture f;
    // Replaces the Fixture's own listener. For each key it hears, it deletes that key and sets
    // another, so the flush cannot rely on the store's live contents while it reports; "b" must
    // still be told after "a" has changed them.
    f.store->setFlushListener([&](std::string_view key, std::string_view) {
        f.store->deleteKey(key);
        f.store->setInt(std::string(key) + "-seen", 1);
    });
    f.store->setInt("a", 1);
    f.store->setInt("b", 1);
    f.store->flush();
    EXPECT_FALSE(f.store->hasKey("a"));
    EXPECT_TRUE(f.store->hasKey("a-seen"));
    EXPECT_TRUE(f.store->hasKey("b-seen"));
    EXPECT_TRUE(f.store->hasUnflushedChanges());
    // The backend holds what was there when the flush began. The listener's own changes wait for
    // the next flush and do not start one.
    EXPECT_EQ(f.backend->contents(), (PrefsMap{{"a", 1}, {"b", 1}}));
}

}  // namespace
}  // namespace rt
