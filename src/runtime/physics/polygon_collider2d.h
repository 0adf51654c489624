#pragma once
// A collider of any simple polygon, convex or not: concave outlines and outlines of more than 8
// points are cut into convex pieces once, when the points change.
#include <vector>

#include "runtime/physics/collider2d.h"

namespace rt {

class PolygonCollider2D : public Collider2D {
public:
    // Local units, in order around the outline (either winding), no edge crossing another.
    // A bad outline (fewer than 3 points, no area, crossing edges) is logged and gives no shape.
    std::vector<Vec2> points;

protected:
    bool shapeChanged() const override { return !sameBits(points, builtPoints_); }
    void rememberShape() override;
    void buildShapes(const Affine2& toBody, ShapeSink& sink) const override;

private:
    std::vector<Vec2> builtPoints_;
    std::vector<std::vector<Vec2>> pieces_;  // convex, local units, offset not applied
};

}  // namespace rt
