#pragma once
// The main scene's canvases that the controller shows and hides: the stage's controls
// ("InGameCanvas": back, "SettingsButton", the effects panel holder), the settings panel, the
// mini-game hub panels "MiniGames1" / "MiniGames2", "NoVideoPanel" and "ExitPanel". Every button
// calls the controller (`controller`, carrying _TheGame) by operation name and plays a click.
// Call inside the scene's build, after the controller is made; every canvas starts hidden.
#include "runtime/object_id.h"

namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace content {

struct MainScenePanels {
    rt::ObjectId inGameCanvas, mParent, effButton, effPanel;
    rt::ObjectId settingsPanel, flashImg, vibrateImg, buildImg;
    rt::ObjectId miniGames1, miniGames2, noVideoPanel, exitPanel;
};

MainScenePanels buildMainScenePanels(rt::Scene& scene, rt::GameObject& controller);

}  // namespace content
