#pragma once
// What the firearm controllers share (the magazine guns, the four-shot gun with its quick loader,
// the break-open single shot, the drum gun): each sits on the root of its weapon template and
// keeps its own bullet count and the state of its magazine, slide and safety, never BodyControl's.
// The moving parts are objects below the root; a press on one is matched by its object's name.
// Each shot asks the phone for a vibration and a flash when those switches are on.
//
// The parts are scene content: the template's builder fills each part slot by the slot's own
// name (forEachPart) before the tree wakes; a slot left empty is a part the weapon does not have,
// and every step that touches it is skipped.
//
// The keyboard reaches the same steps as the touches by messages: "PullTrigger", "KeyMagazine",
// "KeyRack", "KeySafety", "KeyGrenade", "KeyGrenadeReload" (see weapon_keys.h).
#include <functional>
#include <string>
#include <string_view>

#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {
class Animator;
class AudioSource;
class GameObject;
}  // namespace rt

namespace weapons {

class FirearmControl : public rt::Component {
public:
    using PartVisitor = std::function<void(std::string_view name, rt::ObjectId& slot)>;
    // Every part slot of the controller under the object name the part carries.
    virtual void forEachPart(const PartVisitor& visit) = 0;

    // What the keys do; by default nothing (a weapon without that part).
    virtual void keyTrigger() {}
    virtual void keyMagazine() {}
    virtual void keyRack() {}
    virtual void keySafety() {}
    virtual void keyGrenade() {}
    virtual void keyGrenadeReload() {}

protected:
    void awake() override;

    rt::GameObject* part(rt::ObjectId id) const;
    // The object named `name` below the weapon's root, inactive ones too; null when absent.
    rt::GameObject* findBelow(std::string_view name) const;
    bool is(rt::ObjectId id, const std::string& name) const;
    // The name of the part a press began on this frame, or null.
    const std::string* pressedPart() const;

    void play(rt::ObjectId id, std::string_view state) const;
    void play(rt::GameObject* object, std::string_view state) const;
    // The part's own clip on its own source.
    void playSound(rt::ObjectId id) const;
    void playSound(rt::GameObject* object) const;
    // A clip as a one-shot on the part's source.
    void playOneShot(rt::ObjectId id, const rt::AudioClipPtr& clip) const;
    // The safety turns: off ("rotateStop") when `locked`, else on ("rotateStart"), with its sound.
    void turnSafety(rt::ObjectId safety, bool& locked) const;
    void show(rt::ObjectId id, bool on) const;
    void show(rt::GameObject* object, bool on) const;
    void emit(rt::ObjectId id) const;
    void emit(rt::GameObject* object) const;
    // Deactivated and activated again: an effect object replays from its start.
    static void restart(rt::GameObject* object);

    bool automatic() const;
    // The phone's vibration and flash, each only while its switch is on and a host is there.
    void vibrate() const;
    void flash() const;
    void deviceCall(std::string_view method, std::string_view text = "") const;
    void publishBullets(int count) const;
};

// Part slots numbered from 1 ("metak1" ...): visits each under its name.
template <size_t N>
void visitNumbered(const FirearmControl::PartVisitor& visit, const char* stem, rt::ObjectId (&slots)[N]) {
    for (size_t i = 0; i < N; ++i) visit(std::string(stem) + std::to_string(i + 1), slots[i]);
}

}  // namespace weapons
