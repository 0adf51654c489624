/*
 * Ties colliders to the physics world and turns box and circle fields into pieces. Waking only
 * registers a collider; its fixtures appear when syncTransforms next walks the registry, which is
 * why the geometric queries here call it before they read fixtures_. Physics2D calls rememberShape
 * when it must take in new shape data, then buildShapes to send the pieces to a ShapeSink in the
 * body's frame.
 */
#include "runtime/physics/collider2d.h"

#include <box2d/box2d.h>

#include <array>
#include <cmath>

#include "runtime/core/app.h"
#include "runtime/physics/collision2d.h"
#include "runtime/core/log.h"
#include "runtime/physics/physics2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/core/scene.h"

namespace rt {

GameObject& Collision2D::gameObject() const {
    return rigidbody ? rigidbody->gameObject() : collider->gameObject();
}

Transform& Collision2D::transform() const { return gameObject().transform(); }

void Collider2D::awake() {
    scene().registry<Collider2D>().push_back(this);
    app().physics2d().addCollider(*this);
}

void Collider2D::onDisable() { app().physics2d().detachCollider(*this); }

void Collider2D::onDestroy() {
    app().physics2d().removeCollider(*this);
    std::erase(scene().registry<Collider2D>(), this);
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    app().physics2d().syncTransforms();
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

// Needs no sync: the answer comes from the contacts the tracker has counted, not from current
// Transforms.
bool Collider2D::isTouching(const Collider2D& other) const { return app().physics2d().touching(*this, other); }

Rect Collider2D::bounds() const {
    app().physics2d().syncTransforms();
    if (fixtures_.empty()) {
        const Vec3 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    b2AABB box;
    // A fresh b2AABB holds no meaningful corners, so the first piece must replace it; combining
    // with it would mix in garbage.
    bool first = true;
    for (const b2Fixture* f : fixtures_) {
        b2AABB piece;
        f->GetShape()->ComputeAABB(&piece, f->GetBody()->GetTransform(), 0);
        if (first) box = piece;
        else box.Combine(piece);
        first = false;
    }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

int Collider2D::shapeCount() const {
    app().physics2d().syncTransforms();
    return static_cast<int>(fixtures_.size());
}

// --- box and circle ----------------------------------------------------------------------------

void BoxCollider2D::rememberShape() {
    builtSize_ = size;
    // The negated test also catches NaN, for which every comparison is false.
    if (!(size.x > 0 && size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y))
        logWarning("BoxCollider2D on '", gameObject().name(), "': size ", size.x, " x ", size.y,
                   " is not positive; it has no shape");
}

void BoxCollider2D::buildShapes(const Affine2& toBody, ShapeSink& sink) const {
    if (!(size.x > 0 && size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) return;
    // Offset (1, 0) and size (2, 1) give corners from (0, -0.5) to (2, 0.5) before toBody maps
    // them.
    const Vec2 h = size * 0.5f;
    const std::array<Vec2, 4> corners{toBody.apply(offset + Vec2(-h.x, -h.y)), toBody.apply(offset + Vec2(h.x, -h.y)),
                                      toBody.apply(offset + Vec2(h.x, h.y)), toBody.apply(offset + Vec2(-h.x, h.y))};
    sink.addConvex(corners.data(), static_cast<int>(corners.size()));
}

void CircleCollider2D::rememberShape() {
    builtRadius_ = radius;
    if (!(radius > 0) || !std::isfinite(radius))
        logWarning("CircleCollider2D on '", gameObject().name(), "': radius ", radius, " is not positive; it has no shape");
}

void CircleCollider2D::buildShapes(const Affine2& toBody, ShapeSink& sink) const {
    if (!(radius > 0) || !std::isfinite(radius)) return;
    // A circle cannot become an ellipse: radius 0.5 under scale (2, 3) gives 1.5.
    sink.addCircle(toBody.apply(offset), radius * toBody.maxScale());
}

}  // namespace rt
