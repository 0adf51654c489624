#pragma once
// SpaceShooter's pictures: the deep-space backdrop and a ringed planet, the tile of stars that
// scrolls over them (a texture of its own that repeats), the ship with its flame, the laser bolt,
// three meteors, the falling diamond, the explosion and smoke puffs and the heart of the lives
// counter. Drawn at pixelsPerUnit with the game's ink outline.
#include "runtime/art/image.h"
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::space_shooter_art {

inline constexpr float pixelsPerUnit = 100;

namespace names {
inline constexpr const char* backdrop = "ssBackdrop";  // 64 x 512, stretched over the view
inline constexpr const char* planet = "ssPlanet";
inline constexpr const char* ship = "ssShip";
inline constexpr const char* flame = "ssFlame";        // pivot at its top
inline constexpr const char* bullet = "ssBullet";
inline constexpr const char* meteors[] = {"ssMeteor0", "ssMeteor1", "ssMeteor2"};
inline constexpr const char* diamond = "ssDiamond";
inline constexpr const char* puff = "ssPuff";
inline constexpr const char* smoke = "ssSmoke";
inline constexpr const char* heart = "ssHeart";
}  // namespace names

inline constexpr float meteorRadius = 1.4f;   // world units of a meteor at scale 1
inline constexpr float shipRadius = 0.55f;    // world units the ship is hit within

// The atlas of a scene, drawn on first use and held by its root object "SpaceShooterArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);
// The stars, 512 x 256, to repeat: its x runs along the screen's height.
rt::Image starTile();

}  // namespace content::space_shooter_art
