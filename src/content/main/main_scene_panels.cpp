/*
 * Builds the main scene's UI in code: the in-game canvas with its sliding effects panel, the
 * settings, the hub panels and the message panels. buildMainScenePanels is the way in; it sets up
 * one UiKit and passes it to every builder. Presses take two routes: named operations called on
 * the scene's controller, and direct calls or listeners that show or hide a canvas. The canvases
 * built here start hidden and are switched on as wholes. Builders find each other's objects by
 * child name ("Panel", "Icon", "On", "Text"), so renaming one means changing its lookups too.
 */
#include "content/main/main_scene_panels.h"

#include "ads/ad_manager.h"
#include "content/main/effects_panel.h"
#include "content/main/main_scene_art.h"
#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/ui_kit.h"
#include "content/main/weapon_pictures.h"
#include "content/minigames/hub_panel.h"
#include "host/store_links.h"
#include "host/system_actions.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_slider.h"
#include "runtime/ui/ui_text.h"
#include "shell/menu_holder_s.h"
#include "shell/sli_slow_tools.h"
#include "shell/the_game.h"
#include "shell/tx_loc.h"

namespace content {
namespace {

using namespace rt;
namespace art = main_scene_art;
namespace names = art::names;

constexpr Vec2 effPanelSize{500, 410};   // canvas units
// The panel's width plus 40, to the left: -(500 + 40) = -540.
constexpr float effPanelTravel = -(effPanelSize.x + 40);  // canvas units the effects panel slides in
// Equal travel, together with the shared duration and easing, keeps the button level with the
// panel all the way.
constexpr float effButtonTravel = effPanelTravel;         // the filters button rides on its edge
constexpr double effSlideSeconds = 0.35;

// Stacking order of the canvases, with the exit question above all the others. The gaps leave room
// for a new layer without renumbering.
enum Order { inGameOrder = 5, settingsOrder = 20, hubOrder = 30, noVideoOrder = 40, popupOrder = 45, exitOrder = 50 };

// Carousel positions whose pictures decorate the more-games card: the friendliest toys.
constexpr int moreGamesToys[] = {7, 6, 11};

// Every press sounds: the controller's click, whichever button it was.
void clickSound() {
    // Stays silent when there is no game instance yet, or when its audio source is missing or
    // inactive.
    if (auto* game = shell::_TheGame::Instance())
        if (game->audSrc && game->audSrc->isActiveAndEnabled()) game->audSrc->playOneShot(game->audSrc->clip);
}

using Ui = kit::UiKit;

// Makes a controller with a resting state and two mirrored clips. The empty path means the clips
// move the object that carries the Animator. No transitions are added, so a slide starts only when
// its state is asked for by name; each state bears the name of its clip.
std::shared_ptr<const AnimatorController> slideController(const std::string& inName, const std::string& outName,
                                                          Vec3 travel, float turn) {
    auto in = AnimationClip::Builder(inName, effSlideSeconds)
                  .position("", {{0, {0, 0, 0}}, {float(effSlideSeconds), travel, KeyInterp::Smooth}})
                  .rotation("", {{0, {0, 0, 0}}, {float(effSlideSeconds), {0, 0, turn}, KeyInterp::Smooth}})
                  .build();
    // Starts at the travel and turn where the first clip ends, so playing one after the other
    // shows no jump.
    auto out = AnimationClip::Builder(outName, effSlideSeconds)
                   .position("", {{0, travel}, {float(effSlideSeconds), {0, 0, 0}, KeyInterp::Smooth}})
                   .rotation("", {{0, {0, 0, turn}}, {float(effSlideSeconds), {0, 0, 0}, KeyInterp::Smooth}})
                   .build();
    auto controller = std::make_shared<AnimatorController>();
    controller->addState({.name = "closed"});
    controller->addState({.name = inName, .clip = in});
    controller->addState({.name = outName, .clip = out});
    // The resting state has no clip, so nothing slides when the canvas first appears.
    controller->defaultState = "closed";
    return controller;
}

void inGameCanvas(Ui& ui) {
    auto& root = ui.canvas("InGameCanvas", inGameOrder);
    // Operations are given as strings, which the compiler can't check: a renamed operation on the
    // controller must be changed here by hand.
    ui.calls(ui.roundButton("BackButton", root.transform(), names::iconBack, {0, 1}, {84, -84}, 112), {"BackFunction"});
    ui.calls(ui.roundButton("SettingsButton", root.transform(), names::iconGear, {1, 1}, {-84, -84}, 112),
             {"settingsFunction"});

    // The effects panel holder sits on the right edge; opening moves it in and slides the panel.
    auto& holder = ui.rect("M_Parent", root.transform(), {1, 0.5f}, {0, 0}, {0, 0});
    holder.setTag(shell::keptTag);  // its entries are named "Effect..." and outlive every stage
    auto& panel = ui.rect("effPanel", holder.transform(), {0.5f, 0.5f}, {effPanelSize.x / 2 + 20, 10}, effPanelSize);
    ui.sliced(ui.image(panel, names::panel), art::panelBorder);
    panel.addComponent<Animator>().setController(slideController("panelAnimIn", "panelAnimOut", {effPanelTravel, 0, 0}, 0));
    ui.label("Title", panel.transform(), "EFFECTS", {0.5f, 1}, {0, -12}, {300, 44}, 32, palette::yellow);
    buildEffectsPanel(ui, panel.transform());
    auto& button = ui.roundButton("EffectsButton", holder.transform(), names::iconFilters, {0.5f, 0.5f}, {-70, 0}, 100);
    // The button has an Animator of its own, beside the panel's, with its own state names. Both
    // have to be started together or the button parts from the panel.
    button.addComponent<Animator>().setController(
        slideController("filtersAnimIn", "filtersAnimOut", {effButtonTravel, 0, 0}, 0));
    ui.calls(button, {"mparentOnOff"});
    root.setActive(false);
}

// One tile of the settings: a frame, an icon, its name and a mark when chosen or on.
GameObject& tile(Ui& ui, Transform& parent, std::string name, const char* icon, std::string key, Vec2 at, Vec2 size) {
    // An empty key makes a picture tile: no label, and an icon that fills the tile but for 9 units
    // on each side, so a 136 x 96 tile gets a 118 x 78 icon. With a key the icon is 64 square and
    // sits 14 units up to make room for the label.
    auto& object = ui.rect(std::move(name), parent, {0.5f, 0.5f}, at, size);
    ui.sliced(ui.image(object, names::chip), art::chipBorder);
    // Gives the tile the UiButton that choiceGroup later fetches and uses without a null test.
    ui.pressable(object);
    const bool labelled = !key.empty();
    auto& glyph = ui.rect("Icon", object.transform(), {0.5f, 0.5f}, {0, labelled ? 14.0f : 0.0f},
                          labelled ? Vec2(64, 64) : size - Vec2(18, 18));
    auto& picture = ui.image(glyph, icon);
    // The icon and the mark lie over the frame; taking neither as a press target lets the press
    // reach the tile itself.
    picture.raycastTarget = false;
    picture.preserveAspect = !labelled;
    if (labelled) ui.label("Label", object.transform(), std::move(key), {0.5f, 0}, {0, 22}, {size.x, 30}, 22);
    auto& check = ui.rect("On", object.transform(), {1, 1}, {-6, -6}, {40, 40});
    ui.image(check, names::check).raycastTarget = false;
    // Hidden until choiceGroup or an operation on the controller turns it on.
    check.setActive(false);
    return object;
}

// Tiles of which exactly one is chosen: each shows its mark and hides the others' when pressed.
void choiceGroup(Ui& ui, std::vector<GameObject*> tiles, std::vector<const char*> operations, int chosen) {
    // Operations are matched to tiles by index, so there must be one for each tile, and chosen
    // must be a valid index. Marks are kept as ids and not pointers, and are looked up again at
    // each press, so a mark that is gone is simply skipped.
    std::vector<ObjectId> marks;
    for (GameObject* t : tiles) marks.push_back(kit::child(*t, "On").id());
    for (size_t i = 0; i < tiles.size(); ++i) {
        auto& click = tiles[i]->getComponent<UiButton>()->onClick;
        click.addCall(*ui.controller, operations[i]);
        // The listener outlives this call and the UiKit, which is a local of buildMainScenePanels,
        // so it captures the scene's address and its own copy of the ids, never ui.
        Scene* scene = &ui.scene;
        click.addListener([scene, marks, i] {
            for (size_t k = 0; k < marks.size(); ++k)
                if (auto* m = scene->resolve(marks[k])) m->setActive(k == i);
        });
    }
    // Sets only the mark and doesn't call the operation, so the choice given here must agree with
    // the state the controller starts in.
    kit::child(*tiles[chosen], "On").setActive(true);
}

// Returns the same tile so that the call can be nested in a choiceGroup list.
GameObject& tinted(GameObject& tile, Color color) {
    kit::child(tile, "Icon").getComponent<UiImage>()->color = color;
    return tile;
}

void slider(Ui& ui, Transform& parent) {
    auto& control = ui.slider("Slider", parent, {40, -20}, {420, 40});
    // The range comes before the value, so that the full value is already within bounds when it is
    // set.
    control.setRange(0, shell::sli_slow_tools_tuning::fullValue);
    control.setWholeNumbers(true);
    // Set without notice because the text that listens for changes doesn't exist yet.
    control.setValueWithoutNotify(shell::sli_slow_tools_tuning::fullValue);

    auto& percent = ui.rect("SlowMotionText", parent, {0.5f, 0.5f}, {340, -20}, {140, 50});
    // Written by hand to match the full value above, since no change was announced that could fill
    // it in.
    ui.textOn(percent, "", 34, palette::yellow).text = "100%";
    percent.addComponent<shell::sli_slow_tools>();
    // The call goes to the text object, not to the controller; the sli_slow_tools component added
    // just above is there to answer it.
    control.onValueChanged.addCall(percent, "sli_calc_text");
    ui.label("SlowMotionLabel", parent, "SLOW MOTION", {0.5f, 0.5f}, {-330, -20}, {240, 40}, 26);
}

// A panel's canvas: while shown it takes every press, so nothing beneath it answers.
GameObject& modalCanvas(Ui& ui, std::string name, int order) {
    auto& root = ui.canvas(std::move(name), order);
    root.getComponent<UiCanvas>()->modal = true;
    return root;
}

// Lays the panel out in three bands: toggles, the slow motion slider, and two groups of choices.
// Toggles only call their operation and nothing here changes their marks, while the choice tiles
// switch marks themselves.
void settingsPanel(Ui& ui) {
    auto& root = modalCanvas(ui, "SettingsPanel", settingsOrder);
    ui.veil(root.transform());
    auto& panel = ui.panel("Panel", root.transform(), {1000, 640});
    auto& p = panel.transform();
    ui.label("Title", p, "SETTINGS", {0.5f, 1}, {0, -52}, {600, 64}, 48, palette::yellow);
    ui.calls(ui.roundButton("CloseSettings", p, names::iconClose, {1, 1}, {-20, -20}, 96), {"settingsOff"});

    // Toggles stand 250 apart, which leaves gaps of 40; the outer ones end 480 from the centre,
    // within the panel's half width of 500.
    const Vec2 toggleSize{210, 130};
    ui.calls(tile(ui, p, "FlashToggle", names::iconFlash, "FLASH", {-375, 120}, toggleSize), {"FlashFun"});
    ui.calls(tile(ui, p, "VibrationToggle", names::iconVibrate, "VIBRATION", {-125, 120}, toggleSize), {"VibrationFun"});
    ui.calls(tile(ui, p, "AccessoryToggle", names::iconScope, "ACCESSORIES", {125, 120}, toggleSize), {"BuildFun"});
    // No body shake and no flashes, for players whom they trouble.
    ui.calls(tile(ui, p, "ReduceMotionToggle", names::iconNone, "REDUCE MOTION", {375, 120}, toggleSize),
             {"ReduceMotionFun"});

    auto& speed = ui.rect("SlowMotion", p, {0.5f, 0.5f}, {0, 10}, {900, 80});
    slider(ui, speed.transform());

    ui.label("BackgroundLabel", p, "BACKGROUND", {0.5f, 0.5f}, {-250, -95}, {400, 36}, 24, palette::teal);
    ui.label("ParticlesLabel", p, "PARTICLES", {0.5f, 0.5f}, {250, -95}, {400, 36}, 24, palette::teal);
    const Vec2 chipSize{136, 96};
    const float row = -180;
    // The backdrop thumbnails come from the backdrop atlas.
    auto thumb = [&](std::string name, const char* picture, float x) -> GameObject* {
        // The tile is first made with a stand-by icon from the art atlas, and the backdrop's
        // sprite then replaces it. Asking for that sprite also brings the backdrop atlas into
        // being if this is its first use.
        auto& t = tile(ui, p, std::move(name), names::iconNone, "", {x, row}, chipSize);
        kit::child(t, "Icon").getComponent<UiImage>()->sprite = art::backdropAtlas(ui.scene).get(picture);
        return &t;
    };
    // Tiles and operations are listed in the same order; the final 0 marks the first backdrop as
    // chosen.
    choiceGroup(ui, {thumb("Background1", names::backdrop1, -400), thumb("Background2", names::backdrop2, -250),
                     thumb("Background3", names::backdrop3, -100)},
                {"Background1", "Background2", "Background3"}, 0);
    // The spark is white in the atlas, so its tile is tinted orange here.
    choiceGroup(ui, {&tile(ui, p, "Particles0", names::iconNone, "", {100, row}, chipSize),
                     &tinted(tile(ui, p, "Particles1", names::spark, "", {250, row}, chipSize), palette::orange),
                     &tile(ui, p, "Particles2", names::flake, "", {400, row}, chipSize)},
                {"Efekti0", "Efekti1", "Efekti2"}, 0);
    root.setActive(false);
}

// A message panel with an icon, a title, a line of text and a close control.
GameObject& messagePanel(Ui& ui, std::string name, int order, const char* icon, std::string title, std::string text,
                         Vec2 size) {
    // Builds the shared frame of the small panels and returns its canvas hidden, so callers can go
    // on adding controls before it is ever shown. Icon and title hang from the top edge and the
    // text from the centre, so a change of height shifts them apart.
    auto& root = modalCanvas(ui, std::move(name), order);
    ui.veil(root.transform());
    auto& panel = ui.panel("Panel", root.transform(), size);
    auto& p = panel.transform();
    auto& glyph = ui.rect("Icon", p, {0.5f, 1}, {0, -84}, {100, 100});
    ui.image(glyph, icon, palette::teal);
    ui.label("Title", p, std::move(title), {0.5f, 1}, {0, -180}, {size.x - 80, 60}, 44, palette::yellow);
    ui.label("Text", p, std::move(text), {0.5f, 0.5f}, {0, -40}, {size.x - 120, 110}, 28, Color::white(), false);
    root.setActive(false);
    return root;
}

// Expects a child named "Panel" under root, the hub canvases included. The controller's operations
// are added before the hiding call; with an empty list the button only hides the canvas.
void closeControl(Ui& ui, GameObject& root, std::initializer_list<const char*> operations) {
    auto& close = ui.roundButton("Close", kit::child(root, "Panel").transform(), names::iconClose, {1, 1}, {-20, -20}, 90);
    ui.calls(close, operations);
    // The 0 is the argument of SetActive and stands for false.
    close.getComponent<UiButton>()->onClick.addCall(root, "SetActive", 0);
}

// "More toy games from us": a few toys on chips and a button that asks the host for the maker's
// other games.
GameObject& moreGamesPanel(Ui& ui, std::string name) {
    const Vec2 size{780, 540};
    auto& root = messagePanel(ui, std::move(name), popupOrder, names::iconGamepad, "MORE GAMES",
                              "More toy games from us", size);
    auto& p = kit::child(root, "Panel").transform();
    // Moves the line of text up under the title; at its usual place in the middle it would run
    // into the chips.
    kit::child(p.gameObject(), "Text").getComponent<UiRect>()->place({0.5f, 1}, {0, -230}, {size.x - 120, 44});
    const auto& toys = weaponMenuSprites(ui.scene.app()).weapons;
    for (size_t i = 0; i < std::size(moreGamesToys); ++i) {
        // The chips sit at x = -190, 0 and 190, and being 170 wide they leave gaps of 20.
        auto& chip = ui.rect("Toy" + std::to_string(i + 1), p, {0.5f, 0.5f}, {(float(i) - 1) * 190, -72}, {170, 110});
        ui.sliced(ui.image(chip, names::chip), art::chipBorder);
        // Chips and pictures are decoration only, so neither takes presses.
        chip.getComponent<UiImage>()->raycastTarget = false;
        auto& picture = ui.rect("Picture", chip.transform(), {0.5f, 0.5f}, {0, 0}, {146, 90});
        auto& image = picture.addComponent<UiImage>();
        // A position past the end of the list leaves the picture without a sprite instead of
        // reading out of bounds.
        if (static_cast<size_t>(moreGamesToys[i]) < toys.size()) image.sprite = toys[static_cast<size_t>(moreGamesToys[i])];
        image.preserveAspect = true;
        image.raycastTarget = false;
    }
    ui.textButton("ShowMore", p, "SHOW ME", {.at = {0, -196}, .size = {280, 84}})
        .getComponent<UiButton>()
        ->onClick.addListener([] { ads::AdManager::MoreGames(); });
    closeControl(ui, root, {});
    return root;
}

// A short privacy note and the way to the whole policy in the browser.
GameObject& privacyPanel(Ui& ui, std::string name) {
    const Vec2 size{760, 500};
    auto& root = messagePanel(ui, std::move(name), popupOrder, names::iconInfo, "PRIVACY POLICY", "PRIVACYNOTE", size);
    auto& p = kit::child(root, "Panel").transform();
    auto& text = kit::child(p.gameObject(), "Text");
    // The note gets a taller box and, below, a smaller font than other messages. The box ends at
    // about -109, above the button's top edge at -128.
    text.getComponent<UiRect>()->place({0.5f, 0.5f}, {0, -44}, {size.x - 110, 130});
    text.getComponent<UiText>()->fontSize = 25;
    ui.textButton("Open", p, "OPEN", {.at = {0, -170}, .size = {240, 84}})
        .getComponent<UiButton>()
        ->onClick.addListener([] { host::openWebAddress(host::SystemActions::desktop(), host::store_links::privacyPage); });
    closeControl(ui, root, {});
    return root;
}

// A small round button on `parent` (a canvas) that shows `panel`.
GameObject& opener(Ui& ui, Transform& parent, std::string name, const char* icon, Vec2 anchor, Vec2 at, ObjectId panel) {
    auto& button = ui.roundButton(std::move(name), parent, icon, anchor, at, 92);
    // Holds the panel's id, not a reference, so a press after the panel is gone does nothing.
    button.getComponent<UiButton>()->onClick.addListener([scene = &ui.scene, panel] {
        if (auto* object = scene->resolve(panel)) object->setActive(true);
    });
    return button;
}

}  // namespace

// weaponMenu may be null: all panels are still built, only the two buttons on the menu are left
// out. The controller receives the named operations, so it must exist before this is called.
void buildMainScenePanels(Scene& scene, GameObject& controller, GameObject* weaponMenu) {
    // clickSound goes in here once, so the builders below needn't add a sound to each button.
    Ui ui{scene, kit::UiFaces::standard(scene), &controller, clickSound};
    inGameCanvas(ui);
    settingsPanel(ui);

    for (int hub = 1; hub <= 2; ++hub) {
        auto& root = buildMiniGameHubPanel(ui, "MiniGames" + std::to_string(hub), hubOrder);
        // Leaving a hub also calls an operation on the controller before the canvas is hidden,
        // unlike the message panels, whose close button only hides them.
        closeControl(ui, root, {"SetujMGnaNulu"});
    }

    auto& noVideo = messagePanel(ui, "NoVideoPanel", noVideoOrder, names::iconNoVideo, "SORRY", "NOVIDEO", {700, 460});
    closeControl(ui, noVideo, {});
    auto& ok = ui.textButton("Ok", kit::child(noVideo, "Panel").transform(), "OK", {.at = {0, -165}});
    // Does the same as the close control: it hides the panel and tells the controller nothing.
    ok.getComponent<UiButton>()->onClick.addCall(noVideo, "SetActive", 0);

    // The offer of a locked effect: a rewarded video through the carousel's reward operations.
    auto& unlock = messagePanel(ui, "WatchVideoFilterPanel", noVideoOrder, names::iconFilters, "UNLOCK EFFECT",
                                "Watch a short video to unlock this effect for good.", {700, 460});
    closeControl(ui, unlock, {});
    ui.textButton("Watch", kit::child(unlock, "Panel").transform(), "WATCH", {.at = {0, -165}, .size = {260, 84}})
            .getComponent<UiButton>()
            ->onClick.addListener([] {
                // The carousel is hidden under the stage, so it is called directly, not by message.
                if (auto* carousel = shell::menuHolderS::Instance()) carousel->PrikaziRewardVideo();
            });

    auto& exit = messagePanel(ui, "ExitPanel", exitOrder, names::iconDoor, "EXIT", "Do you really want to quit?",
                              {700, 460});
    auto& exitPanel = kit::child(exit, "Panel").transform();
    // Marks the way out in pink, while "Stay" keeps the default face.
    const SpriteRef pink = art::artAtlas(scene).get(names::buttonPink);
    ui.calls(ui.textButton("Quit", exitPanel, "QUIT", {.at = {-130, -165}, .face = pink}), {"ExitGame"});
    ui.textButton("Stay", exitPanel, "STAY", {.at = {130, -165}}).getComponent<UiButton>()->onClick.addCall(exit, "SetActive", 0);

    // "1" over the weapon menu, "2" over the splash, as with the hub panels.
    const ObjectId moreGames1 = moreGamesPanel(ui, "MoreGames1Panel").id();
    // The second copies get no opening button here, so their ids aren't kept.
    moreGamesPanel(ui, "MoreGames2Panel");
    const ObjectId privacy1 = privacyPanel(ui, "Privacy1Panel").id();
    privacyPanel(ui, "Privacy2Panel");
    // Runs after both panels are built, because the openers need their ids.
    if (weaponMenu) {
        // The weapon menu's top corners are free: the policy on the left, the maker's games on the right.
        opener(ui, weaponMenu->transform(), "PrivacyButton", names::iconInfo, {0, 1}, {70, -66}, privacy1);
        opener(ui, weaponMenu->transform(), "MoreGamesButton", names::iconGamepad, {1, 1}, {-70, -66}, moreGames1);
    }
}

}  // namespace content
