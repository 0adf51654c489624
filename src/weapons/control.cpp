/*
 * Turns presses on named parts, bound actions and key overrides into magazine, slide and trigger
 * work for a gun of four rounds. Each update publishes the count first and then handles the press,
 * so what a press changes is published on a later update. Loading needs magacinBool set and firing
 * needs it clear, while repetirBool matters only to normal fire. Round n is drawn by metakD[n -
 * 1], so the count and the sprites have to change together.
 */
#include "weapons/control.h"

#include "ads/ad_manager.h"
#include "runtime/core/app.h"
#include "weapons/toy_inst.h"

namespace weapons {

using namespace control_tuning;

void control::forEachPart(const PartVisitor& visit) {
    visit("magacin", magacin);
    visit("repetir", repetir);
    visit("okidac", okidac);
    visit("kocnica", kocnica);
    visit("metak", metak);
    visit("shoot", shoot);
    visit("moon", moon);
    visit("gun", gun);
    visitNumbered(visit, "metakD", metakD);
}

void control::awake() {
    FirearmControl::awake();
    bind("Magacin", &control::Magacin);
    bind("Puni", &control::Puni);
}

void control::start() {
    for (rt::ObjectId sprite : metakD) show(sprite, false);
    _toyInst::statics(app()).otherBullets = false;
}

void control::update() {
    publishBullets(brojMetaka);
    const std::string* name = pressedPart();
    if (!name) return;
    if (is(magacin, *name)) touchMagazine();
    if (is(repetir, *name)) touchSlide();
    if (is(okidac, *name)) touchTrigger();
    if (is(kocnica, *name)) touchLatch();
    if (is(metak, *name)) Puni();
    if (is(moon, *name)) touchLoader();
}

void control::touchMagazine() {
    // Magacin() acts on the flag as it finds it and never flips it, so the flip must come first.
    magacinBool = !magacinBool;
    Magacin();
}

void control::touchSlide() {
    // Set at once, without waiting for the animation; Magacin() clears it when the magazine goes
    // down.
    repetirBool = true;
    startSequence(repetirwait(), "repetirwait");
}

void control::touchTrigger() {
    stopSequence("shootwait");
    startSequence(Pucaj(), "Pucaj");
}

void control::touchLatch() {
    magacinBool = !magacinBool;
    playSound(kocnica);
    Magacin();
    play(kocnica, "rotateStart");
}

void control::touchLoader() { startSequence(Moon(), "Moon"); }

void control::keyMagazine() {
    // With the magazine down and 0 rounds the loader fills it; with 2 a loose round makes 3; with
    // 4 neither case applies and the magazine goes up.
    if (magacinBool && brojMetaka <= 0 && part(moon)) touchLoader();
    else if (magacinBool && brojMetaka < capacity && part(metak)) Puni();
    else touchMagazine();
}

void control::Magacin() {
    if (magacinBool) {
        playSound(magacin);
        play(magacin, "down");
        repetirBool = false;
        if (countreklama >= advertShots) {
            ads::AdManager::ShowInterstitial();
            countreklama = 0;
        }
    } else {
        playSound(kocnica);
        play(magacin, "up");
    }
}

void control::Puni() {
    if (brojMetaka > capacity - 1 || !magacinBool) return;
    startSequence(metakwait(), "metakwait");
}

rt::Sequence control::metakwait() {
    playSound(metak);
    play(metak, "metakStart");
    // Counted before the wait, so the capacity check in Puni() already includes this round. The
    // local copy ties the run to its sprite: going from 1 to 2 shows metakD[1] even if brojMetaka
    // changes meanwhile.
    const int count = ++brojMetaka;
    co_await rt::seconds(looseIn);
    if (count >= 1 && count <= capacity) show(metakD[count - 1], true);
    co_await rt::seconds(looseSettle);
    play(metak, "metakiddle");
}

rt::Sequence control::Moon() {
    if (brojMetaka > 0 || !magacinBool) co_return;
    play(moon, "metkovi");
    playSound(moon);
    co_await rt::seconds(loaderIn);
    for (rt::ObjectId sprite : metakD) show(sprite, true);
    // Set rather than added to, so the count ends at 4 and matches the four sprites just shown.
    brojMetaka = capacity;
    play(moon, "metkoviiddle");
}

rt::Sequence control::repetirwait() {
    playSound(repetir);
    play(repetir, "left");
    co_await rt::seconds(slideBack);
    play(repetir, "right");
}

void control::takeShot() {
    // Uses the count before the decrement: with 4 rounds metakD[3] goes out and 3 remain.
    if (brojMetaka >= 1 && brojMetaka <= capacity) show(metakD[brojMetaka - 1], false);
    --brojMetaka;
    ++countreklama;
    vibrate();
    flash();
}

rt::Sequence control::Pucaj() {
    playSound(okidac);
    play(okidac, "trigStart");
    if (automatic()) {
        if (!magacinBool && brojMetaka > 0) {
            startSequence(shootwait(), "shootwait");
            // The jolt and the bang run from the pull itself; the slide, the count and the flash
            // follow 0.4 s later.
            co_await rt::seconds(autoShotAfter);
            startSequence(repetirwait(), "repetirwait");
            play(okidac, "trigStopanim");
            takeShot();
            // The trigger has already been put back on this path, so the common ending below is
            // skipped.
            co_return;
        }
    } else if (brojMetaka > 0 && !magacinBool && repetirBool) {
        startSequence(shootwait(), "shootwait");
        takeShot();
    }
    co_await rt::seconds(triggerBack);
    play(okidac, "trigStopanim");
}

rt::Sequence control::shootwait() {
    emit(findBelow("blowPart"));
    play(gun, "shake");
    co_await rt::seconds(soundAfter);
    playSound(shoot);
    play(shoot, "shoot");
    co_await rt::seconds(flashFor);
    play(shoot, "shootiddle");
    play(gun, "shakeiddle");
}

}  // namespace weapons
