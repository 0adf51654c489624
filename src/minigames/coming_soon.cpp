/*
 * Leads the timer, the back key and the named operation into one GoHome().
 */
#include "minigames/coming_soon.h"

#include "minigames/mini_game_scene_script.h"
#include "runtime/core/app.h"

namespace minigames {

void ComingSoon::awake() { bind("GoHome", &ComingSoon::GoHome); }

void ComingSoon::start() { invoke("GoHome", seconds); }

void ComingSoon::update() {
    if (app().input().backPressed()) GoHome();
}

void ComingSoon::GoHome() {
    if (leaving_) return;
    // Set before the load, so that a later call does nothing.
    leaving_ = true;
    cancelInvoke("GoHome");
    MiniGameSceneScript::raiseHubFlag(app());
    app().scenes().load("mainScene");
}

}  // namespace minigames
