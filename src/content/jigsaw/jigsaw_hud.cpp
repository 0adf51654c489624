#include "content/jigsaw/jigsaw_hud.h"

#include <tuple>

#include "content/jigsaw/jigsaw_art.h"
#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/pop_in.h"
#include "content/kit/ui_kit.h"
#include "content/main/main_scene_art.h"
#include "jigsaw/audio_manager.h"
#include "jigsaw/main_menu_control.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"

namespace content {
namespace {

using namespace rt;
using kit::UiKit;
namespace names = main_scene_art::names;
namespace own = jigsaw_art::names;

enum Order { frameOrder = 1, hudOrder = 5, panelOrder = 20 };

// The loose pieces lie in two columns that reach the screen's edges on small boards and leave a
// strip free beside them on large ones; small buttons tucked into the corners never hide a piece.
constexpr float buttonSize = 62;   // canvas units
constexpr float cornerInset = 8;   // canvas units from the screen's edges
constexpr float offerButtonText = 30;  // canvas units: the hint offer's two button words

void clickSound() {
    if (auto* audio = jigsaw::AudioManager::Instance()) audio->PlayClickSound();
}

// A popup with a title and a message; its panel, for the buttons.
Transform& messagePanel(UiKit& ui, Transform& parent, std::string name, std::string title, std::string message) {
    auto& panel = ui.popup(std::move(name), parent);
    ui.label("Title", panel.transform(), std::move(title), {0.5f, 1}, {0, -56}, {500, 56}, 40, palette::yellow);
    ui.label("Message", panel.transform(), std::move(message), {0.5f, 0.5f}, {0, 10}, {480, 140}, 28,
             Color::white(), false);
    return panel.transform();
}

void hintPanels(UiKit& ui, Transform& root) {
    const SpriteRef pink = main_scene_art::artAtlas(ui.scene).get(names::buttonPink);
    Transform& offer = messagePanel(ui, root, "WatchVideoForHintsPanel", "OUT OF HINTS", "HINTVIDEO");
    // Room at the ends of "NOT NOW": a little wider than the panel's other buttons, a little smaller.
    ui.calls(ui.textButton("WatchVideoForHintsButton", offer, "WATCH",
                           {.at = {-128, -110}, .size = {236, 84}, .fontSize = offerButtonText}),
             {"WatchVideoForHints"});
    ui.closes(ui.textButton("CloseButton", offer, "NOT NOW",
                            {.at = {128, -110}, .size = {236, 84}, .fontSize = offerButtonText, .face = pink}),
              offer.parent()->gameObject());
    for (const auto& [name, title, message] : {std::tuple{"VideoForHintsCompletedPanel", "MORE HINTS", "HINTSADDED"},
                                               std::tuple{"VideoForHintsNotCompleted", "OUT OF HINTS", "HINTSMISSED"}}) {
        Transform& panel = messagePanel(ui, root, name, title, message);
        ui.closes(ui.textButton("OkButton", panel, "OK", {.at = {0, -110}, .size = {210, 84}}), panel.parent()->gameObject());
    }
}

void doneMenu(UiKit& ui, Transform& root) {
    auto& panel = ui.popup("PuzzleDoneMenu", root, {.size = {640, 640}});
    ui.label("Title", panel.transform(), "PUZZLE COMPLETE", {0.5f, 1}, {0, -40}, {580, 60}, 42, palette::yellow);
    auto& preview = ui.rect("PuzzleDoneImgPreview", panel.transform(), {0.5f, 0.5f}, {0, 18}, {350, 350});
    preview.addComponent<UiImage>().preserveAspect = true;
    ui.calls(ui.textButton("PlayAgainButton", panel.transform(), "PLAY AGAIN", {.at = {-145, -236}, .size = {270, 76}}),
             {"PlayAgain"});
    ui.calls(ui.textButton("MenuButton", panel.transform(), "MENU",
                           {.at = {145, -236}, .size = {270, 76}, .face = main_scene_art::artAtlas(ui.scene).get(names::buttonPink)}),
             {"ClosePuzzleDoneMenu"});
}

// Stars around a big "well done": shown for a second when the last piece goes in.
void doneEffect(UiKit& ui, const SpriteAtlas& art, Transform& root) {
    auto& effect = ui.rect("PuzzleDoneEffect", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    constexpr int stars = 12;
    const Color colours[] = {palette::yellow, palette::orange, palette::pink, palette::teal};
    for (int i = 0; i < stars; ++i) {
        const float angle = glm::radians(i * 360.0f / stars);
        const float radius = i % 2 == 0 ? 250.0f : 190.0f;
        const float size = i % 2 == 0 ? 70.0f : 46.0f;
        ui.picture("Star", effect.transform(), {0.5f, 0.5f}, {radius * std::cos(angle), radius * std::sin(angle)},
                   {size, size}, art.get(own::star), colours[i % 4]);
    }
    // A dark ribbon under the words: the finished picture behind them can be anything.
    auto& ribbon = ui.rect("Ribbon", effect.transform(), {0.5f, 0.5f}, {0, 0}, {760, 150});
    ui.sliced(ui.image(ribbon, names::panel, palette::ink.withAlpha(0.85f)), main_scene_art::panelBorder);
    ribbon.getComponent<UiImage>()->raycastTarget = false;
    ui.label("Label", effect.transform(), "WELL DONE", {0.5f, 0.5f}, {0, 0}, {700, 120}, 96, palette::yellow);
    effect.addComponent<PopIn>().from = 0.3f;
}

void edgesButton(UiKit& ui, const SpriteAtlas& art, Transform& parent) {
    constexpr float size = buttonSize;
    auto& button = ui.rect("UseEdgesButton", parent, {1, 0}, {-cornerInset, cornerInset}, {size, size * 1.06f});
    ui.image(button, names::roundButton);
    // The check mark first, the icon second: the icon is what greys out on a 3×3 board.
    auto& check = ui.rect("EdgesToggle", button.transform(), {1, 1}, {-8, -8}, {40, 40});
    ui.image(check, names::check).raycastTarget = false;
    check.setActive(false);
    ui.picture("Icon", button.transform(), {0.5f, 0.5f}, {0, size * 0.04f}, {size * 0.6f, size * 0.6f}, art.get(own::iconEdges));
    ui.pressable(button);
    ui.calls(button, {"ToggleEdges"});
}

}  // namespace

ObjectId buildJigsawHud(Scene& scene, jigsaw::MainMenuControl& control, GameObject& generator) {
    UiKit ui{scene, kit::UiFaces::standard(scene), &control.gameObject(), clickSound};
    const SpriteAtlas& art = jigsaw_art::atlas(scene);

    // The wood runs round the screen's edges at every aspect. The generator narrows the frame
    // object on near-4:3 screens, as a frame of a fixed size would need; this one has no rect of
    // its own (it takes its canvas' whole rect), so its scale leaves it round the edges there too.
    auto& frameCanvas = ui.canvas("FrameCanvas", frameOrder);
    auto& frame = scene.createObject("Frame", &frameCanvas.transform());
    auto& wood = frame.addComponent<UiImage>();
    wood.sprite = art.get(own::frame);
    wood.type = UiImage::Type::Sliced;
    wood.sliceBorder = {jigsaw_art::frameBorder, jigsaw_art::frameBorder, jigsaw_art::frameBorder, jigsaw_art::frameBorder};
    wood.slicePixelsPerUnit = 1.5f;
    wood.raycastTarget = false;

    auto& hud = ui.canvas("GameCanvas", hudOrder);
    ui.calls(ui.roundButton("LeaveButton", hud.transform(), names::iconBack, {0, 1}, {cornerInset, -cornerInset}, buttonSize), {"BackButton"});

    auto& hint = ui.rect("HintButton", hud.transform(), {1, 1}, {-cornerInset, -cornerInset}, {buttonSize, buttonSize * 1.06f});
    ui.image(hint, names::roundButton);
    ui.picture("Icon", hint.transform(), {0.5f, 0.5f}, {0, 3}, {buttonSize * 0.6f, buttonSize * 0.6f}, art.get(own::iconHint));
    ui.button(hint, generator, "UseHint");
    auto& badge = ui.picture("Badge", hint.transform(), {0, 0}, {-8, -8}, {30, 30}, ui.faces.roundButton, palette::blue);
    ui.label("HintsDisplay", badge.transform(), "", {0.5f, 0.5f}, {0, 1}, {30, 30}, 19);

    edgesButton(ui, art, hud.transform());

    auto& panels = ui.canvas("PanelCanvas", panelOrder);
    doneEffect(ui, art, panels.transform());
    hintPanels(ui, panels.transform());
    doneMenu(ui, panels.transform());

    using C = jigsaw::MainMenuControl;
    kit::wire(scene, control,
              {{"HintsDisplay", &C::hintsDisplay}, {"UseEdgesButton", &C::useEdgesButton}, {"EdgesToggle", &C::edgesToggle},
               {"PuzzleDoneEffect", &C::puzzleDoneEffect}, {"PuzzleDoneMenu", &C::puzzleDoneMenu},
               {"PuzzleDoneImgPreview", &C::puzzleDoneImgPreview}, {"WatchVideoForHintsPanel", &C::watchVideoForHintsPanel},
               {"VideoForHintsCompletedPanel", &C::videoForHintsCompletedPanel},
               {"VideoForHintsNotCompleted", &C::videoForHintsNotCompleted}});
    return frame.id();
}

}  // namespace content
