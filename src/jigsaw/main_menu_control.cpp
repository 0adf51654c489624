/*
 * Runs the jigsaw's menus: hints, the edges filter, the finished-puzzle menu, saving and going
 * back. Methods are bound by name in awake, and delayed steps are started by those same names
 * through invoke. The hint count and the selected picture live in Statics, kept in the App's
 * shared store, while saved games are prefs keyed by picture number. BackButton chooses between
 * closing the finished menu, saving the game and simply loading the main scene.
 */
#include "jigsaw/main_menu_control.h"

#include <string>

#include "ads/ad_manager.h"
#include "jigsaw/audio_manager.h"
#include "jigsaw/peice_script.h"
#include "jigsaw/piece_generator.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/core/scene_manager.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_text.h"

namespace jigsaw {

using namespace menu_tuning;

namespace {
constexpr const char* mainSceneName = "mainScene";

std::string perPicture(const char* key, int picture) { return key + std::to_string(picture); }
}  // namespace

MainMenuControl::Statics& MainMenuControl::statics(rt::App& app) { return app.shared().get<Statics>(); }
// Needs a current App; the pointer is used unchecked.
MainMenuControl::Statics& MainMenuControl::statics() { return statics(*rt::App::current()); }

void MainMenuControl::awake() {
    if (!claimInstance()) return;
    bind("RefreshHintsDisplay", &MainMenuControl::RefreshHintsDisplay);
    bind("ShowWatchVideoForHints", &MainMenuControl::ShowWatchVideoForHints);
    bind("WatchVideoForHints", &MainMenuControl::WatchVideoForHints);
    bind("AfterHintVideo", &MainMenuControl::AfterHintVideo);
    bind("ToggleEdges", &MainMenuControl::ToggleEdges);
    bind("ShowPuzzleDoneEffect", &MainMenuControl::ShowPuzzleDoneEffect);
    bind("ShowPuzzleDoneMenu", &MainMenuControl::ShowPuzzleDoneMenu);
    bind("ClosePuzzleDoneMenu", &MainMenuControl::ClosePuzzleDoneMenu);
    bind("PlayAgain", &MainMenuControl::PlayAgain);
    bind("SaveProgress", &MainMenuControl::SaveProgress);
    bind("BackButton", &MainMenuControl::BackButton);
    bind("HideDoneEffect", &MainMenuControl::HideDoneEffect);
    bind("ScaleBgRend", &MainMenuControl::ScaleBgRend);
}

void MainMenuControl::onEnable() {
    // A second copy that failed to claim the instance must not touch the prefs or the shared hint
    // count.
    if (!isInstance()) return;
    show(puzzleDoneEffect, false);
    rt::PrefsStore& prefs = app().prefs();
    // A first run is told by the missing key, not by a count of 0, so a player who has used up the
    // hints is not given the first ones again.
    if (!prefs.hasKey(menu_keys::numberOfHints)) {
        prefs.setInt(menu_keys::numberOfHints, firstHints);
        prefs.flush();
    }
    statics(app()).numberOfHints = prefs.getInt(menu_keys::numberOfHints, firstHints);
    RefreshHintsDisplay();
}

void MainMenuControl::onDestroy() { releaseInstance(); }

bool MainMenuControl::shown(rt::ObjectId id) const {
    const rt::GameObject* object = scene().resolve(id);
    return object && object->activeSelf();
}

void MainMenuControl::show(rt::ObjectId id, bool on) {
    if (rt::GameObject* object = scene().resolve(id)) object->setActive(on);
}

void MainMenuControl::clickSound() {
    if (auto* audio = AudioManager::Instance()) audio->PlayClickSound();
}

void MainMenuControl::ScaleBgRend(float camScale) {
    if (bgTextureRend) bgTextureRend->transform().setLocalScale({bgScaleX * camScale, bgScaleY * camScale, 1});
}

void MainMenuControl::RefreshHintsDisplay() {
    const int hints = statics(app()).numberOfHints;
    if (hintsDisplay) hintsDisplay->text = std::to_string(hints);
    // Stores the count as well as showing it, so code that changes numberOfHints must call this
    // for the change to reach the prefs.
    app().prefs().setInt(menu_keys::numberOfHints, hints);
}

void MainMenuControl::ShowWatchVideoForHints() { show(watchVideoForHintsPanel, true); }

void MainMenuControl::WatchVideoForHints() {
    show(hintWatchVideoButton, false);
    // Cleared before the video starts, or the result of an earlier one would earn hints again in
    // AfterHintVideo, which looks at the flag once after the delay.
    ads::AdManager::statics(app()).didFinishWatchingVideo = false;
    ads::AdManager::ShowRewardVideo();
    show(watchVideoForHintsPanel, false);
    invoke("AfterHintVideo", afterHintVideo);
}

void MainMenuControl::AfterHintVideo() {
    if (!ads::AdManager::statics(app()).didFinishWatchingVideo) {
        show(videoForHintsCompletedPanel, false);
        show(videoForHintsNotCompleted, true);
        return;
    }
    show(videoForHintsCompletedPanel, true);
    show(videoForHintsNotCompleted, false);
    statics(app()).numberOfHints += hintsPerVideo;
    RefreshHintsDisplay();
    ads::AdManager::FlurryStackedEvent("VideoForHint", std::to_string(statics(app()).selectedImage));
}

void MainMenuControl::SetEdgesButtonInteractable(bool interactable) {
    if (!useEdgesButton) return;
    useEdgesButton->interactable = interactable;
    // The button's second child is its picture: white when usable, the disabled colour when not.
    const rt::Transform& button = useEdgesButton->transform();
    if (button.childCount() < 2) return;
    if (auto* image = button.child(1)->gameObject().getComponent<rt::UiImage>())
        image->color = interactable ? rt::Color::white() : useEdgesButton->colors.disabled;
}

void MainMenuControl::ToggleEdges() {
    // The toggle object's own active state serves as the record of the filter, so it is read
    // before being flipped.
    const bool on = !shown(edgesToggle);
    show(edgesToggle, on);
    if (on) PieceGenerator::ShowOnlyEdges();
    else PieceGenerator::ShowAllPieces();
}

void MainMenuControl::ShowPuzzleDoneEffect() {
    show(puzzleDoneEffect, true);
    invoke("HideDoneEffect", doneEffectSeconds);
}

void MainMenuControl::HideDoneEffect() { show(puzzleDoneEffect, false); }

// Both keys end in the picture number and go together, so the saved games of other pictures stay.
void MainMenuControl::forgetSavedGame(int picture) {
    app().prefs().deleteKey(perPicture(jigsaw_keys::lastDificult, picture));
    app().prefs().deleteKey(perPicture(menu_keys::savedData, picture));
    app().prefs().flush();
}

void MainMenuControl::ShowPuzzleDoneMenu() {
    const int picture = statics(app()).selectedImage;
    // Done as soon as the menu opens, so a finished puzzle leaves no saved game whichever way the
    // player goes on.
    forgetSavedGame(picture);
    PieceGenerator::DestroyAllPiecesStatic();
    show(edgesToggle, false);
    if (puzzleDoneImgPreview) puzzleDoneImgPreview->sprite = PieceGenerator::statics(app()).tex;
    show(puzzleDoneMenu, true);
}

void MainMenuControl::ClosePuzzleDoneMenu() {
    show(puzzleDoneMenu, false);
    app().scenes().load(mainSceneName);
}

void MainMenuControl::PlayAgain() {
    show(puzzleDoneMenu, false);
    if (startPuzzle) startPuzzle();
}

void MainMenuControl::SaveProgress() {
    const int picture = statics(app()).selectedImage;
    const PeiceScript::Statics& pieces = PeiceScript::statics(app());
    // The test for a total above 0 matters: with no pieces counted, 0 of 0 would pass as finished
    // and delete the saved game.
    if (pieces.totalPieces > 0 && pieces.piecesInPlace >= pieces.totalPieces) {
        // Finished, its menu not up yet: there is nothing left to continue, so nothing is kept.
        forgetSavedGame(picture);
        PieceGenerator::DestroyAllPiecesStatic();
        app().scenes().load(mainSceneName);
        return;
    }
    // Text such as 12/30, stored under the picture's own key.
    const std::string progress = std::to_string(pieces.piecesInPlace) + "/" + std::to_string(pieces.totalPieces);
    PieceGenerator::SavePices();
    app().prefs().setString(perPicture(menu_keys::savedData, picture), progress);
    app().prefs().flush();
    app().scenes().load(mainSceneName);
}

void MainMenuControl::BackButton() {
    clickSound();
    // The finished menu comes first: closing it loads the main scene without saving. Otherwise
    // existing pieces mean a game to save, and SaveProgress loads the scene itself, hence the
    // return; going on to the last line would ask for the load twice.
    if (shown(puzzleDoneMenu)) {
        ClosePuzzleDoneMenu();
        return;
    }
    if (!PieceGenerator::statics(app()).pieces.empty()) {
        SaveProgress();
        return;
    }
    app().scenes().load(mainSceneName);
}

void MainMenuControl::GameViewBack() {
    // Closes at most one panel for each call, without the click sound; only with all three hidden
    // does it go on to BackButton.
    if (shown(watchVideoForHintsPanel)) show(watchVideoForHintsPanel, false);
    else if (shown(videoForHintsNotCompleted)) show(videoForHintsNotCompleted, false);
    else if (shown(videoForHintsCompletedPanel)) show(videoForHintsCompletedPanel, false);
    else BackButton();
}

}  // namespace jigsaw
