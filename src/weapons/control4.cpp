/*
 * Adds an optional three-grenade launcher to the magazine gun, with a state of its own beside the
 * base class's. A grenade goes from the box through PuniGranate(), is chambered by
 * repetirwaitGren() and leaves in PucajGranate(), which hands the effects to shootwait2().
 * brojGranata and reloadGrenadeBool link these steps: refilling clears the flag, a slide cycle
 * sets it, and firing needs both. With otherBullets off, startLauncher() returns early and the
 * launcher's parts are never looked up.
 */
#include "weapons/control4.h"

#include "ads/ad_manager.h"
#include "runtime/core/app.h"
#include "weapons/toy_inst.h"

namespace weapons {

using namespace launcher_tuning;

void control4::awake() {
    MagazineFirearm::awake();
    bind("PuniGranate", &control4::PuniGranate);
}

void control4::onEnable() {
    MagazineFirearm::onEnable();
    if (specEff) particleEff2_ = findBelow("particleEff2");
}

void control4::startLauncher() {
    _toyInst::statics(app()).otherBullets = otherBullets;
    // Comes before the early return, so the effect starts hidden on weapons without a launcher
    // too.
    if (specEff && particleEff2_) particleEff2_->setActive(false);
    if (!otherBullets) return;
    for (int i = 0; i < grenades; ++i)
        if (auto* sprite = findBelow("granata" + std::to_string(i + 1))) granata[i] = sprite->id();
    auto find = [&](const char* name) {
        auto* object = findBelow(name);
        return object ? object->id() : rt::ObjectId{};
    };
    granate = find("grenadeobj");
    grenadeTrigger = find("grenadeTrigger");
    repetirGrenade = find("RepetirGrenade");
    grenadeShoot = find("grenadeShoot");
    for (rt::ObjectId sprite : granata) show(sprite, false);
    reloadGrenadeBool = false;
    // The count is full at once, but the sprites wait for _puniGranate() and firing waits for a
    // slide cycle.
    brojGranata = grenades;
    startSequence(_puniGranate(), "_puniGranate");
}

void control4::publish() const {
    MagazineFirearm::publish();
    if (otherBullets) _toyInst::statics(app()).BrGranata = brojGranata;
}

void control4::onPress(const std::string& name) {
    if (is(magacin, name)) touchMagazine();
    if (ReleaseButt_ && ReleaseButt_->name() == name) touchRelease();
    if (is(repetir, name)) touchSlide();
    if (is(repetirGrenade, name)) touchGrenadeSlide();
    if (is(okidac, name)) touchTrigger();
    if (is(grenadeTrigger, name)) touchGrenadeTrigger();
    if (is(kocnica, name)) touchSafety();
    if (is(metak, name)) Puni();
    if (is(granate, name)) PuniGranate();
    if (is(rucka, name)) touchHandle();
}

// --- the launcher -------------------------------------------------------------------------------

rt::Sequence control4::_puniGranate() {
    reloadGrenadeBool = false;
    co_await rt::seconds(firstLoad);
    for (rt::ObjectId sprite : granata) show(sprite, true);
    brojGranata = grenades;
    vibrate();
}

void control4::touchGrenadeSlide() {
    if (part(repetirGrenade)) startSequence(repetirwaitGren(), "repetirwaitGren");
}

rt::Sequence control4::repetirwaitGren() {
    play(repetirGrenade, "right");
    co_await rt::seconds(slideBack);
    playSound(repetirGrenade);
    play(repetirGrenade, "left");
    // The flag is set only once the slide is on its way back, with the magazine in and a grenade
    // left; otherwise it keeps its value.
    if (!magacinBool && brojGranata > 0) reloadGrenadeBool = true;
}

void control4::touchGrenadeTrigger() {
    if (!part(grenadeTrigger)) return;
    play(grenadeTrigger, "trigStart");
    startSequence(PucajGranate(), "PucajGranate");
    playSound(grenadeTrigger);
}

rt::Sequence control4::PucajGranate() {
    if (brojGranata > 0 && reloadGrenadeBool) {
        // With 3 loaded, granata[2] is hidden and 2 remain. reloadGrenadeBool stays set, so one
        // slide cycle serves all the loaded grenades.
        if (brojGranata <= grenades) show(granata[brojGranata - 1], false);
        --brojGranata;
        ++shootbrojGranate;
        vibrate();
        flash();
        startSequence(shootwait2(), "shootwait2");
    } else {
        play(gun, "shakeEmpty");
    }
    co_await rt::seconds(triggerBack);
    play(grenadeTrigger, "trigStopanim");
}

rt::Sequence control4::shootwait2() {
    play(gun, "shakeGrenade");
    co_await rt::seconds(kick);
    // The last grenade has left, so the slide must be cycled again after the refill.
    if (brojGranata == 0) reloadGrenadeBool = false;
    play(grenadeShoot, "shootgr");
    if (specEff) restart(particleEff2_);
    playOneShot(shoot, grenadeSndShoot);
    co_await rt::seconds(launchFlash);
    play(gun, "shakeiddleGr");
    co_await rt::seconds(launchFlash);
    play(grenadeShoot, "shootiddle");
}

void control4::PuniGranate() {
    // One missing grenade is enough to refill the whole launcher, and the refill calls for a new
    // slide cycle.
    if (brojGranata <= grenades - 1) {
        playSound(granate);
        reloadGrenadeBool = false;
        startSequence(granatewait(), "granatewait");
    }
    // Tested even when the launcher is full. Three full loads fired bring the counter to 9, which
    // asks for the advert and restarts it.
    if (shootbrojGranate >= advertGrenades) {
        ads::AdManager::ShowInterstitial_NoAdmob();
        shootbrojGranate = 0;
        deviceCall("callFlurry_single", "reklama_Home_NoAdmob_C4_Granate");
    }
}

rt::Sequence control4::granatewait() {
    play(granate, "metakStart");
    // Filled before the wait, so a repeated PuniGranate() during the animation finds nothing to
    // add; the sprites catch up 0.13 s later.
    brojGranata = grenades;
    co_await rt::seconds(boxIn);
    for (rt::ObjectId sprite : granata) show(sprite, true);
    co_await rt::seconds(boxSettle);
    play(granate, "metakiddle");
}

void control4::keyGrenadeReload() {
    if (!otherBullets) return;
    // After one of three is fired, the first press refills to 3 and the next one, finding the
    // launcher full, cycles the slide.
    if (brojGranata <= grenades - 1) PuniGranate();
    else touchGrenadeSlide();
}

}  // namespace weapons
