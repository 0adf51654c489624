#pragma once
// A prefs backend that keeps everything in a map: for tests and headless runs that need no file.
// Its contents outlive no process; to "reopen", hand contents() to a new instance.
#include "runtime/core/prefs_backend.h"

namespace rt {

class MemoryPrefsBackend final : public PrefsBackend {
public:
    MemoryPrefsBackend() = default;
    explicit MemoryPrefsBackend(PrefsMap initial);

    PrefsMap loadAll() override;
    bool commit(const PrefsBatch& batch) override;

    // What a reopened store would load.
    const PrefsMap& contents() const { return contents_; }
    // Number of commits that succeeded.
    int commitCount() const { return commitCount_; }
    // While set, every commit fails as a full or broken disk would, leaving contents untouched.
    void setFailCommits(bool fail) { failCommits_ = fail; }

private:
    PrefsMap contents_;
    int commitCount_ = 0;
    bool failCommits_ = false;
};

}  // namespace rt
