/*
 * Flips a drum between raised and lowered on each accepted press, whether it comes from the
 * pointer, the "press" message or a direct call. animRun blocks further presses until the delayed
 * animDone() clears it.
 */
#include "weapons/spusti_cyl.h"

#include "runtime/anim/legacy_animation.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"

namespace weapons {

spustiCyl::Statics& spustiCyl::statics(rt::App& app) { return app.shared().get<Statics>(); }

void spustiCyl::awake() {
    if (!claimInstance()) return;
    bind("press", &spustiCyl::press);
    bind("animDone", &spustiCyl::animDone);
}

void spustiCyl::onDestroy() { releaseInstance(); }

void spustiCyl::start() {
    animation_ = getComponent<rt::LegacyAnimation>();
    source_ = getComponent<rt::AudioSource>();
    // The flag lives in the app's shared statics, not in this component, so it is set again to
    // match the lowered start.
    statics(app()).chamberDown = true;
    animRun = false;
}

void spustiCyl::onPointerDown(const rt::PointerEvent&) { press(); }

void spustiCyl::press() {
    if (animRun) return;
    animRun = true;
    if (source_ && source_->isActiveAndEnabled()) source_->play();
    // A delayed call, not a sequence: hiding the drum must not leave it locked for good.
    invoke("animDone", spusti_tuning::guard);
    // chamberDown flips as the animation starts, so its readers see the new position before the
    // movement ends.
    Statics& s = statics(app());
    if (s.chamberDown) {
        if (animation_) animation_->play("podignicil");
        s.chamberDown = false;
    } else {
        if (animation_) animation_->play("spusticilindar");
        s.chamberDown = true;
    }
}

void spustiCyl::animDone() { animRun = false; }

}  // namespace weapons
