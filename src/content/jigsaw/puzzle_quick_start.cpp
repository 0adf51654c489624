/*
 * Opens a puzzle from the launch settings. start() has the generator lay out the board and then
 * shows the splash; Begin() by itself starts a puzzle without one. The order matters, as the
 * splash takes its texture and its scale from the generator that Begin() has just run.
 */
#include "content/jigsaw/puzzle_quick_start.h"

#include <string>

#include "jigsaw/assets_holder.h"
#include "jigsaw/main_menu_control.h"
#include "jigsaw/piece_generator.h"
#include "jigsaw/saved_layout.h"
#include "jigsaw/splash_piece_script.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/scene.h"

namespace content {

using namespace quick_start_tuning;

JigsawLaunch& jigsawLaunch(rt::App& app) { return app.shared().get<JigsawLaunch>(); }

// invoke() in showSplash finds the method by this string, so the two must match.
void PuzzleQuickStart::awake() { bind("StartSplashFlight", &PuzzleQuickStart::StartSplashFlight); }

void PuzzleQuickStart::start() {
    Begin();
    showSplash();
}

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

void PuzzleQuickStart::Begin() {
    if (!generator) return;
    const JigsawLaunch& launch = jigsawLaunch(app());
    auto& menu = jigsaw::MainMenuControl::statics(app());
    menu.selectedImage = launch.picture;
    jigsaw::AssetsHolder* assets = jigsaw::AssetsHolder::Instance();
    rt::SpriteRef picture = assets ? assets->image(launch.picture) : nullptr;
    rt::PrefsStore& prefs = app().prefs();
    const std::string rotationKey = jigsaw::menu_keys::useRotation + std::to_string(launch.picture);
    const bool saved = continues(launch);
    if (saved) {
        // The stored flag is inverted: 0 means rotation on, 1 off. A saved board keeps its own
        // setting and ignores the launch one.
        menu.useRot = prefs.getInt(rotationKey) == 0;
    } else {
        menu.useRot = launch.rotation;
        prefs.setInt(rotationKey, launch.rotation ? 0 : 1);
    }
    generator->GeneratePuzzle(launch.size, std::move(picture), saved);
}

void PuzzleQuickStart::showSplash() {
    // Resolved by id because the parent is destroyed after the first splash.
    rt::GameObject* parent = scene().resolve(splashParent);
    if (!parent || !generator) return;
    if (splashMaterial) splashMaterial->mainTexture = generator->sourceMat ? generator->sourceMat->mainTexture : rt::TextureId::None;
    // Cut at the splash's own size, then shrunk as a whole to cover the board exactly.
    const float board = static_cast<float>(generator->cols);
    parent->transform().setPosition({0, 0, 0});
    parent->transform().setLocalScale({1, 1, 1});
    generator->GenerateSplash();
    // Were splashSize 8, a board of 4 columns would give 0.5.
    const float scale = board / static_cast<float>(jigsaw::generator_tuning::splashSize);
    parent->transform().setLocalScale({scale, scale, scale});
    parent->transform().setPosition({0, 0, splashDepth});
    invoke("StartSplashFlight", splashHold);
    // Both delays count from now, so the flight gets 3.0 - 0.9 = 2.1 seconds before the parent
    // goes.
    scene().destroy(*parent, splashLife);
}

void PuzzleQuickStart::StartSplashFlight() { jigsaw::SplashPieceScript::StartAnim(); }

}  // namespace content
