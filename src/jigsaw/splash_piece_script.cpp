/*
 * Keeps the splash pieces still until one shared flag is set, then moves and turns them each
 * frame. A piece must be in place before start(), which takes its flight direction from its local
 * position. Enabling a piece clears the flag for all of them.
 */
#include "jigsaw/splash_piece_script.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/app.h"

namespace jigsaw {

using namespace splash_tuning;

namespace {

// Turns `from` towards `to` by at most `maxDegrees`, landing on it exactly.
rt::Quat rotateTowards(rt::Quat from, rt::Quat to, float maxDegrees) {
    // A quaternion and its negative are the same turn, so the sign is dropped. The cap keeps
    // rounding errors out of acos, which has no result above 1.
    const float cosHalf = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    if (angle <= maxDegrees || angle == 0) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace

SplashPieceScript::Statics& SplashPieceScript::statics(rt::App& app) { return app.shared().get<Statics>(); }

void SplashPieceScript::StartAnim() { statics(*rt::App::current()).doAnimate = true; }

void SplashPieceScript::awake() {
    bindFn("StartAnim", [](const rt::OpArg&) { StartAnim(); });
}

void SplashPieceScript::onEnable() { statics(app()).doAnimate = false; }

void SplashPieceScript::start() {
    const rt::Vec3 at = transform().localPosition();
    const rt::Vec3 flat{at.x, at.y, 0};
    const float length = glm::length(flat);
    // A piece exactly in the centre has no direction and would divide by zero, so it only turns.
    moveVector = length > 0 ? flat / length * flightSpeed : rt::Vec3(0);
    targetRot = {0, 0, app().random().range(0.0f, finalTurnMax)};
    rotSpeed = app().random().range(turnSpeedMin, turnSpeedMax);
}

void SplashPieceScript::update() {
    if (!statics(app()).doAnimate) return;
    const float dt = static_cast<float>(app().clock().deltaTime());
    transform().setLocalRotation(rotateTowards(transform().localRotation(), rt::eulerDegrees(targetRot), rotSpeed * dt));
    timer += dt * acceleration;
    transform().setLocalPosition(transform().localPosition() + moveVector * timer);
}

}  // namespace jigsaw
