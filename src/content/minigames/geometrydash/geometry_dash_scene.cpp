/*
 * Builds the whole GeometryDash scene once: camera, backdrop, two floor pieces, runner, a set of
 * switched-off obstacles, sounds and menus. The camera object carries the frame, the game script
 * and a trigger bar that sweeps through the obstacles behind the runner. The builders share no
 * globals; they return the objects they make, and buildGeometryDashScene stores their ids in
 * GeometryDashMain, which runs the game from there. Order matters in places, since some children
 * are known by their index and the sounds and menus need the frame and game to exist first.
 */
#include "content/minigames/geometrydash/geometry_dash_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pulse.h"
#include "content/kit/spinner.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/minigames/geometrydash/geometry_dash_art.h"
#include "content/minigames/geometrydash/geometry_dash_sounds.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "content/minigames/parallax.h"
#include "host/receivers.h"
#include "minigames/camera_follow.h"
#include "minigames/geometrydash/geometry_dash_main.h"
#include "minigames/geometrydash/geometry_dash_player.h"
#include "minigames/geometrydash/geometry_rotate.h"
#include "minigames/mini_game_frame.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/polygon_collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_button.h"

namespace content {
namespace {

using namespace rt;
using minigames::GeometryDashMain;
using minigames::GeometryRotate;
namespace art = geometry_dash_art;
namespace names = geometry_dash_art::names;
namespace tuning = minigames::geometry_dash_tuning;

namespace layout {
constexpr float cameraSize = 5;       // world units, half the view's height
constexpr float floorY = -2;          // world y of the floor's top
constexpr float runnerSize = 0.96f;   // world units of its box
constexpr float runnerGravity = 4.5f; // times the world's: a jump of about 2.5 units over 0.7 s
constexpr float passBarX = -9;        // camera-local x of the pass bar: two units behind the runner
constexpr float passBarHeight = 10;   // world units, from just over the floor up
constexpr float dropAhead = 11;       // camera-local x of the obstacles' drop point: just off screen
constexpr float backdropDepth = 30;   // camera-local z of the sky
constexpr float entryX = -0.5f;       // obstacle-local x of the trigger the pass bar meets first
constexpr float musicVolume = 0.35f;
}  // namespace layout

// Saws and bars under the floor, so that those on it sink in.
enum Order { skyOrder = -100, gridOrder = -95, towerOrder = -90, sawOrder = -12, groundOrder = -10, blockOrder = 0,
             spikeOrder = 2, shineOrder = 6, diamondOrder = 7, trailOrder = 9, runnerOrder = 10, burstOrder = 12 };

// Adds a scale to what kit::sprite offers; the scale also applies to anything later parented to
// the object.
GameObject& sprite(Scene& scene, const SpriteAtlas& atlas, std::string name, const char* picture, Transform* parent, Vec3 at,
                   int order, Vec3 scale = {1, 1, 1}) {
    auto& object = kit::sprite(scene, atlas, std::move(name), picture, {.parent = parent, .at = at, .order = order});
    object.transform().setLocalScale(scale);
    return object;
}

// --- the moving parts' four movements, offsets from where the part's anchor stands -------------

std::shared_ptr<const AnimatorController> movements() {
    // Starts and ends on the same offset, so the loop closes without a jump. The up-and-down
    // movement, for example, stands at 0, reaches 1.5 units after 0.8 s and is back at 0 after 1.6
    // s.
    auto swing = [](const char* name, double seconds, Vec3 from, Vec3 to) {
        const float t = static_cast<float>(seconds);
        return AnimationClip::Builder(name, seconds)
            .loop()
            .position("", {{0, from, KeyInterp::Smooth}, {t / 2, to, KeyInterp::Smooth}, {t, from}})
            .build();
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->addState({.name = "ObstacleMoveLeftRight", .clip = swing("ObstacleMoveLeftRight", 2.0, {-1.5f, 0, 0}, {1.5f, 0, 0})});
    controller->addState({.name = "ObstacleMoveUpDown", .clip = swing("ObstacleMoveUpDown", 1.6, {0, 0, 0}, {0, 1.5f, 0})});
    controller->addState({.name = "ObstacleMoveLeftRightInMiddle",
                          .clip = swing("ObstacleMoveLeftRightInMiddle", 1.3, {-0.8f, 0, 0}, {0.8f, 0, 0})});
    controller->addState({.name = "ObstacleMoveUpDownWholeScreen",
                          .clip = swing("ObstacleMoveUpDownWholeScreen", 2.4, {0, 0, 0}, {0, 5, 0})});
    return controller;
}

// --- obstacles ----------------------------------------------------------------------------------

enum class Kind { Spike, Pillar, Saw, Bar };
// Each value but None has a state of the same name in movements() and a flag set in mover(). A new
// movement needs all three.
enum class Move { None, LeftRight, UpDown, LeftRightInMiddle, UpDownWholeScreen };

// One part of an obstacle, at obstacle-local units (x along the run, y up from the floor).
struct Part {
    // Decides which other fields count: size is read only for pillars, and move only for saws and
    // bars.
    Kind kind;
    Vec2 at;                 // spike: its base's centre; pillar: its bottom-left; saw, bar: centre
    // Whole numbers only: the collider takes the size as it is, but the drawing loop drops
    // fractions, so a width of 1.5 would show one block.
    Vec2 size{1, 1};         // pillars: width and height in blocks
    Move move = Move::None;
};

struct ObstacleDef {
    std::vector<Part> parts;
    Vec2 diamond;            // where its diamond hangs
};

// Easy to hard: the draw opens the harder ones as the score grows.
std::vector<ObstacleDef> obstacleDefs() {
    using K = Kind;
    using M = Move;
    // Positions leave room for the moving parts. In the eighth entry the saw's centre swings
    // between 2.6 and 4.1 above the floor; with its collider radius of 0.64 it comes down to 1.96,
    // while the spike's collider below ends at 0.78. The runner, 0.96 high, thus has at least 1.18
    // units to slip through. The order here also sets the obstacles' numbers and their places in
    // the game's list.
    return {
        {{{K::Spike, {2, 0}}}, {2, 2.6f}},
        {{{K::Pillar, {1, 0}, {2, 1}}}, {2, 3.4f}},
        {{{K::Spike, {2, 0}}, {K::Spike, {3, 0}}}, {2.5f, 2.7f}},
        {{{K::Spike, {1, 0}}, {K::Pillar, {4, 0}, {2, 1}}}, {1, 2.6f}},
        {{{K::Saw, {3, 0.1f}}}, {3, 2.9f}},
        {{{K::Pillar, {1, 0}, {1, 1}}, {K::Pillar, {4, 0}, {1, 2}}, {K::Spike, {6.5f, 0}}}, {4.5f, 4.4f}},
        {{{K::Spike, {2, 0}}, {K::Spike, {3, 0}}, {K::Spike, {4, 0}}}, {3, 2.8f}},
        {{{K::Spike, {3, 0}}, {K::Saw, {3, 2.6f}, {1, 1}, M::UpDown}}, {6, 1.5f}},
        {{{K::Saw, {4, 0.1f}, {1, 1}, M::LeftRight}}, {4, 3}},
        {{{K::Pillar, {1, 0}, {3, 1}}, {K::Spike, {2.5f, 1}}}, {2.5f, 3.6f}},
        {{{K::Pillar, {0.5f, 0}, {1, 1}}, {K::Spike, {2, 0}}, {K::Spike, {3, 0}}, {K::Spike, {4, 0}},
          {K::Pillar, {5, 0}, {1, 1}}},
         {3, 3.4f}},
        {{{K::Bar, {4, 1}, {1, 1}, M::LeftRightInMiddle}}, {4, 3.2f}},
        {{{K::Bar, {4, 1}, {1, 1}, M::UpDownWholeScreen}}, {1.5f, 2.5f}},
        {{{K::Spike, {1, 0}}, {K::Spike, {5, 0}}, {K::Spike, {6, 0}}, {K::Saw, {8.5f, 0.1f}}}, {5.5f, 2.8f}},
    };
}

// What every part builder needs, passed as one. The scene and atlas are borrowed and must outlive
// it; the movement controller is shared by all the moving parts.
struct ObstacleKit {
    Scene& scene;
    const SpriteAtlas& atlas;
    std::shared_ptr<const AnimatorController> movements;
};

// Makes only the placed object; the caller adds the collider that fits the shape. Within this
// scene the name "Death" is all that sets fatal parts apart from harmless ones, so it has to stay
// the same on every one, including the faces of pillars.
GameObject& deadly(Scene& scene, Transform& parent, Vec2 at) {
    auto& part = scene.createObject("Death", &parent);
    part.transform().setLocalPosition({at.x, at.y, 0});
    return part;
}

// The part's origin is the middle of the spike's base, which is also the picture's pivot, so
// collider and picture line up. The collider is 0.64 wide and ends at 0.78, against a drawn spike
// 0.92 wide with its tip at 0.98.
void spike(ObstacleKit& k, Transform& parent, Vec2 at) {
    auto& part = deadly(k.scene, parent, at);
    // A little inside the drawn spike, so that a near miss is a miss.
    part.addComponent<PolygonCollider2D>().points = {{-0.32f, 0.02f}, {0.32f, 0.02f}, {0, 0.78f}};
    sprite(k.scene, k.atlas, "Look", names::spike, &part.transform(), {0, 0, 0}, spikeOrder);
}

// A column of blocks: its top lands the runner; running into its face is fatal.
void pillar(ObstacleKit& k, Transform& parent, Vec2 at, Vec2 blocks) {
    auto& column = k.scene.createObject("Pilar", &parent);
    column.transform().setLocalPosition({at.x, at.y, 0});
    auto& box = column.addComponent<BoxCollider2D>();
    box.size = blocks;
    // A box is centred on its offset, while the column's origin is its bottom-left corner. A 2 by
    // 1 pillar gets the offset (1, 0.5), and its blocks are centred at 0.5 and 1.5 along x.
    box.offset = blocks * 0.5f;
    for (int x = 0; x < static_cast<int>(blocks.x); ++x)
        for (int y = 0; y < static_cast<int>(blocks.y); ++y)
            sprite(k.scene, k.atlas, "Block", names::block, &column.transform(), {x + 0.5f, y + 0.5f, 0}, blockOrder);
    constexpr float clearOfTop = 0.35f;  // world units: a landing on the front edge stays a landing
    auto& face = k.scene.createObject("Death", &column.transform());
    auto& faceBox = face.addComponent<BoxCollider2D>();
    // For a pillar one block high the face is 0.65 tall and covers heights 0 to 0.65; for two
    // blocks it ends at 1.65. A pillar must be higher than clearOfTop, or the box would have no
    // height.
    faceBox.size = {0.1f, blocks.y - clearOfTop};
    // Along x the face runs from -0.07 to 0.03. It sticks out in front of the solid box, so a
    // runner coming from the left touches it before the box stops it.
    faceBox.offset = {-0.02f, (blocks.y - clearOfTop) * 0.5f};
}

// Where a moving part hangs: its anchor, and the mover under it that the movement swings.
Transform& mover(ObstacleKit& k, Transform& parent, Vec2 at, Move move, GeometryRotate*& rotate) {
    // The clips set the mover's local position outright, in offsets around zero. The anchor keeps
    // the part's place in the obstacle; without it a swinging part would jump to the obstacle's
    // origin.
    auto& anchor = k.scene.createObject("Anchor", &parent);
    anchor.transform().setLocalPosition({at.x, at.y, 0});
    auto& swing = k.scene.createObject("Mover", &anchor.transform());
    auto& animator = swing.addComponent<Animator>();
    animator.setController(k.movements);
    rotate = &swing.addComponent<GeometryRotate>();
    // At most one of the four flags is true, and with Move::None all stay false.
    rotate->moveLeftRight = move == Move::LeftRight;
    rotate->moveUpDown = move == Move::UpDown;
    rotate->moveLeftRightInMiddle = move == Move::LeftRightInMiddle;
    rotate->moveUpDownWholeScreen = move == Move::UpDownWholeScreen;
    return swing.transform();
}

void saw(ObstacleKit& k, Transform& parent, Vec2 at, Move move) {
    GeometryRotate* rotate = nullptr;
    Transform& swing = mover(k, parent, at, move, rotate);
    auto& blade = deadly(k.scene, swing, {0, 0});
    // 0.64 units, inside the teeth's 0.8, so brushing the tips is forgiven. Being a circle, it
    // keeps its shape however far the blade has turned.
    blade.addComponent<CircleCollider2D>().radius = art::sawRadius * 0.8f;
    sprite(k.scene, k.atlas, "Look", names::saw, &blade.transform(), {0, 0, 0}, sawOrder);
    // The blade is given for turning, not the mover above it, so the spin and the swing act on
    // separate transforms and don't disturb each other.
    rotate->rotatingTransform = blade.id();
}

void bar(ObstacleKit& k, Transform& parent, Vec2 at, Move move) {
    GeometryRotate* rotate = nullptr;
    Transform& swing = mover(k, parent, at, move, rotate);
    auto& rod = deadly(k.scene, swing, {0, 0});
    // The drawn rod is 0.46 by 1.96 units; the box stays 0.05 inside it on every side.
    rod.addComponent<BoxCollider2D>().size = {0.36f, 1.86f};
    sprite(k.scene, k.atlas, "Look", names::bar, &rod.transform(), {0, 0, 0}, sawOrder);
}

// Parts are placed relative to the root, whose origin lies at floor height, so the whole obstacle
// can be set down by moving the root alone.
GameObject& obstacle(ObstacleKit& k, const ObstacleDef& def, int number) {
    auto& root = k.scene.createObject("Obstacle" + std::to_string(number));
    Transform& t = root.transform();
    // The pass bar meets this first, before any part of the obstacle.
    auto& entry = k.scene.createObject("Entry", &t);
    // The gate covers x -0.55 to -0.45, ahead of the earliest part in the list, a pillar at 0.5
    // whose face begins at 0.43. A part reaching further left than the gate would break the order
    // in which the pass bar meets them.
    entry.transform().setLocalPosition({layout::entryX, 0, 0});
    auto& gate = entry.addComponent<BoxCollider2D>();
    gate.isTrigger = true;
    gate.size = {0.1f, 9};
    // Puts the gate from 0.5 to 9.5 above the floor, clear of the ground's collider and well
    // within the pass bar's height.
    gate.offset = {0, 5};
    for (const Part& part : def.parts) {
        switch (part.kind) {
            case Kind::Spike: spike(k, t, part.at); break;
            case Kind::Pillar: pillar(k, t, part.at, part.size); break;
            case Kind::Saw: saw(k, t, part.at, part.move); break;
            case Kind::Bar: bar(k, t, part.at, part.move); break;
        }
    }
    auto& diamond = sprite(k.scene, k.atlas, "Diamond", names::diamond, &t, {def.diamond.x, def.diamond.y, 0}, diamondOrder);
    auto& pick = diamond.addComponent<CircleCollider2D>();
    // A trigger lets the runner fly through the diamond instead of bumping into it.
    pick.isTrigger = true;
    pick.radius = 0.4f;
    diamond.addComponent<Pulse>().amount = 1.15f;
    // Switched off once complete, so that nothing of it shows or collides until the obstacle is
    // activated.
    root.setActive(false);
    return root;
}

// --- the world ----------------------------------------------------------------------------------

void backdrop(Scene& scene, const SpriteAtlas& atlas, GameObject& camera) {
    const float z = layout::backdropDepth;
    const float cameraY = tuning::cameraY;
    // Child 0 of the camera; the drop point comes next.
    sprite(scene, atlas, "Sky", names::sky, &camera.transform(), {0, 0, z}, skyOrder, {32, 4.0f, 1});
    auto layer = [&](const char* name, float follow, float wrap) -> Transform& {
        auto& root = scene.createObject(name);
        // The layers are root objects, not children of the camera, so their own Parallax decides
        // how far they move with it.
        root.transform().setPosition({0, 0, z - 10});
        auto& drift = root.addComponent<Parallax>();
        drift.follow = follow;
        // Must equal the spacing of the layer's copies: a shift by exactly one copy looks the
        // same, any other would show as a jump.
        drift.wrapWidth = wrap;
        return root.transform();
    };
    Transform& grid = layer("Grid", 0.9f, 8);
    // Five copies of 8 units cover 40 across. The two rows reach from 7 below the camera's centre
    // to 9 above it, more than the 5 units seen either way.
    for (int copy = -2; copy < 3; ++copy)
        for (int row = 0; row < 2; ++row)
            sprite(scene, atlas, "GridTile", names::grid, &grid, {copy * 8.0f, cameraY - 3 + row * 8.0f, 0}, gridOrder);
    Transform& towers = layer("Towers", 0.75f, 16);
    for (int copy = -1; copy < 2; ++copy)
        sprite(scene, atlas, "Towers", names::towers, &towers, {copy * 16.0f, layout::floorY - 0.2f, 0}, towerOrder);
}

// A floor piece centred on its position: the two meet halfway between, and the one left behind
// is moved on once the camera is well onto the other.
GameObject& ground(Scene& scene, const SpriteAtlas& atlas, int index) {
    auto& piece = scene.createObject("Ground" + std::to_string(index));
    piece.transform().setPosition({index * tuning::groundSpacing, layout::floorY, 0});
    auto& box = piece.addComponent<BoxCollider2D>();
    box.size = {tuning::groundSpacing, art::groundDepth};
    // Lowers the box by half its depth, so its top, not its middle, lies at floorY like the
    // picture's upper edge.
    box.offset = {0, -art::groundDepth * 0.5f};
    // Neither the floor nor the runner's box has friction, so contact does not slow the run.
    box.friction = 0;
    sprite(scene, atlas, "Look", names::ground, &piece.transform(), {0, 0, 0}, groundOrder,
           {tuning::groundSpacing / 0.64f, 1, 1});
    return piece;
}

ParticleSystem& squares(Scene& scene, const SpriteAtlas& atlas, std::string name, Transform& parent, int order) {
    auto& object = scene.createObject(std::move(name), &parent);
    auto& p = object.addComponent<ParticleSystem>();
    p.sprite = atlas.get(names::bit);
    // Particles already in the air stay where they were released and don't travel along with the
    // moving runner.
    p.simulationSpace = ParticleSimulationSpace::World;
    p.sortingOrder = order;
    return p;
}

// Keeps physics and looks apart: the root has the body and an upright box, and the drawn square is
// a child that can turn by itself.
GameObject& runner(Scene& scene, const SpriteAtlas& atlas, GameObject*& burstEffect) {
    auto& root = scene.createObject("Player");
    // With these sizes the centre starts at -1.51, which leaves a gap of 0.01 under the box, so it
    // doesn't begin overlapping the floor.
    root.transform().setPosition({0, layout::floorY + layout::runnerSize * 0.5f + 0.01f, 0});
    auto& body = root.addComponent<Rigidbody2D>();
    body.setGravityScale(layout::runnerGravity);
    // Keeps the box level, so it always lands flat and can't tip over an edge.
    body.setFreezeRotation(true);
    // Smooths the drawn position between physics steps, which would otherwise show as jitter at
    // running speed.
    body.setInterpolation(true);
    auto& box = root.addComponent<BoxCollider2D>();
    box.size = {layout::runnerSize, layout::runnerSize};
    box.friction = 0;
    auto& script = root.addComponent<minigames::GeometryDashPlayer>();

    // Child 0: the trail of little squares it leaves on the floor.
    auto& trail = squares(scene, atlas, "Trail", root.transform(), trailOrder);
    // Near the rear bottom corner, as the box reaches 0.48 from its centre.
    trail.transform().setLocalPosition({-0.45f, -0.4f, 0});
    trail.rateOverTime = 28;
    trail.startLifetime = {0.3f, 0.5f};
    trail.startSpeed = {0.5f, 1.5f};
    trail.startSize = {0.1f, 0.2f};
    trail.shape = {.type = ParticleShapeType::Cone, .radius = 0.05f, .angle = 40};
    trail.transform().setLocalEulerAngles({0, 0, 110});
    trail.colorOverLifetime.keys = {{0, palette::yellow}, {1, palette::orange.withAlpha(0)}};
    // Child 1: the burst when it breaks apart.
    auto& burst = squares(scene, atlas, "Burst", root.transform(), burstOrder);
    burst.looping = false;
    burst.duration = 1;
    burst.emissionEnabled = true;
    // No steady stream: the 36 pieces come from the single burst at time 0, and without looping it
    // isn't repeated.
    burst.rateOverTime = 0;
    burst.bursts = {{.time = 0, .count = 36}};
    burst.startLifetime = {0.6f, 1.1f};
    burst.startSpeed = {3, 8};
    burst.startSize = {0.15f, 0.35f};
    burst.startRotation = {0, 90};
    burst.gravityModifier = 0.6f;
    burst.shape = {.type = ParticleShapeType::Circle, .radius = 0.3f};
    burst.colorOverLifetime.keys = {{0, palette::yellow}, {0.6f, palette::orange}, {1, palette::pink.withAlpha(0)}};
    // Inactive from the start, so the burst can't play while the scene loads.
    burst.gameObject().setActive(false);
    burstEffect = &burst.gameObject();

    // Created after the trail and the burst, which must remain children 0 and 1. The picture is
    // 1.04 units with its margin, so the scale of about 0.92 brings it to the box's 0.96.
    auto& look = sprite(scene, atlas, "Square", names::runner, &root.transform(), {0, 0, 0}, runnerOrder,
                        {layout::runnerSize / 1.04f, layout::runnerSize / 1.04f, 1});
    script.look = look.id();
    return root;
}

ParticleSystem& diamondSparks(Scene& scene, const SpriteAtlas& atlas) {
    auto& root = scene.createObject("DiamondCollect");
    auto& p = squares(scene, atlas, "Sparks", root.transform(), burstOrder);
    // Gives off nothing by itself; the runner's script receives the system through
    // diamondCollectEff to use it when needed.
    p.emissionEnabled = false;
    p.startLifetime = {0.4f, 0.8f};
    p.startSpeed = {2, 5};
    p.startSize = {0.08f, 0.18f};
    p.shape = {.type = ParticleShapeType::Circle, .radius = 0.2f};
    p.colorOverLifetime.keys = {{0, Color::white()}, {0.5f, Color::hex(0x9ff3ff)}, {1, Color::hex(0x1e9bd7).withAlpha(0)}};
    return p;
}

// The frame's menu sounds go through wireFrame and the run's own sounds straight to the game, so
// both components must exist before this is called.
void sounds(Scene& scene, const mini_game_sounds::Sources& sources, minigames::MiniGameFrame& frame, GeometryDashMain& game) {
    const auto clips = geometry_dash_sounds::clips(scene.app());
    mini_game_sounds::wireFrame(frame, sources, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
    game.diamondCollectSound = clips.diamondCollect;
    game.jumpSound = clips.jump;
    game.groundLandingSound = clips.groundLanding;
    game.deathAudio = clips.death;
}

void hud(Scene& scene, minigames::MiniGameFrame& frame, GeometryDashMain& game) {
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "GEOMETRY DASH", .tagline = "Tap, click or press Space to jump.\nLand on blocks, dodge spikes and saws!",
         .launchNumber = 12, .accent = palette::yellow, .scoreColor = Color::white()});
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    // Parented to the in-game menu, so it is hidden whenever that menu is. Its id goes to the
    // game, which can then reach the hint without searching.
    auto& hint = ui.label("Hint", menus.gameMenu->transform(), "TAP OR SPACE TO JUMP", {0.5f, 0.5f}, {0, -60}, {700, 60}, 38,
                          Color::white());
    hint.gameObject().addComponent<Pulse>().amount = 1.08f;
    game.hint = hint.gameObject().id();
    // The watch-video button asks for a video as a thank-you; the run's numbers stay as they are.
    menus.watchVideoButton->getComponent<UiButton>()->onClick.addListener([] { ads::AdManager::ShowRewardVideo(); });
}

}  // namespace

void buildGeometryDashScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Landscape);
    // A manager that came with the app from the loading scene stays; this one then goes.
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    // Drawn before anything else that is visible, since the sprite builders below all take their
    // pictures from it.
    const SpriteAtlas& atlas = art::atlas(scene);
    const mini_game_sounds::Sources audio = mini_game_sounds::sources(scene, layout::musicVolume);

    auto& camera = kit::mainCamera(scene, {.halfHeight = layout::cameraSize, .background = Color::hex(0x2a1b5e)});
    GameObject& cameraObject = camera.gameObject();
    cameraObject.transform().setPosition({tuning::cameraAhead, tuning::cameraY, tuning::cameraZ});
    // Comes before the drop point is made, because the sky has to be the camera's first child.
    backdrop(scene, atlas, cameraObject);
    auto& drop = scene.createObject("NextObstaclePoint", &cameraObject.transform());
    // Takes the camera's own height and depth back out, so in the world the point lies at floorY
    // and z 0. An obstacle set down there stands on the floor in the runner's plane.
    drop.transform().setLocalPosition({layout::dropAhead, layout::floorY - tuning::cameraY, -tuning::cameraZ});
    // The pass bar: it slides through the obstacles two units behind the runner, clear of the floor.
    auto& body = cameraObject.addComponent<Rigidbody2D>();
    // The body lets the bar take part in trigger contacts while it moves with the camera; being
    // kinematic, it isn't pulled down by gravity or pushed by what it meets.
    body.setBodyType(RigidbodyType2D::Kinematic);
    auto& bar = cameraObject.addComponent<BoxCollider2D>();
    bar.isTrigger = true;
    bar.size = {0.2f, layout::passBarHeight};
    // Subtracting cameraY turns a world height into a camera-local one: the bar spans from -1.9 to
    // 8.1 in the world, its lower end 0.1 above the floor.
    bar.offset = {layout::passBarX, layout::floorY + 0.1f + layout::passBarHeight * 0.5f - tuning::cameraY};

    cameraObject.addComponent<minigames::CameraFollow>();
    // The frame and the game script sit on the camera object together with CameraFollow and the
    // pass bar's body.
    auto& frame = cameraObject.addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::GeometryDash);
    auto& game = cameraObject.addComponent<GeometryDashMain>();
    sounds(scene, audio, frame, game);

    // Piece 0 is centred under the runner's start at x 0, and piece 1 continues the floor to the
    // right.
    for (int i = 0; i < 2; ++i) game.grounds[static_cast<size_t>(i)] = ground(scene, atlas, i).id();
    GameObject* burst = nullptr;
    auto& player = runner(scene, atlas, burst);
    game.player = player.id();
    player.getComponent<minigames::GeometryDashPlayer>()->diamondCollectEff = &diamondSparks(scene, atlas);

    ObstacleKit kit{scene, atlas, movements()};
    const std::vector<ObstacleDef> defs = obstacleDefs();
    // Names count from 1 while the list counts from 0, so "Obstacle1" is entry 0. The ids keep the
    // order of the definitions, easy to hard, and a new obstacle belongs where its difficulty
    // fits.
    for (size_t i = 0; i < defs.size(); ++i) game.obstacles.push_back(obstacle(kit, defs[i], static_cast<int>(i) + 1).id());
    // One shine serves the whole scene. It has no parent, so it can be placed at any diamond, and
    // its order puts it just behind.
    auto& shine = sprite(scene, atlas, "DiamondShine", names::shine, nullptr, {0, 0, 0.1f}, shineOrder);
    // A full turn takes 4 s, but with eight equal rays the picture repeats every 45 degrees, or
    // twice a second.
    shine.addComponent<Spinner>().degreesPerSecond = 90;
    game.diamondShine = shine.id();
    // Comes last, as it builds the menus on the finished frame and stores the hint in the game.
    hud(scene, frame, game);
}

}  // namespace content
