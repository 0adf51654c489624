#pragma once
// The player's coin purse: the first to wake becomes `instance` and reads "Coins" (100 for a
// player who never had any).
#include "runtime/core/component.h"

namespace rt {
class App;
}

namespace shell {

namespace coins_keys {
inline constexpr const char* coins = "Coins";
}
namespace coins_tuning {
constexpr int startingCoins = 100;
}

class Coins : public rt::Component {
public:
    struct Statics {
        Coins* instance = nullptr;
    };
    static Statics& statics(rt::App& app);
    static Statics& statics();  // of the current App, which must exist

    int value = 0;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace shell
