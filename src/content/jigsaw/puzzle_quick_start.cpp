#include "content/jigsaw/puzzle_quick_start.h"

#include <string>

#include "jigsaw/main_menu_control.h"
#include "jigsaw/piece_generator.h"
#include "jigsaw/saved_layout.h"
#include "jigsaw/slider_script1.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/random.h"
#include "runtime/core/scene.h"

namespace content {

JigsawLaunch& jigsawLaunch(rt::App& app) { return app.shared().get<JigsawLaunch>(); }

// With a 6x6 board saved, a launch size of 6 returns true; size 4 returns false and leaves the
// saved text as it is.
bool PuzzleQuickStart::continues(const JigsawLaunch& launch) {
    rt::PrefsStore& prefs = app().prefs();
    const std::string key = jigsaw::jigsaw_keys::lastDificult + std::to_string(launch.picture);
    if (!prefs.hasKey(key)) return false;
    std::string why;
    const auto layout = jigsaw::parseLayout(prefs.getString(key), why);
    // One that does not read is the generator's to drop, with its warning.
    if (!layout || layout->boardSize == launch.size) return true;
    // The picture keeps one saved board: this one replaces it only once it is saved itself.
    rt::logInfo("picture ", launch.picture, " has a saved ", layout->boardSize, "x", layout->boardSize,
                " puzzle; a new ", launch.size, "x", launch.size, " one starts (--jigsaw-size ", layout->boardSize,
                " continues the saved one)");
    return false;
}

void PuzzleQuickStart::start() {
    JigsawLaunch& launch = jigsawLaunch(app());
    if (!control || !launch.given) return;
    // Once: the way back from this puzzle is the wheel, and a later visit is a player's.
    launch.given = false;
    begin_ = launch;
    // The menu's set-up behind the puzzle (the promotion slots' draw) leaves the game's random
    // numbers as they were: a seeded run scatters this puzzle the same way every time.
    const rt::Random before = app().random();
    control->DoStart();
    app().random() = before;
    Begin();
}

void PuzzleQuickStart::Begin() {
    if (!control) return;
    jigsaw::MainMenuControl::statics(app()).selectedImage = begin_.picture;
    // Also the size a saved board that does not read is replaced with.
    jigsaw::SliderScript1::statics(app()).noOfPieces = begin_.size * begin_.size;
    if (continues(begin_)) {
        control->ContinuePuzzle();
        return;
    }
    if (rt::GameObject* toggle = scene().resolve(control->useRotToggle)) toggle->setActive(begin_.rotation);
    control->SelectPuzzle();
}

}  // namespace content
