/*
 * Turns the cylinder toward a target angle: openingSpin() and changes of the bullet count write
 * spinFloat, and update() eases the rotation toward it on each frame.
 */
#include "weapons/chamber_control.h"

#include "runtime/core/app.h"
#include "weapons/body_control.h"

namespace weapons {

using namespace chamber_tuning;

void ChamberControl::start() {
    test = BodyControl::statics(app()).bulletNum;
    startSequence(openingSpin(), "openingSpin");
}

rt::Sequence ChamberControl::openingSpin() {
    rotateFloat = blend;
    // The 30 passes add 36 degrees 28 times: after ten additions the angle is 360, and one pass
    // resets it without a wait.
    for (int i = 0; i < spinSteps; ++i) {
        if (spinFloat < 360) {
            spinFloat += degreesPerBullet;
            co_await rt::seconds(spinStepSeconds);
        } else {
            spinFloat = 0;
        }
    }
    spinFloat = 0;
}

void ChamberControl::update() {
    const int bullets = BodyControl::statics(app()).bulletNum;
    if (bullets != test) {
        spinFloat = static_cast<float>(bullets) * degreesPerBullet;
        test = bullets;
    }
    transform().setLocalRotation(glm::slerp(transform().localRotation(), rt::eulerDegrees({spinFloat, 0, 0}), rotateFloat));
}

}  // namespace weapons
