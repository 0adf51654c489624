/*
 * Assembles the ChillySki scene in code. buildChillySkiScene registers the marker, diamond and
 * popup templates, makes the sound sources, puts the frame and the game on the camera, and then
 * lets the helpers add backdrop, edges, crevasse, skier and menus. The snow and the flakes hang
 * from the camera and travel with the view, while drifts, edges and crevasse are placed in the
 * world. ChillySkiMain is wired with ids, template names, clips and pointers to the parts. The
 * camera must exist before the backdrop, and the frame and game before the menus.
 */
#include "content/minigames/chillyski/chilly_ski_scene.h"

#include <algorithm>
#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pulse.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/minigames/chillyski/chilly_ski_art.h"
#include "content/minigames/chillyski/chilly_ski_sounds.h"
#include "content/minigames/chillyski/vertical_wrap.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "host/receivers.h"
#include "minigames/camera_follow.h"
#include "minigames/chillyski/chilly_ski_bonus.h"
#include "minigames/chillyski/chilly_ski_main.h"
#include "minigames/chillyski/chilly_ski_player.h"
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
#include "runtime/ui/ui_text.h"

namespace content {
namespace {

using namespace rt;
using minigames::ChillySkiMain;
namespace art = chilly_ski_art;
namespace names = chilly_ski_art::names;
namespace tuning = minigames::chilly_ski_tuning;

namespace layout {
constexpr float cameraSize = 5;          // world units, half the view's height
constexpr float skierY = 1.4f;           // world y the skier starts at: the slope lies below it
constexpr float skierRadius = 0.22f;     // world units of its trigger
constexpr float skierMass = 1;           // kilograms: the turn's impulse of 2 is 2 units a second
constexpr float wallWidth = 0.6f;        // world units; half of it reaches into the view
// The edges run 60 units past the origin and past the course's foot, so their ends stay far
// outside a view 10 high.
constexpr float wallTop = 60, wallBottom = tuning::courseBottom - 60;  // world y
constexpr float markerReach = 0.34f;     // world units of a marker's trigger around the trunk
constexpr float diamondRadius = 0.22f;
constexpr float deathY = tuning::courseBottom - 6;  // the crevasse's middle
constexpr int driftCount = 90;
constexpr float trackWidth = 0.16f;      // world units of the skis' trail
constexpr float loopVolume = 0.55f;
constexpr float musicVolume = 0.3f;
}  // namespace layout

namespace templates {
constexpr const char* marker = "ChillySkiMarker";
constexpr const char* diamond = "ChillySkiDiamond";
constexpr const char* popup = "ChillySkiBonus";
}  // namespace templates

// Drawing order from back to front: the skier passes over tracks, pines and diamonds but under the
// snowbanks, and the popup shows above them all.
enum Order { snowOrder = -100, driftOrder = -90, shadowOrder = -80, trackOrder = -70, crevasseOrder = -60,
             treeOrder = 0, diamondOrder = 5, skierOrder = 20, bankOrder = 30, flakeOrder = 35, popupOrder = 40 };

// The templates draw from the atlas of the scene they are made in.
void registerTemplates(App& app) {
    // The names are handed to the game and the skier later, so both sides must use the same
    // constants. The trigger sits on the marker's root, which is the trunk's foot because the
    // pine's pivot is there.
    app.templates().add(templates::marker, [](Scene& scene, Transform* parent) -> GameObject& {
        const SpriteAtlas& atlas = art::atlas(scene);
        auto& root = scene.createObject("Border", parent);
        auto& reach = root.addComponent<CircleCollider2D>();
        reach.isTrigger = true;
        reach.radius = layout::markerReach;
        kit::sprite(scene, atlas, "Tree", names::pines[0], {.parent = &root.transform(), .order = treeOrder});
        kit::sprite(scene, atlas, "Shadow", names::shadow, {.parent = &root.transform(), .at = {0.1f, 0, 0.1f}, .order = shadowOrder});
        return root;
    });
    app.templates().add(templates::diamond, [](Scene& scene, Transform* parent) -> GameObject& {
        const SpriteAtlas& atlas = art::atlas(scene);
        auto& root = kit::sprite(scene, atlas, "Diamond", names::diamond, {.parent = parent, .order = diamondOrder, .scale = 0.9f});
        auto& reach = root.addComponent<CircleCollider2D>();
        reach.isTrigger = true;
        reach.radius = layout::diamondRadius;
        root.addComponent<Pulse>().amount = 1.15f;
        return root;
    });
    app.templates().add(templates::popup, [](Scene& scene, Transform* parent) -> GameObject& {
        const SpriteAtlas& atlas = art::atlas(scene);
        auto& root = kit::sprite(scene, atlas, "Popup", names::plusOne, {.parent = parent, .order = popupOrder});
        root.addComponent<minigames::ChillySkiBonus>();
        return root;
    });
}

// The view's half width on this screen, for what stands along the slope's edges.
float halfWidth(App& app) {
    // The casts avoid an integer division, which would give 0 on a portrait screen, and max keeps
    // a height of 0 from dividing. At 1080 x 1920 the aspect is 0.5625 and the half width 5 x
    // 0.5625 = 2.81 units.
    const float aspect = static_cast<float>(app.screen().width()) / static_cast<float>(std::max(1, app.screen().height()));
    return layout::cameraSize * aspect;
}

void backdrop(Scene& scene, const SpriteAtlas& atlas, Camera& camera) {
    Transform& view = camera.transform();
    // The 64 x 512 picture is 0.4 x 3.2 units at 160 pixels per unit; scaled, it covers 7.2 x
    // 10.56 against a view 10 high.
    kit::sprite(scene, atlas, "Snow", names::snow, {.parent = &view, .at = {0, 0, 30}, .order = snowOrder})
        .transform()
        .setLocalScale({18, 3.3f, 1});
    // Snow falling over the view, with it as it goes down the slope.
    auto& snowfall = scene.createObject("Snowfall", &view);
    snowfall.transform().setLocalPosition({0, layout::cameraSize + 0.3f, 2});
    // Turned half a circle so the cone opens downward from just above the view.
    snowfall.transform().setLocalEulerAngles({0, 0, 180});
    auto& flakes = snowfall.addComponent<ParticleSystem>();
    flakes.sprite = atlas.get(names::flake);
    // At 9 flakes a second and at most 12 seconds of life, about 108 are alive at once, so the cap
    // of 160 leaves room to spare.
    flakes.maxParticles = 160;
    flakes.rateOverTime = 9;
    flakes.shape = {.type = ParticleShapeType::Cone, .radius = halfWidth(scene.app()) + 0.5f, .angle = 12};
    flakes.startLifetime = {9, 12};
    flakes.startSpeed = {0.7f, 1.3f};
    flakes.startSize = {0.06f, 0.16f};
    flakes.simulationSpace = ParticleSimulationSpace::Local;
    // A touch of the sky's blue, so the flakes show against the snow.
    const Color flake = Color::hex(0xb9d6f0);
    // Flakes fade in over the first tenth of their life and out from 0.85 on, so they neither pop
    // up nor vanish at a stroke.
    flakes.colorOverLifetime.keys = {{0, flake.withAlpha(0)}, {0.1f, flake.withAlpha(0.85f)}, {0.85f, flake.withAlpha(0.85f)},
                                     {1, flake.withAlpha(0)}};
    flakes.sortingOrder = flakeOrder;
    // Soft drifts scattered down the whole course, so the snow itself is seen to stream past.
    auto& drifts = scene.createObject("Drifts");
    Random& random = scene.app().random();
    const float half = halfWidth(scene.app());
    for (int i = 0; i < layout::driftCount; ++i) {
        // Spread from 10 units below the course's foot to 6 above the skier's start, across the
        // view's width as it is when the scene is built.
        const Vec3 at{random.range(-half, half), random.range(tuning::courseBottom - 10, layout::skierY + 6), 5};
        kit::sprite(scene, atlas, "Drift", names::drift, {.parent = &drifts.transform(), .at = at, .order = driftOrder,
                                                          .scale = random.range(0.7f, 1.4f)});
    }
}

// A slope edge: its trigger straddles the screen's edge (the start sequence puts it there) and
// its snowbanks, four copies streaming past, stand on its inner side.
GameObject& wall(Scene& scene, const SpriteAtlas& atlas, const char* name, float x) {
    auto& edge = scene.createObject(name);
    // The two 60s cancel, so the middle is at courseBottom / 2 and the box below reaches exactly
    // from wallTop to wallBottom. It is centred on x, so 0.3 of its 0.6 width lies on the slope's
    // side.
    edge.transform().setPosition({x, (layout::wallTop + layout::wallBottom) / 2, 0});
    auto& box = edge.addComponent<BoxCollider2D>();
    box.isTrigger = true;
    box.size = {layout::wallWidth, layout::wallTop - layout::wallBottom};
    auto& banks = scene.createObject("Banks", &edge.transform());
    banks.addComponent<VerticalWrap>().wrapHeight = art::bankHeight;
    const bool left = x < 0;
    // The copies stand at y -6, -2, 2 and 6 and cover 16 units, 6 more than the view's 10, which
    // leaves room for a shift by a whole bank of 4.
    for (int copy = -2; copy < 2; ++copy) {
        auto& bank = kit::sprite(scene, atlas, "Bank", names::bank,
                                 {.parent = &banks.transform(),
                                  .at = {left ? art::bankWidth : -art::bankWidth, (copy + 0.5f) * art::bankHeight, -1},
                                  .order = bankOrder});
        // The pivot is the bank's inner side, so placing it 0.5 inward sets the outer side on the
        // edge. The right bank is mirrored about that pivot, which turns its bumps to the left,
        // toward the slope.
        if (!left) bank.transform().setLocalScale({-1, 1, 1});
    }
    return edge;
}
void deathZone(Scene& scene, const SpriteAtlas& atlas) {
    auto& zone = scene.createObject("Death");
    zone.transform().setPosition({0, layout::deathY, 0});
    auto& box = zone.addComponent<BoxCollider2D>();
    box.isTrigger = true;
    // The trigger is 40 wide, well past the 18 units of the three pictures at -6, 0 and 6, and its
    // height of 0.8 lies within their 1.25.
    box.size = {40, 0.8f};
    for (int i = -1; i <= 1; ++i)
        kit::sprite(scene, atlas, "Crevasse", names::crevasse, {.parent = &zone.transform(), .at = {i * 6.0f, 0, 1}, .order = crevasseOrder});
}

Rigidbody2D& skier(Scene& scene, const SpriteAtlas& atlas, const std::string& popup) {
    auto& root = kit::sprite(scene, atlas, "Player", names::skier, {.at = {0, layout::skierY, 0}, .order = skierOrder, .scale = 0.8f});
    auto& body = root.addComponent<Rigidbody2D>();
    body.setGravityScale(0);
    // With gravity off and rotation frozen, the body moves by the velocity and impulses it is
    // given, and nothing in the physics can spin the picture.
    body.setFreezeRotation(true);
    body.setMass(layout::skierMass);
    body.setInterpolation(true);
    auto& reach = root.addComponent<CircleCollider2D>();
    reach.isTrigger = true;
    // The object's scale of 0.8 shrinks its collider too, so the radius is divided by it: 0.22 /
    // 0.8 = 0.275 local, 0.22 in the world. Change the two 0.8s together.
    reach.radius = layout::skierRadius / 0.8f;
    auto& tracks = root.addComponent<TrailRenderer>();
    tracks.startWidth = layout::trackWidth;
    tracks.endWidth = layout::trackWidth * 0.6f;
    tracks.startColor = Color::hex(0x9cc7e8).withAlpha(0.9f);
    tracks.endColor = Color::hex(0xcfe3f5).withAlpha(0);
    tracks.minVertexDistance = 0.08f;
    tracks.sortingOrder = trackOrder;
    // A time of zero keeps no trail, so the skier has no tracks until the time is raised.
    tracks.setTime(0);
    root.addComponent<minigames::ChillySkiPlayer>().bonusPrefab = popup;
    return body;
}

// The games' two sources, and the skis' loop beside them on "Audio". Made before the controller:
// the frame plays the music when its start sequence runs.
struct Sources {
    mini_game_sounds::Sources shared;
    AudioSource* skis = nullptr;
};

Sources sources(Scene& scene, const chilly_ski_sounds::Clips& clips) {
    Sources out{mini_game_sounds::sources(scene, layout::musicVolume)};
    auto& object = scene.createObject("SkiLoop", &out.shared.effects->gameObject().transform());
    out.skis = &object.addComponent<AudioSource>();
    out.skis->clip = clips.skiLoop;
    out.skis->loop = true;
    out.skis->volume = layout::loopVolume;
    // Silent at first: the loop sounds once something plays this source.
    out.skis->playOnAwake = false;
    return out;
}

// Needs the frame and the game already on the camera: the menus are built for the one, and the
// hint's id is stored in the other.
void hud(Scene& scene, minigames::MiniGameFrame& frame, ChillySkiMain& game) {
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "CHILLY SKI", .tagline = "Tap to turn. Brush the pines for points,\nkeep off the snowbanks!",
         .launchNumber = 8, .accent = palette::blue, .scoreColor = palette::ink});
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    auto& hint = ui.label("Hint", menus.gameMenu->transform(), "TAP TO TURN", {0.5f, 0.5f}, {0, -330}, {620, 60}, 38,
                          palette::ink);
    hint.gameObject().addComponent<Pulse>().amount = 1.08f;
    game.hint = hint.gameObject().id();
}

}  // namespace

void buildChillySkiScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Portrait);
    // A manager that came with the app from the loading scene stays; this one then goes.
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    const SpriteAtlas& atlas = art::atlas(scene);
    registerTemplates(app);
    const auto clips = chilly_ski_sounds::clips(app);
    const Sources audio = sources(scene, clips);

    Camera& camera = kit::mainCamera(scene, {.halfHeight = layout::cameraSize, .background = Color::hex(0xeef6ff)});
    GameObject& cameraObject = camera.gameObject();
    cameraObject.addComponent<minigames::CameraFollow>();
    auto& frame = cameraObject.addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::ChillySki);
    auto& game = cameraObject.addComponent<ChillySkiMain>();
    mini_game_sounds::wireFrame(frame, audio.shared, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
    game.skiiLoop = audio.skis;
    game.bonusPoint = clips.bonusPoint;
    game.diamondWon = clips.diamondWon;
    game.collisionSound = clips.collision;
    game.skiTurn = clips.skiTurn;
    backdrop(scene, atlas, camera);

    const float half = halfWidth(app);
    game.leftWall = wall(scene, atlas, "LeftWall", -half).id();
    game.rightWall = wall(scene, atlas, "RightWall", half).id();
    deathZone(scene, atlas);
    game.bg = scene.createObject("Course").id();
    game.obstaclePrefab = templates::marker;
    game.diamondPrefab = templates::diamond;
    // Same order as names::pines, so index 0 is the pine without snow, the picture the marker
    // template starts with.
    for (const char* pine : names::pines) game.pineSprites.push_back(atlas.get(pine));
    // A pointer, unlike the ids of the walls: the body belongs to the skier's object and is valid
    // only as long as that object lives.
    game.playerRB = &skier(scene, atlas, templates::popup);
    hud(scene, frame, game);
}

}  // namespace content
