// The single-clip animation player: wrap modes, playing automatically, play/stop/rewind and
// events on the way back of a ping-pong.
#include "runtime/anim/legacy_animation.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

using coretest::LogCounter;
using ::testing::ElementsAre;

constexpr double frame = 1.0 / 64;  // seconds; exact in binary, so frames add up to key times

// Rounds to the nearest whole frame count, so a quotient just below a whole number does not lose a
// frame: 0.625 s is 40 steps.
void run(App& app, double seconds) {
    for (int i = 0, n = static_cast<int>(seconds / frame + 0.5); i < n; ++i) app.step(frame);
}

// x from 0 to 1 over half a second.
ClipRef ramp(const char* name = "ramp", bool loop = false) {
    // The clip moves x at two units a second, so in these tests x reads as twice the clip time:
    // 0.25 s gives 0.5.
    return AnimationClip::Builder(name, 0.5).loop(loop).position("", {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}}).build();
}

// The app has to stay the first member: the two references after it are set in declaration order
// and point at objects made in its scene.
struct Rig {
    App app{rt::headlessOptions()};
    GameObject& door = app.scene().createObject("Door");
    LegacyAnimation& anim = door.addComponent<LegacyAnimation>();
    float x() const { return door.transform().localPosition().x; }
};

// The explicit modes are paired with a clip whose own loop flag says the opposite, so a row passes
// only if the mode wins. The Default rows leave the decision to the clip.
struct WrapCase {
    const char* name;
    WrapMode mode;
    bool clipLoops;
    double at;  // seconds played
    float x;
    bool playing;
};

class LegacyWrap : public ::testing::TestWithParam<WrapCase> {};

// The clip lasts 0.5 s. At 0.625 s a loop is 0.125 s into its second pass (x 0.25), while a
// ping-pong is 0.125 s back from the end (x 0.75). At 1.125 s the ping-pong has finished a round
// trip of 1 s and is 0.125 s out again.
TEST_P(LegacyWrap, PosesAndPlaysAsTheModeSays) {
    const WrapCase& c = GetParam();
    Rig rig;
    rig.anim.addClip(ramp("ramp", c.clipLoops));
    rig.anim.wrapMode = c.mode;
    run(rig.app, c.at);
    EXPECT_FLOAT_EQ(rig.x(), c.x);
    EXPECT_EQ(rig.anim.isPlaying(), c.playing);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LegacyWrap,
    ::testing::Values(WrapCase{"OnceMidWay", WrapMode::Once, true, 0.25, 0.5f, true},
                      WrapCase{"OnceEndsOnItsLastPose", WrapMode::Once, true, 0.625, 1, false},
                      WrapCase{"LoopWraps", WrapMode::Loop, false, 0.625, 0.25f, true},
                      WrapCase{"PingPongComesBack", WrapMode::PingPong, false, 0.625, 0.75f, true},
                      WrapCase{"PingPongGoesOutAgain", WrapMode::PingPong, false, 1.125, 0.25f, true},
                      WrapCase{"ClampForeverHoldsAndPlays", WrapMode::ClampForever, false, 0.75, 1, true},
                      WrapCase{"DefaultFollowsALoopingClip", WrapMode::Default, true, 0.625, 0.25f, true},
                      WrapCase{"DefaultFollowsAClipThatEnds", WrapMode::Default, false, 0.625, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both clips move the door in the same way, so x shows that something plays and isPlaying("open")
// shows that it is the first one.
TEST(LegacyAnimationTest, PlaysTheFirstClipAddedAutomaticallyUnlessTurnedOff) {
    for (const bool automatic : {true, false}) {
        Rig rig;
        rig.anim.addClip(ramp("open"));
        rig.anim.addClip(ramp("close"));
        // Set after the clips are added and before the first step, and it still has to count, so
        // adding a clip must not settle the matter.
        rig.anim.playAutomatically = automatic;
        run(rig.app, 0.25);
        EXPECT_EQ(rig.anim.isPlaying("open"), automatic);
        EXPECT_FLOAT_EQ(rig.x(), automatic ? 0.5f : 0);
    }
}

TEST(LegacyAnimationTest, PlayStopAndRewind) {
    Rig rig;
    rig.anim.playAutomatically = false;
    rig.anim.addClip(ramp("open"));
    rig.anim.addClip(ramp("close"));
    ASSERT_TRUE(rig.anim.play("close"));
    run(rig.app, 0.25);
    // Playing the clip that plays already goes on from where it is.
    rig.anim.play("close");
    // 0.25 s and 0.125 s add up to 0.375 s, so x is 0.75. Had the second play() started over, x
    // would be 0.25.
    run(rig.app, 0.125);
    EXPECT_FLOAT_EQ(rig.x(), 0.75f);
    EXPECT_DOUBLE_EQ(rig.anim.time(), 0.375);

    rig.anim.stop();
    EXPECT_FALSE(rig.anim.isPlaying());
    run(rig.app, 0.125);
    EXPECT_FLOAT_EQ(rig.x(), 0.75f);  // the pose stays

    // After stop() the clip begins at zero again: one frame of 1/64 s gives x 1/32. Going on from
    // 0.375 s would give more than 0.75.
    rig.anim.play("close");
    rig.app.step(frame);
    EXPECT_FLOAT_EQ(rig.x(), 2 * frame);
    run(rig.app, 0.125);
    // No play() follows, so the next step also shows that rewind() leaves the clip playing.
    rig.anim.rewind();
    rig.app.step(frame);
    EXPECT_FLOAT_EQ(rig.x(), 2 * frame);
}

// A failed play() must report through its result and one warning, and must not stop the clip that
// is under way.
TEST(LegacyAnimationTest, UnknownClipIsLoggedAndKeepsPlaying) {
    Rig rig;
    rig.anim.addClip(ramp("open"));
    run(rig.app, 0.125);
    LogCounter logs;
    EXPECT_FALSE(rig.anim.play("nope"));
    EXPECT_EQ(logs.warnings, 1);
    EXPECT_TRUE(rig.anim.isPlaying("open"));
}

TEST(LegacyAnimationTest, PingPongFiresEventsBothWaysAndTheEndsOnce) {
    Rig rig;
    rig.anim.addClip(
        AnimationClip::Builder("swing", 0.5).event(0, "Low").event(0.25, "Mid").event(0.5, "High").build());
    rig.anim.wrapMode = WrapMode::PingPong;
    std::vector<std::string> heard;
    auto& ear = rig.door.addComponent<Component>();
    // The name is captured by value because the handlers run long after the loop variable is gone.
    for (const char* name : {"Low", "Mid", "High"})
        ear.bindFn(name, [&heard, name](const OpArg&) { heard.push_back(name); });
    // 64 exact frames land on 1.0 s, the end of one round trip, where the second "Low" is due.
    // "High" sits on the turning point and must not fire once for each direction.
    run(rig.app, 1.0);
    EXPECT_THAT(heard, ElementsAre("Low", "Mid", "High", "Mid", "Low"));
}

TEST(LegacyAnimationTest, OnceFiresItsLastEventOnceAndStops) {
    Rig rig;
    rig.anim.addClip(AnimationClip::Builder("shot", 0.25).event(0.25, "Done").build());
    int done = 0;
    rig.door.addComponent<Component>().bindFn("Done", [&](const OpArg&) { ++done; });
    // Runs four times the clip's length, so an event that fired again while the clip rests on its
    // end would be counted.
    run(rig.app, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(rig.anim.isPlaying());
}

// Of the four runs of 0.125 s just the first and last move the clip, which ends at 0.25 s with x
// 0.5. Starting over on re-enabling would give 0.25.
TEST(LegacyAnimationTest, DisabledOrAtTimeScaleZeroItStandsStill) {
    Rig rig;
    rig.anim.addClip(ramp("open"));
    run(rig.app, 0.125);
    rig.anim.setEnabled(false);
    run(rig.app, 0.125);
    EXPECT_FLOAT_EQ(rig.x(), 0.25f);
    rig.anim.setEnabled(true);
    rig.app.clock().setTimeScale(0);
    run(rig.app, 0.125);
    EXPECT_FLOAT_EQ(rig.x(), 0.25f);
    rig.app.clock().setTimeScale(1);
    run(rig.app, 0.125);
    EXPECT_FLOAT_EQ(rig.x(), 0.5f);
}

}  // namespace
}  // namespace rt
