#include "content/jigsaw/jigsaw_hud.h"

#include "content/jigsaw/jigsaw_art.h"
#include "content/kit/palette.h"
#include "content/kit/pop_in.h"
#include "content/kit/ui_kit.h"
#include "jigsaw/audio_manager.h"
#include "jigsaw/main_menu_control.h"

namespace content {
namespace {

using namespace rt;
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

// A panel over a veil with a title, a message and buttons; hidden until shown.
GameObject& messagePanel(UiKit& ui, Transform& parent, std::string name, std::string title, std::string message) {
    auto& root = ui.rect(std::move(name), parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    root.getComponent<UiRect>()->stretch();
    ui.veil(root.transform());
    auto& panel = ui.panel("Panel", root.transform(), {560, 340});
    panel.addComponent<PopIn>();
    ui.label("Title", panel.transform(), std::move(title), {0.5f, 1}, {0, -56}, {500, 56}, 40, palette::yellow);
    ui.label("Message", panel.transform(), std::move(message), {0.5f, 0.5f}, {0, 10}, {480, 140}, 28,
             Color::white(), false);
    root.setActive(false);
    return root;
}

// Closes its own panel.
void closes(UiButton& button, GameObject& panel) {
    const ObjectId id = panel.id();
    Scene* scene = &panel.scene();
    button.onClick.addListener([scene, id] {
        if (GameObject* object = scene->resolve(id)) object->setActive(false);
    });
}

void hintPanels(UiKit& ui, Transform& root, jigsaw::MainMenuControl& control) {
    auto& offer = messagePanel(ui, root, "WatchVideoForHintsPanel", "OUT OF HINTS", "HINTVIDEO");
    control.watchVideoForHintsPanel = offer.id();
    Transform& offerPanel = *offer.transform().find("Panel");
    auto& watch = ui.textButton("WatchVideoForHintsButton", offerPanel, "WATCH", {-128, -110}, {236, 84}, Color::white());
    ui.calls(watch, {"WatchVideoForHints"});
    auto& notNow = ui.textButton("CloseButton", offerPanel, "NOT NOW", {128, -110}, {236, 84}, Color::white(),
                                 names::buttonPink);
    closes(*notNow.getComponent<UiButton>(), offer);
    // Room at the ends of "NOT NOW": a little wider than the panel's other buttons, a little smaller.
    for (GameObject* button : {&watch, &notNow})
        button->transform().find("Label")->gameObject().getComponent<UiText>()->fontSize = offerButtonText;

    auto& done = messagePanel(ui, root, "VideoForHintsCompletedPanel", "MORE HINTS", "HINTSADDED");
    control.videoForHintsCompletedPanel = done.id();
    closes(*ui.textButton("OkButton", *done.transform().find("Panel"), "OK", {0, -110}, {210, 84}, Color::white())
                .getComponent<UiButton>(), done);

    auto& missed = messagePanel(ui, root, "VideoForHintsNotCompleted", "OUT OF HINTS", "HINTSMISSED");
    control.videoForHintsNotCompleted = missed.id();
    closes(*ui.textButton("OkButton", *missed.transform().find("Panel"), "OK", {0, -110}, {210, 84}, Color::white())
                .getComponent<UiButton>(), missed);
}

void doneMenu(UiKit& ui, Transform& root, jigsaw::MainMenuControl& control) {
    auto& menu = ui.rect("PuzzleDoneMenu", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    menu.getComponent<UiRect>()->stretch();
    ui.veil(menu.transform());
    auto& panel = ui.panel("Panel", menu.transform(), {640, 640});
    ui.label("Title", panel.transform(), "PUZZLE COMPLETE", {0.5f, 1}, {0, -40}, {580, 60}, 42, palette::yellow);
    auto& preview = ui.rect("PuzzleDoneImgPreview", panel.transform(), {0.5f, 0.5f}, {0, 18}, {350, 350});
    auto& picture = preview.addComponent<UiImage>();
    picture.preserveAspect = true;
    control.puzzleDoneImgPreview = &picture;
    ui.calls(ui.textButton("PlayAgainButton", panel.transform(), "PLAY AGAIN", {-145, -236}, {270, 76}, Color::white()),
             {"PlayAgain"});
    ui.calls(ui.textButton("MenuButton", panel.transform(), "MENU", {145, -236}, {270, 76}, Color::white(),
                           names::buttonPink),
             {"ClosePuzzleDoneMenu"});
    panel.addComponent<PopIn>();
    control.puzzleDoneMenu = menu.id();
    menu.setActive(false);
}

// Stars around a big "well done": shown for a second when the last piece goes in.
void doneEffect(UiKit& ui, const SpriteAtlas& art, Transform& root, jigsaw::MainMenuControl& control) {
    auto& effect = ui.rect("PuzzleDoneEffect", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    constexpr int stars = 12;
    const Color colours[] = {palette::yellow, palette::orange, palette::pink, palette::teal};
    for (int i = 0; i < stars; ++i) {
        const float angle = glm::radians(i * 360.0f / stars);
        const float radius = i % 2 == 0 ? 250.0f : 190.0f;
        const float size = i % 2 == 0 ? 70.0f : 46.0f;
        auto& star = ui.rect("Star", effect.transform(), {0.5f, 0.5f},
                             {radius * std::cos(angle), radius * std::sin(angle)}, {size, size});
        auto& image = star.addComponent<UiImage>();
        image.sprite = art.get(own::star);
        image.color = colours[i % 4];
        image.raycastTarget = false;
    }
    // A dark ribbon under the words: the finished picture behind them can be anything.
    auto& ribbon = ui.rect("Ribbon", effect.transform(), {0.5f, 0.5f}, {0, 0}, {760, 150});
    ui.sliced(ui.image(ribbon, names::panel, palette::ink.withAlpha(0.85f)), main_scene_art::panelBorder);
    ribbon.getComponent<UiImage>()->raycastTarget = false;
    ui.label("Label", effect.transform(), "WELL DONE", {0.5f, 0.5f}, {0, 0}, {700, 120}, 96, palette::yellow);
    effect.addComponent<PopIn>().from = 0.3f;
    control.puzzleDoneEffect = effect.id();
}

GameObject& edgesButton(UiKit& ui, const SpriteAtlas& art, Transform& parent, jigsaw::MainMenuControl& control) {
    constexpr float size = buttonSize;
    auto& button = ui.rect("UseEdgesButton", parent, {1, 0}, {-cornerInset, cornerInset}, {size, size * 1.06f});
    ui.image(button, names::roundButton);
    // The check mark first, the icon second: the icon is what greys out on a 3×3 board.
    auto& check = ui.rect("EdgesToggle", button.transform(), {1, 1}, {-8, -8}, {40, 40});
    ui.image(check, names::check).raycastTarget = false;
    check.setActive(false);
    auto& icon = ui.rect("Icon", button.transform(), {0.5f, 0.5f}, {0, size * 0.04f}, {size * 0.6f, size * 0.6f});
    auto& picture = icon.addComponent<UiImage>();
    picture.sprite = art.get(own::iconEdges);
    picture.raycastTarget = false;
    auto& pressable = ui.pressable(button);
    ui.calls(button, {"ToggleEdges"});
    control.edgesToggle = check.id();
    control.useEdgesButton = &pressable;
    return button;
}

}  // namespace

ObjectId buildJigsawHud(Scene& scene, jigsaw::MainMenuControl& control, GameObject& generator) {
    UiKit ui{scene, main_scene_art::artAtlas(scene), control.gameObject(), clickSound};
    const SpriteAtlas& art = jigsaw_art::atlas(scene);

    auto& frameCanvas = ui.canvas("FrameCanvas", frameOrder);
    auto& frame = ui.rect("Frame", frameCanvas.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    frame.getComponent<UiRect>()->stretch();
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
    auto& bulb = ui.rect("Icon", hint.transform(), {0.5f, 0.5f}, {0, 3}, {buttonSize * 0.6f, buttonSize * 0.6f});
    auto& bulbImage = bulb.addComponent<UiImage>();
    bulbImage.sprite = art.get(own::iconHint);
    bulbImage.raycastTarget = false;
    ui.pressable(hint).onClick.addCall(generator, "UseHint");
    auto& badge = ui.rect("Badge", hint.transform(), {0, 0}, {-8, -8}, {30, 30});
    badge.addComponent<UiImage>().sprite = main_scene_art::artAtlas(scene).get(names::roundButton);
    badge.getComponent<UiImage>()->color = palette::blue;
    badge.getComponent<UiImage>()->raycastTarget = false;
    auto& count = ui.rect("HintsDisplay", badge.transform(), {0.5f, 0.5f}, {0, 1}, {30, 30});
    auto& countText = count.addComponent<UiText>();
    countText.fontSize = 19;
    countText.bold = true;
    countText.alignment = TextAnchor::MiddleCenter;
    control.hintsDisplay = &countText;

    edgesButton(ui, art, hud.transform(), control);

    auto& panels = ui.canvas("PanelCanvas", panelOrder);
    doneEffect(ui, art, panels.transform(), control);
    hintPanels(ui, panels.transform(), control);
    doneMenu(ui, panels.transform(), control);
    return frame.id();
}

}  // namespace content
