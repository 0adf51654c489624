#include "content/main/main_scene.h"

#include <future>

#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/world_kit.h"
#include "content/main/banner_slots.h"
#include "content/main/effects_panel.h"
#include "content/main/main_scene_art.h"
#include "content/main/main_scene_panels.h"
#include "content/main/splash_builder.h"
#include "content/main/weapon_menu_builder.h"
#include "content/main/weapon_pictures.h"
#include "content/minigames/hub_art.h"
#include "content/weapons/weapon_stage.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/anim/particle_system.h"
#include "runtime/render/sprite_atlas.h"
#include "content/sounds/synth_presets.h"
#include "shell/android_ops.h"
#include "shell/color_correction_ramp.h"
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

// The menus' tune is ten seconds of synthesis: made once per run and shared by every build. On
// a first run it is still being made when the scene opens, and starts when it is done.
struct MenuMusic {
    std::shared_future<AudioClipPtr> clip;
};

std::shared_future<AudioClipPtr> menuMusic(App& app) {
    auto& music = app.shared().get<MenuMusic>();
    if (!music.clip.valid())
        music.clip = app.assets().clipWhenReady(std::string(sounds::menuLoopKey), [] { return sounds::menuLoop(); });
    return music.clip;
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

void effectCarrier(Scene& scene, Transform& parent, std::string name, shell::ImageEffectKind kind) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.addComponent<shell::ImageEffectSwitch>(kind).setEnabled(false);  // the stage's settings switch them on
}

AudioSource& quietSource(Scene& scene, Transform& parent, std::string name, AudioClipPtr clip) {
    auto& source = scene.createObject(std::move(name), &parent).addComponent<AudioSource>();
    source.clip = std::move(clip);
    source.playOnAwake = false;
    return source;
}

// Stands in for a builder that has not landed yet, so the level changes still have a target.
GameObject& standIn(Scene& scene, std::string name) { return scene.createObject(std::move(name)); }

// Behind the scene that loads it, the asset cache's workers read or make the tune and the
// sheets, so the build only uploads them; a build without a scene before it asks first thing,
// so the workers read while the objects are made, and the tune may come after the first frame.
void prepareMain(App& app) {
    // The largest sheets first, so the workers start on what the first frame waits for longest.
    prepareWeaponMenuSprites(app);
    prepareSplash(app.scene());
    art::prepareAtlases(app.scene());
    hub_art::prepare(app.scene());
    menuMusic(app);
}

void buildMain(Scene& scene) {
    App& app = scene.app();
    prepareMain(app);
    app.screen().setOrientation(Orientation::Landscape);
    registerWeaponStage(app);

    kit::mainCamera(scene, {.halfHeight = cameraSize, .background = palette::night});

    // The stage backdrops and the particle overlays of the settings.
    auto& backdrops = scene.createObject("Backgrounds");
    backdrops.transform().setPosition({0, 0, backdropDepth});
    const char* pictures[] = {art::names::backdrop1, art::names::backdrop2, art::names::backdrop3};
    for (int i = 0; i < 3; ++i)
        kit::sprite(scene, art::backdropAtlas(scene), "Background" + std::to_string(i + 1), pictures[i],
                    {.parent = &backdrops.transform(), .order = -100})
            .setActive(i == 0);
    auto& overlay1 = embers(scene);
    auto& overlay2 = snow(scene);
    overlay1.setActive(false);
    overlay2.setActive(false);

    // The controller; the stage is spawned under it.
    auto& controllerObject = scene.createObject("_TheGame");
    auto& game = controllerObject.addComponent<shell::_TheGame>();
    // Its own source plays the menus' tune at levels 0 and 1; the stage stops it.
    auto& music = controllerObject.addComponent<AudioSource>();
    music.setClip(menuMusic(app));
    music.loop = true;
    music.volume = musicVolume;
    music.playOnAwake = false;
    controllerObject.addComponent<shell::androidOps>();
    quietSource(scene, controllerObject.transform(), "ClickSound", sounds::buttonTap());
    quietSource(scene, controllerObject.transform(), "ExplosionSound", sounds::explosion());
    // Not named with "Effect": the way back to the carousel sweeps such objects away.
    auto& effects = scene.createObject("ScreenFilters");
    buildColorCorrection(scene, effects.transform());
    effectCarrier(scene, effects.transform(), "MBGO", shell::ImageEffectKind::MotionBlur);
    effectCarrier(scene, effects.transform(), "VignetteGO", shell::ImageEffectKind::Vignette);
    effectCarrier(scene, effects.transform(), "ScratchNoiseGO", shell::ImageEffectKind::NoiseAndScratches);
    // The switchable effects' own look, set once for the scene: a vignette that closes in with
    // colour fringes, a trail long enough to see on a shot's kick.
    auto& look = app.graphics().effects();
    look.vignette.intensity = 0.85f;
    look.vignette.chromaticAberration = 7;
    look.motionBlur.blurAmount = 0.7f;
    game.Particle_Media_Effect = {overlay1.id(), overlay2.id()};

    // The weapon menu and the splash.
    auto& menu = buildWeaponMenu(scene);
    menu.setActive(false);
    buildBannerSlots(scene, menu.transform());
    auto splash = buildSplash(scene);
    if (!splash.splash) standIn(scene, "Splash");
    game.makeSplash = [slideMenu = splash.slideMenu ? splash.slideMenu->id() : ObjectId{}](Scene& s) mutable {
        // The slide menu comes with every splash; the old one goes with the old splash.
        if (auto* old = s.resolve(slideMenu)) s.destroy(*old);
        Scene::BuildScope scope(s);
        auto parts = buildSplash(s);
        slideMenu = parts.slideMenu ? parts.slideMenu->id() : ObjectId{};
        return parts.splash ? parts.splash->id() : ObjectId{};
    };

    // The canvases: the stage's controls and the panels over everything.
    buildMainScenePanels(scene, controllerObject, &menu);

    using G = shell::_TheGame;
    kit::wire(scene, game,
              {{"ClickSound", &G::audSrc}, {"ExplosionSound", &G::audSrcExpl}, {"ColorCorrection", &G::colorCorrection},
               {"MBGO", &G::MBGO}, {"VignetteGO", &G::VignetteGO}, {"ScratchNoiseGO", &G::ScratchNoiseGO},
               {"Backgrounds/Background1", &G::bgd1}, {"Backgrounds/Background2", &G::bgd2},
               {"Backgrounds/Background3", &G::bgd3}, {"WeaponMenu", &G::menuObj}, {"Splash", &G::splashObj},
               {"InGameCanvas", &G::InGameCanvas}, {"M_Parent", &G::M_Parent}, {"EffectsButton", &G::Eff_Button},
               {"effPanel", &G::effPanel}, {"SettingsPanel", &G::SettingsPanel}, {"FlashToggle/On", &G::flashImg},
               {"VibrationToggle/On", &G::vibrateImg}, {"AccessoryToggle/On", &G::buildImg},
               {"ReduceMotionToggle/On", &G::reduceMotionImg},
               {"MiniGames1", &G::MiniGames1}, {"MiniGames2", &G::MiniGames2}, {"NoVideoPanel", &G::NoVideoPanel},
               {"ExitPanel", &G::ExitPanel}, {"MoreGames1Panel", &G::MoreGames1}, {"MoreGames2Panel", &G::MoreGames2},
               {"Privacy1Panel", &G::privacy1}, {"Privacy2Panel", &G::privacy2}});
    if (auto* carousel = menu.getComponent<shell::menuHolderS>())
        kit::wire(scene, *carousel, {{"NoVideoPanel", &shell::menuHolderS::NoVideoPanel},
                                     {"WatchVideoFilterPanel", &shell::menuHolderS::watchVideoEffPanel}});
    buildWeaponHud(scene, game.InGameCanvas);
}

}  // namespace

void registerMainScene(App& app, int buildIndex) {
    App* owner = &app;  // the scene list lives in the app, so never outlives it
    app.scenes().add({"mainScene", buildIndex, buildMain, {[owner] { prepareMain(*owner); }},
                      [owner] { return owner->assets().prepared(); }});
}

}  // namespace content
