#pragma once
// The App owns the clock, input, screen, scene, scene registry, templates, sequences, delayed
// calls, random numbers, prefs store, host channel and the process-lifetime state. One frame
// (step):
//
//   clock → input → host answers delivered to their objects → web answers → the host's covered
//   edges to the screen → background loads advance →
//   start → fixed steps (fixedUpdate, 3D bodies, 2D physics and its contact callbacks) →
//   pointer events → update → delayed calls → timed sequences → lateUpdate → destruction →
//   drawing → end-of-frame waits → destruction → scene switch.
//
// While the host covers the game (HostChannel::pausesGame: a phone's advert), a step runs no
// frame: only the host goes on and the picture is drawn again; its answers arrive in the first
// frame after.
//
// One App at a time is current (App::current()); class-wide game functions reach it there.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/asset_cache.h"
#include "runtime/core/clock.h"
#include "runtime/audio/audio_device.h"
#include "runtime/core/delayed_calls.h"
#include "runtime/core/host_channel.h"
#include "runtime/core/input.h"
#include "runtime/core/pointer_events.h"
#include "runtime/core/prefs_store.h"
#include "runtime/core/random.h"
#include "runtime/render/render_device.h"
#include "runtime/core/scene.h"
#include "runtime/core/scene_manager.h"
#include "runtime/core/screen.h"
#include "runtime/core/sequence.h"
#include "runtime/core/shared.h"
#include "runtime/core/templates.h"
#include "runtime/core/web_client.h"

namespace rt {

class PrefsStore;
class Physics2D;

struct AppOptions {
    bool headless = true;
    int screenWidth = 1280;   // pixels
    int screenHeight = 720;   // pixels
    uint64_t seed = 1;
    // The devices are the platform's to choose (platform/null/headless.h has the headless set);
    // the App takes them as given and needs every one of them.
    std::unique_ptr<PrefsStore> prefs;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<RenderDevice> graphics;  // makes textures until a window sets its own device
    std::unique_ptr<HostChannel> host;       // null: no host
    std::unique_ptr<WebClient> web;          // web GET (headless: the null client that fails them all)
    std::string dataFolder;              // where files the game makes are kept; empty: nowhere
    std::string cacheFolder;             // where generated art and sound are kept; empty: memory only
    // Assets a coming scene asks for ahead are made on the cache's worker while the game plays
    // on (real-time play); off, they are made at once, so scripted runs go frame for frame alike.
    bool prepareAside = false;
};

// What the App tells the outside (the bot's trace, the test harness): every host call, delivered
// host answer and scene activation. Listeners are called in the order added.
struct AppListeners {
    std::vector<std::function<void(std::string_view method, std::string_view text)>> hostCall;
    std::vector<std::function<void(const HostCallback&)>> hostCallback;
    std::vector<std::function<void(const std::string& scene)>> sceneActivated;
};

class App {
public:
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* current();

    bool headless() const { return headless_; }
    Clock& clock() { return clock_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    Scene& scene() { return *scene_; }
    SceneManager& scenes() { return scenes_; }
    Templates& templates() { return templates_; }
    SequenceScheduler& sequences() { return sequences_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    Random& random() { return random_; }
    Shared& shared() { return shared_; }
    PrefsStore& prefs() { return *prefs_; }
    // Answers its requests once a frame, after the host's answers.
    WebClient& web() { return *web_; }
    // Empty when the game keeps no files (tests, a store in memory).
    const std::string& dataFolder() const { return dataFolder_; }
    // Generated clips and atlases, made once (see asset_cache.h).
    AssetCache& assets() { return assets_; }
    PointerEvents& pointerEvents() { return pointerEvents_; }
    Physics2D& physics2d() { return *physics2d_; }
    AppListeners& listeners() { return listeners_; }
    AudioDevice& audio() { return *audio_; }
    // Textures are made here: the options' device, until the window sets the real one before the
    // first scene is built.
    RenderDevice& graphics() { return graphics_ ? *graphics_ : *ownGraphics_; }
    void setGraphics(RenderDevice* device) { graphics_ = device; }

    // --- the host ---
    bool hostPresent() const;
    // Fire and forget; does nothing without a host (but is still heard by the listeners).
    void callHost(std::string_view method, std::string_view text = "");
    // The same on behalf of the object named `receiver`, which is to hear the answer.
    void callHostFor(std::string_view receiver, std::string_view method, std::string_view text = "");
    // The same with bytes for the host (borrowed for the call); the listeners hear method and text.
    void callHostWithData(std::string_view method, std::string_view text, std::span<const uint8_t> bytes);
    bool askHost(std::string_view method);
    // Delivered at the start of the next frame to the active object of that name.
    void postHostCallback(HostCallback callback);
    // Which answers reach the scene: one the filter refuses is heard by the listeners, then
    // logged and dropped. Without a filter every answer is delivered; the game sets the list of
    // callbacks its host sends when it makes the App.
    using HostCallbackFilter = std::function<bool(std::string_view object, std::string_view method)>;
    void setHostCallbackFilter(HostCallbackFilter accepts) { acceptsHostCallback_ = std::move(accepts); }
    void setHost(std::unique_ptr<HostChannel> host);
    HostChannel* host() { return host_.get(); }

    // Builds the first scene at once (before the first frame). False for an unknown scene.
    bool startScene(std::string_view name);
    bool startScene(int buildIndex);
    // One frame that took `realSeconds`.
    void step(double realSeconds);
    // Drawing, between the late updates and the end-of-frame waits; set by the window.
    void setRenderer(std::function<void()> render) { render_ = std::move(render); }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void deliverHostCallbacks(double realSeconds);
    void takeCoveredEdges();
    void stepBodies();

    bool headless_;
    Clock clock_;
    Input input_;
    Screen screen_;
    Random random_;
    Shared shared_;
    Templates templates_;
    SceneManager scenes_;
    SequenceScheduler sequences_{clock_};
    DelayedCalls delayedCalls_{clock_};
    PointerEvents pointerEvents_;
    std::unique_ptr<WebClient> web_;  // before the scene: its components' tickets go first
    std::unique_ptr<PrefsStore> prefs_;
    std::string dataFolder_;
    AssetCache assets_;
    std::unique_ptr<HostChannel> host_;
    std::unique_ptr<Physics2D> physics2d_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<RenderDevice> ownGraphics_;
    RenderDevice* graphics_ = nullptr;
    std::unique_ptr<Scene> scene_;
    std::vector<HostCallback> hostInbox_;
    std::vector<HostCallback> delivering_;
    HostCallbackFilter acceptsHostCallback_;
    AppListeners listeners_;
    std::function<void()> render_;
    bool quitRequested_ = false;
    App* previous_ = nullptr;
};

}  // namespace rt
