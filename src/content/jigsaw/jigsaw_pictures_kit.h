#pragma once
// The painters' shared toolkit for the jigsaw pictures: a portable hash and generator (the same
// numbers on every machine and standard library, so a cached picture never goes stale), smooth
// value noise, colour helpers, a per-pixel shading loop, and the motifs several pictures share.
//
// Painters work in design units: a picture is `kit::span` units across whatever its pixel size,
// x to the right and y down, so the same code paints 64 px for a test and 1024 px for the game.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/art/image.h"
#include "runtime/art/vector_canvas.h"

namespace content::jigsaw_pictures::kit {

constexpr float span = 1000;  // design units across (and down) every picture
constexpr float pi = 3.14159265358979f;

// --- numbers ---

constexpr uint32_t mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}
constexpr uint32_t hash(uint32_t a, uint32_t b) { return mix(a * 0x9e3779b9u + mix(b + 0x632be5abu)); }
constexpr uint32_t hash(int x, int y, uint32_t seed) {
    return hash(hash(static_cast<uint32_t>(x), seed), static_cast<uint32_t>(y));
}
// The top 24 bits as a float in [0, 1).
constexpr float unitFloat(uint32_t h) { return static_cast<float>(h >> 8) * (1.0f / 16777216.0f); }

// A small counter-based generator: each draw hashes the seed with a running count.
class Rng {
public:
    explicit Rng(uint32_t seed) : seed_(mix(seed ^ 0xa511e9b3u)) {}
    uint32_t next() { return hash(seed_, counter_++); }
    float uniform() { return unitFloat(next()); }                         // [0, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }  // [lo, hi)
    int range(int lo, int hiExclusive) {
        return hiExclusive <= lo ? lo : lo + static_cast<int>(next() % static_cast<uint32_t>(hiExclusive - lo));
    }
    bool chance(float p) { return uniform() < p; }

private:
    uint32_t seed_;
    uint32_t counter_ = 0;
};

// Smooth value noise in [0, 1] with one lattice cell per unit of x and y.
float valueNoise(float x, float y, uint32_t seed);
// Octaves of value noise, each twice the frequency and half the weight; still in [0, 1].
float fbm(float x, float y, uint32_t seed, int octaves);

constexpr float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
constexpr float smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// --- colours ---

// Hue in degrees (any value, wraps), saturation and value in 0..1.
rt::Color hsv(float hueDegrees, float saturation, float value, float alpha = 1);
// amount < 0 darkens towards black, > 0 lightens towards white; alpha kept.
rt::Color shade(rt::Color c, float amount);

// --- pixels ---

// Sets every pixel of rows [v0, v1) (design units) to colourAt(u, v), u and v the pixel centre
// in design units. Alpha is forced opaque. For backgrounds the canvas cannot make: skies with a
// glow, water with ripples, noise-tinted ground.
template <typename ColourAt>
void shadeRows(rt::Image& image, float v0, float v1, ColourAt&& colourAt) {
    if (image.empty()) return;
    const float toDesign = span / static_cast<float>(image.width);
    const int y0 = std::max(0, static_cast<int>(std::floor(v0 / toDesign)));
    const int y1 = std::min(image.height, static_cast<int>(std::ceil(v1 / toDesign)));
    for (int y = y0; y < y1; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) * toDesign;
        uint8_t* p = image.at(0, y);
        for (int x = 0; x < image.width; ++x, p += 4) {
            const rt::Color c = colourAt((static_cast<float>(x) + 0.5f) * toDesign, v);
            p[0] = static_cast<uint8_t>(clamp01(c.r) * 255.0f + 0.5f);
            p[1] = static_cast<uint8_t>(clamp01(c.g) * 255.0f + 0.5f);
            p[2] = static_cast<uint8_t>(clamp01(c.b) * 255.0f + 0.5f);
            p[3] = 255;
        }
    }
}
template <typename ColourAt>
void shadeAll(rt::Image& image, ColourAt&& colourAt) {
    shadeRows(image, 0, span, colourAt);
}

// A smooth field (fbm, usually) sampled on a coarse grid once and read back bilinearly, for
// per-pixel passes that cannot afford several octaves of noise at every pixel.
class SampledField {
public:
    template <typename Field>
    SampledField(int samples, Field&& field) : n_(std::max(2, samples)), values_(static_cast<size_t>(n_) * n_) {
        for (int j = 0; j < n_; ++j)
            for (int i = 0; i < n_; ++i)
                values_[static_cast<size_t>(j) * n_ + i] = field(span * static_cast<float>(i) / static_cast<float>(n_ - 1),
                                                                 span * static_cast<float>(j) / static_cast<float>(n_ - 1));
    }
    // The field at (u, v) in design units, clamped to the picture.
    float at(float u, float v) const {
        const float k = static_cast<float>(n_ - 1) / span;
        const float x = std::clamp(u * k, 0.0f, static_cast<float>(n_ - 1) - 0.001f);
        const float y = std::clamp(v * k, 0.0f, static_cast<float>(n_ - 1) - 0.001f);
        const int i = static_cast<int>(x), j = static_cast<int>(y);
        const float fx = x - static_cast<float>(i), fy = y - static_cast<float>(j);
        const float* row = &values_[static_cast<size_t>(j) * n_ + i];
        const float top = row[0] + (row[1] - row[0]) * fx;
        const float bottom = row[n_] + (row[n_ + 1] - row[n_]) * fx;
        return top + (bottom - top) * fy;
    }

private:
    int n_;
    std::vector<float> values_;
};

// A canvas drawing in design units onto `image`.
class DesignCanvas : public rt::VectorCanvas {
public:
    explicit DesignCanvas(rt::Image& image)
        : rt::VectorCanvas(image), pixelsPerUnit_(static_cast<float>(image.width) / span) {
        scale(pixelsPerUnit_);
    }
    // Narrows drawing to a rectangle in design units (until restore). Meant for the untransformed
    // canvas: it ignores any translate or rotate since.
    void clipDesign(float x, float y, float w, float h) {
        const int x0 = static_cast<int>(std::floor(x * pixelsPerUnit_));
        const int y0 = static_cast<int>(std::floor(y * pixelsPerUnit_));
        const int x1 = static_cast<int>(std::ceil((x + w) * pixelsPerUnit_));
        const int y1 = static_cast<int>(std::ceil((y + h) * pixelsPerUnit_));
        clipRect(x0, y0, x1 - x0, y1 - y0);
    }

private:
    float pixelsPerUnit_;
};

// --- shapes and motifs, all in design units ---

// A closed polygon from the points, filled, then outlined when `outlineWidth` > 0.
void fillOutlined(rt::VectorCanvas& c, std::span<const rt::Vec2> points, const rt::Paint& fill,
                  rt::Color outline, float outlineWidth);
// A hill line across the picture: y = baseY + amplitude * (fbm - 0.5) * 2, filled down to
// `bottom` (the picture's bottom edge by default), outlined along the top.
void ridge(rt::VectorCanvas& c, float baseY, float amplitude, float wavelength, uint32_t seed, int octaves,
           const rt::Paint& fill, rt::Color outline, float outlineWidth, float bottom = span + 10);
// The y of that same ridge line at x, for putting things on it.
float ridgeY(float x, float baseY, float amplitude, float wavelength, uint32_t seed, int octaves);
// A star with `points` tips, outer and inner radii, first tip pointing up, turned by `turnDegrees`.
void star(rt::VectorCanvas& c, rt::Vec2 centre, float outer, float inner, int points, const rt::Paint& fill,
          float turnDegrees = 0);
// A regular polygon, first corner pointing up, turned by `turnDegrees`.
void regularPolygon(rt::VectorCanvas& c, rt::Vec2 centre, float radius, int sides, const rt::Paint& fill,
                    float turnDegrees = 0);

// The part of a disc between two heights, as a polygon: bands on planets and balls.
void discBand(rt::VectorCanvas& c, rt::Vec2 centre, float r, float y0, float y1, const rt::Paint& paint);

}  // namespace content::jigsaw_pictures::kit
