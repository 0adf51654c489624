/*
 * Assembles the playable scene: camera, backdrop, platforms, stick, hero, diamond, splash, sounds
 * and menus. buildStickHeroScene makes the atlas, the audio sources and the camera first, then
 * lets the helpers build the objects and fills StickHeroScript with their ids. Platforms and stick
 * are modelled at 0.01 world units per unit of scale, so a scale of 100 is one world unit and they
 * are sized through their transforms. The diamond, the burst and the stick's tip start inactive.
 */
#include "content/minigames/stickhero/stick_hero_scene.h"

#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pulse.h"
#include "content/main/main_scene_art.h"
#include "runtime/core/scene.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"
#include "runtime/render/sprite_atlas.h"
#include "content/kit/ui_kit.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "content/minigames/parallax.h"
#include "content/minigames/stickhero/stick_hero_art.h"
#include "content/minigames/stickhero/stick_hero_sounds.h"
#include "host/receivers.h"
#include "minigames/camera_follow.h"
#include "minigames/mini_game_frame.h"
#include "minigames/stickhero/stick_hero_player_script.h"
#include "minigames/stickhero/stick_hero_script.h"
#include "minigames/stickhero/stick_tip_script.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/polygon_collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"

namespace content {
namespace {

using namespace rt;
using minigames::StickHeroScript;
namespace art = stick_hero_art;
namespace names = stick_hero_art::names;
namespace tuning = minigames::stick_hero_tuning;

namespace layout {
// The view is 10.8 units tall. With the camera at y 1 it shows world y from -4.4 to 6.4, so the
// waterline lies 0.5 above its lower edge.
constexpr float cameraSize = 5.4f;        // world units, half the view's height
constexpr float backdropDepth = 20;       // local z of the camera's backdrop, in front of it
constexpr float surface = -1.3f;          // world y of the platforms' tops
constexpr float waterLine = -3.9f;        // world y
constexpr float cameraY = 1;              // CameraFollow puts StickHero's camera there
constexpr int platformCount = 3;
constexpr float startStickHeight = 10;    // height units: a stub at rest
constexpr float heroNose = 0.34f;         // world units the hero's nose reaches ahead of it
constexpr Vec2 heroBody{0.3f, 0.66f};     // world units of its body's trigger
constexpr float noseBottom = -0.1f;       // world units under the feet
constexpr float noseTop = 0.08f;          // world units over them: under any stick's tip at rest
constexpr float tipSize = 0.04f;          // world units
constexpr float bonusWidth = 0.24f;       // world units of the centre target
constexpr float bonusReach = 0.06f;       // world units its trigger reaches above the top
constexpr float endWidth = 0.05f;         // world units of the end marker beyond the platform
constexpr float musicVolume = 0.35f;
}  // namespace layout

// Higher orders lie in front. The sea covers the columns and the splash, so droplets seem to rise
// out of the water, while stick, diamond and hero stay in front of it.
enum Order { skyOrder = -100, sunOrder = -95, cloudOrder = -90, hillOrder = -80, columnOrder = 0, targetOrder = 2,
             splashOrder = 5, seaOrder = 8, stickOrder = 10, diamondOrder = 15, heroOrder = 20, bonusOrder = 40 };

// Position and scale are local to the parent; a null parent, as for the diamond, leaves the object
// at the scene's root.
GameObject& sprite(Scene& scene, std::string name, const SpriteAtlas& atlas, const char* picture, Transform* parent,
                   Vec3 at, int order, Vec3 scale = {1, 1, 1}) {
    auto& object = scene.createObject(std::move(name), parent);
    object.transform().setLocalPosition(at);
    object.transform().setLocalScale(scale);
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = atlas.get(picture);
    renderer.sortingOrder = order;
    return object;
}

void backdrop(Scene& scene, const SpriteAtlas& atlas, GameObject& camera) {
    Transform& view = camera.transform();
    const float z = layout::backdropDepth;
    // The picture is 0.32 x 2.56 units, so this scale makes it about 8.3 x 13.8, taller than the
    // view's 10.8.
    sprite(scene, "Sky", atlas, names::sky, &view, {0, 0, z + 2}, skyOrder, {26, 5.4f, 1});
    sprite(scene, "Sun", atlas, names::sun, &view, {1.5f, 3.9f, z + 1}, sunOrder);
    // As the camera's child the sea needs a local height: -3.9 - 1 = -4.9. Its one unit of height,
    // scaled by 1.7, then reaches down to -6.6, past the view's edge at -5.4.
    sprite(scene, "Sea", atlas, names::sea, &view, {0, layout::waterLine - layout::cameraY, z - 12}, seaOrder, {2.4f, 1.7f, 1});

    // Unlike the sky, sun and sea, these layers are root objects and do not ride on the camera;
    // Parallax is left to move them.
    auto layer = [&](const char* name, float follow, float wrap) -> Transform& {
        auto& root = scene.createObject(name);
        root.transform().setPosition({0, 0, z - 10});
        auto& drift = root.addComponent<Parallax>();
        drift.follow = follow;
        drift.wrapWidth = wrap;
        return root.transform();
    };
    // A hill is 800 / 200 * 2.2 = 8.8 units wide, equal to the copies' spacing and the wrap width.
    // The copies therefore touch, and a shift by one wrap puts one where its neighbour stood. The
    // scale, the spacing and the wrap have to change together.
    Transform& hills = layer("Hills", 0.85f, 8.8f);
    for (int copy = 0; copy < 2; ++copy)
        sprite(scene, "Hill", atlas, names::hills, &hills, {copy * 8.8f, -5.4f, 0}, hillOrder, {2.2f, 2.2f, 1});
    Transform& clouds = layer("Clouds", 0.93f, 9);
    for (int copy = 0; copy < 2; ++copy) {
        sprite(scene, "Cloud", atlas, names::cloud, &clouds, {copy * 9 - 1.7f, 5.6f, 0}, cloudOrder);
        sprite(scene, "Cloud", atlas, names::cloud, &clouds, {copy * 9 + 2.2f, 3.2f, 0}, cloudOrder, {0.75f, 0.75f, 1});
    }
}

// A platform: its top at its origin, the column hanging from it; child 0 marks its far end, child
// 1 is the centre target. The rules stretch it on x and keep those two at their size.
GameObject& platform(Scene& scene, const SpriteAtlas& atlas) {
    // The collider and the column are 0.01 wide at scale 1, so the right edge stays at local x
    // 0.005 whatever the root's x scale.
    auto& root = scene.createObject("Platform");
    root.transform().setLocalPosition({0, layout::surface, 0});
    auto& body = root.addComponent<BoxCollider2D>();
    body.size = {0.01f, art::columnHeight};
    body.offset = {0, -art::columnHeight / 2 - 0.01f};

    auto& end = scene.createObject("PlatformEnd", &root.transform());
    end.transform().setLocalPosition({0.005f, 0, 0});
    auto& endBox = end.addComponent<BoxCollider2D>();
    // At its own size the marker starts at the platform's edge and reaches 0.05 beyond it, from
    // 0.01 above the surface to 0.31 below, where the hero's nose passes.
    endBox.size = {layout::endWidth, 0.32f};
    endBox.offset = {layout::endWidth / 2, -0.15f};

    auto& target = sprite(scene, "Bonus", atlas, names::target, &root.transform(), {0, 0, 0}, targetOrder);
    auto& targetBox = target.addComponent<BoxCollider2D>();
    targetBox.isTrigger = true;
    // From 0.08 under the top (where a flat stick's tip lies) to bonusReach over it.
    targetBox.size = {layout::bonusWidth, 0.08f + layout::bonusReach};
    // This gives (0.06 - 0.08) / 2 + 0.035 = 0.025. The 0.035 cancels the drop set on the next
    // line, so the centre lies at -0.01 and the 0.14 tall box spans -0.08 to 0.06 around the
    // surface.
    targetBox.offset = {0, (layout::bonusReach - 0.08f) / 2 + 0.035f};
    target.transform().setLocalPosition({0, -0.035f, 0});

    // Created after the marker and the target, which have to remain children 0 and 1. The x scale
    // narrows the 0.32 wide picture to the collider's 0.01.
    sprite(scene, "Column", atlas, names::column, &root.transform(), {0, 0, 0.1f}, columnOrder,
           {0.01f / art::columnWidth, 1, 1});
    return root;
}

GameObject& stick(Scene& scene, const SpriteAtlas& atlas) {
    auto& root = scene.createObject("Stick");
    // The y scale is the stick's height in units of 0.01: 10 gives a stub of 0.1 world units, 250
    // would give 2.5.
    root.transform().setLocalScale({1, layout::startStickHeight, 1});
    auto& body = root.addComponent<Rigidbody2D>();
    // Kinematic, so neither gravity nor contacts push the stick about.
    body.setBodyType(RigidbodyType2D::Kinematic);
    body.setInterpolation(true);
    const float unit = 0.01f;  // world units of one height unit
    auto& tip = scene.createObject("Tip", &root.transform());
    // One height unit up in local space is the stick's upper end at any root scale: 0.01 * 10 =
    // 0.1 at the start.
    tip.transform().setLocalPosition({art::stickWidth / 2, unit, 0});
    auto& tipBox = tip.addComponent<BoxCollider2D>();
    tipBox.isTrigger = true;
    tipBox.size = {layout::tipSize, layout::tipSize};
    tip.addComponent<minigames::StickTipScript>().keepSize(layout::startStickHeight);
    tip.setActive(false);
    sprite(scene, "StickBody", atlas, names::stick, &root.transform(), {0, 0, 0}, stickOrder,
           {art::stickWidth / art::stickWidth, unit / art::stickLength, 1});
    return root;
}

// Builds the looping 0.32 s walk. The paths name objects below the one carrying the Animator, so
// they have to match the Pose, LegFront, LegBack and Body that hero() creates.
std::shared_ptr<const AnimatorController> walkController() {
    constexpr float t = 0.32f;
    auto swing = [](float sign) {
        // From rest the leg swings 28 degrees one way at 0.08 s and the other way at 0.24 s. The
        // last key equals the first, so the loop closes without a jump, and the sign sets the two
        // legs against each other.
        return std::vector<Keyframe<Vec3>>{{0, {0, 0, 0}},
                                           {t * 0.25f, {0, 0, 28 * sign}, KeyInterp::Smooth},
                                           {t * 0.5f, {0, 0, 0}},
                                           {t * 0.75f, {0, 0, -28 * sign}, KeyInterp::Smooth},
                                           {t, {0, 0, 0}}};
    };
    // The body rises by 0.018 twice a cycle, each time the legs are furthest apart. Its low point
    // of 0.11 is the height hero() gives it; with different values it would jump as the walk
    // starts.
    auto walk = AnimationClip::Builder("walk", t)
                    .loop()
                    .rotation("Pose/LegFront", swing(1))
                    .rotation("Pose/LegBack", swing(-1))
                    .position("Pose/Body", {{0, {0, 0.11f, 0}},
                                            {t * 0.25f, {0, 0.128f, 0}, KeyInterp::Smooth},
                                            {t * 0.5f, {0, 0.11f, 0}},
                                            {t * 0.75f, {0, 0.128f, 0}, KeyInterp::Smooth},
                                            {t, {0, 0.11f, 0}}})
                    .build();
    auto controller = std::make_shared<AnimatorController>();
    controller->addState({.name = "walk", .clip = walk});
    controller->defaultState = "walk";
    return controller;
}

GameObject& hero(Scene& scene, const SpriteAtlas& atlas) {
    // With the platform's right edge at E, the root stands at E - 0.26 and the nose, 0.34 ahead,
    // reaches E + 0.08, right across the 0.05 wide end marker.
    auto& root = scene.createObject("Player");
    // Its nose already on the first platform's end, so that the first step does not end a crossing.
    root.transform().setPosition({tuning::firstPlatformX + tuning::firstPlatformScale * 0.005f - layout::heroNose + 0.08f,
                                  layout::surface, 0});
    auto& body = root.addComponent<Rigidbody2D>();
    // The shape is only a trigger, so no platform would hold the hero up; without gravity it stays
    // at the surface.
    body.setGravityScale(0);
    body.setFreezeRotation(true);
    body.setInterpolation(true);
    auto& script = root.addComponent<minigames::StickHeroPlayerScript>();
    // The body, and a nose ahead of the feet that meets what the hero walks into first.
    auto& shape = root.addComponent<PolygonCollider2D>();
    shape.isTrigger = true;
    const float half = layout::heroBody.x / 2, top = layout::heroBody.y;
    // The outline is an L: a body 0.3 wide and 0.66 high, and a low nose out to x 0.34. Reaching
    // 0.1 under the feet, the nose can overlap the end markers, whose boxes lie almost wholly
    // below the surface.
    shape.points = {{-half, layout::noseBottom}, {layout::heroNose, layout::noseBottom}, {layout::heroNose, layout::noseTop},
                    {half, layout::noseTop}, {half, top}, {-half, top}};
    script.shape = &shape;

    auto& pose = scene.createObject("Pose", &root.transform());
    script.pose = pose.id();
    // A leg picture is 26 / 200 = 0.13 units tall and hangs from its top, so at y 0.13 it reaches
    // down to the surface. The orders put this leg behind the body and the other in front.
    script.legBack = sprite(scene, "LegBack", atlas, names::heroLeg, &pose.transform(), {-0.06f, 0.13f, 0}, heroOrder - 1).id();
    script.body = sprite(scene, "Body", atlas, names::heroBody, &pose.transform(), {0, 0.11f, 0}, heroOrder)
                      .getComponent<SpriteRenderer>();
    script.legFront = sprite(scene, "LegFront", atlas, names::heroLeg, &pose.transform(), {0.06f, 0.13f, 0}, heroOrder + 1).id();
    auto& animator = root.addComponent<Animator>();
    animator.setController(walkController());
    // Off at first, so the hero stands with straight legs until the animator is enabled.
    animator.setEnabled(false);
    return root;
}

ParticleSystem& splash(Scene& scene, const SpriteAtlas& atlas) {
    auto& object = scene.createObject("WaterSplash");
    // At y -4.9 the source lies below the view's lower edge of -4.4, so droplets come into sight
    // already rising.
    object.transform().setPosition({0, layout::waterLine - 1, 0});
    auto& p = object.addComponent<ParticleSystem>();
    p.sprite = atlas.get(names::droplet);
    p.emissionEnabled = false;
    p.rateOverTime = 50;
    p.shape = {.type = ParticleShapeType::Cone, .radius = 0.3f, .angle = 22};
    // Fast enough to burst up out of the sea from where the falling hero is by then.
    p.startLifetime = {0.9f, 1.4f};
    p.startSpeed = {8, 11.5f};
    p.startSize = {0.12f, 0.3f};
    p.gravityModifier = 1.2f;
    p.simulationSpace = ParticleSimulationSpace::World;
    p.colorOverLifetime.keys = {{0, Color::white()}, {0.8f, Color::hex(0xcfeaff)}, {1, Color::hex(0xcfeaff).withAlpha(0)}};
    p.sortingOrder = splashOrder;
    return p;
}

void sounds(Scene& scene, const mini_game_sounds::Sources& sources, minigames::MiniGameFrame& frame, StickHeroScript& game) {
    const auto clips = stick_hero_sounds::clips(scene.app());
    // The frame and the script share clips: stickFalling is also the menu's sound, and gameOver
    // goes to both.
    mini_game_sounds::wireFrame(frame, sources, {.click = clips.click, .menuIn = clips.stickFalling, .gameOver = clips.gameOver});
    game.stickFalling = clips.stickFalling;
    game.stickFallen = clips.stickFallen;
    game.diamondWon = clips.diamondWon;
    game.bonusPoint = clips.bonusPoint;
    game.gameOver = clips.gameOver;
    game.dropIntheWater = clips.dropIntheWater;
}

void hud(Scene& scene, minigames::MiniGameFrame& frame, StickHeroScript& game) {
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "STICK HERO", .tagline = "Hold to grow the stick, let go to drop it.\nTap while crossing to flip for diamonds!",
         .launchNumber = 2, .accent = palette::yellow, .scoreColor = palette::ink});
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    auto& hint = ui.label("Hint", menus.gameMenu->transform(), "HOLD TO GROW THE STICK", {0.5f, 0.5f}, {0, 230}, {620, 60}, 36,
                          palette::ink);
    hint.gameObject().addComponent<Pulse>().amount = 1.08f;
    game.hint = hint.gameObject().id();
    // The watch-video button asks for a video as a thank-you; StickHero gives nothing for it.
    menus.watchVideoButton->getComponent<UiButton>()->onClick.addListener([] { ads::AdManager::ShowRewardVideo(); });

    auto& cover = ui.canvas("Pozadina", 90);
    auto& fill = ui.rect("Fill", cover.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Stretching replaces the zero size given above, so the cover fills its canvas. Its colour is
    // the sky's middle one.
    fill.getComponent<UiRect>()->stretch();
    fill.addComponent<UiImage>().color = Color::hex(0xa9dcf0);
    game.Pozadina = cover.id();
}

}  // namespace

void buildStickHeroScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Portrait);
    // A manager that came with the app from the loading scene stays; this one then goes.
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    const SpriteAtlas& atlas = art::atlas(scene);
    const mini_game_sounds::Sources audio = mini_game_sounds::sources(scene, layout::musicVolume);

    auto& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, layout::cameraY, -10});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.orthographicSize = layout::cameraSize;
    camera.backgroundColor = Color::hex(0xffd9b0);
    cameraObject.addComponent<minigames::CameraFollow>().stickHero = true;
    // The frame and the script have to exist before sounds() and hud(), which wire clips, menus
    // and ids into them.
    auto& frame = cameraObject.addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::StickHero);
    auto& game = cameraObject.addComponent<StickHeroScript>();
    sounds(scene, audio, frame, game);
    backdrop(scene, atlas, cameraObject);

    // All three start at the same spot and only 0.01 wide; spreading and widening them is left to
    // the rules.
    for (int i = 0; i < layout::platformCount; ++i) game.platforms.push_back(platform(scene, atlas).id());
    game.platformYpos = layout::surface;
    game.stick = stick(scene, atlas).id();
    game.player = hero(scene, atlas).id();
    auto& diamond = sprite(scene, "Diamond", atlas, names::diamond, nullptr, {0, tuning::diamondY, 0}, diamondOrder);
    diamond.addComponent<CircleCollider2D>().isTrigger = true;
    diamond.getComponent<CircleCollider2D>()->radius = 0.15f;
    diamond.addComponent<Pulse>().amount = 1.15f;
    diamond.setActive(false);
    game.collectableDiamond = diamond.id();
    auto& burst = sprite(scene, "BonusEffect", atlas, names::perfect, nullptr, {0, 0, -1}, bonusOrder);
    burst.setActive(false);
    game.bonus = burst.id();
    // A pointer to the component, not an id like those above, so it is valid only while the
    // WaterSplash object exists.
    game.waterParticle = &splash(scene, atlas);
    hud(scene, frame, game);
}

}  // namespace content
