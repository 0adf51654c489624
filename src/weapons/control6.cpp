/*
 * Runs a ten-round drum gun from touches and keys. Each frame update() publishes the round count
 * and matches a press by name to the touch methods, which the keys call too; timed work then runs
 * in sequences. The count sits in the app's shared statics, while the safety, slide and shot tally
 * belong to the object. A pull goes through Pucaj, which checks the safety and drum, takes the
 * round and only then starts shootwait.
 */
#include "weapons/control6.h"

#include "ads/ad_manager.h"
#include "runtime/anim/particle_system.h"
#include "runtime/core/app.h"
#include "weapons/spusti_cyl.h"
#include "weapons/toy_inst.h"

namespace weapons {

using namespace control6_tuning;

control6::Statics& control6::statics(rt::App& app) { return app.shared().get<Statics>(); }

void control6::forEachPart(const PartVisitor& visit) {
    visit("okidac", okidac);
    visit("metak", metak);
    visit("shoot", shoot);
    visit("gun", gun);
    visit("repetir", repetir);
    visit("kocnica", kocnica);
    visit("blow", blow);
    visit("shootSprite", shootSprite);
    visitNumbered(visit, "metak", metakSprites);
}

void control6::onEnable() {
    // start() uses this pointer to hide the effect, and shootwait to replay it.
    if (specEff) particleEff_ = findBelow("particleEff");
}

void control6::start() {
    zakljucano = true;
    spustiCyl::statics(app()).chamberDown = chamberD;
    ReleaseButt_ = findBelow("ReleaseButt");
    if (ReleaseButt_) play(ReleaseButt_, "MagRelease");
    show(shootSprite, false);
    for (rt::ObjectId sprite : metakSprites) show(sprite, false);
    _toyInst::statics(app()).otherBullets = false;
    startSequence(Moon(), "Moon");
    if (particleEff_) particleEff_->setActive(false);
    statics(app()).brojMetaka = 0;  // the running refill sets ten at its end
    shootbroj = 0;
}

void control6::update() {
    // The drum's count in both modes: in automatic mode it runs out just the same.
    publishBullets(statics(app()).brojMetaka);
    const std::string* name = pressedPart();
    if (!name) return;
    if (is(repetir, *name)) touchSlide();
    if (is(okidac, *name)) touchTrigger();
    if (ReleaseButt_ && ReleaseButt_->name() == *name) touchRelease();
    if (is(metak, *name)) touchLoader();
    if (is(kocnica, *name)) touchSafety();
}

// Asks the cylinder gesture's shared state each time, so there is no second copy here to keep in
// step.
bool control6::drumDown() const { return spustiCyl::statics(app()).chamberDown; }

void control6::touchSlide() {
    // An empty drum leaves the flag as it was; the slide still moves and sounds.
    if (statics(app()).brojMetaka > 0) repetirBool = true;
    startSequence(repetirwait(), "repetirwait");
}

void control6::touchTrigger() {
    play(okidac, "trigStopanim");
    play(okidac, "trigStart");
    startSequence(Pucaj(), "Pucaj");
    playSound(okidac);
}

void control6::touchRelease() {
    play(ReleaseButt_, "MagRelease");
    if (spustiCyl* drum = spustiCyl::Instance()) drum->press();
}

void control6::touchLoader() {
    if (statics(app()).brojMetaka > capacity - 1) return;
    startSequence(Moon(), "Moon");
    play(metak, "spriteOff");
}

void control6::touchSafety() { turnSafety(kocnica, zakljucano); }

// The part(metak) test lets the key fall through to the drum when there is no loader, and a gun
// without a release button presses the drum directly.
void control6::keyMagazine() {
    if (drumDown() && statics(app()).brojMetaka < capacity && part(metak)) touchLoader();
    else if (ReleaseButt_) touchRelease();
    else if (spustiCyl* drum = spustiCyl::Instance()) drum->press();
}

rt::Sequence control6::repetirwait() {
    play(repetir, "left");
    co_await rt::seconds(slideBack);
    playSound(repetir);
    play(repetir, "right");
}

rt::Sequence control6::Moon() {
    // Three drums fired empty in normal mode make 30 shots, so the refill after them asks for the
    // advert and the tally starts again from 0.
    if (shootbroj >= advertShots) {
        shootbroj = 0;
        ads::AdManager::ShowInterstitial_NoAdmob();
        deviceCall("callFlurry_single", "reklama_Home_NoAdmob_C6");
    }
    playSound(metak);
    show(metakSprites[0], true);
    co_await rt::seconds(firstRound);
    // Rounds 2 to 9 wait 4 x 0.08 + 4 x 0.15 seconds, 0.97 with the first. The tenth is shown
    // outside the loop because no wait follows it: the count becomes ten in the same step.
    for (int n = 2; n <= capacity - 1; ++n) {
        show(metakSprites[n - 1], true);
        co_await rt::seconds(n % 2 == 0 ? evenRound : oddRound);
    }
    show(metakSprites[capacity - 1], true);
    statics(app()).brojMetaka = capacity;
    vibrate();
}

void control6::takeShot() {
    int& count = statics(app()).brojMetaka;
    // The count before the shot picks the sprite: 10 hides metakSprites[9]. The range test keeps a
    // count of 0 or less from indexing outside the array.
    if (count >= 1 && count <= capacity) show(metakSprites[count - 1], false);
    --count;
    ++shootbroj;
}

rt::Sequence control6::Pucaj() {
    if (zakljucano || drumDown()) {
        play(gun, "shakeEmpty");
        co_return;
    }
    int& count = statics(app()).brojMetaka;
    if (automatic()) {
        takeShot();
        vibrate();
        flash();
        // count is a reference, so it already holds the value after takeShot: a pull at 1 leaves 0
        // and goes on to fire, a pull at 0 leaves -1 and ends here.
        if (count < 0) co_return;
        startSequence(shootwait(), "shootwait");
        co_await rt::seconds(autoRack);
        startSequence(repetirwait(), "repetirwait");
    } else if (count <= 0) {
        repetirBool = false;
        play(gun, "shakeEmpty");
    } else if (repetirBool) {
        vibrate();
        flash();
        takeShot();
        startSequence(shootwait(), "shootwait");
    } else {
        play(gun, "shakeEmpty");
    }
}

rt::Sequence control6::shootwait() {
    emit(blow);
    play(gun, "shake");
    // The round is already taken here, so 0 means the last one was just fired and the slide must
    // be cycled again after a refill.
    if (statics(app()).brojMetaka == 0) repetirBool = false;
    if (specEff) restart(particleEff_);
    show(shootSprite, true);
    play(shoot, "shoot");
    playSound(shoot);
    co_await rt::seconds(flashFor);
    show(shootSprite, false);
    play(shoot, "shootiddle");
    play(gun, "shakeiddle");
    if (auto* object = part(blow))
        if (auto* particles = object->getComponent<rt::ParticleSystem>()) particles->stop();
}

}  // namespace weapons
