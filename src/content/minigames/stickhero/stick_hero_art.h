#pragma once
// StickHero's pictures: a warm evening sky with its sun, clouds and hills, the sea the hero falls
// into, the dark platform columns with their red centre target, the wooden stick, the little ninja
// (body and legs, drawn apart so the legs can walk), the diamond, the "PERFECT +2" burst and the
// splash's droplet. Drawn at pixelsPerUnit with the game's ink outline; pivots are set as the
// scene places them (columns hang from their top, the stick and the legs swing from their ends).
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::stick_hero_art {

inline constexpr float pixelsPerUnit = 200;

namespace names {
inline constexpr const char* sky = "shSky";            // 64 x 512, stretched over the view
inline constexpr const char* sun = "shSun";
inline constexpr const char* cloud = "shCloud";
inline constexpr const char* hills = "shHills";        // pivot at its bottom
inline constexpr const char* sea = "shSea";            // pivot at its top (the waterline)
inline constexpr const char* column = "shColumn";      // columnWidth x columnHeight, pivot top centre
inline constexpr const char* target = "shTarget";      // the centre target, 0.24 x 0.08 units
inline constexpr const char* stick = "shStick";        // pivot bottom left
inline constexpr const char* heroBody = "shHeroBody";  // pivot bottom centre
inline constexpr const char* heroLeg = "shHeroLeg";    // pivot top centre
inline constexpr const char* diamond = "shDiamond";
inline constexpr const char* perfect = "shPerfect";
inline constexpr const char* droplet = "shDroplet";
}  // namespace names

inline constexpr float columnWidth = 0.32f;   // world units of the column picture
inline constexpr float columnHeight = 6;      // world units
inline constexpr float stickWidth = 0.08f;    // world units
inline constexpr float stickLength = 0.64f;   // world units of the stick picture

// The atlas of a scene, drawn on first use and held by its root object "StickHeroArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::stick_hero_art
