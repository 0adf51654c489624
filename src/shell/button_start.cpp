/*
 * Carries a weapon choice from the press to the change of level. selectButton records the choice
 * and schedules IntroEff, explSndFun and nextScene by the names bound in awake. The shared flag
 * oruzjeOdabrano makes further presses do nothing until it is cleared, as start does. nextScene
 * then asks for the stage through the shared _TheGame state and counts and reports the use.
 */
#include "shell/button_start.h"

#include <cassert>
#include <string>

#include "ads/ad_manager.h"
#include "host/host_bridge.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/anim/particle_system.h"
#include "shell/flitto_scr.h"
#include "shell/menu_holder_s.h"
#include "shell/the_game.h"

namespace shell {

buttonStart::Statics& buttonStart::statics(rt::App& app) { return app.shared().get<Statics>(); }

buttonStart::Statics& buttonStart::statics() {
    rt::App* app = rt::App::current();
    assert(app && "buttonStart used without an App");
    return statics(*app);
}

void buttonStart::awake() {
    bind("selectButton", &buttonStart::selectButton);
    bind("IntroEff", &buttonStart::IntroEff);
    bind("explSndFun", &buttonStart::explSndFun);
    bind("nextScene", &buttonStart::nextScene);
}

void buttonStart::start() { statics(app()).oruzjeOdabrano = false; }

void buttonStart::selectButton() {
    Statics& s = statics(app());
    if (s.oruzjeOdabrano) return;
    s.oruzjeOdabrano = true;
    const int position = menuHolderS::statics(app()).weaponPosition;
    // weaponPosition counts from 0 and ToyInt from 1, so position 4 gives 5.
    _TheGame::statics(app()).ToyInt = position + 1;
    kojeOruzje = position + 1;
    const menuHolderS* carousel = menuHolderS::Instance();
    // With 10 pictures, positions 0 to 8 go on and 9 stops at the test below. Without a carousel
    // the count is 0, so position 0 already stops there.
    const int pictures = carousel ? carousel->positionCount() : 0;
    // The last picture is the mini-games entry: nothing to choose there.
    if (position >= pictures - 1) return;
    if (FlittoScr* picture = FlittoScr::Instance()) picture->Kliknuto();
    invoke("IntroEff", button_start_tuning::introEffDelay);
    invoke("explSndFun", button_start_tuning::explSndDelay);
    invoke("nextScene", button_start_tuning::nextSceneDelay);
}

void buttonStart::IntroEff() {
    if (_TheGame* game = _TheGame::Instance())
        if (rt::GameObject* menu = scene().resolve(game->menuObj)) menu->setActive(false);
    if (explosion) {
        // Stopping and clearing first makes a burst that is still running start over without its
        // old particles.
        explosion->stop();
        explosion->clear();
        explosion->play();
    }
}

void buttonStart::explSndFun() {
    if (_TheGame* game = _TheGame::Instance())
        if (game->audSrcExpl && game->audSrcExpl->isActiveAndEnabled()) game->audSrcExpl->play();
}

void buttonStart::nextScene() {
    rt::App& a = app();
    _TheGame::Statics& game = _TheGame::statics(a);
    game.MenuInt = the_game_levels::stage;
    game.changeMenu = true;
    const std::string chosen = std::to_string(kojeOruzje);
    host::HostBridge::call("callFlurry_single", "Oruzje_klik: " + chosen);
    ads::AdManager::FlurryStackedEvent("Oruzje_klik", chosen);
    Statics& s = statics(a);
    // The stored number is the one that counts: it is read afresh, with a missing key as 0, so the
    // first use writes 1.
    s.NoOfUsedWeaponsEVER = a.prefs().getInt(button_start_keys::NoOfUsedWeaponsEVER, 0) + 1;
    a.prefs().setInt(button_start_keys::NoOfUsedWeaponsEVER, s.NoOfUsedWeaponsEVER);
    a.prefs().flush();
    ++NoOfUsedWeaponsSession;
    ads::AdManager::FlurryStackedEvent("NoOfUsedWeaponsEVER", std::to_string(s.NoOfUsedWeaponsEVER));
    ads::AdManager::FlurryStackedEvent("NoOfUsedWeaponsSession", std::to_string(NoOfUsedWeaponsSession));
}

}  // namespace shell
