// Timed sequences: when each kind of wait resumes, children, stopping, and what ends them.
#include "runtime/core/sequence.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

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
using ::testing::IsEmpty;

// The frame count is 0 before the first step and 1 during it, so "resume@3" means the third step.
std::string at(const Recorder* r, const std::string& what) {
    return what + "@" + std::to_string(r->app().clock().frameCount());
}

// The wait and the text are taken by value, so they live in the coroutine frame and are still
// there after the suspension, when the caller's temporaries are gone.
template <typename Wait> Sequence noteAfter(Wait wait, Recorder* r, std::string what = "resume") {
    co_await wait;
    r->note(at(r, what));
}

// Sets a flag when its frame goes, however the sequence ends.
struct Guard {
    bool* gone;
    ~Guard() { *gone = true; }
};

// Runs to "begin" at once, then needs two more frames. After one step it has written "one@1" and
// still waits, which leaves the tests a moment to stop it before "two@2".
Sequence guarded(Recorder* r, bool* gone) {
    Guard guard{gone};
    r->note("begin");
    co_await nextFrame();
    r->note(at(r, "one"));
    co_await nextFrame();
    r->note(at(r, "two"));
}

// --- when waits resume ---------------------------------------------------------------------

enum class StartAt { BeforeFirstFrame, InFirstUpdate };

struct WaitCase {
    const char* name;
    // Builds the sequence only when called, so that a case can start from inside the first update
    // as well as before any frame.
    std::function<Sequence(Recorder*)> make;
    StartAt startAt;
    // Counted from 1 for the first step.
    uint64_t resumeFrame;
    bool afterLateUpdates;  // end-of-frame waits; the others resume between update and lateUpdate
    // Handed to step as it is. The capped case passes 1.0 and its wait of 0.5 s still resumes only
    // in frame 2, so a long frame counts for less than its full length.
    double frameSeconds = frame60;
    // Slows scaled waits only. At 0.5 each frame adds 1/120 s, so 0.05 s takes six frames instead
    // of three.
    double timeScale = 1;
};

class SequenceWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SequenceWait, ResumesInTheExpectedFrameAndPlace) {
    const WaitCase& c = GetParam();
    App app{rt::headlessOptions()};
    // Set before the sequence starts, so the whole wait runs at this scale.
    app.clock().setTimeScale(c.timeScale);
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    // Both per-frame lines are needed in the log, because the place of the resume is judged by its
    // neighbours.
    r.recordUpdate = r.recordLateUpdate = true;
    if (c.startAt == StartAt::BeforeFirstFrame) {
        r.startSequence(c.make(&r));
    } else {
        // Starts the sequence in the first update only. Clearing the hook comes last, since it
        // ends the closure that holds c.
        r.onUpdate = [&c](Recorder& self) {
            self.startSequence(c.make(&self));
            self.onUpdate = nullptr;
        };
    }
    // Well past the latest expected frame, 6, so a sequence that resumes late or twice shows up
    // too.
    for (int i = 0; i < 20; ++i) app.step(c.frameSeconds);

    const Log lines = take(log);
    // rfind with position 0 looks at the start of the line only, which makes it a prefix test.
    const auto resumed = std::find_if(lines.begin(), lines.end(), [](const std::string& s) {
        return s.rfind("A:resume", 0) == 0;
    });
    ASSERT_NE(resumed, lines.end());
    EXPECT_EQ(*resumed, "A:resume@" + std::to_string(c.resumeFrame));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& s) { return s.rfind("A:resume", 0) == 0; }),
              1);
    // There has to be a line before the resume, or stepping back one below would leave the range.
    ASSERT_NE(resumed, lines.begin());
    // An ordinary wait resumes straight after update and before lateUpdate. An end-of-frame wait
    // comes straight after lateUpdate.
    EXPECT_EQ(*(resumed - 1), c.afterLateUpdates ? "A:lateUpdate" : "A:update");
    if (!c.afterLateUpdates) {
        ASSERT_NE(resumed + 1, lines.end());
        EXPECT_EQ(*(resumed + 1), "A:lateUpdate");
    }
}

// At 60 frames a second 0.05 s is three frames: frame 3 when begun before any step, frame 4 when
// begun in frame 1. Six additions of 1/60 can fall just short of 0.1, yet the wait must end in
// frame 6 and not 7. A condition on updates is met in the same frame, because the check follows
// update. One on lateUpdates turns true after frame 2's check, so it is seen in frame 3.
INSTANTIATE_TEST_SUITE_P(
    SequenceTest, SequenceWait,
    ::testing::Values(
        WaitCase{"SecondsFromBeforeTheFirstFrame", [](Recorder* r) { return noteAfter(seconds(0.05), r); },
                 StartAt::BeforeFirstFrame, 3, false},
        WaitCase{"SecondsFromAnUpdate", [](Recorder* r) { return noteAfter(seconds(0.05), r); }, StartAt::InFirstUpdate,
                 4, false},
        WaitCase{"SumsOfFrameTimesDoNotSlipAFrame", [](Recorder* r) { return noteAfter(seconds(0.1), r); },
                 StartAt::BeforeFirstFrame, 6, false},
        WaitCase{"ZeroSecondsNeverInTheFrameItBegan", [](Recorder* r) { return noteAfter(seconds(0), r); },
                 StartAt::InFirstUpdate, 2, false},
        WaitCase{"SecondsAcrossCappedFrames", [](Recorder* r) { return noteAfter(seconds(0.5), r); },
                 StartAt::BeforeFirstFrame, 2, false, 1.0},
        WaitCase{"SecondsAtHalfTimeScale", [](Recorder* r) { return noteAfter(seconds(0.05), r); },
                 StartAt::BeforeFirstFrame, 6, false, frame60, 0.5},
        WaitCase{"RealSecondsAtTimeScaleZero", [](Recorder* r) { return noteAfter(realSeconds(0.05), r); },
                 StartAt::BeforeFirstFrame, 3, false, frame60, 0},
        WaitCase{"NextFrameFromBeforeTheFirstFrame", [](Recorder* r) { return noteAfter(nextFrame(), r); },
                 StartAt::BeforeFirstFrame, 1, false},
        WaitCase{"NextFrameFromAnUpdate", [](Recorder* r) { return noteAfter(nextFrame(), r); }, StartAt::InFirstUpdate,
                 2, false},
        WaitCase{"EndOfFrameFromAnUpdate", [](Recorder* r) { return noteAfter(endOfFrame(), r); },
                 StartAt::InFirstUpdate, 1, true},
        WaitCase{"EndOfFrameFromBeforeTheFirstFrame", [](Recorder* r) { return noteAfter(endOfFrame(), r); },
                 StartAt::BeforeFirstFrame, 1, true},
        WaitCase{"UntilTrueAfterAnUpdate",
                 [](Recorder* r) { return noteAfter(until([r] { return r->updates >= 3; }), r); },
                 StartAt::BeforeFirstFrame, 3, false},
        WaitCase{"UntilTrueAfterALateUpdateWaitsForTheNextPass",
                 [](Recorder* r) { return noteAfter(until([r] { return r->lateUpdates >= 2; }), r); },
                 StartAt::BeforeFirstFrame, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Tries an end-of-frame wait from three places: before the first frame, from the end of a frame,
// and from the middle of one.
Sequence twoEndOfFrames(Recorder* r) {
    co_await endOfFrame();
    r->note(at(r, "first"));
    co_await endOfFrame();
    r->note(at(r, "second"));
    co_await nextFrame();
    r->note(at(r, "next"));
    co_await endOfFrame();
    r->note(at(r, "third"));
}

TEST(SequenceTest, EndOfFrameWaitBegunAtTheEndOfAFrameResumesAtTheEndOfTheNext) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    take(log);
    r.startSequence(twoEndOfFrames(&r));
    for (int i = 0; i < 4; ++i) app.step(frame60);
    // The second wait begins while frame 1 is ending and must not resume in that same pass, so it
    // lands in frame 2. The last one begins in the middle of frame 3, whose end is still to come,
    // so it resumes in frame 3.
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:first@1", "A:second@2", "A:next@3", "A:third@3"));
}

Sequence untilAlready(Recorder* r) {
    r->note("before");
    // The condition is checked as the wait begins. If it already holds, the body does not lose a
    // frame.
    co_await until([] { return true; });
    r->note("after");
}

TEST(SequenceTest, UntilThatHoldsAlreadyGoesOnAtOnce) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    take(log);
    r.startSequence(untilAlready(&r));
    // No step has been taken, so the whole body ran inside startSequence and nothing is left to
    // count.
    EXPECT_THAT(take(log), ElementsAre("A:before", "A:after"));
    EXPECT_EQ(app.sequences().count(), 0u);
}

// The line before the wait and the one after it show which part runs inside the call to
// startSequence.
Sequence bodyThenWait(Recorder* r) {
    r->note("body");
    co_await nextFrame();
    r->note(at(r, "after"));
}

TEST(SequenceTest, StartingRunsTheBodyAtOnceUpToItsFirstWait) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    r.recordUpdate = true;
    r.onUpdate = [](Recorder& self) {
        self.note("calling");
        self.startSequence(bodyThenWait(&self));
        self.note("returned");
        self.onUpdate = nullptr;
    };
    app.step(frame60);
    app.step(frame60);
    // "body" stands between "calling" and "returned", so the start is an ordinary nested call up
    // to the first wait. The rest comes after the update of frame 2.
    EXPECT_THAT(take(log), ElementsAre("A:awake", "A:onEnable", "A:start", "A:update", "A:calling", "A:body",
                                       "A:returned", "A:update", "A:after@2"));
}

TEST(SequenceTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealWaitsGoOn) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    take(log);
    app.clock().setTimeScale(0);
    // Both waits are equally long and begin together, so only the kind of time they count can part
    // them.
    r.startSequence(noteAfter(seconds(0.05), &r, "scaled"));
    r.startSequence(noteAfter(realSeconds(0.05), &r, "real"));
    for (int i = 0; i < 10; ++i) app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:real@3"));
    app.clock().setTimeScale(1);
    for (int i = 0; i < 3; ++i) app.step(frame60);
    // The ten frames at scale 0 added nothing to the scaled wait. It needs its full three frames
    // after the scale returns, and 10 + 3 gives frame 13.
    EXPECT_THAT(take(log), ElementsAre("A:scaled@13"));
}

// --- children ------------------------------------------------------------------------------

Sequence grandchild(Recorder* r) {
    r->note(at(r, "g1"));
    co_await nextFrame();
    r->note(at(r, "g2"));
}

// Ends with a timed wait after a nested child, so that its seconds must be counted from the moment
// the grandchild finished and not from its own start.
Sequence child(Recorder* r) {
    r->note(at(r, "c1"));
    co_await nextFrame();
    r->note(at(r, "c2"));
    co_await grandchild(r);
    co_await seconds(0.05);
    r->note(at(r, "c3"));
}

Sequence instantChild(Recorder* r) {
    r->note(at(r, "i1"));
    // The co_return is what makes this function a coroutine. It ends without ever waiting.
    co_return;
}

// Awaits one child that finishes at once and one that takes several frames, then goes on itself.
Sequence parent(Recorder* r) {
    r->note(at(r, "p1"));
    co_await instantChild(r);
    co_await child(r);
    r->note(at(r, "p2"));
    co_await nextFrame();
    r->note(at(r, "p3"));
}

TEST(SequenceTest, AwaitingAChildRunsItToItsEnd) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    take(log);
    r.startSequence(parent(&r));
    // All three lines come before any step, so entering a child costs no frame, and neither does
    // coming back from one that ended at once.
    EXPECT_THAT(take(log), ElementsAre("A:p1@0", "A:i1@0", "A:c1@0"));
    for (int i = 0; i < 8; ++i) app.step(frame60);
    // c2 and g1 in frame 1, g2 in frame 2, then 0.05 s from frame 2's time: frame 5.
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:c2@1", "A:g1@1", "A:g2@2", "A:c3@5", "A:p2@5", "A:p3@6"));
    EXPECT_EQ(app.sequences().count(), 0u);
}

// Parent and child each hold a guard, so the test can see both frames go.
Sequence guardedParent(Recorder* r, bool* parentGone, bool* childGone) {
    Guard guard{parentGone};
    co_await guarded(r, childGone);
    r->note("parent went on");
}

TEST(SequenceTest, StoppingAParentEndsTheChildItWaitsOn) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    bool parentGone = false, childGone = false;
    const SequenceHandle h = r.startSequence(guardedParent(&r, &parentGone, &childGone));
    app.step(frame60);
    // The parent is suspended on the child at this point, and the child on its second frame. Both
    // guards must have fired when this call returns, without waiting for another step.
    r.stopSequence(h);
    EXPECT_TRUE(parentGone);
    EXPECT_TRUE(childGone);
    app.step(frame60);
    app.step(frame60);
    // Two more steps have passed, enough for the child to reach "two@2" and the parent to go on
    // had either survived.
    Log lines = take(log);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A:parent went on"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A:two@2"), 0);
}

// --- stopping ------------------------------------------------------------------------------

TEST(SequenceTest, StopByHandleByNameOrAll) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& a = app.scene().createObject("A").addComponent<Recorder>(log);
    Recorder& b = app.scene().createObject("B").addComponent<Recorder>(log);
    // One flag for each sequence, so every stop can be checked both for what it ended and for what
    // it left alone.
    bool g1 = false, g2 = false, g3 = false, g4 = false, g5 = false;
    const SequenceHandle h1 = a.startSequence(guarded(&a, &g1));
    a.startSequence(guarded(&a, &g2), "shootwait");
    a.startSequence(guarded(&a, &g3), "shootwait");
    b.startSequence(guarded(&b, &g4), "shootwait");
    a.startSequence(guarded(&a, &g5), "reload");
    EXPECT_TRUE(app.sequences().isRunning(h1));

    a.stopSequence(h1);
    EXPECT_TRUE(g1);
    EXPECT_FALSE(app.sequences().isRunning(h1));
    // A name may be used more than once, and stopping by name ends all of this component's
    // sequences that carry it.
    a.stopSequence("shootwait");
    EXPECT_TRUE(g2 && g3);
    EXPECT_FALSE(g4);  // the same name on another component is another sequence
    EXPECT_FALSE(g5);
    // Ends the one that is left on this component, "reload". The sequence of B goes on, which is
    // why the count is 1 afterwards.
    a.stopAllSequences();
    EXPECT_TRUE(g5);
    EXPECT_FALSE(g4);
    EXPECT_EQ(app.sequences().count(), 1u);
    take(log);
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:start", "B:start", "B:one@1"));
}

// Takes a pointer to the handle because the handle does not exist yet when the sequence is made.
// It is read only after the first wait, when startSequence has returned and the caller has stored
// it.
Sequence stopsItself(Recorder* r, SequenceHandle* self) {
    r->note("begin");
    co_await nextFrame();
    // A body that is running cannot have its frame destroyed under it, so the stop takes effect
    // when it next suspends.
    r->stopSequence(*self);
    r->note("after stop");  // runs on to its next wait
    co_await nextFrame();
    r->note("never");
}

TEST(SequenceTest, ASequenceStoppedWhileRunningEndsAtItsNextWait) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    take(log);
    SequenceHandle handle;
    // The variable is declared first, so that its address can be passed in the same statement that
    // fills it.
    handle = r.startSequence(stopsItself(&r, &handle));
    for (int i = 0; i < 3; ++i) app.step(frame60);
    // "never" would have come in frame 2, and the three steps go past that.
    EXPECT_THAT(take(log), ElementsAre("A:begin", "A:start", "A:after stop"));
    EXPECT_EQ(app.sequences().count(), 0u);
}

// What ends a sequence and what does not.
struct EndCase {
    const char* name;
    // Gets every object a case might act on. Each case uses the one it needs.
    std::function<void(App&, GameObject& parent, GameObject& owner, Recorder& r)> act;
    // Whether the guarded sequence must be gone after the action and one step.
    bool ends;
    // Set when the action removes the owner or its component, so the test knows not to touch them
    // again.
    bool destroys = false;
};

class SequenceEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(SequenceEnd, EndsOnlyWhenItsObjectGoesOff) {
    const EndCase& c = GetParam();
    App app{rt::headlessOptions()};
    Log log;
    GameObject& parent = app.scene().createObject("P");
    GameObject& owner = app.scene().createObject("A", &parent.transform());
    Recorder& r = owner.addComponent<Recorder>(log);
    bool gone = false;
    r.startSequence(guarded(&r, &gone));
    // The sequence has run to its first wait and no frame has passed, so the action always meets
    // it suspended.
    c.act(app, parent, owner, r);
    app.step(frame60);  // the end of this frame also removes what was destroyed
    EXPECT_EQ(gone, c.ends);
    EXPECT_EQ(app.sequences().count(), c.ends ? 0u : 1u);
    // The references to the owner or the recorder are no longer valid here, so the revival below
    // is only for the other cases.
    if (c.destroys) return;
    // Coming back does not bring a stopped sequence back.
    owner.setActive(true);
    parent.setActive(true);
    r.setEnabled(true);
    // This is the second step, in which a sequence that lived on writes "two@2". An ended one must
    // stay silent although everything is switched on again.
    app.step(frame60);
    Log lines = take(log);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A:two@2"), c.ends ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    SequenceTest, SequenceEnd,
    ::testing::Values(
        EndCase{"DeactivatingTheObject", [](App&, GameObject&, GameObject& o, Recorder&) { o.setActive(false); }, true},
        EndCase{"DeactivatingAParent", [](App&, GameObject& p, GameObject&, Recorder&) { p.setActive(false); }, true},
        EndCase{"DeactivatingAndReactivatingAtOnce",
                [](App&, GameObject&, GameObject& o, Recorder&) {
                    // Off and on again before any frame passes. The sequence must end at the
                    // moment of switching off, since a check made later in the frame would find
                    // the object active.
                    o.setActive(false);
                    o.setActive(true);
                },
                true},
        EndCase{"DestroyingTheObject", [](App& app, GameObject&, GameObject& o, Recorder&) { app.scene().destroy(o); },
                true, true},
        EndCase{"DestroyingTheComponent", [](App& app, GameObject&, GameObject&, Recorder& r) { app.scene().destroy(r); },
                true, true},
        EndCase{"DisablingOnlyTheComponent", [](App&, GameObject&, GameObject&, Recorder& r) { r.setEnabled(false); },
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SequenceTest, StartingOnAnInactiveObjectIsRefusedWithALog) {
    App app{rt::headlessOptions()};
    Log log;
    LogCounter logs;
    GameObject& a = app.scene().createObject("A");
    Recorder& r = a.addComponent<Recorder>(log);
    a.setActive(false);
    // Drops the lines from waking and disabling, so that anything still in the log would come from
    // the sequence.
    take(log);
    bool gone = false;
    const SequenceHandle h = r.startSequence(guarded(&r, &gone), "idle");
    EXPECT_FALSE(h.valid());
    // Not even "begin" was written. The refusal comes before the body runs, unlike a normal start,
    // which runs up to the first wait.
    EXPECT_THAT(take(log), IsEmpty());
    EXPECT_EQ(logs.warnings, 1);
    EXPECT_EQ(app.sequences().count(), 0u);
}

Sequence deactivatesItsObject(Recorder* r) {
    co_await nextFrame();
    // Switches off the object that owns the running sequence. onDisable is called inside this
    // call, so its line comes before "after deactivating".
    r->gameObject().setActive(false);
    r->note("after deactivating");
    co_await nextFrame();
    r->note("never");
}

TEST(SequenceTest, DeactivatingItsOwnObjectEndsTheSequenceAtItsNextWait) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    take(log);
    r.startSequence(deactivatesItsObject(&r));
    // "never" would be due in the second of these frames, so three steps are enough to catch it.
    for (int i = 0; i < 3; ++i) app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:onDisable", "A:after deactivating"));
    EXPECT_EQ(app.sequences().count(), 0u);
}

Sequence throwsAfterAFrame(Recorder* r) {
    co_await nextFrame();
    r->note("throwing");
    // Thrown after a wait, so it comes out while the app is stepping and not inside the
    // startSequence call.
    throw std::runtime_error("broken");
}

TEST(SequenceTest, AFailingSequenceIsLoggedAndEndsAlone) {
    App app{rt::headlessOptions()};
    Log log;
    LogCounter logs;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    take(log);
    r.startSequence(throwsAfterAFrame(&r), "broken");
    // Started after the failing one and due two frames later, to show that the exception neither
    // leaves step nor stops the others.
    r.startSequence(noteAfter(seconds(0.05), &r, "other"));
    for (int i = 0; i < 3; ++i) app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:throwing", "A:other@3"));
    EXPECT_EQ(logs.errors, 1);
    EXPECT_EQ(app.sequences().count(), 0u);
}

// --- sequences that start sequences -------------------------------------------------------------

Sequence startsOneAndEnds(Recorder* r) {
    // Starts the inner sequence while this one is still inside its own startSequence call.
    r->startSequence(noteAfter(nextFrame(), r, "inner"));
    co_return;
}

TEST(SequenceTest, ASequenceThatEndsAtOnceLeavesTheOneItStarted) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    take(log);
    // The outer one is over when this returns, and its handle no longer runs. The entry made for
    // the inner one in the meantime must not be removed in its place, so the count is 1.
    const SequenceHandle outer = r.startSequence(startsOneAndEnds(&r));
    EXPECT_FALSE(app.sequences().isRunning(outer));
    EXPECT_EQ(app.sequences().count(), 1u);
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:inner@1"));
    EXPECT_EQ(app.sequences().count(), 0u);
}

// Gives the pass a sequence to remove right at its start.
Sequence endsNextFrame() { co_await nextFrame(); }

Sequence startsAnInstantOne(Recorder* r) {
    co_await nextFrame();
    // Adds a sequence that also ends at once, all in the middle of the pass that resumed this one.
    r->startSequence(instantChild(r));
    co_await nextFrame();
    r->note(at(r, "starter done"));
}

TEST(SequenceTest, SequencesStartedDuringTheSequencePassDoNotUpsetIt) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    take(log);
    // The order matters: the first ends during the pass and the second starts another one in it.
    // The third and fourth stand behind them and would be skipped or resumed twice if the pass
    // lost its place.
    r.startSequence(endsNextFrame());
    r.startSequence(startsAnInstantOne(&r));
    r.startSequence(noteAfter(nextFrame(), &r, "third"));
    r.startSequence(noteAfter(nextFrame(), &r, "fourth"));
    app.step(frame60);
    // Each one resumes exactly once, in the order they were started, with the instant one's line
    // where its starter ran.
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:i1@1", "A:third@1", "A:fourth@1"));
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:starter done@2"));
    EXPECT_EQ(app.sequences().count(), 0u);
}

Sequence startsAWaitingOne(Recorder* r) {
    co_await nextFrame();
    // Begins a nextFrame wait while the pass that serves such waits is still running.
    r->startSequence(noteAfter(nextFrame(), r, "started in pass"));
}

TEST(SequenceTest, ASequenceStartedInThePassWaitsForTheNextFrame) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& r = app.scene().createObject("A").addComponent<Recorder>(log);
    take(log);
    r.startSequence(startsAWaitingOne(&r));
    app.step(frame60);
    app.step(frame60);
    // Started in the pass of frame 1 and resumed in frame 2. If the running pass also took up new
    // entries, this line would say 1, and a sequence that kept starting others could hold up the
    // frame.
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:started in pass@2"));
}

}  // namespace
}  // namespace rt
