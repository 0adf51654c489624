// Pointer events on 3D colliders seen by the main camera: down, drag, end drag and up go to the
// object pressed, wherever the pointer is let go.
#include "runtime/core/pointer_events.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/app.h"
#include "runtime/physics/physics3d.h"
#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

using coretest::frame60;
using coretest::Log;
using coretest::Recorder;
using coretest::take;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An orthographic main camera at (0,0,-10), size 5, on a 1280x720 screen: one world unit is 72
// pixels. "Trigger" is a 2x2 box at the centre, "Slide" a unit box 4 units to the right.
struct Stage {
    // Builds the scene, then runs one frame and empties the log, so each test starts with
    // components that have started and a log holding only what its own input causes. In pixels the
    // trigger spans x from 568 to 712 (640 ± 72), and the slide x from 892 to 964 (928 ± 36).
    Stage() {
        GameObject& cam = app.scene().createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<Camera>();
        camera->orthographicSize = 5;

        GameObject& trigger = app.scene().createObject("Trigger");
        trigger.transform().setLocalScale({2, 2, 2});
        trigger.addComponent<BoxCollider>();
        // Two recorders on one object show that an event reaches both components, in the order
        // they were added.
        first = &trigger.addComponent<Recorder>(log, "Trigger1");
        second = &trigger.addComponent<Recorder>(log, "Trigger2");

        GameObject& slide = app.scene().createObject("Slide");
        slide.transform().setPosition({4, 0, 0});
        slide.addComponent<BoxCollider>();
        slideRecorder = &slide.addComponent<Recorder>(log);
        app.step(frame60);  // everything started
        take(log);
    }
    // Drops the depth that worldToScreenPoint also returns; pointer positions have two
    // coordinates.
    Vec2 screenOf(Vec3 world) const {
        const Vec3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // down, move and up each feed one input event for pointer 0 and then run a whole frame, so
    // consecutive calls land in consecutive frames.
    void down(Vec2 p) { frame([&] { app.input().pointerDown(0, p); }); }
    void move(Vec2 p) { frame([&] { app.input().pointerMove(0, p); }); }
    void up(Vec2 p) { frame([&] { app.input().pointerUp(0, p); }); }
    // Feeding comes before the step, so the step already sees the input. Pass several events in
    // one call to put them into the same frame, or an empty function to run a frame without input.
    template <typename Fn> void frame(Fn feed) {
        feed();
        app.step(frame60);
    }

    App app{rt::headlessOptions()};
    Log log;
    Camera* camera = nullptr;
    Recorder* first = nullptr;
    Recorder* second = nullptr;
    Recorder* slideRecorder = nullptr;
    const Vec2 centre{640, 360};
};

TEST(PointerEventsTest, PressDragAndReleaseElsewhereAllGoToThePressedObject) {
    Stage s;
    s.down(s.centre);
    EXPECT_THAT(take(s.log), ElementsAre("Trigger1:pointerDown", "Trigger2:pointerDown"));
    EXPECT_EQ(s.first->lastPointer.position, s.centre);
    EXPECT_EQ(s.first->lastPointer.pressPosition, s.centre);

    // Three pixels stay below the distance that starts a drag and twenty go beyond it. The small
    // move is not lost: the first drag event below has a delta of 20, not 17, because no event was
    // delivered in between.
    s.move(s.centre + Vec2(3, 0));  // not yet a drag
    EXPECT_THAT(take(s.log), IsEmpty());
    s.move(s.centre + Vec2(20, 0));
    EXPECT_THAT(take(s.log), ElementsAre("Trigger1:drag", "Trigger2:drag"));
    EXPECT_TRUE(s.first->lastPointer.dragging);
    EXPECT_EQ(s.first->lastPointer.delta, Vec2(20, 0));  // since the last event, the press
    s.frame([] {});  // held still: no drag event
    EXPECT_THAT(take(s.log), IsEmpty());

    // Four units to the right at 72 pixels each is x = 640 + 288 = 928, the middle of the slide.
    const Vec2 overSlide = s.screenOf({4, 0, 0});
    s.move(overSlide);
    // Drops the drag lines of this move, so the next check holds only what the release causes.
    take(s.log);
    s.up(overSlide);
    // Events go out one kind at a time: both components hear endDrag before either hears
    // pointerUp. The slide lies under the pointer and still hears nothing.
    EXPECT_THAT(take(s.log), ElementsAre("Trigger1:endDrag", "Trigger2:endDrag", "Trigger1:pointerUp",
                                         "Trigger2:pointerUp"));
    // At the release, position follows the pointer to the slide, while pressPosition still tells
    // where the press began.
    EXPECT_EQ(s.first->lastPointer.position, overSlide);
    EXPECT_EQ(s.first->lastPointer.pressPosition, s.centre);
}

TEST(PointerEventsTest, ATapIsDownThenUpWithoutADrag) {
    Stage s;
    // A point off the middle of the slide but inside its half unit on either side, so the hit does
    // not depend on striking the exact centre.
    const Vec2 p = s.screenOf({4.2f, 0.3f, 0});
    s.down(p);
    // Two pixels each way is a little under three in all, too short for a drag, so the release
    // brings pointerUp with no endDrag before it.
    s.move(p + Vec2(2, 2));
    s.up(p + Vec2(2, 2));
    EXPECT_THAT(take(s.log), ElementsAre("Slide:pointerDown", "Slide:pointerUp"));
}

TEST(PointerEventsTest, DownAndUpBetweenTwoFramesStillArrive) {
    Stage s;
    // Both events are fed before a single step, so the press has to be delivered although the
    // pointer is already up when the frame runs.
    s.frame([&] {
        s.app.input().pointerDown(0, s.centre);
        s.app.input().pointerUp(0, s.centre);
    });
    EXPECT_THAT(take(s.log), ElementsAre("Trigger1:pointerDown", "Trigger2:pointerDown", "Trigger1:pointerUp",
                                         "Trigger2:pointerUp"));
}

TEST(PointerEventsTest, PressingOnNothingDeliversNothing) {
    Stage s;
    // At 72 pixels a unit this point is x = 640 - 432 = 208, on the screen but clear of both
    // boxes.
    s.down(s.screenOf({-6, 4, 0}));
    s.move(s.centre);
    s.up(s.centre);  // released over the trigger, but it was not pressed there
    EXPECT_THAT(take(s.log), IsEmpty());
    // Picking at the centre does find the trigger, so the silence above comes from where the press
    // began and not from a failed pick.
    EXPECT_EQ(s.app.pointerEvents().pick(s.app.scene(), s.centre), &s.first->gameObject());
    EXPECT_EQ(s.app.pointerEvents().pick(s.app.scene(), s.screenOf({-6, 4, 0})), nullptr);
}

TEST(PointerEventsTest, OnlyTheMainCameraSeesColliders) {
    Stage s;
    // Only the tag changes. The camera still exists and still faces the trigger, so the tag is
    // what decides whether the press finds anything.
    s.camera->gameObject().setTag("Untagged");
    s.down(s.centre);
    s.up(s.centre);
    EXPECT_THAT(take(s.log), IsEmpty());
}

TEST(PointerEventsTest, DisabledComponentsHearNothing) {
    Stage s;
    // Pointer events pass over a disabled component, unlike sendMessage, which still reaches one.
    // The enabled recorder on the same object goes on hearing them.
    s.second->setEnabled(false);
    take(s.log);
    s.down(s.centre);
    s.up(s.centre);
    EXPECT_THAT(take(s.log), ElementsAre("Trigger1:pointerDown", "Trigger1:pointerUp"));
}

TEST(PointerEventsTest, ObjectDestroyedWhileHeldGetsNoMore) {
    Stage s;
    s.down(s.centre);
    // The object goes away between press and release, so the press must not hold on to it. The
    // step lets the removal run its course, and s.first is not used again after this.
    s.app.scene().destroy(s.first->gameObject());
    s.app.step(frame60);
    take(s.log);
    s.move(s.centre + Vec2(50, 0));
    s.up(s.centre + Vec2(50, 0));
    EXPECT_THAT(take(s.log), IsEmpty());
}

TEST(PointerEventsTest, EarlierPickersWin) {
    Stage s;
    GameObject& button = s.app.scene().createObject("Button");
    button.addComponent<Recorder>(s.log);
    // The button has no collider and is found only through this picker. Returning nullptr passes
    // the question on to later pickers, which is how a press at x = 700 or beyond still reaches
    // the trigger.
    s.app.pointerEvents().addPicker(pointer_priority::ui, [&](Scene&, Vec2 p) {
        return p.x < 700 ? &button : nullptr;
    });
    // Gives the new button's recorder a frame to start in, as the Stage constructor did for the
    // others.
    s.app.step(frame60);
    take(s.log);
    s.down(s.centre);
    s.up(s.centre);
    EXPECT_THAT(take(s.log), ElementsAre("Button:pointerDown", "Button:pointerUp"));
    // x = 640 + 65 = 705 lies between the picker's limit of 700 and the trigger's right edge at
    // 712.
    s.down(s.centre + Vec2(65, 0));  // still on the trigger, right of the button's half
    s.up(s.centre + Vec2(65, 0));
    EXPECT_THAT(take(s.log), ElementsAre("Trigger1:pointerDown", "Trigger2:pointerDown", "Trigger1:pointerUp",
                                         "Trigger2:pointerUp"));
}

// --- the input the events come from ----------------------------------------------------------------

TEST(InputTest, PressStatesLastOneFrameEach) {
    // Here Input is driven by hand without an App: events are fed first and beginFrame turns them
    // into the state of the new frame.
    Input input;
    input.pointerDown(0, {10, 20});
    input.beginFrame();
    EXPECT_TRUE(input.pressBegan());
    EXPECT_TRUE(input.pressHeld());
    EXPECT_FALSE(input.pressEnded());
    EXPECT_EQ(input.pointerPosition(), Vec2(10, 20));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);

    input.pointerMove(0, {15, 20});
    input.beginFrame();
    EXPECT_FALSE(input.pressBegan());
    EXPECT_TRUE(input.pressHeld());
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    // The delta is taken from the last frame's position, 15 - 10 = 5, and falls back to zero in a
    // frame without movement.
    EXPECT_EQ(input.touch(0).deltaPosition, Vec2(5, 0));

    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touch(0).deltaPosition, Vec2(0, 0));

    // The lifted touch stays in the list for one more frame with phase Ended, so touch(0) may
    // still be read there. Only the beginFrame after that removes it.
    input.pointerUp(0, {16, 21});
    input.beginFrame();
    EXPECT_TRUE(input.pressEnded());
    EXPECT_FALSE(input.pressHeld());
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.pointerPosition(), Vec2(16, 21));

    input.beginFrame();
    EXPECT_FALSE(input.pressEnded());
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputTest, SecondFingerBecomesPrimaryWhenTheFirstLifts) {
    Input input;
    // The pointer ids are 1 and 2, so the primary touch is the one that went down first and not
    // the one with id 0.
    input.pointerDown(1, {0, 0});
    input.pointerDown(2, {100, 100});
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.pointerPosition(), Vec2(0, 0));
    input.pointerUp(1, {0, 0});
    input.beginFrame();
    // The primary finger lifting counts as the end of a press although the second finger is still
    // down. The second one takes over in the next frame, where the press is held again at its
    // position.
    EXPECT_TRUE(input.pressEnded());
    input.pointerMove(2, {120, 100});
    input.beginFrame();
    EXPECT_TRUE(input.pressHeld());
    EXPECT_EQ(input.pointerPosition(), Vec2(120, 100));
}

TEST(InputTest, BackKeyIsSeenInOneFrame) {
    Input input;
    input.backKey();
    EXPECT_FALSE(input.backPressed());  // not until the frame begins
    input.beginFrame();
    EXPECT_TRUE(input.backPressed());
    input.beginFrame();
    EXPECT_FALSE(input.backPressed());
}

}  // namespace
}  // namespace rt
