/*
 * Builds the Drop the Ball scene in code: scenery and collision bounds first, then a controller
 * object whose DropTheBallMain is handed the things it drives. The helpers create objects and
 * either leave them standing in the scene or write their ids, pointers and sprites into the game
 * component. The knock source has to exist before the bounds, because the walls keep a pointer to
 * it. Sizes shared between helpers sit in the layout constants, while the top line and the parking
 * height come from the game's own tuning, so a change there moves the pictures too.
 */
#include "content/minigames/droptheball/drop_the_ball_scene.h"

#include <algorithm>
#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pulse.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/kit/world_text.h"
#include "content/minigames/droptheball/drop_the_ball_art.h"
#include "content/minigames/droptheball/drop_the_ball_sounds.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "host/receivers.h"
#include "minigames/droptheball/bottom_collider.h"
#include "minigames/droptheball/detect_hit.h"
#include "minigames/droptheball/drop_the_ball_main.h"
#include "minigames/droptheball/up_moving_balls.h"
#include "minigames/mini_game_frame.h"
#include "runtime/anim/particle_system.h"
#include "runtime/anim/trail_renderer.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"

namespace content {
namespace {

using namespace rt;
using minigames::DropTheBallMain;
namespace art = drop_the_ball_art;
namespace names = drop_the_ball_art::names;
namespace tuning = minigames::drop_the_ball_tuning;

namespace layout {
constexpr float cameraSize = 7.5f;   // world units, half the view's height
constexpr float cameraY = 3.5f;      // the view runs from y -4 to 11: the score above the shooter
constexpr float shooterY = 6.5f;
constexpr float columnGap = 1.2f;    // world units between the columns' centres
constexpr int columns = 6;
constexpr int poolSize = 30;         // more than can be in play at once
constexpr float ballRadius = 0.5f;
constexpr float shotRadius = 0.3f;
constexpr float shotMass = 0.8f;     // kilograms: the impulse of 10 is 12.5 units a second
constexpr float floorY = -4.4f;      // the floor's trigger, under the view
// Underside of the roof. The waiting shot at 6.5 reaches up to 6.8, which leaves 0.6 units of air
// above it.
constexpr float roofY = 7.4f;
constexpr float wallThickness = 1;
constexpr float livesSize = 0.62f;   // world units per em of a ball's count
constexpr float musicVolume = 0.3f;
}  // namespace layout

// Draw order, low values behind high ones. The enum is unscoped so that its values convert to the
// plain integers the sprites and particle systems take.
enum Order { fieldOrder = -100, laneOrder = -90, lineOrder = -80, floorOrder = -70, trailOrder = 5, ballOrder = 10,
             livesOrder = 11, shotOrder = 20, arrowOrder = 19, targetOrder = 18, sparkOrder = 30, crossOrder = 40 };

// Half the view's width in world units, from the screen's aspect ratio: 1080 by 1920 pixels gives
// 7.5 * 0.5625, about 4.22. The max keeps a screen height of zero from dividing by zero. Walls and
// dashes are placed from this value once, while the scene is built.
float halfWidth(App& app) {
    const float aspect = static_cast<float>(app.screen().width()) / static_cast<float>(std::max(1, app.screen().height()));
    return layout::cameraSize * aspect;
}

// Centres the row of columns on x 0. With six columns the middle index is 2.5, so column 0 lies at
// -3 and column 5 at 3.
float columnX(int column) { return (static_cast<float>(column) - (layout::columns - 1) * 0.5f) * layout::columnGap; }

void field(Scene& scene, const SpriteAtlas& atlas, Camera& camera) {
    // Hung under the camera, so the backdrop keeps its place in the view if the camera moves.
    kit::sprite(scene, atlas, "Field", names::field, {.parent = &camera.transform(), .at = {0, 0, 30}, .order = fieldOrder})
        .transform()
        .setLocalScale({24, 4.2f, 1});
    auto& lanes = scene.createObject("Lanes");
    for (int column = 0; column < layout::columns; ++column)
        kit::sprite(scene, atlas, "Lane", names::lane, {.parent = &lanes.transform(), .at = {columnX(column), layout::cameraY, 5}, .order = laneOrder})
            .transform()
            .setLocalScale({1, 32, 1});
    auto& line = scene.createObject("TopLine");
    const float half = halfWidth(scene.app());
    // Starts a quarter unit inside the left edge and steps half a unit. For a half width of 4.22
    // that makes 17 dashes, from -3.97 to 4.03. They lie 0.05 above the upper edge of a ball whose
    // centre is on topLine.
    for (float x = -half + 0.25f; x < half; x += 0.5f)
        kit::sprite(scene, atlas, "Dash", names::dash, {.parent = &line.transform(), .at = {x, tuning::topLine + layout::ballRadius + 0.05f, 4},
                                                        .order = lineOrder});
    kit::sprite(scene, atlas, "Glow", names::floor, {.at = {0, -3.75f, 4}, .order = floorOrder}).transform().setLocalScale({1.2f, 1, 1});
}

// A fixed obstacle for the shot. Full bounciness and no friction are only this side of the
// contact; the shot brings its own values of 0.6 and 0, set in shooter. The hit script keeps the
// address of the knock source, so that source has to live as long as the wall.
GameObject& solid(Scene& scene, const char* name, Vec2 at, Vec2 size, AudioSource& knock) {
    auto& object = scene.createObject(name);
    object.transform().setPosition({at.x, at.y, 0});
    object.setTag("reflect");
    auto& box = object.addComponent<BoxCollider2D>();
    box.size = size;
    box.friction = 0;
    box.bounciness = 1;
    object.addComponent<minigames::detectHit>().effectsAsrc = &knock;
    return object;
}

// Encloses the view on three sides and puts a trigger below. Wall centres are moved out by half
// their thickness, so the inner faces sit exactly on the view's edges. The walls run from y -8 to
// 12, past both roof and floor, and the roof is wide enough to cover their tops, which leaves no
// gap in the corners.
void bounds(Scene& scene, AudioSource& knock) {
    const float half = halfWidth(scene.app()), height = 20, middle = 2;
    solid(scene, "LeftWall", {-half - layout::wallThickness / 2, middle}, {layout::wallThickness, height}, knock);
    solid(scene, "RightWall", {half + layout::wallThickness / 2, middle}, {layout::wallThickness, height}, knock);
    solid(scene, "Roof", {0, layout::roofY + layout::wallThickness / 2}, {2 * half + 2, layout::wallThickness}, knock);
    auto& floor = scene.createObject("Floor");
    floor.transform().setPosition({0, layout::floorY, 0});
    auto& box = floor.addComponent<BoxCollider2D>();
    // A trigger lets the shot pass into it instead of bouncing. It spans y -4.6 to -4.2, so a shot
    // of radius 0.3 first touches it with its centre at -3.9.
    box.isTrigger = true;
    box.size = {2 * half + 2, 0.4f};
    floor.addComponent<minigames::BottomCollider>();
}

// Makes a particle system that waits at the parking height and emits nothing by itself; the game
// gets a pointer to it and has to move and fire it.
ParticleSystem& emitter(Scene& scene, const SpriteAtlas& atlas, const char* name, ParticleRange speed, ParticleRange size,
                        Color tint) {
    auto& object = scene.createObject(name);
    object.transform().setPosition({0, tuning::parkY, 0});
    auto& p = object.addComponent<ParticleSystem>();
    p.sprite = atlas.get(names::spark);
    p.emissionEnabled = false;
    p.shape = {.type = ParticleShapeType::Circle, .radius = 0.4f};
    p.startLifetime = {0.3f, 0.6f};
    p.startSpeed = speed;
    p.startSize = size;
    p.gravityModifier = 0.3f;
    // In world space, particles already flying stay on their course when the emitter is moved to
    // the next hit.
    p.simulationSpace = ParticleSimulationSpace::World;
    // White at birth, the tint at half life, then the same tint fading to nothing, so sparks do
    // not vanish abruptly.
    p.colorOverLifetime.keys = {{0, Color::white()}, {0.5f, tint}, {1, tint.withAlpha(0)}};
    p.sortingOrder = sparkOrder;
    return p;
}

// Fills the game's pool: the balls are created here up front, parked out of play, and handed over
// as pointers in creation order. The column positions go in from left to right, -3 to 3. Both the
// ball and the gem picture are passed along, though the pieces start out as balls showing 1.
void numberedBalls(Scene& scene, const SpriteAtlas& atlas, DropTheBallMain& game) {
    auto& parent = scene.createObject("Balls");
    game.ballParent = parent.id();
    for (int column = 0; column < layout::columns; ++column) game.startPositions.push_back(columnX(column));
    game.ballSprite = atlas.get(names::ball);
    game.gemSprite = atlas.get(names::gem);
    // Counts from one to six, green to pink: the hotter the colour, the more hits it takes.
    const std::array<Color, 6> tints = {palette::green, palette::teal, palette::blue, palette::yellow, palette::orange, palette::pink};
    for (int i = 0; i < layout::poolSize; ++i) {
        auto& ball = kit::sprite(scene, atlas, "NumberedBall", names::ball, {.parent = &parent.transform(), .at = {0, tuning::parkY, 0},
                                                                             .order = ballOrder});
        // The count is a child of the ball and so travels with it; the small z offset and the next
        // higher order keep it in front of the ball's picture.
        auto& lives = kit::worldText(scene, ball.transform(), "Lives", "1",
                                     {.at = {0, 0.02f, -0.01f}, .size = layout::livesSize, .color = palette::ink, .order = livesOrder});
        auto& reach = ball.addComponent<CircleCollider2D>();
        reach.radius = layout::ballRadius;
        reach.friction = 0;
        auto& numbered = ball.addComponent<minigames::UpMovingBalls>();
        numbered.livesColors = tints;
        numbered.livesDisplay = &lives;
        game.balls.push_back(&numbered);
    }
}

void shooter(Scene& scene, const SpriteAtlas& atlas, DropTheBallMain& game) {
    auto& shot = kit::sprite(scene, atlas, "Ball", names::shot, {.at = {0, layout::shooterY, 0}, .order = shotOrder});
    shot.setTag("Ball");
    auto& body = shot.addComponent<Rigidbody2D>();
    // Without gravity the shot hangs at the shooter's height until the game acts on its body.
    body.setGravityScale(0);
    body.setMass(layout::shotMass);
    // A fast shot could otherwise skip past a thin collider between two physics steps.
    body.setContinuousCollision(true);
    auto& reach = shot.addComponent<CircleCollider2D>();
    reach.radius = layout::shotRadius;
    reach.bounciness = 0.6f;
    reach.friction = 0;
    game.ball = &body;
    auto& trail = scene.createObject("Trail", &shot.transform());
    auto& streak = trail.addComponent<TrailRenderer>();
    streak.startWidth = 0.45f;
    streak.endWidth = 0;
    streak.startColor = palette::orange.withAlpha(0.7f);
    streak.endColor = palette::yellow.withAlpha(0);
    // At 12.5 units a second, 0.35 seconds of trail is a streak about 4.4 units long.
    streak.setTime(0.35f);
    streak.sortingOrder = trailOrder;
    // The trail follows the shot as its child but starts switched off; the game holds its id to
    // switch it on.
    trail.setActive(false);
    game.trailGO = trail.id();
    game.arrow = kit::sprite(scene, atlas, "Arrow", names::arrow, {.at = {0, layout::shooterY, 0.1f}, .order = arrowOrder, .scale = 1.4f}).id();
    game.drag = kit::sprite(scene, atlas, "Drag", names::target, {.at = {0, layout::shooterY - 4, 0}, .order = targetOrder}).id();
}

// The games' two sources, and the balls' knock beside them on "Audio".
struct Sources {
    mini_game_sounds::Sources shared;
    AudioSource* knock = nullptr;
};

Sources sources(Scene& scene, const drop_the_ball_sounds::Clips& clips) {
    Sources out{mini_game_sounds::sources(scene, layout::musicVolume)};
    // The shared sources must be made first, since the knock hangs under the effects object. It
    // gets its own source with a fixed clip, so the hit scripts need only the source.
    auto& knock = scene.createObject("Knock", &out.shared.effects->gameObject().transform());
    out.knock = &knock.addComponent<AudioSource>();
    out.knock->clip = clips.knock;
    out.knock->playOnAwake = false;
    return out;
}

void hud(Scene& scene, minigames::MiniGameFrame& frame, DropTheBallMain& game) {
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "DROP BALL", .tagline = "Drag to aim and let go to shoot.\nBurst them before they reach the top!",
         .launchNumber = 11, .accent = palette::yellow, .scoreColor = Color::white()});
    // The hint is placed inside the game menu, so the menus have to be built before this point.
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    auto& hint = ui.label("Hint", menus.gameMenu->transform(), "DRAG TO AIM, LET GO TO SHOOT", {0.5f, 0.5f}, {0, -60}, {640, 60}, 34);
    hint.gameObject().addComponent<Pulse>().amount = 1.08f;
    game.hint = hint.gameObject().id();
}

}  // namespace

// Sets the orientation before halfWidth reads the screen's size, makes the audio before the walls
// that point to it, and the camera before the backdrop that hangs under it.
void buildDropTheBallScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Portrait);
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    const SpriteAtlas& atlas = art::atlas(scene);
    const auto clips = drop_the_ball_sounds::clips(app);
    const Sources audio = sources(scene, clips);

    Camera& camera = kit::mainCamera(scene, {.halfHeight = layout::cameraSize, .background = Color::hex(0x1b2a55)});
    camera.transform().setPosition({0, layout::cameraY, -10});
    field(scene, atlas, camera);
    bounds(scene, *audio.knock);

    // The controller is made after the field it sets up when it wakes.
    auto& controller = scene.createObject("DropTheBall");
    DropTheBallMain* game = nullptr;
    {
        auto& frame = controller.addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::DropTheBall);
        mini_game_sounds::wireFrame(frame, audio.shared, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
        // The fields are filled only after the component has been constructed, so its constructor
        // cannot count on them.
        game = &controller.addComponent<DropTheBallMain>();
        game->collisionSound = clips.collision;
        game->explosionSnd = clips.explosion;
        game->pointWon = clips.pointWon;
        game->diamondWon = clips.diamondWon;
        numberedBalls(scene, atlas, *game);
        shooter(scene, atlas, *game);
        auto& cross = kit::sprite(scene, atlas, "GameOverX", names::cross, {.order = crossOrder, .scale = 0.8f});
        game->gameOverX = cross.id();
        // The hit sparks are small and slow; the burst below flies twice as fast with larger
        // particles.
        game->collisionEffect = &emitter(scene, atlas, "HitSparks", {1.5f, 3}, {0.08f, 0.16f}, palette::yellow);
        game->explosionEff = &emitter(scene, atlas, "Burst", {3, 6}, {0.15f, 0.35f}, palette::pink);
        hud(scene, frame, *game);
    }
}

}  // namespace content
