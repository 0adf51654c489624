/*
 * Eases the camera towards the player in fixedUpdate() and adds a random offset in update() while
 * a shake lasts. Both write the same transform, and `velocity` carries the follow from step to
 * step.
 */
#include "minigames/camera_follow.h"

#include <algorithm>

#include "host/host_bridge.h"
#include "runtime/core/app.h"
#include "runtime/core/singleton.h"

namespace minigames {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // A step of zero leaves both the position and the velocity as they were.
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // With 0.2 s of smoothing and a 0.02 s step, x is 0.2 and decay about 0.819. From rest at 0
    // towards 1, the output is about 0.017 and the velocity about 1.64.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target: the spring lands on it instead.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

CameraFollow::Statics& CameraFollow::statics(rt::App& app) { return app.shared().get<Statics>(); }

void CameraFollow::awake() {
    if (!claimInstance()) return;
    bind("Vibrate", &CameraFollow::Vibrate);
}

void CameraFollow::onEnable() { transform().setPosition({0, stickHero ? 1.0f : 0.0f, -10}); }

void CameraFollow::onDestroy() { releaseInstance(); }

void CameraFollow::ShakeCamera(float shakePwr, float shakeDur) {
    shakeTimer = shakeDur;
    shakeAmount = shakePwr;
}

void CameraFollow::Vibrate() { host::HostBridge::call("Vibrate"); }

void CameraFollow::fixedUpdate() {
    const rt::GameObject* target = scene().resolve(player);
    if (!target) return;
    const float dt = static_cast<float>(app().clock().deltaTime());
    const rt::Vec3 at = transform().position();
    const rt::Vec3 goal = target->transform().position();
    const float x = smoothDamp(at.x, goal.x, velocity.x, smoothTimeX, dt);
    const float y = smoothDamp(at.y, goal.y, velocity.y, smoothTimeY, dt);
    // Depth is kept, so the follow never moves the camera along z.
    transform().setPosition({x, y, at.z});
}

void CameraFollow::update() {
    if (shakeTimer < 0) return;
    rt::Random& random = app().random();
    rt::Vec2 offset;
    do {
        // Points outside the unit circle, such as (0.9, 0.9), are drawn again, which keeps the
        // offset within shakeAmount in every direction.
        offset = {random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
    } while (glm::dot(offset, offset) > 1);
    transform().translate(rt::Vec3(offset * shakeAmount, 0));
    shakeTimer -= static_cast<float>(app().clock().deltaTime());
}

}  // namespace minigames
