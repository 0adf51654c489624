#include "runtime/art/coverage_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

CoverageRasterizer::Mask CoverageRasterizer::rasterize(const FlatPath& path, FillRule rule, PixelBox clip) {
    Mask mask;
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const auto& contour : path.contours) {
        if (contour.end - contour.begin < 2) continue;
        for (uint32_t i = contour.begin; i < contour.end; ++i) {
            const Vec2 p = path.points[i];
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return mask;  // a NaN would poison the sums
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    if (minX > maxX) return mask;
    // Clamp before converting: a far-off point must not overflow an int.
    auto toInt = [](float v) { return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
    PixelBox box{std::max(clip.x0, toInt(std::floor(minX))), std::max(clip.y0, toInt(std::floor(minY))),
                 std::min(clip.x1, toInt(std::ceil(maxX))), std::min(clip.y1, toInt(std::ceil(maxY)))};
    if (box.empty()) return mask;

    width_ = box.x1 - box.x0;
    height_ = box.y1 - box.y0;
    // Two spare cells per row: an edge on the right border writes one and two past its pixel.
    stride_ = width_ + 2;
    cells_.assign(static_cast<size_t>(stride_) * height_, 0.0f);

    const Vec2 origin(static_cast<float>(box.x0), static_cast<float>(box.y0));
    for (const auto& contour : path.contours) {
        if (contour.end - contour.begin < 2) continue;
        Vec2 prev = path.points[contour.end - 1] - origin;
        for (uint32_t i = contour.begin; i < contour.end; ++i) {
            const Vec2 p = path.points[i] - origin;
            addEdge(prev, p);
            prev = p;
        }
    }

    for (int y = 0; y < height_; ++y) {
        float* row = &cells_[static_cast<size_t>(y) * stride_];
        float winding = 0;
        if (rule == FillRule::NonZero) {
            for (int x = 0; x < width_; ++x) {
                winding += row[x];
                row[x] = std::min(std::abs(winding), 1.0f);
            }
        } else {
            for (int x = 0; x < width_; ++x) {
                winding += row[x];
                // Fold the winding into a triangle wave: 0, 2, 4... are outside, 1, 3... inside.
                float v = std::abs(winding);
                v -= 2.0f * std::floor(v * 0.5f);
                row[x] = v > 1.0f ? 2.0f - v : v;
            }
        }
    }
    mask.box = box;
    mask.coverage = cells_.data();
    mask.stride = stride_;
    return mask;
}

void CoverageRasterizer::addEdge(Vec2 p0, Vec2 p1) {
    const float w = static_cast<float>(width_);
    // Whatever lies right of the box only affects pixels right of it: drop it. Whatever lies left
    // covers every pixel of its rows from x = 0 on, which is an edge pinned to x = 0. The pieces
    // keep the edge's direction, which carries the sign of the winding.
    if (p0.x >= w && p1.x >= w) return;
    if (p0.x >= 0 && p1.x >= 0 && p0.x <= w && p1.x <= w) {
        accumulateEdge(p0, p1);
        return;
    }
    float cuts[4] = {0, 1, 1, 1};
    int n = 1;
    const float dx = p1.x - p0.x;
    if (dx != 0) {
        for (const float border : {0.0f, w}) {
            const float t = (border - p0.x) / dx;
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    cuts[n++] = 1;
    if (n == 4 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
    for (int i = 0; i + 1 < n; ++i) {
        Vec2 a = p0 + (p1 - p0) * cuts[i];
        Vec2 b = p0 + (p1 - p0) * cuts[i + 1];
        const float mid = 0.5f * (a.x + b.x);
        if (mid >= w) continue;
        if (mid <= 0) {
            a.x = 0;
            b.x = 0;
        }
        accumulateEdge(a, b);
    }
}

void CoverageRasterizer::accumulateEdge(Vec2 p0, Vec2 p1) {
    if (p0.y == p1.y) return;
    float dir = 1;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1;
    }
    const float h = static_cast<float>(height_), w = static_cast<float>(width_);
    if (p1.y <= 0 || p0.y >= h) return;
    const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    float yStart = p0.y, x = p0.x;
    if (yStart < 0) {
        x -= yStart * dxdy;
        yStart = 0;
    }
    const float yEnd = std::min(p1.y, h);
    const int rowBegin = static_cast<int>(yStart);
    const int rowEnd = std::min(height_, static_cast<int>(std::ceil(yEnd)));
    for (int y = rowBegin; y < rowEnd; ++y) {
        float* row = &cells_[static_cast<size_t>(y) * stride_];
        const float dy = std::min(static_cast<float>(y + 1), yEnd) - std::max(static_cast<float>(y), yStart);
        const float xNext = x + dxdy * dy;
        const float d = dy * dir;
        const float x0 = std::clamp(std::min(x, xNext), 0.0f, w);
        const float x1 = std::clamp(std::max(x, xNext), 0.0f, w);
        const float x0Floor = std::floor(x0);
        const int x0i = static_cast<int>(x0Floor);
        const float x1Ceil = std::ceil(x1);
        const int x1i = static_cast<int>(x1Ceil);
        if (x1i <= x0i + 1) {
            // The edge stays inside one pixel column: it splits that pixel by its mean x.
            const float xmf = 0.5f * (x0 + x1) - x0Floor;
            row[x0i] += d - d * xmf;
            row[x0i + 1] += d * xmf;
        } else {
            // Crossing several columns: each gets the exact trapezoid of area the edge sweeps.
            const float s = 1.0f / (x1 - x0);
            const float x0f = x0 - x0Floor;
            const float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
            const float x1f = x1 - x1Ceil + 1.0f;
            const float am = 0.5f * s * x1f * x1f;
            row[x0i] += d * a0;
            if (x1i == x0i + 2) {
                row[x0i + 1] += d * (1.0f - a0 - am);
            } else {
                const float a1 = s * (1.5f - x0f);
                row[x0i + 1] += d * (a1 - a0);
                for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += d * s;
                const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
                row[x1i - 1] += d * (1.0f - a2 - am);
            }
            row[x1i] += d * am;
        }
        x = xNext;
    }
}

}  // namespace rt
