#pragma once
// Keeps a world-space object (a button, a label) at a point of the main camera's view, the way a
// canvas anchor keeps UI at a point of the screen: each frame its local x and y become `anchor`'s
// point of the view, measured from the view's centre, plus `offset`. So a corner button stays in
// its corner on a screen of any shape, and one anchored to an edge the host covers (a banner;
// Screen::safeArea) moves out from under it while the cover shows.
//
// Meant for objects whose parents sit at the view's centre at rest (a layout as big as the
// screen, built around the camera): whatever a parent's animation adds on top still shows. Only
// an orthographic main camera places anything; z is left alone.
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {

class Camera;
class Screen;

class ViewAnchor : public Component {
public:
    Vec2 anchor{0.5f, 0.5f};  // 0..1 of the view: (0, 0) lower left, (1, 1) upper right
    Vec2 offset{0, 0};        // world units from that point
    bool useSafeArea = true;  // false: the whole view, under the host's banner too

    // The anchor's point for this camera and screen, world units from the view's centre.
    static Vec2 pointInView(const Camera& camera, const Screen& screen, Vec2 anchor, bool useSafeArea);

protected:
    void update() override;
};

}  // namespace rt
