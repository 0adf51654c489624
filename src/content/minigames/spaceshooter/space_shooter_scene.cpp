/*
 * Sets up the playfield once, when the scene is built, and leaves the playing to scripts. The
 * helpers create objects and write their ids, sprites, clips or material into the
 * SpaceShooterScript on the player, which is the state they share. So the player, its
 * MiniGameFrame and the script are made before the helpers run, and the camera before the backdrop
 * that hangs from it. Bullets, meteors and explosions are created up front, switched off and
 * listed for the script. Every collider here is a trigger, so things overlap and are reported
 * instead of pushing each other apart.
 */
#include "content/minigames/spaceshooter/space_shooter_scene.h"

#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pulse.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "content/minigames/spaceshooter/space_shooter_art.h"
#include "content/minigames/spaceshooter/space_shooter_sounds.h"
#include "host/receivers.h"
#include "minigames/camera_follow.h"
#include "minigames/mini_game_frame.h"
#include "minigames/spaceshooter/bullet_script.h"
#include "minigames/spaceshooter/meteor_script.h"
#include "minigames/spaceshooter/space_shooter_bot_edge.h"
#include "minigames/spaceshooter/space_shooter_script.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/render_device.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"

namespace content {
namespace {

using namespace rt;
using minigames::SpaceShooterScript;
namespace art = space_shooter_art;
namespace names = space_shooter_art::names;

namespace layout {
// Centred on 0, the view shows y from -10 to 10. The heights below are chosen against that, so a
// change here means going over them too.
constexpr float cameraSize = 10;       // world units, half the view's height
constexpr float shipY = -6.5f;         // world units
constexpr float spawnY = 12;           // world units, above the view
constexpr float topEdgeY = 11;         // world units
constexpr float bottomEdgeY = -12.5f;  // world units, below the view and the ship's reach
// pools() creates this many of each in advance and nothing here adds more later, so these numbers
// bound what the game is given.
constexpr int bulletPool = 12;
constexpr int meteorPool = 8;
constexpr int explosionPool = 6;
// The quad is turned 90 degrees, hence the swapped sides. 24 covers the view's height of 20 with 2
// to spare at each end, and 16 covers screens up to 0.8 times as wide as they are high.
constexpr Vec2 starsSize{24, 16};      // world units: the screen's height, then its width
constexpr float musicVolume = 0.35f;
}  // namespace layout

// Higher numbers are drawn in front. The flame sits just under the ship so that the hull hides its
// root, the wreck's smoke lies over the ship, and explosions cover meteors and bullets but not the
// ship.
enum Order { backdropOrder = -100, planetOrder = -95, starsOrder = -90, bulletOrder = 5, meteorOrder = 10,
             explosionOrder = 15, flameOrder = 19, shipOrder = 20, smokeOrder = 22 };

// Keeps a texture the scene made for itself and gives it back with the scene.
class OwnedTexture : public Component {
public:
    // Set by backdrop() straight after the component is added. The stars' material only refers to
    // the texture by id, so this component is what ties its release to the end of the Stars
    // object.
    TextureId texture = TextureId::None;

protected:
    void onDestroy() override { app().graphics().destroyTexture(texture); }
};

// Everything made here is a child of the camera and so keeps its place on the screen when the
// camera shakes, while the ship, bullets and meteors stay in the world and seem to jolt.
void backdrop(Scene& scene, const SpriteAtlas& atlas, GameObject& camera, SpaceShooterScript& game) {
    Transform& view = camera.transform();
    // The scale set afterwards stretches the picture over the view: 10 * 2 / 5.12 * 1.05 is about
    // 4.10, which makes a picture 5.12 units tall 21 units high, 5% more than the view, so no gap
    // shows at the rims.
    kit::sprite(scene, atlas, "Backdrop", names::backdrop, {.parent = &view, .at = {0, 0, 60}, .order = backdropOrder})
        .transform()
        .setLocalScale({40, layout::cameraSize * 2 / 5.12f * 1.05f, 1});
    kit::sprite(scene, atlas, "Planet", names::planet, {.parent = &view, .at = {2.6f, 6.2f, 55}, .order = planetOrder, .scale = 1.1f});

    // The stars: a quad turned a quarter so that the texture's x runs up the screen, scrolled by
    // the controller's texture offset.
    App& app = scene.app();
    auto& stars = scene.createObject("Stars", &view);
    stars.transform().setLocalPosition({0, 0, 50});
    stars.transform().setLocalEulerAngles({0, 0, 90});
    auto& owner = stars.addComponent<OwnedTexture>();
    // Repeat lets the offset run past the tile's edge and start over without a break; with a
    // clamped texture the scroll would smear the border pixels.
    owner.texture = app.graphics().createTexture(art::starTile(), TextureFilter::Linear, TextureWrap::Repeat);
    auto& renderer = stars.addComponent<MeshRenderer>();
    renderer.sharedMesh = Mesh::quad(layout::starsSize);
    // The script and the renderer must hold the same material object. With a copy in either place,
    // the script would move an offset that is never drawn.
    game.bgMat = makeMaterial(Material::transparent(Color::white(), owner.texture));
    renderer.setSharedMaterial(game.bgMat);
    renderer.sortingOrder = starsOrder;
}

// Adds a one-shot puff to an object, scaled by its arguments: size and speed are upper limits,
// with sizes drawn from half of the limit up and speeds from 0.4 of it. A call with size 0.9 and
// speed 4 gives sizes of 0.45 to 0.9 and speeds of 1.6 to 4. The system is returned so that the
// caller can adjust it.
ParticleSystem& burst(GameObject& object, const SpriteAtlas& atlas, int count, float size, float speed) {
    auto& p = object.addComponent<ParticleSystem>();
    p.sprite = atlas.get(names::puff);
    p.looping = false;
    p.duration = 1;
    p.playOnAwake = true;
    // Nothing trickles out over time: the full count leaves at time 0. The longest-lived puff is
    // gone after 0.7 seconds, within the duration of 1.
    p.rateOverTime = 0;
    p.bursts = {{0, count}};
    p.maxParticles = count;
    p.shape = {.type = ParticleShapeType::Circle, .radius = 0.3f};
    p.startLifetime = {0.35f, 0.7f};
    p.startSpeed = {speed * 0.4f, speed};
    p.startSize = {size * 0.5f, size};
    p.startRotation = {0, 360};
    p.simulationSpace = ParticleSimulationSpace::World;
    p.sizeOverLifetime.keys = {{0, 0.6f}, {0.25f, 1}, {1, 0.2f}};
    p.colorOverLifetime.keys = {{0, Color::white()}, {0.5f, palette::orange}, {1, palette::pinkDark.withAlpha(0)}};
    // The ship's own death uses this order too, so its puffs are drawn behind the ship.
    p.sortingOrder = explosionOrder;
    return p;
}

// Gives the player its two children. The order of creation fixes their child indexes, and only the
// exhaust's id is stored in the script, so the wreck is known by its place as first child. Adding
// a child before it, or swapping the two blocks, would shift that.
void ship(Scene& scene, const SpriteAtlas& atlas, GameObject& player, SpaceShooterScript& game) {
    // Child 0: the smoke of the wreck, shown once the ship is gone.
    auto& wreck = scene.createObject("Wreck", &player.transform());
    auto& smoke = wreck.addComponent<ParticleSystem>();
    smoke.sprite = atlas.get(names::smoke);
    smoke.rateOverTime = 12;
    // At 12 puffs a second living at most 1.4 seconds, about 17 are alive at once, so this limit
    // does not cut the stream short.
    smoke.maxParticles = 32;
    smoke.shape = {.type = ParticleShapeType::Cone, .radius = 0.3f, .angle = 20};
    smoke.startLifetime = {0.8f, 1.4f};
    smoke.startSpeed = {0.8f, 1.6f};
    smoke.startSize = {0.5f, 1.1f};
    smoke.startRotation = {0, 360};
    smoke.simulationSpace = ParticleSimulationSpace::World;
    smoke.colorOverLifetime.keys = {{0, Color::white()}, {1, Color::white().withAlpha(0)}};
    smoke.sortingOrder = smokeOrder;
    wreck.setActive(false);
    // Child 1: the flame, flickering under the ship.
    auto& flame = kit::sprite(scene, atlas, "Exhaust", names::flame, {.parent = &player.transform(), .at = {0, -0.72f, 0}, .order = flameOrder});
    flame.addComponent<Pulse>().amount = 1.18f;
    game.exhaust = flame.id();
}

// Fills the script's lists with ids of inactive objects. Each one is fully equipped before it is
// switched off, so that using it later needs no new components.
void pools(Scene& scene, const SpriteAtlas& atlas, SpaceShooterScript& game) {
    for (int i = 0; i < layout::bulletPool; ++i) {
        auto& bullet = kit::sprite(scene, atlas, "Bullet", names::bullet, {.order = bulletOrder, .scale = 1.3f});
        bullet.setTag("Ball");
        auto& body = bullet.addComponent<Rigidbody2D>();
        body.setGravityScale(0);
        body.setFreezeRotation(true);
        auto& box = bullet.addComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.2f, 0.8f};  // 0.26 x 1.04 world units at the bullet's scale
        bullet.addComponent<minigames::BulletScript>();
        bullet.setActive(false);
        game.bullets.push_back(bullet.id());
    }
    for (int i = 0; i < layout::meteorPool; ++i) {
        // All meteors start with the first look; the script receives the full set of looks and the
        // diamond further down.
        auto& meteor = kit::sprite(scene, atlas, "Meteor", names::meteors[0], {.order = meteorOrder});
        meteor.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
        auto& circle = meteor.addComponent<CircleCollider2D>();
        circle.isTrigger = true;
        circle.radius = art::meteorRadius;
        meteor.addComponent<minigames::MeteorScript>();
        meteor.setActive(false);
        game.meteors.push_back(meteor.id());
    }
    for (int i = 0; i < layout::explosionPool; ++i) {
        auto& effect = scene.createObject("Explosion");
        burst(effect, atlas, 14, 0.9f, 4);
        effect.setActive(false);
        game.meteorExplosionParticles.push_back(effect.id());
    }
    auto& death = scene.createObject("PlayerDeath");
    // Only one of these is needed, as there is one ship. It is larger and faster than a meteor's
    // burst: 40 puffs of size 0.8 to 1.6 at speeds of 2.8 to 7.
    burst(death, atlas, 40, 1.6f, 7).maxParticles = 40;
    death.setActive(false);
    game.playerDeath = death.id();
    for (const char* look : names::meteors) game.meteorSprites.push_back(atlas.get(look));
    game.diamondSprite = atlas.get(names::diamond);
}

// Places the two trigger strips and the spawn point. The top strip spans y 10.5 to 11.5, just
// outside the view, and has no body of its own because the bullets bring theirs. MeteorSpawn at 12
// is above it, so a meteor coming down from there crosses the strip on its way in.
void edges(Scene& scene, SpaceShooterScript& game) {
    auto& top = scene.createObject("Edge");
    top.transform().setPosition({0, layout::topEdgeY, 0});
    auto& topBox = top.addComponent<BoxCollider2D>();
    topBox.isTrigger = true;
    topBox.size = {40, 1};
    // The bottom edge moves with nothing, but has a body so that the kinematic meteors meet it.
    auto& bottom = scene.createObject("BottomEdge");
    bottom.transform().setPosition({0, layout::bottomEdgeY, 0});
    auto& body = bottom.addComponent<Rigidbody2D>();
    body.setGravityScale(0);
    body.setFreezeRotation(true);
    auto& bottomBox = bottom.addComponent<BoxCollider2D>();
    bottomBox.isTrigger = true;
    // The strip spans y -13.25 to -11.75, so its upper side is 1.75 units below the view and a
    // meteor reaches it out of sight.
    bottomBox.size = {40, 1.5f};
    bottom.addComponent<minigames::SpaceShooterBotEdge>();
    auto& spawn = scene.createObject("MeteorSpawn");
    spawn.transform().setPosition({0, layout::spawnY, 0});
    game.meteorParent = spawn.id();
}

// Splits the clips by user: the frame takes the three that belong to its menus and the end of a
// run, the script the six that belong to play.
void sounds(Scene& scene, const mini_game_sounds::Sources& sources, minigames::MiniGameFrame& frame, SpaceShooterScript& game) {
    const auto clips = space_shooter_sounds::clips(scene.app());
    mini_game_sounds::wireFrame(frame, sources, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
    game.impactIn = clips.impactIn;
    game.shootingSound = clips.shooting;
    game.rockHit = clips.rockHit;
    game.rockDestroyed = clips.rockDestroyed;
    game.diamondWon = clips.diamondWon;
    game.lifeLost = clips.lifeLost;
}

// Builds the menus first, because the lives counter and the hint hang from the game menu they
// return.
void hud(Scene& scene, const SpriteAtlas& atlas, minigames::MiniGameFrame& frame, SpaceShooterScript& game) {
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "SPACE SHOOTER", .tagline = "Drag to fly, hold to fire.\nBreak the meteors, catch the diamonds!",
         .launchNumber = 5, .accent = palette::yellow, .scoreColor = Color::white()});
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    Transform& play = menus.gameMenu->transform();
    auto& heart = ui.rect("LivesIcon", play, {1, 1}, {-150, -160}, {62, 56});
    auto& image = heart.addComponent<UiImage>();
    image.sprite = atlas.get(names::heart);
    image.preserveAspect = true;
    // The heart takes no touches, so a drag that begins on it is not caught by the picture.
    image.raycastTarget = false;
    auto& lives = ui.rect("LivesText", play, {1, 1}, {-40, -160}, {100, 60});
    auto& text = lives.addComponent<UiText>();
    // Taken from the tuning constant, so the first number shown follows any change to the starting
    // lives.
    text.text = std::to_string(minigames::space_shooter_tuning::startLives);
    text.fontSize = 44;
    text.bold = true;
    text.alignment = TextAnchor::MiddleLeft;
    // A plain pointer, unlike the ids stored elsewhere, so it holds only while the LivesText
    // object exists.
    game.livesDisplay = &text;
    auto& hint = ui.label("Hint", play, "DRAG TO FLY, HOLD TO FIRE", {0.5f, 0}, {0, 430}, {640, 60}, 34, Color::white());
    hint.gameObject().addComponent<Pulse>().amount = 1.08f;
    hint.gameObject().setActive(false);
    game.hint = hint.gameObject().id();
}

}  // namespace

// Runs in order of dependence: the atlas and audio sources first, then the camera, then the player
// with its frame and script, and last the helpers that write into them.
void buildSpaceShooterScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Portrait);
    // A manager that came with the app from the loading scene stays; this one then goes.
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    const SpriteAtlas& atlas = art::atlas(scene);
    const mini_game_sounds::Sources audio = mini_game_sounds::sources(scene, layout::musicVolume);

    auto& anchor = scene.createObject("CameraAnchor");
    Camera& camera = kit::mainCamera(scene, {.halfHeight = layout::cameraSize, .background = Color::hex(0x0b1030)});
    auto& follow = camera.gameObject().addComponent<minigames::CameraFollow>();
    // The camera rests on the anchor, so that a shake settles back where it began.
    follow.player = anchor.id();
    follow.smoothTimeX = follow.smoothTimeY = 0.12f;

    auto& player = kit::sprite(scene, atlas, "Player", names::ship, {.at = {0, layout::shipY, 0}, .order = shipOrder});
    auto& body = player.addComponent<Rigidbody2D>();
    body.setGravityScale(0);
    body.setFreezeRotation(true);
    auto& hitBox = player.addComponent<CircleCollider2D>();
    hitBox.isTrigger = true;
    hitBox.radius = art::shipRadius;
    auto& frame = player.addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::SpaceShooter);
    auto& game = player.addComponent<SpaceShooterScript>();
    ship(scene, atlas, player, game);
    sounds(scene, audio, frame, game);
    backdrop(scene, atlas, camera.gameObject(), game);
    pools(scene, atlas, game);
    edges(scene, game);
    hud(scene, atlas, frame, game);
}

}  // namespace content
