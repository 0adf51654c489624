#pragma once
// Zoom and pan of the jigsaw's table, on the game camera: the mouse wheel zooms about the point
// under the pointer, two fingers pinch, and a drag that starts on the bare table (not on a piece or
// a button) slides the view. The zoom stays between a close look at a few pieces and twice the
// view the board opened with; the view's centre stays within reach of the board.
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {
class Camera;
}

namespace jigsaw {

namespace view_tuning {
constexpr float closestZoom = 2;     // world units of half height
constexpr float farthestFactor = 2.5f;  // times the zoom the board opened with
constexpr float wheelStep = 0.88f;   // zoom factor per notch
}  // namespace view_tuning

// The zoom after `notches` of the wheel from `zoom`, kept within [closest, farthest].
float zoomAfterWheel(float zoom, float notches, float closest, float farthest);
// The camera position that keeps the world point `anchor` under the same screen point when the
// zoom changes from `before` to `after`.
rt::Vec2 zoomAbout(rt::Vec2 camera, rt::Vec2 anchor, float before, float after);

class BoardView : public rt::Component {
public:
    // Call when a board opens: its zoom becomes the reference, the view goes back to the middle.
    void resetTo(float zoom);

protected:
    void awake() override;
    void update() override;

private:
    void apply(float zoom, rt::Vec2 centre);
    rt::Camera* camera_ = nullptr;
    float openedZoom_ = 0;
    bool panning_ = false;
    rt::Vec2 lastPointer_{0};
    float pinchDistance_ = 0;
};

}  // namespace jigsaw
