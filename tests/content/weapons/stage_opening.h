#pragma once
// The way the weapon tests reach the stage, as a player does: the main scene opens, the splash is
// tapped (the carousel, whose templates the stage takes), then the stage is asked for with a weapon.
#include <functional>
#include <optional>

#include "app/harness.h"
#include "content/main/main_scene.h"
#include "runtime/core/app.h"
#include "shell/the_game.h"

namespace weapon_test {

// The weapon at roster `position`; `automatic` and `vibrate` set the stage's switches when given;
// `beforeStage` runs on the carousel, before the stage is asked for; `settle` seconds then let the
// stage and the weapon's opening cycle play.
inline void openStage(rt::App& app, app::Harness& harness, int position, std::optional<bool> automatic = {},
                      std::optional<bool> vibrate = {}, double settle = 1.5,
                      const std::function<void()>& beforeStage = {}) {
    content::registerMainScene(app, 1);
    app.startScene("mainScene");
    harness.advance(1.2);
    harness.tapObject("Splash");
    harness.advance(1.5);
    if (beforeStage) beforeStage();
    auto& game = shell::_TheGame::statics(app);
    game.ToyInt = position + 1;
    game.MenuInt = 2;
    game.changeMenu = true;
    if (automatic) game.autoB = *automatic;
    if (vibrate) game.vibrateB = *vibrate;
    harness.advance(settle);
}

}  // namespace weapon_test
