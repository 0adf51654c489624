// Delayed and repeating calls by operation name: when they run, scaled time, cancelling.
#include "runtime/core/delayed_calls.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

using coretest::frame60;
using coretest::Log;
using coretest::LogCounter;
using coretest::Recorder;
using coretest::take;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A component whose "Tick" and "Tock" write down the frame they ran in.
struct Ticker {
    // Both operations capture this, so a Ticker must stay where it was made: a copy's operations
    // would still write to the first one. The log is emptied so that waking leaves nothing in it.
    explicit Ticker(App& app) : r(app.scene().createObject("T").addComponent<Recorder>(log)) {
        r.bindFn("Tick", [this](const OpArg&) { ticks.push_back(frame()); });
        r.bindFn("Tock", [this](const OpArg&) { tocks.push_back(frame()); });
        take(log);
    }
    // The first step is frame 1, so the expected lists in the tests count from 1.
    int frame() const { return static_cast<int>(r.app().clock().frameCount()); }
    // Must stay above r: members are initialised in the order declared, and the recorder is handed
    // this log while r is being set up.
    Log log;
    Recorder& r;
    std::vector<int> ticks;
    std::vector<int> tocks;
};

// One way of scheduling "Tick" and the frames it must run in. The schedule is run either before
// any frame or inside the first update, because that shifts the result by a frame.
struct CallCase {
    const char* name;
    std::function<void(Recorder&)> schedule;
    bool fromFirstUpdate;  // else before the first frame
    double timeScale;
    int frames;
    std::vector<int> expected;  // the frames "Tick" ran in
};

class DelayedCallTiming : public ::testing::TestWithParam<CallCase> {};

TEST_P(DelayedCallTiming, RunsInTheExpectedFrames) {
    const CallCase& c = GetParam();
    App app{rt::headlessOptions()};
    app.clock().setTimeScale(c.timeScale);
    Ticker t(app);
    if (c.fromFirstUpdate) {
        t.r.onUpdate = [&c](Recorder& self) {
            c.schedule(self);
            // The hook clears itself so that the call is scheduled once and not again in every
            // later frame. It is the last statement, as it may destroy the lambda that is running.
            self.onUpdate = nullptr;
        };
    } else {
        c.schedule(t.r);
    }
    for (int i = 0; i < c.frames; ++i) app.step(frame60);
    EXPECT_THAT(t.ticks, ElementsAreArray(c.expected));
}

// With frames of 1/60 s, 0.05 s is three frames: frame 3 when scheduled before the first, frame 4
// when scheduled in the update of frame 1. A repeat is due again from the time it was due, not
// from the frame it ran in: from 0 with a gap of two frames it is due at 0, 2, 4, so it runs in
// frames 1, 2, 4 and not 1, 3, 5. A gap shorter than a frame is not caught up with several runs.
INSTANTIATE_TEST_SUITE_P(
    DelayedCallTest, DelayedCallTiming,
    ::testing::Values(
        CallCase{"ZeroFromBeforeTheFirstFrame", [](Recorder& r) { r.invoke("Tick", 0); }, false, 1, 5, {1}},
        CallCase{"ZeroFromAnUpdateRunsNextFrame", [](Recorder& r) { r.invoke("Tick", 0); }, true, 1, 5, {2}},
        CallCase{"NegativeIsTakenAsZero", [](Recorder& r) { r.invoke("Tick", -1); }, true, 1, 5, {2}},
        CallCase{"DelayFromBeforeTheFirstFrame", [](Recorder& r) { r.invoke("Tick", 0.05); }, false, 1, 8, {3}},
        CallCase{"DelayFromAnUpdate", [](Recorder& r) { r.invoke("Tick", 0.05); }, true, 1, 8, {4}},
        CallCase{"DelayAtDoubleTimeScale", [](Recorder& r) { r.invoke("Tick", 0.1); }, false, 2, 8, {3}},
        CallCase{"DelayStandsStillAtTimeScaleZero", [](Recorder& r) { r.invoke("Tick", 0.05); }, false, 0, 30, {}},
        CallCase{"Repeating", [](Recorder& r) { r.invokeRepeating("Tick", 0.1, 0.05); }, false, 1, 15,
                 {6, 9, 12, 15}},
        CallCase{"RepeatingFromZero", [](Recorder& r) { r.invokeRepeating("Tick", 0, 2 * frame60); }, false, 1, 10,
                 {1, 2, 4, 6, 8, 10}},
        CallCase{"RepeatingFasterThanFramesRunsOnceAFrame",
                 [](Recorder& r) { r.invokeRepeating("Tick", 0, 0.001); }, false, 1, 4, {1, 2, 3, 4}},
        CallCase{"RepeatingStandsStillAtTimeScaleZero",
                 [](Recorder& r) { r.invokeRepeating("Tick", 0.05, 0.05); }, false, 0, 30, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelayedCallTest, RunsAfterTheUpdatesAndBeforeTheSequences) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    r.recordUpdate = r.recordLateUpdate = true;
    r.bindFn("Call", [&r](const OpArg&) { r.note("call"); });
    r.invoke("Call", 0);
    // Started before the first frame, the wait for the next frame ends in frame 1, so a single
    // step shows all four phases in order.
    r.startSequence([](Recorder* self) -> Sequence {
        co_await nextFrame();
        self->note("sequence");
    }(&r));
    take(log);
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:update", "A:call", "A:sequence", "A:lateUpdate"));
}

TEST(DelayedCallTest, CancelByNameOrAll) {
    App app{rt::headlessOptions()};
    Ticker t(app);
    t.r.invoke("Tick", 0.05);
    t.r.invokeRepeating("Tock", 0, 2 * frame60);
    t.r.invoke("Tick", 0.1);
    EXPECT_TRUE(t.r.isInvoking("Tick"));
    // One cancel by name drops both pending "Tick" calls, the one at 0.05 s and the one at 0.1 s,
    // and leaves "Tock" alone.
    t.r.cancelInvoke("Tick");
    EXPECT_FALSE(t.r.isInvoking("Tick"));
    EXPECT_TRUE(t.r.isInvoking("Tock"));
    for (int i = 0; i < 4; ++i) app.step(frame60);
    t.r.cancelInvoke();
    EXPECT_FALSE(t.r.isInvoking("Tock"));
    // Ten more frames reach well past 0.1 s, so a call that had survived either cancel would show
    // up.
    for (int i = 0; i < 10; ++i) app.step(frame60);
    EXPECT_THAT(t.ticks, IsEmpty());
    EXPECT_THAT(t.tocks, ElementsAre(1, 2, 4));
}

// Both components use the same name, so a cancel that matched by name alone would also stop the
// second one.
TEST(DelayedCallTest, CancellingOnlyTouchesItsOwnComponent) {
    App app{rt::headlessOptions()};
    Ticker a(app);
    Ticker b(app);
    a.r.invoke("Tick", 0);
    b.r.invoke("Tick", 0);
    a.r.cancelInvoke("Tick");
    app.step(frame60);
    EXPECT_THAT(a.ticks, IsEmpty());
    EXPECT_THAT(b.ticks, ElementsAre(1));
}

TEST(DelayedCallTest, ARepeatingCallCanCancelItself) {
    App app{rt::headlessOptions()};
    Ticker t(app);
    // Binding the name again replaces the operation the Ticker bound; were both kept, each run
    // would be written down twice.
    t.r.bindFn("Tick", [&](const OpArg&) {
        t.ticks.push_back(t.frame());
        if (t.ticks.size() == 2) t.r.cancelInvoke("Tick");
    });
    t.r.invokeRepeating("Tick", 0, frame60);
    for (int i = 0; i < 6; ++i) app.step(frame60);
    EXPECT_THAT(t.ticks, ElementsAre(1, 2));
}

TEST(DelayedCallTest, ACallScheduledByACallWaitsForTheNextFrame) {
    App app{rt::headlessOptions()};
    Ticker t(app);
    t.r.bindFn("Tick", [&](const OpArg&) {
        t.ticks.push_back(t.frame());
        // A zero delay set from inside a call is not run in the same pass. Otherwise all three
        // runs would fall in frame 1.
        if (t.ticks.size() < 3) t.r.invoke("Tick", 0);
    });
    t.r.invoke("Tick", 0);
    for (int i = 0; i < 6; ++i) app.step(frame60);
    EXPECT_THAT(t.ticks, ElementsAre(1, 2, 3));
}

TEST(DelayedCallTest, GoOnWhileDisabledOrInactive) {
    App app{rt::headlessOptions()};
    Ticker t(app);
    t.r.invoke("Tick", 0);
    t.r.invoke("Tock", 2 * frame60);
    // Frame 1 runs with the component disabled and frame 2 with its object inactive, so each of
    // the two calls meets one of the states.
    t.r.setEnabled(false);
    app.step(frame60);
    t.r.setEnabled(true);
    t.r.gameObject().setActive(false);
    app.step(frame60);
    EXPECT_THAT(t.ticks, ElementsAre(1));
    EXPECT_THAT(t.tocks, ElementsAre(2));
}

TEST(DelayedCallTest, EndWithTheirComponent) {
    App app{rt::headlessOptions()};
    Ticker t(app);
    Ticker other(app);
    t.r.invokeRepeating("Tick", 0, frame60);
    other.r.invoke("Tick", 0.05);
    app.step(frame60);
    app.scene().destroy(t.r.gameObject());
    for (int i = 0; i < 6; ++i) app.step(frame60);
    EXPECT_THAT(t.ticks, ElementsAre(1, 2));  // frame 2 still runs it: the object goes at its end
    EXPECT_THAT(other.ticks, ElementsAre(3));
    // Nothing is left of either kind: the repeating call went with its object and the single call
    // was dropped after it ran.
    EXPECT_EQ(app.delayedCalls().count(), 0u);
}

TEST(DelayedCallTest, UnknownOperationIsLoggedNotFatal) {
    App app{rt::headlessOptions()};
    Ticker t(app);
    LogCounter logs;
    t.r.invoke("Nope", 0);
    // Scheduled after the unknown name and due in the same frame, to show that the failed call
    // does not hold up those behind it.
    t.r.invoke("Tick", 0);
    app.step(frame60);
    EXPECT_EQ(logs.warnings, 1);
    EXPECT_THAT(t.ticks, ElementsAre(1));
    EXPECT_FALSE(t.r.isInvoking("Nope"));
}

}  // namespace
}  // namespace rt
