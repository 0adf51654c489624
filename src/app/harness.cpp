/*
 * Turns a player's gestures into input on the App and steps it at a fixed frame length, so a run
 * does not depend on real time. Gestures queue input first and then run frames through frames(),
 * where the before-frame hook and the quit check apply. Object gestures first resolve a name to a
 * screen point, then reuse tap or drag. Host calls made along the way are tallied with their frame
 * number.
 */
#include "app/harness.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/camera.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/physics3d.h"
#include "runtime/ui/ui_rect.h"

namespace app {
namespace {
constexpr int pointerId = 0;
}

Harness::Harness(rt::App& app) : app_(app) {
    // The listener holds this harness by address, so the harness must stay alive and in place
    // while the App can make host calls.
    app_.listeners().hostCall.push_back([this](std::string_view method, std::string_view text) {
        hostCalls_.add({std::string(method), std::string(text), app_.clock().frameCount()});
    });
}

void Harness::frames(int count) {
    for (int i = 0; i < count && !app_.quitRequested(); ++i) {
        if (beforeFrame_) beforeFrame_();
        app_.step(frameSeconds);
    }
}

// Rounds to the nearest frame: 0.51 s is 30.6 frames and runs 31, while 0.005 s is 0.3 and runs
// none.
void Harness::advance(double seconds) { frames(static_cast<int>(std::lround(seconds / frameSeconds))); }

rt::Vec2 Harness::pixelsAt(double fx, double fy) {
    const auto& screen = app_.screen();
    // Flips y: on a 1280x720 screen (0.5, 0.25) becomes (640, 540).
    return {static_cast<float>(fx * screen.width()), static_cast<float>((1.0 - fy) * screen.height())};
}

rt::Vec2 Harness::fractionsAt(rt::Vec2 pixels) {
    const auto& screen = app_.screen();
    return {pixels.x / static_cast<float>(screen.width()), 1.0f - pixels.y / static_cast<float>(screen.height())};
}

void Harness::press(rt::Vec2 pixels) {
    app_.input().pointerDown(pointerId, pixels);
    frames(1);
}

void Harness::release(rt::Vec2 pixels) {
    // Moves first, so the pointer is already at the release point when it goes up.
    app_.input().pointerMove(pointerId, pixels);
    app_.input().pointerUp(pointerId, pixels);
    frames(1);
}

void Harness::move(rt::Vec2 pixels) {
    app_.input().pointerMove(pointerId, pixels);
    frames(1);
}

void Harness::tap(rt::Vec2 pixels) {
    press(pixels);
    release(pixels);
}

void Harness::drag(rt::Vec2 from, rt::Vec2 to, double seconds) {
    press(from);
    // At least one step, so a drag of zero seconds still moves. Half a second gives 30 moves, 32
    // frames with press and release.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        app_.input().pointerMove(pointerId, from + (to - from) * t);
        frames(1);
    }
    release(to);
}

std::optional<rt::Vec2> Harness::screenPointOf(std::string_view name) {
    rt::GameObject* object = app_.scene().find(name);
    if (!object) return std::nullopt;
    return screenPointOf(*object);
}

std::optional<rt::Vec2> Harness::screenPointOf(rt::GameObject& object) {
    // A UI rectangle already knows its screen place, so it needs no camera.
    if (auto* rect = object.getComponent<rt::UiRect>()) return rect->screenRect().center();
    rt::Camera* camera = rt::Camera::main(app_.scene());
    if (!camera) return std::nullopt;
    rt::Vec3 world = object.transform().position();
    // The box centre is local and goes through the transform; 2D bounds are already in world space
    // and lack only a depth.
    if (auto* box = object.getComponent<rt::BoxCollider>()) world = object.transform().transformPoint(box->center);
    else if (auto* collider = object.getComponent<rt::Collider2D>())
        world = rt::Vec3(collider->bounds().center(), world.z);
    const rt::Vec3 screen = camera->worldToScreenPoint(world);
    return rt::Vec2(screen.x, screen.y);
}

bool Harness::tapObject(std::string_view name) {
    const auto point = screenPointOf(name);
    if (!point) return false;
    tap(*point);
    // True means the point was found, not that anything reacted to the tap.
    return true;
}

bool Harness::swipeObject(std::string_view name, float degrees, float pixels, double seconds) {
    const auto point = screenPointOf(name);
    if (!point) return false;
    const float a = glm::radians(degrees);
    drag(*point, *point + pixels * rt::Vec2(std::cos(a), std::sin(a)), seconds);
    return true;
}

void Harness::back() {
    app_.input().backKey();
    frames(1);
}

void Harness::keyDown(rt::Key key) {
    app_.input().keyDown(key);
    frames(1);
}

void Harness::keyUp(rt::Key key) {
    app_.input().keyUp(key);
    frames(1);
}

void Harness::key(rt::Key key) {
    keyDown(key);
    keyUp(key);
}

void Harness::deliver(std::string object, std::string method, std::string text) {
    app_.postHostCallback({std::move(object), std::move(method), std::move(text)});
    frames(1);
}

}  // namespace app
