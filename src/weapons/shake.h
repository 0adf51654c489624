#pragma once
// The body motion of a weapon: sits on the weapon's body and moves it toward one of four target
// transforms (rest, recoil, dry fire, magazine out) with critically damped smoothing, and rolls it
// about the forward axis. Driven only by the class-wide flags that the weapon body and the slide
// raise; each frame takes the raised ones, clears them and starts the matching motion.
//
// The targets are scene content and must not move with the body (siblings of the body under the
// weapon's root, say). A target left empty keeps the body where it is.
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class App;
}

namespace weapons {

namespace shake_tuning {
constexpr float restBlend = 0.091f;     // roll blend once a motion settles
constexpr float slideBackRoll = 2;      // degrees while the slide is held back
constexpr float slideBackSmooth = 0.35f;
constexpr float slideForwardSmooth = 0.31f;
constexpr float shotSmooth = 0.02f;
constexpr double shotHold = 0.05;       // seconds at the recoil target
constexpr float shotSettleSmooth = 0.2f;
constexpr float dryRollShare = 3;       // the dry-fire roll is RotateInt over this
constexpr float dryBlend = 0.5f;
constexpr float drySmooth = 0.1f;
constexpr double dryHold = 0.105;       // seconds
constexpr float drySettleBlend = 0.591f;
constexpr float magazineSmooth = 0.05f;
constexpr double magazineHold = 0.1;    // seconds
constexpr float magazineSettleSmooth = 0.1f;
}  // namespace shake_tuning

// One step of critically damped smoothing of `current` toward `goal` over about `smoothTime`
// seconds, carrying `velocity` (world units per second) between steps. It never overshoots: a step
// that would pass the goal lands on it with no velocity. A step of no time changes nothing.
rt::Vec3 smoothDamp(rt::Vec3 current, rt::Vec3 goal, rt::Vec3& velocity, float smoothTime, float deltaTime);

class shake : public rt::Component {
public:
    // Raised by the weapon body and the slide, cleared here when taken.
    struct Statics {
        bool fire = false;          // a shot
        bool dryfire = false;       // a trigger pull that could not fire
        bool magOn = false;         // magazine in (after waitShake seconds)
        bool magOff = false;        // magazine out
        bool shakeBackBool = false; // the slide reached the back
        bool shakeFwdBool = false;  // the slide came forward
        float waitShake = 0;        // seconds magOn waits before it moves
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    rt::ObjectId target1, target2, targetdry, targetMagOff;  // rest, recoil, dry fire, magazine out
    float RotateInt = 6;        // degrees of roll of a shot
    float shakingFloat = 4;     // degrees of roll (and the blend) of a magazine change
    float smoothTime = 0.3f;    // seconds

    // --- working state ---
    rt::ObjectId target;
    float rotate = 0;           // degrees of roll the body turns toward
    float rotateFloat = 0.1f;   // roll blend per frame, clamped to 0..1
    rt::Vec3 velocity{0, 0, 0}; // world units per second

protected:
    void start() override;
    void update() override;

private:
    void settle(rt::ObjectId to, float roll, float blend, float smooth);
    rt::Sequence autoShot();
    rt::Sequence autoDry();
    rt::Sequence magOffSh();
    rt::Sequence magOnSh();
};

}  // namespace weapons
