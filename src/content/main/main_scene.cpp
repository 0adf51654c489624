#include "content/main/main_scene.h"

#include "content/main/main_scene_art.h"
#include "content/main/main_scene_panels.h"
#include "content/kit/palette.h"
#include "content/main/splash_builder.h"
#include "content/main/weapon_menu_builder.h"
#include "content/weapons/weapon_stage.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/render/camera.h"
#include "runtime/anim/particle_system.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "content/sounds/synth_presets.h"
#include "shell/android_ops.h"
#include "shell/image_effect_switch.h"
#include "shell/menu_holder_s.h"
#include "shell/the_game.h"

namespace content {
namespace {

using namespace rt;
namespace art = main_scene_art;

constexpr float cameraSize = 5;       // world units: half the view's height
constexpr float backdropDepth = 20;   // world z of the stage backdrops, behind everything
constexpr float overlayDepth = -2;    // world z of the particle overlays, in front of the stage
constexpr float musicVolume = 0.3f;  // under the effects: the menus' tune is a background

// The menus' tune is ten seconds of synthesis: made once per run and shared by every build.
struct MenuMusic {
    AudioClipPtr clip;
};

AudioClipPtr menuMusic(App& app) {
    auto& music = app.shared().get<MenuMusic>();
    if (!music.clip) music.clip = app.assets().clip(sounds::menuLoopKey, [] { return sounds::menuLoop(); });
    return music.clip;
}

GameObject& backdrop(Scene& scene, Transform& parent, std::string name, const char* picture) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition({0, 0, 0});
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = art::backdropAtlas(scene).get(picture);
    renderer.sortingOrder = -100;
    return object;
}

// Warm embers rising through the stage.
GameObject& embers(Scene& scene) {
    auto& object = scene.createObject("ParticleOverlay1");
    object.transform().setPosition({0, -cameraSize - 0.5f, overlayDepth});
    auto& p = object.addComponent<ParticleSystem>();
    p.sprite = art::artAtlas(scene).get(art::names::spark);
    p.shape = {.type = ParticleShapeType::Box, .boxSize = {20, 0.5f, 0}};
    p.startLifetime = {4, 7};
    p.startSpeed = {0.8f, 2.0f};
    p.startSize = {0.12f, 0.35f};
    p.startColor = palette::orange;
    p.colorOverLifetime.keys = {{0, Color::white().withAlpha(0)}, {0.2f, Color::white()}, {1, palette::yellow.withAlpha(0)}};
    p.rateOverTime = 14;
    p.blend = BlendMode::Additive;
    p.sortingOrder = 50;
    return object;
}

// Snow drifting down over the stage.
GameObject& snow(Scene& scene) {
    auto& object = scene.createObject("ParticleOverlay2");
    object.transform().setPosition({0, cameraSize + 0.5f, overlayDepth});
    object.transform().setLocalEulerAngles({0, 0, 180});
    auto& p = object.addComponent<ParticleSystem>();
    p.sprite = art::artAtlas(scene).get(art::names::flake);
    p.shape = {.type = ParticleShapeType::Box, .boxSize = {20, 0.5f, 0}};
    p.startLifetime = {6, 9};
    p.startSpeed = {0.6f, 1.3f};
    p.startSize = {0.15f, 0.4f};
    p.startRotation = {0, 360};
    p.startColor = Color::white().withAlpha(0.85f);
    p.rateOverTime = 18;
    p.sortingOrder = 50;
    return object;
}

shell::ImageEffectSwitch& effectCarrier(Scene& scene, Transform& parent, std::string name, shell::ImageEffectKind kind) {
    auto& object = scene.createObject(std::move(name), &parent);
    auto& effect = object.addComponent<shell::ImageEffectSwitch>(kind);
    effect.setEnabled(false);  // the stage's settings switch them on
    return effect;
}

// Stands in for a builder that has not landed yet, so the level changes still have a target.
GameObject& standIn(Scene& scene, std::string name) { return scene.createObject(std::move(name)); }

void buildMain(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Landscape);
    registerWeaponStage(app);

    auto& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.orthographicSize = cameraSize;
    camera.backgroundColor = palette::night;

    // The stage backdrops and the particle overlays of the settings.
    auto& backdrops = scene.createObject("Backgrounds");
    backdrops.transform().setPosition({0, 0, backdropDepth});
    auto& bgd1 = backdrop(scene, backdrops.transform(), "Background1", art::names::backdrop1);
    auto& bgd2 = backdrop(scene, backdrops.transform(), "Background2", art::names::backdrop2);
    auto& bgd3 = backdrop(scene, backdrops.transform(), "Background3", art::names::backdrop3);
    bgd2.setActive(false);
    bgd3.setActive(false);
    auto& overlay1 = embers(scene);
    auto& overlay2 = snow(scene);
    overlay1.setActive(false);
    overlay2.setActive(false);

    // The controller; the stage is spawned under it.
    auto& controllerObject = scene.createObject("_TheGame");
    auto& game = controllerObject.addComponent<shell::_TheGame>();
    // Its own source plays the menus' tune at levels 0 and 1; the stage stops it.
    auto& music = controllerObject.addComponent<AudioSource>();
    music.clip = menuMusic(app);
    music.loop = true;
    music.volume = musicVolume;
    music.playOnAwake = false;
    controllerObject.addComponent<shell::androidOps>();
    auto& clickObject = scene.createObject("ClickSound", &controllerObject.transform());
    game.audSrc = &clickObject.addComponent<AudioSource>();
    game.audSrc->clip = sounds::buttonTap();
    game.audSrc->playOnAwake = false;
    auto& explosionObject = scene.createObject("ExplosionSound", &controllerObject.transform());
    game.audSrcExpl = &explosionObject.addComponent<AudioSource>();
    game.audSrcExpl->clip = sounds::explosion();
    game.audSrcExpl->playOnAwake = false;
    // Not named with "Effect": the way back to the carousel sweeps such objects away.
    auto& effects = scene.createObject("ScreenFilters");
    game.colorCorrection = &effectCarrier(scene, effects.transform(), "ColorCorrection", shell::ImageEffectKind::ColorRamp);
    game.MBGO = effectCarrier(scene, effects.transform(), "MBGO", shell::ImageEffectKind::MotionBlur).gameObject().id();
    game.VignetteGO = effectCarrier(scene, effects.transform(), "VignetteGO", shell::ImageEffectKind::Vignette).gameObject().id();
    game.ScratchNoiseGO =
        effectCarrier(scene, effects.transform(), "ScratchNoiseGO", shell::ImageEffectKind::NoiseAndScratches).gameObject().id();

    game.bgd1 = bgd1.id();
    game.bgd2 = bgd2.id();
    game.bgd3 = bgd3.id();
    game.Particle_Media_Effect = {overlay1.id(), overlay2.id()};

    // The weapon menu and the splash.
    auto& menu = buildWeaponMenu(scene);
    menu.setActive(false);
    game.menuObj = menu.id();
    auto splash = buildSplash(scene);
    game.splashObj = splash.splash ? splash.splash->id() : standIn(scene, "Splash").id();
    game.makeSplash = [slideMenu = splash.slideMenu ? splash.slideMenu->id() : ObjectId{}](Scene& s) mutable {
        // The slide menu comes with every splash; the old one goes with the old splash.
        if (auto* old = s.resolve(slideMenu)) s.destroy(*old);
        Scene::BuildScope scope(s);
        auto parts = buildSplash(s);
        slideMenu = parts.slideMenu ? parts.slideMenu->id() : ObjectId{};
        return parts.splash ? parts.splash->id() : ObjectId{};
    };

    // The canvases: the stage's controls and the panels over everything.
    const MainScenePanels panels = buildMainScenePanels(scene, controllerObject, &menu);
    game.InGameCanvas = panels.inGameCanvas;
    buildWeaponHud(scene, panels.inGameCanvas);
    game.M_Parent = panels.mParent;
    game.Eff_Button = panels.effButton;
    game.effPanel = panels.effPanel;
    game.SettingsPanel = panels.settingsPanel;
    game.flashImg = panels.flashImg;
    game.vibrateImg = panels.vibrateImg;
    game.buildImg = panels.buildImg;
    game.MiniGames1 = panels.miniGames1;
    game.MiniGames2 = panels.miniGames2;
    game.NoVideoPanel = panels.noVideoPanel;
    game.ExitPanel = panels.exitPanel;
    game.MoreGames1 = panels.moreGames1;
    game.MoreGames2 = panels.moreGames2;
    game.privacy1 = panels.privacy1;
    game.privacy2 = panels.privacy2;
    if (auto* carousel = menu.getComponent<shell::menuHolderS>()) carousel->NoVideoPanel = panels.noVideoPanel;
}

}  // namespace

void registerMainScene(App& app, int buildIndex) { app.scenes().add({"mainScene", buildIndex, buildMain, {}}); }

}  // namespace content
