#pragma once
// The jigsaw menu's controls over the wheel: the title, the way out and the settings button,
// the front picture's best times ("BestTimesDisplay"), and the menu's panels, each an object named
// after its field: "dificultPanel" (piece count and rotation), "continuePuzzleMenu",
// "WatchVideoPanel" (a locked picture), "puzzleDoneMenu", "settingsMenu", "rateMenu" and "exitMenu"
// (with "QuitButton"). Fills the controller's fields; call inside the scene's build, after the
// wheel is made.
#include <string>

#include "runtime/core/math.h"

namespace rt {
class Scene;
class Transform;
class UiSlider;
}  // namespace rt

namespace jigsaw {
class MainMenuControl;
}

namespace content {

namespace kit {
class UiKit;
}

void buildJigsawMenu(rt::Scene& scene, jigsaw::MainMenuControl& control);

// A slider in the game's look: track, fill and knob, at `at` (canvas units from the parent's centre).
rt::UiSlider& jigsawSlider(kit::UiKit& ui, rt::Transform& parent, std::string name, rt::Vec2 at, rt::Vec2 size);

}  // namespace content
