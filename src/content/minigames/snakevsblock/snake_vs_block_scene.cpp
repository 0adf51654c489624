/*
 * Builds the whole snake scene in code: camera, game scripts, sounds, field, snake, reusable rows
 * and pickups, and menus. The builder makes the camera first, because the SnakeCamControl on it is
 * then filled in by the helpers with sprites, clips and object ids. Rows, pickups and spare
 * segments are created inactive, as stock for the game to draw on. The picture names and sizes
 * come from the art module, so distances here have to agree with those pictures.
 */
#include "content/minigames/snakevsblock/snake_vs_block_scene.h"

#include <cmath>
#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pop_in.h"
#include "content/kit/pulse.h"
#include "content/kit/world_kit.h"
#include "content/kit/world_text.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "content/minigames/snakevsblock/snake_vs_block_art.h"
#include "content/minigames/snakevsblock/snake_vs_block_sounds.h"
#include "host/receivers.h"
#include "minigames/mini_game_frame.h"
#include "minigames/snakevsblock/snake_cam_control.h"
#include "minigames/snakevsblock/snake_control.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"

namespace content {
namespace {

using namespace rt;
using minigames::SnakeCamControl;
using minigames::SnakeControl;
namespace art = snake_vs_block_art;
namespace names = snake_vs_block_art::names;

namespace layout {
constexpr float cameraSize = 8;        // world units, half the view's height
constexpr float headY = -3;            // world y of the head at a run start
// A segment's disc is 0.44 units wide in the picture and about 0.59 at snakeScale, so neighbours
// just touch at this distance. Change the two values together.
constexpr float spacing = 0.58f;       // world units from one segment to the next
constexpr float snakeScale = 1.35f;    // of the head's and the segments' pictures
constexpr int rows = 4;
constexpr int pickups = 5;
constexpr int spareSegments = 40;      // made up front; more only for a very long snake
// Three tiles of 9 units make 27. While one is being moved, the other two still cover 18, more
// than the 16 units of the view's height. A larger cameraSize may need more tiles.
constexpr int fieldTiles = 3;
constexpr float musicVolume = 0.35f;
}  // namespace layout

// Pictures first, then every number over them: two batches for the world.
enum Order { fieldOrder = -100, pickupOrder = 0, blockOrder = 5, segmentOrder = 10, headOrder = 12, sparkOrder = 13,
             numberOrder = 20, lengthOrder = 20 };

// The night field: tiles that step up past the camera as it climbs, so the field never ends.
class FieldScroll : public Component {
public:
    // Has to equal the real height of a tile, since both the test for leaving the view and the
    // length of the jump are worked out from it.
    float tileSize = art::fieldSize;  // world units

protected:
    void lateUpdate() override {
        const Camera* camera = Camera::main(scene());
        if (!camera) return;
        const float bottom = camera->transform().position().y - camera->orthographicSize;
        // The height of the whole stack, taken from the child count, so every child of this object
        // has to be a tile.
        const float span = tileSize * static_cast<float>(transform().childCount());
        for (Transform* tile : transform().children()) {
            const Vec3 at = tile->position();
            // A tile moves once its top edge is below the view. One centred at -7.5 has its top at
            // -3; when the view's bottom passes that, it goes up by 27 to 19.5, right above the
            // tile at 10.5. A tile makes at most one jump a frame, so a camera leap longer than
            // the stack takes several frames to catch up with.
            if (at.y + tileSize * 0.5f < bottom) tile->setPosition({at.x, at.y + span, at.z});
        }
    }
};

GameObject& sprite(Scene& scene, const SpriteAtlas& atlas, std::string name, const char* picture, Transform* parent, Vec3 at,
                   int order) {
    return kit::sprite(scene, atlas, std::move(name), picture, {.parent = parent, .at = at, .order = order});
}

void field(Scene& scene, const SpriteAtlas& atlas) {
    auto& root = scene.createObject("Field");
    root.addComponent<FieldScroll>();
    // The centres are -7.5, 1.5 and 10.5, which covers y from -12 to 15 around the starting head.
    // The z of 5 puts the field behind the rest of the world.
    for (int i = 0; i < layout::fieldTiles; ++i)
        sprite(scene, atlas, "FieldTile", names::field, &root.transform(), {0, layout::headY + (i - 0.5f) * art::fieldSize, 5},
               fieldOrder);
}

// The sample segment, the spares and the late extras all come from here, so they share one size,
// drawing order and FollowParent script.
GameObject& segment(Scene& scene, const SpriteAtlas& atlas, Transform& parent) {
    auto& body = sprite(scene, atlas, "Segment", names::segment, &parent, {0, 0, 0}, segmentOrder);
    body.transform().setLocalScale({layout::snakeScale, layout::snakeScale, 1});
    body.addComponent<minigames::FollowParent>();
    return body;
}

ParticleSystem& sparks(Scene& scene, const SpriteAtlas& atlas, std::string name, Color from, Color to) {
    auto& object = scene.createObject(std::move(name));
    auto& p = object.addComponent<ParticleSystem>();
    p.sprite = atlas.get(names::spark);
    // In world space the sparks already thrown stay where they were born when the emitter moves
    // on.
    p.simulationSpace = ParticleSimulationSpace::World;
    p.startLifetime = {0.3f, 0.6f};
    p.startSpeed = {2, 5};
    p.startSize = {0.1f, 0.25f};
    p.shape = {.type = ParticleShapeType::Circle, .radius = 0.2f};
    // The end colour keeps its hue and loses its alpha, so sparks fade out instead of vanishing.
    p.colorOverLifetime.keys = {{0, from}, {1, to.withAlpha(0)}};
    p.sortingOrder = sparkOrder;
    return p;
}

// A pickup effect: one burst each time it is shown.
GameObject& burst(Scene& scene, const SpriteAtlas& atlas, std::string name, Color from, Color to) {
    auto& p = sparks(scene, atlas, std::move(name), from, to);
    p.looping = false;
    p.duration = 0.6f;
    // With no steady rate and no looping, the 16 sparks at time 0 are the whole effect. The
    // duration of 0.6 matches the longest spark lifetime.
    p.rateOverTime = 0;
    p.bursts = {{.time = 0, .count = 16}};
    return p.gameObject();
}

// Builds the head, its body and its effects, and ties the two scripts together: SnakeControl gets
// the container, the pool and the effects, while SnakeCamControl gets the head's id and the length
// text.
void snake(Scene& scene, const SpriteAtlas& atlas, SnakeCamControl& game) {
    auto& container = scene.createObject("Snake");
    auto& head = sprite(scene, atlas, "SnakeHead", names::head, &container.transform(), {0, layout::headY, 0}, headOrder);
    head.transform().setLocalScale({layout::snakeScale, layout::snakeScale, 1});
    auto& body = head.addComponent<Rigidbody2D>();
    // A kinematic body is moved by script and not by forces, and the trigger collider reports
    // contacts without pushing anything away.
    body.setBodyType(RigidbodyType2D::Kinematic);
    auto& reach = head.addComponent<CircleCollider2D>();
    reach.isTrigger = true;
    reach.radius = 0.26f;  // local units: 0.35 world units at the snake's scale
    auto& control = head.addComponent<SnakeControl>();
    control.playerY = layout::headY;
    control.parent = container.id();
    auto& length = kit::worldText(scene, head.transform(), "SnakeLength", "5",
                                  {.at = {0, 0.6f, 0}, .size = 0.36f, .color = Color::white(), .order = lengthOrder});
    // The number riding above the head is also the game's display of lives.
    game.lifesDisplay = &length;
    // The sample segment: its distance from the head is the snake's spacing.
    segment(scene, atlas, container.transform()).transform().setPosition({0, layout::headY - layout::spacing, 0});

    auto& spare = scene.createObject("SpareSegments");
    control.pool = spare.id();
    // Spares wait switched off under their own parent, which keeps them out of the snake's
    // container.
    for (int i = 0; i < layout::spareSegments; ++i) segment(scene, atlas, spare.transform()).setActive(false);
    // Makes a further segment when called. It holds the pool's id and looks the object up each
    // time, so "SpareSegments" has to exist for as long as this can run, and so does the atlas
    // captured by reference. Unlike the spares above, a segment made here is not switched off.
    control.bodyPrefab = [&atlas, pool = spare.id()](Scene& s) -> GameObject& {
        return segment(s, atlas, s.resolve(pool)->transform());
    };
    auto& bite = sparks(scene, atlas, "BiteSparks", Color::white(), palette::yellow);
    // The bite sparks start silent, with emission off. SnakeControl receives this particle system
    // itself, but the two pickup bursts as object ids.
    bite.emissionEnabled = false;
    control.killEffect = &bite;
    auto& ballBurst = burst(scene, atlas, "PickupBurst", Color::hex(0xd8fff6), palette::teal);
    auto& diamondBurst = burst(scene, atlas, "DiamondBurst", Color::white(), Color::hex(0x1e9bd7));
    control.circleParticle = ballBurst.id();
    control.diamondParticle = diamondBurst.id();
    game.snakeHead = head.id();
}

// Builds one row, with as many blocks as the game's tuning has columns. The blocks are all left at
// the row's origin, and the row starts inactive; no positions or values are chosen here.
GameObject& row(Scene& scene, const SpriteAtlas& atlas) {
    auto& root = scene.createObject("BlockRow");
    for (int i = 0; i < minigames::snake_tuning::columns; ++i) {
        auto& block = sprite(scene, atlas, "1", names::block, &root.transform(), {0, 0, 0}, blockOrder);
        block.setTag("hehe");
        // Slightly smaller than the 1.8 unit picture, so blocks set 1.8 apart keep a gap of 0.04
        // between their colliders.
        block.addComponent<BoxCollider2D>().size = {1.76f, 1.76f};
        // The number has to stay the block's first child, because it is found as child 0. Add any
        // other child after it. Its z of -0.1 brings it nearer the camera than the block.
        kit::worldText(scene, block.transform(), "Number", "1",
                       {.at = {0, 0, -0.1f}, .size = 0.8f, .color = Color::white(), .order = numberOrder});
    }
    root.setActive(false);
    return root;
}

GameObject& pickup(Scene& scene, const SpriteAtlas& atlas) {
    auto& ball = sprite(scene, atlas, "1", names::ball, nullptr, {0, 0, 0}, pickupOrder);
    ball.transform().setLocalScale({1.3f, 1.3f, 1});
    ball.setTag("Ball");
    auto& reach = ball.addComponent<CircleCollider2D>();
    reach.isTrigger = true;
    // In local units: at the scale of 1.3 it reaches 0.39 world units, beyond the drawn disc of
    // about 0.29, so a near miss still counts as a touch.
    reach.radius = 0.3f;
    auto& pop = ball.addComponent<PopIn>();
    pop.from = 0.2f;
    // Repeats the scale set above, so that the pop ends at the pickup's normal size. Change both
    // together.
    pop.to = 1.3f;
    kit::worldText(scene, ball.transform(), "Count", "1", {.at = {0, 0.45f, -0.1f}, .size = 0.32f, .color = Color::white(),
                                                           .order = numberOrder});
    ball.setActive(false);
    return ball;
}

// Divides the clips between two owners: the frame gets click, menu and game-over sounds, and the
// game script those of play.
void sounds(Scene& scene, const mini_game_sounds::Sources& sources, minigames::MiniGameFrame& frame, SnakeCamControl& game) {
    const auto clips = snake_vs_block_sounds::clips(scene.app());
    mini_game_sounds::wireFrame(frame, sources, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
    game.diamondWonSound = clips.diamondWon;
    game.ballCollectedSound = clips.ballCollected;
    game.obstacleHitSound = clips.obstacleHit;
    game.pointWon = clips.pointWon;
}

}  // namespace

void buildSnakeVsBlockScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Portrait);
    // A manager that came with the app from the loading scene stays; this one then goes.
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    // Fetched before anything is drawn, as the same atlas is passed by reference to every builder
    // below.
    const SpriteAtlas& atlas = art::atlas(scene);
    const mini_game_sounds::Sources audio = mini_game_sounds::sources(scene, layout::musicVolume);

    auto& camera = kit::mainCamera(scene, {.halfHeight = layout::cameraSize, .background = Color::hex(0x1b1f3a)});
    GameObject& cameraObject = camera.gameObject();
    // The height above the head comes from the game's own tuning, so the opening view agrees with
    // the value the scripts use. At z -10 the camera stands in front of the whole world.
    cameraObject.transform().setPosition({0, layout::headY + minigames::snake_tuning::cameraAboveHead, -10});
    auto& frame = cameraObject.addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::SnakeVsBlock);
    auto& game = cameraObject.addComponent<SnakeCamControl>();
    sounds(scene, audio, frame, game);
    game.blockSprite = atlas.get(names::block);
    game.collectableSprite = atlas.get(names::ball);
    game.diamondSprite = atlas.get(names::diamond);
    // The keys have to rise from 0 to 1. A position of 0.35 gives plain green, and one between
    // 0.35 and 0.6 a mix of green and yellow.
    game.blockColors.keys = {{0, palette::teal}, {0.35f, palette::green}, {0.6f, palette::yellow}, {0.8f, palette::orange},
                             {1, palette::pink}};

    field(scene, atlas);
    snake(scene, atlas, game);
    // The game keeps ids and not references to its rows and pickups, and these lists are how it
    // knows them.
    for (int i = 0; i < layout::rows; ++i) game.blocksGroups.push_back(row(scene, atlas).id());
    for (int i = 0; i < layout::pickups; ++i) game.eatables.push_back(pickup(scene, atlas).id());
    buildMiniGameMenus(scene, frame,
                       {.title = "SNAKE VS BLOCK",
                        .tagline = "Drag or hold the arrow keys to steer.\nEat balls, break blocks!",
                        .launchNumber = 7, .accent = palette::yellow, .scoreColor = Color::white()});
}

}  // namespace content
