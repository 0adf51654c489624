/*
 * Builds the five menu canvases around a mini-game and ties them to its MiniGameFrame. One Builder
 * carries the kit, the frame and the look through a function for each canvas, and its helpers make
 * the cards, buttons, pictures and texts. Each function stores ids and text pointers in the frame,
 * so the frame can show, hide and fill what was built, and returns its canvas through
 * MiniGameMenus for the game to extend. Buttons work the other way: they call the frame's
 * operations by name. The start menu is left visible and the other four are switched off once
 * built.
 */
#include "content/minigames/mini_game_menus.h"

#include <algorithm>

#include "content/kit/pop_in.h"
#include "content/kit/pulse.h"
#include "content/kit/spinner.h"
#include "content/main/main_scene_art.h"
#include "runtime/core/scene.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"
#include "runtime/render/sprite_atlas.h"
#include "content/kit/ui_kit.h"
#include "content/minigames/hub_art.h"
#include "content/minigames/mini_game_ui_art.h"
#include "minigames/mini_game_frame.h"

namespace content {
namespace {

using namespace rt;
using minigames::MiniGameFrame;
namespace names = main_scene_art::names;
namespace icons = mini_game_ui_art::names;

// A higher number draws on top. The pause menu covers everything else, and the second-chance offer
// lies over the game-over menu. The gaps leave room for a canvas in between.
enum Order { gameOrder = 10, startOrder = 20, gameOverOrder = 30, secondChanceOrder = 35, exitOrder = 40 };

// Holds references to the frame, the look and the atlas, so it must not outlive the call that
// makes it. Inside this struct "icons" followed by a dot is the atlas; "icons::" is still the
// namespace of picture names.
struct Builder {
    kit::UiKit ui;
    MiniGameFrame& frame;
    const MiniGameMenuLook& look;
    const SpriteAtlas& icons;
    bool portrait;

    GameObject& canvas(std::string name, int order) {
        auto& root = ui.canvas(std::move(name), order);
        // Landscape games keep the resolution that the kit gave the canvas.
        if (portrait) root.getComponent<UiCanvas>()->referenceResolution = {720, 1280};
        return root;
    }

    // A card in the middle, scaled down on the short landscape canvas.
    GameObject& card(Transform& parent, Vec2 size) {
        auto& panel = ui.panel("Panel", parent, size);
        auto& pop = panel.addComponent<PopIn>();
        pop.from = 0.8f;
        // The short landscape canvas: tall cards shrink further to keep clear of its edges.
        if (!portrait) {
            // A card of height 900 gets 640 / 900 = 0.71 and ends up 640 high, which leaves 40
            // above and below on a canvas of 720. Cards of 620 or 560 would get more than 1, so
            // the limit of 0.78 applies. The scale goes to PopIn as its end size and to the
            // transform as well, so the two agree.
            pop.to = std::min(0.78f, 640 / size.y);
            panel.transform().setLocalScale({pop.to, pop.to, 1});
        }
        return panel;
    }

    // Clicks, then calls the frame.
    void press(GameObject& button, const std::string& operation, OpArg argument = {}) {
        // The sound is added first so that it comes before an operation that may hide the menu or
        // leave the scene. Operations are plain strings that the compiler does not check, so
        // renaming one in the frame means changing it here too.
        auto& click = button.getComponent<UiButton>()->onClick;
        click.addCall(frame.gameObject(), "PlayClickSound");
        // An empty argument means that the operation takes none, and it is then registered without
        // one.
        if (std::holds_alternative<std::monostate>(argument)) click.addCall(frame.gameObject(), operation);
        else click.addCall(frame.gameObject(), operation, argument);
    }

    // The way home differs between games: the frame's row names the operation and says whether it
    // needs the build index of the home scene.
    void goesHome(GameObject& button) {
        const auto& row = frame.row();
        if (row.homeByBuildIndex) press(button, std::string(row.homeOperation), minigames::frame_tuning::homeBuildIndex);
        else press(button, std::string(row.homeOperation));
    }

    GameObject& roundIcon(std::string name, Transform& parent, const char* icon, Vec2 anchor, Vec2 at, float size) {
        // The kit's button is made with an empty icon, and the sprite of its "Icon" child is then
        // replaced, because these icons live in another atlas than the kit's faces.
        auto& button = ui.roundButton(std::move(name), parent, names::iconNone, anchor, at, size);
        button.transform().find("Icon")->gameObject().getComponent<UiImage>()->sprite = icons.get(icon);
        return button;
    }

    GameObject& picture(std::string name, Transform& parent, const char* sprite, Vec2 anchor, Vec2 at, Vec2 size) {
        auto& object = ui.rect(std::move(name), parent, anchor, at, size);
        auto& image = object.addComponent<UiImage>();
        image.sprite = icons.get(sprite);
        image.preserveAspect = true;
        // Pictures often lie on buttons, and a click has to reach the button beneath.
        image.raycastTarget = false;
        return object;
    }

    // A text the frame writes (no text-table key, which would put its key back when shown).
    UiText& number(std::string name, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size, float fontSize, Color color,
                   TextAnchor align = TextAnchor::MiddleCenter) {
        auto& object = ui.rect(std::move(name), parent, anchor, at, size);
        auto& text = object.addComponent<UiText>();
        text.text = std::to_string(0);  // (assigning the literal trips a false -Wrestrict in GCC 12)
        text.fontSize = fontSize;
        text.bold = true;
        text.color = color;
        text.alignment = align;
        return text;
    }

    // A big title over a darker copy of itself, for depth.
    void title(Transform& parent, const std::string& text, Vec2 anchor, Vec2 at, Vec2 size, float fontSize, Color color) {
        // The shadow is created first so that the title, a later sibling, draws over it.
        ui.label("TitleShadow", parent, text, anchor, at + Vec2(4, -6), size, fontSize, palette::ink.withAlpha(0.55f));
        ui.label("Title", parent, text, anchor, at, size, fontSize, color);
    }

    // A wide button; with an icon, the icon leads and the label centres in the room after it.
    GameObject& pill(std::string name, Transform& parent, std::string key, Vec2 at, Vec2 size, const char* face,
                     const char* icon, float fontSize) {
        // The face comes from the kit's atlas, while the icon added below comes from the mini-game
        // one.
        auto& button = ui.textButton(std::move(name), parent, std::move(key), {.at = at, .size = size, .face = ui.faces.atlas->get(face)});
        auto& label = button.transform().find("Label")->gameObject();
        label.getComponent<UiText>()->fontSize = fontSize;
        if (icon) {
            // Icon and margins grow with the height. At 124 the side is about 57 and the lead 35,
            // so the icon's centre is 63 from the left edge and the label's room begins at about
            // 109. Without an icon the label keeps the kit's layout.
            const float side = size.y * 0.46f, lead = size.y * 0.28f;
            picture("Icon", button.transform(), icon, {0, 0.5f}, {lead + side / 2, 4}, {side, side});
            label.getComponent<UiRect>()->stretch(lead * 1.5f + side, 8, lead, 0);
        }
        return button;
    }
};

void startMenu(Builder& b, MiniGameMenus& out) {
    auto& root = b.canvas("StartMenu", startOrder);
    auto& shade = b.ui.rect("Shade", root.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The rectangle is made with no size because stretching it over the whole canvas replaces the
    // size anyway.
    shade.getComponent<UiRect>()->stretch();
    shade.addComponent<UiImage>().color = palette::ink.withAlpha(0.35f);
    auto& t = root.transform();
    // The landscape canvas has room for a title of two words on one line; a long one shrinks to
    // stay on one line of the upright canvas.
    const float fit = b.portrait ? std::min(1.0f, 11.0f / static_cast<float>(std::max<size_t>(1, b.look.title.size()))) : 1.0f;
    // On an upright canvas a title of up to 11 characters keeps size 88; one of 22 gets a fit of
    // 0.5 and size 44. The lower bound of 1 on the length prevents a division by zero for an empty
    // title.
    b.title(t, b.look.title, {0.5f, 1}, {0, b.portrait ? -200.0f : -90.0f}, {b.portrait ? 700.0f : 1100.0f, 120},
            (b.portrait ? 88.0f : 76.0f) * fit, b.look.accent);
    b.ui.label("Tagline", t, b.look.tagline, {0.5f, 1}, {0, b.portrait ? -330.0f : -190.0f}, {620, 90}, 30,
               Color::white(), false);
    // Zero means no picture, and the place in the middle then stays empty.
    if (b.look.launchNumber) {
        auto& card = b.ui.rect("Picture", t, {0.5f, 0.5f}, {0, b.portrait ? 90.0f : 5.0f},
                               b.portrait ? Vec2(432, 270) : Vec2(304, 190));
        auto& image = card.addComponent<UiImage>();
        image.sprite = hub_art::atlas(b.ui.scene).get(hub_art::pictureName(b.look.launchNumber));
        image.raycastTarget = false;
        card.transform().setLocalEulerAngles({0, 0, -3});
    }
    const float bestY = -130;
    b.picture("BestIcon", t, icons::trophy, {0.5f, 0.5f}, {-110, bestY}, {64, 64});
    b.ui.label("BestLabel", t, "BEST", {0.5f, 0.5f}, {-20, bestY}, {110, 50}, 32, palette::yellow);
    // The frame keeps a pointer to the text itself, so this object must live as long as the frame
    // writes to it.
    b.frame.startBestText = &b.number("StartBest", t, {0.5f, 0.5f}, {115, bestY}, {130, 60}, 44, Color::white(),
                                      TextAnchor::MiddleLeft);
    auto& start = b.pill("StartButton", t, "PLAY", {0, b.portrait ? -300.0f : -250.0f}, {380, 124}, names::button,
                         icons::iconPlay, 58);
    start.addComponent<Pulse>().amount = 1.05f;
    b.press(start, "StartGame");
    b.frame.startButton = start.id();
    // Anchored to the lower left corner, so it stays there whatever the shape of the screen.
    b.goesHome(b.roundIcon("HomeButton", t, icons::iconHome, {0, 0}, {90, 100}, 112));
    b.frame.startMenu = root.id();
    out.startMenu = &root;
}

void gameMenu(Builder& b, MiniGameMenus& out) {
    auto& root = b.canvas("GameMenu", gameOrder);
    auto& t = root.transform();
    b.frame.scoreText = &b.number("ScoreText", t, {0.5f, 1}, {0, -190}, {360, 160}, 128, b.look.scoreColor);
    // These two names are looked up as children of this canvas by games that hide the counter, so
    // keep them, and keep them directly below the root.
    b.picture("DiamondIcon", t, icons::diamond, {1, 1}, {-150, -86}, {62, 62});
    b.frame.diamondText = &b.number("DiamondText", t, {1, 1}, {-40, -86}, {100, 60}, 44, b.look.scoreColor,
                                    TextAnchor::MiddleLeft);
    b.press(b.roundIcon("PauseButton", t, icons::iconPause, {0, 1}, {86, -86}, 104), "PauseGame");
    b.frame.gameMenu = root.id();
    // Switched off after its children are built; the start menu is what the player sees first.
    root.setActive(false);
    out.gameMenu = &root;
}

void exitMenu(Builder& b, MiniGameMenus& out) {
    auto& root = b.canvas("ExitMenu", exitOrder);
    // The veil goes in before the card so that it lies behind it and dims the game but not the
    // buttons.
    b.ui.veil(root.transform());
    auto& panel = b.card(root.transform(), {580, 560});
    auto& p = panel.transform();
    b.title(p, "PAUSED", {0.5f, 1}, {0, -80}, {500, 90}, 64, b.look.accent);
    b.ui.label("Text", p, "Take a breather.", {0.5f, 1}, {0, -160}, {500, 50}, 30, Color::white(), false);
    b.press(b.pill("ResumeButton", p, "RESUME", {0, -20}, {400, 110}, names::button, icons::iconPlay, 44), "ResumeGame");
    // Uses the same route home as the start and game-over menus, so a change in goesHome reaches
    // all three.
    b.goesHome(b.pill("ExitHome", p, "HOME", {0, -160}, {400, 110}, names::buttonPink, icons::iconHome, 44));
    b.frame.exitMenu = root.id();
    root.setActive(false);
    out.exitMenu = &root;
}

void gameOverMenu(Builder& b, MiniGameMenus& out) {
    auto& root = b.canvas("GameOverMenu", gameOverOrder);
    b.ui.veil(root.transform());
    auto& panel = b.card(root.transform(), {620, 900});
    auto& p = panel.transform();
    b.title(p, "GAME OVER", {0.5f, 1}, {0, -60}, {580, 100}, 70, b.look.accent);
    b.ui.label("ScoreLabel", p, "SCORE", {0.5f, 1}, {0, -190}, {300, 44}, 32, palette::teal);
    b.frame.gameOverCoindDispay = &b.number("GameOverScore", p, {0.5f, 1}, {0, -240}, {400, 150}, 140, Color::white());

    // The new best shines over the score.
    auto& badge = b.ui.rect("NewBest", p, {0.5f, 1}, {185, -230}, {200, 64});
    // Glow and tag are both children of the badge: the glow comes first and so lies behind. The
    // spinner is on the glow alone, which turns while the words stay still; the tilt set on the
    // badge below applies to both.
    auto& glow = b.picture("Glow", badge.transform(), icons::burst, {0.5f, 0.5f}, {0, 0}, {260, 260});
    glow.getComponent<UiImage>()->color = palette::yellow.withAlpha(0.8f);
    glow.addComponent<Spinner>().degreesPerSecond = 40;
    auto& tag = b.ui.rect("Tag", badge.transform(), {0.5f, 0.5f}, {0, 0}, {200, 64});
    b.ui.sliced(b.ui.image(tag, names::buttonPink), main_scene_art::buttonBorder * 0.6f);
    tag.getComponent<UiImage>()->raycastTarget = false;
    b.ui.label("Label", tag.transform(), "NEW BEST!", {0.5f, 0.5f}, {0, 3}, {200, 64}, 30);
    badge.transform().setLocalEulerAngles({0, 0, -10});
    badge.addComponent<PopIn>().from = 0.3f;
    // Hidden until the frame shows it by id. Its PopIn then grows it from 0.3.
    badge.setActive(false);
    b.frame.newBestBadge = badge.id();

    // Icons and numbers share this height and their captions sit 70 below it, at -490, so the
    // whole row moves with one value.
    const float statsY = -420;
    b.picture("DiamondIcon", p, icons::diamond, {0.5f, 1}, {-200, statsY}, {64, 64});
    b.frame.gameOverDiamondDispay =
        &b.number("GameOverDiamonds", p, {0.5f, 1}, {-110, statsY}, {120, 64}, 48, Color::white(), TextAnchor::MiddleLeft);
    b.picture("BestIcon", p, icons::trophy, {0.5f, 1}, {60, statsY}, {64, 64});
    b.frame.bestText =
        &b.number("GameOverBest", p, {0.5f, 1}, {150, statsY}, {120, 64}, 48, Color::white(), TextAnchor::MiddleLeft);
    b.ui.label("DiamondsLabel", p, "DIAMONDS", {0.5f, 1}, {-150, statsY - 70}, {200, 36}, 22, palette::teal);
    b.ui.label("BestLabel", p, "BEST", {0.5f, 1}, {110, statsY - 70}, {200, 36}, 22, palette::teal);

    const auto& row = b.frame.row();
    auto& replay = b.pill("ReplayButton", p, "PLAY AGAIN", {0, -150}, {460, 116}, names::button, icons::iconReplay, 38);
    // Games that replay by reloading the scene call "Replay"; the others start again in place,
    // with the same operation as the play button.
    b.press(replay, row.replaysByReload() ? "Replay" : "StartGame");
    b.frame.replayButton = replay.id();
    b.goesHome(b.roundIcon("GameOverHome", p, icons::iconHome, {0.5f, 0}, {-190, 110}, 112));
    auto& video = b.pill("WatchVideoButton", p, "WATCH VIDEO", {70, -312}, {340, 96}, names::button, icons::iconVideo, 25);
    video.getComponent<UiImage>()->color = Color::hex(0x7fb2ff);
    b.press(video, "WatchVideo");
    auto& caption = b.ui.label("WatchVideoText", p, "Support the arcade", {0.5f, 0}, {70, 40}, {330, 36}, 22,
                               Color::white().withAlpha(0.75f), false);
    b.frame.watchVideoButton = video.id();
    b.frame.watchVideoText = caption.gameObject().id();
    // For these two kinds the button and its caption start hidden, but they are built all the
    // same. The frame's ids stay valid, a later win can still show them, and a game can add its
    // own listener to the button without checking for null.
    const bool present = row.watchVideo != minigames::WatchVideoKind::None &&
                         row.watchVideo != minigames::WatchVideoKind::ShownOnWin;
    video.setActive(present);
    caption.gameObject().setActive(present);
    b.frame.gameOverMenu = root.id();
    root.setActive(false);
    out.gameOverMenu = &root;
    out.watchVideoButton = &video;
}

void secondChanceMenu(Builder& b, MiniGameMenus& out) {
    auto& root = b.canvas("SecondChanceMenu", secondChanceOrder);
    b.ui.veil(root.transform());
    auto& panel = b.card(root.transform(), {560, 620});
    auto& p = panel.transform();
    b.title(p, "SECOND CHANCE?", {0.5f, 1}, {0, -80}, {520, 80}, 50, b.look.accent);
    auto& ring = b.picture("SecondChanceFill", p, icons::ring, {0.5f, 0.5f}, {0, 30}, {220, 220});
    auto& fill = *ring.getComponent<UiImage>();
    // Makes the ring show as a sweep that starts at the top and follows the fill amount. The frame
    // gets the image itself below, not an id, so it can change that amount directly.
    fill.type = UiImage::Type::Filled;
    fill.fillMethod = UiImage::FillMethod::Radial360;
    fill.fillOrigin = UiImage::FillOrigin::Top;
    fill.color = palette::teal;
    b.picture("Video", p, icons::iconVideo, {0.5f, 0.5f}, {0, 30}, {110, 110});
    // The camera icon on the button and in the ring tells the player that going on costs a video.
    b.press(b.pill("ContinueButton", p, "CONTINUE", {0, -200}, {400, 110}, names::button, icons::iconVideo, 42), "Continue");
    b.frame.secondChanceFill = &fill;
    b.frame.secondChanceMenu = root.id();
    root.setActive(false);
    out.secondChanceMenu = &root;
}

}  // namespace

// The frame must already be on its object and have its row, since the layout, the way home, the
// replay and the video button are all read from it while building.
MiniGameMenus buildMiniGameMenus(Scene& scene, MiniGameFrame& frame, const MiniGameMenuLook& look) {
    // The values follow the order of Builder's fields: kit, frame, look, icons, portrait. A field
    // moved there has to move here too.
    Builder b{{scene, kit::UiFaces::standard(scene), &frame.gameObject()}, frame, look,
              mini_game_ui_art::atlas(scene), frame.row().orientation == Orientation::Portrait};
    MiniGameMenus out;
    gameMenu(b, out);
    startMenu(b, out);
    gameOverMenu(b, out);
    secondChanceMenu(b, out);
    exitMenu(b, out);
    return out;
}

}  // namespace content
