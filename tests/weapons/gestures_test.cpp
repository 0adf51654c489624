/*
 * Checks how finger gestures and game events move the parts of a weapon. The first tests feed unit
 * vectors straight into the direction functions; the next send such angles as pointer input to a
 * weapon built by GunFixture and read back the shared state, the sounds and the animator states.
 * The last groups step the body's spring, the cylinder, the drum and the lerping part frame by
 * frame. Inside a test the steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gun_fixture.h"
#include "runtime/anim/legacy_animation.h"
#include "weapons/chamber_control.h"
#include "weapons/locklerp.h"
#include "weapons/shake.h"
#include "weapons/spusti_cyl.h"
#include "weapons/swipe.h"

namespace {

using gun_test::GunFixture;
using weapons::FourWay;

rt::Vec2 at(float degrees) {
    const float a = glm::radians(degrees);
    return {std::cos(a), std::sin(a)};
}

// --- the direction tests ------------------------------------------------------------------------

struct MagazineSwipe {
    float degrees;
    bool up, down;
};

// The limit is pinned between 35 and 40 degrees from the horizontal: 40 counts and 35 does not. It
// is mirrored on the left for up (140 counts, 145 does not) and below the axis for down (-40
// counts, -35 does not).
TEST(Swipe, TheMagazineCountsSteepSwipesOnly) {
    const MagazineSwipe table[] = {
        {90, true, false},  {45, true, false},  {40, true, false},  {35, false, false},
        {0, false, false},  {135, true, false}, {140, true, false}, {145, false, false},
        {-45, false, true}, {-40, false, true}, {-35, false, false}, {-90, false, true},
    };
    for (const auto& row : table) {
        EXPECT_EQ(weapons::magazineUp(at(row.degrees)), row.up) << row.degrees;
        EXPECT_EQ(weapons::magazineDown(at(row.degrees)), row.down) << row.degrees;
    }
    EXPECT_FALSE(weapons::magazineUp(weapons::swipeVector({10, 10}, {10, 10}))) << "a tap";
    EXPECT_EQ(weapons::swipeVector({10, 10}, {10, 10}), rt::Vec2(0, 0));
}

struct SafetySwipe {
    float degrees;
    FourWay way;
};

// Right alone holds at 29, right and up together at 29.8, and up alone at 30.5, so the shared band
// is narrower than 1.5 degrees. Code that acts on the flags must expect two at once. The table
// fills them in the order right, up, left, down.
TEST(Swipe, TheSafetysFourTestsOverlapNearThirtyDegrees) {
    const SafetySwipe table[] = {
        {0, {true, false, false, false}},     {29, {true, false, false, false}},
        {29.8f, {true, true, false, false}},  {30.5f, {false, true, false, false}},
        {90, {false, true, false, false}},    {180, {false, false, true, false}},
        {150.2f, {false, true, true, false}}, {-90, {false, false, false, true}},
        {-29.8f, {true, false, false, true}}, {-60, {false, false, false, true}},
    };
    for (const auto& row : table) {
        const FourWay got = weapons::fourWay(at(row.degrees));
        EXPECT_EQ(got.right, row.way.right) << row.degrees;
        EXPECT_EQ(got.up, row.way.up) << row.degrees;
        EXPECT_EQ(got.left, row.way.left) << row.degrees;
        EXPECT_EQ(got.down, row.way.down) << row.degrees;
    }
    const FourWay tap = weapons::fourWay({0, 0});
    EXPECT_FALSE(tap.right || tap.up || tap.left || tap.down);
}

// --- the magazine and the safety on a weapon ----------------------------------------------------

TEST(Sarzer, SwipesInsertAndEjectAndAnIdleSwipeSoundsHigher) {
    // Read magazineOn the other way round: it is true while the magazine is out. The weapon starts
    // like that, a steep upward swipe clears it and loads 10 bullets, and a downward one sets it
    // and empties the count.
    GunFixture f;
    f.harness.advance(1);
    auto pitch = [&] { return f.object("magazine").getComponent<rt::AudioSource>()->pitch; };
    f.swipe("magazine", 35);
    EXPECT_TRUE(f.state().magazineOn) << "too flat";
    f.swipe("magazine", 80);
    EXPECT_FALSE(f.state().magazineOn);
    EXPECT_EQ(f.state().bulletNum, 10);
    EXPECT_EQ(pitch(), 1.0f);
    f.audio().clearPlays();
    f.swipe("magazine", 45);
    EXPECT_FALSE(f.state().magazineOn) << "already in";
    EXPECT_EQ(pitch(), 1.3f);
    EXPECT_EQ(f.audio().lastPlay()->pitch, 1.3f);
    f.swipe("magazine", -100);
    EXPECT_TRUE(f.state().magazineOn);
    EXPECT_EQ(f.state().bulletNum, 0);
    f.swipe("magazine", -40);
    EXPECT_EQ(pitch(), 1.3f) << "already out";
    f.tap("magazine");
    EXPECT_TRUE(f.state().magazineOn) << "a tap is no swipe";
}

TEST(Kocnica, SwipesUnlockAndLockAndAThirtyDegreeSwipeDoesBoth) {
    GunFixture f;
    f.harness.advance(1);
    ASSERT_TRUE(f.state().LockBoo);
    f.swipe("rotate", 0);
    EXPECT_FALSE(f.state().LockBoo) << "right unlocks";
    f.swipe("rotate", 180);
    EXPECT_TRUE(f.state().LockBoo) << "left locks";
    f.swipe("rotate", -90);
    EXPECT_FALSE(f.state().LockBoo) << "down unlocks";
    f.swipe("rotate", 90);
    EXPECT_TRUE(f.state().LockBoo) << "up locks";
    f.audio().clearPlays();
    f.swipe("rotate", 29.8f);
    EXPECT_TRUE(f.state().LockBoo) << "unlocked by right, locked again by up";
    // Two lock sounds prove that both directions acted. LockBoo ends as it began, so on its own it
    // would look the same as after a swipe that did nothing.
    EXPECT_EQ(f.audio().countPlays("lock"), 2u);
    EXPECT_EQ(f.stateOf("rotate"), "Lock");
    f.tap("rotate");
    EXPECT_TRUE(f.state().LockBoo) << "a tap is no swipe";
}

TEST(Kocnica, InverseAndTapModes) {
    GunFixture f([](GunFixture& g) { g.safety->leftRightInverse = true; });
    f.harness.advance(1);
    f.swipe("rotate", 0);
    EXPECT_TRUE(f.state().LockBoo) << "right locks when inverse: already locked";
    EXPECT_EQ(f.object("rotate").getComponent<rt::AudioSource>()->pitch, 1.3f);
    f.swipe("rotate", 180);
    EXPECT_FALSE(f.state().LockBoo);
    f.safety->NaKlik = true;
    f.harness.press(f.at("rotate"));
    EXPECT_TRUE(f.state().LockBoo) << "a press toggles at once";
    f.harness.release(f.at("rotate") + rt::Vec2(200, 0));
    EXPECT_TRUE(f.state().LockBoo) << "nothing on release";
}

// --- the slide ----------------------------------------------------------------------------------

TEST(DragObj, DraggingBackRacksOncePerDragAndTheReturnSoundsForward) {
    GunFixture f;
    f.harness.advance(1);
    EXPECT_FALSE(f.state().pump);
    const rt::Vec2 grip = f.at("recoil");
    // The fixture's camera has orthographic size 5 and so shows 10 world units from bottom to top;
    // 720 pixels over 10 units gives 72. A dx of -0.9 is a move of 64.8 pixels to the left.
    const float unit = 72;  // pixels per world unit at this camera
    f.audio().clearPlays();
    f.harness.press(grip);
    EXPECT_EQ(f.audio().countPlays("slideClick"), 1u);
    EXPECT_FALSE(f.object("recoil").getComponent<rt::Animator>()->enabled()) << "the hand holds it";
    // The path passes the stop at -0.5, comes back from -0.9 to -0.6 and goes on to -1.2. The
    // single slideBack sound shows that the rack is remembered for the whole drag, and the final
    // position shows that the slide is clamped to XlockMax.
    for (float dx : {-0.2f, -0.45f, -0.7f, -0.9f, -0.6f, -1.2f}) {
        // The 37 pixels upward must have no effect, since the slide moves along x only; y is
        // checked below.
        f.app.input().pointerMove(0, grip + rt::Vec2(dx * unit, 37));
        f.harness.frames(1);
    }
    EXPECT_TRUE(f.state().pump);
    EXPECT_EQ(f.audio().countPlays("slideBack"), 1u) << "once per drag, however far it goes back and forth";
    EXPECT_FLOAT_EQ(f.object("recoil").transform().localPosition().x, -0.5f) << "held at the back stop";
    EXPECT_FLOAT_EQ(f.object("recoil").transform().localPosition().y, 0);
    f.app.input().pointerMove(0, grip + rt::Vec2(0.1f * unit, 0));
    f.harness.frames(1);
    EXPECT_EQ(f.audio().countPlays("slideForward"), 1u);
    f.harness.release(grip);
    EXPECT_EQ(f.audio().countPlays("slideForward"), 1u) << "already forward";
    EXPECT_TRUE(f.object("recoil").getComponent<rt::Animator>()->enabled());

    // This drag ends while the slide is still back, so the release itself makes the forward sound.
    // The plays were not cleared in between: a count of 2 means one for each drag.
    f.harness.press(grip);
    f.app.input().pointerMove(0, grip + rt::Vec2(-unit, 0));
    f.harness.frames(1);
    f.harness.release(grip + rt::Vec2(-unit, 0));
    EXPECT_EQ(f.audio().countPlays("slideBack"), 2u);
    EXPECT_EQ(f.audio().countPlays("slideForward"), 2u) << "let go while back";
}

TEST(DragObj, AShortDragDoesNotRack) {
    GunFixture f;
    f.harness.advance(1);
    const rt::Vec2 grip = f.at("recoil");
    f.harness.drag(grip, grip + rt::Vec2(-0.3f * 72, 0), 0.2);
    EXPECT_FALSE(f.state().pump);
    EXPECT_EQ(f.audio().countPlays("slideBack"), 0u);
}

TEST(DragObj, SwipeModeOpensAndCloses) {
    // In this mode a rack takes two swipes: right or down opens the slide, left closes it, and
    // pump becomes true on closing. The pitch tells the outcomes apart: 1.1 for opening, 0.9 for
    // closing, 1.3 for no change.
    GunFixture f([](GunFixture& g) { g.slide->repetNaSwipe = true; });
    f.harness.advance(1);
    auto pitch = [&] { return f.object("recoil").getComponent<rt::AudioSource>()->pitch; };
    f.swipe("recoil", 0);
    EXPECT_TRUE(f.slide->repetirOtvoren);
    EXPECT_FALSE(f.state().pump);
    EXPECT_EQ(f.stateOf("recoil"), "Start");
    EXPECT_FLOAT_EQ(pitch(), 1.1f);
    f.swipe("recoil", -90);
    EXPECT_FLOAT_EQ(pitch(), 1.3f) << "already open";
    f.swipe("recoil", 180);
    EXPECT_FALSE(f.slide->repetirOtvoren);
    EXPECT_TRUE(f.state().pump);
    EXPECT_EQ(f.stateOf("recoil"), "Stop");
    EXPECT_FLOAT_EQ(pitch(), 0.9f);
    f.audio().clearPlays();
    f.tap("recoil");
    EXPECT_TRUE(f.state().pump) << "a tap matches no direction";
    EXPECT_EQ(f.audio().countPlays("slideClick"), 1u) << "but still clicks";
}

TEST(DragObj, TheKeyRacksInOnePress) {
    for (const bool swipeMode : {false, true}) {
        GunFixture f([&](GunFixture& g) { g.slide->repetNaSwipe = swipeMode; });
        f.harness.advance(1);
        f.slide->KeyRack();
        f.harness.advance(0.5);
        EXPECT_TRUE(f.state().pump) << swipeMode;
        EXPECT_FALSE(f.slide->repetirOtvoren) << swipeMode;
        EXPECT_FLOAT_EQ(f.object("recoil").transform().localPosition().x, 0) << swipeMode;
    }
}

// --- the body's motion --------------------------------------------------------------------------

TEST(Shake, SmoothingFollowsTheDampedSpringFrameByFrame) {
    // smoothTime 0.3 s at 60 frames a second: omega = 6.667, k = 0.1111,
    // e = 1 / (1 + k + 0.48 k^2 + 0.235 k^3) = 0.894968; from rest at 1 toward 0 the first step
    // is t = 6.667 * 1 / 60 = 0.1111, velocity = -0.7407 e = -0.66294, position = 1.1111 e.
    const float expected[][2] = {{0.99440799f, -0.66293866f},
                                 {0.97895878f, -1.18661670f},
                                 {0.95578471f, -1.59297452f},
                                 {0.92667896f, -1.90087991f},
                                 {0.89314321f, -2.12653144f}};
    rt::Vec3 position{1, 0, 0};
    rt::Vec3 velocity{0, 0, 0};
    for (const auto& step : expected) {
        // velocity is both input and output: each step starts from the speed the last one left, so
        // the same variable must run through all of them. The position falls by 0.0056, then
        // 0.0154, then 0.0232 as the spring gathers speed.
        position = weapons::smoothDamp(position, {0, 0, 0}, velocity, 0.3f, 1.0f / 60);
        EXPECT_NEAR(position.x, step[0], 1e-5f);
        EXPECT_NEAR(velocity.x, step[1], 1e-4f);
        EXPECT_EQ(position.y, 0);
    }
    // A step that would carry it past the goal lands on it and stops.
    rt::Vec3 fast{-10, 0, 0};
    // At -10 units a second one frame would cover about 0.167, far more than the 0.001 left to go.
    // The comparison is exact, so the result must be the goal itself.
    EXPECT_EQ(weapons::smoothDamp({0.001f, 0, 0}, {0, 0, 0}, fast, 0.3f, 1.0f / 60), rt::Vec3(0, 0, 0));
    EXPECT_EQ(fast, rt::Vec3(0, 0, 0));
    // No time, no change (time scale 0).
    rt::Vec3 still{2, 0, 0};
    EXPECT_EQ(weapons::smoothDamp({1, 0, 0}, {0, 0, 0}, still, 0.3f, 0), rt::Vec3(1, 0, 0));
}

TEST(Shake, EachFlagMovesTheBodyTowardItsTarget) {
    GunFixture f([](GunFixture& g) {
        // 9 and 4 appear in no other row's rotation, so finding them in rotate shows that a shot
        // reads RotateInt and the magazine going in reads shakingFloat.
        g.shaker->RotateInt = 9;
        g.shaker->shakingFloat = 4;
    });
    auto& s = weapons::shake::statics(f.app);
    auto& sh = *f.shaker;
    auto target = [&] { return f.scene().resolve(sh.target)->name(); };
    struct Row {
        bool* flag;
        const char* target;
        float rotate, blend, smooth;
        const char* after;  // where it is half a second later
    };
    // The order counts: the first row still holds targetMagOff after half a second, and the
    // shakeFwd row then brings the body back to target1. The last three rows return to target1 on
    // their own.
    const Row rows[] = {
        {&s.shakeBackBool, "targetMagOff", 2, 0.091f, 0.35f, "targetMagOff"},
        {&s.shakeFwdBool, "target1", 0, 0.091f, 0.31f, "target1"},
        {&s.fire, "target2", 9, 1, 0.02f, "target1"},
        {&s.dryfire, "targetdry", 3, 0.5f, 0.1f, "target1"},
        {&s.magOff, "targetMagOff", 356, 356, 0.05f, "target1"},
    };
    for (const Row& row : rows) {
        *row.flag = true;
        f.harness.frames(1);
        EXPECT_FALSE(*row.flag);
        EXPECT_EQ(target(), row.target);
        EXPECT_FLOAT_EQ(sh.rotate, row.rotate) << row.target;
        EXPECT_FLOAT_EQ(sh.rotateFloat, row.blend) << row.target;
        EXPECT_FLOAT_EQ(sh.smoothTime, row.smooth) << row.target;
        f.harness.advance(0.5);
        EXPECT_EQ(target(), row.after) << "after " << row.target;
    }
    // A shot rolls the body at once by RotateInt (blend 1), and it comes back.
    s.fire = true;
    f.harness.frames(1);
    EXPECT_NEAR(f.object("body").transform().eulerAngles().z, 9, 1e-3f);
    f.harness.advance(1.5);
    EXPECT_NEAR(f.object("body").transform().eulerAngles().z, 0, 0.05f);
    EXPECT_NEAR(glm::length(f.object("body").transform().position()), 0, 1e-3f);
    // The magazine going in waits waitShake first.
    s.waitShake = 0.3f;
    s.magOn = true;
    f.harness.advance(0.2);
    EXPECT_EQ(target(), "target1");
    f.harness.advance(0.15);
    EXPECT_EQ(target(), "targetdry");
    EXPECT_FLOAT_EQ(sh.rotate, 4);
}

// --- the cylinder, the drum and the lerping part ------------------------------------------------

float angleAboutX(const rt::Transform& t) {
    // Holds for a turn about x alone, where x = sin(a/2) and w = cos(a/2), so twice the atan2
    // gives a back. For 216 degrees x is 0.951 and w is -0.309, giving 2 * 108 = 216. The same
    // turn with both signs flipped gives 2 * -72 = -144, and adding 360 leads to 216 again.
    const rt::Quat q = t.localRotation();
    float degrees = glm::degrees(2 * std::atan2(q.x, q.w));
    if (degrees < 0) degrees += 360;
    return degrees;
}

TEST(ChamberControl, TheCylinderTurnsATenthPerBullet) {
    GunFixture f;
    auto& cylinder = f.scene().createObject("cylinder", &f.object("body").transform());
    auto& chamber = cylinder.addComponent<weapons::ChamberControl>();
    f.harness.frames(2);
    f.harness.advance(1.5);  // the opening spin
    EXPECT_EQ(chamber.spinFloat, 0);
    EXPECT_FLOAT_EQ(chamber.rotateFloat, 0.099f);
    struct Row {
        int bullets;
        float degrees;
    };
    for (const Row row : {Row{6, 216}, Row{5, 180}, Row{0, 0}, Row{3, 108}}) {
        f.state().bulletNum = row.bullets;
        f.harness.frames(1);
        EXPECT_EQ(chamber.test, row.bullets);
        // spinFloat is the goal, 36 degrees per bullet, and is set within one frame. The transform
        // eases towards it, hence the 3 seconds before the angle is read.
        EXPECT_FLOAT_EQ(chamber.spinFloat, row.degrees);
        f.harness.advance(3);
        const float shown = angleAboutX(cylinder.transform());
        // Measures the shorter way round the circle: with 359.8 shown and a goal of 0, the two
        // ways are 359.8 and 0.2, and 0.2 counts.
        EXPECT_NEAR(std::min(std::abs(shown - row.degrees), 360 - std::abs(shown - row.degrees)), 0, 0.5f)
            << row.bullets << " bullets";
    }
}

TEST(ChamberControl, EasesTenPercentOfTheWayEachFrame) {
    GunFixture f;
    auto& cylinder = f.scene().createObject("cylinder", &f.object("body").transform());
    auto& chamber = cylinder.addComponent<weapons::ChamberControl>();
    f.harness.frames(2);
    f.harness.advance(3);
    f.state().bulletNum = 1;  // 36 degrees
    f.harness.frames(1);
    EXPECT_NEAR(angleAboutX(cylinder.transform()), 36 * 0.099f, 0.05f);
    (void)chamber;
}

TEST(SpustiCyl, ASecondPressWithinHalfASecondDoesNothing) {
    GunFixture f;
    auto& drum = f.part("drum", f.object("body").transform(), {-3, 2, 0}, {});
    auto& animation = drum.addComponent<rt::LegacyAnimation>();
    animation.playAutomatically = false;
    animation.addClip(rt::AnimationClip::Builder("podignicil", 0.3).build());
    animation.addClip(rt::AnimationClip::Builder("spusticilindar", 0.3).build());
    auto& cyl = drum.addComponent<weapons::spustiCyl>();
    f.harness.frames(2);
    auto& s = weapons::spustiCyl::statics(f.app);
    EXPECT_EQ(weapons::spustiCyl::Instance(f.app), &cyl);
    EXPECT_TRUE(s.chamberDown);
    f.tap("drum");
    EXPECT_FALSE(s.chamberDown);
    EXPECT_EQ(animation.currentClipName(), "podignicil");
    f.harness.advance(0.3);
    f.tap("drum");
    EXPECT_FALSE(s.chamberDown) << "0.33 s after the first press";
    // By now more than half a second has passed since the first press, but only about 0.2 since
    // the ignored one. That the drum moves shows that an ignored press does not restart the wait.
    f.harness.advance(0.2);
    weapons::spustiCyl::Instance(f.app)->press();
    EXPECT_TRUE(s.chamberDown);
    EXPECT_EQ(animation.currentClipName(), "spusticilindar");
}

TEST(Locklerp, TurnsTowardItsAngleAndFollowsAnEvent) {
    GunFixture f;
    auto& handle = f.scene().createObject("handle", &f.object("body").transform());
    auto& lerp = handle.addComponent<weapons::locklerp>();
    lerp.rotateBure = 90;
    lerp.rotateFloat = 1;
    f.harness.frames(1);
    EXPECT_NEAR(angleAboutX(handle.transform()), 90, 0.01f);
    // The message has the name of the field and sets the same goal. With a share of 0.5, one frame
    // goes from 90 halfway to 20, which is 55.
    handle.sendMessage("rotateBure", 20.0f);
    lerp.rotateFloat = 0.5f;
    f.harness.frames(1);
    EXPECT_NEAR(angleAboutX(handle.transform()), 55, 0.05f);
}

}  // namespace
