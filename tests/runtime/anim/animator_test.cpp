// The state-machine animation player: sampling of keys, loops, state chains, play() semantics,
// speeds, time scale, events and the tracks other than position.
#include "runtime/anim/animator.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/core/runtime_test_helpers.h"
#include "runtime/render/sprite_renderer.h"

namespace rt {
namespace {

using coretest::LogCounter;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A frame time exact in binary, so that sums of frames land exactly on key times.
constexpr double frame = 1.0 / 64;  // seconds

// Rounds to the nearest whole number of frames, so 0.25 seconds is exactly 16 steps. Durations in
// these tests are mostly multiples of 1/64 to keep the sums exact.
void run(App& app, double seconds) {
    for (int i = 0, n = static_cast<int>(seconds / frame + 0.5); i < n; ++i) app.step(frame);
}

// Writes down every named operation the object receives, with its argument when there is one.
Component& listen(GameObject& object, std::vector<std::string>& heard, std::initializer_list<const char*> names) {
    // Adds a bare component whose only job is to receive events. `heard` is captured by reference
    // and must outlive the stepping of the app. The component is returned so that a test can bind
    // further operations to it.
    auto& c = object.addComponent<Component>();
    for (const char* name : names)
        c.bindFn(name, [&heard, n = std::string(name)](const OpArg& a) {
            // An event without an argument is written as its name alone, such as "Begin"; one with
            // an argument becomes "Mid(7)".
            heard.push_back(std::holds_alternative<std::monostate>(a) ? n : n + "(" + opArgText(a) + ")");
        });
    return c;
}

// x from 0 to 1 over `length` seconds.
ClipRef ramp(const char* name, double length, bool loop, const char* path = "") {
    // The empty path means the animator's own object, any other path a descendant. Since x runs
    // from 0 to 1, its value is the fraction of the clip played, which the tests use to read off
    // the time.
    return AnimationClip::Builder(name, length)
        .loop(loop)
        .position(path, {{0, {0, 0, 0}}, {static_cast<float>(length), {1, 0, 0}}})
        .build();
}

// States keep the order of the list. That matters when no usable default is named, because the
// first one is then entered.
std::shared_ptr<AnimatorController> controllerOf(std::initializer_list<AnimatorState> states) {
    auto c = std::make_shared<AnimatorController>();
    for (const AnimatorState& s : states) c->addState(s);
    return c;
}

// One object animated on itself in a headless app. `app` is declared first because the two
// references point into its scene. Setting the controller does not enter a state yet; that happens
// on the first step.
struct Rig {
    App app{rt::headlessOptions()};
    GameObject& gun = app.scene().createObject("Gun");
    Animator& animator = gun.addComponent<Animator>();

    explicit Rig(std::shared_ptr<const AnimatorController> controller) {
        animator.setController(std::move(controller));
    }
    float x() const { return gun.transform().localPosition().x; }
};

// --- sampling ----------------------------------------------------------------------------------

struct SampleCase {
    // Also becomes the suffix of the test's name, so it may hold only letters and digits.
    const char* name;
    double at;  // seconds played
    float x;
};

class AnimatorSampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(AnimatorSampling, PosesTheKeysAtTheirTimes) {
    // The interpolation given with a key governs the stretch from that key to the next one. Time
    // 0.3125 is half-way from 0.125 to 0.5, so x is half-way from 2 to 4. The clip lasts until
    // 1.25, past its last key at 1.0, which leaves room to test that the last value is held.
    const auto clip = AnimationClip::Builder("keys", 1.25)
                          .position("", {{0.125f, {2, 0, 0}},
                                         {0.5f, {4, 0, 0}, KeyInterp::Step},
                                         {0.75f, {6, 0, 0}, KeyInterp::Smooth},
                                         {1.0f, {8, 0, 0}}})
                          .build();
    Rig rig(controllerOf({{.name = "keys", .clip = clip}}));
    run(rig.app, GetParam().at);
    EXPECT_FLOAT_EQ(rig.x(), GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(Keys, AnimatorSampling,
                         ::testing::Values(SampleCase{"BeforeTheFirstKeyHoldsIt", 0.0625, 2},
                                           SampleCase{"LinearHalfWay", 0.3125, 3}, SampleCase{"OnAKey", 0.5, 4},
                                           SampleCase{"StepHoldsUntilTheNextKey", 0.6875, 4},
                                           // smoothstep(0.25) = 0.15625 of the way from 6 to 8
                                           SampleCase{"SmoothEasesOut", 0.8125, 6.3125f},
                                           SampleCase{"SmoothHalfWay", 0.875, 7},
                                           SampleCase{"AfterTheLastKeyHoldsIt", 1.125, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorTest, EnteredStatesMoveOnFromTheirFirstFrame) {
    Rig rig(controllerOf({{.name = "ramp", .clip = ramp("ramp", 1, false)}}));
    EXPECT_EQ(rig.animator.currentStateName(), "");
    rig.app.step(frame);
    EXPECT_EQ(rig.animator.currentStateName(), "ramp");
    // The frame that enters the state also advances it, so x is already 1/64 and not 0.
    EXPECT_FLOAT_EQ(rig.x(), frame);
    EXPECT_TRUE(rig.animator.isPlaying());
}

// After 0.625 seconds a clip of 0.5 has run 1.25 times. The whole part of the normalized time
// counts finished cycles, and the fraction is the position in the current one, hence x = 0.25.
TEST(AnimatorTest, LoopWrapsAndCountsCyclesInNormalizedTime) {
    Rig rig(controllerOf({{.name = "spin", .clip = ramp("spin", 0.5, true)}}));
    run(rig.app, 0.625);
    EXPECT_FLOAT_EQ(rig.x(), 0.25f);
    EXPECT_FLOAT_EQ(rig.animator.normalizedTime(), 1.25f);
    EXPECT_TRUE(rig.animator.isPlaying());
}

TEST(AnimatorTest, ClipThatEndsGoesOnToItsNextStateCarryingTheTimeOver) {
    // Its x lies between 10 and 11, far from the 0 to 1 of "shoot", so the position alone shows
    // which clip set the pose.
    const auto iddle =
        AnimationClip::Builder("iddle", 1).loop().position("", {{0, {10, 0, 0}}, {1, {11, 0, 0}}}).build();
    auto c = controllerOf(
        {{.name = "iddle", .clip = iddle}, {.name = "shoot", .clip = ramp("shoot", 0.25, false), .next = "iddle"}});
    Rig rig(c);
    rig.app.step(frame);
    rig.animator.play("shoot");
    run(rig.app, 0.1875);
    EXPECT_EQ(rig.animator.currentStateName(), "shoot");
    EXPECT_FLOAT_EQ(rig.x(), 0.75f);
    // "shoot" stands at 0.1875 of its 0.25 seconds, so this frame overshoots its end by 0.0625.
    // The remainder is played in "iddle", giving 10 + 0.0625. Starting the next state at zero
    // instead would lose time at every change.
    rig.app.step(0.125);  // one long frame: ends "shoot" half-way through
    EXPECT_EQ(rig.animator.currentStateName(), "iddle");
    EXPECT_FLOAT_EQ(rig.x(), 10.0625f);
}

TEST(AnimatorTest, ClipWithoutNextStateHoldsItsLastPoseAndStopsPlaying) {
    Rig rig(controllerOf({{.name = "open", .clip = ramp("open", 0.25, false)}}));
    // Twice the clip's length. A clip that does not loop stops at normalized time 1 instead of
    // counting on to 2, and its state stays current although nothing is playing.
    run(rig.app, 0.5);
    EXPECT_EQ(rig.animator.currentStateName(), "open");
    EXPECT_FLOAT_EQ(rig.x(), 1);
    EXPECT_FLOAT_EQ(rig.animator.normalizedTime(), 1);
    EXPECT_FALSE(rig.animator.isPlaying());
}

TEST(AnimatorTest, PlayAtNormalizedTimeStartsThereAndRestartsTheCurrentState) {
    Rig rig(controllerOf({{.name = "ramp", .clip = ramp("ramp", 1, false)}}));
    rig.animator.play("ramp", 0.5f);
    rig.app.step(frame);
    EXPECT_FLOAT_EQ(rig.x(), 0.5f + frame);
    EXPECT_FLOAT_EQ(rig.animator.normalizedTime(), 0.5f + frame);

    run(rig.app, 0.25);
    // Giving a time always restarts, even when the state is already current. Without the restart x
    // would have passed 0.75 by now instead of returning to just over 0.5.
    rig.animator.play("ramp", 0.5f);
    rig.app.step(frame);
    EXPECT_FLOAT_EQ(rig.x(), 0.5f + frame);
}

TEST(AnimatorTest, PlayWithoutTimeLeavesTheCurrentStateRunning) {
    Rig rig(controllerOf(
        {{.name = "ramp", .clip = ramp("ramp", 1, false)}, {.name = "other", .clip = ramp("other", 1, false)}}));
    run(rig.app, 0.25);
    // Naming the current state without a time does nothing, so game code may call this repeatedly
    // without freezing the clip at its start. Another state begins at zero.
    rig.animator.play("ramp");
    rig.app.step(frame);
    EXPECT_FLOAT_EQ(rig.x(), 0.25f + frame);
    rig.animator.play("other");
    rig.app.step(frame);
    EXPECT_EQ(rig.animator.currentStateName(), "other");
    EXPECT_FLOAT_EQ(rig.x(), frame);
}

TEST(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
    Rig rig(controllerOf({{.name = "ramp", .clip = ramp("ramp", 1, false)}}));
    run(rig.app, 0.25);
    LogCounter logs;
    rig.animator.play("nope");
    rig.animator.play("nope", 0.5f);
    // Both forms of the call warn, with and without a time, and neither disturbs the running
    // state, which simply plays its next frame.
    EXPECT_EQ(logs.warnings, 2);
    rig.app.step(frame);
    EXPECT_EQ(rig.animator.currentStateName(), "ramp");
    EXPECT_FLOAT_EQ(rig.x(), 0.25f + frame);
}

TEST(AnimatorTest, ControllerNamingUnknownStatesIsLoggedWhenSet) {
    App app{rt::headlessOptions()};
    auto& animator = app.scene().createObject("Gun").addComponent<Animator>();
    // Neither name resolves: "idle" is no state of this controller, and neither is the default
    // "iddle". Each gives one warning when the controller is set, not later when the state would
    // be needed.
    auto c = controllerOf({{.name = "shoot", .clip = ramp("shoot", 1, false), .next = "idle"}});
    c->defaultState = "iddle";
    LogCounter logs;
    animator.setController(c);
    EXPECT_EQ(logs.warnings, 2);
    // The first state stands in for a missing default; the missing next state holds the end.
    app.step(frame);
    EXPECT_EQ(animator.currentStateName(), "shoot");
    run(app, 1.5);
    EXPECT_EQ(animator.currentStateName(), "shoot");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1);
}

// --- speed and time --------------------------------------------------------------------------

struct SpeedCase {
    const char* name;
    float animatorSpeed;
    float stateSpeed;
    // The clip lasts 0.5 seconds and the two speeds multiply, so this is 0.5 / (animatorSpeed *
    // stateSpeed). With both at 2 it is 0.125.
    double secondsToEnd;
};

class AnimatorSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(AnimatorSpeed, ScalesTheTimeAClipTakes) {
    const SpeedCase& c = GetParam();
    // "rest" has no clip and so leaves the pose alone. The final x of 1 therefore shows that the
    // last pose of "shoot" was applied before the change of state.
    Rig rig(controllerOf({{.name = "shoot", .clip = ramp("shoot", 0.5, false), .speed = c.stateSpeed, .next = "rest"},
                          {.name = "rest"}}));
    rig.animator.speed = c.animatorSpeed;
    // Stops one frame short, which pins the end to an exact frame: the state must not change
    // early, and must change on the very next step.
    run(rig.app, c.secondsToEnd - frame);
    EXPECT_EQ(rig.animator.currentStateName(), "shoot");
    rig.app.step(frame);
    EXPECT_EQ(rig.animator.currentStateName(), "rest");
    EXPECT_FLOAT_EQ(rig.x(), 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorSpeed,
                         ::testing::Values(SpeedCase{"Normal", 1, 1, 0.5}, SpeedCase{"AnimatorTwice", 2, 1, 0.25},
                                           SpeedCase{"StateTwice", 1, 2, 0.25}, SpeedCase{"BothMultiply", 2, 2, 0.125},
                                           SpeedCase{"Half", 0.5f, 1, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorTest, TimeScaleZeroFreezesUnlessUnscaled) {
    for (const bool unscaled : {false, true}) {
        Rig rig(controllerOf({{.name = "ramp", .clip = ramp("ramp", 1, true)}}));
        rig.animator.unscaledTime = unscaled;
        run(rig.app, 0.25);
        // With a scale of zero the app still steps, but scaled time stands still. Only the
        // animator on unscaled time goes on from 0.25 to 0.5.
        rig.app.clock().setTimeScale(0);
        run(rig.app, 0.25);
        EXPECT_FLOAT_EQ(rig.x(), unscaled ? 0.5f : 0.25f) << "unscaled " << unscaled;
    }
}

// --- enabling ---------------------------------------------------------------------------------

TEST(AnimatorTest, DisabledAnimatorLeavesThePartsToGameCode) {
    // The clip moves the child and not the animator's own object, so the child can be positioned
    // by other code while the animator is off.
    App app{rt::headlessOptions()};
    GameObject& gun = app.scene().createObject("Gun");
    GameObject& slide = app.scene().createObject("Slide", &gun.transform());
    auto& animator = gun.addComponent<Animator>();
    animator.setController(controllerOf({{.name = "iddle", .clip = ramp("iddle", 1, true, "Slide")}}));
    run(app, 0.5);
    EXPECT_TRUE(animator.isPlaying());

    animator.setEnabled(false);
    // Even a looping clip does not count as playing while its animator is disabled.
    EXPECT_FALSE(animator.isPlaying());
    slide.transform().setLocalPosition({-3, 0, 0});  // dragged by the finger
    run(app, 0.25);
    EXPECT_FLOAT_EQ(slide.transform().localPosition().x, -3);

    // Back on, the default state starts over.
    animator.setEnabled(true);
    // x is a single frame's worth. Resuming from the old half-way point would have given 0.5 plus
    // a frame.
    app.step(frame);
    EXPECT_FLOAT_EQ(slide.transform().localPosition().x, frame);
}

TEST(AnimatorTest, KeepStateOnDisableResumesWhereItWas) {
    Rig rig(controllerOf({{.name = "ramp", .clip = ramp("ramp", 1, false)}}));
    rig.animator.keepStateOnDisable = true;
    run(rig.app, 0.25);
    // Deactivating the object disables its animator too. By default that would restart the state;
    // with the flag set, the next frame continues from 0.25.
    rig.gun.setActive(false);
    rig.gun.setActive(true);
    rig.app.step(frame);
    EXPECT_FLOAT_EQ(rig.x(), 0.25f + frame);
}

TEST(AnimatorTest, PropertiesTheClipDoesNotAnimateKeepTheirValues) {
    Rig rig(controllerOf({{.name = "ramp", .clip = ramp("ramp", 1, true)}}));
    rig.gun.transform().setLocalScale({2, 3, 4});
    // The clip has a position track but no scale track. The scale set here survives, while y = 7
    // is overwritten with the 0 from the keys.
    rig.gun.transform().setLocalPosition({0, 7, 0});
    run(rig.app, 0.5);
    EXPECT_EQ(rig.gun.transform().localScale(), Vec3(2, 3, 4));
    // The position track sets the whole vector: y is the clip's.
    EXPECT_FLOAT_EQ(rig.gun.transform().localPosition().y, 0);
}

// --- events -----------------------------------------------------------------------------------

TEST(AnimatorTest, EventsFireOncePerCrossingAndOnEveryWrap) {
    // The events are added out of order on purpose; they must fire in order of time.
    const auto clip =
        AnimationClip::Builder("cycle", 0.5).loop().event(0.5, "End").event(0, "Begin").event(0.25, "Mid", 7).build();
    Rig rig(controllerOf({{.name = "cycle", .clip = clip}}));
    std::vector<std::string> heard;
    listen(rig.gun, heard, {"Begin", "Mid", "End"});
    run(rig.app, 1.0);
    // "Begin" fires as the state is entered. At each wrap, at 0.5 and 1.0 seconds, the event at
    // the end comes before the one at the start of the next cycle, so the run closes with a third
    // "Begin".
    EXPECT_THAT(heard, ElementsAre("Begin", "Mid(7)", "End", "Begin", "Mid(7)", "End", "Begin"));
}

TEST(AnimatorTest, LongFrameFiresEachSkippedEventOnce) {
    const auto clip = AnimationClip::Builder("fast", 0.1).loop().event(0.02, "A").event(0.07, "B").build();
    Rig rig(controllerOf({{.name = "fast", .clip = clip}}));
    std::vector<std::string> heard;
    listen(rig.gun, heard, {"A", "B"});
    // The cycles in between are not replayed: each event fires at most once per update, however
    // many times it was passed.
    rig.app.step(0.3);  // three whole cycles in one frame
    EXPECT_THAT(heard, ElementsAre("A", "B"));
}

TEST(AnimatorTest, EventAtTheEndOfAClipThatHoldsFiresOnce) {
    const auto clip = AnimationClip::Builder("shot", 0.25).event(0.25, "Done").build();
    Rig rig(controllerOf({{.name = "shot", .clip = clip}}));
    std::vector<std::string> heard;
    listen(rig.gun, heard, {"Done"});
    // The clip then sits at its end for most of a second, and the event lying exactly there must
    // not fire again on every frame.
    run(rig.app, 1);
    EXPECT_THAT(heard, ElementsAre("Done"));
}

TEST(AnimatorTest, EventPlayingAnotherStateDropsTheRestOfTheOldOnes) {
    // Both events share a time, so they are crossed in the same frame and "Late" is already due
    // when "Switch" runs. Because the handler changes the state, the remaining events of the old
    // clip must be dropped.
    const auto clip = AnimationClip::Builder("shoot", 0.25).event(0.1, "Switch").event(0.1, "Late").build();
    Rig rig(controllerOf({{.name = "shoot", .clip = clip}, {.name = "other", .clip = ramp("other", 1, false)}}));
    std::vector<std::string> heard;
    listen(rig.gun, heard, {"Late"}).bindFn("Switch", [&](const OpArg&) {
        heard.push_back("Switch");
        rig.animator.play("other");
    });
    run(rig.app, 0.25);
    EXPECT_THAT(heard, ElementsAre("Switch"));
    EXPECT_EQ(rig.animator.currentStateName(), "other");
}

TEST(AnimatorTest, EventWithoutReceiverIsLogged) {
    const auto clip = AnimationClip::Builder("shoot", 0.25).event(0, "Nobody").build();
    Rig rig(controllerOf({{.name = "shoot", .clip = clip}}));
    LogCounter logs;
    // An event at time zero is crossed on entry, so a single step is enough to trigger the
    // warning.
    rig.app.step(frame);
    EXPECT_EQ(logs.warnings, 1);
}

// --- parts and other tracks -------------------------------------------------------------------

TEST(AnimatorTest, TracksBindToDescendantsByPath) {
    App app{rt::headlessOptions()};
    GameObject& gun = app.scene().createObject("Gun");
    GameObject& slide = app.scene().createObject("Slide", &gun.transform());
    GameObject& spring = app.scene().createObject("Spring", &slide.transform());
    // Paths are object names joined by slashes, relative to the animator's object. A part that
    // cannot be found costs one warning over all 32 frames and does not stop the other tracks from
    // being applied.
    const auto clip = AnimationClip::Builder("rack", 1)
                          .position("Slide", {{0, {0, 0, 0}}, {1, {-1, 0, 0}}})
                          .scale("Slide/Spring", {{0, {1, 1, 1}}, {1, {0.5f, 1, 1}}})
                          .position("Slide/Missing", {{0, {9, 9, 9}}})
                          .build();
    auto& animator = gun.addComponent<Animator>();
    animator.setController(controllerOf({{.name = "rack", .clip = clip}}));
    LogCounter logs;
    run(app, 0.5);
    EXPECT_EQ(logs.warnings, 1);  // the missing part, once
    EXPECT_FLOAT_EQ(slide.transform().localPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(spring.transform().localScale().x, 0.75f);
    EXPECT_EQ(gun.transform().localPosition(), Vec3(0, 0, 0));
}

TEST(AnimatorTest, ColourActiveAndSpriteTracks) {
    App app{rt::headlessOptions()};
    GameObject& gun = app.scene().createObject("Gun");
    GameObject& flash = app.scene().createObject("Flash", &gun.transform());
    auto& sr = flash.addComponent<SpriteRenderer>();
    const auto lit = std::make_shared<Sprite>();
    const auto dark = std::make_shared<Sprite>();
    // Written by the track's callback, which holds a reference to it. This kind of colour track
    // can drive any target, not just a sprite.
    Color tinted;
    const auto clip =
        AnimationClip::Builder("fire", 1)
            .spriteColor("Flash", {{0, Color::white()}, {1, Color{1, 0, 0, 0}}})
            .color("", {{0, Color::black()}, {1, Color::white()}}, [&](GameObject&, Color c) { tinted = c; })
            .active("Flash", {{0, true}, {0.75f, false}})
            .sprite("Flash", {{0, lit}, {0.5f, dark}})
            .build();
    auto& animator = gun.addComponent<Animator>();
    animator.setController(controllerOf({{.name = "fire", .clip = clip}}));

    // A quarter of the way, the tint has lost a quarter of its green and alpha, and the black to
    // white track stands at 0.25. Sprite and active keys cannot be blended, so they still hold
    // their first values.
    run(app, 0.25);
    EXPECT_FLOAT_EQ(sr.color.g, 0.75f);
    EXPECT_FLOAT_EQ(sr.color.a, 0.75f);
    EXPECT_FLOAT_EQ(tinted.r, 0.25f);
    EXPECT_EQ(sr.sprite, lit);
    EXPECT_TRUE(flash.activeSelf());

    run(app, 0.25);
    // The new sprite is in place on the frame that lands exactly on its key at 0.5, not one frame
    // later.
    EXPECT_EQ(sr.sprite, dark);
    run(app, 0.25);
    EXPECT_FALSE(flash.activeSelf());
}

TEST(AnimatorTest, EulerKeysTurnThroughWholeTurnsQuaternionKeysTakeTheShortArc) {
    App app{rt::headlessOptions()};
    GameObject& gun = app.scene().createObject("Gun");
    GameObject& drum = app.scene().createObject("Drum", &gun.transform());
    GameObject& hammer = app.scene().createObject("Hammer", &gun.transform());
    // Euler keys are blended angle by angle, so 0 to 360 passes through 180. As quaternions those
    // two ends are the same rotation and the drum would not turn. The hammer's quarter turn has
    // only one short way and reaches 45 at the middle.
    const auto clip = AnimationClip::Builder("spin", 1)
                          .rotation("Drum", {{0, {0, 0, 0}}, {1, {0, 0, 360}}})
                          .rotationQuat("Hammer", {{0, eulerDegrees({0, 0, 0})}, {1, eulerDegrees({0, 0, 90})}})
                          .build();
    auto& animator = gun.addComponent<Animator>();
    animator.setController(controllerOf({{.name = "spin", .clip = clip}}));
    run(app, 0.5);
    EXPECT_NEAR(drum.transform().localEulerAngles().z, 180, 1e-3);
    EXPECT_NEAR(hammer.transform().localEulerAngles().z, 45, 1e-3);
}

// The controller is shared and read only, while the current state and its time belong to each
// animator. Moving B to 0.75 must leave A running on from 0.25.
TEST(AnimatorTest, CopiesShareOneControllerAndPlayIndependently) {
    App app{rt::headlessOptions()};
    auto c = controllerOf({{.name = "ramp", .clip = ramp("ramp", 1, false)}});
    GameObject& a = app.scene().createObject("A");
    GameObject& b = app.scene().createObject("B");
    a.addComponent<Animator>().setController(c);
    b.addComponent<Animator>().setController(c);
    run(app, 0.25);
    b.getComponent<Animator>()->play("ramp", 0.75f);
    app.step(frame);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 0.25f + frame);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 0.75f + frame);
}

// --- building clips from bad content -----------------------------------------------------------

TEST(AnimationClipTest, BadContentIsMendedAndLogged) {
    // Five things are wrong here: a negative length, a track without keys, keys out of order, an
    // event beyond the end and an event without a name. Each must be logged, and the builder must
    // still return a usable clip.
    LogCounter logs;
    const auto clip = AnimationClip::Builder("bad", -1)
                          .position("", {})
                          .position("", {{0.5f, {1, 0, 0}}, {0, {0, 0, 0}}})
                          .event(5, "Late")
                          .event(0, "")
                          .build();
    EXPECT_GE(logs.warnings, 5);
    EXPECT_DOUBLE_EQ(clip->length(), AnimationClip::minLength);
    // The unnamed event is dropped. The late one is kept but pulled back from 5 to the clip's end,
    // where it can still fire.
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_DOUBLE_EQ(clip->events()[0].time, clip->length());
}

TEST(AnimationClipTest, PingPongCrossesEventsBothWaysButTurnsOnlyOnce) {
    const auto clip = AnimationClip::Builder("swing", 1).event(0, "Low").event(0.5, "Mid").event(1, "High").build();
    std::vector<AnimationClip::Crossing> out;
    // Going from 0 to 1.9 plays up to the end and back down to 0.1, so "Mid" is passed at 0.5 and
    // again at 1.5 but reported once. The flag lets an event lying exactly on the start time
    // count, which is how "Low" at 0 gets in.
    clip->eventsCrossed(0, 1.9, WrapMode::PingPong, true, out);
    std::vector<int> order;
    for (const auto& c : out) order.push_back(c.event);
    EXPECT_THAT(order, ElementsAre(0, 1, 2));  // each at most once per call
    // On the way back the order reverses: "High" at 1.0, "Mid" at 1.5 and "Low" at 2.0. The call
    // replaces what `out` held, or the earlier crossings would show up here too.
    clip->eventsCrossed(0.9, 2.0, WrapMode::PingPong, false, out);
    order.clear();
    for (const auto& c : out) order.push_back(c.event);
    EXPECT_THAT(order, ElementsAre(2, 1, 0));
    // Starts exactly on "Low", which the previous call has already reported. With the flag false
    // the start is left out, so successive calls that join end to start do not fire an event
    // twice.
    clip->eventsCrossed(2.0, 2.2, WrapMode::PingPong, false, out);
    EXPECT_THAT(out, IsEmpty());
}

}  // namespace
}  // namespace rt
