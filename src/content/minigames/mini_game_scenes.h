#pragma once
// Every mini-game scene, registered under its name and build index: the games built so far with
// their own builders, the others with a short "coming soon" card that goes home again.
#include <string_view>

namespace rt {
class App;
}

namespace content {

void registerMiniGameScenes(rt::App& app);

// False only for a mini-game scene that shows the "coming soon" card (any other scene is built).
bool miniGameSceneBuilt(std::string_view scene);

}  // namespace content
