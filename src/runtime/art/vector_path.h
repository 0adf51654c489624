#pragma once
// Outlines for the vector canvas: contours of lines, Bezier curves and elliptical arcs in local
// coordinates (pixels before any canvas transform, origin top-left, y down). A path only records;
// the canvas flattens it to polylines at the resolution it is drawn at.
//
// Angles are in degrees: 0 points along +x and positive angles turn towards +y, which is
// clockwise on screen because y points down.
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/core/math.h"

namespace rt {

// A 2D affine map: x' = a*x + c*y + e, y' = b*x + d*y + f.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Vec2 applyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this * other: `other` is applied first.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    Affine2 inverse() const;  // identity when the map is singular
    // The largest factor by which the map stretches a length.
    float maxScale() const;
    // The geometric mean of the two stretch factors (sqrt |det|): how wide a 1-unit stroke looks.
    float meanScale() const;

    static Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 rotationDegrees(float degrees);
};

// Per-corner radii of a rounded rectangle, in local pixels.
struct CornerRadii {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
    CornerRadii() = default;
    CornerRadii(float all) : topLeft(all), topRight(all), bottomRight(all), bottomLeft(all) {}  // NOLINT
    CornerRadii(float tl, float tr, float br, float bl) : topLeft(tl), topRight(tr), bottomRight(br), bottomLeft(bl) {}
};

// Polylines in device pixels, the form the rasteriser and the stroker take.
struct FlatPath {
    struct Contour {
        uint32_t begin = 0, end = 0;  // indices into points, [begin, end)
        bool closed = false;
    };
    std::vector<Vec2> points;
    std::vector<Contour> contours;

    void clear() {
        points.clear();
        contours.clear();
    }
    void beginContour() { contours.push_back({static_cast<uint32_t>(points.size()), static_cast<uint32_t>(points.size()), false}); }
    void add(Vec2 p) {
        points.push_back(p);
        contours.back().end = static_cast<uint32_t>(points.size());
    }
    void closeContour() { contours.back().closed = true; }
};

class VectorPath {
public:
    // Starts a new contour at p.
    VectorPath& moveTo(Vec2 p);
    // These continue the open contour; with none open they start one at the last point (or 0,0).
    VectorPath& lineTo(Vec2 p);
    VectorPath& quadTo(Vec2 control, Vec2 p);
    VectorPath& cubicTo(Vec2 control1, Vec2 control2, Vec2 p);
    // An elliptical arc around `centre`; draws a line from the current point to the arc's start
    // when a contour is open, else starts a contour there.
    VectorPath& arc(Vec2 centre, Vec2 radii, float startDegrees, float sweepDegrees);
    VectorPath& arc(Vec2 centre, float radius, float startDegrees, float sweepDegrees) {
        return arc(centre, Vec2(radius), startDegrees, sweepDegrees);
    }
    // Joins the open contour back to its start; the next segment starts a new contour.
    VectorPath& close();

    // Closed shapes, each its own contour. Radii are clamped to fit the rectangle.
    VectorPath& addRect(float x, float y, float w, float h);
    VectorPath& addRoundedRect(float x, float y, float w, float h, CornerRadii radii);
    VectorPath& addEllipse(Vec2 centre, Vec2 radii);
    VectorPath& addCircle(Vec2 centre, float radius) { return addEllipse(centre, Vec2(radius)); }
    VectorPath& addPolygon(std::span<const Vec2> points, bool closed = true);

    bool empty() const { return verbs_.empty(); }
    void clear();

    // Appends the path as polylines mapped through `transform`, no point further than
    // `tolerance` device pixels from the true curve.
    void flatten(const Affine2& transform, float tolerance, FlatPath& out) const;

private:
    enum class Verb : uint8_t { Move, Line, Quad, Cubic, Arc, Close };
    void ensureContour();

    std::vector<Verb> verbs_;
    std::vector<Vec2> data_;  // Move/Line: p; Quad: c, p; Cubic: c1, c2, p; Arc: centre, radii, (start, sweep)
    Vec2 current_{0, 0};
    bool open_ = false;
};

}  // namespace rt
