/*
 * Turns coordinates and seeds into repeatable noise, mixes colours, and fills polygon motifs on a
 * canvas the caller supplies. The noise is layered: valueNoise blends hashed lattice values, fbm
 * sums octaves of it, ridgeY turns that sum into a height, and ridge samples ridgeY to build a
 * hill. The motifs that compute their own points keep them in fixed-size local arrays, so their
 * point counts are constant or capped. Nothing is remembered between calls.
 */
#include "content/jigsaw/jigsaw_pictures_kit.h"

#include <vector>

namespace content::jigsaw_pictures::kit {
namespace {

using rt::Color;
using rt::Vec2;

constexpr float lerpf(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float valueNoise(float x, float y, uint32_t seed) {
    // floor, unlike a plain cast, rounds down for negative coordinates too: -0.25 lies in cell -1
    // with an offset of 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // The easing has zero slope at 0 and 1, so neighbouring cells, which share corner values, meet
    // without a crease.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = unitFloat(hash(ix, iy, seed)), b = unitFloat(hash(ix + 1, iy, seed));
    const float d = unitFloat(hash(ix, iy + 1, seed)), e = unitFloat(hash(ix + 1, iy + 1, seed));
    return lerpf(lerpf(a, b, tx), lerpf(d, e, tx), ty);
}

float fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, seed + static_cast<uint32_t>(i) * 1013u) * weight;
        total += weight;
        weight *= 0.5f;
        // The offsets move each octave's lattice, so the octaves do not all have a lattice point
        // at the origin.
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.3f;
    }
    // Dividing by the summed weights keeps the result in range for any octave count; with no
    // octaves the middle value 0.5 makes ridgeY return baseY.
    return total > 0 ? sum / total : 0.5f;
}

Color hsv(float hueDegrees, float saturation, float value, float alpha) {
    float h = std::fmod(hueDegrees, 360.0f);
    // fmod keeps the sign of its input, so -30 arrives here as -30 and becomes 330.
    if (h < 0) h += 360;
    const float s = clamp01(saturation), v = clamp01(value);
    const float chroma = v * s;
    const float hp = h / 60.0f;
    // The second strongest channel rises and falls across each pair of 60-degree sectors: hue 90
    // gives hp 1.5 and x at half the chroma, a yellow-green.
    const float x = chroma * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) r = chroma, g = x;
    else if (hp < 2) r = x, g = chroma;
    else if (hp < 3) g = chroma, b = x;
    else if (hp < 4) g = x, b = chroma;
    else if (hp < 5) r = x, b = chroma;
    else r = chroma, b = x;
    const float m = v - chroma;
    return {r + m, g + m, b + m, alpha};
}

Color shade(Color c, float amount) {
    if (amount < 0) {
        const float k = 1 + std::max(amount, -1.0f);
        return {c.r * k, c.g * k, c.b * k, c.a};
    }
    const float k = std::min(amount, 1.0f);
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

void fillOutlined(rt::VectorCanvas& c, std::span<const Vec2> points, const rt::Paint& fill, Color outline,
                  float outlineWidth) {
    c.fillPolygon(points, fill);
    if (outlineWidth > 0) {
        rt::StrokeStyle style;
        style.width = outlineWidth;
        style.join = rt::LineJoin::Round;
        c.strokePolygon(points, outline, style);
    }
}

float ridgeY(float x, float baseY, float amplitude, float wavelength, uint32_t seed, int octaves) {
    // Noise in [0, 1] is stretched to [-1, 1], so the line stays within amplitude of baseY. The
    // wavelength must not be zero.
    return baseY + amplitude * (fbm(x / wavelength, 0.37f, seed, octaves) * 2 - 1);
}

void ridge(rt::VectorCanvas& c, float baseY, float amplitude, float wavelength, uint32_t seed, int octaves,
           const rt::Paint& fill, Color outline, float outlineWidth, float bottom) {
    constexpr int steps = 100;
    // Holds the steps + 1 points of the hill line plus two bottom corners that close the shape.
    Vec2 points[steps + 3];
    for (int i = 0; i <= steps; ++i) {
        // A little past both edges, so the outline never ends inside the picture.
        const float x = -10 + (span + 20) * static_cast<float>(i) / steps;
        points[i] = {x, ridgeY(x, baseY, amplitude, wavelength, seed, octaves)};
    }
    points[steps + 1] = {span + 10, bottom};
    points[steps + 2] = {-10, bottom};
    c.fillPolygon(points, fill);
    if (outlineWidth > 0) {
        rt::StrokeStyle style;
        style.width = outlineWidth;
        style.join = rt::LineJoin::Round;
        // Leaves out the two bottom corners, so the sides and base get no outline.
        c.strokePolyline(std::span<const Vec2>(points, steps + 1), outline, style);
    }
}

void star(rt::VectorCanvas& c, Vec2 centre, float outer, float inner, int points, const rt::Paint& fill,
          float turnDegrees) {
    Vec2 corners[64];
    // Each tip takes two corners, so 32 tips fill the array. Five tips give 10 corners, 36 degrees
    // apart.
    const int n = std::min(points, 32) * 2;
    for (int i = 0; i < n; ++i) {
        const float a = (turnDegrees - 90) * pi / 180 + pi * static_cast<float>(i) / static_cast<float>(n / 2);
        const float r = i % 2 == 0 ? outer : inner;
        corners[i] = centre + r * Vec2(std::cos(a), std::sin(a));
    }
    c.fillPolygon(std::span<const Vec2>(corners, n), fill);
}

void regularPolygon(rt::VectorCanvas& c, Vec2 centre, float radius, int sides, const rt::Paint& fill,
                    float turnDegrees) {
    Vec2 corners[64];
    const int n = std::clamp(sides, 3, 64);
    for (int i = 0; i < n; ++i) {
        const float a = (turnDegrees - 90) * pi / 180 + 2 * pi * static_cast<float>(i) / static_cast<float>(n);
        corners[i] = centre + radius * Vec2(std::cos(a), std::sin(a));
    }
    c.fillPolygon(std::span<const Vec2>(corners, n), fill);
}

void discBand(rt::VectorCanvas& c, Vec2 centre, float r, float y0, float y1, const rt::Paint& paint) {
    y0 = std::max(y0, centre.y - r);
    y1 = std::min(y1, centre.y + r);
    // Also returns for a zero radius, which keeps the division by r below valid.
    if (y1 <= y0) return;
    constexpr int steps = 12;
    Vec2 pts[2 * (steps + 1)];
    for (int i = 0; i <= steps; ++i) {
        const float y = y0 + (y1 - y0) * static_cast<float>(i) / steps;
        const float dy = (y - centre.y) / r;
        const float half = r * std::sqrt(std::max(0.0f, 1 - dy * dy));
        pts[i] = {centre.x + half, y};
        // The left side is stored from the back, pairing index 0 with 25 and 12 with 13, so the
        // outline runs down the right and up the left without crossing itself.
        pts[2 * steps + 1 - i] = {centre.x - half, y};
    }
    c.fillPolygon(pts, paint);
}

}  // namespace content::jigsaw_pictures::kit
