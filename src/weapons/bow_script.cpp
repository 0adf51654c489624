/*
 * Runs a nock, draw and loose cycle from pointer presses and from two bound actions. Both routes
 * meet in pressString() and releaseString(), so keys and touches go through the same state
 * changes. The loaded flag decides whether a release shoots, and showCount() has to follow each
 * change of it to keep the stage's counter true. The shot is a sequence with two waits, and it
 * reads the automatic setting afresh after each of them.
 */
#include "weapons/bow_script.h"

#include "ads/ad_manager.h"
#include "runtime/anim/animator.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "shell/the_game.h"
#include "weapons/body_control.h"
#include "weapons/stage_flash.h"
#include "weapons/stage_touch.h"
#include "weapons/toy_inst.h"

namespace weapons {

using namespace bow_tuning;

void bowScript::awake() {
    bind("DrawBow", &bowScript::DrawBow);
    bind("LooseBow", &bowScript::LooseBow);
}

void bowScript::start() {
    // An id that does not resolve leaves its pointers null, which is why the later uses test them
    // first.
    auto take = [&](rt::ObjectId id, rt::Animator*& animator, rt::AudioSource*& source) {
        if (auto* part = scene().resolve(id)) {
            animator = part->getComponent<rt::Animator>();
            source = part->getComponent<rt::AudioSource>();
        }
    };
    rt::AudioSource* bowSource = nullptr;
    take(arrow, arrowAnim_, arrowSource_);
    take(repetir, stringAnim_, stringSource_);
    take(bow, bowAnim_, bowSource);
    ownSource_ = getComponent<rt::AudioSource>();
    auto& stage = _toyInst::statics(app());
    stage.otherBullets = false;
    stage.BrMetaka = bowBrMetaka;
    showCount();
}

bool bowScript::automatic() const { return shell::_TheGame::statics(app()).autoB; }

// Compares the objects themselves, not their names; a press on nothing or an unresolved part gives
// false.
bool bowScript::isPart(const rt::GameObject* hit, rt::ObjectId part) const {
    const rt::GameObject* object = scene().resolve(part);
    return hit && object && hit == object;
}

void bowScript::showCount() { BodyControl::statics(app()).bulletNum = loaded ? 1 : 0; }

void bowScript::nock() {
    if (arrowAnim_) arrowAnim_->play("arow");
    if (ownSource_ && ownSource_->isActiveAndEnabled()) ownSource_->play();
    loaded = true;
    showCount();
}

void bowScript::pressString() {
    // No check of loaded here: an arrow already nocked replays its animation and sound, and the
    // count stays at 1.
    if (automatic()) nock();
    if (stringAnim_) stringAnim_->play("bow");
    if (stringSource_ && stringSource_->isActiveAndEnabled()) stringSource_->play();
}

void bowScript::releaseString() {
    startSequence(loose());
    if (automatic() && !loaded) nock();
}

void bowScript::update() {
    const rt::Input& input = app().input();
    if (input.pressBegan()) {
        const rt::GameObject* hit = pressedObject(scene(), input.pointerPosition());
        if (isPart(hit, repetir)) pressString();
        else if (isPart(hit, arrow) && !loaded) nock();
    }
    if (input.pressEnded() && isPart(pressedObject(scene(), input.pointerPosition()), repetir)) releaseString();
}

void bowScript::DrawBow() {
    // Automatic mode is left out because pressString() nocks there itself.
    if (!automatic() && !loaded) nock();
    pressString();
}

void bowScript::LooseBow() { releaseString(); }

rt::Sequence bowScript::loose() {
    if (automatic() && !loaded) nock();
    co_await rt::seconds(nockSettle);
    if (stringAnim_) stringAnim_->play("bowstop");
    if (!loaded) {
        if (automatic()) nock();
        co_return;
    }
    if (bowAnim_) bowAnim_->play("telo");
    // Cleared before the flight wait, so an arrow nocked meanwhile sets it again and is recognised
    // after the wait.
    loaded = false;
    showCount();
    if (arrowAnim_) arrowAnim_->play("shoot");
    if (arrowSource_ && arrowSource_->isActiveAndEnabled()) arrowSource_->play();
    // The counter is raised before the test: the fifth arrow gives 5 and passes, the sixth gives
    // 6, asks for the advert and resets it to 0.
    if (!automatic() && ++countreklama > advertAfterArrows) {
        countreklama = 0;
        ads::AdManager::ShowInterstitial();
    }
    StageFlash::flash(app());
    StageFlash::vibrate(app());
    co_await rt::seconds(shotLength);
    if (!automatic()) {
        // An arrow nocked while the last one flew stays on the string.
        if (arrowAnim_ && !loaded) arrowAnim_->play("new");
        if (bowAnim_) bowAnim_->play("telostop");
    } else if (!loaded) {
        nock();
    }
}

}  // namespace weapons
