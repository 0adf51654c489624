#include "app/windowed_runner.h"

#include <iostream>

#include "app/app_trace.h"
#include "app/bot_runner.h"
#include "app/frame_pacer.h"
#include "app/harness.h"
#include "app/startup.h"
#include "host/overlay.h"
#include "platform/desktop_video.h"
#include "runtime/art/image.h"
#include "runtime/core/log.h"
#include "runtime/render/scene_renderer.h"

namespace app {
namespace {

// The window's events, as the player's input: the host's overlay (the simulated phone) sees each
// first and keeps what it takes; the rest goes to the game in screen pixels (origin bottom left).
class GameInput final : public rt::WindowEvents {
public:
    GameInput(rt::App& app, host::Overlay* overlay, bool scripted)
        : app_(app), overlay_(overlay), scripted_(scripted) {}

    void pointerDown(int id, rt::Vec2 point) override {
        const rt::Vec2 p = toScreen(point);
        if (!scripted_ && !(overlay_ && overlay_->pointerDown(id, p))) app_.input().pointerDown(id, p);
    }
    void pointerMove(int id, rt::Vec2 point) override {
        const rt::Vec2 p = toScreen(point);
        if (!scripted_ && !(overlay_ && overlay_->pointerMove(id, p))) app_.input().pointerMove(id, p);
    }
    void pointerUp(int id, rt::Vec2 point) override {
        const rt::Vec2 p = toScreen(point);
        if (!scripted_ && !(overlay_ && overlay_->pointerUp(id, p))) app_.input().pointerUp(id, p);
    }
    void keyDown(rt::Key key) override {
        if (scripted_) return;  // a script plays alone
        if (rt::isBackKey(key) && overlay_ && overlay_->backKey()) return;
        app_.input().keyDown(key);
    }
    void keyUp(rt::Key key) override {
        if (!scripted_) app_.input().keyUp(key);
    }
    void wheel(float steps) override {
        if (!scripted_) app_.input().wheel(steps);
    }
    void quitRequested() override { app_.quit(); }

private:
    rt::Vec2 toScreen(rt::Vec2 point) const {
        return {point.x * static_cast<float>(app_.screen().width()), point.y * static_cast<float>(app_.screen().height())};
    }

    rt::App& app_;
    host::Overlay* overlay_;
    bool scripted_;
};

}  // namespace

int runWindowed(const CommandLine& cl) {
    std::optional<std::vector<BotCommand>> script;
    if (!cl.script.empty() && !(script = loadBotScript(cl.script))) return exit_code::malformed;
    auto made = makeApp(cl, /*headless=*/false);
    if (!made.app) {
        std::cerr << made.error << "\n";
        return exit_code::malformed;
    }
    rt::App& app = *made.app;

    rt::WindowDesc desc;
    desc.orientation = app.screen().orientation();
    if (cl.width > 0) {
        // The screen as the App took it from --size: already turned to the orientation.
        desc.width = app.screen().width();
        desc.height = app.screen().height();
    }
    auto window = rt::openGameWindow(desc);
    if (!window) {
        std::cerr << "blaster-arcade: no window could be opened; try --headless\n";
        return 1;
    }
    auto device = rt::openRenderDevice(*window);
    if (!device) {
        std::cerr << "blaster-arcade: OpenGL 3.3 is not available\n";
        return 1;
    }
    app.setGraphics(device.get());
    AppTrace trace;
    if (!cl.trace.empty() && !trace.open(cl.trace)) return exit_code::malformed;
    trace.attach(app);
    rt::SceneRenderer sceneRenderer;
    bool screenshotDue = false;
    // The host's overlay (the simulated phone), when the host has one; asked for each frame since
    // the host may be replaced.
    auto overlay = [&app] { return dynamic_cast<host::Overlay*>(app.host()); };
    app.setRenderer([&] {
        rt::Rect viewport = window->gameViewport();
        host::Overlay* phone = overlay();
        if (phone) {
            // The phone jolts: the whole picture, overlay included, moves by a few pixels.
            const rt::Vec2 jolt = phone->jolt();
            viewport.x += jolt.x;
            viewport.y += jolt.y;
        }
        device->beginFrame(window->drawableWidth(), window->drawableHeight(), viewport);
        rt::PassDesc bars;  // black where the letterbox leaves the drawable empty
        bars.clearColor = rt::Color::black();
        device->beginPass(bars);
        device->endPass();
        sceneRenderer.render(app.scene(), *device, viewport);
        device->applyEffects();  // the game's colour effects stop here: the phone's cards are not tinted
        if (phone) phone->draw(*device, viewport);
        if (screenshotDue) device->requestFrameCapture();
        device->endFrame();
    });

    if (!startFirstScene(app, cl.scene)) {
        app.setGraphics(nullptr);
        return exit_code::malformed;
    }
    auto pumpEvents = [&] {
        GameInput input(app, overlay(), script.has_value());
        window->pollEvents(input);
        // The window follows the scene's orientation; the screen is the game's picture in pixels.
        if (window->orientation() != app.screen().orientation()) window->setOrientation(app.screen().orientation());
        const rt::Rect viewport = window->gameViewport();
        app.screen().setSize(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    };
    auto savePicture = [&](const std::string& path) {
        if (auto picture = device->takeFrameCapture()) {
            if (rt::savePng(*picture, path)) rt::logInfo("screenshot saved to ", path);
            else rt::logError("the screenshot could not be saved to ", path);
        }
    };

    if (script) {
        // The bot, drawing every frame: game time still runs at a fixed 60 frames a second.
        Harness harness(app);
        harness.setBeforeFrame(pumpEvents);
        const int code = runBotScript(harness, *script, cl.seconds, [&](const std::string& path) {
            screenshotDue = true;
            harness.frames(1);
            screenshotDue = false;
            savePicture(path);
        });
        trace.stop();
        made.app.reset();
        return code;
    }

    // Real time: each frame waits for the display or for its share of the second.
    FramePacer pacer(cl.fps, window->presentsInStep());
    while (!app.quitRequested()) {
        pumpEvents();
        const double dt = pacer.nextFrame();
        screenshotDue = !cl.screenshot.empty() && app.clock().time() + dt >= cl.screenshotAt;
        app.step(dt);
        if (screenshotDue) {
            savePicture(cl.screenshot);
            app.quit();
        }
        // Real seconds since the start: a paused game (time scale 0) still ends.
        if (cl.seconds && app.clock().unscaledTime() >= *cl.seconds) app.quit();
    }
    app.prefs().flush();
    trace.stop();
    made.app.reset();  // the scene goes before the device that drew it
    return exit_code::ok;
}

}  // namespace app
