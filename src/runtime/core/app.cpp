/*
 * Ties the platform's devices to one running scene and drives both frame by frame. step() is the
 * hub: it feeds input and host answers into the scene, runs physics and updates in a fixed order,
 * draws, and only then lets a requested scene switch happen. Host answers wait in hostInbox_,
 * filled by postHostCallback() and by the host's own update, until deliverHostCallbacks() empties
 * it. startScene() stands outside the frame and builds its scene at once.
 */
#include "runtime/core/app.h"

#include <cassert>

#include "runtime/core/log.h"
#include "runtime/physics/physics2d.h"
#include "runtime/physics/physics3d.h"
#include "runtime/core/prefs_store.h"

namespace rt {
namespace {
App* currentApp = nullptr;

// Null without a main camera. The ray ends at the far clip plane, so a collider too distant to be
// drawn cannot take the pointer.
GameObject* pick3d(Scene& scene, Vec2 screenPoint) {
    Camera* camera = Camera::main(scene);
    if (!camera) return nullptr;
    const auto hit = raycast(scene, camera->screenPointToRay(screenPoint), camera->farClip);
    return hit ? &hit->gameObject() : nullptr;
}
}  // namespace

App::App(AppOptions options)
    : headless_(options.headless),
      screen_(options.screenWidth, options.screenHeight),
      random_(options.seed),
      web_(std::move(options.web)),
      prefs_(std::move(options.prefs)),
      dataFolder_(std::move(options.dataFolder)),
      assets_(std::move(options.cacheFolder), options.prepareAside),
      host_(std::move(options.host)),
      audio_(std::move(options.audio)),
      ownGraphics_(std::move(options.graphics)) {
    // The host is left out of the check because null is a legal host; the calls that use host_
    // test it first.
    assert(prefs_ && audio_ && ownGraphics_ && web_ && "the platform hands the App all its devices");
    // Remembers the App this one displaces, so the destructor can make it current again when Apps
    // are nested.
    previous_ = currentApp;
    currentApp = this;
    physics2d_ = std::make_unique<Physics2D>(*this);
    scene_ = std::make_unique<Scene>(*this);
    pointerEvents_.addPicker(pointer_priority::colliders2d, [this](Scene&, Vec2 p) { return physics2d_->pick(p); });
    pointerEvents_.addPicker(pointer_priority::colliders3d, pick3d);
    // Reads listeners_ at each activation, so a listener added after construction hears the later
    // scenes too.
    scenes_.setSceneActivatedListener([this](const std::string& name) {
        for (auto& listener : listeners_.sceneActivated) listener(name);
    });
}

App::~App() {
    scene_.reset();  // components first: they reach the services below as they go
    shared_.clear();  // then class-wide state, which may hold textures of the graphics device
    physics2d_.reset();
    // An App that is no longer current leaves the pointer alone, or it would push a newer App
    // aside.
    if (currentApp == this) currentApp = previous_;
}

App* App::current() { return currentApp; }

bool App::hostPresent() const { return host_ && host_->present(); }

void App::callHost(std::string_view method, std::string_view text) {
    for (auto& listener : listeners_.hostCall) listener(method, text);
    if (hostPresent()) host_->call(method, text);
}

void App::callHostFor(std::string_view receiver, std::string_view method, std::string_view text) {
    for (auto& listener : listeners_.hostCall) listener(method, text);
    if (hostPresent()) host_->callFor(receiver, method, text);
}

void App::callHostWithData(std::string_view method, std::string_view text, std::span<const uint8_t> bytes) {
    for (auto& listener : listeners_.hostCall) listener(method, text);
    if (hostPresent()) host_->callWithData(method, text, bytes);
}

bool App::askHost(std::string_view method) {
    for (auto& listener : listeners_.hostCall) listener(method, "");
    return hostPresent() && host_->ask(method);
}

void App::postHostCallback(HostCallback callback) { hostInbox_.push_back(std::move(callback)); }

void App::setHost(std::unique_ptr<HostChannel> host) { host_ = std::move(host); }

bool App::startScene(std::string_view name) {
    // load() only files the request and applyPending() makes the switch; when load() refuses the
    // name, the && leaves the present scene untouched.
    return scenes_.load(name) && scenes_.applyPending(*scene_);
}

bool App::startScene(int buildIndex) {
    return scenes_.load(buildIndex) && scenes_.applyPending(*scene_);
}

void App::deliverHostCallbacks(double realSeconds) {
    if (host_) host_->update(realSeconds, hostInbox_);
    if (hostInbox_.empty()) return;
    // Swapping leaves the inbox empty, so an answer posted by a listener or a receiver during the
    // loop waits for the next frame and cannot disturb the iteration.
    delivering_.swap(hostInbox_);
    for (const HostCallback& cb : delivering_) {
        for (auto& listener : listeners_.hostCallback) listener(cb);
        if (acceptsHostCallback_ && !acceptsHostCallback_(cb.object, cb.method)) {
            logWarning("host answer ", cb.method, " for '", cb.object, "' refused: not a callback the host sends it");
            continue;
        }
        // Looked up anew for each answer, since the one before it may have changed which objects
        // are active.
        GameObject* target = scene_->find(cb.object);
        if (!target) {
            logWarning("host answer ", cb.method, " for '", cb.object, "': no such active object");
            continue;
        }
        if (!target->sendMessage(cb.method, cb.text))
            logWarning("host answer ", cb.method, ": '", cb.object, "' has no such operation");
    }
    delivering_.clear();
}

void App::stepBodies() {
    const float dt = static_cast<float>(clock_.fixedDeltaTime());
    auto& bodies = scene_->registry<Rigidbody>();
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i]->isActiveAndEnabled()) bodies[i]->step(dt, physics3d::defaultGravity);
}

void App::takeCoveredEdges() {
    screen_.setSafeInsets(host_ ? host_->coveredInsets(screen_.width(), screen_.height()) : ScreenInsets{});
}

void App::step(double realSeconds) {
    // Returning before clock_.beginFrame() keeps the covered time out of the game's clock. Answers
    // the host adds meanwhile stay in hostInbox_ for the first normal step.
    if (host_ && host_->pausesGame()) {
        // The phone's advert is in front: the game stands still, only the host goes on (and the
        // picture is still drawn, with the host's overlay on top).
        audio_->setPaused(true);
        host_->update(realSeconds, hostInbox_);
        takeCoveredEdges();
        if (render_) render_();
        return;
    }
    audio_->setPaused(false);
    clock_.beginFrame(realSeconds);
    input_.beginFrame();
    deliverHostCallbacks(realSeconds);
    web_->poll();
    // A banner the game asked for last frame is up now: this frame lays out around it.
    takeCoveredEdges();
    scenes_.advance();
    scene_->runStarts();
    while (clock_.takeFixedStep()) {
        scene_->runFixedUpdates();
        stepBodies();
        physics2d_->step(static_cast<float>(clock_.fixedDeltaTime()));
    }
    clock_.endFixedSteps();
    physics2d_->interpolate(static_cast<float>(clock_.fixedStepFraction()));
    audio_->update(realSeconds);
    pointerEvents_.dispatch(*scene_, input_);
    scene_->runUpdates();
    delayedCalls_.run();
    sequences_.runFrameWaits();
    scene_->runLateUpdates();
    // Swept before drawing, so objects destroyed by the updates are not in the picture; the second
    // sweep takes those destroyed by the end-of-frame waits.
    scene_->sweepDestroyed();
    if (render_) render_();
    sequences_.runEndOfFrameWaits();
    scene_->sweepDestroyed();
    // Last in the frame, so no earlier stage sees the scene replaced halfway through.
    scenes_.applyPending(*scene_);
}

}  // namespace rt
