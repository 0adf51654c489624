#pragma once
// Football's pictures: the table (a striped pitch with its lines, the goal mouths and their
// nets inside a wooden frame), the two strikers (yellow on the left, blue on the right) and the
// ball. Drawn at pixelsPerUnit with the game's ink outline.
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::football_art {

inline constexpr float pixelsPerUnit = 60;

namespace names {
inline constexpr const char* table = "fbTable";      // tableWidth x tableHeight units, centred
inline constexpr const char* yellow = "fbYellow";    // a striker, strikerRadius round
inline constexpr const char* blue = "fbBlue";
inline constexpr const char* ball = "fbBall";        // ballRadius round
inline constexpr const char* spark = "fbSpark";
}  // namespace names

inline constexpr float tableWidth = 23.5f;   // world units, frame included
inline constexpr float tableHeight = 10.6f;
inline constexpr float halfLength = 10.5f;   // world units from the centre spot to a goal line
inline constexpr float halfWidth = 4.6f;     // world units from the centre spot to a side wall
inline constexpr float mouth = 1.8f;         // world units from the centre line to a goal post
inline constexpr float goalDepth = 0.9f;     // world units behind the goal line
inline constexpr float strikerRadius = 0.62f;
inline constexpr float ballRadius = 0.34f;

// The atlas of a scene, drawn on first use and held by its root object "FootballArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::football_art
