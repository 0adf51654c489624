#pragma once
// Pong's pictures: a night arena (its backdrop and the faint court lines over it), the neon
// rails along the walls, the danger glow under the paddle, the paddle and the pool under it,
// five ball looks (tennis, basket, beach, eight and a glossy marble) and the heart of the lives
// counter. Drawn at pixelsPerUnit with the game's ink outline.
#include <array>

#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::pong_art {

inline constexpr float pixelsPerUnit = 100;

namespace names {
inline constexpr const char* backdrop = "pgBackdrop";  // 64 x 512, stretched over the view
inline constexpr const char* court = "pgCourt";        // 360 x 640: a 9 x 16 view at scale 2.5
inline constexpr const char* rail = "pgRail";          // 24 x 256, upright, stretched along a wall
inline constexpr const char* danger = "pgDanger";      // 64 x 96, pivot at its bottom
inline constexpr const char* paddle = "pgPaddle";      // paddleWidth x paddleHeight
inline constexpr const char* paddleGlow = "pgPaddleGlow";
inline constexpr const char* heart = "pgHeart";
inline constexpr std::array<const char*, 5> balls = {"pgBallTennis", "pgBallBasket", "pgBallBeach", "pgBallEight",
                                                     "pgBallMarble"};
}  // namespace names

inline constexpr float paddleWidth = 2.4f;   // world units
inline constexpr float paddleHeight = 0.44f; // world units
inline constexpr float ballRadius = 0.42f;   // world units, drawn at ballScale
inline constexpr float ballScale = 1.4f;     // of the 64-pixel ball pictures
inline constexpr float railWidth = 0.24f;    // world units

// The atlas of a scene, drawn on first use and held by its root object "PongArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::pong_art
