/*
 * Builds the Football scene: the table with its colliders, two strikers, the ball and the menus,
 * all wired to a game script on the camera object. Positions come from the constants the pictures
 * are drawn with, so walls and goals line up with what is painted. The shared mini-game menus are
 * built first and then reworked here, with a second start button, two alternative results and a
 * score of goals. Where a shared display is dropped, the frame's reference to it is cleared as
 * well.
 */
#include "content/minigames/football/football_scene.h"

#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/main/main_scene_art.h"
#include "content/minigames/football/football_art.h"
#include "content/minigames/football/football_sounds.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "host/receivers.h"
#include "minigames/camera_follow.h"
#include "minigames/football/football_ball_script.h"
#include "minigames/football/football_player_script.h"
#include "minigames/football/football_script.h"
#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"
#include "shell/tx_loc.h"

namespace content {
namespace {

using namespace rt;
using minigames::FootballScript;
namespace art = football_art;
namespace names = football_art::names;

namespace layout {
constexpr float cameraSize = 6.3f;   // world units, half the view's height: the whole table shows
constexpr float strikerX = 6;        // world units from the centre spot where the strikers start
constexpr float wall = 1;            // world units, the walls' thickness
constexpr float musicVolume = 0.3f;
}  // namespace layout

enum Order { tableOrder = -10, ballOrder = 5, strikerOrder = 10 };

// Adds one collider as a child, placed relative to the parent. Friction is zero so the ball slides
// along walls without being slowed or turned by them; the bounce is set on the ball.
void box(Scene& scene, Transform& parent, std::string name, Vec2 at, Vec2 size, bool trigger = false) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition({at.x, at.y, 0});
    auto& collider = object.addComponent<BoxCollider2D>();
    collider.size = size;
    collider.isTrigger = trigger;
    collider.friction = 0;
}

// The table: its picture, the walls round the pitch with a mouth at each end, the goals behind.
void table(Scene& scene, const SpriteAtlas& atlas) {
    auto& root = kit::sprite(scene, atlas, "Table", names::table, {.order = tableOrder});
    Transform& t = root.transform();
    const float l = art::halfLength, w = art::halfWidth, half = layout::wall / 2;
    // The wall's centre lies half its thickness outside the pitch, which puts the inner face on
    // 4.6. Its length of 24.8 reaches to the outer faces of the goal backs, so the corners are
    // closed.
    box(scene, t, "TopWall", {0, w + half}, {2 * (l + art::goalDepth) + 2, layout::wall});
    box(scene, t, "BottomWall", {0, -w - half}, {2 * (l + art::goalDepth) + 2, layout::wall});
    // Length of the end wall on either side of a mouth: 4.6 - 1.8 = 2.8. Centred at 3.2, it covers
    // 1.8 to 4.6 and leaves an opening 3.6 units wide.
    const float post = (w - art::mouth);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string end = side < 0 ? "Left" : "Right";
        box(scene, t, end + "WallTop", {side * (l + half), art::mouth + post / 2}, {layout::wall, post});
        box(scene, t, end + "WallBottom", {side * (l + half), -art::mouth - post / 2}, {layout::wall, post});
        // Closes the pocket behind the mouth, with its inner face at 11.4. The extra 2 units of
        // height overlap the end walls' span, so the ball cannot slip out at the corners.
        box(scene, t, end + "GoalBack", {side * (l + art::goalDepth + half), 0}, {layout::wall, 2 * art::mouth + 2});
        // The trigger covers x 10.9 to 11.5, starting 0.4 behind the goal line. A ball of radius
        // 0.34 touches it once its centre is at 10.56, so one that only grazes the line does not
        // count.
        box(scene, t, end + "Goal", {side * (l + art::goalDepth * 0.5f + 0.25f), 0}, {art::goalDepth - 0.3f, 2 * art::mouth},
            true);
    }
}

GameObject& striker(Scene& scene, const SpriteAtlas& atlas, const char* name, const char* picture, float x) {
    auto& object = kit::sprite(scene, atlas, name, picture, {.at = {x, 0, 0}, .order = strikerOrder});
    auto& body = object.addComponent<Rigidbody2D>();
    // A kinematic body is not pushed by the ball's impact; it moves only when it is told to.
    body.setBodyType(RigidbodyType2D::Kinematic);
    // Smooths the drawn position between physics steps.
    body.setInterpolation(true);
    object.addComponent<CircleCollider2D>().radius = art::strikerRadius;
    object.addComponent<minigames::FootballPlayerScript>();
    return object;
}

GameObject& ball(Scene& scene, const SpriteAtlas& atlas) {
    auto& object = kit::sprite(scene, atlas, "Ball", names::ball, {.order = ballOrder});
    auto& body = object.addComponent<Rigidbody2D>();
    // The table is seen from above, so nothing may pull the ball towards the bottom wall.
    body.setGravityScale(0);
    body.setContinuousCollision(true);
    body.setInterpolation(true);
    // Light drag lets a loose ball slow down gradually.
    body.setDrag(0.25f);
    auto& round = object.addComponent<CircleCollider2D>();
    round.radius = art::ballRadius;
    round.bounciness = 0.85f;
    round.friction = 0;
    object.addComponent<minigames::FootballBallScript>();
    return object;
}

// Shares out the clips: menu sounds go to the frame, while the game script gets those for goals,
// hits and winning.
void sounds(Scene& scene, const mini_game_sounds::Sources& sources, minigames::MiniGameFrame& frame, FootballScript& game) {
    const auto clips = football_sounds::clips(scene.app());
    mini_game_sounds::wireFrame(frame, sources, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
    game.gameWonSound = clips.gameWon;
    game.goalGoodSound = clips.goalGood;
    game.goalBadSound = clips.goalBad;
    game.collisionSound = clips.collision;
}

// The path has to exist below the root, since the result is dereferenced at once. Renaming an
// object in the shared menus therefore means changing the paths used here.
GameObject& find(const GameObject& root, std::string_view path) { return root.transform().find(path)->gameObject(); }

// Anchors to the parent's top centre, so negative y values go down from the top edge. An object
// without a UiRect is left as it is.
void place(GameObject& object, Vec2 at, Vec2 size) {
    if (auto* r = object.getComponent<UiRect>()) r->place({0.5f, 1}, at, size);
}

// The start menu's two buttons: one player against the computer (Space and Enter press it) and
// two on one screen.
void startButtons(kit::UiKit& ui, const MiniGameMenus& menus, minigames::MiniGameFrame& frame) {
    GameObject& one = find(*menus.startMenu, "StartButton");
    auto& label = find(one, "Label");
    label.getComponent<UiText>()->text = "1 PLAYER";
    label.getComponent<UiText>()->fontSize = 44;
    // The label's localisation component carries its own string, so it is changed together with
    // the visible text.
    if (auto* key = label.getComponent<shell::tx_LOC>()) key->STRING = "1 PLAYER";
    auto& click = one.getComponent<UiButton>()->onClick;
    // The shared menu's button may already have calls attached; they are cleared so that one press
    // does not also run the old ones.
    click.removeAllCalls();
    click.addCall(frame.gameObject(), "PlayClickSound");
    // The argument picks the mode: 1 here for one player against the computer, 0 on the second
    // button for two players.
    click.addCall(frame.gameObject(), "StartGame", 1);
    // Moves the existing button aside to make room; the new one goes to x 220 at the same height.
    if (auto* r = one.getComponent<UiRect>()) r->anchoredPosition.x -= 220;
    auto& two = ui.textButton("TwoPlayersButton", menus.startMenu->transform(), "2 PLAYERS",
                              {.at = {220, one.getComponent<UiRect>()->anchoredPosition.y}, .size = {380, 124}, .fontSize = 50,
                               .face = ui.faces.atlas->get(main_scene_art::names::buttonPink)});
    two.getComponent<UiButton>()->onClick.addCall(frame.gameObject(), "PlayClickSound");
    two.getComponent<UiButton>()->onClick.addCall(frame.gameObject(), "StartGame", 0);
}

// The game-over menu: the one-player result (win or lose, the coins and the diamond) or the
// two-player one (who won), in place of the score and the best.
void results(kit::UiKit& ui, const MiniGameMenus& menus, minigames::MiniGameFrame& frame, FootballScript& game) {
    GameObject& panel = find(*menus.gameOverMenu, "Panel");
    for (const char* unused : {"ScoreLabel", "BestIcon", "GameOverBest", "BestLabel", "NewBest"})
        find(panel, unused).setActive(false);
    // The texts were just hidden, so the frame's references are dropped too and it no longer has
    // them to update.
    frame.bestText = nullptr;
    frame.newBestBadge = {};
    // Both groups fill the same panel and are meant to be shown one at a time; the game script
    // gets their ids to choose between them.
    auto& one = ui.fill("OnePlayerResult", panel.transform());
    auto& two = ui.fill("TwoPlayerResult", panel.transform());
    game.winLoseText = &ui.label("WinLoseText", one.transform(), "", {0.5f, 1}, {0, -230}, {560, 110}, 84);
    // The shared score and diamond displays become part of the one-player result, so they
    // disappear with it. Passing false keeps their local placement under the new parent.
    for (const char* moved : {"GameOverScore", "GameOverDiamonds", "DiamondIcon", "DiamondsLabel"})
        find(panel, moved).transform().setParent(&one.transform(), false);
    // Looked up under the new parent, so this works only after the move above.
    place(find(one, "GameOverScore"), {110, -420}, {120, 64});
    frame.gameOverCoindDispay->fontSize = 48;
    frame.gameOverCoindDispay->alignment = TextAnchor::MiddleCenter;
    ui.label("CoinsLabel", one.transform(), "COINS", {0.5f, 1}, {110, -490}, {200, 36}, 22, palette::teal);
    game.playerWinsText = &ui.label("PlayerWinsText", two.transform(), "", {0.5f, 1}, {0, -300}, {580, 200}, 64);
    game.onePlayerResult = one.id();
    game.twoPlayerResult = two.id();
    // Leaves the one-player result as the visible one until the game script chooses.
    two.setActive(false);
}

void hud(Scene& scene, minigames::MiniGameFrame& frame, FootballScript& game) {
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "FOOTBALL", .tagline = "Drag, or steer with the keys.\nFirst to three goals wins!",
         .launchNumber = 6, .accent = palette::yellow, .scoreColor = Color::white()});
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    startButtons(ui, menus, frame);
    results(ui, menus, frame, game);
    // The score is the two sides' goals; the in-play numbers of the other games stay away.
    for (const char* unused : {"ScoreText", "DiamondIcon", "DiamondText"}) find(*menus.gameMenu, unused).setActive(false);
    frame.scoreText = nullptr;
    frame.diamondText = nullptr;
    // Starts empty, as the game script writes the goals into it. The side names stand 240 to the
    // left and right, matching the strikers' ends of the table.
    game.score = &ui.label("FootballScore", menus.gameMenu->transform(), "", {0.5f, 1}, {0, -60}, {360, 90}, 72);
    ui.label("YellowSide", menus.gameMenu->transform(), "YELLOW", {0.5f, 1}, {-240, -60}, {200, 50}, 30, palette::yellow);
    ui.label("BlueSide", menus.gameMenu->transform(), "BLUE", {0.5f, 1}, {240, -60}, {200, 50}, 30, Color::hex(0x7fb2ff));
}

}  // namespace

// Puts the frame, the game script and the camera's follow script on one object, then fills the
// script's fields as the table, players and ball are made. The HUD comes last and needs both the
// frame and the game.
void buildFootballScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Landscape);
    // A manager that came with the app from the loading scene stays; this one then goes.
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    const SpriteAtlas& atlas = art::atlas(scene);
    const mini_game_sounds::Sources audio = mini_game_sounds::sources(scene, layout::musicVolume);

    auto& camera = kit::mainCamera(scene, {.halfHeight = layout::cameraSize, .background = Color::hex(0x24503a)});
    GameObject& cameraObject = camera.gameObject();
    cameraObject.addComponent<minigames::CameraFollow>();
    auto& frame = cameraObject.addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::Football);
    auto& game = cameraObject.addComponent<FootballScript>();
    sounds(scene, audio, frame, game);

    table(scene, atlas);
    // Player two is the yellow striker on the left and player one the blue one on the right, so
    // the numbers run against the reading order.
    game.playerTwo = striker(scene, atlas, "Player2", names::yellow, -layout::strikerX).id();
    game.playerOne = striker(scene, atlas, "Player1", names::blue, layout::strikerX).id();
    game.ball = ball(scene, atlas).id();
    hud(scene, frame, game);
}

}  // namespace content
