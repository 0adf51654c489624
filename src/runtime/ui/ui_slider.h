#pragma once
// A value between minValue and maxValue picked by dragging along a track. The fill rect's anchors
// grow from the start of its parent's rect to the value, and the handle's anchors sit at the
// value; pressing on the track jumps there, pressing on the handle drags it from where it was
// taken. The track is the handle's parent rect (or the fill's, or the slider's own rect).
//
// onValueChanged gets every new value (operations by name get it as a float); onDragEnd gets the
// value when the pointer is released after a drag. Changing the value from code notifies too,
// except through setValueWithoutNotify.
#include "runtime/core/object_id.h"
#include "runtime/ui/ui_event.h"
#include "runtime/ui/ui_selectable.h"

namespace rt {

class UiRect;
struct UiFrame;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class UiSlider : public UiSelectable {
public:
    UiEvent<float> onValueChanged;
    UiEvent<float> onDragEnd;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    SliderDirection direction() const { return direction_; }
    // 0..1 along the track.
    float normalizedValue() const;

    // The value is clamped into [min, max] and rounded with whole numbers.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    void setNormalizedValue(float t);
    // A range given backwards is turned round (and logged). Keeps the value inside, notifying
    // when that changes it.
    void setRange(float min, float max);
    void setWholeNumbers(bool whole);
    void setDirection(SliderDirection direction);

    // Objects with a UiRect whose anchors follow the value. A handle also becomes the target
    // graphic unless one was set.
    void setFillRect(GameObject& object);
    void setHandleRect(GameObject& object);

protected:
    void onEnable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    void apply(float value, bool notify);
    float clampValue(float value) const;
    void updateRects();
    UiRect* rectOf(ObjectId id) const;
    UiFrame trackFrame() const;
    // The pointer's place along the track, 0..1 before clamping, or NaN when the track is flat.
    float trackPosition(Vec2 screenPoint) const;
    int axis() const;
    bool reversed() const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    ObjectId fill_, handle_;
    bool dragging_ = false;
    float grabOffset_ = 0;  // 0..1 of the track between the press and the handle's centre
};

}  // namespace rt
