/*
 * Keeps a Box2D world matched to the scene's Transforms and component fields, and carries the
 * results back. A step first syncs bodies and colliders, turns pending moves into velocities, runs
 * the world, writes poses to the Transforms and last sends out the contact events. Each body
 * remembers two poses: the one its Transform last read, which reveals moves by game code, and the
 * one Box2D last gave, which reveals simulated motion. While the world is locked, destruction goes
 * to the doomed lists and is carried out at a later sync.
 */
#include "runtime/physics/physics2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/core/app.h"
#include "runtime/physics/box2d_callbacks.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/collision2d.h"
#include "runtime/physics/contact_tracker2d.h"
#include "runtime/core/log.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/core/scene.h"

namespace rt {
namespace {

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool finitePose(Vec3 p, float angle) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(angle); }

b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

Mat4 localMatrix(const Transform& t) {
    return glm::translate(Mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Mat4(1), t.localScale());
}

// The collider's local space in the frame of the body on `bodyTransform` (its object or an
// ancestor). Built from the local values below the body, so a moving body does not change it.
Affine2 placementIn(const Transform& colliderTransform, const Transform& bodyTransform) {
    // Box2D bodies have no scale, so the body's own scale goes into the placement. With body scale
    // (2, 1) and a child at local (3, 0), t is (6, 0) and x is (2, 0). A collider on the body's
    // own object skips the loop and gets the scale alone.
    const Vec3 s = bodyTransform.lossyScale();
    Mat4 below(1);
    for (const Transform* t = &colliderTransform; t && t != &bodyTransform; t = t->parent())
        below = localMatrix(*t) * below;
    const Mat4 m = glm::scale(Mat4(1), Vec3(s.x, s.y, 1)) * below;
    return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])};
}

// Wakes what touches the body now (it is about to lose a fixture, move away or stop).
void wakeTouching(b2Body* body, const b2Fixture* only = nullptr) {
    // Contacts exist as soon as the broad-phase boxes overlap, so near neighbours that do not
    // quite touch may wake as well.
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        const b2Contact* c = e->contact;
        if (only && c->GetFixtureA() != only && c->GetFixtureB() != only) continue;
        e->other->SetAwake(true);
    }
}

// Wakes the sleeping bodies where the body's fixtures now are: Box2D leaves a sleeping body
// sleeping when a static shape appears or moves into it.
void wakeAround(b2Body* body) {
    b2World* world = body->GetWorld();
    auto wake = [body](b2Fixture* f) {
        if (f->GetBody() != body) f->GetBody()->SetAwake(true);
        return true;
    };
    FixtureQuery query(wake);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        world->QueryAABB(&query, box);
    }
}

// Hull of the points with Box2D's limits in mind (its own hull step asserts on degenerate
// input): points within a linear slop merge, straight points go, too little area is nothing.
int engineHull(const Vec2* points, int count, std::array<b2Vec2, b2_maxPolygonVertices>& out) {
    std::array<Vec2, b2_maxPolygonVertices> unique;
    int n = 0;
    // At most b2_maxPolygonVertices distinct points are kept; later ones are not looked at. One
    // non-finite point among those read rejects the whole piece.
    for (int i = 0; i < count && n < b2_maxPolygonVertices; ++i) {
        const Vec2 p = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return 0;
        bool near = false;
        for (int j = 0; j < n && !near; ++j) near = glm::distance(p, unique[j]) < b2_linearSlop;
        if (!near) unique[n++] = p;
    }
    if (n < 3) return 0;
    // The chains below rely on this order: by x, then by y.
    std::sort(unique.begin(), unique.begin() + n, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::array<Vec2, 2 * b2_maxPolygonVertices> hull;
    int h = 0;
    for (int pass = 0; pass < 2; ++pass) {  // monotone chain: lower hull, then upper
        const int start = h;
        for (int k = 0; k < n; ++k) {
            // Points that do not make a strict left turn are popped, which also drops points on a
            // straight edge. For the unit square the lower pass leaves (0,0), (1,0), (1,1), gives
            // up the last, and the upper pass adds (1,1) and (0,1): four corners,
            // counter-clockwise.
            const Vec2 p = pass == 0 ? unique[k] : unique[n - 1 - k];
            while (h >= start + 2 && cross(hull[h - 1] - hull[h - 2], p - hull[h - 2]) <= 0) --h;
            hull[h++] = p;
        }
        --h;  // the last point starts the other chain
    }
    if (h < 3) return 0;
    // The shoelace sum is positive for the counter-clockwise hull, so slivers are caught by a
    // plain lower limit.
    float twiceArea = 0;
    for (int i = 0; i < h; ++i) twiceArea += cross(hull[i], hull[(i + 1) % h]);
    if (twiceArea * 0.5f < b2_linearSlop * b2_linearSlop) return 0;
    for (int i = 0; i < h; ++i) out[i] = toB2(hull[i]);
    return h;
}

bool goingAway(const GameObject& object) {
    // A destroyed ancestor takes its children along, so the whole chain above the object is
    // checked.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().destroyed()) return true;
    return false;
}

}  // namespace

float physics2d::planarAngle(Quat rotation) { return toEulerDegrees(rotation).z; }

GameObject& RaycastHit2D::gameObject() const { return collider->gameObject(); }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

// Makes the fixtures of one collider on one body.
class Physics2D::FixtureSink final : public ShapeSink {
public:
    FixtureSink(Collider2D& collider, b2Body& body) : collider_(collider), body_(body) {
        // Values Box2D cannot use become 0: a density of -2 or NaN gives a fixture that adds no
        // mass.
        def_.density = std::isfinite(collider.density) ? std::max(0.0f, collider.density) : 0.0f;
        def_.friction = std::isfinite(collider.friction) ? std::max(0.0f, collider.friction) : 0.0f;
        def_.restitution = std::isfinite(collider.bounciness) ? std::max(0.0f, collider.bounciness) : 0.0f;
        def_.isSensor = collider.isTrigger;
        // The contact tracker gets from a fixture back to its collider through this pointer;
        // clearing it makes the tracker ignore the fixture.
        def_.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    }
    void addCircle(Vec2 center, float radius) override {
        // A circle no wider than the linear slop is dropped, and the negated comparison drops a
        // NaN radius too.
        if (!(radius > 0.5f * b2_linearSlop) || !std::isfinite(center.x) || !std::isfinite(center.y)) return;
        b2CircleShape shape;
        shape.m_p = toB2(center);
        shape.m_radius = radius;
        add(shape);
    }
    void addConvex(const Vec2* points, int count) override {
        std::array<b2Vec2, b2_maxPolygonVertices> hull;
        const int n = engineHull(points, count, hull);
        if (n < 3) return;
        b2PolygonShape shape;
        shape.Set(hull.data(), n);
        add(shape);
    }

private:
    void add(const b2Shape& shape) {
        def_.shape = &shape;
        // CreateFixture copies the shape, so the sink's local shape may go out of scope
        // afterwards.
        collider_.fixtures_.push_back(body_.CreateFixture(&def_));
    }
    Collider2D& collider_;
    b2Body& body_;
    b2FixtureDef def_;
};

Physics2D::Physics2D(App& app)
    : app_(app),
      contacts_(std::make_unique<ContactTracker2D>()),
      world_(std::make_unique<b2World>(toB2(physics2d::defaultGravity))) {
    // The world holds a plain pointer to the tracker, which therefore has to live as long as the
    // world reports contacts.
    world_->SetContactListener(contacts_.get());
}

// Defined here because the unique_ptr members need the complete types of the tracker and the world
// to delete them.
Physics2D::~Physics2D() = default;

Vec2 Physics2D::gravity() const { return toVec(world_->GetGravity()); }
void Physics2D::setGravity(Vec2 gravity) {
    // A non-finite gravity is ignored and the previous one stays.
    if (std::isfinite(gravity.x) && std::isfinite(gravity.y)) world_->SetGravity(toB2(gravity));
}

bool Physics2D::touching(const Collider2D& a, const Collider2D& b) const { return contacts_->touching(a, b); }

// --- bodies --------------------------------------------------------------------------------

void Physics2D::addBody(Rigidbody2D& rb) {
    for (const Rigidbody2D* other : rb.gameObject().getComponents<Rigidbody2D>())
        if (other != &rb && other->body_) {
            logWarning("'", rb.gameObject().name(), "' already has a Rigidbody2D; the second one does nothing");
            return;
        }
    if (world_->IsLocked()) {
        logError("Rigidbody2D on '", rb.gameObject().name(), "' woke inside a physics callback; it has no body");
        return;
    }
    const Transform& t = rb.transform();
    Vec3 p = t.position();
    float angle = physics2d::planarAngle(t.rotation());
    if (!finitePose(p, angle)) {  // starts at the origin; goes where the Transform says once it can
        p = {0, 0, 0};
        angle = 0;
    }
    b2BodyDef def;
    def.type = toB2(rb.type_);
    def.position = {p.x, p.y};
    def.angle = glm::radians(angle);
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = glm::radians(rb.angularVelocity_);
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.bullet = rb.continuous_;
    def.enabled = rb.isActiveAndEnabled() && rb.simulated_;
    rb.body_ = world_->CreateBody(&def);
    // After a broken Transform this records the origin, so the first finite pose that differs from
    // it counts as a move and takes the body there.
    rb.syncedPosition_ = {p.x, p.y};
    rb.syncedAngle_ = angle;
    // Read back from the body rather than converted, because later comparisons are exact and
    // degrees to radians rounds.
    rb.bodyPosition_ = toVec(rb.body_->GetPosition());
    rb.bodyAngle_ = rb.body_->GetAngle();
    rb.applyMass();  // a mass set before waking holds even with no collider yet
}

void Physics2D::removeBody(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body) return;
    // Its colliders find their new place (static, or a body further up) at the next sync.
    for (Collider2D* c : app_.scene().registry<Collider2D>())
        if (c->attached_ == &rb || c->body_ == body) {
            // Needs c->body_ to reach the fixtures, so the pointers are cleared afterwards. With
            // built_ off, the next sync builds the collider again on its new body.
            destroyFixtures(*c);
            c->attached_ = nullptr;
            c->body_ = nullptr;
            c->built_ = false;
        }
    rb.body_ = nullptr;
    destroyBody(body);
}

void Physics2D::setBodyEnabled(Rigidbody2D& rb, bool enabled) {
    b2Body* body = rb.body_;
    if (!body || body->IsEnabled() == enabled) return;
    if (world_->IsLocked()) return;  // the next sync sets it
    // Disabling destroys the body's contacts, and with them the list of neighbours to wake, so the
    // waking comes first.
    if (!enabled) wakeTouching(body);
    body->SetEnabled(enabled);
}

void Physics2D::destroyBody(b2Body* body) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        // The tracker finds the colliders through the user data, so it has to be told before the
        // pointer is cleared.
        contacts_->fixtureGoing(f);
        f->GetUserData().pointer = 0;
    }
    if (world_->IsLocked()) {
        // Box2D does not allow a body to be destroyed during a step; flushDoomed does it once the
        // world is unlocked.
        doomedBodies_.push_back(body);
        return;
    }
    wakeTouching(body);
    world_->DestroyBody(body);
}

void Physics2D::syncBody(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body) return;
    const bool on = rb.isActiveAndEnabled() && rb.simulated_;
    setBodyEnabled(rb, on);
    // A move made while the body is off is not lost: the synced pose stays old, so the sync after
    // it comes back on sees the difference.
    if (!on) return;
    const Transform& t = rb.transform();
    const Vec3 p = t.position();
    const float angle = physics2d::planarAngle(t.rotation());
    if (!finitePose(p, angle)) return;  // a broken Transform must not reach Box2D's asserts
    // Exact comparison works because the synced values were read from the Transform itself.
    if (p.x == rb.syncedPosition_.x && p.y == rb.syncedPosition_.y && angle == rb.syncedAngle_) return;
    // Game code moved the object: the body jumps there and keeps its velocity.
    wakeTouching(body);
    // The neighbours at the old place were woken before the jump; wakeAround takes care of those
    // at the new one. Otherwise a sleeping box could hang in the air after its support was moved
    // away.
    body->SetTransform({p.x, p.y}, glm::radians(angle));
    body->SetAwake(true);
    wakeAround(body);
    rb.syncedPosition_ = {p.x, p.y};
    rb.syncedAngle_ = angle;
    // Keeps writeBack from taking this jump for simulated motion and writing it to the Transform
    // again.
    rb.bodyPosition_ = toVec(body->GetPosition());
    rb.bodyAngle_ = body->GetAngle();
}

// Carries out a requested move as a velocity for one step, so the body meets what is in its way
// instead of jumping past it. endMove must follow the step to put the old velocity back. Requests
// on a disabled body stay pending.
void Physics2D::beginMove(Rigidbody2D& rb, float dt) {
    b2Body* body = rb.body_;
    if (!body || !body->IsEnabled() || (!rb.movePending_ && !rb.rotatePending_)) return;
    const Vec2 target = rb.movePending_ ? rb.moveTarget_ : toVec(body->GetPosition());
    float angle = body->GetAngle();
    // A body at 350 degrees asked for 10 gets a delta of 20 and aims at 370, rather than turning
    // back by 340.
    if (rb.rotatePending_) {
        // The short way round: content gives angles in [0, 360) while the body's run on.
        const float delta = std::remainder(glm::radians(rb.rotateTarget_) - angle, 2 * b2_pi);
        angle += delta;
    }
    // A static body does not react to velocity, so it is placed at once and needs no endMove.
    if (body->GetType() == b2_staticBody) {
        body->SetTransform(toB2(target), angle);
        wakeAround(body);
        rb.movePending_ = rb.rotatePending_ = false;
        return;
    }
    rb.savedVelocity_ = toVec(body->GetLinearVelocity());
    rb.savedAngularVelocity_ = body->GetAngularVelocity();
    // From x = 1 to x = 1.5 in a step of 0.02 s the velocity is 25.
    if (rb.movePending_) body->SetLinearVelocity(toB2((target - toVec(body->GetPosition())) / dt));
    if (rb.rotatePending_) body->SetAngularVelocity((angle - body->GetAngle()) / dt);
    rb.moveTarget_ = target;
    // Stores the unwound angle, 370 in the example above, so that endMove sets the same angle the
    // step was heading for instead of a full turn less.
    rb.rotateTarget_ = glm::degrees(angle);
    rb.moving_ = true;
    body->SetAwake(true);
}

void Physics2D::endMove(Rigidbody2D& rb) {
    if (!rb.moving_) return;
    b2Body* body = rb.body_;
    rb.moving_ = false;
    if (!body) return;
    // Kinematic moves end exactly on target; a dynamic body may have been stopped on the way.
    if (body->GetType() == b2_kinematicBody) {
        const b2Vec2 p = rb.movePending_ ? toB2(rb.moveTarget_) : body->GetPosition();
        const float a = rb.rotatePending_ ? glm::radians(rb.rotateTarget_) : body->GetAngle();
        body->SetTransform(p, a);
    }
    // The velocity of the move was only a means to get there; the body goes on with the one it had
    // before.
    body->SetLinearVelocity(toB2(rb.savedVelocity_));
    body->SetAngularVelocity(rb.savedAngularVelocity_);
    // The request is used up even when a dynamic body was stopped short of its target.
    rb.movePending_ = rb.rotatePending_ = false;
}

void Physics2D::writeBack(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) return;
    const Vec2 p = toVec(body->GetPosition());
    const float a = body->GetAngle();
    // A body at rest leaves its Transform untouched.
    if (p == rb.bodyPosition_ && a == rb.bodyAngle_) return;
    Transform& t = rb.transform();
    t.setPosition({p.x, p.y, t.position().z});
    // The rotation is written only when the body turned; the x and y Euler angles are carried
    // over, since the simulation knows only z.
    if (a != rb.bodyAngle_) {
        const Vec3 e = t.eulerAngles();
        t.setEulerAngles({e.x, e.y, glm::degrees(a)});
    }
    rb.bodyPosition_ = p;
    rb.bodyAngle_ = a;
    // Setting a world pose goes through parent space and a quaternion and may round. What the
    // Transform reads now is what the next sync will compare with, so that is what must be stored.
    const Vec3 back = t.position();
    rb.syncedPosition_ = {back.x, back.y};
    rb.syncedAngle_ = physics2d::planarAngle(t.rotation());
}

void Physics2D::interpolate(float fraction) {
    for (Rigidbody2D* rb : app_.scene().registry<Rigidbody2D>()) {
        b2Body* body = rb->body_;
        // Without a recorded start pose there is nothing to blend from; step() records it for
        // interpolating bodies.
        if (!rb->interpolate_ || !rb->stepFromKnown_ || !body || !body->IsEnabled() ||
            body->GetType() == b2_staticBody)
            continue;
        Transform& t = rb->transform();
        const Vec3 now = t.position();
        // Game code moved it since the last step: leave that for the next step's teleport.
        if (now.x != rb->syncedPosition_.x || now.y != rb->syncedPosition_.y ||
            physics2d::planarAngle(t.rotation()) != rb->syncedAngle_)
            continue;
        const Vec2 to = toVec(body->GetPosition());
        const float toAngle = body->GetAngle();
        // Fraction 0 shows the pose before the last step and 1 the pose after it: from x = 2 to x
        // = 4, a fraction of 0.25 shows 2.5.
        const Vec2 p = rb->stepFromPosition_ + (to - rb->stepFromPosition_) * fraction;
        const float a = rb->stepFromAngle_ + (toAngle - rb->stepFromAngle_) * fraction;
        t.setPosition({p.x, p.y, t.position().z});
        if (!rb->freezeRotation_) {
            const Vec3 e = t.eulerAngles();
            t.setEulerAngles({e.x, e.y, glm::degrees(a)});
        }
        // What the Transform shows now is ours, not game code's: the next step must not take it
        // for a teleport. The body itself stays where the simulation put it.
        const Vec3 back = t.position();
        rb->syncedPosition_ = {back.x, back.y};
        rb->syncedAngle_ = physics2d::planarAngle(t.rotation());
    }
}

// --- colliders -----------------------------------------------------------------------------

void Physics2D::addCollider(Collider2D& collider) { collider.serial_ = nextSerial_++; }

// Takes the collider's fixtures off its body but keeps the body itself. built_ goes off, so the
// next sync of an active collider builds them anew.
void Physics2D::destroyFixtures(Collider2D& collider) {
    b2Body* body = collider.body_;
    if (!body) {
        collider.fixtures_.clear();
        return;
    }
    const bool locked = world_->IsLocked();
    for (b2Fixture* f : collider.fixtures_) {
        contacts_->fixtureGoing(f);
        // Fixtures cannot be destroyed during a step. With their user data cleared they no longer
        // lead to the collider, and flushDoomed destroys them later.
        if (locked) {
            f->GetUserData().pointer = 0;
            doomedFixtures_.push_back(f);
            continue;
        }
        // Must come before DestroyFixture, which removes the contacts that name the neighbours.
        wakeTouching(body, f);
        body->DestroyFixture(f);  // ends its contacts: the tracker hears it
    }
    const bool hadFixtures = !collider.fixtures_.empty();
    collider.fixtures_.clear();
    collider.built_ = false;
    // Box2D works out the mass afresh when a fixture goes, so the rigidbody applies its own mass
    // settings again.
    if (hadFixtures && !locked && collider.attached_ && collider.attached_->body_ == body) collider.attached_->applyMass();
}

void Physics2D::destroyOwnBody(Collider2D& collider) {
    if (!collider.ownBody_) return;
    b2Body* own = collider.ownBody_;
    // Destroying a body frees its fixtures, so they are taken out first; otherwise fixtures_ would
    // hold dangling pointers.
    if (collider.body_ == own) destroyFixtures(collider);
    collider.ownBody_ = nullptr;
    if (collider.body_ == own) collider.body_ = nullptr;
    destroyBody(own);
}

// The pairs are kept in the tracker at a lower count, so the exits go out with the next step's
// events and not from here.
void Physics2D::detachCollider(Collider2D& collider) { destroyFixtures(collider); }

void Physics2D::removeCollider(Collider2D& collider) {
    destroyFixtures(collider);
    destroyOwnBody(collider);
    collider.body_ = nullptr;
    // Lets a running dispatchContacts notice that colliders named in its events may be gone.
    ++removals_;
    std::vector<ContactEvent2D> exits;  // rare: a collider destroyed while touching
    contacts_->forget(collider, exits);
    for (const ContactEvent2D& e : exits) {
        // Objects going in the same sweep (a scene unload) hear nothing: their neighbours may be gone.
        Collider2D& survivor = e.b == &collider ? *e.a : *e.b;
        // Only the survivor is told: if the leaving collider is b, the event goes to side a.
        if (!goingAway(survivor.gameObject())) deliver(e, e.b == &collider);
    }
    // Cleared last, because deliver() passes the leaving collider's rigidbody to the survivor.
    collider.attached_ = nullptr;
}

void Physics2D::syncCollider(Collider2D& c) {
    if (!c.isActiveAndEnabled()) {
        if (!c.fixtures_.empty()) destroyFixtures(c);
        return;
    }
    Rigidbody2D* rb = c.gameObject().getComponentInParent<Rigidbody2D>();
    b2Body* target;
    Affine2 placement;
    if (rb) {
        if (!rb->body_) return;  // not in the world (yet): the collider waits for it
        target = rb->body_;
        placement = placementIn(c.transform(), rb->transform());
    } else {
        const Transform& t = c.transform();
        const Vec3 p = t.position();
        const float angle = physics2d::planarAngle(t.rotation());
        if (!finitePose(p, angle)) return;
        // The static body is made on first need and afterwards moved in place, so a moved static
        // collider keeps its fixtures.
        if (!c.ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {p.x, p.y};
            def.angle = glm::radians(angle);
            c.ownBody_ = world_->CreateBody(&def);
            c.syncedPosition_ = {p.x, p.y};
            c.syncedAngle_ = angle;
        } else if (p.x != c.syncedPosition_.x || p.y != c.syncedPosition_.y || angle != c.syncedAngle_) {
            wakeTouching(c.ownBody_);
            c.ownBody_->SetTransform({p.x, p.y}, glm::radians(angle));
            wakeAround(c.ownBody_);
            c.syncedPosition_ = {p.x, p.y};
            c.syncedAngle_ = angle;
        }
        target = c.ownBody_;
        const Vec3 s = t.lossyScale();
        // Position and rotation are in the own body's pose already, which leaves the scale: (2, 3)
        // gives x = (2, 0) and y = (0, 3).
        placement = {{s.x, 0}, {0, s.y}, {0, 0}};
    }
    // The placement is relative to the body, so mere motion of the body changes nothing here and
    // causes no rebuild.
    const bool same = c.built_ && target == c.body_ && sameBits(placement, c.builtPlacement_) && !c.shapeChanged() &&
                      sameBits(c.offset, c.builtOffset_) && c.isTrigger == c.builtTrigger_ &&
                      sameBits(c.density, c.builtDensity_) && sameBits(c.friction, c.builtFriction_) &&
                      sameBits(c.bounciness, c.builtBounciness_);
    if (!same) rebuild(c, target, rb, placement);
}

void Physics2D::rebuild(Collider2D& c, b2Body* target, Rigidbody2D* rb, const Affine2& placement) {
    if (world_->IsLocked()) return;  // the next sync does it
    // Has to be read before destroyFixtures, which clears built_. Read later, it would be true
    // each time, and a bad shape would log its warning again at every change of scale or material.
    const bool dataChanged = !c.built_ || c.shapeChanged();
    destroyFixtures(c);
    // A collider that has come under a rigidbody gives up the static body it stood on.
    if (c.ownBody_ && c.ownBody_ != target) destroyOwnBody(c);
    if (dataChanged) c.rememberShape();
    c.body_ = target;
    c.attached_ = rb;
    c.builtPlacement_ = placement;
    c.builtOffset_ = c.offset;
    c.builtTrigger_ = c.isTrigger;
    c.builtDensity_ = c.density;
    c.builtFriction_ = c.friction;
    c.builtBounciness_ = c.bounciness;
    FixtureSink sink(c, *target);
    c.buildShapes(placement, sink);
    // Set even when no piece came out, so a degenerate collider is not built again at every sync.
    c.built_ = true;
    // New fixtures change the mass Box2D computes, so the rigidbody's mass settings are applied on
    // top once all pieces are there.
    if (rb) rb->applyMass();
    target->SetAwake(true);
    wakeAround(target);
}

void Physics2D::flushDoomed() {
    if (world_->IsLocked()) return;
    // Fixtures go before bodies: a doomed fixture may sit on a doomed body, whose destruction
    // would free it first.
    for (b2Fixture* f : doomedFixtures_) f->GetBody()->DestroyFixture(f);
    doomedFixtures_.clear();
    for (b2Body* b : doomedBodies_) world_->DestroyBody(b);
    doomedBodies_.clear();
}

void Physics2D::syncTransforms() {
    flushDoomed();
    Scene& scene = app_.scene();
    // Bodies come first, so that colliders are built, and their neighbours woken, where the bodies
    // stand now.
    for (Rigidbody2D* rb : scene.registry<Rigidbody2D>()) syncBody(*rb);
    for (Collider2D* c : scene.registry<Collider2D>()) syncCollider(*c);
}

// --- the step ------------------------------------------------------------------------------

void Physics2D::step(float dt) {
    // Runs before dt is checked, so a step of zero length still brings the world up to date.
    syncTransforms();
    if (!(dt > 0) || !std::isfinite(dt)) return;
    auto& bodies = app_.scene().registry<Rigidbody2D>();
    for (Rigidbody2D* rb : bodies) {
        if (rb->interpolate_ && rb->body_) {
            // Taken after the sync, so a teleported body blends from its new place and does not
            // slide across from the old one.
            rb->stepFromPosition_ = toVec(rb->body_->GetPosition());
            rb->stepFromAngle_ = rb->body_->GetAngle();
            rb->stepFromKnown_ = true;
        }
        beginMove(*rb, dt);
    }
    world_->Step(dt, physics2d::velocityIterations, physics2d::positionIterations);
    // Adds its overlaps to the pairs before dispatchContacts collects them, so trigger events
    // leave in the same step as the others.
    contacts_->trackKinematicTriggers(bodies);
    // All poses are written back before the first callback runs, so game code finds every object
    // where the step left it.
    for (Rigidbody2D* rb : bodies) {
        endMove(*rb);
        writeBack(*rb);
    }
    dispatchContacts();
}

namespace {

template <typename Hook> void sendTo(GameObject& object, Hook hook) {
    if (!object.activeInHierarchy()) return;
    // Components added by a callback hear the next contacts, not this one.
    const size_t count = object.components().size();
    // Indexing survives a component list that reallocates while a callback adds to it, and the
    // second test covers a list that shrinks.
    for (size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (c.isActiveAndEnabled()) hook(c);
    }
}

Vec2 velocityOf(const Collider2D& c) {
    const Rigidbody2D* rb = c.attachedRigidbody();
    return rb ? rb->velocity() : Vec2(0, 0);
}

}  // namespace

void Physics2D::dispatchContacts() {
    events_.clear();
    contacts_->collect(events_);
    const uint64_t removalsBefore = removals_;
    const auto& registered = app_.scene().registry<Collider2D>();
    // Compares addresses without following them, so it can be asked about a collider that has
    // already been freed.
    auto alive = [&](const Collider2D* c) { return std::find(registered.begin(), registered.end(), c) != registered.end(); };
    for (size_t i = 0; i < events_.size(); ++i) {
        // A copy, so the event stays intact whatever happens to events_ during the callbacks.
        const ContactEvent2D e = events_[i];
        // Nothing is freed during callbacks (the scene defers it); should a callback force a
        // sweep all the same, events naming a collider that went are dropped.
        if (removals_ != removalsBefore && (!alive(e.a) || !alive(e.b))) continue;
        deliver(e, true);
        // Checked again because the callbacks of side a may have removed either collider.
        if (removals_ != removalsBefore && (!alive(e.a) || !alive(e.b))) continue;
        deliver(e, false);
    }
}

void Physics2D::deliver(const ContactEvent2D& e, bool toSideA) {
    Collider2D& own = toSideA ? *e.a : *e.b;
    Collider2D& other = toSideA ? *e.b : *e.a;
    GameObject& object = own.gameObject();
    Rigidbody2D* rb = own.attachedRigidbody();
    // The collider's object hears first, then the rigidbody's object if it is a different one; on
    // a shared object the hooks run once.
    GameObject* bodyObject = rb && &rb->gameObject() != &object ? &rb->gameObject() : nullptr;
    if (e.trigger) {
        const auto hook = e.enter ? &ComponentHooks::triggerEnter2D : &ComponentHooks::triggerExit2D;
        sendTo(object, [&](Component& c) { hook(c, other); });
        if (bodyObject) sendTo(*bodyObject, [&](Component& c) { hook(c, other); });
        return;
    }
    Collision2D k;
    k.collider = &other;
    k.otherCollider = &own;
    k.rigidbody = other.attachedRigidbody();
    k.otherRigidbody = rb;
    if (e.enter) {
        // Stored as b minus a, which is already other minus own for side a. If b falls at (0, -5)
        // onto a resting a, then a hears (0, -5) and b hears (0, 5).
        k.relativeVelocity = toSideA ? e.relativeVelocity : -e.relativeVelocity;
        k.contactCount = e.pointCount;
        for (int i = 0; i < e.pointCount; ++i) {
            k.contacts[i] = e.points[i];
            // Listeners expect the normal to point toward their own side, so a gets it reversed:
            // with b resting on top of a, (0, 1) becomes (0, -1) for a and stays for b.
            if (toSideA) k.contacts[i].normal = -k.contacts[i].normal;  // stored from a toward b
        }
    } else {
        // An exit event carries no velocity, so the current body velocities are used, with zero
        // for a collider that has no rigidbody.
        k.relativeVelocity = velocityOf(other) - velocityOf(own);
    }
    const auto hook = e.enter ? &ComponentHooks::collisionEnter2D : &ComponentHooks::collisionExit2D;
    sendTo(object, [&](Component& c) { hook(c, k); });
    if (bodyObject) sendTo(*bodyObject, [&](Component& c) { hook(c, k); });
}

}  // namespace rt
