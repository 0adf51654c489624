#pragma once
// The camera most mini-games share: it follows `player` with a smooth damp on x and y (each fixed
// step), shakes (each frame while shakeTimer is 0 or more) and asks the host for a vibration.
// When it wakes, and each time it becomes active, it puts its object at (0, 0, -10), or at
// (0, 1, -10) in StickHero's scene.
//
// One per scene, on the camera object; the live one is Instance(). "Vibrate" is also an
// operation by name, so that it can be a delayed call.
#include "runtime/core/component.h"
#include "runtime/core/singleton.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class App;
}

namespace minigames {

class CameraFollow : public rt::Component, public rt::SingleInstance<CameraFollow> {
public:
    struct Statics {
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    rt::ObjectId player;      // followed; none: the camera stays where it is put
    float smoothTimeX = 0.2f; // seconds
    float smoothTimeY = 0.2f; // seconds
    bool stickHero = false;   // start height 1 instead of 0

    // --- state ---
    rt::Vec2 velocity{0, 0};  // world units per second, the follow's running velocity
    float shakeTimer = -1;    // seconds of shake left; it runs while this is 0 or more
    float shakeAmount = 0;    // world units, radius of the shake offset

    void ShakeCamera(float shakePwr, float shakeDur);
    void Vibrate();

protected:
    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void update() override;
    void onDestroy() override;
};

// Unity-style smooth damp: `current` eased towards `target` with a critically damped spring that
// takes about `smoothTime` seconds; `velocity` carries the motion from one step to the next.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace minigames
