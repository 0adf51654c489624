#pragma once
// The small picture of the whole puzzle over the board. The player drags it anywhere, resizes it
// with its slider, and closes or reopens it from its toggle button: closing shrinks it into the
// button, reopening grows it out of the button back to where it was left, also on a later visit
// ("slidingPreviewX"/"slidingPreviewY"; a stored 0 means 200). Positions are anchored positions in
// canvas units; the panel and the toggle button share their anchors.
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/sequence.h"

namespace rt {
class UiRect;
class UiSlider;
}  // namespace rt

namespace jigsaw {

namespace preview_keys {
inline constexpr const char* x = "slidingPreviewX";
inline constexpr const char* y = "slidingPreviewY";
}  // namespace preview_keys

namespace preview_tuning {
constexpr float unsetPosition = 200;  // canvas units, for a coordinate stored as 0
constexpr float showSpeed = 5;        // scale units a second; the move takes as long
}  // namespace preview_tuning

class SlidingPreviewControl : public rt::Component {
public:
    float defaultPreviewSize = 300;       // canvas units at slider value 1
    rt::UiSlider* previewSlider = nullptr;
    rt::UiRect* previewRect = nullptr;    // taken from the panel when left empty
    rt::UiRect* hidePosRectT = nullptr;   // the toggle button

    float xPos = 0, yPos = 0;
    rt::Vec2 offset{0};

    void Init();
    void ShowPanel(bool animate);
    void HidePanel();
    void OnSliderChange();
    // Whether the panel is out (shown or growing), not shrinking or gone.
    bool isOut() const;

protected:
    void awake() override;
    void onPointerDown(const rt::PointerEvent& event) override;
    void onDrag(const rt::PointerEvent& event) override;

private:
    rt::Vec2 fingerPoint(rt::Vec2 screen) const;
    rt::Sequence showSequence(rt::Vec2 target);
    rt::Sequence hideSequence();
    bool hiding_ = false;
};

// On the preview's size slider: releasing it at its minimum closes the preview.
class SliderDragScript : public rt::Component {
public:
    rt::UiSlider* mySlider = nullptr;

    void OnEndDrag();

protected:
    void awake() override;
};

}  // namespace jigsaw
