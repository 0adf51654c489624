#pragma once
// The jigsaw's game view controls, on one canvas: the way out (top left), the hint button with
// the hints left (top right) and the border-pieces-only button below it; the wooden "Frame" around
// the play area; the hint-video panels "WatchVideoForHintsPanel", "VideoForHintsCompletedPanel"
// and "VideoForHintsNotCompleted"; the finished-puzzle burst "PuzzleDoneEffect" and the
// "PuzzleDoneMenu" with the finished picture, "PlayAgainButton" and "MenuButton".
// Fills the controller's fields; call inside the scene's build, after the controller is made.
#include "runtime/core/object_id.h"

namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace jigsaw {
class MainMenuControl;
}

namespace content {

// Returns the frame (the generator's `frame`).
rt::ObjectId buildJigsawHud(rt::Scene& scene, jigsaw::MainMenuControl& control, rt::GameObject& generator);

}  // namespace content
