/*
 * Measures a swipe from press to release and, when it changes the magazine state, sends "Button"
 * to the weapon's root. The state is the magazineOn flag in BodyControl's shared statics, read to
 * choose the pitch and the message and then flipped here. The two helpers at the top are shared
 * with the safety.
 */
#include "weapons/sarzer.h"

#include "runtime/audio/audio_source.h"
#include "runtime/core/pointer_events.h"
#include "runtime/core/scene.h"
#include "weapons/body_control.h"
#include "weapons/swipe.h"

namespace weapons {

rt::ObjectId weaponRootOf(const rt::Component& self) {
    const rt::Transform* parent = self.transform().parent();
    const rt::Transform* grand = parent ? parent->parent() : nullptr;
    return grand ? grand->gameObject().id() : rt::ObjectId{};
}

// The root is held as an id and looked up at each call, so an id that no longer resolves sends
// nothing.
void tellWeapon(rt::Scene& scene, rt::ObjectId root, std::string_view operation) {
    if (auto* object = scene.resolve(root)) object->sendMessage(operation);
}

void Sarzer::start() {
    Parent = weaponRootOf(*this);
    source_ = getComponent<rt::AudioSource>();
}

void Sarzer::onPointerDown(const rt::PointerEvent& e) { pressPosition = e.position; }

void Sarzer::pitchTo(float pitch) {
    if (source_) source_->pitch = pitch;
}

void Sarzer::playSound() {
    if (source_ && source_->isActiveAndEnabled()) source_->play();
}

void Sarzer::onPointerUp(const rt::PointerEvent& e) {
    releasePosition = e.position;
    swipe = swipeVector(pressPosition, releasePosition);
    auto& body = BodyControl::statics(app());
    // The up and down tests need opposite signs of y, so one release runs at most one of the two
    // blocks.
    if (magazineUp(swipe)) {
        if (body.magazineOn) {
            pitchTo(gesture_pitch::change);
            tellWeapon(scene(), Parent, "Button");
            body.magazineOn = false;
        } else {
            pitchTo(gesture_pitch::nothing);
        }
        playSound();
    }
    if (magazineDown(swipe)) {
        if (body.magazineOn) {
            pitchTo(gesture_pitch::nothing);
        } else {
            pitchTo(gesture_pitch::change);
            tellWeapon(scene(), Parent, "Button");
            body.magazineOn = true;
        }
        playSound();
    }
}

}  // namespace weapons
