#pragma once
// The slide: sits on the slide (or pump, or bolt) of a body-driven weapon and racks the weapon.
//
// Drag mode: the slide follows the pointer along its local x, kept inside XlockMax (the back,
// the lower bound) .. XlockMin (the front, the upper bound), with its local y and z held at 0, so
// its object must sit on its parent's x axis. Dragging it past XlockMax racks the weapon once per
// drag (BodyControl's pump, a back sound, the body leans back); bringing it forward past 0 or
// letting go while it is back plays the forward sound. The slide's Animator is off while the hand
// holds it and returns it when let go.
//
// Swipe mode (repetNaSwipe): a swipe right or down opens the slide (un-racks, state "Start"), up
// or left closes it (racks, state "Stop"), with the four tests of the safety.
//
// The E key reaches it by the message "KeyRack": a whole rack in one press (in swipe mode an open
// and a close, or a close when it is open).
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {
class Animator;
class AudioSource;
}  // namespace rt

namespace weapons {

namespace drag_tuning {
constexpr double keyPullSeconds = 0.08;  // the E key's rack: the slide's way back
constexpr double keyHoldSeconds = 0.06;  // held at the back
constexpr double keyReturnSeconds = 0.06;
constexpr double keyOpenSeconds = 0.3;   // a swipe-mode slide stays open this long on E
constexpr float pastBack = 0.01f;        // local units beyond XlockMax the key pulls it
}  // namespace drag_tuning

class dragObj : public rt::Component {
public:
    float XlockMin = 0;        // local x of the front (the upper bound)
    float XlockMax = -0.5f;    // local x of the back (the lower bound)
    bool repetNaSwipe = false; // swipe mode instead of dragging
    rt::AudioClipPtr sndClick, sndRelBack, sndRelFwd;

    // --- working state ---
    bool repetirOtvoren = false;  // the slide is open (swipe mode)
    bool zvukPusten = false;      // the slide reached the back in this drag
    rt::Vec2 pressPosition{0, 0}; // screen pixels
    rt::Vec3 screenPoint{0, 0, 0};// the slide's screen position when pressed
    rt::Vec3 offset{0, 0, 0};     // local units from the pointer's point to the slide

    void KeyRack();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onPointerDown(const rt::PointerEvent& e) override;
    void onDrag(const rt::PointerEvent& e) override;
    void onPointerUp(const rt::PointerEvent& e) override;
    void onDisable() override;

private:
    rt::Vec3 pointerPoint(rt::Vec2 pointer) const;
    void grab();
    void moveTo(float x);
    void letGo();
    void open();
    void close();
    void oneShot(const rt::AudioClipPtr& clip);
    void playOwn(float pitch);
    void animatorOn(bool on);
    rt::Sequence keyRack();
    rt::Sequence slideBy(float from, float to, double seconds);
    rt::Animator* animator_ = nullptr;
    rt::AudioSource* source_ = nullptr;
    bool held_ = false;  // a press on the slide (or the key's rack) is under way
};

}  // namespace weapons
