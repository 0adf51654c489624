#pragma once
// CubeEscape's pictures: the unit square the tracks, their shadows and the cube are tinted from
// (a track is that square stretched, so it carries no outline that would stretch with it), the
// cube's face, the diamond, the ring of the perfect tap and the sparks it sheds.
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::cube_escape_art {

inline constexpr float pixelsPerUnit = 128;  // every picture is one world unit across

namespace names {
inline constexpr const char* square = "ceSquare";
inline constexpr const char* diamond = "ceDiamond";  // one world unit across
inline constexpr const char* ring = "ceRing";        // one world unit across
inline constexpr const char* spark = "ceSpark";
}  // namespace names

// The atlas of a scene, drawn on first use and held by its root object "CubeEscapeArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::cube_escape_art
