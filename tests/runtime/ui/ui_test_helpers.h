#pragma once
// What the UI tests share: a headless App with one canvas, objects placed in it in one line, and
// presses and drags fed through the App's input as a player's finger would.
#include <string>

#include "runtime/core/app.h"
#include "platform/null/headless.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"

namespace rt::uitest {

constexpr double frame60 = 1.0 / 60;  // seconds

inline AppOptions screenOf(int width, int height) {
    AppOptions options = rt::headlessOptions();
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
}

// A UI object with a rect at a fixed size around one anchor point (pivot there too).
inline GameObject& uiObject(Scene& scene, std::string name, Transform* parent, Vec2 anchor, Vec2 position,
                            Vec2 size) {
    GameObject& object = scene.createObject(std::move(name), parent);
    object.addComponent<UiRect>().place(anchor, position, size);
    return object;
}

// The same with a plain white image that takes presses.
inline GameObject& uiPanel(Scene& scene, std::string name, Transform* parent, Vec2 anchor, Vec2 position,
                           Vec2 size) {
    GameObject& object = uiObject(scene, std::move(name), parent, anchor, position, size);
    object.addComponent<UiImage>();
    return object;
}

struct UiApp {
    explicit UiApp(AppOptions options = rt::headlessOptions()) : app(std::move(options)) {
        GameObject& root = app.scene().createObject("Canvas");
        canvas = &root.addComponent<UiCanvas>();
    }
    Scene& scene() { return app.scene(); }
    Transform* root() { return &canvas->transform(); }
    // Lets everything made so far start, so it hears pointer events.
    void settle() { app.step(frame60); }

    void press(Vec2 at) {
        app.input().pointerDown(0, at);
        app.step(frame60);
    }
    void moveTo(Vec2 at) {
        app.input().pointerMove(0, at);
        app.step(frame60);
    }
    void release(Vec2 at) {
        app.input().pointerUp(0, at);
        app.step(frame60);
    }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }
    // Down at `from`, moved in `steps` even frames to `to`, released there.
    void drag(Vec2 from, Vec2 to, int steps = 4) {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
        release(to);
    }

    App app{rt::headlessOptions()};
    UiCanvas* canvas = nullptr;
};

inline bool sameRect(const Rect& a, const Rect& b, float tolerance = 1e-3f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.width - b.width) <= tolerance && std::abs(a.height - b.height) <= tolerance;
}

inline std::string describe(const Rect& r) {
    return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + "}";
}

}  // namespace rt::uitest
