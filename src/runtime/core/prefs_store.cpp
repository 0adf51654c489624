#include "runtime/core/prefs_store.h"

#include <cassert>
#include <charconv>
#include <utility>

#include "runtime/core/log.h"

namespace rt {
namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "prefs ints are stored as 32-bit");

std::string valueText(const std::optional<PrefValue>& value) {
    if (!value) return {};
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    // Without a format, to_chars gives the shortest text that reads back to the same number.
    char buffer[32];
    const auto* integer = std::get_if<std::int32_t>(&*value);
    const auto result = integer ? std::to_chars(buffer, buffer + sizeof buffer, *integer)
                                : std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(*value));
    return std::string(buffer, result.ptr);
}

}  // namespace

PrefsStore::PrefsStore(std::unique_ptr<PrefsBackend> backend) : backend_(std::move(backend)) {
    assert(backend_ && "PrefsStore needs a backend");
    if (!backend_) return;
    for (auto& [key, value] : backend_->loadAll()) {
        entries_.emplace(key, Entry{std::move(value), false, true});
    }
}

PrefsStore::~PrefsStore() = default;

const PrefValue* PrefsStore::find(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.value) return nullptr;
    return &*it->second.value;
}

int PrefsStore::getInt(std::string_view key, int defaultValue) const {
    const PrefValue* value = find(key);
    const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : defaultValue;
}

float PrefsStore::getFloat(std::string_view key, float defaultValue) const {
    const PrefValue* value = find(key);
    const auto* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : defaultValue;
}

std::string PrefsStore::getString(std::string_view key, std::string defaultValue) const {
    const PrefValue* value = find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : defaultValue;
}

void PrefsStore::setInt(std::string_view key, int value) { set(key, PrefValue{std::int32_t{value}}); }

void PrefsStore::setFloat(std::string_view key, float value) { set(key, PrefValue{value}); }

void PrefsStore::setString(std::string_view key, std::string_view value) {
    set(key, PrefValue{std::string(value)});
}

void PrefsStore::set(std::string_view key, PrefValue value) {
    // Games set the same keys every frame; only a key seen for the first time allocates a node.
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), Entry{std::move(value), true, false});
        return;
    }
    it->second.value = std::move(value);
    it->second.dirty = true;
}

bool PrefsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

PrefsStore::EntryMap::iterator PrefsStore::remove(EntryMap::iterator it) {
    // A key the backend never held needs nothing written; one it holds needs its removal written.
    if (!it->second.stored) return entries_.erase(it);
    it->second.value.reset();
    it->second.dirty = true;
    return std::next(it);
}

void PrefsStore::deleteKey(std::string_view key) {
    // Everything stored was loaded, so a key unknown here is not in storage either.
    if (const auto it = entries_.find(key); it != entries_.end()) remove(it);
}

void PrefsStore::deleteAll() {
    for (auto it = entries_.begin(); it != entries_.end();) it = remove(it);
    // Also wipes rows the backend could not hand us at load, so nothing old comes back.
    clearPending_ = true;
}

bool PrefsStore::hasUnflushedChanges() const {
    if (clearPending_) return true;
    for (const auto& [key, entry] : entries_) {
        if (entry.dirty) return true;
    }
    return false;
}

void PrefsStore::flush() {
    if (!backend_) return;
    PrefsBatch batch;
    batch.clearAll = clearPending_;
    for (const auto& [key, entry] : entries_) {
        if (entry.dirty) batch.changes.push_back({key, entry.value});
    }
    if (batch.changes.empty() && !batch.clearAll) return;

    if (!backend_->commit(batch)) {
        logError("prefs: flush of ", batch.changes.size(), " key(s) failed; keeping them to retry");
        return;
    }

    clearPending_ = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        it->second.dirty = false;
        it->second.stored = true;
        it = it->second.value ? std::next(it) : entries_.erase(it);
    }
    // Reported from the batch, not the map, so a listener that sets or flushes is safe.
    if (listener_) {
        for (const PrefChange& change : batch.changes) listener_(change.key, valueText(change.value));
    }
}

void PrefsStore::setFlushListener(FlushListener listener) { listener_ = std::move(listener); }

}  // namespace rt
