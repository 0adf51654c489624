/*
 * Registers the scene templates of the weapon stage and lays the ammo and key-help overlay on the
 * game canvas. Registration only stores builders: buildStage and the weapon lambdas run later,
 * when a template is built into a scene. buildStage makes the counters and the bench toggles
 * through the small sprite, label and toggle helpers, then hands the resulting ids and text
 * pointers to the stage component, which works on them from then on. buildWeaponHud runs
 * separately against a canvas that already exists, and leaves its help panel's id in state kept
 * per App.
 */
#include "content/weapons/weapon_stage.h"

#include <string>

#include "content/kit/palette.h"
#include "content/kit/ui_kit.h"
#include "runtime/ui/ui_image.h"
#include "content/main/main_scene_art.h"
#include "content/main/weapon_roster.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_stage_art.h"
#include "content/weapons/weapon_template.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"
#include "weapons/toy_inst.h"
#include "weapons/weapon_keys.h"

namespace content {
namespace {

using namespace rt;
namespace art = weapon_stage_art;

constexpr const char* stageTemplate = "ToyInst";
constexpr float toggleY = -3.95f;         // world units: on the bench, below the weapon
constexpr float firstToggleX = -4.1f;     // from the detector (just off the screen's right edge)
// Larger than toggleSize, so neighbouring faces keep 1.45 - 1.15 = 0.3 units between them and
// their colliders do not overlap.
constexpr float toggleStep = -1.45f;      // world units between the toggles, leftwards
constexpr float toggleSize = 1.15f;       // world units across a toggle's face
constexpr Vec3 counterAt{1.85f, 0.8f, 0};  // from the screen's lower left corner
constexpr int stageOrder = 80;            // the stage's own sprites, over the weapon
constexpr Color lcd = Color::hex(0x7cff9c);

// Scales the picture evenly so that its longer side measures size in the parent's units: a 2 by 1
// picture asked for at 0.5 gets the scale 0.25 and shows as 0.5 by 0.25.
GameObject& sprite(Scene& scene, Transform& parent, std::string name, const char* picture, Vec3 at, float size,
                   int order) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(at);
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = art::weaponStageAtlas(scene).get(picture);
    renderer.sortingOrder = order;
    // With no such picture in the atlas the object is still made, draws nothing and keeps its
    // scale of one.
    if (renderer.sprite) {
        const float across = std::max(renderer.sprite->worldSize().x, renderer.sprite->worldSize().y);
        // The lower bound keeps the division finite for a picture without extent.
        object.transform().setLocalScale(Vec3(size / std::max(across, 0.01f)));
    }
    return object;
}

// The returned reference belongs to the new object, so a caller that keeps its address depends on
// that object staying alive.
TextMesh& label(Scene& scene, Transform& parent, std::string name, std::string value, Vec3 at, float size, Color color,
                int order) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(at);
    auto& mesh = object.addComponent<TextMesh>();
    mesh.text = std::move(value);
    mesh.characterSize = size;
    mesh.color = color;
    mesh.anchor = TextAnchor::MiddleCenter;
    mesh.alignment = TextAlign::Center;
    mesh.sortingOrder = order;
    return mesh;
}

struct Toggle {
    ObjectId id;
    // Stays a default id for "build", which has no lamp.
    ObjectId lamp;
};

// Index 0 is nearest the detector and higher ones go left: index 3 sits at -4.1 - 3 * 1.45 =
// -8.45.
Toggle toggle(Scene& scene, Transform& parent, const char* name, const char* icon, const char* caption, int index) {
    auto& object = scene.createObject(name, &parent);
    object.transform().setLocalPosition({firstToggleX + toggleStep * index, toggleY, 0});
    // The collider goes on the toggle's own object, whose id is returned, and not on the face
    // below it, so a hit leads straight to the stored id.
    auto& box = object.addComponent<BoxCollider>();
    box.size = {toggleSize, toggleSize, 1};
    sprite(scene, object.transform(), "face", art::names::chip, {0, 0, 0}, toggleSize, stageOrder);
    sprite(scene, object.transform(), "icon", icon, {0, 0.03f, 0}, toggleSize * 0.5f, stageOrder + 1);
    label(scene, object.transform(), "caption", caption, {0, -0.74f, 0}, 0.24f, Color::white(), stageOrder + 1);
    Toggle out{object.id(), {}};
    // Wrapping the name in a string_view compares the characters; two const char pointers would
    // compare addresses.
    if (std::string_view(name) != "build") {
        auto& lamp = sprite(scene, object.transform(), std::string(name) + "On", art::names::lampOn, {0.38f, 0.38f, 0}, 0.34f,
                            stageOrder + 2);
        // Lamps start dark. The id kept in the result is how the stage reaches the lamp while it
        // is inactive.
        lamp.setActive(false);
        out.lamp = lamp.id();
    }
    return out;
}

GameObject& buildStage(Scene& scene, Transform* parent) {
    App& app = scene.app();
    auto& root = scene.createObject(stageTemplate, parent);
    auto& click = root.addComponent<AudioSource>();
    click.playOnAwake = false;
    click.clip = app.assets().clip("weapon-toggleClick-0-v1", [] { return sounds::toggleClick(); });
    auto& stage = root.addComponent<weapons::_toyInst>();
    root.addComponent<weapons::WeaponKeys>();

    auto& gui = scene.createObject("guiObj", &root.transform());
    stage.guiObj = gui.id();
    auto& counter = scene.createObject("StageCounter", &gui.transform());
    counter.transform().setLocalPosition(counterAt);
    sprite(scene, counter.transform(), "plate", art::names::plate, {0, 0, 0}, 2.6f, stageOrder);
    sprite(scene, counter.transform(), "bulletIcon", art::names::bullet, {-0.82f, 0, 0}, 0.62f, stageOrder + 1);
    // Both texts are kept as plain pointers to components under this root, so they are valid only
    // as long as the counter objects exist.
    stage.text = &label(scene, counter.transform(), "StageBullets", "", {0.22f, -0.02f, 0}, 0.72f, lcd, stageOrder + 1);
    stage.textOthBullets =
        &label(scene, counter.transform(), "StageGrenades", "", {1.75f, -0.02f, 0}, 0.6f, palette::yellow, stageOrder + 1);

    auto& detector = scene.createObject("collidingDetector", &root.transform());
    stage.collidingDetector = detector.id();
    auto& d = detector.transform();
    // The four indices place the toggles at x -4.1, -5.55, -7.0 and -8.45 from the detector, so
    // moving the detector carries all of them along.
    const Toggle build = toggle(scene, d, "build", art::names::iconBuild, "GEAR", 0);
    const Toggle flash = toggle(scene, d, "flash", art::names::iconFlash, "FLASH", 1);
    const Toggle automatic = toggle(scene, d, "auto", art::names::iconAuto, "AUTO", 2);
    const Toggle vibrate = toggle(scene, d, "vibrate", art::names::iconVibrate, "VIBRATE", 3);
    stage.build = build.id;
    stage.flash = flash.id;
    stage.auto_ = automatic.id;
    stage.vibrate = vibrate.id;
    stage.flashLamp = flash.lamp;
    stage.autoLamp = automatic.lamp;
    stage.vibrateLamp = vibrate.lamp;
    // The accessory switch's own sprite: the ring that shows it on. The weapon starts without.
    auto* buildObject = scene.resolve(build.id);
    // The ring is a renderer on the toggle object itself, so it is switched by enabling the
    // renderer. Deactivating the object would take the collider, face and caption with it.
    auto& ring = buildObject->addComponent<SpriteRenderer>();
    // Set without the sprite helper, hence unscaled: the ring shows at the size the atlas gives
    // it.
    ring.sprite = art::weaponStageAtlas(scene).get(art::names::ring);
    ring.sortingOrder = stageOrder + 2;
    ring.setEnabled(false);
    return root;
}

}  // namespace

void registerWeaponStage(App& app) {
    app.templates().add(stageTemplate, buildStage);
    const auto& roster = weaponRoster();
    // The position is the shared key: the same index picks the template name from the roster and
    // the definition from the catalog, so the two must keep the same order.
    for (int position = 0; position < weapon_roster::count; ++position) {
        const std::string name(roster[position].templateName);
        // A position without a template name is skipped silently, while a named one without a
        // definition is logged, and the loop goes on to the rest.
        if (name.empty()) continue;
        const WeaponDef* def = weaponDefAt(position);
        if (!def) {
            logError("weapon stage: position ", position, " (", name, ") has no definition");
            continue;
        }
        // The lambda outlives this function, so it copies the name but holds the definition by
        // pointer; the definition has to stay in place for as long as the template can be built.
        app.templates().add(name, [def, name](Scene& scene, Transform* parent) -> GameObject& {
            return buildWeaponTemplate(scene, parent, *def, name);
        });
    }
}

void buildWeaponHud(Scene& scene, ObjectId inGameCanvas) {
    GameObject* canvas = scene.resolve(inGameCanvas);
    // Without a canvas nothing is built, and the help panel's id is left as it was.
    if (!canvas) return;
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), canvas};
    Transform& c = canvas->transform();

    auto& ammo = ui.rect("AmmoPanel", c, {0.5f, 1}, {0, -58}, {250, 84});
    auto& face = ui.image(ammo, main_scene_art::names::panel, palette::ink.withAlpha(0.78f));
    ui.sliced(face, main_scene_art::panelBorder);
    // The panel is decoration and must not catch touches meant for what lies behind it.
    face.raycastTarget = false;
    ui.label("AmmoLabel", ammo.transform(), "AMMO", {0, 0.5f}, {22, 0}, {100, 40}, 26, palette::teal);
    // The count is the stage's to write, not the text table's: a plain text.
    auto& count = ui.rect("BulletsText", ammo.transform(), {1, 0.5f}, {-18, 2}, {120, 60});
    auto& digits = count.addComponent<UiText>();
    digits.text = "0";
    digits.fontSize = 46;
    digits.bold = true;
    digits.color = palette::yellow;
    digits.alignment = TextAnchor::MiddleCenter;

    ui.label("KeysHint", c, "H: keyboard controls", {0.5f, 0}, {0, 20}, {420, 30}, 20, Color::white().withAlpha(0.7f),
             false);
    auto& help = ui.rect("KeysHelp", c, {0.5f, 0.5f}, {0, 10}, {760, 560});
    auto& helpFace = ui.image(help, main_scene_art::names::panel, palette::ink.withAlpha(0.88f));
    ui.sliced(helpFace, main_scene_art::panelBorder);
    helpFace.raycastTarget = false;
    ui.label("Title", help.transform(), "KEYBOARD", {0.5f, 1}, {0, -40}, {500, 50}, 34, palette::yellow);
    const char* lines[][2] = {{"SPACE", "pull the trigger"},
                              {"R", "magazine out or in / cylinder / refill"},
                              {"E", "rack the slide"},
                              {"Q", "safety on or off"},
                              {"G", "fire a grenade"},
                              {"T", "reload the grenade launcher"},
                              {"B", "draw the bow (hold), loose (let go)"},
                              {"L", "lamp, laser and scope on or off"},
                              {"H", "show or hide this list"}};
    for (int i = 0; i < int(std::size(lines)); ++i) {
        // Rows go down from the panel's top edge: the first at -80, the ninth at -80 - 8 * 44 =
        // -432, within the panel's height of 560. A longer list needs that height checked.
        const float y = -80.0f - 44.0f * i;
        ui.label("Key" + std::to_string(i), help.transform(), lines[i][0], {0, 1}, {60, y}, {140, 44}, 28,
                 palette::teal);
        auto& what = ui.label("What" + std::to_string(i), help.transform(), lines[i][1], {0, 1}, {230, y}, {500, 44}, 23,
                              Color::white(), false);
        // Aligned left so that descriptions of different lengths start at the same x.
        what.alignment = TextAnchor::MiddleLeft;
    }
    help.setActive(false);
    // Kept per App, so building the overlay again replaces the id with the new panel's. The panel
    // is hidden just before, which hides its title and rows with it.
    weapons::WeaponKeys::statics(scene.app()).helpPanel = help.id();
}

}  // namespace content
