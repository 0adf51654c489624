#pragma once
// SnakeVsBlock's pictures: the night field with its faint lane dots, the block (white, tinted
// per block), the snake's head with its eyes and its round segments, the pickup ball, the diamond
// and the sparks of bites and pickups. Drawn at pixelsPerUnit with the game's ink outline.
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::snake_vs_block_art {

inline constexpr float pixelsPerUnit = 100;

namespace names {
inline constexpr const char* field = "svbField";      // 9 x 9 units, repeated up the screen
inline constexpr const char* block = "svbBlock";      // 1.8 x 1.8 units
inline constexpr const char* head = "svbHead";        // 0.6 units round
inline constexpr const char* segment = "svbSegment";  // 0.5 units round
inline constexpr const char* ball = "svbBall";        // 0.5 units round
inline constexpr const char* diamond = "svbDiamond";
inline constexpr const char* spark = "svbSpark";
}  // namespace names

inline constexpr float fieldSize = 9;  // world units of the field picture

// The atlas of a scene, drawn on first use and held by its root object "SnakeVsBlockArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::snake_vs_block_art
