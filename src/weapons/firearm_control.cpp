/*
 * Gives the firearm controllers their shared steps: finding parts, matching presses, and driving
 * animators, sounds, particles and the phone. The overloads that take an id resolve it and pass
 * the object on, and the object overloads do nothing on null, so callers need not test for a
 * missing part. awake() ties the key messages to the virtual key methods, so a subclass with its
 * own awake() must call this one or its keys stay dead.
 */
#include "weapons/firearm_control.h"

#include "host/host_bridge.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/render/sprite_renderer.h"
#include "shell/the_game.h"
#include "weapons/stage_touch.h"
#include "weapons/toy_inst.h"
#include "weapons/weapon_keys.h"

namespace weapons {

namespace keys = weapon_keys_names;

// These are pointers to virtual methods, so each message runs the subclass's override.
void FirearmControl::awake() {
    bind(keys::pullTrigger, &FirearmControl::keyTrigger);
    bind(keys::magazine, &FirearmControl::keyMagazine);
    bind(keys::rack, &FirearmControl::keyRack);
    bind(keys::safety, &FirearmControl::keySafety);
    bind(keys::grenade, &FirearmControl::keyGrenade);
    bind(keys::grenadeReload, &FirearmControl::keyGrenadeReload);
}

rt::GameObject* FirearmControl::part(rt::ObjectId id) const { return scene().resolve(id); }

rt::GameObject* FirearmControl::findBelow(std::string_view name) const { return findInTree(gameObject(), name); }

// Compares names, not identity: another object with the same name matches as well.
bool FirearmControl::is(rt::ObjectId id, const std::string& name) const {
    const rt::GameObject* object = part(id);
    return object && object->name() == name;
}

// The result points at the hit object's own string, not a copy, so use it at once and do not store
// it.
const std::string* FirearmControl::pressedPart() const {
    const rt::Input& input = app().input();
    if (!input.pressBegan()) return nullptr;
    const rt::GameObject* hit = pressedObject(scene(), input.pointerPosition());
    return hit ? &hit->name() : nullptr;
}

void FirearmControl::play(rt::ObjectId id, std::string_view state) const { play(part(id), state); }

void FirearmControl::play(rt::GameObject* object, std::string_view state) const {
    if (!object) return;
    // A disabled animator, or one on an inactive object, is left alone, so a state asked for
    // meanwhile is dropped and not replayed later.
    if (auto* animator = object->getComponent<rt::Animator>(); animator && animator->isActiveAndEnabled())
        animator->play(state);
}

void FirearmControl::playSound(rt::ObjectId id) const { playSound(part(id)); }

void FirearmControl::playSound(rt::GameObject* object) const {
    if (!object) return;
    if (auto* source = object->getComponent<rt::AudioSource>(); source && source->isActiveAndEnabled()) source->play();
}

void FirearmControl::turnSafety(rt::ObjectId safety, bool& locked) const {
    // The animation is chosen from the state before the flip: a locked safety plays "rotateStop"
    // and then becomes unlocked. locked is the caller's own flag, changed in place.
    play(safety, locked ? "rotateStop" : "rotateStart");
    locked = !locked;
    playSound(safety);
}

void FirearmControl::playOneShot(rt::ObjectId id, const rt::AudioClipPtr& clip) const {
    rt::GameObject* object = part(id);
    if (!object || !clip) return;
    if (auto* source = object->getComponent<rt::AudioSource>(); source && source->isActiveAndEnabled())
        source->playOneShot(clip);
}

void FirearmControl::show(rt::ObjectId id, bool on) const { show(part(id), on); }

void FirearmControl::show(rt::GameObject* object, bool on) const {
    // Setting only on a change spares the object a needless activation call.
    if (object && object->activeSelf() != on) object->setActive(on);
}

void FirearmControl::emit(rt::ObjectId id) const { emit(part(id)); }

void FirearmControl::emit(rt::GameObject* object) const {
    if (!object) return;
    if (auto* particles = object->getComponent<rt::ParticleSystem>()) particles->emit(1);
}

// The order matters: off, then on. The object ends up active even if it was inactive before.
void FirearmControl::restart(rt::GameObject* object) {
    if (!object) return;
    object->setActive(false);
    object->setActive(true);
}

bool FirearmControl::automatic() const { return shell::_TheGame::statics(app()).autoB; }

void FirearmControl::vibrate() const {
    if (shell::_TheGame::statics(app()).vibrateB) deviceCall("Vibrate");
}

void FirearmControl::flash() const {
    if (shell::_TheGame::statics(app()).flashB) deviceCall("Flash");
}

// Host calls that only a phone answers; in the editor (no host) they are not made.
void FirearmControl::deviceCall(std::string_view method, std::string_view text) const {
    if (host::HostBridge::present()) host::HostBridge::call(method, text);
}

void FirearmControl::publishBullets(int count) const { _toyInst::statics(app()).BrMetaka = count; }

}  // namespace weapons
