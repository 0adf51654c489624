#pragma once
// The magazine swipe: sits on the magazine of a body-driven weapon. A swipe up inserts the
// magazine, a swipe down ejects it (by the message "Button" to the weapon's root, two levels up);
// a swipe that had nothing to do plays the same sound higher (pitch 1.3). A tap, or a swipe flatter
// than about 39 degrees, does nothing. Needs the magazine's collider and its AudioSource.
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class AudioSource;
}

namespace weapons {

namespace gesture_pitch {
constexpr float change = 1.0f;   // the gesture changed something
constexpr float nothing = 1.3f;  // it had nothing to do
constexpr float slideOpen = 1.1f;
constexpr float slideClose = 0.9f;
}  // namespace gesture_pitch

class Sarzer : public rt::Component {
public:
    rt::Vec2 pressPosition{0, 0};    // screen pixels
    rt::Vec2 releasePosition{0, 0};  // screen pixels
    rt::Vec2 swipe{0, 0};            // normalised
    rt::ObjectId Parent;             // the weapon's root, found when it first runs

protected:
    void start() override;
    void onPointerDown(const rt::PointerEvent& e) override;
    void onPointerUp(const rt::PointerEvent& e) override;

private:
    void pitchTo(float pitch);
    void playSound();
    rt::AudioSource* source_ = nullptr;
};

// The object two levels above `self`, where the weapon's controller sits; invalid when there is none.
rt::ObjectId weaponRootOf(const rt::Component& self);
// Sends `operation` to that object, when it is there.
void tellWeapon(rt::Scene& scene, rt::ObjectId root, std::string_view operation);

}  // namespace weapons
