/*
 * Builds the jigsaw's menu as two canvases, one for the controls over the wheel and a higher one
 * for the modal panels, and ties both to the controller. At build time the helpers create named
 * objects and attach clicks as method-name strings; the last step pairs object names with
 * controller fields. Clicks then go back by name to the controller's methods, so no panel logic
 * lives here. The panels must exist before that last step, and the strings on both sides must
 * agree, since the compiler cannot check them.
 */
#include "content/jigsaw/jigsaw_menu.h"

#include "content/jigsaw/jigsaw_menu_art.h"
#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/ui_kit.h"
#include "content/main/main_scene_art.h"
#include "jigsaw/audio_manager.h"
#include "jigsaw/main_menu_control.h"
#include "jigsaw/slider_script1.h"
#include "runtime/core/scene.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_slider.h"
#include "runtime/ui/ui_text.h"

namespace content {
namespace {

using namespace rt;
using kit::UiKit;
namespace names = main_scene_art::names;
namespace own = jigsaw_menu_art::names;

// Panels sit at 30 against the menu's 5, so an open panel draws over the title and corner buttons.
// `panelOrder` serves both the panel canvas and each popup's layer, so the two move together.
enum Order { menuOrder = 5, panelOrder = 30 };
constexpr float sliderMax = 220;  // the piece-count slider's range: 0 to past the last band

// Handed to the kit as its click callback; with no AudioManager instance a click is merely silent.
void clickSound() {
    if (auto* audio = jigsaw::AudioManager::Instance()) audio->PlayClickAudio();
}

SpriteRef pink(UiKit& ui) { return main_scene_art::artAtlas(ui.scene).get(names::buttonPink); }

// A modal panel with a title and a close button in its corner that calls `close`.
Transform& panel(UiKit& ui, Transform& root, std::string name, std::string title, Vec2 size, const char* close) {
    // Callers add their content under the returned transform, so their offsets are measured on the
    // popup's face. The title is 140 narrower than the panel: 900 wide gives 760, leaving 70 free
    // on each side.
    auto& face = ui.popup(std::move(name), root, {.size = size, .layer = panelOrder});
    ui.label("Title", face.transform(), std::move(title), {0.5f, 1}, {0, -48}, {size.x - 140, 56}, 40, palette::yellow);
    // A null `close` leaves the corner empty, so such a panel has to offer its own way out among
    // its buttons.
    if (close)
        ui.calls(ui.roundButton("CloseButton", face.transform(), names::iconClose, {1, 1}, {-20, -20}, 64), {close});
    return face.transform();
}

GameObject& picture(UiKit& ui, Transform& parent, std::string name, Vec2 at, float side) {
    auto& object = ui.rect(std::move(name), parent, {0.5f, 0.5f}, at, {side, side});
    // Starts without a sprite, because the puzzle to show is known only at run time; the
    // controller reaches each preview through a wired field. `preserveAspect` keeps a sprite that
    // is not square from being stretched to the square box.
    ui.image(object, SpriteRef{}).preserveAspect = true;
    return object;
}

void dificultPanel(UiKit& ui, Transform& root, jigsaw::MainMenuControl& control) {
    Transform& p = panel(ui, root, "dificultPanel", "HOW MANY PIECES?", {900, 560}, "CloseDificultPanel");
    picture(ui, p, "DificultyImagePreview", {-230, 10}, 320);
    auto& slider = ui.slider("PiecesSlider", p, {190, 70}, {400, 40});
    slider.setRange(0, sliderMax);
    auto& label = ui.label("NoOfPiecesDisplay", p, "", {0.5f, 0.5f}, {190, 130}, {420, 50}, 34);
    // The script sits on the slider's own object and is handed the slider and the empty label
    // beside it. Neither is in the name table at the end, so this is where they are connected.
    auto& script = slider.gameObject().addComponent<jigsaw::SliderScript1>();
    script.mySlider = &slider;
    script.noOfPicecesDisplay = &label;
    auto& rotation = ui.rect("RotationButton", p, {0.5f, 0.5f}, {190, -30}, {400, 70});
    auto& box = ui.rect("Box", rotation.transform(), {0, 0.5f}, {40, 0}, {60, 60});
    ui.sliced(ui.image(box, names::chip), main_scene_art::chipBorder);
    auto& check = ui.rect("UseRotToggle", box.transform(), {0.5f, 0.5f}, {0, 0}, {48, 48});
    // This is only the mark inside the box, and it is what `useRotToggle` refers to; the button is
    // the whole row. The mark takes no pointer hits itself.
    ui.image(check, names::check).raycastTarget = false;
    ui.label("Label", rotation.transform(), "TURNED PIECES", {0, 0.5f}, {220, 0}, {300, 50}, 30);
    // Transparent but still a raycast target: it makes the full 400 by 70 row clickable, including
    // the gaps around the box and the words.
    ui.image(rotation, names::panel, Color::white().withAlpha(0)).raycastTarget = true;
    ui.pressable(rotation);
    ui.calls(rotation, {"ToggleRotation"});
    ui.calls(ui.textButton("PlayButton", p, "PLAY", {.at = {190, -180}, .size = {300, 90}}), {"SelectPuzzle"});
    // The controller holds the script, not the UiSlider, and gets it here because this reference
    // does not leave the function.
    control.slider = &script;
}

void continueMenu(UiKit& ui, Transform& root) {
    Transform& p = panel(ui, root, "continuePuzzleMenu", "CONTINUE YOUR PUZZLE?", {900, 560}, "CloseContinuePuzzleMenu");
    picture(ui, p, "ContinuePuzzlePreview", {-230, 10}, 320);
    ui.label("SavedDataDisplay", p, "", {0.5f, 0.5f}, {190, 110}, {420, 50}, 36);
    ui.label("SavedTimeDisplay", p, "", {0.5f, 0.5f}, {190, 50}, {420, 50}, 36, palette::yellow);
    ui.calls(ui.textButton("ContinueButton", p, "CONTINUE", {.at = {190, -60}, .size = {320, 86}}), {"ContinuePuzzle"});
    ui.calls(ui.textButton("NewGameButton", p, "NEW GAME", {.at = {190, -170}, .size = {320, 86}, .face = pink(ui)}),
             {"ShowDificultPanel"});
}

void unlockPanel(UiKit& ui, Transform& root) {
    // The close button shares `BackButton` with the menu's back arrow and the exit panel's STAY,
    // so a change to that method reaches all three.
    Transform& p = panel(ui, root, "WatchVideoPanel", "LOCKED PICTURE", {640, 400}, "BackButton");
    ui.label("WatchVideoText", p, "", {0.5f, 0.5f}, {0, 20}, {560, 120}, 30, Color::white(), false);
    ui.calls(ui.textButton("WatchVideoButton", p, "WATCH", {.at = {0, -120}, .size = {280, 86}}), {"WatchVideoToUnlock"});
}

void doneMenu(UiKit& ui, Transform& root) {
    // No corner button: OK is the one button here bound to `ClosePuzzleDoneMenu`, while saving and
    // sharing have calls of their own.
    Transform& p = panel(ui, root, "puzzleDoneMenu", "PUZZLE COMPLETE", {900, 600}, nullptr);
    picture(ui, p, "PuzzleDoneImgPreview", {-220, -10}, 380);
    ui.label("PuzzleDoneTimeDisplay", p, "", {0.5f, 0.5f}, {200, 140}, {440, 90}, 30, palette::yellow);
    auto& save = ui.textButton("SavePictureButton", p, "SAVE PICTURE", {.at = {200, 50}, .size = {360, 84}, .fontSize = 30});
    ui.calls(save, {"MoveImageToGalery"});
    auto& share = ui.textButton("SharePictureButton", p, "SHARE", {.at = {200, -50}, .size = {360, 84}, .tint = palette::teal});
    ui.calls(share, {"OpenShareMore"});
    ui.calls(ui.textButton("DoneButton", p, "OK", {.at = {200, -175}, .size = {360, 90}, .face = pink(ui)}), {"ClosePuzzleDoneMenu"});
}

void settingsMenu(UiKit& ui, const SpriteAtlas& art, Transform& root) {
    Transform& p = panel(ui, root, "settingsMenu", "SETTINGS", {900, 580}, "CloseSettingsMenu");
    // Each row is label, object name, method. Mind the names: `SoundButton` with `ToggleAudio` is
    // the MUSIC row, and `EffectsButton` with `ToggleEffects` is the SOUNDS row.
    const char* rows[2][3] = {{"MUSIC", "SoundButton", "ToggleAudio"}, {"SOUNDS", "EffectsButton", "ToggleEffects"}};
    for (int i = 0; i < 2; ++i) {
        const float y = 110.0f - 110.0f * i;
        ui.label(std::string(rows[i][0]) + "Label", p, rows[i][0], {0.5f, 0.5f}, {-170, y}, {300, 60}, 36);
        auto& button = ui.rect(rows[i][1], p, {0.5f, 0.5f}, {150, y}, {96, 100});
        ui.image(button, names::roundButton);
        // Both switches start with the "on" speaker. The controller receives both icons and both
        // sprites, so showing the off state is its job.
        ui.picture("Icon", button.transform(), {0.5f, 0.5f}, {0, 4}, {60, 60}, art.get(own::soundOn));
        ui.pressable(button);
        ui.calls(button, {rows[i][2]});
    }
    const char* links[4][2] = {{"RATE", "RateApp"}, {"SHARE", "ShareApp"}, {"MORE GAMES", "OpenMoreGames"}, {"PRIVACY", "OpenPrivacyPolicy"}};
    for (int i = 0; i < 4; ++i) {
        // Centres at -306, -102, 102 and 306 with a width of 196 leave 8 between neighbours, and
        // the row ends at 404, inside the panel's half width of 450. A fifth link of this size
        // would not fit.
        auto& link = ui.textButton(std::string(links[i][0]) + "Button", p, links[i][0],
                                   {.at = {-306.0f + 204.0f * i, -150}, .size = {196, 70}, .tint = i % 2 ? palette::teal : Color::white(), .fontSize = 22});
        ui.calls(link, {links[i][1]});
    }
    ui.calls(ui.roundButton("SocialButton", p, names::iconInfo, {0, 1}, {20, -20}, 64), {"OpenSocialPage"});
}

void rateMenu(UiKit& ui, Transform& root) {
    // Also without a corner button, so the answer is one of the three below. RATE uses the same
    // `RateApp` as the settings link.
    Transform& p = panel(ui, root, "rateMenu", "ENJOYING THE PUZZLES?", {820, 420}, nullptr);
    ui.label("Message", p, "A rating helps us make more pictures.", {0.5f, 0.5f}, {0, 40}, {700, 70}, 30, Color::white(), false);
    ui.calls(ui.textButton("RateButton", p, "RATE", {.at = {-250, -110}, .size = {220, 84}}), {"RateApp"});
    ui.calls(ui.textButton("LaterButton", p, "LATER", {.at = {0, -110}, .size = {220, 84}, .tint = palette::teal}), {"RateLater"});
    ui.calls(ui.textButton("NeverButton", p, "NEVER", {.at = {250, -110}, .size = {220, 84}, .face = pink(ui)}), {"DontRateEver"});
}

void exitMenu(UiKit& ui, Transform& root) {
    Transform& p = panel(ui, root, "exitMenu", "BACK TO THE GAMES?", {700, 380}, nullptr);
    ui.label("Message", p, "Your saved puzzles wait for you here.", {0.5f, 0.5f}, {0, 30}, {620, 70}, 28, Color::white(), false);
    ui.calls(ui.textButton("QuitButton", p, "YES", {.at = {-140, -100}, .size = {240, 86}}), {"QuitGame"});
    ui.calls(ui.textButton("StayButton", p, "STAY", {.at = {140, -100}, .size = {240, 86}, .face = pink(ui)}), {"BackButton"});
}

}  // namespace

void buildJigsawMenu(Scene& scene, jigsaw::MainMenuControl& control) {
    UiKit ui{scene, kit::UiFaces::standard(scene), &control.gameObject(), clickSound};
    const SpriteAtlas& art = jigsaw_menu_art::atlas(scene);

    auto& menu = ui.canvas("MenuCanvas", menuOrder);
    Transform& m = menu.transform();
    ui.label("Title", m, "JIGSAW PUZZLE", {0.5f, 1}, {0, -50}, {700, 70}, 54, palette::yellow);
    ui.calls(ui.roundButton("MenuBackButton", m, names::iconBack, {0, 1}, {12, -12}, 76), {"BackButton"});
    auto& settings = ui.roundButton("SettingsButton", m, names::iconGear, {1, 1}, {-12, -12}, 76);
    // Added to the button's event directly because this call carries an argument, 0, while the
    // other buttons pass only a method name. It relies on `roundButton` having put a UiButton on
    // the object.
    settings.getComponent<UiButton>()->onClick.addCall(control.gameObject(), "ShowSettingsMenu", 0);
    ui.label("BestTimesDisplay", m, "", {0.5f, 0}, {0, 74}, {1100, 40}, 26, palette::yellow);
    ui.label("WheelHint", m, "SWIPE TO TURN  ·  TAP A PICTURE TO PLAY", {0.5f, 0}, {0, 32}, {900, 40}, 24,
             palette::paper.withAlpha(0.8f), false);

    auto& panels = ui.canvas("MenuPanels", panelOrder);
    Transform& root = panels.transform();
    dificultPanel(ui, root, control);
    continueMenu(ui, root);
    unlockPanel(ui, root);
    doneMenu(ui, root);
    settingsMenu(ui, art, root);
    rateMenu(ui, root);
    exitMenu(ui, root);

    control.soundOnSprite = art.get(own::soundOn);
    control.soundOffSprite = art.get(own::soundOff);
    // Only the first canvas is handed over as `menuCanvas`. The panels are not its children, so
    // hiding it does not by itself hide an open panel.
    control.menuCanvas = menu.id();
    using C = jigsaw::MainMenuControl;
    // Renaming an object above means changing its string here too. The two icons need a path
    // because both are called "Icon"; other repeated names, such as "Title" and "Message", are not
    // wired.
    kit::wire(scene, control,
              {{"SettingsButton", &C::settingsButton}, {"BestTimesDisplay", &C::bestTimesDisplay},
               {"dificultPanel", &C::dificultPanel}, {"DificultyImagePreview", &C::dificultyImagePreview},
               {"UseRotToggle", &C::useRotToggle}, {"continuePuzzleMenu", &C::continuePuzzleMenu},
               {"ContinuePuzzlePreview", &C::continuePuzzlePreview}, {"SavedDataDisplay", &C::savedDataDisplay},
               {"SavedTimeDisplay", &C::savedTimeDisplay}, {"WatchVideoPanel", &C::watchVideoPanel},
               {"WatchVideoButton", &C::watchVideoButton}, {"WatchVideoText", &C::watchVideoText},
               {"puzzleDoneMenu", &C::puzzleDoneMenu}, {"PuzzleDoneImgPreview", &C::puzzleDoneImgPreview},
               {"PuzzleDoneTimeDisplay", &C::puzzleDoneTimeDisplay}, {"settingsMenu", &C::settingsMenu},
               {"SoundButton/Icon", &C::soundImage}, {"EffectsButton/Icon", &C::effectsImage},
               {"rateMenu", &C::rateMenu}, {"exitMenu", &C::exitMenu}});
}

}  // namespace content
