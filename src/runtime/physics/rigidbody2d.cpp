/*
 * Passes settings, forces and poses on to the Box2D body in body_, while the setters also store
 * their value in the component, so it can be set and read while there is no body. Physics2D
 * attaches the body in awake and takes it away in onDestroy. Changes that disturb the mass end in
 * applyMass, and changes to whether the body takes part end in refreshEnabled. movePosition and
 * moveRotation only record a target for the next step, whereas setPosition and setRotation act at
 * once. Angles are degrees here and radians in Box2D.
 */
#include "runtime/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/physics/physics2d.h"
#include "runtime/core/scene.h"

namespace rt {
namespace {

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Dynamic leaves the switch for the final return, so a value outside the enum also gives a dynamic
// body.
b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::awake() {
    scene().registry<Rigidbody2D>().push_back(this);
    app().physics2d().addBody(*this);
}

void Rigidbody2D::onEnable() { refreshEnabled(); }
void Rigidbody2D::onDisable() { refreshEnabled(); }

void Rigidbody2D::onDestroy() {
    app().physics2d().removeBody(*this);
    std::erase(scene().registry<Rigidbody2D>(), this);
}

// Enabling, disabling and setSimulated all come through here, so switching one condition on cannot
// override another that is still off.
void Rigidbody2D::refreshEnabled() {
    if (body_) app().physics2d().setBodyEnabled(*this, isActiveAndEnabled() && simulated_);
}

void Rigidbody2D::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    // With no fixed mass, the reset above has already restored the mass given by the densities,
    // which is what setUseAutoMass(true) relies on.
    if (fixedMass_ <= 0) return;
    b2MassData data;
    body_->GetMassData(&data);
    // Keep the shapes' distribution: scaling the inertia about the origin by the mass ratio
    // scales it about the centre of mass alike.
    const float ratio = data.mass > 0 ? fixedMass_ / data.mass : 0;
    // Shapes of mass 2 and inertia 3 under a fixed mass of 4 give ratio 2 and inertia 6.
    data.I *= ratio;
    data.mass = fixedMass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(toB2(type));
    // Box2D recomputes the mass from the densities when the type changes, so a fixed mass has to
    // be put back.
    applyMass();
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? toVec(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (!finite(velocity)) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(toB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

// Without a body the force is dropped, not kept for later. The `true` arguments wake a sleeping
// body, which would otherwise ignore the push.
void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || !finite(force)) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(toB2(force), true);
    else body_->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!body_ || !finite(force) || !finite(worldPoint)) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
    else body_->ApplyForce(toB2(force), toB2(worldPoint), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!body_ || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

// A second call before the step replaces the first target.
void Rigidbody2D::movePosition(Vec2 worldPosition) {
    if (!finite(worldPosition)) return;
    movePending_ = true;
    moveTarget_ = worldPosition;
}

void Rigidbody2D::moveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    rotatePending_ = true;
    rotateTarget_ = degrees;
}

float Rigidbody2D::mass() const {
    app().physics2d().syncTransforms();  // colliders added since the last step count
    return body_ ? body_->GetMass() : fixedMass_;
}

void Rigidbody2D::setMass(float kilograms) {
    // The negated comparison also catches NaN, which a plain `<= 0` would let through.
    if (!(kilograms > 0) || !std::isfinite(kilograms)) {
        logWarning("Rigidbody2D on '", gameObject().name(), "': mass ", kilograms, " is not positive; kept");
        return;
    }
    fixedMass_ = kilograms;
    applyMass();
}

void Rigidbody2D::setUseAutoMass(bool automatic) {
    if (!automatic) {
        // Freezes the mass the body has now: one weighing 3 by its densities stays at 3 when
        // colliders change later. Without a positive mass to take over it becomes 1, and a mass
        // already fixed is kept.
        if (fixedMass_ <= 0) fixedMass_ = body_ && body_->GetMass() > 0 ? body_->GetMass() : 1;
        return;
    }
    fixedMass_ = 0;
    applyMass();
}

float Rigidbody2D::inertia() const {
    app().physics2d().syncTransforms();
    // Box2D gives the inertia about the body's origin; the parallel axis theorem moves it to the
    // centre of mass. Inertia 20, mass 2 and a centre 3 units away give 20 - 2 * 9 = 2.
    return body_ ? body_->GetInertia() - body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter())
                 : 0;
}

Vec2 Rigidbody2D::worldCenterOfMass() const { return body_ ? toVec(body_->GetWorldCenter()) : position(); }

void Rigidbody2D::setDrag(float drag) {
    if (!(drag >= 0)) return;
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    if (!(drag >= 0)) return;
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::setFreezeRotation(bool frozen) {
    freezeRotation_ = frozen;
    if (!body_) return;
    body_->SetFixedRotation(frozen);
    // SetFixedRotation recomputes the mass from the densities too.
    applyMass();
}

void Rigidbody2D::setSimulated(bool on) {
    simulated_ = on;
    refreshEnabled();
}

void Rigidbody2D::setContinuousCollision(bool on) {
    continuous_ = on;
    if (body_) body_->SetBullet(on);
}

Vec2 Rigidbody2D::position() const {
    if (body_) return toVec(body_->GetPosition());
    const Vec3 p = transform().position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return body_ ? glm::degrees(body_->GetAngle()) : physics2d::planarAngle(transform().rotation());
}

void Rigidbody2D::setPosition(Vec2 worldPosition) {
    if (!finite(worldPosition)) return;
    Transform& t = transform();
    t.setPosition({worldPosition.x, worldPosition.y, t.position().z});
    if (!body_) return;
    // Read back rather than reusing the argument, because later comparisons are made with what the
    // Transform reports, which can differ by rounding.
    const Vec3 back = t.position();
    body_->SetTransform(toB2(worldPosition), body_->GetAngle());
    body_->SetAwake(true);
    // Recording both poses as agreed keeps this move from being taken for a change that game code
    // made to the Transform.
    syncedPosition_ = {back.x, back.y};
    bodyPosition_ = toVec(body_->GetPosition());
    // A teleport: the drawn pose starts from here, not from where the last step began.
    stepFromPosition_ = bodyPosition_;
}

void Rigidbody2D::setRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    Transform& t = transform();
    // The x and y angles are kept; only the turn about z is replaced.
    const Vec3 e = t.eulerAngles();
    t.setEulerAngles({e.x, e.y, degrees});
    if (!body_) return;
    body_->SetTransform(body_->GetPosition(), glm::radians(degrees));
    body_->SetAwake(true);
    syncedAngle_ = physics2d::planarAngle(t.rotation());
    bodyAngle_ = body_->GetAngle();
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}
void Rigidbody2D::sleep() {
    // Box2D also zeroes the velocities and pending forces here, so a later wakeUp does not resume
    // the old motion.
    if (body_) body_->SetAwake(false);
}

}  // namespace rt
