#pragma once
// The carousel's select button. `selectButton` starts the choosing effects (picture squash,
// menu hidden behind a burst, explosion sound) and, 1.45 s later, raises the menu level to the
// weapon stage with `_TheGame.ToyInt` = position + 1. The mini-games entry (the last position)
// is not a weapon: there the press only sets `oruzjeOdabrano` (the carousel keeps the select
// button hidden there and offers the hub instead).
//
// Operations by name: "selectButton", "IntroEff", "explSndFun", "nextScene".
#include "runtime/core/component.h"

namespace rt {
class App;
class ParticleSystem;
}  // namespace rt

namespace shell {

namespace button_start_tuning {
constexpr double introEffDelay = 0.5;    // seconds after the press: the menu goes
constexpr double explSndDelay = 0.62;    // seconds: the explosion sound
constexpr double nextSceneDelay = 1.45;  // seconds: the stage opens
}  // namespace button_start_tuning

namespace button_start_keys {
inline constexpr const char* NoOfUsedWeaponsEVER = "NoOfUsedWeaponsEVER";
}

class buttonStart : public rt::Component {
public:
    struct Statics {
        bool oruzjeOdabrano = false;  // a selection is in progress; cleared on every level change
        int NoOfUsedWeaponsEVER = 0;  // mirrors the stored "NoOfUsedWeaponsEVER"
    };
    static Statics& statics(rt::App& app);
    static Statics& statics();  // of the current App, which must exist

    int kojeOruzje = 0;                     // the chosen weapon, 1-based, for analytics
    rt::ParticleSystem* explosion = nullptr;  // the burst that covers the menu (scene content)
    int NoOfUsedWeaponsSession = 0;         // selections since this button was made

    void selectButton();
    void IntroEff();
    void explSndFun();
    void nextScene();

protected:
    void awake() override;
    void start() override;
};

}  // namespace shell
