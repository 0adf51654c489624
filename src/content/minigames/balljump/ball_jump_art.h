#pragma once
// BallJump's pictures: the daylight sky with its clouds, the striped side walls (one 20-unit
// segment), the floor under the start, the bouncing ball, and the parts of the spinning
// obstacles: a candy-striped bar, its hub and a spiked ball. Drawn at pixelsPerUnit with the
// game's ink outline.
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::ball_jump_art {

inline constexpr float pixelsPerUnit = 100;

namespace names {
inline constexpr const char* sky = "bjSky";      // 64 x 512, stretched over the view
inline constexpr const char* cloud = "bjCloud";
inline constexpr const char* wall = "bjWall";    // wallWidth x 10 units: a segment is two
inline constexpr const char* floor = "bjFloor";
inline constexpr const char* ball = "bjBall";
inline constexpr const char* bar = "bjBar";      // barLength x barThickness
inline constexpr const char* hub = "bjHub";
inline constexpr const char* spike = "bjSpike";  // spikeRadius across its body
}  // namespace names

inline constexpr float wallWidth = 0.8f;     // world units
inline constexpr float ballRadius = 0.35f;   // world units
inline constexpr float barLength = 2.56f;    // world units of the bar picture
inline constexpr float barThickness = 0.4f;  // world units
inline constexpr float spikeRadius = 0.42f;  // world units of the spiked ball's body

// The atlas of a scene, drawn on first use and held by its root object "BallJumpArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::ball_jump_art
