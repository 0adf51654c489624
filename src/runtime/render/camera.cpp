/*
 * Converts points between world, viewport (0 to 1 across the camera's rectangle) and screen
 * pixels, and builds the matrices and picking rays. Screen conversions go through viewport space,
 * so the pixel rectangle matters there and in the aspect ratio. In converted points z is the
 * distance along the camera's forward axis, in world units, not a depth buffer value.
 */
#include "runtime/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "runtime/core/app.h"

namespace rt {

void Camera::awake() { scene().registry<Camera>().push_back(this); }

void Camera::onDestroy() { std::erase(scene().registry<Camera>(), this); }

// The lowest `depth` wins, and on a tie the camera registered first; null when no active camera
// has the tag.
Camera* Camera::main(Scene& scene) {
    Camera* best = nullptr;
    for (Camera* c : scene.registry<Camera>())
        if (c->isActiveAndEnabled() && c->gameObject().compareTag("MainCamera") && (!best || c->depth < best->depth))
            best = c;
    return best;
}

Rect Camera::pixelRect() const {
    const Screen& s = app().screen();
    return {viewport.x * s.width(), viewport.y * s.height(), viewport.width * s.width(), viewport.height * s.height()};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rectangle of no height gives 1, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::viewMatrix() const {
    // Camera space: x right, y up, z forward. GL looks down -z, so the z axis is flipped.
    const Transform& t = transform();
    // Leaves out the object's scale, so scaling a camera does not distort its view.
    const Mat4 world = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(world);
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // The size is half the visible height: 5 at aspect 2 shows 20 by 10 units.
        const float h = orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Transform& t = transform();
    const Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    Vec2 ndc;
    if (orthographic) {
        ndc = {local.x / (orthographicSize * aspect()), local.y / orthographicSize};
    } else {
        // Avoids dividing by zero in the camera's own plane. Behind the camera z is negative and x
        // and y come out mirrored, so callers must check the returned z.
        const float z = local.z != 0 ? local.z : 1e-6f;
        ndc = {local.x / (z * tanHalf * aspect()), local.y / (z * tanHalf)};
    }
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 vp) const {
    const Vec2 ndc{vp.x * 2 - 1, vp.y * 2 - 1};
    Vec3 local;
    if (orthographic) {
        local = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, vp.z};
    } else {
        const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        // With a field of view of 90, aspect 2 and viewport point (1, 0.5, 10), `ndc` is (1, 0)
        // and `local` is (20, 0, 10).
        local = {ndc.x * vp.z * tanHalf * aspect(), ndc.y * vp.z * tanHalf, vp.z};
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vec3 Camera::screenToViewportPoint(Vec3 screen) const {
    const Rect r = pixelRect();
    // An empty rectangle maps to 0 instead of dividing by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 vp) const {
    const Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }
Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Ray Camera::viewportPointToRay(Vec2 vp) const {
    const Transform& t = transform();
    if (orthographic) {
        // Orthographic rays are parallel, and start on the near plane.
        const Vec3 origin = viewportToWorldPoint({vp.x, vp.y, nearClip});
        return {origin, glm::normalize(t.forward())};
    }
    // Any positive depth gives the same direction; at 0 the point would be the camera itself,
    // leaving nothing to normalize.
    const Vec3 through = viewportToWorldPoint({vp.x, vp.y, 1});
    return {t.position(), glm::normalize(through - t.position())};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    const Vec3 vp = screenToViewportPoint({screen.x, screen.y, 0});
    return viewportPointToRay({vp.x, vp.y});
}

}  // namespace rt
