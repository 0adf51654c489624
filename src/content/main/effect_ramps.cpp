/*
 * Computes the colour ramps as formulas and draws the effects panel's swatches from them. at() is
 * the one definition of a ramp: image() samples it into the picture given to the device, and
 * through() repeats that lookup for a single colour, with the same 256 entries and 8-bit rounding.
 * The swatches run one procedural scene through each ramp, or through a per-pixel imitation of the
 * switchable effects. Effect numbers tie everything together: ramps come first, then 8 to 10, in
 * the same order in the labels, the swatches and the panel.
 */
#include "content/main/effect_ramps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/atlas_holder.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"
#include "runtime/render/sprite_atlas.h"

namespace content::effect_ramps {
namespace {

using rt::Color;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Eases from 0 at `a` to 1 at `b`, flat at both ends and held outside them; `a` and `b` must
// differ, as their distance is the divisor.
float smooth(float a, float b, float t) {
    const float x = clamp01((t - a) / (b - a));
    return x * x * (3 - 2 * x);
}
// Three colours across 0, 0.5 and 1.
Color across(Color dark, Color mid, Color light, float t) {
    return t < 0.5f ? rt::lerp(dark, mid, t * 2) : rt::lerp(mid, light, (t - 0.5f) * 2);
}

constexpr int swatchWidth = 120, swatchHeight = 80;  // sprite pixels

// A small scene to show an effect on: sky, sun, hills and a red toy blaster's silhouette.
Color scenery(float u, float v) {
    const Color sky = rt::lerp(Color::hex(0x3a7bd5), Color::hex(0xf6d365), v * 0.9f);
    // Later tests paint over earlier ones, so the grip stays in front of the hill it reaches into.
    // Everything is a formula of u and v, so effectSwatch may sample beyond the right and left
    // edges.
    Color c = sky;
    const float sunDx = u - 0.72f, sunDy = v - 0.35f;
    if (sunDx * sunDx + sunDy * sunDy * 2.2f < 0.018f) c = Color::hex(0xfff3b0);
    const float hill = 0.68f + 0.08f * std::sin(u * 7.0f);
    if (v > hill) c = rt::lerp(Color::hex(0x3fa34d), Color::hex(0x1d5c2a), (v - hill) * 3);
    if (u > 0.14f && u < 0.52f && v > 0.42f && v < 0.56f) c = Color::hex(0xe63946);   // barrel
    if (u > 0.16f && u < 0.26f && v >= 0.56f && v < 0.82f) c = Color::hex(0x9d2632);  // grip
    return c;
}

rt::Image rampSwatch(int ramp) {
    rt::Image image(swatchWidth, swatchHeight);
    for (int y = 0; y < swatchHeight; ++y)
        for (int x = 0; x < swatchWidth; ++x)
            image.setPixel(x, y, through(ramp, scenery((x + 0.5f) / swatchWidth, (y + 0.5f) / swatchHeight)));
    return image;
}

// The switchable effects on the same scene, as they look on the stage.
rt::Image effectSwatch(int effect) {
    rt::Image image(swatchWidth, swatchHeight);
    // A fixed seed gives the same grain on every build of the sheet. It must not be zero, since
    // shifts and xors would then yield zero for ever.
    uint32_t seed = 2463534242u;
    auto random = [&seed] {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        return float(seed & 0xffffff) / float(0xffffff);
    };
    for (int y = 0; y < swatchHeight; ++y)
        for (int x = 0; x < swatchWidth; ++x) {
            const float u = (x + 0.5f) / swatchWidth, v = (y + 0.5f) / swatchHeight;
            Color c = scenery(u, v);
            if (effect == 8) {
                // Motion blur: the toy smeared to the left.
                Color sum{0, 0, 0, 1};
                // Averages eight samples from u to u + 0.21, about 25 pixels to the right, so each
                // pixel takes on colour from what lies to its right.
                for (int k = 0; k < 8; ++k) {
                    const Color s = scenery(u + k * 0.03f, v);
                    sum.r += s.r / 8, sum.g += s.g / 8, sum.b += s.b / 8;
                }
                c = sum;
            } else if (effect == 9) {
                // One offset of at most 0.175 either way goes to all three channels, so the grain
                // alters brightness rather than adding coloured specks.
                const float grain = (random() - 0.5f) * 0.35f;
                c = {clamp01(c.r + grain), clamp01(c.g + grain), clamp01(c.b + grain), 1};
                if (x == 31 || x == 83 || (x == 84 && y > 30)) c = rt::lerp(c, Color::white(), 0.8f);
            } else {
                const float dx = u - 0.5f, dy = v - 0.5f;
                // Brightness is 1 in the middle, about 0.45 at the middle of an edge and 0 in the
                // corners, where 1 - 2.2 * 0.5 falls below zero and is clamped.
                const float dark = clamp01(1.0f - 2.2f * (dx * dx + dy * dy));
                const Color left = scenery(u - 0.02f, v), right = scenery(u + 0.02f, v);
                c = Color{left.r * dark, c.g * dark, right.b * dark, 1};
            }
            image.setPixel(x, y, c);
        }
    return image;
}

rt::Image lockPicture() {
    rt::Image image(64, 64);
    rt::VectorCanvas canvas(image);
    const rt::Paint gold = rt::Paint::solid(Color::hex(0xffc93c));
    const rt::Paint hole = rt::Paint::solid(Color::hex(0x5a3d00));
    rt::StrokeStyle shackle;
    shackle.width = 7;
    rt::VectorPath arc;
    arc.moveTo({20, 32});
    arc.lineTo({20, 20});
    arc.arc({32, 20}, 12, 180, 180);
    arc.lineTo({44, 32});
    canvas.stroke(arc, gold, shackle);
    // Drawn after the shackle, whose feet end at y = 32, so the body from y = 30 hides them.
    canvas.fillRoundedRect(12, 30, 40, 28, {6, 6, 6, 6}, gold);
    canvas.fillCircle({32, 42}, 5, hole);
    canvas.fillRect(30, 44, 4, 8, hole);
    return image;
}

}  // namespace

// buildColorCorrection stores this answer beside each ramp's texture, so a new ramp read by
// luminance has to be listed here too.
bool byChannel(int ramp) { return ramp != sepia && ramp != night && ramp != noir; }

Color at(int ramp, float t) {
    // Clamping comes first because pow of a negative number with a fractional exponent is not a
    // number. Exponents below 1 lift the middle tones and those above 1 press them down: warm at
    // 0.5 gives red 0.59 and blue 0.36.
    t = clamp01(t);
    switch (ramp) {
        case warm: return {std::pow(t, 0.75f), std::pow(t, 0.95f), 0.88f * std::pow(t, 1.3f), 1};
        case cold: return {0.88f * std::pow(t, 1.3f), std::pow(t, 1.05f), std::pow(t, 0.72f), 1};
        case sepia: return across(Color::hex(0x1e120a), Color::hex(0xa07850), Color::hex(0xfff2d6), t);
        case night: return {0.12f * t * t, 0.06f + 0.94f * std::pow(t, 0.7f), 0.10f * t * t, 1};
        case neon: {
            const float s = smooth(0.12f, 0.88f, t);
            return {s, s, clamp01(s * 0.92f + 0.1f), 1};
        }
        case noir: {
            const float g = smooth(0.18f, 0.82f, t);
            return {g, g, g, 1};
        }
        case candy: return {0.3f + 0.7f * std::pow(t, 0.8f), 0.12f + 0.8f * t, 0.26f + 0.74f * std::pow(t, 0.85f), 1};
        default: return {t, t, t, 1};
    }
}

rt::Image image(int ramp) {
    if (ramp < 0 || ramp >= rampCount) ramp = natural;
    rt::Image picture(rampWidth, 1);
    // Dividing by 255 rather than 256 puts t = 1 exactly on the last pixel, so full white has its
    // own entry.
    for (int x = 0; x < rampWidth; ++x) picture.setPixel(x, 0, at(ramp, x / float(rampWidth - 1)));
    return picture;
}

Color through(int ramp, Color c) {
    if (ramp < 0 || ramp >= rampCount) ramp = natural;
    auto entry = [ramp](float t) {
        const int x = int(std::lround(clamp01(t) * (rampWidth - 1)));
        const Color e = at(ramp, x / float(rampWidth - 1));
        auto q = [](float v) { return std::round(clamp01(v) * 255) / 255; };
        return Color{q(e.r), q(e.g), q(e.b), 1};
    };
    // Each channel looks up its own entry and keeps only its own component. The other ramps make
    // one lookup by luminance: pure red has 0.299, entry 76, which noir turns into a grey of about
    // 0.09. Alpha passes through unchanged.
    if (byChannel(ramp)) return {entry(c.r).r, entry(c.g).g, entry(c.b).b, c.a};
    return entry(0.299f * c.r + 0.587f * c.g + 0.114f * c.b).withAlpha(c.a);
}

std::string_view label(int effect) {
    static constexpr std::string_view labels[] = {"NATURAL", "WARM", "COLD",   "SEPIA",   "NIGHT", "NEON",
                                                  "NOIR",    "CANDY", "BLUR", "GRAIN", "VIGNETTE"};
    return effect >= 0 && effect < int(std::size(labels)) ? labels[effect] : std::string_view{};
}

const rt::SpriteAtlas& swatchAtlas(rt::Scene& scene) {
    return kit::heldAtlas(scene, "FilterSwatches", "FilterSwatches-v1", [](rt::AtlasBuilder& builder) {
        for (int i = 0; i < rampCount; ++i) builder.add("swatch" + std::to_string(i), rampSwatch(i));
        for (int i = rampCount; i <= 10; ++i) builder.add("swatch" + std::to_string(i), effectSwatch(i));
        builder.add("lock", lockPicture());
    });
}

}  // namespace content::effect_ramps
