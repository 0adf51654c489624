#pragma once
// The 2D physics of the app's scene, on Box2D: one world, stepped by the App once per fixed step
// (after fixedUpdate), holding the bodies of the Rigidbody2D components and the shapes of the
// Collider2D components (see rigidbody2d.h and collider2d.h for what they promise).
//
// A step: game code's Transform changes go to the bodies and colliders → pending moves start →
// the world steps → poses go back to the Transforms → contact callbacks. Contacts that began or
// ended in the step reach, on each side, every active, enabled component of the collider's
// object, and of its rigidbody's object when that is another one: onCollisionEnter2D /
// onCollisionExit2D between two solids, onTriggerEnter2D / onTriggerExit2D when either is a
// trigger. Callbacks may do anything: destroying is deferred by the scene anyway, and changes to
// bodies and colliders act in the next step. A collider destroyed while touching sends the other
// side its exit then and there (unless that side is being destroyed too).
//
// Queries see the world as it is at the call, game code's latest Transform changes included.
// They hit triggers too unless queriesHitTriggers is off. Layer masks pick objects by
// GameObject::layer (bit n = layer n).
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/math.h"

class b2World;
class b2Body;
class b2Fixture;

namespace rt {

class App;
class GameObject;
class Collider2D;
class Rigidbody2D;
class ContactTracker2D;
struct ContactEvent2D;
struct Affine2;

namespace physics2d {
constexpr Vec2 defaultGravity{0, -9.81f};  // world units per second squared
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr float maxRayDistance = 1e5f;     // world units: what an unlimited ray reaches
constexpr uint32_t allLayers = 0xffffffffu;

// The rotation around z, in degrees [0, 360), that a 2D body takes from a 3D rotation.
float planarAngle(Quat rotation);
}  // namespace physics2d

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null: nothing was hit
    Vec2 point{0, 0};                // world units
    Vec2 normal{0, 0};               // unit, out of the surface; against the ray when it starts inside
    float distance = 0;              // world units from the origin
    float fraction = 0;              // of the ray's length
    explicit operator bool() const { return collider != nullptr; }
    GameObject& gameObject() const;
    Rigidbody2D* rigidbody() const;
};

class Physics2D {
public:
    explicit Physics2D(App& app);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);  // world units per second squared
    bool queriesHitTriggers = true;

    // One fixed step of `dt` scaled seconds; 0 (or less) only brings the world up to date.
    void step(float dt);
    // Brings bodies and shapes up to date with the Transforms and the colliders' fields now.
    // Steps and queries do it themselves.
    void syncTransforms();
    // Shows the bodies that interpolate (Rigidbody2D::setInterpolation) `fraction` (0..1) of the
    // way from their pose before the last step to their pose after it. The App calls it once a
    // frame after the fixed steps, so updates and drawing see the blended pose.
    void interpolate(float fraction);

    // The object of the topmost collider under a screen point, seen through the main camera
    // (on the z = 0 plane for a perspective camera); null when there is none.
    GameObject* pick(Vec2 screenPoint);

    // The topmost collider containing the point: nearest the camera (smallest world z), the one
    // that woke last on a tie. Null when none does.
    Collider2D* overlapPoint(Vec2 worldPoint, uint32_t layerMask = physics2d::allLayers);
    // Every collider containing the point, each once, in no particular order (`out` is cleared).
    void overlapPointAll(Vec2 worldPoint, std::vector<Collider2D*>& out, uint32_t layerMask = physics2d::allLayers);
    // The topmost collider overlapping a circle / a box (size in world units, turned by
    // `angleDegrees`), or null.
    Collider2D* overlapCircle(Vec2 center, float radius, uint32_t layerMask = physics2d::allLayers);
    void overlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out,
                          uint32_t layerMask = physics2d::allLayers);
    Collider2D* overlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t layerMask = physics2d::allLayers);

    // The nearest collider along the ray within `distance` world units. A ray that starts inside
    // a collider hits it at once (fraction 0). A zero direction hits nothing.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = physics2d::maxRayDistance,
                         uint32_t layerMask = physics2d::allLayers);
    // Every collider along the ray, once each at its nearest hit, nearest first (`out` is cleared).
    void raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& out,
                    uint32_t layerMask = physics2d::allLayers);

    // The Box2D world, for joints and other extras. Bodies and fixtures the runtime made stay
    // the runtime's: never destroy them. Not to be used from inside Box2D callbacks.
    b2World& world() { return *world_; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class FixtureSink;

    // From the components.
    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    void setBodyEnabled(Rigidbody2D& rb, bool enabled);
    void addCollider(Collider2D& collider);
    void detachCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    bool touching(const Collider2D& a, const Collider2D& b) const;

    void syncBody(Rigidbody2D& rb);
    void syncCollider(Collider2D& collider);
    void rebuild(Collider2D& collider, b2Body* target, Rigidbody2D* rb, const Affine2& placement);
    void destroyFixtures(Collider2D& collider);
    void destroyOwnBody(Collider2D& collider);
    void destroyBody(b2Body* body);
    void flushDoomed();
    void beginMove(Rigidbody2D& rb, float dt);
    void endMove(Rigidbody2D& rb);
    void writeBack(Rigidbody2D& rb);
    void dispatchContacts();
    void deliver(const ContactEvent2D& event, bool toSideA);
    bool accepts(const Collider2D* collider, uint32_t layerMask) const;
    Collider2D* topmost(Collider2D* a, Collider2D* b) const;

    App& app_;
    std::unique_ptr<ContactTracker2D> contacts_;
    std::unique_ptr<b2World> world_;
    std::vector<ContactEvent2D> events_;        // reused every step
    std::vector<b2Fixture*> doomedFixtures_;    // asked to go while the world was locked
    std::vector<b2Body*> doomedBodies_;
    uint64_t nextSerial_ = 1;
    uint64_t removals_ = 0;                     // colliders gone so far, to spot it mid-dispatch
};

}  // namespace rt
