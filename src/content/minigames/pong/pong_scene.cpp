/*
 * Builds the whole Pong scene in code: camera and arena, the paddle that carries the game script
 * and the menu frame, three walls, a pool of balls, a trigger below the view and the display of
 * lives. Small helpers create the objects, and the main builder connects them by filling the
 * script's public fields with object ids, sprites, clips and pointers. The order of steps matters:
 * audio sources come before the frame that plays them, and frame and script exist before the
 * helpers that write to them.
 */
#include "content/minigames/pong/pong_scene.h"

#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pulse.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "content/minigames/pong/pong_art.h"
#include "content/minigames/pong/pong_sounds.h"
#include "host/receivers.h"
#include "minigames/camera_follow.h"
#include "minigames/mini_game_frame.h"
#include "minigames/pong/pong_death_script.h"
#include "minigames/pong/pong_mini_game_script.h"
#include "runtime/anim/animator.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_text.h"

namespace content {
namespace {

using namespace rt;
using minigames::PongMiniGameScript;
namespace art = pong_art;
namespace names = pong_art::names;

namespace layout {
constexpr float cameraSize = 8;     // world units, half the view's height
constexpr float wallDepth = 1;      // world units of a wall's collider behind its rail
constexpr float wallLength = 60;    // world units: longer than any screen
constexpr int poolSize = 4;         // one more than can be in play, so a serve always finds one free
constexpr float dangerHeight = 1.2f;
constexpr float deathDepth = 1;     // world units of the zone, under the bottom of the view
}  // namespace layout

// Each ball draws at ballOrder plus its index, 10 to 13 for the pool of four. The gap up to
// paddleOrder leaves room for ten balls before one would share the paddle's order.
enum Order { backdropOrder = -100, courtOrder = -90, dangerOrder = -80, glowOrder = -5, railOrder = 5, ballOrder = 10,
             paddleOrder = 20 };

// A wall whose collider lies outside the view behind a neon rail; `inward` points into the field.
GameObject& wall(Scene& scene, const SpriteAtlas& atlas, const char* name, Vec2 inward) {
    auto& root = scene.createObject(name);
    auto& box = root.addComponent<BoxCollider2D>();
    // An inward direction along x means a side wall; otherwise it is the top wall, laid flat.
    const bool side = inward.x != 0;
    // Side walls are 1 by 60 units, the top wall 60 by 1. For the left wall the offset comes to
    // -0.38, so its box spans x -0.88 to 0.12 around the wall's position, and 0.12 is the inner
    // edge of the 0.24-wide rail.
    box.size = side ? Vec2(layout::wallDepth, layout::wallLength) : Vec2(layout::wallLength, layout::wallDepth);
    // The inner face at the rail's inner edge.
    box.offset = -inward * (layout::wallDepth / 2 - art::railWidth / 2);
    // No friction and full bounce, the same as on the paddle and balls, so a hit neither slows a
    // ball nor sets it spinning.
    box.friction = 0;
    box.bounciness = 1;
    auto& rail = kit::sprite(scene, atlas, "Rail", names::rail, {.parent = &root.transform(), .order = railOrder});
    // The rail picture is 256 pixels, 2.56 units, so covering 60 units takes a scale of about
    // 23.4.
    const float stretch = layout::wallLength / 2.56f;
    rail.transform().setLocalScale({1, stretch, 1});
    // The picture stands upright, so only the top wall's rail is turned. The stretch stays on the
    // picture's own y axis and turns with it.
    if (!side) rail.transform().setLocalEulerAngles({0, 0, 90});
    return root;
}

std::shared_ptr<const AnimatorController> paddleController() {
    // A squash on each return: flattened and widened, then back with a little overshoot.
    auto hit = AnimationClip::Builder("pongAnim", 0.22)
                   .scale("", {{0, {1, 1, 1}},
                               {0.05f, {1.12f, 0.7f, 1}, KeyInterp::Smooth},
                               {0.14f, {0.96f, 1.12f, 1}, KeyInterp::Smooth},
                               {0.22f, {1, 1, 1}}})
                   .build();
    auto controller = std::make_shared<AnimatorController>();
    controller->addState({.name = "idle"});
    // When the clip ends, next leads back to idle. The clip begins and ends at scale 1, so the
    // paddle is left at its normal size.
    controller->addState({.name = "pongAnim", .clip = hit, .next = "idle"});
    controller->defaultState = "idle";
    return controller;
}

// The paddle carries the controller and its frame; its first child is the drawn paddle.
GameObject& paddle(Scene& scene, const SpriteAtlas& atlas) {
    auto& root = scene.createObject("Player");
    root.transform().setPosition({0, -4.8f, 0});
    auto& body = root.addComponent<Rigidbody2D>();
    // Kinematic, so the balls bounce off the paddle but cannot push it.
    body.setBodyType(RigidbodyType2D::Kinematic);
    body.setInterpolation(true);
    auto& box = root.addComponent<BoxCollider2D>();
    box.size = {art::paddleWidth, art::paddleHeight};
    box.friction = 0;
    box.bounciness = 1;
    auto& picture = kit::sprite(scene, atlas, "PaddleArt", names::paddle, {.parent = &root.transform(), .order = paddleOrder});
    // The animator sits on the picture and not on the root, so the squash leaves the collider and
    // the glow at their full size.
    picture.addComponent<Animator>().setController(paddleController());
    // Created after PaddleArt, which has to remain the root's first child.
    kit::sprite(scene, atlas, "PaddleGlow", names::paddleGlow,
                {.parent = &root.transform(), .at = {0, -0.1f, 0.1f}, .order = glowOrder});
    return root;
}

GameObject& ball(Scene& scene, const SpriteAtlas& atlas, int index) {
    // The index chooses the starting look and wraps after the fifth: the pool of four begins as
    // tennis, basket, beach and eight.
    auto& object = kit::sprite(scene, atlas, "Ball", names::balls[static_cast<size_t>(index) % names::balls.size()],
                               {.order = ballOrder + index, .scale = art::ballScale});
    object.setTag("Ball");
    auto& body = object.addComponent<Rigidbody2D>();
    // Without gravity a ball flies straight between bounces.
    body.setGravityScale(0);
    body.setMass(1);
    // Keeps a fast ball from passing through the paddle, only 0.44 units thick, between two
    // physics steps.
    body.setContinuousCollision(true);
    body.setInterpolation(true);
    auto& circle = object.addComponent<CircleCollider2D>();
    // The collider is scaled along with its object, so the radius is divided by that scale first:
    // 0.42 / 1.4 = 0.3 here gives 0.42 in the world.
    circle.radius = art::ballRadius / art::ballScale;
    circle.friction = 0;
    circle.bounciness = 1;
    // A pooled ball starts switched off, so it is neither drawn nor simulated until it is
    // activated.
    object.setActive(false);
    return object;
}

void backdrop(Scene& scene, const SpriteAtlas& atlas) {
    auto& back = kit::sprite(scene, atlas, "Backdrop", names::backdrop, {.at = {0, 0, 20}, .order = backdropOrder});
    // The picture is 0.64 by 5.12 units; this scale makes it 25.6 by 20.48, more than the 16 units
    // of the view's height.
    back.transform().setLocalScale({40, 4, 1});
    kit::sprite(scene, atlas, "Court", names::court, {.at = {0, 0, 19}, .order = courtOrder, .scale = 2.5f});
    auto& danger = kit::sprite(scene, atlas, "Danger", names::danger,
                               {.at = {0, -layout::cameraSize, 18}, .order = dangerOrder});
    // The picture is 0.96 units tall, so a scale of 1.25 gives the wanted 1.2. Its pivot is at its
    // foot, which stays on the bottom edge of the view.
    danger.transform().setLocalScale({30, layout::dangerHeight / 0.96f, 1});
}

void sounds(Scene& scene, const mini_game_sounds::Sources& sources, minigames::MiniGameFrame& frame,
            PongMiniGameScript& game) {
    const auto clips = pong_sounds::clips(scene.app());
    // Menu sounds go to the frame, while the sounds of play go to the game script below.
    mini_game_sounds::wireFrame(frame, sources, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
    game.collisionSound = clips.collision;
    game.lifeLostSound = clips.lifeLost;
}

void hud(Scene& scene, const SpriteAtlas& atlas, minigames::MiniGameFrame& frame, PongMiniGameScript& game) {
    // The menus come first because the lives, their icon and the hint are all placed inside the
    // game menu they return.
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "PONG", .tagline = "Slide to move the paddle.\nKeep every ball in play!",
         .launchNumber = 4, .accent = palette::teal, .scoreColor = Color::white()});
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    Transform& play = menus.gameMenu->transform();
    // Pong collects no diamonds: its corner shows the lives instead.
    for (const char* unused : {"DiamondIcon", "DiamondText"})
        if (Transform* part = play.find(unused)) part->gameObject().setActive(false);
    // Icon and number are both tied to the top right corner, with offsets to the left and down, so
    // they stay together on any screen width.
    ui.picture("LivesIcon", play, {1, 1}, {-150, -86}, {66, 66}, atlas.get(names::heart));
    auto& lives = ui.label("LivesText", play, "", {1, 1}, {-50, -86}, {100, 60}, 48, Color::white());
    lives.alignment = TextAnchor::MiddleLeft;
    // The script keeps a plain pointer, so the label has to stay alive as long as the script uses
    // it.
    game.lifes = &lives;
    auto& hint = ui.label("Hint", play, "SLIDE TO MOVE THE PADDLE", {0.5f, 0.5f}, {0, -180}, {620, 60}, 34,
                          Color::white().withAlpha(0.85f));
    hint.gameObject().addComponent<Pulse>().amount = 1.08f;
    // The hint is passed as an id, not a pointer, and it is the id of the object, so the text and
    // its pulse can be switched off together.
    game.hint = hint.gameObject().id();
}

}  // namespace

void buildPongScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Portrait);
    // A manager that came with the app from the loading scene stays; this one then goes.
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    const SpriteAtlas& atlas = art::atlas(scene);
    const auto audio = mini_game_sounds::sources(scene);

    auto& camera = kit::mainCamera(scene, {.halfHeight = layout::cameraSize, .background = Color::hex(0x0c1430)});
    camera.gameObject().addComponent<minigames::CameraFollow>();
    backdrop(scene, atlas);

    auto& player = paddle(scene, atlas);
    auto& frame = player.addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::Pong);
    auto& game = player.addComponent<PongMiniGameScript>();
    // Half of the collider's width, 1.2 units; taking it from the same constant keeps script and
    // collider in agreement.
    game.paddleHalfWidth = art::paddleWidth / 2;
    sounds(scene, audio, frame, game);

    // The walls are created without a position of their own; the script receives their ids. Each
    // direction points from the wall into the field, so swapping two of them would put the
    // colliders on the wrong side of their rails.
    game.leftWall = wall(scene, atlas, "LeftWall", {1, 0}).id();
    game.rightWall = wall(scene, atlas, "RightWall", {-1, 0}).id();
    game.topWall = wall(scene, atlas, "TopWall", {0, -1}).id();
    game.ballSpawner = scene.createObject("BallSpawner").id();
    // The index gives each ball its look and its draw order.
    for (int i = 0; i < layout::poolSize; ++i) game.balls.push_back(ball(scene, atlas, i).id());
    // All five looks are handed over, one more than the pool has balls; the marble reaches the
    // game only through this list.
    for (const char* look : names::balls) game.ballSprites.push_back(atlas.get(look));

    auto& death = scene.createObject("DeathZone");
    // The centre comes to y -8 - 0.5 - 0.84 = -9.34 and the top edge to -8.84. A ball of radius
    // 0.42 touches it with its centre at -8.42, just when its upper edge passes the view's bottom
    // at -8, so it is out of sight before it counts as lost.
    death.transform().setPosition({0, -layout::cameraSize - layout::deathDepth / 2 - art::ballRadius * 2, 0});
    auto& zone = death.addComponent<BoxCollider2D>();
    // As wide as the top wall, so a ball cannot fall past its ends.
    zone.size = {layout::wallLength, layout::deathDepth};
    // A trigger reports the contact without bouncing the ball back into view.
    zone.isTrigger = true;
    death.addComponent<minigames::PongDeathScript>();
    hud(scene, atlas, frame, game);
}

}  // namespace content
