#include "runtime/physics/physics3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/core/scene.h"

namespace rt {

void BoxCollider::awake() { scene().registry<BoxCollider>().push_back(this); }
// The registry holds bare pointers, so a destroyed box must leave it before raycast walks it
// again. std::erase keeps the order of the rest, which the tie rule in raycast relies on.
void BoxCollider::onDestroy() { std::erase(scene().registry<BoxCollider>(), this); }

namespace {

// Slab test in the box's local space; returns the entry parameter along the local ray.
// Whether `p` lies inside one of the mesh's triangles, seen along z.
bool insideOutline(const Mesh& mesh, Vec2 p) {
    const std::vector<Vec3>& v = mesh.vertices();
    auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        const std::vector<uint32_t>& tris = mesh.triangles(sub);
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vec2 a(v[tris[i]]), b(v[tris[i + 1]]), c(v[tris[i + 2]]);
            const float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
            // Either winding: inside when no edge has the point on its other side.
            if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
        }
    }
    return false;
}

// Where the ray crosses the object's local x-y plane, and whether that is inside the outline.
bool crossesOutline(const BoxCollider& box, const Ray& ray) {
    const Mat4 toLocal = box.transform().worldToLocal();
    const Vec3 o(toLocal * Vec4(ray.origin, 1));
    const Vec3 d(toLocal * Vec4(ray.direction, 0));
    if (std::abs(d.z) < 1e-9f) return false;  // along the plane: it shows no face to the ray
    const float t = -o.z / d.z;
    const Vec3 p = o + d * t;
    return insideOutline(*box.outline, {p.x, p.y});
}

// Slab test in the box's local space; returns the entry parameter along the local ray.
std::optional<float> hitBox(const BoxCollider& box, const Ray& ray, float maxDistance) {
    const Mat4 toLocal = box.transform().worldToLocal();
    const Vec3 o = Vec3(toLocal * Vec4(ray.origin, 1)) - box.center;
    const Vec3 d = Vec3(toLocal * Vec4(ray.direction, 0));
    const Vec3 half = box.size * 0.5f;
    // Starting tMin at 0 ignores what lies behind the origin. An origin inside the box therefore
    // gives a hit at distance 0.
    float tMin = 0, tMax = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces either misses for good or is not limited by them;
        // dividing by d would be useless.
        if (std::abs(d[axis]) < 1e-9f) {
            if (o[axis] < -half[axis] || o[axis] > half[axis]) return std::nullopt;
            continue;
        }
        // With half = 1, o = -5 and d = 1 the ray is between the faces from 4 to 6. A negative d
        // gives them reversed, hence the swap.
        float t1 = (-half[axis] - o[axis]) / d[axis];
        float t2 = (half[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    // The local parameter equals the world one only when the box is unscaled: measure in world.
    const Vec3 localHit = o + d * tMin + box.center;
    const Vec3 worldHit = box.transform().transformPoint(localHit);
    const float distance = glm::length(worldHit - ray.origin);
    if (distance > maxDistance) return std::nullopt;
    return distance;
}

}  // namespace

std::optional<RaycastHit> raycast(Scene& scene, const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::optional<RaycastHit> best;
    for (BoxCollider* box : scene.registry<BoxCollider>()) {
        if (!box->isActiveAndEnabled()) continue;
        if (!(layerMask & (1u << (box->gameObject().layer() & 31)))) continue;
        const auto distance = hitBox(*box, ray, maxDistance);
        // Ties go to the later box (the registry keeps creation order), as depth ties do in drawing.
        if (!distance || (best && *distance > best->distance)) continue;
        if (box->outline && !crossesOutline(*box, ray)) continue;
        best = RaycastHit{box, ray.at(*distance), *distance};
    }
    return best;
}

void Rigidbody::awake() { scene().registry<Rigidbody>().push_back(this); }
void Rigidbody::onDestroy() { std::erase(scene().registry<Rigidbody>(), this); }

void Rigidbody::addForce(Vec3 force) { force_ += force; }

void Rigidbody::addImpulse(Vec3 impulse) {
    if (!isKinematic && mass > 0) velocity += impulse / mass;
}

void Rigidbody::step(float dt, Vec3 gravity) {
    if (isKinematic) {
        // Dropped, so that forces added while kinematic don't all act at once when the body is
        // freed.
        force_ = {0, 0, 0};
        return;
    }
    if (useGravity) velocity += gravity * dt;
    if (mass > 0) velocity += force_ / mass * dt;
    force_ = {0, 0, 0};
    // The clamp stops strong drag from reversing the motion: drag 60 at dt 0.02 would give a
    // factor of -0.2.
    if (drag > 0) velocity *= std::max(0.0f, 1 - drag * dt);
    if (freeze.positionX) velocity.x = 0;
    if (freeze.positionY) velocity.y = 0;
    if (freeze.positionZ) velocity.z = 0;
    Transform& t = transform();
    t.setPosition(t.position() + velocity * dt);

    // Works on a copy, so a frozen axis keeps its angularVelocity, whereas frozen positions lose
    // their velocity above.
    Vec3 spin = angularVelocity;
    if (freeze.rotationX) spin.x = 0;
    if (freeze.rotationY) spin.y = 0;
    if (freeze.rotationZ) spin.z = 0;
    const float degrees = glm::length(spin) * dt;
    // The check also avoids normalizing a zero vector. A spin of (0, 90, 0) at dt 0.02 turns 1.8
    // degrees.
    if (degrees > 0) t.setRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(spin)) * t.rotation());
}

}  // namespace rt
