#pragma once
// The scene of a mini-game that is not built yet: in its own orientation, the card "ComingSoon"
// with the game's picture and name says it is on its way, and it goes home again by itself, on
// the back key or through its button "ComingSoonHome".
#include "minigames/mini_game_table.h"

namespace rt {
class Scene;
}

namespace content {

void buildComingSoonScene(rt::Scene& scene, minigames::MiniGameId id);

}  // namespace content
