#pragma once
// The one set-up of the scene tests: a headless App (a player's stored prefs put in first), the
// host a case wants, a Harness that drives it as a player would, and a scene started in it,
// either one of the game's own (registered as the game registers them) or one the test builds.
// An error line logged while the fixture lives fails the test, unless the case expects errors:
// a misspelled part or sprite in a builder shows up in every test of its scene.
// Header only: the render tests, a binary of their own, use it too.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/harness.h"
#include "content/content.h"
#include "host/auto_host.h"
#include "host/receivers.h"
#include "host/recording_host.h"
#include "kit/log_watch.h"
#include "platform/null/headless.h"
#include "platform/null/null_audio_device.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/core/scene_manager.h"

namespace kit_test {

enum class HostKind { None, Recording, Auto };

struct SceneOptions {
    HostKind host = HostKind::Recording;
    std::function<void(rt::PrefsStore&)> stored = {};  // what an earlier run left in the store
    int width = 1280;                                   // pixels
    int height = 720;                                   // pixels
    bool errorsExpected = false;                        // the case makes the runtime log errors on purpose
};

inline rt::AppOptions appOptions(const SceneOptions& o) {
    rt::AppOptions options = rt::headlessOptions();
    options.screenWidth = o.width;
    options.screenHeight = o.height;
    return options;
}

class SceneFixture {
    LogWatch log_;  // before the App: it hears what the App logs from its first line to its last

public:
    explicit SceneFixture(SceneOptions options = {}) : app(appOptions(options)), errorsExpected_(options.errorsExpected) {
        if (options.stored) options.stored(app.prefs());
        if (options.host == HostKind::Recording) {
            auto recording = std::make_unique<host::RecordingHost>(app.clock());
            host = recording.get();
            app.setHost(std::move(recording));
        } else if (options.host == HostKind::Auto) {
            auto automatic = std::make_unique<host::AutoHost>();
            autoHost = automatic.get();
            app.setHost(std::move(automatic));
        }
    }
    ~SceneFixture() {
        if (!errorsExpected_ && log_.errors() > 0)
            ADD_FAILURE() << "the runtime logged " << log_.errors() << " error(s):\n" << log_.lines();
    }
    SceneFixture(const SceneFixture&) = delete;
    SceneFixture& operator=(const SceneFixture&) = delete;

    // The game's scenes and templates (content::registerContent), then `scene`, then `frames`.
    void startContent(std::string_view scene, int frames = 1) {
        content::registerContent(app);
        EXPECT_TRUE(app.startScene(scene)) << "no scene " << scene;
        harness.frames(frames);
    }
    // A scene of the test's own as `name`, started, then `frames`.
    void startScene(std::string name, std::function<void(rt::Scene&)> build, int frames = 1) {
        const int buildIndex = app.scenes().count() + 100;  // clear of the game's own
        app.scenes().add({name, buildIndex, std::move(build), {}, {}});
        app.startScene(name);
        harness.frames(frames);
    }

    rt::Scene& scene() { return app.scene(); }
    // An active object of that name.
    bool shown(std::string_view name) { return app.scene().find(name) != nullptr; }
    // How often the null audio device played the clip of that name.
    size_t plays(std::string_view clip) { return dynamic_cast<rt::NullAudioDevice&>(app.audio()).countPlays(clip); }
    // Host calls the App made (heard with or without a host) of `method`, and `text` when given.
    int heard(std::string_view method) const {
        int n = 0;
        for (const auto& c : harness.hostCalls()) n += c.method == method;
        return n;
    }
    int heard(std::string_view method, std::string_view text) const {
        int n = 0;
        for (const auto& c : harness.hostCalls()) n += c.method == method && c.text == text;
        return n;
    }
    // Steps frames until `done` holds or `limit` seconds of game time have gone by; the game
    // seconds it took, or a negative number when it never held.
    double secondsUntil(const std::function<bool()>& done, double limit) {
        const double began = app.clock().time();
        while (app.clock().time() - began <= limit) {
            harness.frames(1);
            if (done()) return app.clock().time() - began;
        }
        return -1;
    }
    // The host tells the ad manager that a rewarded video is ready.
    void videoReady() { harness.deliver(std::string(host::receivers::adManager), "IzAS_statusRewardVideo", "ima"); }

    const LogWatch& log() const { return log_; }

    rt::App app;
    app::Harness harness{app};
    host::RecordingHost* host = nullptr;  // with HostKind::Recording
    host::AutoHost* autoHost = nullptr;   // with HostKind::Auto

private:
    bool errorsExpected_;
};

constexpr double frame = app::Harness::frameSeconds;

}  // namespace kit_test
