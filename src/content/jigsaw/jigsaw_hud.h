#pragma once
// The jigsaw's game view controls, on canvases shown only with the game view: the way out (top
// left, it opens "saveProgressPanel"), the timer "timerGameDisplay" (top middle), the hint button
// with the hints left (top right) and the options button below it; the border-pieces-only button
// and, on big boards, "SpreadButton" (bottom right); the sliding preview "SlidingPreview" and its
// toggle "PreviewButton" (bottom left); the wooden "Frame" around the play area; the options panel
// "GameOptionsPanel", the tutorial "TutorialMenu", the hint-video panels
// "WatchVideoForHintsPanel", "VideoForHintsCompletedPanel" and "VideoForHintsNotCompleted", and
// the finished-puzzle burst "PuzzleDoneEffect". Fills the controller's fields; call inside the
// scene's build, after the controller is made.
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
