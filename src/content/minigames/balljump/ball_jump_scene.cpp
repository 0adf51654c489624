/*
 * Builds the whole BallJump scene: it registers the obstacle templates, then makes the camera with
 * its frame and game components, the backdrop, floor, ball, walls, first obstacle, sounds and
 * menus. The builders at the top return what they made, and buildBallJumpScene stores the ids,
 * template names and clips in BallJumpMain, which therefore has to exist before them. Obstacles
 * come from one table of shapes, used both for the templates and for the obstacle standing at the
 * start. Sizes are world units, mostly shared with the art so that colliders match the pictures.
 */
#include "content/minigames/balljump/ball_jump_scene.h"

#include <array>
#include <cmath>
#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pulse.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/minigames/balljump/ball_jump_art.h"
#include "content/minigames/balljump/ball_jump_sounds.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "host/receivers.h"
#include "minigames/balljump/ball_jump_main.h"
#include "minigames/balljump/ball_jump_player.h"
#include "minigames/balljump/obstacle_script.h"
#include "minigames/mini_game_frame.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/core/templates.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/ui/ui_button.h"

namespace content {
namespace {

using namespace rt;
using minigames::BallJumpMain;
namespace art = ball_jump_art;
namespace names = ball_jump_art::names;

namespace layout {
constexpr float cameraSize = 8;      // world units, half the view's height
constexpr int wallPairs = 3;
constexpr float wallDepth = 1;       // world units of a wall's collider behind its inner face
constexpr float floorY = -6;         // world y of the floor's middle
constexpr float floorStretch = 4;    // of the 5.12-unit floor picture
// The floor's top is at -6 + 0.4 = -5.6, and the ball's radius of 0.35 puts its middle at -5.25.
// Change this together with floorY or ballRadius, or the ball starts inside the floor or above it.
constexpr float ballStartY = -5.25f; // resting on the floor
constexpr float firstObstacleY = 4;
constexpr float firstObstacleScale = 0.75f;
constexpr float ballBounce = 0.5f;
}  // namespace layout

// The hub has to cover the middle of the bars that cross under it, and the ball stays visible in
// front of an obstacle it touches.
enum Order { skyOrder = -100, cloudOrder = -90, wallOrder = 0, floorOrder = 2, obstacleOrder = 10, hubOrder = 12,
             ballOrder = 20 };

// --- the obstacles: a turning "Spinner" of parts whose triggers are named "Obs..." -------------

void bar(Scene& scene, Transform& spinner, Vec2 at, float degrees, float length) {
    auto& part = kit::sprite(scene, art::atlas(scene), "ObsBar", names::bar, {.parent = &spinner, .at = {at.x, at.y, 0}, .order = obstacleOrder});
    part.transform().setLocalEulerAngles({0, 0, degrees});
    // Only the length is stretched: a bar of 4.8 units gets 4.8 / 2.56 = 1.875. The box below
    // keeps the picture's unscaled length because the same scale stretches it too; giving it the
    // wanted length would apply the stretch twice.
    part.transform().setLocalScale({length / art::barLength, 1, 1});
    auto& box = part.addComponent<BoxCollider2D>();
    // A tenth thinner than the picture, 0.36 units instead of 0.4, so that grazing the outline
    // does not count as a touch.
    box.size = {art::barLength, art::barThickness * 0.9f};
    box.isTrigger = true;
}

void spike(Scene& scene, Transform& spinner, Vec2 at) {
    auto& part = kit::sprite(scene, art::atlas(scene), "ObsSpike", names::spike, {.parent = &spinner, .at = {at.x, at.y, 0}, .order = obstacleOrder});
    auto& circle = part.addComponent<CircleCollider2D>();
    circle.radius = art::spikeRadius;
    circle.isTrigger = true;
}

void hub(Scene& scene, Transform& spinner) {
    kit::sprite(scene, art::atlas(scene), "Hub", names::hub, {.parent = &spinner, .order = hubOrder});
}

// An obstacle: its root turns nothing itself; its first child turns.
Transform& obstacle(Scene& scene, const char* name, Transform* parent) {
    auto& root = scene.createObject(name, parent);
    root.addComponent<minigames::ObstacleScript>();
    // The caller gets the spinner, to hang parts on, and reaches the root through parent(). The
    // spinner has to stay the root's first child, since that is the one that turns.
    return scene.createObject("Spinner", &root.transform()).transform();
}

using Shape = void (*)(Scene&, Transform&);

// One row of the obstacle table. The shape adds its parts to the spinner it is given, in units
// around the turning point; the lambdas capture nothing, so they convert to plain function
// pointers and the table can be constexpr.
struct Template {
    const char* name;
    Shape shape;
};

// Six shapes to slip past; every one leaves a way through as it turns.
constexpr std::array<Template, 6> templates = {{
    {"ObstacleBar", [](Scene& s, Transform& t) { bar(s, t, {0, 0}, 0, 4.8f); hub(s, t); }},
    {"ObstacleCross", [](Scene& s, Transform& t) { bar(s, t, {0, 0}, 0, 4.2f); bar(s, t, {0, 0}, 90, 4.2f); hub(s, t); }},
    {"ObstacleTwins", [](Scene& s, Transform& t) { bar(s, t, {-1.7f, 0}, 0, 2); bar(s, t, {1.7f, 0}, 0, 2); }},
    {"ObstacleTriangle",
     [](Scene& s, Transform& t) {
         for (int i = 0; i < 3; ++i) {
             // The sides sit at 90, 210 and 330 degrees, 0.95 units out, each turned a further 90
             // degrees to lie across its own radius. A triangle with that inner radius has sides
             // of about 3.29 units, so bars of 3.2 nearly close the corners.
             const float a = glm::radians(90.0f + 120.0f * static_cast<float>(i));
             bar(s, t, Vec2(std::cos(a), std::sin(a)) * 0.95f, glm::degrees(a) + 90, 3.2f);
         }
     }},
    {"ObstacleOrbit",
     [](Scene& s, Transform& t) {
         for (int i = 0; i < 4; ++i) {
             const float a = glm::radians(90.0f * static_cast<float>(i));
             // Neighbouring spikes are 1.9 × 1.414 = 2.69 units apart between middles. Less two
             // radii of 0.42 that leaves about 1.85 units, room for the ball's 0.7.
             spike(s, t, Vec2(std::cos(a), std::sin(a)) * 1.9f);
         }
         hub(s, t);
     }},
    {"ObstacleHammer", [](Scene& s, Transform& t) { bar(s, t, {1.1f, 0}, 0, 2.2f); spike(s, t, {2.5f, 0}); hub(s, t); }},
}};

// --- the shaft ----------------------------------------------------------------------------------

GameObject& wall(Scene& scene, const SpriteAtlas& atlas, const char* name, float inward) {
    auto& root = scene.createObject(name);
    // Out of the ball's way until the start sequence puts it on the screen's edge.
    root.transform().setPosition({-inward * 20, 0, 0});
    auto& box = root.addComponent<BoxCollider2D>();
    box.size = {layout::wallDepth, minigames::ball_jump_tuning::wallStep};
    // Lines the collider's inner face up with the picture's and puts the extra depth outside the
    // shaft. For the left wall (inward 1) the offset is -(0.5 - 0.4) = -0.1, so the box runs from
    // -0.6 to 0.4, and 0.4 is half the picture's width.
    box.offset = {-inward * (layout::wallDepth / 2 - art::wallWidth / 2), 0};
    box.friction = 0;
    box.bounciness = layout::ballBounce;
    // Two pictures of 10 units, centred 5 above and 5 below the root, cover 20 units without a
    // gap.
    for (float y : {-5.0f, 5.0f}) kit::sprite(scene, atlas, "Stripes", names::wall, {.parent = &root.transform(), .at = {0, y, 0}, .order = wallOrder});
    return root;
}

GameObject& ball(Scene& scene, const SpriteAtlas& atlas) {
    auto& object = kit::sprite(scene, atlas, "Ball", names::ball, {.at = {0, layout::ballStartY, 0}, .order = ballOrder});
    auto& body = object.addComponent<Rigidbody2D>();
    body.setMass(1);
    // Without continuous collision a fast ball could pass through a wall between two physics
    // steps.
    body.setContinuousCollision(true);
    body.setInterpolation(true);
    // The highlight is painted into the picture, so a rolling ball would carry its light around
    // with it.
    body.setFreezeRotation(true);
    auto& circle = object.addComponent<CircleCollider2D>();
    circle.radius = art::ballRadius;
    circle.friction = 0;
    circle.bounciness = layout::ballBounce;
    object.addComponent<minigames::BallJumpPlayer>();
    return object;
}

void backdrop(Scene& scene, const SpriteAtlas& atlas, Transform& view) {
    auto& sky = kit::sprite(scene, atlas, "Sky", names::sky, {.parent = &view, .at = {0, 0, 30}, .order = skyOrder});
    // The picture of 0.64 × 5.12 units becomes 25.6 × 17.4, a little more than the view's height
    // of 16. As a child of the camera it fills the view wherever the camera goes.
    sky.transform().setLocalScale({40, 3.4f, 1});
    // Clouds drift by as the camera climbs, a little behind it.
    const Vec3 clouds[] = {{-2.4f, 5, 28}, {2.6f, -1, 28}, {-1.5f, -6.5f, 28}, {3, 9.5f, 28}};
    for (const Vec3& at : clouds) kit::sprite(scene, atlas, "Cloud", names::cloud, {.at = at, .order = cloudOrder});
}

void hud(Scene& scene, minigames::MiniGameFrame& frame, BallJumpMain& game) {
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "BALL JUMP", .tagline = "Tap to bounce up between the walls.\nSlip past the spinning obstacles!",
         .launchNumber = 14, .accent = palette::green, .scoreColor = Color::white()});
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    Transform& play = menus.gameMenu->transform();
    // Obstacles passed are the score; nothing here is collected.
    for (const char* unused : {"DiamondIcon", "DiamondText"})
        if (Transform* part = play.find(unused)) part->gameObject().setActive(false);
    auto& hint = ui.label("Hint", play, "TAP TO JUMP", {0.5f, 0.5f}, {0, -300}, {620, 60}, 40, Color::white());
    hint.gameObject().addComponent<Pulse>().amount = 1.08f;
    // The game keeps the hint's id; the label itself belongs to the play menu and shows and hides
    // along with it.
    game.hint = hint.gameObject().id();
    // The watch-video button asks for a video as a thank-you; BallJump gives nothing for it.
    menus.watchVideoButton->getComponent<UiButton>()->onClick.addListener([] { ads::AdManager::ShowRewardVideo(); });
}

}  // namespace

void buildBallJumpScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Portrait);
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    const SpriteAtlas& atlas = art::atlas(scene);
    const auto audio = mini_game_sounds::sources(scene);
    // Each factory captures its table row by value, because it runs long after this loop has
    // ended. It builds into the scene it is handed, not the one being built here, and returns the
    // obstacle's root rather than the spinner.
    for (const Template& t : templates)
        app.templates().add(t.name, [t](Scene& into, Transform* parent) -> GameObject& {
            Transform& spinner = obstacle(into, t.name, parent);
            t.shape(into, spinner);
            return spinner.parent()->gameObject();
        });

    auto& camera = kit::mainCamera(scene, {.halfHeight = layout::cameraSize, .background = Color::hex(0x8fd6f2)});
    auto& frame = camera.gameObject().addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::BallJump);
    auto& game = camera.gameObject().addComponent<BallJumpMain>();
    backdrop(scene, atlas, camera.transform());

    // Across the whole shaft, its rounded ends behind the walls.
    auto& floor = kit::sprite(scene, atlas, "Floor", names::floor, {.at = {0, layout::floorY, 0}, .order = floorOrder});
    floor.transform().setLocalScale({layout::floorStretch, 1, 1});
    // Given in the picture's own size; the stretch of 4 set above widens it to 20.48 units.
    floor.addComponent<BoxCollider2D>().size = {5.12f, 0.8f};
    game.player = ball(scene, atlas).id();
    // Both lists grow in step, so the same index in each names the two walls of one pair.
    for (int i = 0; i < layout::wallPairs; ++i) {
        game.leftWalls.push_back(wall(scene, atlas, "LeftWall", 1).id());
        game.rightWalls.push_back(wall(scene, atlas, "RightWall", -1).id());
    }
    Transform& first = obstacle(scene, "FirstObstacle", nullptr);
    // Takes the table's first row, the plain bar, so reordering the table changes the opening
    // obstacle. At a scale of 0.75 its 4.8 units shrink to 3.6.
    templates[0].shape(scene, first);
    Transform& firstRoot = *first.parent();
    firstRoot.setPosition({0, layout::firstObstacleY, 0});
    firstRoot.setLocalScale({layout::firstObstacleScale, layout::firstObstacleScale, 1});
    game.firstObstacle = firstRoot.gameObject().id();
    // These names have to match the registered templates, so both come from the same table.
    for (const Template& t : templates) game.obstacles.emplace_back(t.name);

    const auto clips = ball_jump_sounds::clips(app);
    mini_game_sounds::wireFrame(frame, audio, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
    game.tapSound = clips.tap;
    game.wallHitSound = clips.wallHit;
    hud(scene, frame, game);
}

}  // namespace content
