/*
 * Swings the part by a share of the remaining turn: at 0.2, going from 0 to 90 reaches 18, then
 * 32.4 degrees.
 */
#include "weapons/locklerp.h"

#include <algorithm>

#include "runtime/core/game_object.h"

namespace weapons {

void locklerp::awake() { bind("rotateBure", &locklerp::setAngle); }

void locklerp::update() {
    const rt::Quat goal = rt::eulerDegrees({rotateBure, 0, 0});
    transform().setLocalRotation(glm::slerp(transform().localRotation(), goal, std::clamp(rotateFloat, 0.0f, 1.0f)));
}

}  // namespace weapons
