/*
 * Counts touching fixtures per collider pair and reports the changes as events. Box2D's begin and
 * end calls, and the overlaps found by trackKinematicTriggers, meet in begin() and end(), which
 * raise and lower one count per pair. collect() then compares that count with what was last
 * reported, so it has to run after the step and the trigger pass. Pairs are stored in the order
 * given by before(), and a lookup in the other order finds nothing.
 */
#include "runtime/physics/contact_tracker2d.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "runtime/physics/box2d_callbacks.h"
#include "runtime/physics/collider2d.h"
#include "runtime/core/game_object.h"
#include "runtime/physics/rigidbody2d.h"

namespace rt {
namespace {

// Box2D 2.4 has no const accessor for the user data.
Collider2D* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

bool addressBefore(const void* a, const void* b) { return std::less<const void*>{}(a, b); }

// Pairs keep their colliders in the order their objects were made, so that who hears of a
// contact first does not hang on where the allocator put the colliders.
bool before(const Collider2D* a, const Collider2D* b) {
    // Colliders on the same object share the index, so the address settles those.
    const uint32_t ia = a->gameObject().id().index, ib = b->gameObject().id().index;
    if (ia != ib) return ia < ib;
    return std::less<const Collider2D*>{}(a, b);
}

Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

void ContactTracker2D::BeginContact(b2Contact* contact) {
    begin(contact->GetFixtureA(), contact->GetFixtureB(), contact);
}

void ContactTracker2D::EndContact(b2Contact* contact) { end(contact->GetFixtureA(), contact->GetFixtureB()); }

ContactTracker2D::Pair* ContactTracker2D::find(const Collider2D* a, const Collider2D* b) {
    for (Pair& p : pairs_)
        if (p.a == a && p.b == b) return &p;
    return nullptr;
}

const ContactTracker2D::Pair* ContactTracker2D::find(const Collider2D* a, const Collider2D* b) const {
    for (const Pair& p : pairs_)
        if (p.a == a && p.b == b) return &p;
    return nullptr;
}

void ContactTracker2D::begin(b2Fixture* fa, b2Fixture* fb, b2Contact* contact) {
    Collider2D* ca = colliderOf(fa);
    Collider2D* cb = colliderOf(fb);
    // A fixture whose user data was cleared is on its way out and is ignored, as are two pieces of
    // one collider.
    if (!ca || !cb || ca == cb) return;
    b2WorldManifold world;
    int points = 0;
    if (contact && contact->GetManifold()->pointCount > 0) {
        contact->GetWorldManifold(&world);
        points = contact->GetManifold()->pointCount;
    }
    Vec2 normal = points > 0 ? toVec(world.normal) : Vec2(0, 0);  // Box2D's: from A toward B
    // Swapping the sides turns the normal too, so it still points from the pair's a toward its b:
    // (0, 1) becomes (0, -1).
    if (before(cb, ca)) {
        std::swap(ca, cb);
        std::swap(fa, fb);
        normal = -normal;
    }
    Pair* pair = find(ca, cb);
    if (!pair) {
        pair = &pairs_.emplace_back();
        pair->a = ca;
        pair->b = cb;
    }
    // Trigger state and velocity come from the first touching fixtures. Further pieces only raise
    // the count and add points, so two pieces with two points each fill all four places.
    if (pair->count++ == 0) {
        pair->trigger = fa->IsSensor() || fb->IsSensor();
        pair->pointCount = 0;
        // Sensors and tracked overlaps have no contact points, so the velocities are compared at
        // the centre of mass of b's body.
        const b2Vec2 at = points > 0 ? world.points[0] : fb->GetBody()->GetWorldCenter();
        const b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
        const b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(at);
        pair->relativeVelocity = toVec(vb - va);
    }
    for (int i = 0; i < points && pair->pointCount < collision2d_limits::maxContacts; ++i)
        pair->points[pair->pointCount++] = {toVec(world.points[i]), normal, world.separations[i]};
}

void ContactTracker2D::end(const b2Fixture* fa, const b2Fixture* fb) {
    const Collider2D* ca = colliderOf(fa);
    const Collider2D* cb = colliderOf(fb);
    if (!ca || !cb) return;
    if (before(cb, ca)) std::swap(ca, cb);
    // The pair stays in the list at zero; collect() still needs it to report the exit.
    if (Pair* pair = find(ca, cb); pair && pair->count > 0) --pair->count;
}

void ContactTracker2D::trackKinematicTriggers(const std::vector<Rigidbody2D*>& bodies) {
    ++pass_;
    for (const Rigidbody2D* rb : bodies) {
        b2Body* body = rb->body();
        if (!body || !body->IsEnabled() || body->GetType() != b2_kinematicBody) continue;
        b2World* world = body->GetWorld();
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            auto visit = [&](b2Fixture* g) {
                const b2Body* other = g->GetBody();
                if (other == body || other->GetType() == b2_dynamicBody) return true;  // Box2D's own
                if (!f->IsSensor() && !g->IsSensor()) return true;                     // solids: no contact
                // Two kinematic bodies would find each other twice; the pair is handled from the
                // body with the lower address, so it is counted once.
                if (other->GetType() == b2_kinematicBody && addressBefore(other, body)) return true;  // seen from there
                // The tree query works with enlarged boxes, so the real shapes have to be tested
                // before an overlap counts.
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), other->GetTransform()))
                    return true;
                // The fixtures are ordered by address so that an overlap is recognised whichever
                // side finds it.
                const b2Fixture* lo = addressBefore(f, g) ? f : g;
                const b2Fixture* hi = lo == f ? g : f;
                for (Overlap& o : overlaps_)
                    if (o.a == lo && o.b == hi) {
                        o.seen = pass_;
                        return true;
                    }
                overlaps_.push_back({lo, hi, pass_});
                begin(f, g, nullptr);
                return true;
            };
            FixtureQuery query(visit);
            world->QueryAABB(&query, f->GetAABB(0));
        }
    }
    for (size_t i = 0; i < overlaps_.size();) {
        // An overlap not stamped with this pass was not found again, so it ends. The last entry
        // moves into its slot, which is why i stays put.
        if (overlaps_[i].seen == pass_) {
            ++i;
            continue;
        }
        end(overlaps_[i].a, overlaps_[i].b);
        overlaps_[i] = overlaps_.back();
        overlaps_.pop_back();
    }
}

void ContactTracker2D::fixtureGoing(const b2Fixture* fixture) {
    for (size_t i = 0; i < overlaps_.size();) {
        if (overlaps_[i].a != fixture && overlaps_[i].b != fixture) {
            ++i;
            continue;
        }
        // end() reads the colliders through the fixtures, so this must happen while both fixtures
        // and their user data still exist.
        end(overlaps_[i].a, overlaps_[i].b);
        overlaps_[i] = overlaps_.back();
        overlaps_.pop_back();
    }
}

void ContactTracker2D::collect(std::vector<ContactEvent2D>& out) {
    for (size_t i = 0; i < pairs_.size();) {
        Pair& p = pairs_[i];
        const bool now = p.count > 0;
        // A pair that began and ended since the last collect has a zero count and was never
        // reported, so it goes without an event.
        if (now != p.reported) {
            ContactEvent2D& e = out.emplace_back();
            e.a = p.a;
            e.b = p.b;
            e.enter = now;
            if (now) {
                p.reportedTrigger = p.trigger;
                e.points = p.points;
                e.pointCount = p.pointCount;
                e.relativeVelocity = p.relativeVelocity;
            }
            // An exit repeats the kind its enter had, even if the collider became a trigger or a
            // solid in between.
            e.trigger = p.reportedTrigger;
            p.reported = now;
        }
        if (!now && !p.reported) {
            pairs_[i] = pairs_.back();
            pairs_.pop_back();
            continue;
        }
        ++i;
    }
}

void ContactTracker2D::forget(const Collider2D& collider, std::vector<ContactEvent2D>& exits) {
    for (size_t i = 0; i < pairs_.size();) {
        Pair& p = pairs_[i];
        if (p.a != &collider && p.b != &collider) {
            ++i;
            continue;
        }
        // Whoever never heard an enter gets no exit.
        if (p.reported) {
            ContactEvent2D& e = exits.emplace_back();
            e.a = p.a;
            e.b = p.b;
            e.trigger = p.reportedTrigger;
        }
        pairs_[i] = pairs_.back();
        pairs_.pop_back();
    }
}

bool ContactTracker2D::touching(const Collider2D& a, const Collider2D& b) const {
    // Puts the two in stored order first, so the arguments may come either way round.
    const Collider2D* lo = before(&b, &a) ? &b : &a;
    const Collider2D* hi = lo == &a ? &b : &a;
    const Pair* p = find(lo, hi);
    return p && p->count > 0;
}

}  // namespace rt
