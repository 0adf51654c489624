/*
 * Turns the class-wide flags into motion. Each frame update takes the raised flags and either
 * calls settle directly (the two slide flags) or starts a sequence that calls it now and again
 * after a hold. settle only stores a goal; the end of update does the moving, so whichever settle
 * ran last decides where the body heads.
 */
#include "weapons/shake.h"

#include <algorithm>

#include "runtime/core/app.h"
#include "shell/the_game.h"

namespace weapons {

using namespace shake_tuning;

// The floor on smoothTime keeps omega finite. e approximates exp(-k): at smoothTime 0.1 and a step
// of 1/60 s, omega is 20, k is 0.333 and e is 0.717, so a body at rest 1 unit away ends the step
// 0.956 away.
rt::Vec3 smoothDamp(rt::Vec3 current, rt::Vec3 goal, rt::Vec3& velocity, float smoothTime, float deltaTime) {
    const float T = std::max(smoothTime, 1e-4f);
    const float omega = 2.0f / T;
    const float k = omega * deltaTime;
    const float e = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    const rt::Vec3 change = current - goal;
    const rt::Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    rt::Vec3 next = goal + (change + temp) * e;
    if (glm::dot(goal - current, next - goal) > 0) {
        next = goal;
        velocity = rt::Vec3(0);
    }
    return next;
}

shake::Statics& shake::statics(rt::App& app) { return app.shared().get<Statics>(); }

void shake::start() { target = target1; }

void shake::settle(rt::ObjectId to, float roll, float blend, float smooth) {
    target = to;
    rotate = roll;
    rotateFloat = blend;
    smoothTime = smooth;
}

void shake::update() {
    Statics& s = statics(app());
    auto take = [](bool& flag) {
        const bool was = flag;
        flag = false;
        return was;
    };
    // With reduce motion the asks are taken and the body stays at rest.
    const bool still = shell::_TheGame::statics(app()).reduceMotion;
    // take stands left of the && so a flag is cleared even when the motion is refused. If both
    // slide flags are up, the forward one settles last and wins.
    if (take(s.shakeBackBool) && !still) settle(targetMagOff, slideBackRoll, restBlend, slideBackSmooth);
    if (take(s.shakeFwdBool) && !still) settle(target1, 0, restBlend, slideForwardSmooth);
    if (take(s.fire) && !still) startSequence(autoShot(), "auto");
    if (take(s.dryfire) && !still) startSequence(autoDry(), "autoDry");
    if (take(s.magOff) && !still) startSequence(magOffSh(), "magOffSh");
    if (take(s.magOn) && !still) startSequence(magOnSh(), "magOnSh");

    const float dt = static_cast<float>(app().clock().deltaTime());
    if (auto* goal = scene().resolve(target))
        transform().setPosition(smoothDamp(transform().position(), goal->transform().position(), velocity, smoothTime, dt));
    const rt::Quat roll = rt::eulerDegrees({0, 0, rotate});
    // The clamp matters: magazine changes pass blends of 356 and 4, which become 1.
    transform().setRotation(glm::slerp(transform().rotation(), roll, std::clamp(rotateFloat, 0.0f, 1.0f)));
}

rt::Sequence shake::autoShot() {
    settle(target2, RotateInt, 1, shotSmooth);
    co_await rt::seconds(shotHold);
    settle(target1, 0, restBlend, shotSettleSmooth);
}

rt::Sequence shake::autoDry() {
    settle(targetdry, RotateInt / dryRollShare, dryBlend, drySmooth);
    co_await rt::seconds(dryHold);
    settle(target1, 0, drySettleBlend, drySmooth);
}

// With shakingFloat 4 the roll is 356 degrees, the mirror of magOnSh's 4.
rt::Sequence shake::magOffSh() {
    // The blend takes the angle's own number: any magazine roll of a degree or more turns at once.
    settle(targetMagOff, 360 - shakingFloat, 360 - shakingFloat, magazineSmooth);
    co_await rt::seconds(magazineHold);
    settle(target1, 0, restBlend, magazineSettleSmooth);
}

rt::Sequence shake::magOnSh() {
    co_await rt::seconds(statics(app()).waitShake);
    settle(targetdry, shakingFloat, shakingFloat, magazineSmooth);
    co_await rt::seconds(magazineHold);
    settle(target1, 0, restBlend, magazineSettleSmooth);
}

}  // namespace weapons
