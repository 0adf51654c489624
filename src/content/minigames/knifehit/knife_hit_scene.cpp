/*
 * Puts together the knife-throwing scene and hands its parts to KnifeMainScript, which runs the
 * play. The builder first gets the atlas and registers two knife factories under names; the script
 * is given those names rather than finished knives. It then places the camera, backdrop, glow,
 * target, chips and waiting spot, and stores them in the script's fields as ids or pointers.
 * Sounds and screen texts come last, because they need both the frame and the script to exist. The
 * knife's picture, its colliders and the target's rim share the measures in knife_hit_art, so a
 * change to one of those moves them together.
 */
#include "content/minigames/knifehit/knife_hit_scene.h"

#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pop_in.h"
#include "content/kit/pulse.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/minigames/knifehit/knife_hit_art.h"
#include "content/minigames/knifehit/knife_hit_sounds.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "host/receivers.h"
#include "content/main/main_scene_art.h"
#include "minigames/knifehit/knife_main_script.h"
#include "minigames/knifehit/knife_target_script.h"
#include "minigames/knifehit/knife_throwable_script.h"
#include "minigames/mini_game_frame.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/core/templates.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"

namespace content {
namespace {

using namespace rt;
using minigames::KnifeLevel;
using minigames::KnifeMainScript;
using minigames::SpeedCurve;
namespace art = knife_hit_art;
namespace names = knife_hit_art::names;

namespace layout {
// The backdrop's height is worked out from this too, so a larger view still gets covered from top
// to bottom.
constexpr float cameraSize = 8;      // world units, half the view's height
constexpr Vec3 targetAt{0, 1.3f, 0};
// Sets the length of the blade's collider as well as how deep the picture sits, so the hidden part
// of the knife and the part that touches the target stay the same length.
constexpr float tipInside = 0.4f;    // world units a stuck knife's tip is inside the rim
constexpr float knifeWaitY = -4;     // world units: its tip then waits 1.3 lower
constexpr float musicVolume = 0.35f;
constexpr const char* knifeTemplate = "Knife";
constexpr const char* startKnifeTemplate = "StartKnife";
}  // namespace layout

// Knives draw below the target, so the wood hides the 0.4 units of blade inside the rim and the
// knife looks stuck in. Chips draw over both.
enum Order { backdropOrder = -100, glowOrder = -90, knifeOrder = 5, targetOrder = 10, chipOrder = 20 };

// A knife's picture and its two colliders, placed for a knife whose origin is the target's centre:
// its tip sits tipInside within the rim below it. "Blade" is the tip that meets the target; "Hilt"
// is everything that stays out of it once the knife is in.
GameObject& knifeShape(Scene& scene, const SpriteRef& picture, std::string name, Transform* parent) {
    // With a rim of 1.7 and 0.4 inside, the tip is at y -1.3. Because the origin is the target's
    // centre, a stuck knife can share the target's position and be placed around the rim by its
    // rotation alone.
    auto& root = scene.createObject(std::move(name), parent);
    const float tip = -(art::targetRadius - layout::tipInside);
    kit::sprite(scene, "Look", picture, {.parent = &root.transform(), .at = {0, tip, 0}, .order = knifeOrder});
    auto& blade = scene.createObject("Blade", &root.transform());
    auto& bladeBox = blade.addComponent<BoxCollider2D>();
    bladeBox.size = {0.14f, layout::tipInside};
    // The box hangs down from the tip: its centre is at -1.3 - 0.2 = -1.5, so it covers -1.3 to
    // -1.7 and ends exactly at the rim.
    bladeBox.offset = {0, tip - layout::tipInside / 2};
    auto& hilt = scene.createObject("Hilt", &root.transform());
    auto& hiltBox = hilt.addComponent<BoxCollider2D>();
    // The 0.05 is a gap between the rim and the top of the hilt, which keeps the hilt of a stuck
    // knife from touching the target. The length left is 2.0 - 0.4 - 0.05 = 1.55, so the box runs
    // from -1.75 to -3.3, the end of the handle.
    const float out = art::knifeLength - layout::tipInside - 0.05f;
    hiltBox.size = {0.3f, out};
    hiltBox.offset = {0, -art::targetRadius - 0.05f - out / 2};
    return root;
}

// Registers the factories by name; nothing is created until a template is asked for. The sprite is
// captured by value because the lambdas outlive this call and its atlas reference. A thrown knife
// gets a body and a script, while one stuck from the start is just the shape, with the same
// colliders.
void templates(App& app, const SpriteAtlas& atlas) {
    const SpriteRef picture = atlas.get(names::knife);
    app.templates().add(layout::knifeTemplate, [picture](Scene& scene, Transform* parent) -> GameObject& {
        auto& knife = knifeShape(scene, picture, layout::knifeTemplate, parent);
        auto& body = knife.addComponent<Rigidbody2D>();
        // No gravity and no rotation from contacts: the knife keeps to a straight line and its tip
        // stays up until the script decides otherwise.
        body.setGravityScale(0);
        body.setFreezeRotation(true);
        body.setMass(minigames::knife_tuning::mass);
        knife.addComponent<minigames::KnifeThrowableScript>();
        return knife;
    });
    app.templates().add(layout::startKnifeTemplate, [picture](Scene& scene, Transform* parent) -> GameObject& {
        return knifeShape(scene, picture, layout::startKnifeTemplate, parent);
    });
}

// The level list: targets in turn, more knives to throw and more stuck from the start as it goes,
// and speed profiles that go from a steady turn to stops, bursts and changes of direction.
std::vector<KnifeLevel> levels(const SpriteAtlas& atlas) {
    // Twelve levels go through the six pictures twice, in the order of names::targets. The
    // remainder keeps the index inside that array if a longer list counts on past 5. In the curves
    // the first number of a key is the time, from 0 to 1, and the second is the speed, whose sign
    // gives the direction.
    auto look = [&](int i) { return atlas.get(names::targets[i % 6]); };
    return {
        {.knivesAtStart = 0, .knivesNo = 6, .anim = SpeedCurve{{0, 0.5f}}, .targetSprite = look(0)},
        {.knivesAtStart = 1, .knivesNo = 7, .anim = SpeedCurve{{0, 0.6f}}, .targetSprite = look(1)},
        {.knivesAtStart = 2, .knivesNo = 7, .anim = SpeedCurve{{0, 0.7f}, {0.5f, 0.2f}, {1, 0.7f}}, .targetSprite = look(2)},
        {.knivesAtStart = 1, .knivesNo = 8,
         .anim = SpeedCurve{{0, 0.6f}, {0.25f, -0.6f}, {0.5f, 0.6f}, {0.75f, -0.6f}, {1, 0.6f}}, .targetSprite = look(3)},
        {.knivesAtStart = 3, .knivesNo = 9,
         .anim = SpeedCurve{{0, 1}, {0.2f, 0.2f}, {0.4f, 1}, {0.6f, -0.4f}, {0.8f, 0.9f}, {1, 1}}, .targetSprite = look(4)},
        {.knivesAtStart = 2, .knivesNo = 8, .anim = SpeedCurve{{0, -0.7f}}, .targetSprite = look(5)},
        {.knivesAtStart = 3, .knivesNo = 8, .anim = SpeedCurve{{0, 0.4f}, {0.3f, 1}, {0.6f, 0.4f}, {1, 0.4f}}, .targetSprite = look(0)},
        {.knivesAtStart = 2, .knivesNo = 9, .anim = SpeedCurve{{0, -0.8f}, {0.5f, 0.8f}, {1, -0.8f}}, .targetSprite = look(1)},
        {.knivesAtStart = 4, .knivesNo = 9,
         .anim = SpeedCurve{{0, 0.9f}, {0.1f, 0}, {0.2f, 0.9f}, {0.5f, 0.9f}, {0.6f, -0.9f}, {1, -0.9f}}, .targetSprite = look(2)},
        {.knivesAtStart = 3, .knivesNo = 10, .anim = SpeedCurve{{0, 1.1f}, {0.5f, 0.3f}, {1, 1.1f}}, .targetSprite = look(3)},
        {.knivesAtStart = 4, .knivesNo = 10,
         .anim = SpeedCurve{{0, -1}, {0.25f, 1}, {0.5f, -1}, {0.75f, 1}, {1, -1}}, .targetSprite = look(4)},
        {.knivesAtStart = 5, .knivesNo = 11, .anim = SpeedCurve{{0, 1.2f}, {0.3f, -0.5f}, {0.6f, 1.2f}, {1, 1.2f}},
         .targetSprite = look(5)},
    };
}

// The body is kinematic, so the impact of a knife cannot push the board away or change its
// turning. The collider's radius is the same constant that the knife's shape is measured from; the
// two must stay equal for the blade to end at the rim. The log is just the first look, as each
// level carries its own sprite.
GameObject& target(Scene& scene, const SpriteAtlas& atlas) {
    auto& board = kit::sprite(scene, atlas, "Target", names::targets[0], {.at = layout::targetAt, .order = targetOrder});
    board.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
    board.addComponent<CircleCollider2D>().radius = art::targetRadius;
    board.addComponent<minigames::KnifeTargetScript>();
    return board;
}

// With playOnAwake and emission both off, nothing sprays by itself: chips appear when code holding
// this system asks for them. The cap of 48 limits how many can be in the air at once.
ParticleSystem& chips(Scene& scene, const SpriteAtlas& atlas) {
    auto& object = scene.createObject("Chips");
    object.transform().setEulerAngles({0, 0, 180});  // they spray down and out from the rim
    auto& p = object.addComponent<ParticleSystem>();
    p.sprite = atlas.get(names::chip);
    p.playOnAwake = false;
    p.emissionEnabled = false;
    p.maxParticles = 48;
    p.shape = {.type = ParticleShapeType::Cone, .radius = 0.2f, .angle = 60};
    p.startLifetime = {0.4f, 0.7f};
    p.startSpeed = {3, 6};
    p.startSize = {0.12f, 0.24f};
    p.startRotation = {0, 360};
    p.gravityModifier = 1.5f;
    // Chips already in the air keep their own path if the emitter is moved or turned.
    p.simulationSpace = ParticleSimulationSpace::World;
    // Chips stay solid for the first 70% of their life and fade out over the rest, so they do not
    // vanish abruptly.
    p.colorOverLifetime.keys = {{0, Color::white()}, {0.7f, Color::white()}, {1, Color::white().withAlpha(0)}};
    p.sortingOrder = chipOrder;
    return p;
}

// Splits the clips between two owners: the frame gets the click, the menu chime and the game-over
// sound, and the game script gets the throw and the two hits.
void sounds(Scene& scene, const mini_game_sounds::Sources& sources, minigames::MiniGameFrame& frame, KnifeMainScript& game) {
    const auto clips = knife_hit_sounds::clips(scene.app());
    mini_game_sounds::wireFrame(frame, sources, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
    game.goodHit = clips.goodHit;
    game.badHit = clips.badHit;
    game.knifeThrow = clips.knifeThrow;
}

// Makes a bold text without a text-table key, so what a script writes into it is not replaced by a
// translation. The zero is a placeholder until then.
UiText& number(kit::UiKit& ui, std::string name, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size, float fontSize,
               TextAnchor align) {
    auto& object = ui.rect(std::move(name), parent, anchor, at, size);
    auto& text = object.addComponent<UiText>();
    text.text = std::to_string(0);
    text.fontSize = fontSize;
    text.bold = true;
    text.alignment = align;
    return text;
}

// The menus are built first because the stage, the knife counter, the praise panel and the hint
// all hang below the game menu's canvas. They therefore show and hide with it, with no code of
// their own.
void hud(Scene& scene, const SpriteAtlas& atlas, minigames::MiniGameFrame& frame, KnifeMainScript& game) {
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "KNIFE HIT", .tagline = "Tap to throw the knife at the target.\nDon't hit the knives already in!",
         .launchNumber = 15, .accent = palette::yellow, .scoreColor = Color::white()});
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    Transform& play = menus.gameMenu->transform();
    game.stageDisplay = &number(ui, "StageText", play, {0.5f, 1}, {0, -300}, {400, 60}, 36, TextAnchor::MiddleCenter);
    game.stageDisplay->color = palette::yellow;
    auto& icon = ui.rect("KnivesIcon", play, {0, 0}, {90, 150}, {40, 120});
    auto& image = icon.addComponent<UiImage>();
    image.sprite = atlas.get(names::knife);
    image.preserveAspect = true;
    // Taps on the screen throw knives, so the decoration must not catch them.
    image.raycastTarget = false;
    game.knivesLeftDisplay = &number(ui, "KnivesLeft", play, {0, 0}, {180, 150}, {120, 70}, 52, TextAnchor::MiddleLeft);

    auto& panel = ui.rect("LevelUpPanel", play, {0.5f, 0.5f}, {0, -230}, {460, 120});  // between the target and the knife
    // The image has to be added here before the next line can fetch it to switch off its taps.
    ui.sliced(ui.image(panel, main_scene_art::names::buttonPink), main_scene_art::buttonBorder * 0.8f);
    panel.getComponent<UiImage>()->raycastTarget = false;
    panel.addComponent<PopIn>().from = 0.5f;
    auto& word = number(ui, "LevelUpText", panel.transform(), {0.5f, 0.5f}, {0, 4}, {440, 110}, 58, TextAnchor::MiddleCenter);
    word.text = "Good!";
    game.levelUpText = &word;
    // The script holds the panel by id and its text by pointer. The panel starts hidden, and its
    // PopIn grows it from half size when it is shown.
    game.levelUpPanel = panel.id();
    panel.setActive(false);
    auto& hint = ui.label("Hint", play, "TAP TO THROW", {0.5f, 0}, {0, 420}, {620, 60}, 36, Color::white());
    hint.gameObject().addComponent<Pulse>().amount = 1.08f;
    game.hint = hint.gameObject().id();
    // The watch-video button asks for a video as a thank-you; KnifeHit gives nothing for it.
    menus.watchVideoButton->getComponent<UiButton>()->onClick.addListener([] { ads::AdManager::ShowRewardVideo(); });
    // No diamonds fall in this game: its counter stays off the screen.
    for (const char* unused : {"DiamondIcon", "DiamondText"})
        if (Transform* part = play.find(unused)) part->gameObject().setActive(false);
}

}  // namespace

void buildKnifeHitScene(Scene& scene) {
    App& app = scene.app();
    // The menus choose their layout from the orientation in the frame's row, not from this call,
    // so the two must agree.
    app.screen().setOrientation(Orientation::Portrait);
    // A manager that came with the app from the loading scene stays; this one then goes.
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    // The templates and most of the sprites below draw on this atlas, so it comes before them.
    const SpriteAtlas& atlas = art::atlas(scene);
    const mini_game_sounds::Sources audio = mini_game_sounds::sources(scene, layout::musicVolume);
    templates(app, atlas);

    Camera& camera = kit::mainCamera(scene, {.halfHeight = layout::cameraSize, .background = Color::hex(0x2b2f4a)});
    Transform& view = camera.transform();
    // Being a child of the camera, the backdrop follows the view. The picture is 64 x 512 pixels
    // at 100 per unit, or 0.64 x 5.12 units. Height 16 / 5.12 * 1.05 gives a scale of about 3.28
    // and 16.8 units, 5% more than the view; width 0.64 * 40 gives 25.6 units.
    kit::sprite(scene, atlas, "Backdrop", names::backdrop, {.parent = &view, .at = {0, 0, 50}, .order = backdropOrder})
        .transform()
        .setLocalScale({40, layout::cameraSize * 2 / 5.12f * 1.05f, 1});
    auto& glow = kit::sprite(scene, atlas, "Glow", names::glow, {.at = layout::targetAt + Vec3(0, 0, 1), .order = glowOrder, .scale = 2.4f});
    glow.addComponent<Pulse>().amount = 1.06f;

    // Frame and game script share one object, which is also the one that the menu buttons call by
    // name.
    auto& controller = scene.createObject("GameController");
    auto& frame = controller.addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::KnifeHit);
    auto& game = controller.addComponent<KnifeMainScript>();
    game.levels = levels(atlas);
    // These strings must match the names registered in templates(), which is why both places use
    // the same constants.
    game.knifePrefab = layout::knifeTemplate;
    game.startKnifePrefab = layout::startKnifeTemplate;
    game.target = target(scene, atlas).id();
    auto& spawn = scene.createObject("KnifeSpawn");
    // From y -4 the tip waits at -5.3. The target's lowest point is 1.3 - 1.7 = -0.4, so the tip
    // meets the rim after 4.9 units, and after 5.3 the knife's origin is on the target's centre
    // with the blade fully in.
    spawn.transform().setPosition({0, layout::knifeWaitY, 0});
    game.defaultKnifePos = spawn.id();
    game.chips = &chips(scene, atlas);
    game.targetRadius = art::targetRadius;
    sounds(scene, audio, frame, game);
    // Comes after the fields above and fills the script's remaining ones: the displays, the praise
    // panel and the hint.
    hud(scene, atlas, frame, game);
}

}  // namespace content
