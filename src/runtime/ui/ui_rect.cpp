/*
 * Turns anchors, pivot, offsets and the Transform into a frame: a rect around the pivot plus a map
 * to screen pixels. frameOf climbs the parents until it meets a canvas or runs out of them, then
 * placeIn composes the maps on the way back down. Screen bounds, hit tests and canvas rects are
 * derived from that frame, and nothing is cached between queries.
 */
#include "runtime/ui/ui_rect.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/app.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_mesh.h"

namespace rt {
namespace {

constexpr float minDeterminant = 1e-12f;  // squared canvas units; below it the map has collapsed

// The same area with positive sizes, since a sizeDelta below minus the anchors' region makes a
// rect negative. The origin moves before the sign flips: x 10, width -4 becomes x 6, width 4.
Rect normalized(const Rect& r) {
    Rect out = r;
    if (out.width < 0) out.x += out.width, out.width = -out.width;
    if (out.height < 0) out.y += out.height, out.height = -out.height;
    return out;
}

}  // namespace

bool UiFrame::toLocal(Vec2 screenPoint, Vec2& local) const {
    const float det = toScreen[0][0] * toScreen[1][1] - toScreen[1][0] * toScreen[0][1];
    // Written as a negated comparison so that a NaN determinant is refused too; `local` is then
    // left untouched.
    if (!(std::abs(det) > minDeterminant)) return false;
    local = applyAffine(glm::inverse(toScreen), screenPoint);
    return true;
}

bool UiFrame::contains(Vec2 screenPoint) const {
    Vec2 local;
    return toLocal(screenPoint, local) && normalized(rect).contains(local);
}

Rect UiFrame::screenBounds() const {
    const Vec2 corners[4] = {{rect.x, rect.y},
                             {rect.x + rect.width, rect.y},
                             {rect.x + rect.width, rect.y + rect.height},
                             {rect.x, rect.y + rect.height}};
    Vec2 lo = applyAffine(toScreen, corners[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        const Vec2 p = applyAffine(toScreen, corners[i]);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void UiRect::place(Vec2 anchor, Vec2 position, Vec2 size) { place(anchor, position, size, anchor); }

void UiRect::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
}

// The anchors span the parent, so sizeDelta ends up as minus the margins. In a parent 200 wide,
// left 10 and right 30 give sizeDelta.x -40 and a width of 160.
void UiRect::stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    setOffsetMin({left, bottom});
    setOffsetMax({-right, -top});
}

void UiRect::setOffsetMin(Vec2 offset) {
    // Read before any field changes, because offsetMax is derived from both sizeDelta and
    // anchoredPosition. With pivot 0.5, size 100 and position 0 it is 50; an offset of -20 then
    // gives size 70 and position 15, and the far corner is still at 50.
    const Vec2 max = offsetMax();
    sizeDelta = max - offset;
    anchoredPosition = offset + sizeDelta * pivot;
}

void UiRect::setOffsetMax(Vec2 offset) {
    const Vec2 min = offsetMin();
    sizeDelta = offset - min;
    anchoredPosition = min + sizeDelta * pivot;
}

UiFrame UiRect::placeIn(const UiFrame& parent) const {
    const Vec2 parentMin{parent.rect.x, parent.rect.y};
    const Vec2 parentSize{parent.rect.width, parent.rect.height};
    const Vec2 lo = parentMin + anchorMin * parentSize;
    const Vec2 hi = parentMin + anchorMax * parentSize;
    const Vec2 size = hi - lo + sizeDelta;

    const Transform& t = transform();
    const Vec3 position = t.localPosition();
    const Vec2 at = lo + (hi - lo) * pivot + anchoredPosition + Vec2(position.x, position.y);
    // Rotation and scale act around the pivot, which is this frame's origin. Whatever a rotation
    // does out of the screen's plane is seen flattened, as an orthographic view would show it.
    const Quat q = t.localRotation();
    const Vec3 scale = t.localScale();
    const Vec3 xAxis = q * Vec3(scale.x, 0, 0);
    const Vec3 yAxis = q * Vec3(0, scale.y, 0);
    const glm::mat3 local(glm::vec3(xAxis.x, xAxis.y, 0), glm::vec3(yAxis.x, yAxis.y, 0), glm::vec3(at, 1));

    UiFrame out;
    out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // The child's map applies first, so its pivot offset, rotation and scale are all in the
    // parent's local units.
    out.toScreen = parent.toScreen * local;
    return out;
}

UiFrame UiRect::frame() const { return frameOf(gameObject()); }

Rect UiRect::canvasRect() const {
    const Rect px = screenRect();
    const UiCanvas* c = canvas();
    // Without a canvas there is no scale to divide by, so the result stays in screen pixels.
    if (!c) return px;
    const float s = c->scale();
    const Rect area = c->area();
    return {(px.x - area.x) / s, (px.y - area.y) / s, px.width / s, px.height / s};
}

UiCanvas* UiRect::canvas() const { return gameObject().getComponentInParent<UiCanvas>(); }

UiFrame UiRect::screenFrame(App& app) {
    UiFrame f;
    // toScreen keeps its identity default, so local units here are pixels.
    f.rect = {0, 0, static_cast<float>(app.screen().width()), static_cast<float>(app.screen().height())};
    return f;
}

UiFrame UiRect::frameOf(const GameObject& object) {
    // Tested before the parent and the UiRect: a canvas ends the climb even when nested, and a
    // UiRect on the same object has no effect on its frame.
    if (const UiCanvas* c = object.getComponent<UiCanvas>()) return c->rootFrame();
    const Transform* parent = object.transform().parent();
    const UiFrame base = parent ? frameOf(parent->gameObject()) : screenFrame(object.scene().app());
    if (const UiRect* r = object.getComponent<UiRect>()) return r->placeIn(base);
    return base;
}

}  // namespace rt
