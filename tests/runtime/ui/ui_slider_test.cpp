// Sliders: dragging along the track sets the value and tells its listeners, the fill and handle
// follow, and the release after a drag is its own event.
#include "runtime/ui/ui_slider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/runtime_test_helpers.h"
#include "runtime/ui/ui_test_helpers.h"

namespace rt {
namespace {

using coretest::LogCounter;
using uitest::uiObject;
using uitest::uiPanel;
using uitest::UiApp;

// Keeps what "SetVolume" was given.
class Settings : public Component {
public:
    std::vector<float> volumes;

protected:
    // The name is bound when the component awakes; the slider's event reaches setVolume through
    // it, with no pointer to the method.
    void awake() override { bind("SetVolume", &Settings::setVolume); }

private:
    void setVolume(float v) { volumes.push_back(v); }
};

// A 400x40 track centred on the screen (x 440..840), with a fill area and a handle area inside.
struct SliderScene : UiApp {
    // Builds the track, then the fill and handle inside areas stretched over it, so that an anchor
    // in either area is a fraction of the track's length. The parts are handed to the slider
    // before the settling frame, after which it hears the pointer.
    SliderScene() {
        GameObject& object = uiPanel(scene(), "Volume", root(), {0.5f, 0.5f}, {0, 0}, {400, 40});
        slider = &object.addComponent<UiSlider>();
        GameObject& fillArea = scene().createObject("Fill Area", &object.transform());
        fillArea.addComponent<UiRect>().stretch();
        fill = &uiPanel(scene(), "Fill", &fillArea.transform(), {0, 0}, {0, 0}, {0, 0});
        fill->getComponent<UiRect>()->stretch();
        GameObject& handleArea = scene().createObject("Handle Slide Area", &object.transform());
        handleArea.addComponent<UiRect>().stretch();
        handle = &uiPanel(scene(), "Handle", &handleArea.transform(), {0, 0.5f}, {0, 0}, {20, 60});
        // uiPanel left the pivot at the anchor, which is the handle's left edge. Moved to the
        // middle, the handle's centre is what sits on the value.
        handle->getComponent<UiRect>()->pivot = {0.5f, 0.5f};
        slider->setFillRect(*fill);
        slider->setHandleRect(*handle);
        settings = &scene().createObject("Settings").addComponent<Settings>();
        settle();
    }
    // The pixel at fraction t of the track: 0.25 gives x 540 and 1 gives 840. A t above 1 lies
    // past the right end, which the clamping check uses.
    static Vec2 at(float t) { return {440 + 400 * t, 360}; }

    UiSlider* slider;
    GameObject* fill;
    GameObject* handle;
    Settings* settings;
};

TEST(UiSliderTest, DraggingSetsTheValueAndFiresChangeAndDragEnd) {
    SliderScene ui;
    ui.slider->setRange(0, 10);
    // The same event feeds a call by name and a plain listener, so their two lists can be compared
    // value by value.
    ui.slider->onValueChanged.addCall(ui.settings->gameObject(), "SetVolume");
    std::vector<float> changes, ends;
    ui.slider->onValueChanged.addListener([&](float v) { changes.push_back(v); });
    ui.slider->onDragEnd.addListener([&](float v) { ends.push_back(v); });

    // Pixel 540 is clear of the handle, which is centred at 440 and 20 wide, so this is a press on
    // the bare track: 0.25 of the range 0..10 is 2.5.
    ui.press(SliderScene::at(0.25f));
    EXPECT_NEAR(ui.slider->value(), 2.5f, 1e-4f) << "a press on the track jumps there";
    EXPECT_TRUE(ends.empty());
    for (float t : {0.4f, 0.6f, 0.75f}) ui.moveTo(SliderScene::at(t));
    EXPECT_NEAR(ui.slider->value(), 7.5f, 1e-4f);
    EXPECT_TRUE(ends.empty()) << "still held";
    ui.release(SliderScene::at(0.75f));

    // One change for the press and one for each move: 2.5, 4, 6 and 7.5. The release at the same
    // spot adds none.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_NEAR(changes.back(), 7.5f, 1e-4f);
    EXPECT_EQ(ui.settings->volumes, changes) << "the operation by name gets the same values";
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0], 7.5f, 1e-4f);

    // The fill grows to the value; the handle sits on it.
    const UiRect& fillRect = *ui.fill->getComponent<UiRect>();
    // The fill is sized through its anchors: the left one stays at 0 and the right one takes the
    // normalized value, 7.5 / 10.
    EXPECT_NEAR(fillRect.anchorMax.x, 0.75f, 1e-5f);
    EXPECT_NEAR(fillRect.anchorMin.x, 0, 1e-5f);
    // 440 + 400 * 0.75 = 740, the pixel of the value.
    EXPECT_NEAR(ui.handle->getComponent<UiRect>()->screenRect().center().x, 740, 1e-2f);

    // Past the end it stops at the maximum; a tap with no drag fires no drag end.
    ui.drag(SliderScene::at(0.8f), SliderScene::at(1.5f));
    EXPECT_FLOAT_EQ(ui.slider->value(), 10);
    EXPECT_EQ(ends.size(), 2u);
    // The tap at pixel 480 still sets the value, to 0.1 of 10, but without any movement it does
    // not count as a drag, so ends stays at two.
    ui.tap(SliderScene::at(0.1f));
    EXPECT_NEAR(ui.slider->value(), 1, 1e-4f);
    EXPECT_EQ(ends.size(), 2u);
}

TEST(UiSliderTest, WholeNumbersRoundAndOnlyChangesNotify) {
    SliderScene ui;
    ui.slider->setRange(0, 10);
    ui.slider->setWholeNumbers(true);
    int notified = 0;
    ui.slider->onValueChanged.addListener([&](float) { ++notified; });
    // Each row starts from the value the row before it left. 3.6 rounds to 4 and notifies; 4.2
    // rounds to 4 again and stays silent; -3 and 99 are clamped to the ends, 0 and 10; NAN is
    // ignored, so the value stays 10 and nothing is sent.
    const struct {
        float set;
        float value;
        int notifiedAfter;
    } steps[] = {{3.6f, 4, 1}, {4.2f, 4, 1}, {-3, 0, 2}, {99, 10, 3}, {NAN, 10, 3}};
    for (const auto& s : steps) {
        ui.slider->setValue(s.set);
        EXPECT_FLOAT_EQ(ui.slider->value(), s.value) << s.set;
        EXPECT_EQ(notified, s.notifiedAfter) << s.set;
    }
    // The drag ends at 0.43 of the range, 4.3, which rounds to 4: pointer input goes through the
    // same rounding as setValue.
    ui.drag(SliderScene::at(0.2f), SliderScene::at(0.43f));
    EXPECT_FLOAT_EQ(ui.slider->value(), 4);
    ui.slider->setValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(ui.slider->value(), 7);
    // The drag above notified as well, so the count is taken afresh before the silent change.
    const int before = notified;
    ui.slider->setValueWithoutNotify(2);
    EXPECT_EQ(notified, before);

    // A range whose ends are not whole keeps the value on whole numbers inside it.
    ui.slider->setRange(0.5f, 3.5f);
    // 3.4 rounds to 3, which lies within 0.5..3.5. The whole numbers usable in this range are 1, 2
    // and 3.
    ui.slider->setValue(3.4f);
    EXPECT_FLOAT_EQ(ui.slider->value(), 3);
}

TEST(UiSliderTest, DirectionDecidesWhichWayIsUp) {
    // Both tracks are 400 pixels long and centred on the screen. The horizontal one starts at x
    // 440, so a press at 540 is 100 pixels in, 0.25 from the left and 0.75 from the right. The
    // vertical one starts at y 160 with y going up, so 260 is 0.25 from the bottom and 0.75 from
    // the top.
    const struct {
        SliderDirection direction;
        Vec2 rectSize;
        Vec2 press;  // pixels
        float normalized;
    } cases[] = {
        {SliderDirection::LeftToRight, {400, 40}, {540, 360}, 0.25f},
        {SliderDirection::RightToLeft, {400, 40}, {540, 360}, 0.75f},
        {SliderDirection::BottomToTop, {40, 400}, {640, 260}, 0.25f},
        {SliderDirection::TopToBottom, {40, 400}, {640, 260}, 0.75f},
    };
    for (const auto& c : cases) {
        // A fresh app for each case keeps sliders from overlapping and taking each other's
        // presses.
        UiApp ui;
        GameObject& object = uiPanel(ui.scene(), "S", ui.root(), {0.5f, 0.5f}, {0, 0}, c.rectSize);
        UiSlider& slider = object.addComponent<UiSlider>();
        slider.setDirection(c.direction);
        GameObject& fillArea = uiObject(ui.scene(), "Area", &object.transform(), {0, 0}, {0, 0}, {0, 0});
        fillArea.getComponent<UiRect>()->stretch();
        GameObject& fill = uiPanel(ui.scene(), "Fill", &fillArea.transform(), {0, 0}, {0, 0}, {0, 0});
        fill.getComponent<UiRect>()->stretch();
        slider.setFillRect(fill);
        ui.settle();
        ui.tap(c.press);
        EXPECT_NEAR(slider.normalizedValue(), c.normalized, 1e-4f) << static_cast<int>(c.direction);
        // The fill covers the part from the start to the value.
        const Rect fillPx = fill.getComponent<UiRect>()->screenRect();
        // The track runs along the rect's longer side, so the fill is measured along that one.
        const float covered = c.rectSize.x > c.rectSize.y ? fillPx.width / c.rectSize.x : fillPx.height / c.rectSize.y;
        EXPECT_NEAR(covered, c.normalized, 1e-4f) << static_cast<int>(c.direction);
    }
}

TEST(UiSliderTest, TakingTheHandleDoesNotMakeItJump) {
    SliderScene ui;
    ui.slider->setValue(0.5f);
    // At 0.5 the handle is centred at 640 and covers 630..650, so this press takes the handle and
    // not the bare track. A jump to the pointer would give 205 / 400 = 0.5125.
    ui.press({645, 360});  // 5 pixels right of the handle's centre
    EXPECT_FLOAT_EQ(ui.slider->value(), 0.5f);
    ui.moveTo({745, 360});
    // The 5 pixel grab offset is kept throughout the drag: 745 - 5 = 740, which is 0.75 of the
    // track.
    EXPECT_NEAR(ui.slider->value(), 0.75f, 1e-4f) << "moved by the drag's 100 pixels";
    ui.release({745, 360});
}

TEST(UiSliderTest, NotInteractableIgnoresPressesAndDrags) {
    SliderScene ui;
    ui.slider->interactable = false;
    // One counter serves both events, so a single zero check covers changes and drag ends.
    int events = 0;
    ui.slider->onValueChanged.addListener([&](float) { ++events; });
    ui.slider->onDragEnd.addListener([&](float) { ++events; });
    ui.drag(SliderScene::at(0.2f), SliderScene::at(0.9f));
    EXPECT_FLOAT_EQ(ui.slider->value(), 0);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(ui.handle->getComponent<UiImage>()->tint(), ui.slider->colors.disabled) << "the handle shows it";
}

TEST(UiSliderTest, BadRangesAreRefusedOrTurnedRound) {
    SliderScene ui;
    LogCounter logs;
    // Ends given the wrong way round are swapped with a warning, and the value 0 is pulled up to
    // the new minimum, 1.
    ui.slider->setRange(5, 1);
    EXPECT_FLOAT_EQ(ui.slider->minValue(), 1);
    EXPECT_FLOAT_EQ(ui.slider->maxValue(), 5);
    EXPECT_FLOAT_EQ(ui.slider->value(), 1);
    // An infinite end is refused as a whole: the range stays 1..5, and this is the second warning.
    ui.slider->setRange(0, INFINITY);
    EXPECT_FLOAT_EQ(ui.slider->maxValue(), 5);
    EXPECT_EQ(logs.warnings, 2);
    // With both ends at 2 the normalized value would be 0 / 0; it has to come out as 0, not NaN.
    ui.slider->setRange(2, 2);
    EXPECT_FLOAT_EQ(ui.slider->normalizedValue(), 0) << "an empty range does not divide by zero";
}

}  // namespace
}  // namespace rt
