#pragma once
// GeometryDash's pictures: a dusk-violet sky with a faint grid of squares, far towers that drift
// behind, the glowing floor, the runner's smiling square, the obstacles' parts (a block, a spike,
// a saw, a short bar), the diamond with its shine, and the small squares of the trail and the
// burst. Drawn at pixelsPerUnit with the game's ink outline; the floor hangs from its top edge.
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::geometry_dash_art {

inline constexpr float pixelsPerUnit = 100;

namespace names {
inline constexpr const char* sky = "gdSky";        // 64 x 512, stretched over the view
inline constexpr const char* grid = "gdGrid";      // 8 x 8 units of faint squares
inline constexpr const char* towers = "gdTowers";  // 16 x 5 units, pivot at its bottom
inline constexpr const char* ground = "gdGround";  // 1 x 4 units, pivot top centre, stretched on x
inline constexpr const char* runner = "gdRunner";  // 1 x 1 unit
inline constexpr const char* block = "gdBlock";    // 1 x 1 unit
inline constexpr const char* spike = "gdSpike";    // 1 x 1 unit, its base at the bottom
inline constexpr const char* saw = "gdSaw";        // 1.6 x 1.6 units
inline constexpr const char* bar = "gdBar";        // 0.5 x 2 units, a glowing rod
inline constexpr const char* diamond = "gdDiamond";
inline constexpr const char* shine = "gdShine";
inline constexpr const char* bit = "gdBit";        // a small square for the particles
}  // namespace names

inline constexpr float sawRadius = 0.8f;   // world units
inline constexpr float groundDepth = 4;    // world units the floor picture hangs down

// The atlas of a scene, drawn on first use and held by its root object "GeometryDashArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::geometry_dash_art
