/*
 * Turns a press, drag and release into a shot, and keeps the ball in the shooter's mouth between
 * shots. update is the driver: a press fixes the anchor, holding calls aimAt to turn the barrel
 * and lay the dots, and release calls throwBall, which schedules delayThrowBall. firing_ covers
 * the wait before the shot and the shared isBallThrown the flight after it; while either is set no
 * new aim begins. The ball's id is shared by the cannons through Statics.
 */
#include "minigames/ballshoot/cannon_script.h"

#include <cmath>

#include "minigames/ballshoot/ball_shoot_main.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/physics2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"

namespace minigames {

using namespace cannon_tuning;

namespace {

constexpr float degreesPerRadian = 180 / 3.14159265f;

}  // namespace

CannonScript::Statics& CannonScript::statics(rt::App& app) { return app.shared().get<Statics>(); }

void CannonScript::awake() {
    Statics& s = statics(app());
    s.Instance = this;
    // Stored only if it resolves, so a cannon with no ball set does not wipe the id another one
    // has shared.
    if (scene().resolve(ballObject)) s.ball = ballObject;
    bind("DeactivateDots", &CannonScript::DeactivateDots);
    bind("createBall", &CannonScript::createBall);
    bind("throwBall", &CannonScript::throwBall);
    bind("delayThrowBall", &CannonScript::delayThrowBall);
    bind("ActivateCollider", &CannonScript::ActivateCollider);
    bind("ballIn", &CannonScript::ballIn);
}

void CannonScript::onEnable() {
    // The entries are used without a check, so walls must hold no null pointers.
    for (rt::Collider2D* wall : walls) wall->setEnabled(false);
}

void CannonScript::onDisable() {
    for (rt::Collider2D* wall : walls) wall->setEnabled(true);
    // Drops a held press or pending shot, so that it does not carry over to this cannon's next
    // turn.
    settle();
}

void CannonScript::onDestroy() {
    Statics& s = statics(app());
    // Only the cannon that is registered clears the pointer; destroying the other one leaves it
    // standing.
    if (s.Instance == this) s.Instance = nullptr;
}

rt::GameObject* CannonScript::ball() const { return scene().resolve(statics(app()).ball); }

void CannonScript::DeactivateDots() {
    for (rt::ObjectId id : trajectoryPoints)
        if (rt::GameObject* dot = scene().resolve(id)) dot->setActive(false);
}

// The scene's one ball is moved and shown, never destroyed: a ball that is gone anyway is made
// again from its template.
void CannonScript::createBall() {
    if (ball()) return;
    if (rt::GameObject* made = scene().instantiate("BallPrefb")) statics(app()).ball = made->id();
}

// The ball waits `drop` under the cannon's pivot, still, its collider off until the shot.
void CannonScript::holdBall(float drop, bool deactivateFirst) {
    rt::GameObject* b = ball();
    if (!b) return;
    const rt::Vec3 at = transform().position();
    b->transform().setPosition({at.x, at.y - drop, ballDepth});
    if (auto* body = b->getComponent<rt::Rigidbody2D>()) {
        body->setGravityScale(0);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        // The body is moved along with the transform, so that both agree on where the ball is.
        body->setPosition({at.x, at.y - drop});
    }
    if (deactivateFirst) b->setActive(false);
    else b->setActive(true);
}

rt::Vec2 CannonScript::fingerPoint() const {
    if (aimByKeys_) return keyFinger_;
    const rt::Camera* camera = rt::Camera::main(scene());
    if (!camera) return lastFinger_;
    const rt::Vec2 screen = app().input().pointerPosition();
    // The depth is the camera's distance from the z 0 plane: a camera at z -10 gives 10.
    const rt::Vec3 world = camera->screenToWorldPoint({screen.x, screen.y, -camera->transform().position().z});
    return {world.x, world.y};
}

rt::Vec2 CannonScript::GetForceFrom(rt::Vec2 from, rt::Vec2 to) const { return (from - to) * power; }

void CannonScript::update() {
    BallShootMain* game = BallShootMain::Instance(app());
    MiniGameFrame* frame = game ? game->frame() : nullptr;
    if (!frame) return;
    Statics& s = statics(app());
    rt::GameObject* b = ball();
    // The ball waits in the shooter's mouth whenever it is not in flight.
    if (b && !b->activeSelf() && frame->gameOn && !s.isBallThrown && !firing_) holdBall(restDrop, false);
    // Comes after the hold above, so a waiting ball is put in place before any press is looked at.
    if (!frame->gameOn || s.isBallThrown || firing_) return;

    if (frame->pressBegan() && !isPressed) {
        isPressed = true;
        aimByKeys_ = !frame->pointerHeld();
        const rt::Vec2 cannon{transform().position().x, transform().position().y};
        // The key finger starts on the cannon itself and has to be set before fingerPoint reads
        // it. Every key aim therefore begins with the same force, whatever was aimed before.
        keyFinger_ = cannon;
        lastFinger_ = fingerPoint();
        inputStartPos = lastFinger_ + anchorOffset;
        for (int i = 0; i < numOfTrajectoryPoints && i < static_cast<int>(trajectoryPoints.size()); ++i)
            if (rt::GameObject* dot = scene().resolve(trajectoryPoints[static_cast<size_t>(i)])) dot->setActive(true);
        // holdBall gives up when there is no ball, so a lost one is remade first.
        if (!ball()) createBall();
        holdBall(waitDrop, true);
    }
    if (!isPressed) return;
    if (frame->pressHeld()) {
        if (aimByKeys_) {
            const rt::Input& input = app().input();
            const float step = keyAimSpeed * static_cast<float>(app().clock().deltaTime());
            // The arrows move the aiming finger the other way: Right aims further right.
            if (input.keyHeld(rt::Key::Right)) keyFinger_.x -= step;
            if (input.keyHeld(rt::Key::Left)) keyFinger_.x += step;
            if (input.keyHeld(rt::Key::Up)) keyFinger_.y -= step;
            if (input.keyHeld(rt::Key::Down)) keyFinger_.y += step;
        }
        lastFinger_ = fingerPoint();
        aimAt(lastFinger_);
    }
    // The second test also ends the aim if the press is gone without a reported end. When
    // pressHeld is already false, lastFinger_ was not updated this frame, so the shot uses the
    // force of the last arc drawn.
    if (frame->pressEnded() || !frame->pressHeld()) {
        isPressed = false;
        DeactivateDots();
        throwBall();
    }
}

void CannonScript::aimAt(rt::Vec2 finger) {
    // Dragging 1 left and 1 down from the press gives an offset of (1.5, 2.5), and at power 3 a
    // force of (4.5, 7.5).
    const rt::Vec2 force = GetForceFrom(inputStartPos, finger);
    transform().setLocalEulerAngles({0, 0, std::atan2(force.y, force.x) * degreesPerRadian});
    const rt::GameObject* b = ball();
    const auto* body = b ? b->getComponent<rt::Rigidbody2D>() : nullptr;
    // An impulse divided by mass is the launch speed, which is what the arc needs. A missing body
    // or a mass that is not positive counts as 1, which avoids dividing by zero.
    const float mass = body && body->mass() > 0 ? body->mass() : 1;
    setTrajectoryPoints(transform().position(), force / mass);
}

void CannonScript::setTrajectoryPoints(rt::Vec3 start, rt::Vec2 velocity) {
    const float speed = std::hypot(velocity.x, velocity.y);
    const float angle = std::atan2(velocity.y, velocity.x);
    const rt::Vec2 gravity = app().physics2d().gravity();
    // Only gravity's strength is used and it is taken to pull straight down. The arc fits the
    // flight because delayThrowBall sets the gravity scale to 1.
    const float g = std::hypot(gravity.x, gravity.y);
    const int count = std::min(numOfTrajectoryPoints, static_cast<int>(trajectoryPoints.size()));
    for (int i = 0; i < count; ++i) {
        rt::GameObject* dot = scene().resolve(trajectoryPoints[static_cast<size_t>(i)]);
        if (!dot) continue;
        // The first dot is 0.1 s into the flight, not at the cannon. With launch speed (1.5, 4.5)
        // and g 10, the second dot, at 0.2 s, is 0.3 across and 0.9 - 0.2 = 0.7 up.
        const float t = dotStep * static_cast<float>(i + 1);
        dot->transform().setPosition({start.x + speed * t * std::cos(angle),
                                      start.y + speed * t * std::sin(angle) - 0.5f * g * t * t, dotDepth});
        dot->setActive(true);
        // Turns the dot along the path: in the same example the upward speed has dropped to 2.5,
        // so it points along (1.5, 2.5).
        dot->transform().setLocalEulerAngles({0, 0, std::atan2(velocity.y - t * g, velocity.x) * degreesPerRadian});
    }
}

void CannonScript::throwBall() {
    // Set at once, so that during the 0.2 s wait update neither starts another aim nor puts the
    // ball back to rest.
    firing_ = true;
    invoke("delayThrowBall", throwDelay);
    const bool first = BallShootMain::statics(app()).activeCannon0;
    if (rt::Animator* shooter = first ? cannon0 : cannon1) shooter->play("cannonAnim", 0);
    invoke("ActivateCollider", colliderDelay);
}

void CannonScript::ActivateCollider() {
    if (rt::GameObject* b = ball())
        if (auto* collider = b->getComponent<rt::Collider2D>()) collider->setEnabled(true);
}

void CannonScript::delayThrowBall() {
    BallShootMain* game = BallShootMain::Instance(app());
    rt::GameObject* b = ball();
    // The run may have ended during the wait, so the state is checked again before firing.
    if (!b || !game || !game->frame() || !game->frame()->gameOn) return;
    b->setActive(true);
    if (auto* body = b->getComponent<rt::Rigidbody2D>()) {
        body->setGravityScale(1);
        // The same force aimAt drew the arc from, since neither point changes after release.
        body->addForce(GetForceFrom(inputStartPos, lastFinger_), rt::ForceMode2D::Impulse);
    }
    // Takes over from firing_ in blocking new aims, until stopBall clears it.
    statics(app()).isBallThrown = true;
    firing_ = false;
    game->shotFired();
}

void CannonScript::ballIn() {
    // The catcher is the cannon that did not fire, picked by the shared flag and not by which
    // object this is. It must be called before the roles swap.
    const bool first = BallShootMain::statics(app()).activeCannon0;
    if (rt::Animator* catcher = first ? cannon1 : cannon0) catcher->play("cannonAnimback", 0);
}

}  // namespace minigames
