#pragma once
// Fire-and-forget tweens by named arguments, the way iTween-style game code writes them:
//
//   rt::Tween::moveTo(card, {.position = {0, 2, 0}, .time = 0.4, .easing = rt::Easing::Spring,
//                            .onComplete = "Landed"});
//   rt::Tween::shakeScale(button, {0.2f, 0.2f, 0}, 0.3);
//
// Each object gets one TweenRunner (added on first use) that holds its tweens, at most one per
// property (position, rotation, scale): a new tween on a property replaces the running one. A
// tween starts in the frame after the call, counts its delay and then its time on scaled time
// (unless ignoreTimeScale), reads its start value when the delay is over and lands exactly on
// its end value. Deactivating or destroying the object stops its tweens where they are (shakes
// put their property back first). Calls on an inactive object are logged and ignored.
#include <cstdint>
#include <string>

#include "runtime/anim/easing.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/core/operation.h"

namespace rt {

class GameObject;

enum class LoopType : uint8_t {
    None,
    Loop,      // starts again from the start value
    PingPong,  // goes back and forth
};

struct TweenArgs {
    Vec3 position{0, 0, 0};               // moveTo/moveFrom: world units (the parent's with isLocal)
    Vec3 rotation{0, 0, 0};               // rotateTo/rotateFrom: Euler degrees; turns the shorter way per axis
    Vec3 scale{1, 1, 1};                  // scaleTo/scaleFrom: local scale
    Vec3 amount{0, 0, 0};                 // shakes: the largest offset, at the start, fading to none
    double time = 1;                      // seconds one run takes
    double delay = 0;                     // seconds before each run (a loop waits again before every cycle)
    Easing easing = Easing::EaseOutExpo;  // iTween's default; shakes fade linearly
    LoopType loop = LoopType::None;       // shakes never loop
    bool isLocal = false;                 // position and rotation in the parent's space
    bool ignoreTimeScale = false;         // true: counts unscaled time (pause menus)
    // Sent to the object (or to onCompleteTarget) at the end of every run: once for a tween that
    // does not loop, every cycle (ping-pong: every leg) for one that does.
    std::string onComplete{};
    OpArg onCompleteArg{};
    ObjectId onCompleteTarget{};  // invalid: the tweened object
};

class Tween {
public:
    // From the current position to args.position.
    static void moveTo(GameObject& object, const TweenArgs& args);
    // Jumps to args.position now and moves back to where it was.
    static void moveFrom(GameObject& object, const TweenArgs& args);
    static void rotateTo(GameObject& object, const TweenArgs& args);
    static void rotateFrom(GameObject& object, const TweenArgs& args);
    static void scaleTo(GameObject& object, const TweenArgs& args);
    static void scaleFrom(GameObject& object, const TweenArgs& args);
    // Random offsets of up to args.amount, fading to none over args.time; then the property is
    // exactly what it was when the shake began.
    static void shakePosition(GameObject& object, const TweenArgs& args);
    static void shakeScale(GameObject& object, const TweenArgs& args);
    static void shakeScale(GameObject& object, Vec3 amount, double seconds);

    // Stops every tween of the object where it is (a shake puts its property back first).
    static void stopTweens(GameObject& object);
    static bool isTweening(const GameObject& object);
};

}  // namespace rt
