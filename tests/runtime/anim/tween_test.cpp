// Tweens by named arguments and their easing curves: landing on the target, timing, delays,
// loops, shakes, replacement and completion messages.
#include "runtime/anim/tween.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/anim/easing.h"
#include "runtime/core/runtime_test_helpers.h"
#include "runtime/anim/tween_runner.h"

namespace rt {
namespace {

using coretest::LogCounter;

constexpr double frame = 1.0 / 64;  // seconds; exact in binary, so frames add up to tween times

// Steps whole frames and rounds to the nearest count, so 0.5 s is 32 frames and 0.5 - frame is 31.
// Tests use the latter to stop one frame before a tween ends.
void run(App& app, double seconds) {
    for (int i = 0, n = static_cast<int>(seconds / frame + 0.5); i < n; ++i) app.step(frame);
}

// The list is kept by hand: a curve added to Easing is checked by the general test below only once
// it is entered here.
constexpr Easing allEasings[] = {
    Easing::Linear,        Easing::EaseInQuad,    Easing::EaseOutQuad,     Easing::EaseInOutQuad,
    Easing::EaseInCubic,   Easing::EaseOutCubic,  Easing::EaseInOutCubic,  Easing::EaseInSine,
    Easing::EaseOutSine,   Easing::EaseInOutSine, Easing::EaseInExpo,      Easing::EaseOutExpo,
    Easing::EaseInOutExpo, Easing::EaseInBack,    Easing::EaseOutBack,     Easing::EaseInOutBack,
    Easing::EaseInBounce,  Easing::EaseOutBounce, Easing::EaseInOutBounce, Easing::Spring,
};

// --- easing --------------------------------------------------------------------------------------

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // The end values are compared exactly, because tweens are expected to land on their target
    // without rounding error. The samples are 0.001 apart, so the limit of 0.05 leaves room for
    // steep curves but catches a break where the pieces of a curve meet.
    for (Easing e : allEasings) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(ease(e, 0), 0);
        EXPECT_EQ(ease(e, 1), 1);
        // Input outside 0 to 1 is held at the nearer end, even for curves that overshoot inside
        // that range.
        EXPECT_EQ(ease(e, -0.5f), 0);
        EXPECT_EQ(ease(e, 1.5f), 1);
        // No jumps: neighbouring samples stay close.
        for (int i = 0; i < 1000; ++i)
            ASSERT_LT(std::abs(ease(e, (i + 1) / 1000.0f) - ease(e, i / 1000.0f)), 0.05f) << "at " << i;
    }
}

TEST(EasingTest, CurvesHaveTheirShape) {
    EXPECT_FLOAT_EQ(ease(Easing::Linear, 0.3f), 0.3f);
    // Quadratic in at one half is 0.5 * 0.5 = 0.25. The out curve is its mirror image, 1 - 0.25 =
    // 0.75.
    EXPECT_FLOAT_EQ(ease(Easing::EaseInQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(ease(Easing::EaseOutQuad, 0.5f), 0.75f);
    // An in-out curve joins two mirrored halves, so it must pass through 0.5 in the middle.
    for (Easing e : {Easing::EaseInOutQuad, Easing::EaseInOutCubic, Easing::EaseInOutSine, Easing::EaseInOutExpo,
                     Easing::EaseInOutBack, Easing::EaseInOutBounce})
        EXPECT_NEAR(ease(e, 0.5f), 0.5f, 1e-5) << static_cast<int>(e);
    // Samples the curve at 1001 places and returns its lowest and highest value. Both start from
    // 0, so a curve that stays above 0 reports a lowest value of exactly 0.
    const auto range = [](Easing e) {
        float lo = 0, hi = 0;
        for (int i = 0; i <= 1000; ++i) {
            lo = std::min(lo, ease(e, i / 1000.0f));
            hi = std::max(hi, ease(e, i / 1000.0f));
        }
        return std::pair{lo, hi};
    };
    // Back and Spring curves are meant to leave the range 0 to 1: EaseInBack dips below the start,
    // while EaseOutBack and Spring go past the end.
    EXPECT_LT(range(Easing::EaseInBack).first, -0.05f);
    EXPECT_GT(range(Easing::EaseOutBack).second, 1.05f);
    EXPECT_GT(range(Easing::Spring).second, 1.02f);
    for (Easing e :
         {Easing::EaseInQuad, Easing::EaseOutCubic, Easing::EaseInSine, Easing::EaseOutExpo, Easing::EaseOutBounce}) {
        EXPECT_GE(range(e).first, 0) << static_cast<int>(e);
        EXPECT_LE(range(e).second, 1 + 1e-6) << static_cast<int>(e);  // bounces touch 1
    }
}

// --- landing on the target ----------------------------------------------------------------------

struct TargetCase {
    const char* name;
    std::function<void(GameObject&, TweenArgs)> start;
    std::function<Vec3(const GameObject&)> read;
    Vec3 target;
};

class TweenTarget : public ::testing::TestWithParam<std::tuple<TargetCase, Easing>> {};

TEST_P(TweenTarget, LandsExactlyOnTheTargetAtTheEnd) {
    const auto& [c, easing] = GetParam();
    App app{rt::headlessOptions()};
    GameObject& parent = app.scene().createObject("Parent");
    // The parent's offset makes world and local positions differ. World (3, -2, 0) is local (2,
    // -3, 0), so a tween that mixed up the two spaces would miss its target.
    parent.transform().setLocalPosition({1, 1, 0});
    GameObject& card = app.scene().createObject("Card", &parent.transform());
    // The same vector is given as position, rotation and scale, and the start function decides
    // which kind of tween makes use of it.
    c.start(card, {.position = c.target, .rotation = c.target, .scale = c.target, .time = 0.5, .easing = easing});
    // Runs 31 of the 32 frames, so the tween must still be active. The single step after it must
    // finish it, neither a frame early nor late.
    run(app, 0.5 - frame);
    EXPECT_TRUE(Tween::isTweening(card));
    app.step(frame);
    EXPECT_FALSE(Tween::isTweening(card));
    const Vec3 v = c.read(card);
    EXPECT_NEAR(v.x, c.target.x, 1e-4);
    EXPECT_NEAR(v.y, c.target.y, 1e-4);
    EXPECT_NEAR(v.z, c.target.z, 1e-4);
    // Nothing may go on moving the object after the end, so this comparison with the landed value
    // is exact.
    run(app, 0.25);
    EXPECT_EQ(c.read(card), v);
}

const TargetCase targetCases[] = {
    {"MoveToWorld",
     [](GameObject& o, TweenArgs a) { Tween::moveTo(o, a); },
     [](const GameObject& o) { return o.transform().position(); },
     {3, -2, 0}},
    {"MoveToLocal",
     [](GameObject& o, TweenArgs a) {
         // The arguments arrive by value, so setting the flag here does not reach the other cases.
         a.isLocal = true;
         Tween::moveTo(o, a);
     },
     [](const GameObject& o) { return o.transform().localPosition(); },
     {3, -2, 0}},
    {"ScaleTo",
     [](GameObject& o, TweenArgs a) { Tween::scaleTo(o, a); },
     [](const GameObject& o) { return o.transform().localScale(); },
     {2, 0.5f, 1}},
    {"RotateTo",
     [](GameObject& o, TweenArgs a) { Tween::rotateTo(o, a); },
     [](const GameObject& o) { return o.transform().eulerAngles(); },
     {0, 0, 120}},
};

// Four kinds times five easings give 20 tests. The easings include curves that overshoot or
// bounce, where landing exactly is least obvious.
INSTANTIATE_TEST_SUITE_P(Kinds, TweenTarget,
                         ::testing::Combine(::testing::ValuesIn(targetCases),
                                            ::testing::Values(Easing::Linear, Easing::EaseOutExpo, Easing::EaseOutBack,
                                                              Easing::EaseOutBounce, Easing::Spring)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the easing goes in as its enum number.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

// --- timing ---------------------------------------------------------------------------------------

struct Card {
    App app{rt::headlessOptions()};
    GameObject& object = app.scene().createObject("Card");
    std::vector<std::string> heard;

    Card() {
        // A plain component is enough to receive messages. Each function captures its name by
        // value, a pointer to a string literal that outlives the loop.
        auto& ear = object.addComponent<Component>();
        for (const char* name : {"Done", "Other"})
            ear.bindFn(name, [this, name](const OpArg&) { heard.push_back(name); });
    }
    Vec3 position() const { return object.transform().position(); }
};

TEST(TweenTest, LinearIsHalfWayAtHalfTime) {
    Card card;
    card.object.transform().setPosition({2, 0, 0});
    // The start is (2, 0), not the origin, so half way to (4, 2) is (3, 1). A tween that ignored
    // the start would give (2, 1).
    Tween::moveTo(card.object, {.position = {4, 2, 0}, .time = 1, .easing = Easing::Linear});
    run(card.app, 0.5);
    EXPECT_FLOAT_EQ(card.position().x, 3);
    EXPECT_FLOAT_EQ(card.position().y, 1);
}

TEST(TweenTest, SpringOvershootsThenSettlesOnTheTarget) {
    Card card;
    Tween::moveTo(card.object, {.position = {1, 0, 0}, .time = 1, .easing = Easing::Spring});
    float furthest = 0;
    for (int i = 0; i < 64; ++i) {
        card.app.step(frame);
        furthest = std::max(furthest, card.position().x);
    }
    // The overshoot has to be caught frame by frame, because the final position shows no trace of
    // it. The end is then compared exactly with 1.
    EXPECT_GT(furthest, 1.02f);
    EXPECT_EQ(card.position().x, 1);
}

TEST(TweenTest, DelayHoldsAndTheStartIsReadWhenItEnds) {
    Card card;
    Tween::moveTo(card.object, {.position = {4, 0, 0}, .time = 0.5, .delay = 0.25, .easing = Easing::Linear});
    run(card.app, 0.125);
    EXPECT_EQ(card.position().x, 0);
    // After this, the tween must run from 2 to 4, which is 3 at half time. Had the start been read
    // when the tween was made, half time would give 2.
    card.object.transform().setPosition({2, 0, 0});  // moved by game code while waiting
    run(card.app, 0.125);
    EXPECT_EQ(card.position().x, 2);
    run(card.app, 0.25);
    EXPECT_FLOAT_EQ(card.position().x, 3);
    run(card.app, 0.25);
    EXPECT_EQ(card.position().x, 4);
}

TEST(TweenTest, MoveFromJumpsThereAtOnceAndEndsAtTheOriginalPlace) {
    Card card;
    card.object.transform().setPosition({1, 2, 0});
    Tween::moveFrom(card.object, {.position = {-5, 0, 0}, .time = 0.5, .delay = 0.125});
    // Checked before any step: moveFrom places the object during the call and holds it there
    // through the delay. The end point is the place the object had before the call.
    EXPECT_EQ(card.position(), Vec3(-5, 0, 0));
    run(card.app, 0.125);
    EXPECT_EQ(card.position(), Vec3(-5, 0, 0));
    run(card.app, 0.5);
    EXPECT_EQ(card.position(), Vec3(1, 2, 0));
}

TEST(TweenTest, PingPongGoesThereAndBackAgainAndAgain) {
    Card card;
    Tween::moveTo(card.object, {.position = {2, 0, 0},
                                .time = 0.5,
                                .easing = Easing::EaseInOutSine,
                                .loop = LoopType::PingPong,
                                .onComplete = "Done"});
    // Each leg takes the full 0.5 s. The last 0.25 s is the middle of the third leg, where the
    // symmetrical sine curve is at one half, so x is 1.
    run(card.app, 0.5);
    EXPECT_NEAR(card.position().x, 2, 1e-5);
    run(card.app, 0.5);
    EXPECT_NEAR(card.position().x, 0, 1e-5);
    run(card.app, 0.25);
    EXPECT_NEAR(card.position().x, 1, 1e-5);
    EXPECT_EQ(card.heard.size(), 2u);  // once per leg
    // Completion messages mark the ends of legs and not the end of the tween, which is still
    // running after two of them.
    EXPECT_TRUE(Tween::isTweening(card.object));
}

TEST(TweenTest, LoopStartsEachCycleAfresh) {
    Card card;
    Tween::moveTo(card.object, {.position = {2, 0, 0}, .time = 0.5, .easing = Easing::Linear, .loop = LoopType::Loop});
    // 0.625 s is one full cycle plus 0.125 s, a quarter of the next. Starting again from 0, that
    // gives 0.25 * 2 = 0.5.
    run(card.app, 0.625);
    EXPECT_NEAR(card.position().x, 0.5f, 1e-5);
}

TEST(TweenTest, OnCompleteIsSentOnceAtTheEnd) {
    Card card;
    Tween::scaleTo(card.object, {.scale = {2, 2, 2}, .time = 0.25, .onComplete = "Done"});
    run(card.app, 0.25 - frame);
    EXPECT_TRUE(card.heard.empty());
    // Runs far past the end, so a message repeated on later frames would show up as a second
    // entry.
    run(card.app, 1);
    EXPECT_THAT(card.heard, ::testing::ElementsAre("Done"));
}

TEST(TweenTest, OnCompleteCanGoToAnotherObject) {
    Card card;
    GameObject& judge = card.app.scene().createObject("Judge");
    int calls = 0;
    // Adding up the argument checks two things at once: 5 means it arrived and was delivered once,
    // while a second delivery would make 10.
    judge.addComponent<Component>().bindFn("Done", [&](const OpArg& a) { calls += opArgInt(a); });
    Tween::scaleTo(
        card.object,
        {.scale = {2, 2, 2}, .time = 0.25, .onComplete = "Done", .onCompleteArg = 5, .onCompleteTarget = judge.id()});
    run(card.app, 0.5);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(card.heard.empty());
}

TEST(TweenTest, ANewTweenOnTheSamePropertyReplacesTheRunningOne) {
    Card card;
    Tween::moveTo(card.object, {.position = {5, 0, 0}, .time = 0.5, .onComplete = "Done"});
    Tween::scaleTo(card.object, {.scale = {3, 3, 3}, .time = 0.5});
    run(card.app, 0.25);
    // Replaces the move half way. The scale tween drives another property, so it runs on to its
    // own target, and the replaced move must not send its "Done".
    Tween::moveTo(card.object, {.position = {0, 5, 0}, .time = 0.5, .onComplete = "Other"});
    run(card.app, 1);
    EXPECT_EQ(card.position(), Vec3(0, 5, 0));
    EXPECT_EQ(card.object.transform().localScale(), Vec3(3, 3, 3));
    EXPECT_THAT(card.heard, ::testing::ElementsAre("Other"));
    // Tweens on one object share a single runner component, however many are started.
    EXPECT_EQ(card.object.getComponents<TweenRunner>().size(), 1u);
}

TEST(TweenTest, ShakeScaleWobblesWithinTheAmountThenRestoresTheScaleExactly) {
    Card card;
    card.object.transform().setLocalScale({1.5f, 0.7f, 1});
    Tween::shakeScale(card.object, {0.2f, 0.1f, 0}, 0.5);
    bool moved = false;
    // 31 frames is one short of the 32 in 0.5 s, so each sample falls inside the shake and the
    // bounds apply to it.
    for (int i = 0; i < 31; ++i) {
        card.app.step(frame);
        const Vec3 s = card.object.transform().localScale();
        // Remembers whether any frame differed from the original scale. Without it, a shake that
        // did nothing would pass the bounds below.
        moved = moved || s != Vec3(1.5f, 0.7f, 1);
        ASSERT_LE(std::abs(s.x - 1.5f), 0.2f + 1e-6);
        ASSERT_LE(std::abs(s.y - 0.7f), 0.1f + 1e-6);
        // An amount of 0 leaves that axis untouched, so z can be compared exactly.
        ASSERT_EQ(s.z, 1);
    }
    EXPECT_TRUE(moved);
    run(card.app, 0.25);
    EXPECT_EQ(card.object.transform().localScale(), Vec3(1.5f, 0.7f, 1));
}

TEST(TweenTest, ShakeReplacedByAnotherShakeStillEndsOnTheOriginalScale) {
    Card card;
    Tween::shakeScale(card.object, {0.5f, 0.5f, 0.5f}, 0.5);
    run(card.app, 0.125);
    // Starts while the first shake has the scale displaced. The second must take over the original
    // scale and not the displaced one, or the object would end at a wrong size.
    Tween::shakeScale(card.object, {0.5f, 0.5f, 0.5f}, 0.5);
    run(card.app, 0.125);
    // Stopping a shake early puts the scale back. This differs from stopping a move, which leaves
    // the object where it is.
    Tween::stopTweens(card.object);
    EXPECT_EQ(card.object.transform().localScale(), Vec3(1, 1, 1));
}

TEST(TweenTest, StopTweensLeavesThingsWhereTheyAre) {
    Card card;
    Tween::moveTo(card.object, {.position = {4, 0, 0}, .time = 1, .easing = Easing::Linear, .onComplete = "Done"});
    run(card.app, 0.5);
    Tween::stopTweens(card.object);
    run(card.app, 1);
    // Half of the way to 4 was covered before the stop. The further second must neither move the
    // object nor send the message.
    EXPECT_FLOAT_EQ(card.position().x, 2);
    EXPECT_TRUE(card.heard.empty());
    EXPECT_FALSE(Tween::isTweening(card.object));
}

TEST(TweenTest, DeactivatingTheObjectStopsItsTweens) {
    Card card;
    Tween::moveTo(card.object, {.position = {4, 0, 0}, .time = 1, .easing = Easing::Linear, .onComplete = "Done"});
    run(card.app, 0.5);
    card.object.setActive(false);
    // Activating the object again does not bring the tween back, so x stays at 2 through the next
    // second.
    card.object.setActive(true);
    run(card.app, 1);
    EXPECT_FLOAT_EQ(card.position().x, 2);
    EXPECT_TRUE(card.heard.empty());

    card.object.setActive(false);
    LogCounter logs;
    // An inactive object cannot start a tween; the request is answered with a single warning.
    Tween::moveTo(card.object, {.position = {9, 0, 0}});
    EXPECT_EQ(logs.warnings, 1);
}

TEST(TweenTest, TimeScaleZeroHoldsUnlessIgnored) {
    for (const bool ignore : {false, true}) {
        Card card;
        Tween::moveTo(card.object,
                      {.position = {4, 0, 0}, .time = 1, .easing = Easing::Linear, .ignoreTimeScale = ignore});
        run(card.app, 0.25);
        card.app.clock().setTimeScale(0);
        run(card.app, 0.25);
        // Both runs reach x = 1 in the first 0.25 s. With the clock held, a tween that ignores the
        // time scale goes on to 0.5 s and x = 2, and the other stays at 1.
        EXPECT_FLOAT_EQ(card.position().x, ignore ? 2 : 1) << "ignore " << ignore;
    }
}

TEST(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNext) {
    App app{rt::headlessOptions()};
    coretest::Log log;
    GameObject& card = app.scene().createObject("Card");
    // The caller updates before the runner, which could otherwise move the tween in the same frame.
    auto& caller = card.addComponent<coretest::Recorder>(log);
    card.addComponent<TweenRunner>();
    app.step(frame);
    bool once = true;
    caller.onUpdate = [&](coretest::Recorder& r) {
        // The exchange returns the old value and sets it to false, so the tween is made in the
        // first call alone. Otherwise each frame would replace it with a new one that had not
        // moved yet.
        if (!std::exchange(once, false)) return;
        Tween::moveTo(r.gameObject(), {.position = {4, 0, 0}, .time = 1, .easing = Easing::Linear});
    };
    app.step(frame);
    EXPECT_EQ(card.transform().position().x, 0);
    app.step(frame);
    // One frame of a 1 s tween over 4 units is 4 / 64 = 0.0625. Twice that would mean it had
    // already moved in the frame that made it.
    EXPECT_FLOAT_EQ(card.transform().position().x, 4 * frame);
}

}  // namespace
}  // namespace rt
