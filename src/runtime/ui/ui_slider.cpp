/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Value
 * changes funnel through apply, which clamps, updates the rects and then notifies. Pointer input
 * takes the reverse path: trackPosition turns a screen point into a fraction of the track, and
 * setNormalizedValue turns that into a value. dragging_ and grabOffset_ carry the state of a drag
 * between events.
 */
#include "runtime/ui/ui_slider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/core/log.h"
#include "runtime/core/pointer_events.h"
#include "runtime/core/scene.h"
#include "runtime/ui/ui_graphic.h"
#include "runtime/ui/ui_rect.h"

namespace rt {

float UiSlider::normalizedValue() const {
    // An empty range has no fraction to compute; returning 0 avoids the division by zero.
    if (max_ - min_ <= 0) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void UiSlider::setValue(float value) { apply(value, true); }
void UiSlider::setValueWithoutNotify(float value) { apply(value, false); }
void UiSlider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

float UiSlider::clampValue(float value) const {
    // NaN and infinities keep the current value, so apply sees no change and does not notify.
    if (!std::isfinite(value)) return value_;
    value = std::clamp(value, min_, max_);
    if (!wholeNumbers_) return value;
    // Rounding must not step outside the range: 0.5..3.5 holds 1, 2 and 3.
    const float lo = std::ceil(min_), hi = std::floor(max_);
    // In 0.5..3.5 the value 3.5 rounds to 4 and is brought back to 3. A range with no whole
    // number, such as 0.2..0.8 (lo 1, hi 0), falls back to its minimum.
    return lo <= hi ? std::clamp(std::round(value), lo, hi) : min_;
}

void UiSlider::apply(float value, bool notify) {
    const float v = clampValue(value);
    const bool changed = v != value_;
    value_ = v;
    // Done before the listeners run, so they find the rects already matching the new value.
    updateRects();
    if (changed && notify) onValueChanged.invoke(*this, value_);
}

void UiSlider::setRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) {
        logWarning("UiSlider '", name(), "': range ", min, "..", max, " refused");
        return;
    }
    if (max < min) {
        logWarning("UiSlider '", name(), "': range ", min, "..", max, " given backwards");
        std::swap(min, max);
    }
    min_ = min;
    max_ = max;
    // Fits the current value into the new range; listeners hear of it only if that moves it.
    apply(value_, true);
}

void UiSlider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    setRange(min_, max_);
}

void UiSlider::setDirection(SliderDirection direction) {
    direction_ = direction;
    updateRects();
}

void UiSlider::setFillRect(GameObject& object) {
    fill_ = object.id();
    updateRects();
}

void UiSlider::setHandleRect(GameObject& object) {
    handle_ = object.id();
    // The handle takes over the tint only when there is no target graphic or it is the slider's
    // own; a graphic chosen elsewhere is kept.
    if (!targetGraphic() || &targetGraphic()->gameObject() == &gameObject()) setTargetGraphic(object);
    updateRects();
}

UiRect* UiSlider::rectOf(ObjectId id) const {
    GameObject* object = scene().resolve(id);
    return object ? object->getComponent<UiRect>() : nullptr;
}

int UiSlider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool UiSlider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void UiSlider::updateRects() {
    const float t = normalizedValue();
    const int a = axis();
    if (UiRect* fill = rectOf(fill_)) {
        // Only the sliding axis is touched, so the other axis keeps its layout. At t 0.25 the fill
        // spans 0..0.25, or 0.75..1 when reversed.
        fill->anchorMin[a] = reversed() ? 1 - t : 0;
        fill->anchorMax[a] = reversed() ? 1 : t;
    }
    if (UiRect* handle = rectOf(handle_)) handle->anchorMin[a] = handle->anchorMax[a] = reversed() ? 1 - t : t;
}

UiFrame UiSlider::trackFrame() const {
    // The anchors are fractions of the parent's rect, so that parent is the track. The handle's
    // parent is preferred, then the fill's, then the slider itself.
    for (ObjectId id : {handle_, fill_}) {
        const GameObject* object = scene().resolve(id);
        if (object && object->transform().parent()) return UiRect::frameOf(object->transform().parent()->gameObject());
    }
    return UiRect::frameOf(gameObject());
}

float UiSlider::trackPosition(Vec2 screenPoint) const {
    const UiFrame track = trackFrame();
    Vec2 local;
    const float length = axis() == 0 ? track.rect.width : track.rect.height;
    // NaN tells the callers that the point has no place on the track: its map is collapsed or its
    // length is 0.
    if (!track.toLocal(screenPoint, local) || length == 0) return std::numeric_limits<float>::quiet_NaN();
    const float start = axis() == 0 ? track.rect.x : track.rect.y;
    const float t = ((axis() == 0 ? local.x : local.y) - start) / length;
    // Left unclamped, so a pointer beyond the ends gives values below 0 or above 1;
    // setNormalizedValue limits them.
    return reversed() ? 1 - t : t;
}

void UiSlider::onEnable() {
    UiSelectable::onEnable();
    updateRects();
}

void UiSlider::onPointerDown(const PointerEvent& e) {
    UiSelectable::onPointerDown(e);
    dragging_ = isInteractable();
    if (!dragging_) return;
    grabOffset_ = 0;
    const float at = trackPosition(e.position);
    if (std::isnan(at)) return;
    // Taken by the handle: keep the handle where it is under the finger instead of jumping.
    const GameObject* handle = scene().resolve(handle_);
    if (handle && UiRect::frameOf(*handle).contains(e.position)) {
        // Pressing at 0.53 with the value at 0.5 stores 0.03, so dragging to 0.63 sets 0.6.
        grabOffset_ = at - normalizedValue();
        return;
    }
    setNormalizedValue(at);
}

void UiSlider::onDrag(const PointerEvent& e) {
    if (!dragging_ || !isInteractable()) return;
    const float at = trackPosition(e.position);
    if (!std::isnan(at)) setNormalizedValue(at - grabOffset_);
}

void UiSlider::onEndDrag(const PointerEvent&) {
    // Fires even if the value never changed, but only when this comes before onPointerUp, which
    // clears dragging_.
    if (dragging_) onDragEnd.invoke(*this, value_);
    dragging_ = false;
}

void UiSlider::onPointerUp(const PointerEvent& e) {
    dragging_ = false;
    UiSelectable::onPointerUp(e);
}

}  // namespace rt
