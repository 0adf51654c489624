/*
 * Applies each batch of preference changes straight to a map, which loadAll hands back as a copy.
 */
#include "platform/null/memory_prefs_backend.h"

#include <utility>

#include "runtime/core/log.h"

namespace rt {

MemoryPrefsBackend::MemoryPrefsBackend(PrefsMap initial) : contents_(std::move(initial)) {}

PrefsMap MemoryPrefsBackend::loadAll() { return contents_; }

bool MemoryPrefsBackend::commit(const PrefsBatch& batch) {
    if (failCommits_) {
        logError("prefs: in-memory backend set to refuse commits");
        return false;
    }
    // Clearing comes first so that values set in the same batch survive it.
    if (batch.clearAll) contents_.clear();
    for (const PrefChange& change : batch.changes) {
        if (change.value) {
            contents_.insert_or_assign(change.key, *change.value);
        } else {
            // Erasing a key that is absent does nothing.
            contents_.erase(change.key);
        }
    }
    ++commitCount_;
    return true;
}

}  // namespace rt
