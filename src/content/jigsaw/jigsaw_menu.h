#pragma once
// The jigsaw menu's controls over the wheel: the title, the way out and the settings button,
// the front picture's best times ("BestTimesDisplay"), and the menu's panels, each an object named
// after its field: "dificultPanel" (piece count and rotation), "continuePuzzleMenu",
// "WatchVideoPanel" (a locked picture), "puzzleDoneMenu", "settingsMenu", "rateMenu" and "exitMenu"
// (with "QuitButton"). Fills the controller's fields; call inside the scene's build, after the
// wheel is made.
namespace rt {
class Scene;
}  // namespace rt

namespace jigsaw {
class MainMenuControl;
}

namespace content {

void buildJigsawMenu(rt::Scene& scene, jigsaw::MainMenuControl& control);

}  // namespace content
