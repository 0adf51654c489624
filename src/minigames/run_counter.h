#pragma once
// A mini-game's run counter, which spaces out its interstitials: counted in memory from -1 at
// scene entry, or kept under a stored key, as its row's CounterRule says. The frame tells it each
// moment of the visit; it answers whether an interstitial is due there and keeps the counter (and
// the key) as the rule wants. It shows nothing itself.
//
// Lives as long as its frame (one scene visit); the stored keys outlive it.
#include "minigames/mini_game_table.h"

namespace rt {
class PrefsStore;
}

namespace minigames {

class RunCounter {
public:
    RunCounter(const MiniGameRow& row, rt::PrefsStore& prefs);

    // Counts and tests what the rule says for `moment`; true when an interstitial is due now.
    bool at(CounterMoment moment);
    // The go-home step's test; true when an interstitial is due.
    bool atHome();
    // The start sequence: the in-memory count begins again at -1.
    void restartVisit();

    // The controller's copy (the in-memory count, or what it last read of its key).
    int copy() const { return copy_; }

private:
    bool countStored();
    bool testStored();

    const MiniGameRow& row_;
    rt::PrefsStore& prefs_;
    int copy_;
};

}  // namespace minigames
