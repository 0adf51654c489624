/*
 * Turns a key message or a pointer gesture into "LockRotate" for the weapon's root. The component
 * keeps no lock state of its own: unlock() and lock() read LockBoo from BodyControl's shared
 * statics and send the message only when the state differs from the wanted one. start() finds the
 * root and the sound source that the later calls rely on.
 */
#include "weapons/kocnica.h"

#include "runtime/audio/audio_source.h"
#include "runtime/core/pointer_events.h"
#include "runtime/core/scene.h"
#include "weapons/body_control.h"
#include "weapons/sarzer.h"
#include "weapons/swipe.h"

namespace weapons {

void kocnica::awake() { bind("KeySafety", &kocnica::KeySafety); }

void kocnica::start() {
    Parent = weaponRootOf(*this);
    source_ = getComponent<rt::AudioSource>();
}

void kocnica::sound(float pitch) {
    if (!source_ || !source_->isActiveAndEnabled()) return;
    source_->pitch = pitch;
    source_->play();
}

void kocnica::KeySafety() {
    tellWeapon(scene(), Parent, "LockRotate");
    sound(gesture_pitch::change);
}

void kocnica::onPointerDown(const rt::PointerEvent& e) {
    pressed_ = true;
    pressPosition = e.position;
    if (NaKlik) KeySafety();
}

void kocnica::unlock() {
    if (BodyControl::statics(app()).LockBoo) {
        tellWeapon(scene(), Parent, "LockRotate");
        sound(gesture_pitch::change);
    } else {
        sound(gesture_pitch::nothing);
    }
}

void kocnica::lock() {
    if (!BodyControl::statics(app()).LockBoo) {
        tellWeapon(scene(), Parent, "LockRotate");
        sound(gesture_pitch::change);
    } else {
        sound(gesture_pitch::nothing);
    }
}

void kocnica::onPointerUp(const rt::PointerEvent& e) {
    // A release counts only after a press on this part, so an old pressPosition is not measured
    // against it.
    if (NaKlik || !pressed_) return;
    pressed_ = false;
    releasePosition = e.position;
    swipe = swipeVector(pressPosition, releasePosition);
    const FourWay way = fourWay(swipe);
    // right and down unlock, up and left lock; the inverse swaps them.
    auto act = [&](bool unlocks) { (unlocks != leftRightInverse) ? unlock() : lock(); };
    // With leftRightInverse set, a right swipe gives true != true, which is false, and so calls
    // lock().
    if (way.right) act(true);
    if (way.up) act(false);
    if (way.left) act(false);
    if (way.down) act(true);
}

}  // namespace weapons
