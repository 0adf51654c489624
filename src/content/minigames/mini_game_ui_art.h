#pragma once
// The pictures every mini-game's menus share, beside main_scene_art's panels and buttons: white
// icons for round buttons (play, pause, home, replay, video), the trophy of the best score, the
// diamond of the diamond counters, a burst that shines behind a new best, and the ring the
// second-chance offer drains. Drawn in the game's palette and kept in the asset cache.
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::mini_game_ui_art {

namespace names {
inline constexpr const char* iconPlay = "mgIconPlay";
inline constexpr const char* iconPause = "mgIconPause";
inline constexpr const char* iconHome = "mgIconHome";
inline constexpr const char* iconReplay = "mgIconReplay";
inline constexpr const char* iconVideo = "mgIconVideo";
inline constexpr const char* trophy = "mgTrophy";
inline constexpr const char* diamond = "mgDiamond";
inline constexpr const char* burst = "mgBurst";
inline constexpr const char* ring = "mgRing";
}  // namespace names

// The diamond every game collects, for a game's own atlas: a square picture `pixels` wide.
rt::Image diamondPicture(int pixels);
// A soft white spark with a bright core, 24 pixels: snowflakes, sparks and bursts, tinted by
// their particles.
rt::Image sparkPicture();

// The atlas of a scene, drawn on first use and held by its root object "MiniGameUiArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::mini_game_ui_art
