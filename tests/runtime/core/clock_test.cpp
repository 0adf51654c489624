// The clock: time scale, the cap on one frame, fixed steps and their catch-up limit.
#include "runtime/core/clock.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

using coretest::frame60;
using coretest::Log;
using coretest::Recorder;
using coretest::take;
using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::Le;

// Plays the fixed steps of one frame and returns their number: beginFrame adds the time,
// takeFixedStep answers true once for each step due, and endFixedSteps closes the run when none is
// left.
int stepsOf(Clock& clock, double realSeconds) {
    clock.beginFrame(realSeconds);
    int steps = 0;
    while (clock.takeFixedStep()) ++steps;
    clock.endFixedSteps();
    return steps;
}

struct FixedCase {
    const char* name;
    double frameSeconds;
    double timeScale;
    int frames;
    int expectedSteps;     // over all the frames
    int expectedMaxSteps;  // in any one frame
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedSteps, CatchUpWithScaledTimeWithinTheLimit) {
    const FixedCase& c = GetParam();
    Clock clock;
    clock.setTimeScale(c.timeScale);
    int total = 0, most = 0;
    for (int i = 0; i < c.frames; ++i) {
        const int steps = stepsOf(clock, c.frameSeconds);
        total += steps;
        most = std::max(most, steps);
    }
    EXPECT_EQ(total, c.expectedSteps);
    EXPECT_EQ(most, c.expectedMaxSteps);
}

// A fixed step is 0.02 s, so one second of game time gives 50. Frames of 0.05 s hold 2.5 steps, so
// no frame gives more than 3. A stall of 2 s is cut to 1/3 s, which would still hold 16 steps, yet
// only 5 run; three stalls in a row give 5 each, 15 in all.
INSTANTIATE_TEST_SUITE_P(ClockTest, FixedSteps,
                         ::testing::Values(FixedCase{"SixtyFramesASecond", frame60, 1, 60, 50, 1},
                                           FixedCase{"FiftyFramesASecond", 0.02, 1, 50, 50, 1},
                                           FixedCase{"TwentyFramesASecond", 0.05, 1, 20, 50, 3},
                                           FixedCase{"DoubleTimeScale", frame60, 2, 60, 100, 2},
                                           FixedCase{"HalfTimeScale", frame60, 0.5, 60, 25, 1},
                                           FixedCase{"TimeScaleZero", frame60, 0, 60, 0, 0},
                                           FixedCase{"OneStall", 2.0, 1, 1, 5, 5},
                                           FixedCase{"StallsInARow", 1.0 / 3, 1, 3, 15, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClockTest, AStallIsNotPaidBackInTheFramesAfter) {
    Clock clock;
    // Only five steps, 0.1 s of fixed time, come out of the stall and the backlog is dropped. Were
    // it kept, the next frames would each give five steps again instead of one at most.
    EXPECT_EQ(stepsOf(clock, 5.0), 5);
    std::vector<int> after;
    for (int i = 0; i < 5; ++i) after.push_back(stepsOf(clock, frame60));
    EXPECT_THAT(after, Each(Le(1)));
}

TEST(ClockTest, OneFrameIsCappedAtAThirdOfASecond) {
    Clock clock;
    clock.beginFrame(2.0);
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(clock.deltaTime(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(clock.time(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 1.0 / 3);
    // A negative frame length counts as zero: time stands still rather than running back, but the
    // frame itself is still counted, hence 2 below.
    clock.beginFrame(-1.0);
    EXPECT_DOUBLE_EQ(clock.deltaTime(), 0);
    EXPECT_DOUBLE_EQ(clock.time(), 1.0 / 3);
    EXPECT_EQ(clock.frameCount(), 2u);
}

TEST(ClockTest, TimeScaleScalesGameTimeOnly) {
    Clock clock;
    clock.setTimeScale(0.5);
    clock.beginFrame(0.1);
    EXPECT_DOUBLE_EQ(clock.deltaTime(), 0.05);
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(clock.time(), 0.05);
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 0.1);
    // A negative scale is held at 0, so game time can stop but not run backwards.
    clock.setTimeScale(-3);
    EXPECT_EQ(clock.timeScale(), 0);
    clock.beginFrame(0.1);
    EXPECT_DOUBLE_EQ(clock.deltaTime(), 0);
    EXPECT_DOUBLE_EQ(clock.time(), 0.05);
    EXPECT_DOUBLE_EQ(clock.unscaledTime(), 0.2);
}

TEST(ClockTest, FixedUpdatesReadTheFixedStepAndUpdatesTheFrameTime) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    app.clock().setTimeScale(2);
    app.step(0.05);  // 0.1 s of game time: five steps
    EXPECT_EQ(r.fixedUpdates, 5);
    // The scale changes how many fixed steps run, not their length: 0.05 s at scale 2 is a frame
    // of 0.1 s, taken as five steps of 0.02 s.
    EXPECT_DOUBLE_EQ(r.lastFixedDeltaTime, 0.02);
    EXPECT_DOUBLE_EQ(r.lastDeltaTime, 0.1);
    EXPECT_DOUBLE_EQ(app.clock().fixedTime(), 0.1);
}

// At time scale 0 the game is paused: frames go on, game time does not.
TEST(ClockTest, AtTimeScaleZeroUpdatesRunWithAFrameTimeOfZero) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    r.bindFn("Later", [&r](const OpArg&) { r.note("later"); });
    app.clock().setTimeScale(0);
    r.invoke("Later", 0.05);
    // The recorder goes in as a parameter, not a capture: parameters are copied into the
    // coroutine, while the lambda object is gone at the end of this statement, long before the
    // sequence resumes.
    r.startSequence([](Recorder* self) -> Sequence {
        co_await seconds(0.05);
        self->note("scaled");
    }(&r));
    r.startSequence([](Recorder* self) -> Sequence {
        co_await realSeconds(0.05);
        self->note("real");
    }(&r));
    take(log);
    // Thirty frames are half a second of real time, ten times each wait, so only a wait on scaled
    // time can still be pending afterwards.
    for (int i = 0; i < 30; ++i) app.step(frame60);
    EXPECT_EQ(r.updates, 30);
    EXPECT_EQ(r.lateUpdates, 30);
    EXPECT_EQ(r.lastDeltaTime, 0);
    EXPECT_EQ(r.fixedUpdates, 0);
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:real"));

    app.clock().setTimeScale(1);
    // Three frames at scale 1 make the 0.05 s both scaled waits need. That also holds 2.5 fixed
    // steps, so at least two run.
    for (int i = 0; i < 3; ++i) app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:later", "A:scaled"));
    EXPECT_GE(r.fixedUpdates, 2);
}

}  // namespace
}  // namespace rt
