#pragma once
// A camera component: looks along its object's forward (+z), orthographic or perspective.
// Screen points are in pixels of the app's screen, origin bottom left, with z the distance in
// world units in front of the camera; viewport points are 0..1 over the camera's viewport rect.
#include "runtime/core/color.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;      // world units: half the view's height
    float fieldOfView = 60;          // degrees, vertical
    float nearClip = 0.3f;           // world units
    float farClip = 1000;            // world units
    Rect viewport{0, 0, 1, 1};       // normalised rect of the screen
    float depth = 0;                 // cameras draw from low to high depth
    Color backgroundColor = Color::hex(0x1e2230);
    bool clearColor = true;          // false: draws over what lower cameras drew (depth only)
    uint32_t cullingMask = 0xffffffffu;  // bit n set: draws layer n
    // A camera that keeps its picture draws the renderers it sees, except those on liveLayers,
    // into a picture of its own and draws that again only when something in it changed (the
    // view, the pixel size, the background, which renderers it shows, or how any of them looks
    // or lies; see Renderer::drawStamp). Each frame its pass shows the kept picture, then draws
    // the renderers on liveLayers over it with the same view. Those are not depth tested against
    // the kept picture: they always show in front of it (things being moved, like a held piece).
    bool keepsPicture = false;
    uint32_t liveLayers = 0;  // bit n set: layer n draws live every frame

    // The active, enabled camera tagged "MainCamera" with the lowest depth, or null.
    static Camera* main(Scene& scene);

    float aspect() const;
    Rect pixelRect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    Ray screenPointToRay(Vec2 screen) const;
    Ray viewportPointToRay(Vec2 viewport) const;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace rt
