#pragma once
// What a component's onCollisionEnter2D / onCollisionExit2D hears about a contact between two
// solid 2D colliders. Valid only during the call: keep names or ids, not the pointers.
#include <array>
#include <span>

#include "runtime/core/math.h"

namespace rt {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vec2 point{0, 0};       // world units
    Vec2 normal{0, 0};      // unit; points from the other collider toward this side
    float separation = 0;   // world units; negative while the shapes overlap
};

namespace collision2d_limits {
constexpr int maxContacts = 4;  // points kept per collider pair (two per touching piece)
}

struct Collision2D {
    Collider2D* collider = nullptr;         // the other side's collider
    Collider2D* otherCollider = nullptr;    // this side's collider, the one that was touched
    Rigidbody2D* rigidbody = nullptr;       // the other side's body; null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // this side's body, or null
    // World units per second: the other side's velocity minus this side's at the first contact
    // point, as it was when the contact began (before the bodies bounced). Exits: as it is now.
    Vec2 relativeVelocity{0, 0};
    std::array<ContactPoint2D, collision2d_limits::maxContacts> contacts{};
    int contactCount = 0;                   // 0 for exits

    // The other side's object: the one that owns its rigidbody when there is one, else the
    // collider's own object (collider->gameObject() is always the collider's).
    GameObject& gameObject() const;
    Transform& transform() const;
    std::span<const ContactPoint2D> contactPoints() const { return {contacts.data(), size_t(contactCount)}; }
};

}  // namespace rt
