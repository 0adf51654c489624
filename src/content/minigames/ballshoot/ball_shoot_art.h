#pragma once
// BallShoot's pictures: the evening sky of the shaft, its brick side walls (one 10-unit segment),
// the cannon's barrel (drawn pointing right, pivot at the middle of its breech), the ball, the
// aiming dot and the puff the ball leaves where a run ends. Drawn at pixelsPerUnit with the
// game's ink outline.
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::ball_shoot_art {

inline constexpr float pixelsPerUnit = 100;

namespace names {
inline constexpr const char* sky = "bsSky";        // 64 x 512, stretched over the view
inline constexpr const char* stars = "bsStars";    // 360 x 640: the view at scale 2.5
inline constexpr const char* wall = "bsWall";      // wallWidth x 10 units
inline constexpr const char* barrel = "bsBarrel";  // barrelLength x barrelHeight, pivot at the breech
inline constexpr const char* ball = "bsBall";
inline constexpr const char* dot = "bsDot";
inline constexpr const char* puff = "bsPuff";
}  // namespace names

inline constexpr float wallWidth = 0.8f;       // world units
inline constexpr float barrelBack = 0.97f;     // world units from the pivot to the closed end
inline constexpr float barrelFront = 0.5f;     // world units from the pivot to the mouth
inline constexpr float barrelHalfHeight = 0.6f;
inline constexpr float barrelSide = 0.12f;     // world units of its sides and its base
inline constexpr float ballRadius = 0.28f;     // world units

// The atlas of a scene, drawn on first use and held by its root object "BallShootArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::ball_shoot_art
