#include "content/loading/loading_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/ad_manager.h"
#include "ads/ads_rewards.h"
#include "content/kit/atlas_holder.h"
#include "content/kit/fonts.h"
#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/pulse.h"
#include "content/kit/spinner.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/loading/loading_art.h"
#include "content/main/main_scene.h"
#include "host/receivers.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "content/sounds/synth_presets.h"
#include "shell/load_scene.h"

namespace content {
namespace {

using namespace rt;

constexpr float cameraSize = 5;       // world units: half the view's height
constexpr double gateSeconds = 1.5;   // how long the gate takes to open
constexpr float titleScale = 0.9f;    // of the title's picture on a 16:9 screen
constexpr float aspect16by9 = 16.0f / 9.0f;

// Each door covers half the screen whatever its shape: drawn that wide, in pixels of the art.
int doorPixels(float viewHalfWidth) {
    return std::max(1, static_cast<int>(std::ceil(viewHalfWidth * loading_art::pixelsPerUnit)));
}

// The ad manager and the rewards facade live from the first scene for the whole run.
void adManagers(Scene& scene) {
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    scene.createObject(std::string(host::receivers::adsRewards)).addComponent<ads::adsRewards>();
}

// `doorHalfWidth`: world units, half a door's width, where each door's centre rests.
std::shared_ptr<const AnimatorController> gateController(float doorHalfWidth) {
    const float open = doorHalfWidth * 3.2f;
    auto clip = AnimationClip::Builder("gateAnim", gateSeconds)
                    .position("GateLeft", {{0, {-doorHalfWidth, 0, 0}},
                                           {0.25, {-doorHalfWidth - 0.25f, 0, 0}, KeyInterp::Smooth},
                                           {gateSeconds, {-open, 0, 0}, KeyInterp::Smooth}})
                    .position("GateRight", {{0, {doorHalfWidth, 0, 0}},
                                            {0.25, {doorHalfWidth + 0.25f, 0, 0}, KeyInterp::Smooth},
                                            {gateSeconds, {open, 0, 0}, KeyInterp::Smooth}})
                    .position("Title", {{0, {0, 2.4f, -0.1f}}, {0.6, {0, 5.5f, -0.1f}, KeyInterp::Smooth}})
                    .spriteColor("Title", {{0, Color::white()}, {0.5, Color::white().withAlpha(0)}})
                    .event(0.0, "playDoorSnd")
                    .event(gateSeconds, "NewScene")
                    .build();
    auto controller = std::make_shared<AnimatorController>();
    controller->addState({.name = "closed"});
    controller->addState({.name = "gateAnim", .clip = clip});
    controller->defaultState = "closed";
    return controller;
}

void drawLoading(AtlasBuilder& builder, int doorWidth) {
    builder.add("doorLeft", loading_art::door(true, doorWidth));
    builder.add("doorRight", loading_art::door(false, doorWidth));
    builder.add("tunnel", loading_art::tunnel());
    if (const auto bold = kit::boldFont(96, "the loading screen's title"))
        builder.add("title", loading_art::title(*bold, "BLASTER ARCADE"));
    builder.add("play", loading_art::playButton());
    builder.add("ring", loading_art::ring());
}

void buildLoading(Scene& scene) {
    using namespace palette;
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Landscape);
    adManagers(scene);

    kit::mainCamera(scene, {.halfHeight = cameraSize, .background = night});
    // The camera wakes with the rest of the scene: the view takes the screen's shape.
    const float viewHalfWidth = cameraSize * app.screen().aspect();
    const int doorWidth = doorPixels(viewHalfWidth);
    const float doorHalfWidth = static_cast<float>(doorWidth) * 0.5f / loading_art::pixelsPerUnit;
    // The doors are as wide as the view, so each screen shape has its own sheet in the cache.
    const SpriteAtlas& atlas = kit::heldAtlas(
        scene, "LoadingArt", "LoadingArt-v3-" + std::to_string(doorWidth),
        [doorWidth](AtlasBuilder& builder) { drawLoading(builder, doorWidth); }, loading_art::pixelsPerUnit);
    kit::sprite(scene, atlas, "Tunnel", "tunnel", {.at = {0, 0, 1}, .order = -10});

    // The gate: the controller, its animator and its sound sit on the gate's root.
    auto& gate = scene.createObject(std::string(host::receivers::loadScene));
    auto& load = gate.addComponent<shell::LoadScene>();
    gate.addComponent<Animator>().setController(gateController(doorHalfWidth));
    gate.addComponent<AudioSource>();
    load.doorSnd = app.assets().clip("doorOpen-v1", [] { return sounds::doorOpen(); });
    kit::sprite(scene, atlas, "GateLeft", "doorLeft", {.parent = &gate.transform(), .at = {-doorHalfWidth, 0, 0}});
    kit::sprite(scene, atlas, "GateRight", "doorRight", {.parent = &gate.transform(), .at = {doorHalfWidth, 0, 0}});
    // Narrower screens than 16:9 shrink the title to keep it whole.
    const float titleFit = titleScale * std::min(1.0f, viewHalfWidth / (cameraSize * aspect16by9));
    kit::sprite(scene, atlas, "Title", "title",
                {.parent = &gate.transform(), .at = {0, 2.4f, -0.1f}, .order = 5, .scale = titleFit});

    // Texts and buttons on the canvas, over the gate.
    kit::UiKit ui{scene, {.atlas = &atlas}};
    auto& canvas = ui.canvas("Canvas");
    auto& loading = ui.rect("Loading", canvas.transform(), {0.5f, 0.14f}, {0, 0}, {400, 140});
    ui.image(ui.rect("Ring", loading.transform(), {0.5f, 1}, {0, -40}, {72, 72}), "ring").gameObject().addComponent<Spinner>();
    auto& loadingText = ui.rect("LoadingText", loading.transform(), {0.5f, 0}, {0, 24}, {400, 44});
    ui.text("Label", loadingText.transform(), "Loading...", 30);

    auto& play = ui.rect("Play", canvas.transform(), {0.5f, 0.14f}, {0, 0}, {308, 112});
    ui.image(play, "play");
    ui.button(play, gate, "startEffects");
    play.addComponent<Pulse>();
    ui.text("Label", play.transform(), "PLAY", 46).gameObject().getComponent<UiRect>()->stretch(0, 10, 0, 0);
    play.setActive(false);

    using L = shell::LoadScene;
    kit::wire(scene, load,
              {{host::receivers::loadScene, &L::GateAnimator}, {host::receivers::loadScene, &L::audSrc},
               {"Play", &L::PlayGO}, {"Loading", &L::continueGO}});
}

}  // namespace

void registerLoadingScene(App& app) {
    app.scenes().add({"LoadingScene", loadingBuildIndex, buildLoading, {}, {}});
    registerMainScene(app, mainSceneBuildIndex);
}

}  // namespace content
