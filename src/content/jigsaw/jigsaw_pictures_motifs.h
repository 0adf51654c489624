#pragma once
// Motifs several jigsaw pictures share: skies, suns, clouds, mountains, trees, houses, fish,
// birds, boats and waves. All in design units (kit::span across); seeds pick the variations.
#include <cstdint>

#include "content/jigsaw/jigsaw_pictures_kit.h"

namespace content::jigsaw_pictures::motifs {

// A sky over rows [0, horizon + a little]: `top` darkening to `low` at the horizon, warmed by
// `glow` around the sun, with faint streaks of haze so no two patches of it look alike.
void sky(rt::Image& image, float horizon, rt::Color top, rt::Color low, rt::Vec2 sun, rt::Color glow,
         float glowRadius, uint32_t seed);
// A sun disc with `count` pointed rays around it.
void sunWithRays(rt::VectorCanvas& c, rt::Vec2 centre, float radius, rt::Color core, rt::Color rays, int count);
// A mountain of two flat-shaded faces (the lit one paler) from `top` down to baseY, with a
// snow cap reaching `snowLine` (0..1) of the way down; 0: no snow.
void peak(rt::VectorCanvas& c, rt::Vec2 top, float halfWidth, float baseY, rt::Color lit, rt::Color dark,
          float snowLine, uint32_t seed);
// A palm with a ringed trunk bending by `lean` (fraction of its height) and a crown of fronds.
void palmTree(rt::VectorCanvas& c, rt::Vec2 foot, float height, float lean, uint32_t seed);
// A puffy cloud of overlapping circles, `width` across, with a soft shadow underneath.
void cloud(rt::VectorCanvas& c, rt::Vec2 centre, float width, rt::Color colour, uint32_t seed);
// A flower of `petals` round petals around a centre disc.
void flower(rt::VectorCanvas& c, rt::Vec2 centre, float radius, int petals, rt::Color petal, rt::Color middle,
            float turnDegrees = 0);
// A round-topped tree: trunk and a crown of a few blobs, lit from the upper left.
void roundTree(rt::VectorCanvas& c, rt::Vec2 foot, float height, rt::Color leaves, uint32_t seed);
// A pine of stacked triangles; `snow` puts white caps on the layers.
void pineTree(rt::VectorCanvas& c, rt::Vec2 foot, float height, rt::Color needles, bool snow = false);
// A house with a pitched roof, door and windows; `lit` windows glow yellow.
void house(rt::VectorCanvas& c, float x, float groundY, float width, float height, rt::Color walls, rt::Color roof,
           bool lit, uint32_t seed);
// A fish facing right (or left when `facingLeft`), body `length` long, with stripes.
void fish(rt::VectorCanvas& c, rt::Vec2 centre, float length, rt::Color body, rt::Color fins, bool facingLeft,
          uint32_t seed);
// A small flying bird as a shallow "m".
void bird(rt::VectorCanvas& c, rt::Vec2 centre, float width, rt::Color colour);
// A sailing boat on the waterline at `base`: hull, mast and one or two sails.
void sailBoat(rt::VectorCanvas& c, rt::Vec2 base, float size, rt::Color hull, rt::Color sail, bool facingLeft);
// Short curved strokes across a band of water, each coloured a little differently.
void waveMarks(rt::VectorCanvas& c, float top, float bottom, int count, rt::Color colour, uint32_t seed);

// A woolly sheep standing at `foot`, `size` long.
void sheep(rt::VectorCanvas& c, rt::Vec2 foot, float size, bool facingLeft);

}  // namespace content::jigsaw_pictures::motifs
