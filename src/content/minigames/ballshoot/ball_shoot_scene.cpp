/*
 * Assembles the BallShoot scene in code. buildBallShootScene is the entry point, and the helpers
 * above it make the parts and hand back references for wiring. The cannons and the ball come
 * first; then the cannon scripts receive the ball's id, the barrel animators and their dots, and
 * BallShootMain on the camera receives the ids of ball, cannons and walls. Both cannons share one
 * animation controller. hud comes last because it needs the finished frame and game.
 */
#include "content/minigames/ballshoot/ball_shoot_scene.h"

#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pulse.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/minigames/ballshoot/ball_shoot_art.h"
#include "content/minigames/ballshoot/ball_shoot_sounds.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "host/receivers.h"
#include "minigames/ballshoot/ball_shoot_main.h"
#include "minigames/ballshoot/cannon_script.h"
#include "minigames/ballshoot/cannonball_script.h"
#include "minigames/camera_follow.h"
#include "minigames/mini_game_frame.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/core/templates.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_button.h"

namespace content {
namespace {

using namespace rt;
using minigames::BallShootMain;
using minigames::CannonScript;
namespace art = ball_shoot_art;
namespace names = ball_shoot_art::names;

namespace layout {
constexpr float cameraSize = 8;     // world units, half the view's height
constexpr int wallPairs = 5;
constexpr float wallDepth = 1;      // world units of a wall's collider behind its inner face
constexpr int dotsPerCannon = 10;
constexpr float ballMass = 0.5f;    // kilograms: a drag of a unit and a half is a good shot
constexpr float uprightDegrees = 90;
}  // namespace layout

enum Order { skyOrder = -100, starOrder = -90, wallOrder = 0, dotOrder = 5, barrelOrder = 10, ballOrder = 12, puffOrder = 30 };

// Both clips last 0.3 seconds and go back to idle through next. At 0.06 seconds the shot has the
// barrel 0.18 units back and scaled to 0.85 by 1.12: shorter but thicker, so its area stays near 1
// (0.95). The controller is shared, so a change here shows on both cannons.
std::shared_ptr<const AnimatorController> barrelController() {
    // The shot kicks the barrel back along its length; a catch squashes it as the ball drops in.
    auto shot = AnimationClip::Builder("cannonAnim", 0.3)
                    .position("", {{0, {0, 0, 0}}, {0.06f, {-0.18f, 0, 0}, KeyInterp::Smooth}, {0.3f, {0, 0, 0}}})
                    .scale("", {{0, {1, 1, 1}}, {0.06f, {0.85f, 1.12f, 1}, KeyInterp::Smooth}, {0.3f, {1, 1, 1}}})
                    .build();
    auto caught = AnimationClip::Builder("cannonAnimback", 0.3)
                      .scale("", {{0, {1, 1, 1}},
                                  {0.08f, {0.82f, 1.18f, 1}, KeyInterp::Smooth},
                                  {0.18f, {1.06f, 0.94f, 1}, KeyInterp::Smooth},
                                  {0.3f, {1, 1, 1}}})
                      .build();
    auto controller = std::make_shared<AnimatorController>();
    controller->addState({.name = "idle"});
    controller->addState({.name = "cannonAnim", .clip = shot, .next = "idle"});
    controller->addState({.name = "cannonAnimback", .clip = caught, .next = "idle"});
    controller->defaultState = "idle";
    return controller;
}

BoxCollider2D& box(GameObject& object, Vec2 size, Vec2 offset, bool trigger = false) {
    auto& collider = object.addComponent<BoxCollider2D>();
    collider.size = size;
    collider.offset = offset;
    collider.isTrigger = trigger;
    collider.friction = 0.2f;
    collider.bounciness = 0.3f;
    return collider;
}

// A cannon "CannonN": a barrel turning about its breech, its solid sides and base, and its mouth
// "BotCollN" deep inside, where a ball that drops in comes to rest.
GameObject& cannon(Scene& scene, const SpriteAtlas& atlas, int index, std::shared_ptr<const AnimatorController> anim) {
    auto& root = scene.createObject("Cannon" + std::to_string(index));
    // The barrel's picture points right along local x, so a turn of 90 degrees makes it start
    // pointing up. The offsets below are in this turned frame: x runs along the barrel, y across
    // it.
    root.transform().setLocalEulerAngles({0, 0, layout::uprightDegrees});
    auto& script = root.addComponent<CannonScript>();
    // The animator sits on this child, while the walls and the mouth hang from the root, so recoil
    // and squash move the picture and leave the colliders where they are.
    auto& barrel = kit::sprite(scene, atlas, "Barrel", names::barrel, {.parent = &root.transform(), .order = barrelOrder});
    barrel.addComponent<Animator>().setController(std::move(anim));

    const float back = art::barrelBack, front = art::barrelFront, half = art::barrelHalfHeight, side = art::barrelSide;
    const float length = back + front;
    auto& walls = scene.createObject("Walls", &root.transform());
    // The box is centred between breech and mouth: (0.5 - 0.97) / 2 = -0.235 along, 0.6 - 0.06 =
    // 0.54 across. The inner faces lie 0.48 from the axis, which leaves a ball of radius 0.28 a
    // gap of 0.2 on either side.
    script.walls.push_back(&box(walls, {length, side}, {(front - back) / 2, half - side / 2}));
    script.walls.push_back(&box(walls, {length, side}, {(front - back) / 2, -half + side / 2}));
    script.walls.push_back(&box(walls, {side, half * 2}, {-back + side / 2, 0}));
    // Deeper than a ball held in the mouth reaches, however the barrel is turned.
    auto& mouth = scene.createObject("BotColl" + std::to_string(index), &root.transform());
    // The trigger lies against the base's inner face, from -0.85 to -0.70, and its height of 0.84
    // fits inside the 0.96 between the sides.
    box(mouth, {0.15f, half * 1.4f}, {-back + side + 0.075f, 0}, true);
    return root;
}

// Serves both the scene and the template, so the two balls are set up alike. The ball starts
// without gravity and with its collider disabled, so walls and triggers don't touch it until the
// collider is enabled.
GameObject& ballObject(Scene& scene, const SpriteAtlas& atlas, Transform* parent) {
    auto& object = kit::sprite(scene, atlas, "Ball", names::ball, {.parent = parent, .at = {-2, -2.29f, 1}, .order = ballOrder});
    auto& body = object.addComponent<Rigidbody2D>();
    body.setGravityScale(0);
    body.setMass(layout::ballMass);
    // The barrel's sides are only 0.12 units thick; continuous collision keeps a fast ball from
    // passing through them between two physics steps.
    body.setContinuousCollision(true);
    body.setInterpolation(true);
    auto& circle = object.addComponent<CircleCollider2D>();
    circle.radius = art::ballRadius;
    circle.bounciness = 0.35f;
    circle.friction = 0.3f;
    circle.setEnabled(false);
    object.addComponent<minigames::CannonballScript>();
    auto& puff = kit::sprite(scene, atlas, "Puff", names::puff, {.parent = &object.transform(), .order = puffOrder});
    puff.setActive(false);
    return object;
}

// inward is 1 for a left wall and -1 for a right one. On the left the offset is -(0.5 - 0.4) =
// -0.1, so the collider spans -0.6 to 0.4 and its inner face meets the inner edge of the 0.8 wide
// picture. The root is the wall's foot: collider and bricks reach from 0 to 10 above it.
GameObject& wall(Scene& scene, const SpriteAtlas& atlas, const char* name, float inward) {
    auto& root = scene.createObject(name);
    root.setTag("reflect");
    // Its inner face half a picture inside the screen's edge.
    auto& collider = box(root, {layout::wallDepth, 10}, {-inward * (layout::wallDepth / 2 - art::wallWidth / 2), 5});
    collider.bounciness = 0.55f;
    kit::sprite(scene, atlas, "Bricks", names::wall, {.parent = &root.transform(), .at = {0, 5, 0}, .order = wallOrder});
    return root;
}

void hud(Scene& scene, minigames::MiniGameFrame& frame, BallShootMain& game) {
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "BALL SHOOT", .tagline = "Drag back to aim, let go to fire.\nLand the ball in the other cannon!",
         .launchNumber = 9, .accent = palette::orange, .scoreColor = Color::white()});
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    Transform& play = menus.gameMenu->transform();
    // No diamonds fly here: the run's catches are its score.
    for (const char* unused : {"DiamondIcon", "DiamondText"})
        if (Transform* part = play.find(unused)) part->gameObject().setActive(false);
    auto& hint = ui.label("Hint", play, "DRAG BACK TO AIM, LET GO TO FIRE", {0.5f, 0.5f}, {0, -420}, {660, 60}, 32,
                          Color::white().withAlpha(0.9f));
    hint.gameObject().addComponent<Pulse>().amount = 1.06f;
    game.hint = hint.gameObject().id();
    // The watch-video button asks for a video as a thank-you; BallShoot gives nothing for it.
    menus.watchVideoButton->getComponent<UiButton>()->onClick.addListener([] { ads::AdManager::ShowRewardVideo(); });
}

}  // namespace

void buildBallShootScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Portrait);
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    const SpriteAtlas& atlas = art::atlas(scene);
    const auto audio = mini_game_sounds::sources(scene);
    // The ball again, should the scene's one ever be gone.
    app.templates().add("BallPrefb", [](Scene& into, Transform* parent) -> GameObject& {
        // Takes the atlas of the scene the ball is made in. Capturing the local atlas would tie
        // the template, which the app keeps, to a scene that may be gone by then.
        return ballObject(into, art::atlas(into), parent);
    });

    auto anim = barrelController();
    auto& left = cannon(scene, atlas, 0, anim);
    auto& right = cannon(scene, atlas, 1, anim);
    auto& ball = ballObject(scene, atlas, nullptr);
    for (GameObject* c : {&left, &right}) {
        auto* script = c->getComponent<CannonScript>();
        script->ballObject = ball.id();
        // Both scripts get the same pair of animators, left as cannon0 and right as cannon1, so
        // either can play the other's barrel. The lookup relies on the child name "Barrel" given
        // in cannon(), so the two must change together.
        script->cannon0 = left.transform().find("Barrel")->gameObject().getComponent<Animator>();
        script->cannon1 = right.transform().find("Barrel")->gameObject().getComponent<Animator>();
        for (int i = 0; i < layout::dotsPerCannon; ++i) {
            auto& dot = kit::sprite(scene, atlas, "Dot", names::dot, {.order = dotOrder});
            // Runs from 1.6 for the first dot down to 0.97 for the tenth. The formula drops below
            // zero at index 23, which limits how far dotsPerCannon can grow.
            const float size = 1.6f - i * 0.07f;  // the arc thins out as it goes
            dot.transform().setLocalScale({size, size, 1});
            dot.setActive(false);
            script->trajectoryPoints.push_back(dot.id());
        }
    }

    auto& camera = kit::mainCamera(scene, {.halfHeight = layout::cameraSize, .background = Color::hex(0x2a1a55)});
    Transform& view = camera.transform();
    camera.gameObject().addComponent<minigames::CameraFollow>();
    auto& frame = camera.gameObject().addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::BallShoot);
    auto& game = camera.gameObject().addComponent<BallShootMain>();
    auto& sky = kit::sprite(scene, atlas, "Sky", names::sky, {.parent = &view, .at = {0, 0, 30}, .order = skyOrder});
    // The 64 x 512 picture is 0.64 x 5.12 units at 100 pixels per unit; scaled, it covers 25.6 x
    // 17.4, more than the view's height of 16. The stars, 3.6 x 6.4 units at scale 2.5, give 9 x
    // 16.
    sky.transform().setLocalScale({40, 3.4f, 1});
    kit::sprite(scene, atlas, "Stars", names::stars, {.parent = &view, .at = {0, 0, 29}, .order = starOrder, .scale = 2.5f});
    // The zone a ball falls into climbs with the camera, just under the view.
    auto& death = scene.createObject("Death", &view);
    // The view's lower edge is at -8 and the zone spans -10 to -9, so a falling ball is wholly out
    // of sight when it touches the zone: its centre is then near -8.72 and its top at -8.44.
    death.transform().setLocalPosition({0, -layout::cameraSize - 1.5f, 10});
    box(death, {60, 1}, {0, 0}, true);

    game.ball = ball.id();
    game.cannon0 = left.id();
    game.cannon1 = right.id();
    // Both lists grow together, so the same index in each names one pair. Five pairs of 10 units
    // make 50 units of wall against a view 16 high.
    for (int i = 0; i < layout::wallPairs; ++i) {
        game.leftWalls.push_back(wall(scene, atlas, "LeftWall", 1).id());
        game.rightWalls.push_back(wall(scene, atlas, "RightWall", -1).id());
    }

    const auto clips = ball_shoot_sounds::clips(app);
    mini_game_sounds::wireFrame(frame, audio, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
    game.pucanj = clips.pucanj;
    game.bullsEye = clips.bullsEye;
    game.crashSound = clips.crash;
    game.reflectSnd = clips.reflect;
    hud(scene, frame, game);
}

}  // namespace content
