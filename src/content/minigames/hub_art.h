#pragma once
// The mini-game hub's pictures: one small scene per launch number (2 to 16), each on a rounded
// card in the game's palette with the ink outline of the rest of the game. The hub's buttons show
// them, and a game's scene shows its own on its start menu.
#include <string>

#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::hub_art {

inline constexpr int pictureWidth = 240;   // pixels
inline constexpr int pictureHeight = 150;  // pixels

// The sprite of a launch number's game ("hubGame2" ... "hubGame16").
std::string pictureName(int launchNumber);
// The name its button shows ("Stick Hero").
std::string title(int launchNumber);

// The atlas of a scene, drawn on first use and held by its root object "MiniGameHubArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);
// Has the asset cache ready it ahead, on its worker, while `scene` (another) shows.
void prepare(rt::Scene& scene);

}  // namespace content::hub_art
