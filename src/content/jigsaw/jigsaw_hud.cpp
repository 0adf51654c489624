/*
 * Builds the jigsaw scene's user interface as a tree of objects on three canvases: the wooden
 * frame, the buttons in play and the panels above them. Buttons carry the text name of a method,
 * which is called on the controller's object or, for the hint button, on the generator. After the
 * whole tree exists, kit::wire matches object names to the controller's fields, so the names given
 * in the helpers are part of the contract. The sliding preview is handed to the controller
 * directly instead. Nothing here reacts to play itself; it only creates, connects and returns.
 */
#include "content/jigsaw/jigsaw_hud.h"

#include <tuple>

#include "content/jigsaw/jigsaw_art.h"
#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/pop_in.h"
#include "content/kit/ui_kit.h"
#include "content/main/main_scene_art.h"
#include "jigsaw/sliding_preview_control.h"
#include "runtime/ui/ui_slider.h"
#include "runtime/ui/ui_text.h"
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

// The frame lies lowest, then the buttons in play, then the panels. The save question gets the
// highest layer, so it stands above the other panels.
enum Order { frameOrder = 1, hudOrder = 5, panelOrder = 20, popupOrder = 25 };

// The loose pieces lie in two columns that reach the screen's edges on small boards and leave a
// strip free beside them on large ones; small buttons tucked into the corners never hide a piece.
constexpr float buttonSize = 62;   // canvas units
// Serves both as the distance to the screen's edges and as the gap in the offsets of the second
// buttons near a corner.
constexpr float cornerInset = 8;   // canvas units from the screen's edges
constexpr float offerButtonText = 30;  // canvas units: the hint offer's two button words

// Looks the audio manager up at each click instead of keeping a pointer. Without one, buttons work
// silently.
void clickSound() {
    if (auto* audio = jigsaw::AudioManager::Instance()) audio->PlayClickAudio();
}

// A popup with a title and a message; its panel, for the buttons.
Transform& messagePanel(UiKit& ui, Transform& parent, std::string name, std::string title, std::string message) {
    // The returned transform is the inner panel. Callers that close the popup pass its parent, so
    // that the whole popup goes and not just the panel.
    auto& panel = ui.popup(std::move(name), parent);
    // Anchors are fractions of the parent, with (0, 0) at the bottom left and y growing upwards.
    // Here {0.5, 1} with -56 hangs the title below the middle of the top edge.
    ui.label("Title", panel.transform(), std::move(title), {0.5f, 1}, {0, -56}, {500, 56}, 40, palette::yellow);
    ui.label("Message", panel.transform(), std::move(message), {0.5f, 0.5f}, {0, 10}, {480, 140}, 28,
             Color::white(), false);
    return panel.transform();
}

// Builds the offer of more hints and its two outcomes. Only the WATCH button calls the controller;
// the others just close their own popup.
void hintPanels(UiKit& ui, Transform& root) {
    // The pink face marks the button that declines, here and in the save question.
    const SpriteRef pink = main_scene_art::artAtlas(ui.scene).get(names::buttonPink);
    Transform& offer = messagePanel(ui, root, "WatchVideoForHintsPanel", "OUT OF HINTS", "HINTVIDEO");
    // Room at the ends of "NOT NOW": a little wider than the panel's other buttons, a little smaller.
    ui.calls(ui.textButton("WatchVideoForHintsButton", offer, "WATCH",
                           {.at = {-128, -110}, .size = {236, 84}, .fontSize = offerButtonText}),
             {"WatchVideoForHints"});
    // At 128 either side of the middle and 236 wide, the two buttons leave a gap of 20 units
    // between them.
    ui.closes(ui.textButton("CloseButton", offer, "NOT NOW",
                            {.at = {128, -110}, .size = {236, 84}, .fontSize = offerButtonText, .face = pink}),
              offer.parent()->gameObject());
    // The two outcomes differ only in their words. The first entry of each tuple becomes the
    // object's name, which the wiring at the end looks up.
    for (const auto& [name, title, message] : {std::tuple{"VideoForHintsCompletedPanel", "MORE HINTS", "HINTSADDED"},
                                               std::tuple{"VideoForHintsNotCompleted", "OUT OF HINTS", "HINTSMISSED"}}) {
        Transform& panel = messagePanel(ui, root, name, title, message);
        ui.closes(ui.textButton("OkButton", panel, "OK", {.at = {0, -110}, .size = {210, 84}}), panel.parent()->gameObject());
    }
}

// Stars around a big "well done": shown for a second when the last piece goes in.
void doneEffect(UiKit& ui, const SpriteAtlas& art, Transform& root) {
    // A rect of no size in the middle of the screen, so the offsets of its children count from the
    // screen's centre.
    auto& effect = ui.rect("PuzzleDoneEffect", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    constexpr int stars = 12;
    const Color colours[] = {palette::yellow, palette::orange, palette::pink, palette::teal};
    for (int i = 0; i < stars; ++i) {
        // One star every 30 degrees, large and far out in turn with small and close in. For i = 3
        // the angle is 90 degrees, which puts a teal star of size 46 at (0, 190).
        const float angle = glm::radians(i * 360.0f / stars);
        const float radius = i % 2 == 0 ? 250.0f : 190.0f;
        const float size = i % 2 == 0 ? 70.0f : 46.0f;
        ui.picture("Star", effect.transform(), {0.5f, 0.5f}, {radius * std::cos(angle), radius * std::sin(angle)},
                   {size, size}, art.get(own::star), colours[i % 4]);
    }
    // A dark ribbon under the words: the finished picture behind them can be anything.
    auto& ribbon = ui.rect("Ribbon", effect.transform(), {0.5f, 0.5f}, {0, 0}, {760, 150});
    ui.sliced(ui.image(ribbon, names::panel, palette::ink.withAlpha(0.85f)), main_scene_art::panelBorder);
    // The ribbon is only decoration, so it must not catch taps meant for what lies under it.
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
    // The mark overlaps the button's corner; as it takes no taps itself, it does not block the
    // button there.
    ui.image(check, names::check).raycastTarget = false;
    // Starts hidden. The controller receives this object as edgesToggle.
    check.setActive(false);
    // The icon sits 62 × 0.04 = 2.48 units above the middle of the face, which is 6 per cent
    // taller than it is wide.
    ui.picture("Icon", button.transform(), {0.5f, 0.5f}, {0, size * 0.04f}, {size * 0.6f, size * 0.6f}, art.get(own::iconEdges));
    ui.pressable(button);
    ui.calls(button, {"ToggleEdges"});
}


// Makes a round button with an icon. The call is a method's name as text, so the compiler does not
// notice when the method is renamed.
void cornerButton(UiKit& ui, Transform& parent, std::string name, SpriteRef icon, Vec2 anchor, Vec2 at, const char* call) {
    auto& button = ui.rect(std::move(name), parent, anchor, at, {buttonSize, buttonSize * 1.06f});
    ui.image(button, names::roundButton);
    ui.picture("Icon", button.transform(), {0.5f, 0.5f}, {0, 3}, {buttonSize * 0.6f, buttonSize * 0.6f}, std::move(icon));
    ui.pressable(button);
    ui.calls(button, {call});
}

// SAVE, DON'T SAVE and the cross all call the controller, unlike the message popups, whose buttons
// close them directly. Leaving the puzzle is therefore decided in one place.
void savePanel(UiKit& ui, Transform& root) {
    auto& p = ui.popup("saveProgressPanel", root, {.size = {700, 400}, .layer = popupOrder});
    ui.label("Title", p.transform(), "LEAVE THIS PUZZLE?", {0.5f, 1}, {0, -52}, {600, 56}, 40, palette::yellow);
    ui.label("Message", p.transform(), "Save it to go on later from where you are.", {0.5f, 0.5f}, {0, 30}, {620, 70}, 28,
             Color::white(), false);
    // Placed at 150 either side of the middle and 260 wide, the two buttons span -280 to 280
    // inside the 700-unit panel, with 40 between them.
    ui.calls(ui.textButton("SaveButton", p.transform(), "SAVE", {.at = {-150, -110}, .size = {260, 86}}), {"SaveProgress"});
    ui.calls(ui.textButton("DontSaveButton", p.transform(), "DON'T SAVE",
                           {.at = {150, -110}, .size = {260, 86}, .fontSize = 30, .face = main_scene_art::artAtlas(ui.scene).get(names::buttonPink)}),
             {"DontSaveProgress"});
    ui.calls(ui.roundButton("CloseButton", p.transform(), names::iconClose, {1, 1}, {-20, -20}, 64), {"CloseSaveProgressMenu"});
}

void tutorial(UiKit& ui, Transform& root, const SpriteAtlas& art) {
    auto& p = ui.popup("TutorialMenu", root, {.size = {640, 360}});
    ui.picture("Icon", p.transform(), {0.5f, 1}, {-215, -52}, {52, 52}, art.get(own::iconRotate), palette::yellow);
    ui.label("Title", p.transform(), "TURNED PIECES", {0.5f, 1}, {0, -52}, {560, 56}, 40, palette::yellow);
    ui.label("Message", p.transform(), "Tap a piece to turn it a quarter. Only upright pieces snap into place.",
             {0.5f, 0.5f}, {0, 20}, {560, 110}, 28, Color::white(), false);
    // The popup's parent object is closed, not the inner panel, as with the message popups.
    ui.closes(ui.textButton("OkButton", p.transform(), "GOT IT", {.at = {0, -110}, .size = {240, 84}}), p.transform().parent()->gameObject());
}

// A row of the options panel: a label and a button on the right.
GameObject& optionRow(UiKit& ui, Transform& panel, std::string name, std::string label, float y, const char* call) {
    // The label's name is built from name before the next line moves it away; swapping the two
    // lines would lose the text.
    ui.label(name + "Label", panel, std::move(label), {0.5f, 0.5f}, {-90, y}, {320, 50}, 28);
    // The label spans -250 to 70 and the button 90 to 210, which leaves 20 units between them. The
    // button is returned so that the caller can put a mark, a text or an icon on it.
    auto& button = ui.rect(std::move(name), panel, {0.5f, 0.5f}, {150, y}, {120, 60});
    ui.sliced(ui.image(button, names::chip), main_scene_art::chipBorder);
    ui.pressable(button);
    ui.calls(button, {call});
    return button;
}

void optionsPanel(UiKit& ui, Transform& root, const SpriteAtlas& art) {
    auto& p = ui.popup("GameOptionsPanel", root, {.size = {560, 520}, .popIn = false});
    Transform& t = p.transform();
    ui.label("Title", t, "OPTIONS", {0.5f, 1}, {0, -46}, {400, 56}, 38, palette::yellow);
    // The three rows lie 80 units apart, at 120, 40 and -40. With buttons 60 high, that leaves 20
    // between them.
    auto& guide = optionRow(ui, t, "GuideButton", "PLACEMENT GUIDE", 120, "TogglePreview");
    // The mark lies over the middle of the button, so it has to let taps through.
    ui.image(ui.rect("PreviewToggle", guide.transform(), {0.5f, 0.5f}, {0, 0}, {44, 44}), names::check).raycastTarget = false;
    auto& bg = optionRow(ui, t, "BackgroundButton", "TABLE CLOTH", 40, "ChangeBgTexture");
    // Starts empty; the controller gets this label as currentBgDisplay.
    ui.label("CurrentBgDisplay", bg.transform(), "", {0.5f, 0.5f}, {0, 2}, {110, 50}, 28);
    auto& preview = optionRow(ui, t, "SlidingPreviewButton", "PICTURE", -40, "ToggleSlidingPreview");
    ui.picture("Icon", preview.transform(), {0.5f, 0.5f}, {0, 0}, {44, 44}, art.get(own::iconPreview));
    ui.calls(ui.textButton("HintWatchVideoButton", t, "MORE HINTS", {.at = {-125, -160}, .size = {230, 76}, .tint = palette::teal, .fontSize = 26}),
             {"ShowWatchVideoForHints"});
    auto& settings = ui.textButton("GameSettingsButton", t, "SETTINGS", {.at = {125, -160}, .size = {230, 76}, .fontSize = 26});
    // The one call here that carries an argument: ShowSettingsMenu receives 1. The button
    // component is used without a check, so textButton must have added it.
    settings.getComponent<UiButton>()->onClick.addCall(*ui.controller, "ShowSettingsMenu", 1);
    ui.calls(ui.roundButton("CloseButton", t, names::iconClose, {1, 1}, {-16, -16}, 56), {"ToggleGameOptionsPanel"});
}

// Makes the button that shows the picture, the panel for it with a border and a size slider, and
// the control that joins them. The panel's image gets no sprite here.
void slidingPreview(UiKit& ui, Transform& hud, jigsaw::MainMenuControl& control, const SpriteAtlas& art) {
    constexpr Vec2 buttonAt{cornerInset + buttonSize / 2, cornerInset + buttonSize / 2};
    auto& toggle = ui.rect("PreviewButton", hud, {0, 0}, buttonAt, {buttonSize, buttonSize * 1.06f});
    ui.image(toggle, names::roundButton);
    ui.picture("Icon", toggle.transform(), {0.5f, 0.5f}, {0, 3}, {buttonSize * 0.6f, buttonSize * 0.6f}, art.get(own::iconPreview));
    ui.pressable(toggle);
    ui.calls(toggle, {"ToggleSlidingPreview"});

    auto& panel = ui.rect("SlidingPreview", hud, {0, 0}, {jigsaw::preview_tuning::unsetPosition, jigsaw::preview_tuning::unsetPosition}, {240, 240});
    auto& image = panel.addComponent<UiImage>();
    // Pictures that are not square keep their shape inside the square panel.
    image.preserveAspect = true;
    auto& border = ui.rect("Border", panel.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Negative insets push the border 6 units past the panel on each side, so a panel of 240 gets
    // a border of 252.
    border.getComponent<UiRect>()->stretch(-6, -6, -6, -6);
    ui.sliced(ui.image(border, names::chip), main_scene_art::chipBorder);
    border.getComponent<UiImage>()->raycastTarget = false;
    border.transform().setAsFirstSibling();
    auto& slider = ui.slider("PreviewSizeSlider", panel.transform(), {0, 0}, {200, 30});
    auto* sliderRect = slider.getComponent<UiRect>();
    // Anchored to the middle of the panel's lower edge and moved 26 units below it, so the slider
    // follows that edge when the panel changes size.
    sliderRect->setAnchors({0.5f, 0}, {0.5f, 0});
    sliderRect->anchoredPosition = {0, -26};
    slider.setRange(0.5f, 1.6f);
    // Set without notifying, since the control that uses the slider is added only further down.
    slider.setValueWithoutNotify(1);
    slider.gameObject().addComponent<jigsaw::SliderDragScript>().mySlider = &slider;

    // The control holds plain pointers to parts of the panel and of the button, so these objects
    // must live as long as it does.
    auto& preview = panel.addComponent<jigsaw::SlidingPreviewControl>();
    preview.defaultPreviewSize = 240;
    preview.previewSlider = &slider;
    preview.previewRect = panel.getComponent<UiRect>();
    preview.hidePosRectT = toggle.getComponent<UiRect>();
    // Given directly because the wiring at the end works from a list of object names, and this
    // panel is not in it.
    control.slidingPreview = &preview;
}

}  // namespace

// The controller's object receives the named calls, and its fields are filled only near the end,
// so they must not be relied on while the helpers run. The result is the id of the frame object
// itself, not of its canvas.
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
    // Must match the corners as drawn in the picture, or the slicing would stretch part of them.
    wood.sliceBorder = {jigsaw_art::frameBorder, jigsaw_art::frameBorder, jigsaw_art::frameBorder, jigsaw_art::frameBorder};
    // At 1.5 sprite pixels to the unit, the 48-pixel border comes out 32 units wide.
    wood.slicePixelsPerUnit = 1.5f;
    // The frame's rect covers the whole screen, its empty middle included, so it must not take the
    // taps meant for the pieces.
    wood.raycastTarget = false;

    auto& hud = ui.canvas("GameCanvas", hudOrder);
    ui.calls(ui.roundButton("LeaveButton", hud.transform(), names::iconBack, {0, 1}, {cornerInset, -cornerInset}, buttonSize), {"BackButton"});

    auto& hint = ui.rect("HintButton", hud.transform(), {1, 1}, {-cornerInset, -cornerInset}, {buttonSize, buttonSize * 1.06f});
    ui.image(hint, names::roundButton);
    ui.picture("Icon", hint.transform(), {0.5f, 0.5f}, {0, 3}, {buttonSize * 0.6f, buttonSize * 0.6f}, art.get(own::iconHint));
    // Unlike the other buttons, this one calls the generator's object and not the controller's.
    ui.button(hint, generator, "UseHint");
    auto& badge = ui.picture("Badge", hint.transform(), {0, 0}, {-8, -8}, {30, 30}, ui.faces.roundButton, palette::blue);
    // The number of hints is left empty here; the controller gets the label as hintsDisplay.
    ui.label("HintsDisplay", badge.transform(), "", {0.5f, 0.5f}, {0, 1}, {30, 30}, 19);

    edgesButton(ui, art, hud.transform());
    // The offset is -39 across (one inset and half a button) and -109 down (two insets and one and
    // a half buttons), which places it lower than the hint button.
    cornerButton(ui, hud.transform(), "OptionsButton", art.get(own::iconOptions), {1, 1},
                 {-cornerInset - buttonSize / 2, -2 * cornerInset - buttonSize * 1.5f}, "ToggleGameOptionsPanel");
    // The same two distances with the axes swapped: -109 across and 39 up, beside the edges
    // button.
    cornerButton(ui, hud.transform(), "SpreadButton", art.get(own::iconSpread), {1, 0},
                 {-2 * cornerInset - buttonSize * 1.5f, cornerInset + buttonSize / 2}, "SpreadPieces");
    // The 24 is half of the plate's height of 48, so change the two together.
    auto& clock = ui.rect("TimerPlate", hud.transform(), {0.5f, 1}, {0, -cornerInset - 24}, {200, 48});
    ui.sliced(ui.image(clock, names::panel, palette::ink.withAlpha(0.75f)), main_scene_art::panelBorder);
    ui.label("timerGameDisplay", clock.transform(), "", {0.5f, 0.5f}, {0, 2}, {200, 48}, 30, palette::yellow);
    slidingPreview(ui, hud.transform(), control, art);

    // The panels have a canvas of their own, above the buttons in play.
    auto& panels = ui.canvas("PanelCanvas", panelOrder);
    doneEffect(ui, art, panels.transform());
    hintPanels(ui, panels.transform());
    optionsPanel(ui, panels.transform(), art);
    tutorial(ui, panels.transform(), art);
    savePanel(ui, panels.transform());

    using C = jigsaw::MainMenuControl;
    // Runs after the helpers because the objects must exist to be found. The names listed here are
    // each used once in this tree, while "Title", "Icon" or "CloseButton" occur several times and
    // could not be told apart by name.
    kit::wire(scene, control,
              {{"HintsDisplay", &C::hintsDisplay}, {"UseEdgesButton", &C::useEdgesButton}, {"EdgesToggle", &C::edgesToggle},
               {"PuzzleDoneEffect", &C::puzzleDoneEffect}, {"WatchVideoForHintsPanel", &C::watchVideoForHintsPanel},
               {"timerGameDisplay", &C::timerGameDisplay}, {"SpreadButton", &C::spreadButton},
               {"GameOptionsPanel", &C::gameOptionsPanel}, {"PreviewToggle", &C::previewToggle},
               {"CurrentBgDisplay", &C::currentBgDisplay}, {"HintWatchVideoButton", &C::hintWatchVideoButton},
               {"TutorialMenu", &C::tutorialMenu}, {"saveProgressPanel", &C::saveProgressPanel},
               {"VideoForHintsCompletedPanel", &C::videoForHintsCompletedPanel},
               {"VideoForHintsNotCompleted", &C::videoForHintsNotCompleted}});
    control.gameCanvases = {frameCanvas.id(), hud.id(), panels.id()};
    // The order of the list is the order in which the controller sees the cloths, with the green
    // one first.
    control.bgTextures = {art.get(own::table), art.get(own::tableBlue), art.get(own::tableWine)};
    return frame.id();
}

}  // namespace content
