/*
 * Turns a fraction of the main camera's pixel rectangle into world units and writes it to the
 * object's local x and y on each update. pointInView does the arithmetic from its arguments alone;
 * update supplies the camera and screen, adds the offset and keeps z.
 */
#include "runtime/render/view_anchor.h"

#include <algorithm>

#include "runtime/core/app.h"
#include "runtime/render/camera.h"

namespace rt {
namespace {

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

Vec2 ViewAnchor::pointInView(const Camera& camera, const Screen& screen, Vec2 anchor, bool useSafeArea) {
    const Rect view = camera.pixelRect();
    // Both sizes are divisors further down.
    if (view.width <= 0 || view.height <= 0) return {0, 0};
    Rect area = view;
    if (useSafeArea) {
        area = intersection(view, screen.safeArea());
        // A cover over the whole view leaves nothing to keep out of: stay on the view's edge.
        if (area.width <= 0 || area.height <= 0) area = view;
    }
    const Vec2 pixel{area.x + anchor.x * area.width, area.y + anchor.y * area.height};
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * view.width / view.height;
    // With an 800 by 400 view at the origin, orthographicSize 5 and no safe area, anchor (1, 0.5)
    // is pixel (800, 200) and gives (10, 0).
    return {((pixel.x - view.x) / view.width * 2 - 1) * halfWidth, ((pixel.y - view.y) / view.height * 2 - 1) * halfHeight};
}

void ViewAnchor::update() {
    const Camera* camera = Camera::main(scene());
    if (!camera || !camera->orthographic) return;
    const Vec2 at = pointInView(*camera, app().screen(), anchor, useSafeArea) + offset;
    const Vec3 now = transform().localPosition();
    if (now.x != at.x || now.y != at.y) transform().setLocalPosition({at.x, at.y, now.z});
}

}  // namespace rt
