#pragma once
// The game's saved settings and progress: ints, floats and strings by key, in the manner of a
// player-prefs store. Reads and writes touch only an in-memory copy; flush() writes every change
// since the last successful flush to the backend in one atomic commit. Until then a change may be
// lost if the process dies; once flush() has committed it, it survives a kill of the process.
//
// Each key holds one type at a time: setting a key with another type replaces it, and reading it
// as a type it does not hold returns the default. Reads never write anything.
//
// Destroying the store does not flush: the owner flushes when the game pauses or quits. Not
// thread-safe; use it from the game thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/prefs_backend.h"

namespace rt {

class PrefsStore {
public:
    // Called once per key a flush wrote, after the commit succeeded, with the value as text: ints
    // in decimal, floats in their shortest round-trip form ("0.5"), strings as they are. A removed
    // key is reported with an empty text. The listener may use the store.
    using FlushListener = std::function<void(std::string_view key, std::string_view valueText)>;

    // Loads everything the backend holds. `backend` must not be null.
    explicit PrefsStore(std::unique_ptr<PrefsBackend> backend);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string defaultValue = "") const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // True if the key holds a value of any type.
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Commits every change since the last successful flush. On failure the error is logged, the
    // changes stay pending for the next flush and the listener hears nothing.
    void flush();

    // True while some change has not been committed yet (nothing set, or the last flush failed).
    bool hasUnflushedChanges() const;

    void setFlushListener(FlushListener listener);

private:
    // A key the game knows about. An empty `value` is a removal not yet committed.
    struct Entry {
        std::optional<PrefValue> value;
        bool dirty = false;
        bool stored = false;  // the backend holds some value for it
    };
    using EntryMap = std::map<std::string, Entry, std::less<>>;

    const PrefValue* find(std::string_view key) const;
    void set(std::string_view key, PrefValue value);
    // Drops the value; returns the iterator after the entry, which may itself be gone.
    EntryMap::iterator remove(EntryMap::iterator it);

    std::unique_ptr<PrefsBackend> backend_;
    EntryMap entries_;
    bool clearPending_ = false;  // deleteAll() since the last commit
    FlushListener listener_;
};

}  // namespace rt
