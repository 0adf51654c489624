#pragma once
// The menus of a mini-game's frame, built the same way in every game so that players and checks
// find the same objects in each: the canvases "StartMenu" (title, how to play, the game's
// picture, its best score "StartBest", "StartButton", "HomeButton"), "GameMenu" ("ScoreText",
// "DiamondText", "PauseButton"), "ExitMenu" ("ResumeButton", "ExitHome"), "GameOverMenu"
// ("GameOverScore", "GameOverDiamonds", "GameOverBest", "NewBest", "ReplayButton",
// "GameOverHome", "WatchVideoButton", "WatchVideoText") and "SecondChanceMenu"
// ("SecondChanceFill", "ContinueButton"). Every button clicks and calls the frame's operations by
// name on the frame's object; the frame's fields are set to what is built here.
//
// Portrait games lay out on a 720 x 1280 canvas, landscape ones on 1280 x 720.
#include <string>

#include "content/kit/palette.h"
#include "runtime/core/color.h"

namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace minigames {
class MiniGameFrame;
}

namespace content {

struct MiniGameMenuLook {
    std::string title;                       // the start menu's big title
    std::string tagline;                     // how to play, in a line or two
    int launchNumber = 0;                    // the hub picture on the start menu (0: none)
    rt::Color accent = palette::yellow;      // titles
    rt::Color scoreColor = rt::Color::white();  // the score in play, against the game's backdrop
};

struct MiniGameMenus {
    rt::GameObject* startMenu = nullptr;
    rt::GameObject* gameMenu = nullptr;
    rt::GameObject* exitMenu = nullptr;
    rt::GameObject* gameOverMenu = nullptr;
    rt::GameObject* secondChanceMenu = nullptr;
    rt::GameObject* watchVideoButton = nullptr;
};

MiniGameMenus buildMiniGameMenus(rt::Scene& scene, minigames::MiniGameFrame& frame, const MiniGameMenuLook& look);

}  // namespace content
