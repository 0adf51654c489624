#include "app/windowed_runner.h"

#include <SDL.h>

#include <iostream>

#include "app/app_trace.h"
#include "app/bot_runner.h"
#include "app/harness.h"
#include "app/startup.h"
#include "host/overlay.h"
#include "platform/gl/gl_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "runtime/image.h"
#include "runtime/log.h"
#include "runtime/scene_renderer.h"

namespace app {
namespace {

constexpr int mousePointer = 0;  // the mouse is pointer 0; fingers count from 1

// Feeds one SDL event to the host's overlay and, unless the overlay takes it, to the game's input;
// window points become screen pixels (origin bottom left).
void feedInput(const SDL_Event& e, rt::SdlWindow& window, rt::App& app, host::Overlay* overlay) {
    auto toScreen = [&](float wx, float wy) {
        const rt::Vec2 vp = window.windowPointToViewport({wx, wy});
        return rt::Vec2(vp.x * app.screen().width(), vp.y * app.screen().height());
    };
    auto fingerToScreen = [&](const SDL_TouchFingerEvent& f) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.sdlWindow(), &w, &h);
        return toScreen(f.x * w, f.y * h);
    };
    rt::Input& input = app.input();
    auto down = [&](int id, rt::Vec2 p) {
        if (!overlay || !overlay->pointerDown(id, p)) input.pointerDown(id, p);
    };
    auto move = [&](int id, rt::Vec2 p) {
        if (!overlay || !overlay->pointerMove(id, p)) input.pointerMove(id, p);
    };
    auto up = [&](int id, rt::Vec2 p) {
        if (!overlay || !overlay->pointerUp(id, p)) input.pointerUp(id, p);
    };
    auto finger = [](const SDL_TouchFingerEvent& f) { return 1 + static_cast<int>(f.fingerId); };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                down(mousePointer, toScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                up(mousePointer, toScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) move(mousePointer, toScreen(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN: down(finger(e.tfinger), fingerToScreen(e.tfinger)); break;
        case SDL_FINGERMOTION: move(finger(e.tfinger), fingerToScreen(e.tfinger)); break;
        case SDL_FINGERUP: up(finger(e.tfinger), fingerToScreen(e.tfinger)); break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                  e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE ||
                                  e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                if (!overlay || !overlay->backKey()) input.backKey();
            break;
        default: break;
    }
}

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
        desc.width = cl.width;
        desc.height = cl.height;
    }
    auto window = rt::SdlWindow::create(desc);
    if (!window) {
        std::cerr << "blaster-arcade: no window could be opened; try --headless\n";
        return 1;
    }
    auto device = rt::GlRenderDevice::create(rt::SdlWindow::glProcAddress, [&window] { window->present(); });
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
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) app.quit();
            if (window->handleEvent(e)) continue;
            if (!script) feedInput(e, *window, app, overlay());  // a script plays alone
        }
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

    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!app.quitRequested()) {
        pumpEvents();

        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        screenshotDue = !cl.screenshot.empty() && app.clock().time() + dt >= cl.screenshotAt;
        app.step(dt);
        if (screenshotDue) {
            savePicture(cl.screenshot);
            app.quit();
        }
    }
    app.prefs().flush();
    trace.stop();
    made.app.reset();  // the scene goes before the device that drew it
    return exit_code::ok;
}

}  // namespace app
