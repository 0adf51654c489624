/*
 * Answers, at each moment the frame reports, whether an interstitial is due. An in-memory count
 * moves in copy_ alone, while a stored one goes through its prefs key, with copy_ kept beside it
 * for atHome(). When at() answers true the count is already back at 0, so asking twice for one
 * counting moment counts twice.
 */
#include "minigames/run_counter.h"

#include "runtime/core/prefs_store.h"

namespace minigames {

RunCounter::RunCounter(const MiniGameRow& row, rt::PrefsStore& prefs)
    : row_(row), prefs_(prefs), copy_(row.counter.copyStart) {}

void RunCounter::restartVisit() {
    if (row_.countsInMemory()) copy_ = -1;
}

bool RunCounter::at(CounterMoment moment) {
    const CounterRule& rule = row_.counter;
    if (row_.countsInMemory()) {
        if (moment != rule.countAt) return false;
        // With showAbove 1 the count goes -1, 0, 1, 2, so the third moment is due; after the reset
        // to 0 it takes two more.
        if (++copy_ <= rule.showAbove) return false;
        copy_ = 0;
        return true;
    }
    bool due = false;
    if (moment == rule.countAt) due = countStored();
    if (moment == rule.testAt && rule.testAt != rule.countAt) due = testStored();
    return due;
}

bool RunCounter::countStored() {
    const CounterRule& rule = row_.counter;
    if (rule.replayStoresCopyPlusOne) {
        prefs_.setInt(rule.storedKey, copy_ + 1);
        return false;
    }
    // The copy keeps the value as read: the go-home step of the scene-start counters asks for it.
    copy_ = prefs_.getInt(rule.storedKey, rule.readDefault);
    const int counted = copy_ + 1;
    prefs_.setInt(rule.storedKey, counted);
    prefs_.flush();
    // The raised value is tested, not copy_: a key at 1 with showAbove 1 counts to 2 and is due,
    // while copy_ stays 1 for atHome().
    if (rule.testAt != rule.countAt || counted <= rule.showAbove) return false;
    prefs_.setInt(rule.storedKey, 0);
    return true;
}

bool RunCounter::testStored() {
    const CounterRule& rule = row_.counter;
    copy_ = prefs_.getInt(rule.storedKey, rule.readDefault);
    if (copy_ <= rule.showAbove) return false;
    copy_ = 0;
    prefs_.setInt(rule.storedKey, 0);
    return true;
}

bool RunCounter::atHome() {
    const HomeAdvert& advert = row_.homeAdvert;
    int value = 0;
    switch (advert.when) {
        case HomeAdvertWhen::Never: return false;
        case HomeAdvertWhen::Always: return true;
        case HomeAdvertWhen::CopyAbove0: value = copy_; break;
        case HomeAdvertWhen::StoredAbove0: value = prefs_.getInt(row_.counter.storedKey, 0); break;
    }
    if (value <= 0) return false;
    if (advert.resetsKey && row_.counter.storedKey) {
        prefs_.setInt(row_.counter.storedKey, 0);
        copy_ = 0;
    }
    return true;
}

}  // namespace minigames
