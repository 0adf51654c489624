#pragma once
// DropTheBall's pictures: the night-blue field with its column lanes, the dashed top line, the
// glowing floor, the numbered ball (white, tinted by its count) and the gem ball, the shot, the
// aiming arrow and its target ring, the red cross of the ball that ended the run and a spark.
// Drawn at pixelsPerUnit with the game's ink outline.
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::drop_the_ball_art {

inline constexpr float pixelsPerUnit = 128;

namespace names {
inline constexpr const char* field = "dbField";      // 64 x 512, stretched over the view
inline constexpr const char* lane = "dbLane";        // a soft column lane, one unit wide
inline constexpr const char* dash = "dbDash";        // one dash of the top line
inline constexpr const char* floor = "dbFloor";      // the glowing floor, 8 units wide
inline constexpr const char* ball = "dbBall";        // one unit across
inline constexpr const char* gem = "dbGem";          // one unit across
inline constexpr const char* shot = "dbShot";        // 0.6 units across
inline constexpr const char* arrow = "dbArrow";      // pivot at its top, pointing down
inline constexpr const char* target = "dbTarget";
inline constexpr const char* cross = "dbCross";
inline constexpr const char* spark = "dbSpark";
}  // namespace names

// The atlas of a scene, drawn on first use and held by its root object "DropTheBallArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::drop_the_ball_art
