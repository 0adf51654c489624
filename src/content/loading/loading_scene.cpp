#include "content/loading/loading_scene.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_manager.h"
#include "ads/ads_rewards.h"
#include "content/kit/atlas_holder.h"
#include "content/kit/design_canvas.h"
#include "content/loading/loading_art.h"
#include "content/main/main_scene.h"
#include "content/kit/palette.h"
#include "content/kit/pulse.h"
#include "content/kit/spinner.h"
#include "host/receivers.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/render/camera.h"
#include "runtime/art/font.h"
#include "runtime/core/log.h"
#include "runtime/core/resources.h"
#include "runtime/render/sprite_renderer.h"
#include "content/sounds/synth_presets.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"
#include "shell/load_scene.h"
#include "shell/tx_loc.h"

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

GameObject& sprite(Scene& scene, const SpriteAtlas& atlas, std::string name, std::string_view picture, Vec3 at,
                   int order, Transform* parent = nullptr) {
    auto& object = scene.createObject(std::move(name), parent);
    object.transform().setLocalPosition(at);
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = atlas.get(picture);
    renderer.sortingOrder = order;
    return object;
}

GameObject& label(Scene& scene, Transform& parent, std::string name, std::string key, float size, Color color) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.addComponent<UiRect>().stretch();
    auto& text = object.addComponent<UiText>();
    text.fontSize = size;
    text.bold = true;
    text.color = color;
    text.alignment = TextAnchor::MiddleCenter;
    object.addComponent<shell::tx_LOC>(std::move(key));
    return object;
}

// Drawn once and then read from the asset cache; bump the key's version when any of it changes.
Atlas drawLoadingArt(int doorWidth) {
    const auto boldPath = resourcePath("fonts/DejaVuSans-Bold.ttf");
    const auto bold = boldPath ? Font::load(*boldPath, 96) : nullptr;
    AtlasBuilder builder;
    builder.add("doorLeft", loading_art::door(true, doorWidth));
    builder.add("doorRight", loading_art::door(false, doorWidth));
    builder.add("tunnel", loading_art::tunnel());
    if (bold) builder.add("title", loading_art::title(*bold, "BLASTER ARCADE"));
    else logError("the loading screen's title font is missing");
    builder.add("play", loading_art::playButton());
    builder.add("ring", loading_art::ring());
    return builder.build();
}

void buildLoading(Scene& scene) {
    using namespace palette;
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Landscape);
    adManagers(scene);

    auto& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.orthographicSize = cameraSize;
    camera.backgroundColor = night;
    // The camera wakes with the rest of the scene: the view takes the screen's shape.
    const float viewHalfWidth = cameraSize * app.screen().aspect();
    const int doorWidth = doorPixels(viewHalfWidth);
    const float doorHalfWidth = doorWidth * 0.5f / loading_art::pixelsPerUnit;

    auto& holder = scene.createObject("LoadingArt").addComponent<AtlasHolder>();
    // The doors are as wide as the view, so each screen shape has its own sheet in the cache.
    const Atlas packed = app.assets().atlas("LoadingArt-v2-" + std::to_string(doorWidth),
                                            [doorWidth] { return drawLoadingArt(doorWidth); });
    holder.atlas = std::make_unique<SpriteAtlas>(app.graphics(), packed, loading_art::pixelsPerUnit);
    const SpriteAtlas& atlas = *holder.atlas;

    sprite(scene, atlas, "Tunnel", "tunnel", {0, 0, 1}, -10);

    // The gate: the controller, its animator and its sound sit on the gate's root.
    auto& gate = scene.createObject(std::string(host::receivers::loadScene));
    auto& load = gate.addComponent<shell::LoadScene>();
    auto& animator = gate.addComponent<Animator>();
    animator.setController(gateController(doorHalfWidth));
    load.GateAnimator = &animator;
    load.audSrc = &gate.addComponent<AudioSource>();
    load.doorSnd = sounds::doorOpen();
    sprite(scene, atlas, "GateLeft", "doorLeft", {-doorHalfWidth, 0, 0}, 0, &gate.transform());
    sprite(scene, atlas, "GateRight", "doorRight", {doorHalfWidth, 0, 0}, 0, &gate.transform());
    auto& title = sprite(scene, atlas, "Title", "title", {0, 2.4f, -0.1f}, 5, &gate.transform());
    // Narrower screens than 16:9 shrink the title to keep it whole.
    const float titleFit = titleScale * std::min(1.0f, viewHalfWidth / (cameraSize * aspect16by9));
    title.transform().setLocalScale({titleFit, titleFit, 1});

    // Texts and buttons on the canvas, over the gate.
    auto& canvasObject = scene.createObject("Canvas");
    auto& canvas = canvasObject.addComponent<UiCanvas>();
    expandFromDesign(canvas);

    auto& loading = scene.createObject("Loading", &canvasObject.transform());
    loading.addComponent<UiRect>().place({0.5f, 0.14f}, {0, 0}, {400, 140});
    auto& ring = scene.createObject("Ring", &loading.transform());
    ring.addComponent<UiRect>().place({0.5f, 1}, {0, -40}, {72, 72});
    ring.addComponent<UiImage>().sprite = atlas.get("ring");
    ring.addComponent<Spinner>();
    auto& loadingText = scene.createObject("LoadingText", &loading.transform());
    loadingText.addComponent<UiRect>().place({0.5f, 0}, {0, 24}, {400, 44});
    label(scene, loadingText.transform(), "Label", "Loading...", 30, Color::white());

    auto& play = scene.createObject("Play", &canvasObject.transform());
    play.addComponent<UiRect>().place({0.5f, 0.14f}, {0, 0}, {308, 112});
    play.addComponent<UiImage>().sprite = atlas.get("play");
    play.addComponent<UiButton>().onClick.addCall(gate, "startEffects");
    play.addComponent<Pulse>();
    label(scene, play.transform(), "Label", "PLAY", 46, Color::white()).getComponent<UiRect>()->stretch(0, 10, 0, 0);
    play.setActive(false);

    load.PlayGO = play.id();
    load.continueGO = loading.id();
}

}  // namespace

void registerLoadingScene(App& app) {
    app.scenes().add({"LoadingScene", loadingBuildIndex, buildLoading, {}});
    registerMainScene(app, mainSceneBuildIndex);
}

}  // namespace content
