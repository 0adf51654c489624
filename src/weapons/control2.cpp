/*
 * Runs a weapon that holds a single round and is opened and closed through magacinBool. Touches
 * and keys flip that flag before Magacin() plays the matching movement. Puni() fills the chamber
 * only when it is open and empty, and Pucaj() goes on to shootwait() only when the weapon is
 * closed. Automatic mode skips the round check, and its open-and-close after a shot leaves
 * magacinBool alone, so the next pull can fire too.
 */
#include "weapons/control2.h"

#include "ads/ad_manager.h"
#include "runtime/core/app.h"
#include "weapons/toy_inst.h"

namespace weapons {

using namespace control2_tuning;

void control2::forEachPart(const PartVisitor& visit) {
    visit("magacin", magacin);
    visit("okidac", okidac);
    visit("kocnica", kocnica);
    visit("metak", metak);
    visit("shoot", shoot);
    visit("gun", gun);
}

void control2::start() {
    brojMetaka = 0;
    _toyInst::statics(app()).otherBullets = false;
}

void control2::update() {
    publishBullets(automatic() ? 0 : brojMetaka);
    const std::string* name = pressedPart();
    if (!name) return;
    if (is(magacin, *name)) touchBarrel();
    if (is(okidac, *name)) touchTrigger();
    if (is(kocnica, *name)) touchLatch();
    if (is(metak, *name)) touchRound();
}

void control2::touchBarrel() {
    magacinBool = !magacinBool;
    play(metak, "metakiddle");
    startSequence(Magacin(), "Magacin");
    playSound(kocnica);
}

void control2::touchTrigger() {
    play(okidac, "trigStopanim");
    playSound(okidac);
    startSequence(Pucaj(), "Pucaj");
}

void control2::touchLatch() {
    magacinBool = !magacinBool;
    startSequence(Magacin(), "Magacin");
    play(kocnica, "rotateStart");
    play(metak, "metakiddle");
    playSound(kocnica);
}

void control2::touchRound() { startSequence(Puni(), "Puni"); }

void control2::keyMagazine() {
    if (magacinBool && brojMetaka <= 0 && !automatic() && part(metak)) touchRound();
    else touchBarrel();
}

void control2::advertCheck() {
    // The sixth opening makes the counter 6 and returns; the seventh makes it 7, asks for the
    // advert and starts again from 0.
    if (++countreklama <= advertAfterOpenings) return;
    ads::AdManager::ShowInterstitial();
    countreklama = 0;
}

rt::Sequence control2::Magacin() {
    if (automatic()) {
        // A quick open-and-close, whatever magacinBool holds.
        playSound(magacin);
        play(magacin, "left");
        co_await rt::seconds(autoCycle);
        play(magacin, "right");
        // Returning here keeps automatic cycles out of the advert count.
        co_return;
    }
    if (magacinBool) {
        play(magacin, "left");
        advertCheck();
    } else {
        play(magacin, "right");
    }
}

rt::Sequence control2::Puni() {
    if (brojMetaka > 0 || !magacinBool) co_return;
    // Set before the wait, so a second touch during that half second finds the chamber full and
    // does nothing.
    brojMetaka = 1;
    play(metak, "metakpuni");
    co_await rt::seconds(roundIn);
    playSound(metak);
}

rt::Sequence control2::Pucaj() {
    play(okidac, "trigStart");
    co_await rt::seconds(triggerBack);
    play(okidac, "trigStopanim");
    // Tested after the 0.1 s wait, so a barrel opened in that time stops the shot.
    if (!magacinBool && (automatic() || brojMetaka > 0)) startSequence(shootwait(), "shootwait");
}

rt::Sequence control2::shootwait() {
    emit(findBelow("blowPart"));
    if (automatic()) startSequence(Magacin(), "Magacin");
    vibrate();
    flash();
    // Emptied before the flash wait, so a normal pull during the flash cannot fire the same round
    // again.
    brojMetaka = 0;
    play(gun, "shake");
    play(shoot, "shoot");
    playSound(shoot);
    co_await rt::seconds(flashFor);
    play(shoot, "shootiddle");
    play(gun, "shakeiddle");
}

}  // namespace weapons
