#pragma once
// The player's coin purse: the first to wake becomes `instance` and reads "Coins" (100 for a
// player who never had any); a second purse destroys its own object.
#include "runtime/core/component.h"
#include "runtime/core/singleton.h"

namespace shell {

namespace coins_keys {
inline constexpr const char* coins = "Coins";
}
namespace coins_tuning {
constexpr int startingCoins = 100;
}

class Coins : public rt::Component, public rt::SingleInstance<Coins> {
public:
    // The live purse (the class-wide `instance`), or null.
    static Coins* instance() { return Instance(); }

    int value = 0;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace shell
