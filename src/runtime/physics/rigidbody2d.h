#pragma once
// A 2D body simulated by the app's Physics2D (Box2D underneath). Its colliders are the
// Collider2D components on its object and on the objects below it (down to the next body).
//
// The object's Transform is the truth for placement: before each fixed step, a position or z
// rotation that game code gave the Transform moves the body there (a teleport, velocity kept);
// after the step, dynamic and kinematic bodies write their pose back (x, y and the z rotation;
// z and the other rotations stay as they were).
//
// The body exists from awake to onDestroy. It is out of the simulation while its object is
// inactive, while this component is disabled and while `simulated` is off; it keeps its velocity
// meanwhile. Every call is allowed at any time, contact callbacks included; changes made in a
// callback act in the next step.
#include <cstdint>

#include "runtime/core/component.h"
#include "runtime/core/math.h"

class b2Body;

namespace rt {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D {
    Force,    // newtons (or newton-metres), spread over the next step
    Impulse,  // newton-seconds, at once
};

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);

    Vec2 velocity() const;              // world units per second
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;      // degrees per second, counter-clockwise
    void setAngularVelocity(float degreesPerSecond);

    // Dynamic bodies only (ignored by the others, as in Box2D).
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // Box2D units: newton-metres (Force) or kg·m²/s (Impulse); angular velocity is in radians
    // inside, so an impulse of I·(π/180) turns the body by one more degree per second.
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // The body goes there during the next step, with the velocity that takes it there, so what
    // it meets is pushed (kinematic bodies end exactly there). Its own velocity comes back after.
    void movePosition(Vec2 worldPosition);
    void moveRotation(float degrees);

    // Kilograms. From the colliders' density until set; setMass fixes it (a positive value),
    // useAutoMass(true) goes back to the densities. Static and kinematic bodies report 0.
    float mass() const;
    void setMass(float kilograms);
    void setUseAutoMass(bool automatic);
    bool useAutoMass() const { return fixedMass_ <= 0; }
    float inertia() const;              // kg·m² about the centre of mass
    Vec2 worldCenterOfMass() const;

    float drag() const { return drag_; }                 // 1/seconds, linear damping
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }   // 1/seconds
    void setAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool frozen);
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);
    // Drawn between physics steps: each frame the Transform shows the pose blended from before the
    // last fixed step to after it, by how far the frame is into the next step (one step behind
    // the simulation, but smooth at any frame rate). Off: the Transform jumps once a step.
    // Moving the Transform by hand still teleports the body.
    bool interpolation() const { return interpolate_; }
    void setInterpolation(bool on) { interpolate_ = on; }

    // Swept collision for fast bodies (Box2D's bullets).
    bool continuousCollision() const { return continuous_; }
    void setContinuousCollision(bool on);

    // Where the body is now (after the last step, or a teleport since).
    Vec2 position() const;              // world units
    float rotation() const;             // degrees, counter-clockwise, not wrapped
    // Moves the body and its Transform at once (a teleport: velocity kept, nothing pushed).
    void setPosition(Vec2 worldPosition);
    void setRotation(float degrees);

    bool isAwake() const;
    void wakeUp();
    void sleep();

    // The Box2D body, for joints and other extras; null before awake and after onDestroy.
    // Its fixtures and user data belong to the runtime.
    b2Body* body() const { return body_; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class Physics2D;

    void refreshEnabled();
    void applyMass();
    void createBody();

    b2Body* body_ = nullptr;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float fixedMass_ = 0;               // kilograms; 0: from the densities
    bool freezeRotation_ = false;
    bool simulated_ = true;
    bool continuous_ = false;
    bool interpolate_ = false;
    bool stepFromKnown_ = false;        // a step has run since the body was made
    Vec2 stepFromPosition_{0, 0};       // the body's pose before the last step
    float stepFromAngle_ = 0;           // radians
    Vec2 velocity_{0, 0};               // kept while there is no body
    float angularVelocity_ = 0;         // degrees per second, likewise

    // Pending moves, applied in the next step.
    bool movePending_ = false;
    bool rotatePending_ = false;
    Vec2 moveTarget_{0, 0};
    float rotateTarget_ = 0;            // degrees
    Vec2 savedVelocity_{0, 0};
    float savedAngularVelocity_ = 0;    // radians per second (Box2D's)
    bool moving_ = false;               // a move is under way in this step

    // What the Transform said when the body and it last agreed, to see game code's changes.
    Vec2 syncedPosition_{0, 0};
    float syncedAngle_ = 0;             // degrees, the Transform's z rotation as it reads back
    Vec2 bodyPosition_{0, 0};           // the body's pose at that moment
    float bodyAngle_ = 0;               // radians
};

}  // namespace rt
