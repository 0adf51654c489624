#pragma once
// 2D colliders: the shapes Physics2D collides, overlaps and raycasts. A collider belongs to the
// nearest Rigidbody2D on its object or above it (placed in that body's frame with the object's
// pose relative to the body); without one it is static and stands where its object stands.
//
// Shapes are in the object's local units, scaled by its lossy scale (x, y). The public fields
// may be changed at any time: the physics sees the change at the next step or query and builds
// the shape again (contacts that go on touching report nothing new). A collider takes part while
// it is active and enabled; deactivating or disabling it ends its contacts (the other side hears
// an exit), destroying it too.
//
// PolygonCollider2D lives in polygon_collider2d.h.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/math.h"

class b2Body;
class b2Fixture;

namespace rt {

class Rigidbody2D;

// A collider's local space seen from its body's frame: p ↦ x·p.x + y·p.y + t.
struct Affine2 {
    Vec2 x{1, 0}, y{0, 1}, t{0, 0};
    Vec2 apply(Vec2 p) const { return x * p.x + y * p.y + t; }
    float maxScale() const { return std::max(glm::length(x), glm::length(y)); }
};

// Bitwise equality for change checks, so a NaN from bad data reads as "unchanged" (and is
// refused once) instead of "changed" at every step.
template <typename T> bool sameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
template <typename T> bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Where a collider puts its pieces, in its body's frame. Pieces too small for the engine are
// dropped quietly (a collider scaled to 0 by an animation is not an error).
class ShapeSink {
public:
    virtual void addCircle(Vec2 center, float radius) = 0;
    // A convex piece of at most 8 points, in either winding.
    virtual void addConvex(const Vec2* points, int count) = 0;

protected:
    ~ShapeSink() = default;
};

class Collider2D : public Component {
public:
    Vec2 offset{0, 0};       // local units, from the object's origin
    bool isTrigger = false;  // overlaps are reported (onTrigger...), nothing is pushed
    float density = 1;       // kilograms per square world unit
    float friction = 0.4f;   // Coulomb coefficient, 0 = ice
    float bounciness = 0;    // restitution, 0 = no bounce, 1 = keeps its speed

    // The body this collider is part of, or null while it is static (or not yet in the world).
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // Whether the point is inside one of its pieces.
    bool overlapPoint(Vec2 worldPoint) const;
    // Whether it touches `other`, as of the last step.
    bool isTouching(const Collider2D& other) const;
    // World box around its pieces; an empty rect at the object's position when it has none.
    Rect bounds() const;
    // Convex pieces in the world now (0 while inactive, disabled or degenerate).
    int shapeCount() const;

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

    // Whether the shape's own data (not offset or material) differ from what rememberShape saw.
    virtual bool shapeChanged() const = 0;
    // Keeps the shape data for shapeChanged; checks them and logs once when they are bad.
    virtual void rememberShape() = 0;
    // The pieces of the remembered shape (offset included), mapped into the body's frame.
    virtual void buildShapes(const Affine2& toBody, ShapeSink& sink) const = 0;

private:
    friend class Physics2D;

    b2Body* body_ = nullptr;          // the body its fixtures are on
    b2Body* ownBody_ = nullptr;       // the static body made for it while no rigidbody is above
    Rigidbody2D* attached_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    uint64_t serial_ = 0;             // order of waking: later ones win ties in point queries
    bool built_ = false;              // fixtures_ reflect the remembered data below
    Affine2 builtPlacement_;
    Vec2 builtOffset_{0, 0};
    bool builtTrigger_ = false;
    float builtDensity_ = 0, builtFriction_ = 0, builtBounciness_ = 0;
    // The own body's pose as the Transform read when they last agreed.
    Vec2 syncedPosition_{0, 0};
    float syncedAngle_ = 0;  // degrees
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};  // local units, both positive

protected:
    bool shapeChanged() const override { return !sameBits(size, builtSize_); }
    void rememberShape() override;
    void buildShapes(const Affine2& toBody, ShapeSink& sink) const override;

private:
    Vec2 builtSize_{0, 0};
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;  // local units, positive; scaled by the larger of the scales

protected:
    bool shapeChanged() const override { return !sameBits(radius, builtRadius_); }
    void rememberShape() override;
    void buildShapes(const Affine2& toBody, ShapeSink& sink) const override;

private:
    float builtRadius_ = 0;
};

}  // namespace rt
