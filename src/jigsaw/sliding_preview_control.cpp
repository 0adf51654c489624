/*
 * Keeps a floating panel that follows the finger, takes its size from a slider, and grows out of
 * or shrinks into a button. HidePanel stores the panel's position before the shrinking moves it,
 * and ShowPanel reads that position back as the place to return to. Both run their motion as a
 * frame-by-frame sequence and stop whatever was running first, as the two write the same scale and
 * position. The hiding_ flag marks a panel on its way out: it blocks dragging and makes isOut
 * false while the object is still active.
 */
#include "jigsaw/sliding_preview_control.h"

#include "jigsaw/main_menu_control.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/move_towards.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_slider.h"

namespace jigsaw {

using namespace preview_tuning;

namespace {
float storedOrUnset(const rt::PrefsStore& prefs, const char* key) {
    // The default of 0 makes a key never written and a stored 0 the same case, so one test covers
    // both.
    const float value = prefs.getFloat(key, 0);
    return value == 0 ? unsetPosition : value;
}
}  // namespace

void SlidingPreviewControl::awake() {
    if (!previewRect) previewRect = getComponent<rt::UiRect>();
    bind("Init", &SlidingPreviewControl::Init);
    bind("HidePanel", &SlidingPreviewControl::HidePanel);
    bind("OnSliderChange", &SlidingPreviewControl::OnSliderChange);
    if (previewSlider) previewSlider->onValueChanged.addListener([this](float) { OnSliderChange(); });
}

void SlidingPreviewControl::Init() {
    // Repeats the fallback of awake, so a direct call that comes before awake still finds the
    // panel.
    if (!previewRect) previewRect = getComponent<rt::UiRect>();
    OnSliderChange();
}

rt::Vec2 SlidingPreviewControl::fingerPoint(rt::Vec2 screen) const {
    // The anchored position is measured from the canvas' lower-left corner (the panel's anchors).
    const rt::UiCanvas* canvas = previewRect ? previewRect->canvas() : nullptr;
    if (!canvas) return screen;
    const rt::Rect area = canvas->area();
    // Screen pixels become canvas units: with the area starting at 0 and a scale of 2, a finger at
    // pixel 400 is at 200. Without a canvas the screen point is used as it is.
    return (screen - rt::Vec2(area.x, area.y)) / canvas->scale();
}

void SlidingPreviewControl::onPointerDown(const rt::PointerEvent& event) {
    // The grip point is kept so that the panel doesn't jump under the finger: pressed at 250 with
    // the panel at 200, the offset is 50, and a drag to 300 puts it at 250.
    if (previewRect) offset = fingerPoint(event.position) - previewRect->anchoredPosition;
}

void SlidingPreviewControl::onDrag(const rt::PointerEvent& event) {
    if (previewRect && !hiding_) previewRect->anchoredPosition = fingerPoint(event.position) - offset;
}

void SlidingPreviewControl::OnSliderChange() {
    if (!previewRect || !previewSlider) return;
    const float side = defaultPreviewSize * previewSlider->value();
    previewRect->sizeDelta = {side, side};
}

bool SlidingPreviewControl::isOut() const { return gameObject().activeSelf() && !hiding_; }

void SlidingPreviewControl::ShowPanel(bool animate) {
    const rt::PrefsStore& prefs = app().prefs();
    xPos = storedOrUnset(prefs, preview_keys::x);
    yPos = storedOrUnset(prefs, preview_keys::y);
    stopAllSequences();
    // A hide stopped halfway never reaches its own last lines, so the flag has to be cleared here.
    hiding_ = false;
    gameObject().setActive(true);
    if (!previewRect) return;
    if (animate) {
        startSequence(showSequence({xPos, yPos}), "show");
    } else if (transform().localScale().x == 0) {
        // Shrunk into its button last time: it comes back where it was left, at its size.
        previewRect->anchoredPosition = {xPos, yPos};
        transform().setLocalScale({1, 1, 1});
    }
}

rt::Sequence SlidingPreviewControl::showSequence(rt::Vec2 target) {
    rt::Transform& t = transform();
    const rt::Vec2 from = hidePosRectT ? hidePosRectT->anchoredPosition : target;
    previewRect->anchoredPosition = from;
    t.setLocalScale({0, 0, 0});
    // Speed grows with the distance, so the move takes 1 / showSpeed = 0.2 seconds from anywhere:
    // 300 units go at 1500 a second. At no distance the speed is 0, but the position already
    // matches and only the scale is left to finish.
    const float speed = glm::distance(from, target) * showSpeed;
    // Exact comparison can end the loop because moveTowards stops on its target instead of
    // stepping past it.
    while (t.localScale() != rt::Vec3(1, 1, 1) || previewRect->anchoredPosition != target) {
        const float dt = static_cast<float>(app().clock().deltaTime());
        t.setLocalScale(rt::moveTowards(t.localScale(), rt::Vec3(1, 1, 1), showSpeed * dt));
        previewRect->anchoredPosition = rt::moveTowards(previewRect->anchoredPosition, target, speed * dt);
        co_await rt::nextFrame();
    }
}

void SlidingPreviewControl::HidePanel() {
    if (!gameObject().activeSelf() || !previewRect) return;
    rt::PrefsStore& prefs = app().prefs();
    prefs.setFloat(preview_keys::x, previewRect->anchoredPosition.x);
    prefs.setFloat(preview_keys::y, previewRect->anchoredPosition.y);
    prefs.flush();
    stopAllSequences();
    hiding_ = true;
    startSequence(hideSequence(), "hide");
}

rt::Sequence SlidingPreviewControl::hideSequence() {
    rt::Transform& t = transform();
    t.setLocalScale({1, 1, 1});
    const rt::Vec2 to = hidePosRectT ? hidePosRectT->anchoredPosition : previewRect->anchoredPosition;
    const float speed = glm::distance(previewRect->anchoredPosition, to) * showSpeed;
    while (t.localScale() != rt::Vec3(0) || previewRect->anchoredPosition != to) {
        const float dt = static_cast<float>(app().clock().deltaTime());
        t.setLocalScale(rt::moveTowards(t.localScale(), rt::Vec3(0), showSpeed * dt));
        previewRect->anchoredPosition = rt::moveTowards(previewRect->anchoredPosition, to, speed * dt);
        co_await rt::nextFrame();
    }
    // From here on the inactive object, not the flag, is what makes isOut false.
    hiding_ = false;
    gameObject().setActive(false);
}

void SliderDragScript::awake() {
    bind("OnEndDrag", &SliderDragScript::OnEndDrag);
    if (mySlider) mySlider->onDragEnd.addListener([this](float) { OnEndDrag(); });
}

void SliderDragScript::OnEndDrag() {
    if (!mySlider || mySlider->value() != mySlider->minValue()) return;
    if (auto* menu = MainMenuControl::Instance()) menu->ToggleSlidingPreview();
}

}  // namespace jigsaw
