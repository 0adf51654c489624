/*
 * Loads the stored coins on waking; hasKey decides, so a stored 0 is kept as 0.
 */
#include "shell/coins.h"

#include "runtime/core/app.h"

namespace shell {

void Coins::awake() {
    if (!claimInstance()) return;
    auto& prefs = app().prefs();
    value = prefs.hasKey(coins_keys::coins) ? prefs.getInt(coins_keys::coins) : coins_tuning::startingCoins;
}

void Coins::onDestroy() { releaseInstance(); }

}  // namespace shell
