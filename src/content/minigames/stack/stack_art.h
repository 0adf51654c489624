#pragma once
// Stack's pictures: the soft dusk backdrop behind the tower (a tall gradient with a few drifting
// glows, stretched over the view) and the sparkle of a perfect placement. The slabs themselves
// are meshes painted in vertex colours (stack_scene.cpp).
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::stack_art {

inline constexpr float pixelsPerUnit = 100;

namespace names {
inline constexpr const char* backdrop = "stBackdrop";  // 64 x 512, stretched over the view
inline constexpr const char* glow = "stGlow";          // a soft round light
inline constexpr const char* sparkle = "stSparkle";    // a four-pointed star
}  // namespace names

// The atlas of a scene, drawn on first use and held by its root object "StackArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::stack_art
