#pragma once
// Which 2D colliders touch: a count per collider pair of the touching fixture pairs, fed by
// Box2D's begin/end reports during the step (and by fixtures being destroyed between steps),
// plus the trigger overlaps Box2D never reports because neither body is dynamic (a kinematic
// body passing through a static or kinematic trigger). Once per step, collect() turns the pairs
// whose touching state changed since the last collect into enter / exit events, so a collider
// rebuilt between two steps (new size, new body) reports nothing while it keeps touching.
//
// Used by Physics2D only. Never calls game code.
#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "runtime/physics/collision2d.h"
#include "runtime/core/math.h"

namespace rt {

class Collider2D;
class Rigidbody2D;

struct ContactEvent2D {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool enter = false;
    bool trigger = false;
    std::array<ContactPoint2D, collision2d_limits::maxContacts> points{};  // normals from a toward b
    int pointCount = 0;
    Vec2 relativeVelocity{0, 0};  // b's velocity minus a's, when the contact began (enters only)
};

class ContactTracker2D final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // After each world step: the overlaps of kinematic bodies' fixtures with triggers on static
    // or kinematic bodies (and of kinematic triggers with any non-dynamic fixture).
    void trackKinematicTriggers(const std::vector<Rigidbody2D*>& bodies);
    // Before a fixture is destroyed: the overlaps found by trackKinematicTriggers end.
    void fixtureGoing(const b2Fixture* fixture);

    // Appends the events of the pairs that changed since the last call and forgets the pairs
    // that no longer touch. Allocates nothing once the vectors have grown.
    void collect(std::vector<ContactEvent2D>& out);
    // The collider is going away for good: the pairs it was reported touching become exits
    // (appended to `exits`), and every pair with it is dropped.
    void forget(const Collider2D& collider, std::vector<ContactEvent2D>& exits);
    bool touching(const Collider2D& a, const Collider2D& b) const;

private:
    struct Pair {
        Collider2D* a = nullptr;  // a < b
        Collider2D* b = nullptr;
        int count = 0;            // touching fixture pairs now
        bool reported = false;    // an enter went out and no exit since
        bool trigger = false;     // as of the latest first touch
        bool reportedTrigger = false;
        std::array<ContactPoint2D, collision2d_limits::maxContacts> points{};
        int pointCount = 0;
        Vec2 relativeVelocity{0, 0};
    };
    struct Overlap {
        const b2Fixture* a;
        const b2Fixture* b;
        uint32_t seen;            // the pass that last found it
    };

    void begin(b2Fixture* fa, b2Fixture* fb, b2Contact* contact);
    void end(const b2Fixture* fa, const b2Fixture* fb);
    Pair* find(const Collider2D* a, const Collider2D* b);
    const Pair* find(const Collider2D* a, const Collider2D* b) const;

    std::vector<Pair> pairs_;
    std::vector<Overlap> overlaps_;
    uint32_t pass_ = 0;
};

}  // namespace rt
