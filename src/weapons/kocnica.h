#pragma once
// The safety: sits on the safety part of a body-driven weapon and turns the safety on and off by
// the message "LockRotate" to the weapon's root (two levels up). With NaKlik a press toggles it;
// otherwise a swipe does: right or down unlocks, up or left locks (swapped with leftRightInverse).
// The four tests are made one by one on the same swipe, so a swipe near 30 degrees up and right
// matches two of them, each with its sound. A lock or unlock that had nothing to do plays the sound
// higher (pitch 1.3). Needs the part's collider and its AudioSource. The Q key reaches it by the
// message "KeySafety", which toggles as a press in NaKlik mode does.
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class AudioSource;
}

namespace weapons {

class kocnica : public rt::Component {
public:
    bool NaKlik = false;            // a press toggles; no swipes
    bool leftRightInverse = false;  // swaps the lock and unlock directions
    rt::Vec2 pressPosition{0, 0};   // screen pixels
    rt::Vec2 releasePosition{0, 0};
    rt::Vec2 swipe{0, 0};
    rt::ObjectId Parent;            // the weapon's root, found when it first runs

    // The press of NaKlik mode: flips the safety with its sound.
    void KeySafety();

protected:
    void awake() override;
    void start() override;
    void onPointerDown(const rt::PointerEvent& e) override;
    void onPointerUp(const rt::PointerEvent& e) override;

private:
    void unlock();
    void lock();
    void sound(float pitch);
    rt::AudioSource* source_ = nullptr;
    bool pressed_ = false;
};

}  // namespace weapons
