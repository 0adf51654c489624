#include "shell/coins.h"

#include "runtime/core/app.h"

namespace shell {

Coins::Statics& Coins::statics(rt::App& app) { return app.shared().get<Statics>(); }
Coins::Statics& Coins::statics() { return statics(*rt::App::current()); }

void Coins::awake() {
    statics(app()).instance = this;
    auto& prefs = app().prefs();
    value = prefs.hasKey(coins_keys::coins) ? prefs.getInt(coins_keys::coins) : coins_tuning::startingCoins;
}

void Coins::onDestroy() {
    if (statics(app()).instance == this) statics(app()).instance = nullptr;
}

}  // namespace shell
