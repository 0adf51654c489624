/*
 * Moves and zooms the game camera from the frame's input. update() handles one gesture a frame,
 * the wheel first, then two fingers, then a one-finger drag, and sends the result through apply(),
 * which limits the centre and keeps the table behind the view. Nothing moves until resetTo() has
 * given a zoom above zero.
 */
#include "jigsaw/board_view.h"

#include <algorithm>
#include <cmath>

#include "jigsaw/main_menu_control.h"
#include "runtime/core/app.h"
#include "runtime/core/pointer_events.h"
#include "runtime/core/scene.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"

namespace jigsaw {

using namespace view_tuning;

float zoomAfterWheel(float zoom, float notches, float closest, float farthest) {
    // One notch from 10 gives 8.8, one notch back from 10 about 11.4. The inner max keeps the
    // clamp's bounds in order when `farthest` falls below `closest`.
    return std::clamp(zoom * std::pow(wheelStep, notches), closest, std::max(closest, farthest));
}

rt::Vec2 zoomAbout(rt::Vec2 camera, rt::Vec2 anchor, float before, float after) {
    if (before <= 0) return camera;
    // The camera's distance to the anchor shrinks with the zoom: camera 0, anchor 4, zoom 10 to 5
    // puts the camera at 2, and the anchor stays 0.4 of a half height away.
    return anchor + (camera - anchor) * (after / before);
}

void BoardView::awake() { camera_ = getComponent<rt::Camera>(); }

void BoardView::resetTo(float zoom) {
    openedZoom_ = zoom;
    panning_ = false;
    pinchDistance_ = 0;
    apply(zoom, {0, 0});
}

void BoardView::apply(float zoom, rt::Vec2 centre) {
    if (!camera_) return;
    // The view's middle stays over the board's reach: the opened view's half size each way.
    const float reach = openedZoom_ * std::max(camera_->aspect(), 1.0f);
    centre = glm::clamp(centre, rt::Vec2(-reach), rt::Vec2(reach));
    camera_->orthographicSize = zoom;
    const rt::Vec3 at = transform().position();
    transform().setPosition({centre.x, centre.y, at.z});
    if (auto* menu = MainMenuControl::Instance()) {
        menu->ScaleBgRend(zoom);
        if (menu->bgTextureRend) {
            rt::Transform& table = menu->bgTextureRend->transform();
            table.setPosition({centre.x, centre.y, table.position().z});
        }
    }
}

void BoardView::update() {
    if (!camera_ || openedZoom_ <= 0) return;
    const rt::Input& input = app().input();
    const float zoom = camera_->orthographicSize;
    const rt::Vec3 at3 = transform().position();
    const rt::Vec2 at{at3.x, at3.y};
    const float farthest = openedZoom_ * farthestFactor;

    if (input.wheelDelta() != 0) {
        const float next = zoomAfterWheel(zoom, input.wheelDelta(), closestZoom, farthest);
        const rt::Vec3 anchor = camera_->screenToWorldPoint({input.pointerPosition().x, input.pointerPosition().y, 0});
        apply(next, zoomAbout(at, {anchor.x, anchor.y}, zoom, next));
        return;
    }
    if (input.touchCount() >= 2) {
        panning_ = false;
        const float distance = glm::distance(input.touch(0).position, input.touch(1).position);
        // The first frame with two fingers only records their distance. After that, fingers moving
        // from 100 to 200 pixels apart halve the zoom.
        if (pinchDistance_ > 0 && distance > 0) {
            const float next = std::clamp(zoom * pinchDistance_ / distance, closestZoom, std::max(closestZoom, farthest));
            apply(next, at);
        }
        pinchDistance_ = distance;
        return;
    }
    pinchDistance_ = 0;
    if (input.pressBegan()) {
        // Only the bare table pans: a piece or a button under the finger is the finger's.
        panning_ = app().pointerEvents().pick(scene(), input.pointerPosition()) == nullptr;
        lastPointer_ = input.pointerPosition();
    }
    if (panning_ && input.pressHeld()) {
        // Both points are converted with the camera where it stands now, so their difference is
        // the drag in world units; subtracting it makes the table follow the finger.
        const rt::Vec3 before = camera_->screenToWorldPoint({lastPointer_.x, lastPointer_.y, 0});
        const rt::Vec3 now = camera_->screenToWorldPoint({input.pointerPosition().x, input.pointerPosition().y, 0});
        lastPointer_ = input.pointerPosition();
        apply(zoom, at - rt::Vec2(now.x - before.x, now.y - before.y));
    }
    if (input.pressEnded()) panning_ = false;
}

}  // namespace jigsaw
