/*
 * Records outlines as two streams, verbs and their Vec2 operands, and later replays them as
 * polylines in device space. Each builder call appends a verb with a fixed number of operands, and
 * close() and flatten() step through the operands by those same counts. open_ tells whether a
 * contour is in progress; a drawing call with none open records a Move first, so flatten() has a
 * contour to add points to. The shape helpers go through the same builder calls, and the affine
 * helpers supply the mapping and the scale that sizes arc segments.
 */
#include "runtime/art/vector_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

namespace flattening {
constexpr int maxSegmentsPerCurve = 1024;
// flatten() raises smaller tolerances to this, which also keeps its divisions by tolerance away
// from zero.
constexpr float minTolerance = 0.01f;  // device pixels
}  // namespace flattening

float radians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180.0f); }

// Drops a point equal to the previous one in the same contour, so no zero-length edge appears. The
// begin/end test stops the first point of a contour from being compared with the last point of the
// one before.
void addPoint(FlatPath& out, Vec2 p) {
    const auto& contour = out.contours.back();
    if (contour.end > contour.begin && out.points[contour.end - 1] == p) return;
    out.add(p);
}

// Segments an arc of `sweep` radians at device radius `radius` needs to stay within `tolerance`.
int arcSegments(float radius, float sweep, float tolerance) {
    // Below this radius the acos argument would turn negative and, under half the tolerance, leave
    // its domain. A fixed step of 1.5 radians is used instead: a full circle gives ceil(6.283 /
    // 1.5) = 5 segments.
    if (radius <= tolerance) return std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 1.5f)));
    // A chord spanning `step` strays from the arc by radius * (1 - cos(step / 2)); this solves
    // that for the tolerance. Radius 10 and tolerance 0.1 give a step of about 0.283, so a full
    // circle takes 23 segments.
    const float step = 2.0f * std::acos(1.0f - tolerance / radius);
    return std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / step)), 1, flattening::maxSegmentsPerCurve);
}

}  // namespace

Affine2 Affine2::inverse() const {
    const float det = a * d - b * c;
    // The threshold applies to the determinant, so a uniform scale below about 1e-6 already counts
    // as singular.
    if (std::abs(det) < 1e-12f) return {};
    const float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The new offset undoes the old one after the linear part is inverted: x' = 2x + 10 becomes x
    // = 0.5x' - 5. It needs r.a to r.d in place first.
    r.e = -(r.a * e + r.c * f);
    r.f = -(r.b * e + r.d * f);
    return r;
}

float Affine2::maxScale() const {
    // Largest singular value of [[a c] [b d]].
    const float p = a * a + b * b, q = a * c + b * d, r = c * c + d * d;
    // p, q and r form the symmetric matrix of the map times its transpose, whose eigenvalues are
    // mean ± diff; the root of the larger is the stretch. Scales 3 and 2 give 6.5 + 2.5 = 9, hence
    // 3.
    const float mean = 0.5f * (p + r);
    const float diff = std::sqrt(0.25f * (p - r) * (p - r) + q * q);
    return std::sqrt(mean + diff);
}

// The absolute value lets a mirrored map, with its negative determinant, work like an unmirrored
// one. Scales 4 and 1 give 2.
float Affine2::meanScale() const { return std::sqrt(std::abs(a * d - b * c)); }

Affine2 Affine2::rotationDegrees(float degrees) {
    const float s = std::sin(radians(degrees)), co = std::cos(radians(degrees));
    return {co, s, -s, co, 0, 0};
}

// After close() current_ is the start of the closed contour, so a segment drawn next begins there.
void VectorPath::ensureContour() {
    if (!open_) moveTo(current_);
}

VectorPath& VectorPath::moveTo(Vec2 p) {
    verbs_.push_back(Verb::Move);
    data_.push_back(p);
    current_ = p;
    open_ = true;
    return *this;
}

VectorPath& VectorPath::lineTo(Vec2 p) {
    ensureContour();
    verbs_.push_back(Verb::Line);
    data_.push_back(p);
    current_ = p;
    return *this;
}

VectorPath& VectorPath::quadTo(Vec2 control, Vec2 p) {
    ensureContour();
    verbs_.push_back(Verb::Quad);
    data_.insert(data_.end(), {control, p});
    current_ = p;
    return *this;
}

VectorPath& VectorPath::cubicTo(Vec2 control1, Vec2 control2, Vec2 p) {
    ensureContour();
    verbs_.push_back(Verb::Cubic);
    data_.insert(data_.end(), {control1, control2, p});
    current_ = p;
    return *this;
}

VectorPath& VectorPath::arc(Vec2 centre, Vec2 radii, float startDegrees, float sweepDegrees) {
    const float a0 = radians(startDegrees), a1 = radians(startDegrees + sweepDegrees);
    const Vec2 start = centre + radii * Vec2(std::cos(a0), std::sin(a0));
    // With a contour open no Line is recorded; the joining edge appears in flatten(), which emits
    // the arc's own start point.
    if (!open_) moveTo(start);
    verbs_.push_back(Verb::Arc);
    data_.insert(data_.end(), {centre, radii, Vec2(startDegrees, sweepDegrees)});
    current_ = centre + radii * Vec2(std::cos(a1), std::sin(a1));
    return *this;
}

VectorPath& VectorPath::close() {
    if (!open_) return *this;
    verbs_.push_back(Verb::Close);
    // Like SVG, the pen returns to the contour's start.
    for (size_t i = verbs_.size(), di = data_.size(); i-- > 0;) {
        const Verb v = verbs_[i];
        const size_t n = v == Verb::Quad ? 2 : v == Verb::Cubic ? 3 : v == Verb::Arc ? 3 : v == Verb::Close ? 0 : 1;
        di -= n;
        if (v == Verb::Move) {
            current_ = data_[di];
            break;
        }
    }
    open_ = false;
    return *this;
}

VectorPath& VectorPath::addRect(float x, float y, float w, float h) {
    moveTo({x, y});
    lineTo({x + w, y});
    lineTo({x + w, y + h});
    lineTo({x, y + h});
    return close();
}

VectorPath& VectorPath::addRoundedRect(float x, float y, float w, float h, CornerRadii r) {
    // A negative size is turned into the same rectangle measured from its other edge: x = 10, w =
    // -4 becomes x = 6, w = 4.
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    // Scale all radii down together when neighbours would overlap, as CSS does.
    float fit = 1.0f;
    // One shared factor keeps the corners in proportion. Radii of 30 on a 100 by 40 rectangle need
    // 60 along the short side, so fit is 2/3 and each radius becomes 20.
    auto limit = [&](float r1, float r2, float side) {
        if (r1 + r2 > side && r1 + r2 > 0) fit = std::min(fit, side / (r1 + r2));
    };
    // Negative radii must go before the sums below, or they would hide an overlap at a
    // neighbouring corner.
    r.topLeft = std::max(0.0f, r.topLeft);
    r.topRight = std::max(0.0f, r.topRight);
    r.bottomRight = std::max(0.0f, r.bottomRight);
    r.bottomLeft = std::max(0.0f, r.bottomLeft);
    limit(r.topLeft, r.topRight, w);
    limit(r.bottomLeft, r.bottomRight, w);
    limit(r.topLeft, r.bottomLeft, h);
    limit(r.topRight, r.bottomRight, h);
    const float tl = r.topLeft * fit, tr = r.topRight * fit, br = r.bottomRight * fit, bl = r.bottomLeft * fit;
    // Runs clockwise on screen from the end of the top-left corner. Each line stops where the next
    // arc begins, and a zero radius skips its arc, leaving a sharp corner.
    moveTo({x + tl, y});
    lineTo({x + w - tr, y});
    if (tr > 0) arc({x + w - tr, y + tr}, tr, -90, 90);
    lineTo({x + w, y + h - br});
    if (br > 0) arc({x + w - br, y + h - br}, br, 0, 90);
    lineTo({x + bl, y + h});
    if (bl > 0) arc({x + bl, y + h - bl}, bl, 90, 90);
    lineTo({x, y + tl});
    if (tl > 0) arc({x + tl, y + tl}, tl, 180, 90);
    return close();
}

VectorPath& VectorPath::addEllipse(Vec2 centre, Vec2 radii) {
    // Written as a negated comparison so that NaN radii are rejected too.
    if (!(radii.x > 0) || !(radii.y > 0)) return *this;  // nothing to enclose
    // Without this Move the arc would be joined by a line to any contour still open.
    moveTo(centre + Vec2(radii.x, 0));
    arc(centre, radii, 0, 360);
    return close();
}

VectorPath& VectorPath::addPolygon(std::span<const Vec2> points, bool closed) {
    if (points.empty()) return *this;
    moveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
    // An open polygon still ends its contour here, so a later lineTo() starts a new one at the
    // last point instead of extending it.
    if (closed) close();
    else open_ = false;
    return *this;
}

void VectorPath::clear() {
    verbs_.clear();
    data_.clear();
    current_ = {0, 0};
    open_ = false;
}

void VectorPath::flatten(const Affine2& xf, float tolerance, FlatPath& out) const {
    tolerance = std::max(tolerance, flattening::minTolerance);
    // Only arcs need the scale: Bezier control points are mapped to device space before they are
    // measured, while arc radii are still local.
    const float scale = xf.maxScale();
    size_t di = 0;
    Vec2 last{0, 0};  // device space
    for (const Verb verb : verbs_) {
        switch (verb) {
            case Verb::Move:
                out.beginContour();
                last = xf.apply(data_[di++]);
                out.add(last);
                break;
            case Verb::Line:
                last = xf.apply(data_[di++]);
                addPoint(out, last);
                break;
            case Verb::Quad: {
                const Vec2 p0 = last, p1 = xf.apply(data_[di]), p2 = xf.apply(data_[di + 1]);
                di += 2;
                const float dd = glm::length(p0 - 2.0f * p1 + p2);
                const int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(dd / (8.0f * tolerance)))), 1,
                                         flattening::maxSegmentsPerCurve);
                for (int i = 1; i <= n; ++i) {
                    // At i == n, u is 0 and the point is exactly p2, so rounding leaves no gap
                    // before the next segment.
                    const float t = static_cast<float>(i) / n, u = 1 - t;
                    addPoint(out, u * u * p0 + 2 * u * t * p1 + t * t * p2);
                }
                last = p2;
                break;
            }
            case Verb::Cubic: {
                const Vec2 p0 = last, p1 = xf.apply(data_[di]), p2 = xf.apply(data_[di + 1]), p3 = xf.apply(data_[di + 2]);
                di += 3;
                // The larger second difference bounds the curve's bend, and n segments stray by at
                // most 0.75 * dd / n². With dd = 30 and tolerance 0.25, sqrt(90) rounds up to 10
                // segments.
                const float dd = std::max(glm::length(p0 - 2.0f * p1 + p2), glm::length(p1 - 2.0f * p2 + p3));
                const int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75f * dd / tolerance))), 1,
                                         flattening::maxSegmentsPerCurve);
                for (int i = 1; i <= n; ++i) {
                    const float t = static_cast<float>(i) / n, u = 1 - t;
                    addPoint(out, u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
                }
                last = p3;
                break;
            }
            case Verb::Arc: {
                const Vec2 centre = data_[di], radii = data_[di + 1], angles = data_[di + 2];
                di += 3;
                const float a0 = radians(angles.x), sweep = radians(angles.y);
                const int n = arcSegments(std::max(std::abs(radii.x), std::abs(radii.y)) * scale, sweep, tolerance);
                // Inner points sit slightly outside the curve so the polygon keeps the true area
                // instead of shaving a sliver off every edge pixel; the ends stay exact.
                const float step = std::abs(sweep) / n;
                // A wedge of the polygon has area proportional to sin(step), the true sector to
                // step, so the radius grows by the root of their ratio: about 1.021 for a step of
                // 0.5. The threshold avoids 0 / 0 for a zero sweep.
                const float outset = step > 1e-4f ? std::sqrt(step / std::sin(step)) : 1.0f;
                // Starts at 0, unlike the Bezier loops, because the pen may not be at the arc's
                // start; addPoint() drops the point if it is.
                for (int i = 0; i <= n; ++i) {
                    const float a = a0 + sweep * static_cast<float>(i) / n;
                    const float k = i == 0 || i == n ? 1.0f : outset;
                    addPoint(out, xf.apply(centre + radii * k * Vec2(std::cos(a), std::sin(a))));
                }
                last = out.points.back();
                break;
            }
            case Verb::Close: {
                auto& contour = out.contours.back();
                // A closing point equal to the start adds nothing but a zero-length edge.
                if (contour.end - contour.begin > 1 && out.points[contour.end - 1] == out.points[contour.begin]) {
                    // The contour being closed is the last one, so its final point is also the
                    // last in out.points. Both the point and the end index must shrink together.
                    out.points.pop_back();
                    --contour.end;
                }
                out.closeContour();
                break;
            }
        }
    }
}

}  // namespace rt
