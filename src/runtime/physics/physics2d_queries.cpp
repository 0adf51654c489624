// Physics2D's queries: points, shapes and rays against the colliders, and picking on screen.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/app.h"
#include "runtime/physics/box2d_callbacks.h"
#include "runtime/render/camera.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/physics2d.h"
#include "runtime/physics/rigidbody2d.h"

namespace rt {
namespace {

// World units: shorter rays only test their origin (Box2D refuses rays of no length).
constexpr float minRayLength = 1e-6f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }

// Box2D 2.4 has no const accessor for the user data.
Collider2D* colliderOf(const b2Fixture* f) {
    // A fixture whose user data is 0 comes out as null, so callers must check the result before
    // using it.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Keeps NaN and infinity out of Box2D's box tests, where comparisons with them mean nothing.
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Calls fn(collider) for every collider with a piece overlapping `shape` at `xf`.
template <typename Fn> void forEachOverlap(b2World& world, const b2Shape& shape, const b2Transform& xf, Fn fn) {
    // The bounding box only picks candidates cheaply; the exact shape test in visit decides. A
    // collider with several fixtures can reach fn once per overlapping piece, so fn must put up
    // with repeats.
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    auto visit = [&](b2Fixture* f) {
        if (Collider2D* c = colliderOf(f); c && b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
            fn(c);
        // Returning true keeps the search going; false would end it at this fixture.
        return true;
    };
    FixtureQuery query(visit);
    world.QueryAABB(&query, box);
}

// The tree is searched with a tiny box around the point, then TestPoint settles containment. As
// above, fn may get the same collider more than once.
template <typename Fn> void forEachAtPoint(b2World& world, Vec2 point, Fn fn) {
    const b2Vec2 p = toB2(point);
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    auto visit = [&](b2Fixture* f) {
        if (Collider2D* c = colliderOf(f); c && f->TestPoint(p)) fn(c);
        return true;
    };
    FixtureQuery query(visit);
    world.QueryAABB(&query, box);
}

// Drops the repeats that colliders with several pieces cause. The search is linear, so the cost
// grows with the square of the number of hits.
void addOnce(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

}  // namespace

bool Physics2D::accepts(const Collider2D* c, uint32_t layerMask) const {
    if (!c || (!queriesHitTriggers && c->isTrigger)) return false;
    // The & 31 keeps the shift within the 32 bits of the mask, since a larger shift is undefined.
    // Layer 3 passes a mask of 8, and layer 33 would count as layer 1.
    return (layerMask >> (c->gameObject().layer() & 31)) & 1u;
}

// Null counts as "nothing yet", so callers can fold hits into a running best that starts null. A
// repeated collider just wins against itself.
Collider2D* Physics2D::topmost(Collider2D* a, Collider2D* b) const {
    if (!a) return b;
    if (!b) return a;
    const float za = a->transform().position().z, zb = b->transform().position().z;
    if (za != zb) return za < zb ? a : b;
    return a->serial_ > b->serial_ ? a : b;
}

Collider2D* Physics2D::overlapPoint(Vec2 worldPoint, uint32_t layerMask) {
    // Must come before the search, which reads the fixtures in the Box2D world and not the
    // Transforms.
    syncTransforms();
    Collider2D* best = nullptr;
    if (!finite(worldPoint)) return best;
    forEachAtPoint(*world_, worldPoint, [&](Collider2D* c) {
        if (accepts(c, layerMask)) best = topmost(best, c);
    });
    return best;
}

void Physics2D::overlapPointAll(Vec2 worldPoint, std::vector<Collider2D*>& out, uint32_t layerMask) {
    syncTransforms();
    // Cleared before the input check, so a refused query leaves an empty list and not the last
    // caller's hits.
    out.clear();
    if (!finite(worldPoint)) return;
    forEachAtPoint(*world_, worldPoint, [&](Collider2D* c) {
        if (accepts(c, layerMask)) addOnce(out, c);
    });
}

Collider2D* Physics2D::overlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    syncTransforms();
    Collider2D* best = nullptr;
    // Written as !(radius > 0) so that NaN is refused too; radius <= 0 would let it through.
    if (!finite(center) || !(radius > 0)) return best;
    b2CircleShape circle;
    circle.m_radius = radius;
    // The circle's own centre stays at its origin; the transform alone puts it in the world.
    b2Transform xf(toB2(center), b2Rot(0));
    forEachOverlap(*world_, circle, xf, [&](Collider2D* c) {
        if (accepts(c, layerMask)) best = topmost(best, c);
    });
    return best;
}

void Physics2D::overlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out, uint32_t layerMask) {
    syncTransforms();
    out.clear();
    if (!finite(center) || !(radius > 0)) return;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf(toB2(center), b2Rot(0));
    forEachOverlap(*world_, circle, xf, [&](Collider2D* c) {
        if (accepts(c, layerMask)) addOnce(out, c);
    });
}

Collider2D* Physics2D::overlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t layerMask) {
    syncTransforms();
    Collider2D* best = nullptr;
    if (!finite(center) || !(size.x > 0 && size.y > 0) || !std::isfinite(angleDegrees)) return best;
    b2PolygonShape box;
    // SetAsBox takes half extents: a size of 4 by 2 becomes 2 and 1. The lower bound keeps a very
    // thin box from collapsing, so a side shorter than twice b2_linearSlop is tested at that
    // width.
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
    b2Transform xf(toB2(center), b2Rot(glm::radians(angleDegrees)));
    forEachOverlap(*world_, box, xf, [&](Collider2D* c) {
        if (accepts(c, layerMask)) best = topmost(best, c);
    });
    return best;
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    syncTransforms();
    RaycastHit2D best;
    const float length = glm::length(direction);
    // The negated comparisons also refuse NaN. An infinite distance passes here and is cut to
    // maxRayDistance below.
    if (!finite(origin) || !(length > 0) || !std::isfinite(length) || !(distance >= 0)) return best;
    // With a unit direction, distance is in world units however long the caller's vector was: (3,
    // 4) becomes (0.6, 0.8).
    const Vec2 d = direction / length;
    distance = std::min(distance, physics2d::maxRayDistance);
    // Box2D sees no hit from inside a shape; the game's rays do.
    Collider2D* inside = nullptr;
    forEachAtPoint(*world_, origin, [&](Collider2D* c) {
        if (accepts(c, layerMask)) inside = topmost(inside, c);
    });
    // All colliders around the origin are equally near, at distance 0, so the topmost one wins.
    // There is no surface point to take a normal from, hence the reversed direction.
    if (inside) return {inside, origin, -d, 0, 0};
    if (distance < minRayLength) return best;
    auto visit = [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
        Collider2D* c = colliderOf(f);
        // -1 makes Box2D skip this fixture and leave the ray's length as it was, so a filtered
        // collider never hides one behind it.
        if (!accepts(c, layerMask)) return -1;
        // Box2D reports fixtures in no order of distance, but each accepted hit shortens the ray,
        // so a later report can replace best without a comparison. The fraction is of the full
        // ray: 0.25 of 20 units gives 5.
        best = {c, toVec(point), toVec(normal), fraction * distance, fraction};
        return fraction;  // clip: only nearer hits from now on
    };
    RayQuery query(visit);
    world_->RayCast(&query, toB2(origin), toB2(origin + d * distance));
    return best;
}

void Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& out,
                           uint32_t layerMask) {
    syncTransforms();
    out.clear();
    const float length = glm::length(direction);
    if (!finite(origin) || !(length > 0) || !std::isfinite(length) || !(distance >= 0)) return;
    const Vec2 d = direction / length;
    distance = std::min(distance, physics2d::maxRayDistance);
    // Keeps one entry per collider, the one with the smallest fraction. Colliders around the
    // origin go in first with fraction 0, so no later hit on another of their pieces can replace
    // them.
    auto keep = [&](const RaycastHit2D& hit) {
        for (RaycastHit2D& h : out)
            if (h.collider == hit.collider) {
                if (hit.fraction < h.fraction) h = hit;
                return;
            }
        out.push_back(hit);
    };
    forEachAtPoint(*world_, origin, [&](Collider2D* c) {
        if (accepts(c, layerMask)) keep({c, origin, -d, 0, 0});
    });
    if (distance >= minRayLength) {
        auto visit = [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
            Collider2D* c = colliderOf(f);
            if (!accepts(c, layerMask)) return -1;
            keep({c, toVec(point), toVec(normal), fraction * distance, fraction});
            // Returning 1 leaves the ray at full length, so farther colliders are still reported.
            return 1;
        };
        RayQuery query(visit);
        world_->RayCast(&query, toB2(origin), toB2(origin + d * distance));
    }
    // Needed because hits arrive unordered. Equal fractions end up in no fixed order.
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
}

GameObject* Physics2D::pick(Vec2 screenPoint) {
    Camera* camera = Camera::main(app_.scene());
    if (!camera) return nullptr;
    Vec2 world;
    if (camera->orthographic) {
        const Vec3 p = camera->screenToWorldPoint({screenPoint.x, screenPoint.y, camera->nearClip});
        world = {p.x, p.y};
    } else {
        const Ray ray = camera->screenPointToRay(screenPoint);
        // A ray almost parallel to the z = 0 plane has no usable crossing, and the division below
        // would blow up.
        if (std::abs(ray.direction.z) < 1e-6f) return nullptr;
        // Solves origin.z + t * direction.z = 0: from z = -10 with direction.z = 0.5, t is 20. A
        // negative t means the plane lies behind the ray's start.
        const float t = -ray.origin.z / ray.direction.z;
        if (t < 0) return nullptr;
        const Vec3 p = ray.at(t);
        world = {p.x, p.y};
    }
    Collider2D* hit = overlapPoint(world);
    return hit ? &hit->gameObject() : nullptr;
}

}  // namespace rt
