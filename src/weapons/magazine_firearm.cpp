/*
 * Runs the magazine guns: touches and messages move the magazine, slide, safety and trigger, and
 * subclasses adjust the steps through hooks such as keepsSlideRacked() and onShotTaken().
 * magacinBool is true while the magazine is out, which is how start() leaves it. A normal shot
 * needs the magazine put in, then the slide racked with rounds left, then a pull with the safety
 * off. Taking the magazine out starts the refill, and the count, shot tally and slide flag are
 * shared by all these sequences.
 */
#include "weapons/magazine_firearm.h"

#include "ads/ad_manager.h"
#include "runtime/anim/particle_system.h"
#include "runtime/core/app.h"

namespace weapons {

using namespace magazine_tuning;

namespace {

void playParticles(rt::GameObject* object) {
    if (!object) return;
    if (auto* particles = object->getComponent<rt::ParticleSystem>()) particles->play();
}

}  // namespace

void MagazineFirearm::forEachPart(const PartVisitor& visit) {
    visit("magacin", magacin);
    visit("okidac", okidac);
    visit("kocnica", kocnica);
    visit("metak", metak);
    visit("shoot", shoot);
    visit("gun", gun);
    visit("repetir", repetir);
    visit("rucka", rucka);
    visit("blow", blow);
    visitNumbered(visit, "metak", metakSprites);
}

void MagazineFirearm::awake() {
    // The base binds the key messages, so this call has to stay. The names bound below include
    // those that Magacin() passes to invoke and cancelInvoke, so they must match exactly.
    FirearmControl::awake();
    bind("Magacin", &MagazineFirearm::Magacin);
    bind("Puni", &MagazineFirearm::Puni);
    bind("Vibration", &MagazineFirearm::Vibration);
    bind("shakeUp", &MagazineFirearm::shakeUp);
    bind("shakeDown", &MagazineFirearm::shakeDown);
}

void MagazineFirearm::onEnable() {
    if (auto* second = findBelow("Lightning2"))
        if (auto* particles = second->getComponent<rt::ParticleSystem>()) particles->stop();
    // Without extra effects the pointer stays null, and restart() in shootwait then does nothing.
    if (extraEffects()) particleEff_ = findBelow("particleEff");
}

void MagazineFirearm::start() {
    first = true, second = third = fourth = false;
    zakljucano = !startsUnlocked();
    lightning_ = findBelow("Lightning");
    lightning2_ = findBelow("Lightning2");
    ReleaseButt_ = findBelow("ReleaseButt");
    if (ReleaseButt_) play(ReleaseButt_, "MagRelease");
    for (rt::ObjectId sprite : metakSprites) show(sprite, false);
    startLauncher();
    if (particleEff_) particleEff_->setActive(false);
    // Has to be set before Moon starts, since Moon copies startbulletno into the count;
    // reklamaSarzer() also measures by it.
    startbulletno = brojMetaka = shortMagazine() ? magazine_tuning::shortMagazine : fullMagazine;
    repetirBool = keepsSlideRacked();
    play(magacin, "down");
    playOneShot(magacin, clipDown);
    Vibration();
    magacinBool = true;
    startSequence(Moon(), "Moon");
}

void MagazineFirearm::publish() const { publishBullets(brojMetaka); }

void MagazineFirearm::update() {
    publish();
    if (const std::string* name = pressedPart()) onPress(*name);
}

// --- touches ------------------------------------------------------------------------------------

void MagazineFirearm::touchMagazine() {
    // The flag flips first because Magacin() acts on the new state. Calling Magacin() alone
    // repeats the branch for the current state.
    magacinBool = !magacinBool;
    Magacin();
}

void MagazineFirearm::touchRelease() {
    // Without a release button nothing may change, so this returns before the flag is flipped.
    if (!ReleaseButt_) return;
    releaseSound();
    magacinBool = !magacinBool;
    Magacin();
}

void MagazineFirearm::touchSlide() { startSequence(repetirwait(), "repetirwait"); }

void MagazineFirearm::touchTrigger() {
    play(okidac, "trigStart");
    startSequence(Pucaj(), "Pucaj");
    playSound(okidac);
}

void MagazineFirearm::touchSafety() { turnSafety(kocnica, zakljucano); }

void MagazineFirearm::touchHandle() {
    // Flipped first: turnHandle() only shows the current state and does not change it.
    ruckaBool = !ruckaBool;
    turnHandle();
}

void MagazineFirearm::turnHandle() {
    play(rucka, ruckaBool ? "ruckalevo" : "rucka");
    playSound(kocnica);
}

// --- the magazine -------------------------------------------------------------------------------

void MagazineFirearm::Magacin() {
    if (magacinBool) {
        playOneShot(magacin, clipDown);
        // A magazine put in and pulled out again quickly would otherwise still get its delayed
        // "in" shake while it is out.
        cancelInvoke("shakeUp");
        invoke("shakeDown", shakeDownAfter);
        reklamaSarzer();
        // The slide must be racked again after the next magazine goes in, except on guns that keep
        // it racked.
        if (!keepsSlideRacked()) repetirBool = false;
        play(magacin, "down");
        first = true, second = third = fourth = false;
        startSequence(Moon(), "Moon");
        if (ReleaseButt_) play(ReleaseButt_, "MagRelease");
        Vibration();
        onMagazineOut();
    } else {
        playOneShot(magacin, clipUp);
        invoke("shakeUp", shakeUpAfter);
        play(magacin, "up");
        onMagazineIn();
    }
}

void MagazineFirearm::shakeDown() { play(gun, "shakeClipDown"); }

void MagazineFirearm::shakeUp() {
    play(gun, "shakeClipUp");
    Vibration();
}

void MagazineFirearm::Vibration() { vibrate(); }

void MagazineFirearm::reklamaSarzer() {
    // The threshold is counted in magazines, so a gun with a short magazine reaches it after fewer
    // shots. The tally goes back to 0 only when the advert is asked for.
    if (shootbroj < advertMagazines * startbulletno) return;
    ads::AdManager::ShowInterstitial_NoAdmob();
    shootbroj = 0;
    deviceCall("callFlurry_single", advertText());
}

rt::Sequence MagazineFirearm::Moon() {
    // A weapon without a magazine part gets no refill here and keeps its count.
    if (!part(magacin)) co_return;
    freshMagazineSound();
    co_await rt::seconds(freshMagazine);
    for (rt::ObjectId sprite : metakSprites) show(sprite, true);
    // The count is replaced, not added to: rounds left in the old magazine are lost.
    brojMetaka = startbulletno;
}

void MagazineFirearm::Puni() {
    // Loose bullets go in only while the magazine is out and the count is below looseBulletsUpTo.
    if (brojMetaka > looseBulletsUpTo - 1 || !magacinBool) return;
    startSequence(metakwait(), "metakwait");
}

rt::Sequence MagazineFirearm::metakwait() {
    play(metak, "metakStart");
    // Counted before the wait, so the limit in Puni() already includes a bullet still moving in.
    ++brojMetaka;
    co_await rt::seconds(looseBulletIn);
    // A count of -1 rises only to 0 with one bullet, and the range test then shows no sprite.
    if (brojMetaka >= 1 && brojMetaka <= looseBulletsUpTo) show(metakSprites[brojMetaka - 1], true);
    co_await rt::seconds(looseBulletSettle);
    play(metak, "metakiddle");
}

// --- the slide and the shot ---------------------------------------------------------------------

rt::Sequence MagazineFirearm::repetirwait() {
    play(repetir, "right");
    co_await rt::seconds(slideBack);
    playSound(repetir);
    play(repetir, "left");
    // Tested after the slide's wait, so a magazine pulled out during the movement leaves the flag
    // unset.
    if (!magacinBool && brojMetaka > 0) repetirBool = true;
}

void MagazineFirearm::takeShot() {
    if (brojMetaka >= 1 && brojMetaka <= fullMagazine) show(metakSprites[brojMetaka - 1], false);
    // The hook gets the count from before the shot: the last round arrives as 1.
    onShotTaken(brojMetaka);
    --brojMetaka;
    ++shootbroj;
    vibrate();
    flash();
}

rt::Sequence MagazineFirearm::Pucaj() {
    if (zakljucano) {
        play(gun, "shakeEmpty");
        co_return;
    }
    if (automatic()) {
        // The effects first, so they see the count from before this shot.
        startSequence(shootwait(), "shootwait");
        // Set after shootwait has begun, because that sequence clears the flag at a count of 0.
        repetirBool = true;
        takeShot();
        co_await rt::seconds(autoRack);
        startSequence(repetirwait(), "repetirwait");
    } else if (brojMetaka <= 0 || magacinBool || !repetirBool) {
        play(gun, "shakeEmpty");
    } else {
        takeShot();
        startSequence(shootwait(), "shootwait");
    }
    co_await rt::seconds(triggerBack);
    play(okidac, "trigStopanim");
}

// Exactly one of the four flags is set at a time and each shot passes it on, so the fifth shot
// shows "shoot" again. start() and taking the magazine out both go back to the first.
const char* MagazineFirearm::nextFlashState() {
    if (!fourStateFlash()) return "shoot";
    if (first) {
        first = false, second = true;
        return "shoot";
    }
    if (second) {
        second = false, third = true;
        return "shoot2";
    }
    if (third) {
        third = false, fourth = true;
        return "shoot3";
    }
    fourth = false, first = true;
    return "shoot4";
}

rt::Sequence MagazineFirearm::shootwait() {
    // A copy from the moment of the pull. In normal mode the round is already gone, so the last
    // shot arrives as 0; in automatic mode it is still counted. That is why 0 goes on to the shot
    // and only a negative count is an empty pull.
    const int count = brojMetaka;
    if (count < 0) {
        emptyPullShake();
        if (!automatic()) co_return;
        co_await rt::seconds(emptyWait);
        magacinBool = false;
        Magacin();
        co_return;
    }
    // Pucaj turns away normal pulls with the magazine out, so of its pulls only automatic ones get
    // here.
    if (magacinBool) {
        emptyPullShake();
        co_await rt::seconds(emptyWait);
        co_return;
    }
    playParticles(lightning_);
    restart(particleEff_);
    emit(blow);
    shotSound();
    play(gun, "shake");
    if (count == 0 && !keepsSlideRacked()) repetirBool = false;
    play(shoot, nextFlashState());
    co_await rt::seconds(shotFlash);
    play(shoot, "shootiddle");
    play(gun, "shakeiddle");
    // Reads the live count, not the copy: an automatic pull that began at 1 has dropped it to 0 by
    // now, and the hook must see that.
    if (brojMetaka <= 0) onLastShotDone();
}

}  // namespace weapons
