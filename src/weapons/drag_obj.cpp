/*
 * Racks the weapon's slide by hand, swipe or key and reports it through BodyControl's pump and
 * shake's flags. Without repetNaSwipe the slide follows the pointer: onPointerDown() takes the
 * grip, onDrag() moves it and moveTo() notes when it passes the stops. With repetNaSwipe drags are
 * ignored, and the direction of the finished swipe calls open() or close(). KeyRack() runs the
 * same steps over time, and held_ is set while hand or key has the slide.
 */
#include "weapons/drag_obj.h"

#include <algorithm>

#include "runtime/anim/animator.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/pointer_events.h"
#include "runtime/render/camera.h"
#include "weapons/body_control.h"
#include "weapons/sarzer.h"
#include "weapons/shake.h"
#include "weapons/swipe.h"

namespace weapons {

using namespace drag_tuning;

void dragObj::awake() { bind("KeyRack", &dragObj::KeyRack); }

void dragObj::start() {
    repetirOtvoren = false;
    animator_ = getComponent<rt::Animator>();
    source_ = getComponent<rt::AudioSource>();
    BodyControl::statics(app()).pump = false;
    zvukPusten = false;
}

void dragObj::update() {
    if (repetNaSwipe) return;
    const rt::Vec3 p = transform().localPosition();
    // XlockMax is the lower bound and the rear stop, XlockMin the upper one, so XlockMax must not
    // exceed XlockMin. y and z are held at 0.
    transform().setLocalPosition({std::clamp(p.x, XlockMax, XlockMin), 0, 0});
}

void dragObj::oneShot(const rt::AudioClipPtr& clip) {
    if (clip && source_ && source_->isActiveAndEnabled()) source_->playOneShot(clip);
}

void dragObj::playOwn(float pitch) {
    if (!source_ || !source_->isActiveAndEnabled()) return;
    source_->pitch = pitch;
    source_->play();
}

void dragObj::animatorOn(bool on) {
    if (animator_) animator_->setEnabled(on);
}

// The world point under (pointer x, the slide's own screen height and depth), in the slide's
// parent's units: the hand moves the slide only along the screen's x. Taken at the slide's height
// rather than the screen's bottom row, so the body's roll does not shift it sideways.
rt::Vec3 dragObj::pointerPoint(rt::Vec2 pointer) const {
    rt::Camera* camera = rt::Camera::main(scene());
    // Without a camera the result is the slide's own position, so the offset is zero and a drag
    // leaves it where it is.
    if (!camera) return transform().localPosition();
    const rt::Vec3 world = camera->screenToWorldPoint({pointer.x, screenPoint.y, screenPoint.z});
    const rt::Transform* parent = transform().parent();
    return parent ? parent->inverseTransformPoint(world) : world;
}

void dragObj::onPointerDown(const rt::PointerEvent& e) {
    pressPosition = e.position;
    held_ = true;
    oneShot(sndClick);
    if (repetNaSwipe) return;
    grab();
    // screenPoint comes first, as pointerPoint() reads its y and z. The offset then keeps the
    // slide from jumping to the pointer at the grab.
    if (rt::Camera* camera = rt::Camera::main(scene())) screenPoint = camera->worldToScreenPoint(transform().position());
    offset = transform().localPosition() - pointerPoint(e.position);
}

void dragObj::grab() {
    zvukPusten = false;
    animatorOn(false);
}

void dragObj::onDrag(const rt::PointerEvent& e) {
    if (repetNaSwipe || !held_) return;
    const rt::Vec3 to = pointerPoint(e.position) + offset;
    transform().setLocalPosition(to);
    moveTo(to.x);
}

// Callers pass x before update() clamps it, since a clamped one never falls below XlockMax.
// zvukPusten makes each pull count once: with XlockMax at -1, x = -1.2 racks, -0.5 changes nothing
// and 0 readies the next pull.
void dragObj::moveTo(float x) {
    if (x < XlockMax) {
        if (!zvukPusten) {
            zvukPusten = true;
            shake::statics(app()).shakeBackBool = true;
            oneShot(sndRelBack);
            BodyControl::statics(app()).pump = true;
        }
    } else if (x >= 0 && zvukPusten) {
        zvukPusten = false;
        shake::statics(app()).shakeFwdBool = true;
        oneShot(sndRelFwd);
    }
}

void dragObj::letGo() {
    held_ = false;
    // Let go while still back: moveTo() has not seen the front, so the forward sound and shake are
    // given here.
    if (zvukPusten) {
        oneShot(sndRelFwd);
        zvukPusten = false;
        shake::statics(app()).shakeFwdBool = true;
    }
    animatorOn(true);
}

void dragObj::open() {
    if (repetirOtvoren) {
        playOwn(gesture_pitch::nothing);
        return;
    }
    repetirOtvoren = true;
    if (animator_ && animator_->isActiveAndEnabled()) animator_->play("Start");
    // In swipe mode the weapon counts as racked only once close() runs, while a drag sets pump at
    // the rear stop.
    BodyControl::statics(app()).pump = false;
    playOwn(gesture_pitch::slideOpen);
}

void dragObj::close() {
    if (!repetirOtvoren) {
        playOwn(gesture_pitch::nothing);
        return;
    }
    repetirOtvoren = false;
    BodyControl::statics(app()).pump = true;
    if (animator_ && animator_->isActiveAndEnabled()) animator_->play("Stop");
    playOwn(gesture_pitch::slideClose);
}

void dragObj::onPointerUp(const rt::PointerEvent& e) {
    if (!held_) return;
    if (repetNaSwipe) {
        const FourWay way = fourWay(swipeVector(pressPosition, e.position));
        if (way.right) open();
        if (way.up) close();
        if (way.left) close();
        if (way.down) open();
    }
    letGo();
}

rt::Sequence dragObj::slideBy(float from, float to, double seconds) {
    const double began = app().clock().time();
    for (;;) {
        // Capped at 1, so the last pass gives moveTo() the end position however long the frames
        // are; halfway through seconds, t is 0.5.
        const double t = std::min(1.0, (app().clock().time() - began) / seconds);
        const float x = from + (to - from) * static_cast<float>(t);
        transform().setLocalPosition({x, 0, 0});
        moveTo(x);
        if (t >= 1) co_return;
        co_await rt::nextFrame();
    }
}

// Hiding the slide ends its sequences; a rack cut short must not keep the next one out.
void dragObj::onDisable() { held_ = false; }

void dragObj::KeyRack() {
    if (held_) return;
    if (repetNaSwipe && repetirOtvoren) {
        close();
        return;
    }
    startSequence(keyRack(), "keyRack");
}

rt::Sequence dragObj::keyRack() {
    held_ = true;
    oneShot(sndClick);
    if (repetNaSwipe) {
        open();
        co_await rt::seconds(keyOpenSeconds);
        close();
        held_ = false;
        co_return;
    }
    grab();
    // The hand's way: back past the stop, a moment there, and forward to the front.
    const float front = std::clamp(0.0f, XlockMax, XlockMin);
    // Aims past XlockMax by pastBack, as moveTo() racks only below the stop.
    co_await slideBy(transform().localPosition().x, XlockMax - pastBack, keyPullSeconds);
    co_await rt::seconds(keyHoldSeconds);
    co_await slideBy(XlockMax - pastBack, front, keyReturnSeconds);
    letGo();
}

}  // namespace weapons
