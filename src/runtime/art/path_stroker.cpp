#include "runtime/art/path_stroker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

namespace stroking {
constexpr float samePointDistance = 1e-4f;  // device pixels; closer points are merged
constexpr float straightCross = 1e-5f;      // |sin| of a turn below which a corner is straight
constexpr int maxArcSegments = 256;
}  // namespace stroking

constexpr float pi = std::numbers::pi_v<float>;

Vec2 leftNormal(Vec2 d) { return {-d.y, d.x}; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 rotate(Vec2 v, float angle) {
    const float s = std::sin(angle), c = std::cos(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void PathStroker::stroke(const FlatPath& in, const StrokeStyle& style, float width, float tolerance, FlatPath& out) {
    if (!(width > 0) || !std::isfinite(width)) return;
    style_ = style;
    halfWidth_ = 0.5f * width;
    tolerance_ = std::max(tolerance, 0.01f);
    for (const auto& contour : in.contours) {
        if (contour.end > contour.begin)
            strokeContour(&in.points[contour.begin], contour.end - contour.begin, contour.closed, out);
    }
}

void PathStroker::strokeContour(const Vec2* points, size_t count, bool closed, FlatPath& out) {
    forward_.clear();
    for (size_t i = 0; i < count; ++i) {
        if (forward_.empty() || glm::distance(forward_.back(), points[i]) > stroking::samePointDistance)
            forward_.push_back(points[i]);
    }
    if (closed) {
        while (forward_.size() > 1 && glm::distance(forward_.back(), forward_.front()) <= stroking::samePointDistance)
            forward_.pop_back();
    }
    if (forward_.size() == 1) {
        // A lone point shows only through its caps: a dot or a square.
        if (closed) return;
        const Vec2 p = forward_[0];
        const float h = halfWidth_;
        if (style_.cap == LineCap::Round) {
            out.beginContour();
            out.add(p + Vec2(h, 0));
            addArc(p, Vec2(h, 0), -2 * pi, out);
            out.closeContour();
        } else if (style_.cap == LineCap::Square) {
            out.beginContour();
            for (const Vec2 corner : {Vec2(-h, -h), Vec2(-h, h), Vec2(h, h), Vec2(h, -h)}) out.add(p + corner);
            out.closeContour();
        }
        return;
    }
    if (forward_.size() < 2) return;
    if (closed && forward_.size() == 2) closed = false;  // there and back: a line with its own joins
    backward_.assign(forward_.rbegin(), forward_.rend());
    if (closed) {
        out.beginContour();
        addSide(forward_, true, out);
        out.closeContour();
        out.beginContour();
        addSide(backward_, true, out);
        out.closeContour();
        return;
    }
    out.beginContour();
    addSide(forward_, false, out);
    addCap(forward_.back(), glm::normalize(forward_.back() - forward_[forward_.size() - 2]), out);
    addSide(backward_, false, out);
    addCap(forward_.front(), glm::normalize(forward_.front() - forward_[1]), out);
    out.closeContour();
}

void PathStroker::addSide(const std::vector<Vec2>& p, bool closed, FlatPath& out) {
    const size_t n = p.size();
    const float h = halfWidth_;
    if (!closed) {
        Vec2 dirIn = glm::normalize(p[1] - p[0]);
        out.add(p[0] + leftNormal(dirIn) * h);
        float lenIn = glm::distance(p[0], p[1]);
        for (size_t i = 1; i + 1 < n; ++i) {
            const float lenOut = glm::distance(p[i], p[i + 1]);
            const Vec2 dirOut = (p[i + 1] - p[i]) / lenOut;
            addJoin(p[i], dirIn, dirOut, lenIn, lenOut, out);
            dirIn = dirOut;
            lenIn = lenOut;
        }
        out.add(p[n - 1] + leftNormal(dirIn) * h);
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const Vec2 prev = p[(i + n - 1) % n], here = p[i], next = p[(i + 1) % n];
        const float lenIn = glm::distance(prev, here), lenOut = glm::distance(here, next);
        addJoin(here, (here - prev) / lenIn, (next - here) / lenOut, lenIn, lenOut, out);
    }
}

void PathStroker::addJoin(Vec2 pivot, Vec2 dirIn, Vec2 dirOut, float lenIn, float lenOut, FlatPath& out) {
    const float h = halfWidth_;
    const Vec2 nIn = leftNormal(dirIn), nOut = leftNormal(dirOut);
    const float turn = cross(dirIn, dirOut), along = glm::dot(dirIn, dirOut);
    if (std::abs(turn) < stroking::straightCross && along > 0) {
        out.add(pivot + nOut * h);
        return;
    }
    const Vec2 sum = nIn + nOut;
    const float sumDot = 1.0f + glm::dot(nIn, nOut);  // 1 + cos(turn angle)
    if (turn > 0) {
        // The left side is the inside of this corner. Meet at the offsets' crossing when it lies
        // within half of both segments (so neighbouring corners cannot cross over); otherwise go
        // through the pivot, which keeps the winding right however tight the corner.
        const float pullBack = h * std::abs(turn) / std::max(sumDot, 1e-6f);  // h * tan(angle / 2)
        if (pullBack <= 0.5f * std::min(lenIn, lenOut)) {
            out.add(pivot + sum * (h / sumDot));
        } else {
            out.add(pivot + nIn * h);
            out.add(pivot);
            out.add(pivot + nOut * h);
        }
        return;
    }
    out.add(pivot + nIn * h);
    switch (style_.join) {
        case LineJoin::Miter: {
            // Miter length over width is 1 / cos(turn / 2); cos^2(turn / 2) = sumDot / 2.
            const float cosHalf = std::sqrt(std::max(0.5f * sumDot, 0.0f));
            if (cosHalf > 1e-6f && 1.0f / cosHalf <= style_.miterLimit) out.add(pivot + sum * (h / sumDot));
            break;
        }
        case LineJoin::Round:
            // On the outside of a corner the sweep is always negative; fixing its sign also sends
            // a U-turn's round end forwards instead of back through the stroke.
            addArc(pivot, nIn * h, -std::acos(std::clamp(glm::dot(nIn, nOut), -1.0f, 1.0f)), out);
            break;
        case LineJoin::Bevel: break;
    }
    out.add(pivot + nOut * h);
}

void PathStroker::addCap(Vec2 end, Vec2 dirOut, FlatPath& out) {
    const float h = halfWidth_;
    const Vec2 n = leftNormal(dirOut);
    switch (style_.cap) {
        case LineCap::Butt: break;
        case LineCap::Square:
            out.add(end + (n + dirOut) * h);
            out.add(end + (dirOut - n) * h);
            break;
        case LineCap::Round: addArc(end, n * h, -pi, out); break;
    }
}

void PathStroker::addArc(Vec2 centre, Vec2 from, float sweep, FlatPath& out) {
    const float radius = glm::length(from);
    int segments = 1;
    if (radius > tolerance_) {
        const float step = 2.0f * std::acos(1.0f - tolerance_ / radius);
        segments = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / step)), 1, stroking::maxArcSegments);
    } else {
        segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 1.5f)));
    }
    // Interior points only: the caller has placed both ends. They sit slightly outside the circle
    // so the polygon keeps the circle's area (see VectorPath::flatten).
    const float step = std::abs(sweep) / segments;
    const float outset = step > 1e-4f ? std::sqrt(step / std::sin(step)) : 1.0f;
    for (int i = 1; i < segments; ++i) out.add(centre + rotate(from, sweep * static_cast<float>(i) / segments) * outset);
}

}  // namespace rt
