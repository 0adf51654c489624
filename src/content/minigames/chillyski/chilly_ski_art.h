#pragma once
// ChillySki's pictures: the snow of the slope with its drifts, the three pines of the course
// markers and their shadows, the snowbanks with red and white poles along the slope edges, the
// skier (facing downhill to the left; mirrored for the right), the diamond, the "+1" popup, the
// crevasse at the foot of the course and a snowflake. Drawn at pixelsPerUnit with the game's ink
// outline.
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::chilly_ski_art {

inline constexpr float pixelsPerUnit = 160;

namespace names {
inline constexpr const char* snow = "csSnow";          // 64 x 512, stretched over the view
inline constexpr const char* drift = "csDrift";        // a soft bump of snow
inline constexpr const char* pines[] = {"csPine0", "csPine1", "csPine2"};  // pivot at the trunk's foot
inline constexpr const char* shadow = "csShadow";
inline constexpr const char* bank = "csBank";          // one slope edge, pivot at its inner side
inline constexpr const char* skier = "csSkier";
inline constexpr const char* diamond = "csDiamond";
inline constexpr const char* plusOne = "csPlusOne";
inline constexpr const char* crevasse = "csCrevasse";  // the death zone, 6 units wide
inline constexpr const char* flake = "csFlake";
}  // namespace names

inline constexpr float bankWidth = 0.5f;   // world units of a snowbank's picture
inline constexpr float bankHeight = 4;     // world units; the banks repeat down the view

// The atlas of a scene, drawn on first use and held by its root object "ChillySkiArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::chilly_ski_art
