/*
 * Plays the real shooter scene through a harness and checks firing, steering, meteors, diamonds,
 * lives, pausing and the reset between runs. The fixture starts a run and waits for the ship;
 * cases then show pooled meteors where they want them, override what was drawn for them, step time
 * and read the pools, sounds and score. Lives, meteor speeds and the mark that a diamond is
 * falling live in statics shared by the whole game, so one meteor's fate affects the others.
 * Meteor speeds are signed and falling is negative, which turns the minimum and maximum round in
 * the comparisons.
 */
#include "minigames/spaceshooter/space_shooter_script.h"

#include <gtest/gtest.h>

#include "kit/scene_fixture.h"
#include "minigames/mini_game_frame.h"
#include "minigames/spaceshooter/meteor_script.h"
#include "runtime/render/sprite_renderer.h"

namespace {

using minigames::MeteorScript;
using minigames::SpaceShooterScript;
namespace tuning = minigames::space_shooter_tuning;

// Both limits belong to the bigger class: 0.499 still takes one hit and 0.5 takes two, 0.699 takes
// two and 0.7 takes three.
TEST(SpaceShooterRules, BiggerMeteorsTakeMoreHits) {
    struct Case {
        float scale;
        int lives;
    };
    for (const Case c : {Case{0.3f, 1}, Case{0.499f, 1}, Case{0.5f, 2}, Case{0.699f, 2}, Case{0.7f, 3}, Case{1, 3}})
        EXPECT_EQ(minigames::meteorLives(c.scale), c.lives) << c.scale;
}

// The real "SpaceShooter" on a phone held upright, a run started and the ship arrived.
struct ShooterFixture : kit_test::SceneFixture {
    // The wait after StartGame lets the ship fly in, so that positions read by the cases are not
    // part of its arrival. Passing false stops before the run begins.
    explicit ShooterFixture(bool start = true) : SceneFixture({.width = 720, .height = 1280}) {
        startContent("SpaceShooter");
        harness.advance(0.3);
        if (!start) return;
        frame().StartGame();
        harness.advance(2.4);
    }
    SpaceShooterScript& game() { return *SpaceShooterScript::Instance(app); }
    SpaceShooterScript::Statics& s() { return SpaceShooterScript::statics(app); }
    minigames::MiniGameFrame& frame() { return *game().frame(); }
    rt::GameObject& object(rt::ObjectId id) { return *app.scene().resolve(id); }
    using SceneFixture::shown;
    // Counts the active objects of a pool. Declaring it would hide the fixture's own lookup by
    // name, which is why the using line above is needed.
    int shown(const std::vector<rt::ObjectId>& pool) {
        int n = 0;
        for (rt::ObjectId id : pool) n += object(id).activeSelf();
        return n;
    }
    rt::Vec3 ship() { return game().transform().position(); }
    // A meteor of the pool shown at `at`, of `scale`, as the spawner would (look and lives drawn).
    rt::GameObject& meteorAt(rt::Vec3 at, size_t slot = 0) {
        // Look and lives are drawn when the meteor is shown, so overrides of speed or lives must
        // come after this call. A slot that is already active has to be hidden first, or showing
        // it again changes nothing.
        rt::GameObject& m = object(game().meteors[slot]);
        m.transform().setPosition(at);
        m.setActive(true);
        return m;
    }
    MeteorScript& meteor(size_t slot = 0) { return *object(game().meteors[slot]).getComponent<MeteorScript>(); }
};

TEST(SpaceShooter, AHeldFingerFiresEveryFifthOfASecondWithoutMovingTheShip) {
    ShooterFixture f;
    ASSERT_TRUE(f.frame().gameOn);
    f.harness.advance(0.5);
    EXPECT_EQ(f.shown(f.game().bullets), 0) << "no bullets while the finger is up";
    const rt::Vec3 before = f.ship();
    const rt::Vec2 finger = f.harness.pixelsAt(0.5, 0.7);
    f.harness.press(finger);
    f.harness.advance(1.0);
    // One second of holding at one shot per 0.2 seconds gives five.
    EXPECT_EQ(f.plays("laser"), 5u);
    EXPECT_GE(f.shown(f.game().bullets), 2);
    EXPECT_EQ(f.ship(), before) << "holding without moving keeps the ship still";
    f.harness.release(finger);
    // Three firing intervals long, so a fire that went on after the release would raise the count.
    f.harness.advance(0.6);
    EXPECT_EQ(f.plays("laser"), 5u) << "and letting go stops the fire";
}

TEST(SpaceShooter, TheShipFollowsTheFingerWithinItsLimits) {
    ShooterFixture f;
    const rt::Vec3 start = f.ship();
    // The ship moves by as much as the finger does and does not jump to it, so the case compares
    // differences. Screen heights are counted from the top: going from 0.7 to 0.65 is upwards.
    f.harness.drag(f.harness.pixelsAt(0.5, 0.7), f.harness.pixelsAt(0.6, 0.65), 0.3);
    const rt::Vec3 moved = f.ship();
    // A tenth of the width of 720 pixels is 72 pixels: 72 × 20 / 1280 world units.
    EXPECT_NEAR(moved.x - start.x, 72 * 20.0f / 1280, 0.05f);
    // 0.05 of 1280 pixels is 64 pixels, which is one world unit.
    EXPECT_NEAR(moved.y - start.y, 64 * 20.0f / 1280, 0.05f);
    // Far past the sides and the top: the ship stays inside.
    f.harness.drag(f.harness.pixelsAt(0.1, 0.9), f.harness.pixelsAt(0.99, 0.01), 0.3);
    // The drag covers 0.89 of a view 11.25 units wide, about 10 units, far more than the ship has
    // room for.
    EXPECT_FLOAT_EQ(f.ship().x, f.s().playerRightClampX);
    EXPECT_FLOAT_EQ(f.ship().y, tuning::highestY);
    // Half the view's width is 20 × 0.5 × 720 / 1280 = 5.625 units; less the margin of 2, the ship
    // may go to 3.625.
    EXPECT_NEAR(f.s().playerRightClampX, 20 * 0.5f * 720 / 1280 - 2, 1e-3f);
    f.harness.drag(f.harness.pixelsAt(0.9, 0.1), f.harness.pixelsAt(0.01, 0.99), 0.3);
    EXPECT_FLOAT_EQ(f.ship().x, f.s().playerLeftClampX);
    EXPECT_FLOAT_EQ(f.ship().y, tuning::lowestY);
    // The arrow keys fly it too.
    const float x = f.ship().x;
    f.harness.keyDown(rt::Key::Right);
    f.harness.advance(0.2);
    f.harness.keyUp(rt::Key::Right);
    EXPECT_GT(f.ship().x, x + 1);
}

TEST(SpaceShooter, ShotMeteorsBreakAfterTheirLivesAndSpeedUpTheRest) {
    ShooterFixture f;
    // Read before the kill, because the statics are changed by it and the case checks the
    // difference.
    const float minBefore = f.s().meteorMinSpeed, maxBefore = f.s().meteorMaxSpeed;
    EXPECT_FLOAT_EQ(minBefore, tuning::runMinSpeed);
    rt::GameObject& m = f.meteorAt({0, -1, 0});
    MeteorScript& script = f.meteor();
    // Two lives and no speed replace the random draw, so the meteor stays in the line of fire and
    // the hits can be counted.
    script.lives = 2;
    script.speed = {0, 0, 0};
    const rt::Vec2 finger = f.harness.pixelsAt(0.5, 0.7);
    f.harness.press(finger);
    // Long enough for the first bullet to hit and too short for the second; the 0.2 seconds
    // further down let that one in.
    f.harness.advance(0.3);
    EXPECT_TRUE(m.activeSelf()) << "one hit of two";
    EXPECT_EQ(script.lives, 1);
    EXPECT_EQ(f.plays("rockHit"), 1u);
    f.harness.advance(0.2);
    f.harness.release(finger);
    EXPECT_FALSE(m.activeSelf());
    EXPECT_EQ(f.frame().score(), 1);
    EXPECT_EQ(f.plays("rockDestroyed"), 1u);
    EXPECT_EQ(f.shown(f.game().meteorExplosionParticles), 1);
    // One destroyed meteor takes 0.004 from the minimum and 0.006 from the maximum. Both are
    // negative, so later meteors fall faster and the range between the two widens.
    EXPECT_FLOAT_EQ(f.s().meteorMinSpeed, minBefore - 0.004f);
    EXPECT_FLOAT_EQ(f.s().meteorMaxSpeed, maxBefore - 0.006f);
}

TEST(SpaceShooter, OnlyOneDiamondFallsAtATimeAndItsPlaceIsFreedHoweverItGoes) {
    ShooterFixture f;
    // Show meteors until one turns into the diamond.
    size_t diamond = 99;
    for (int tries = 0; tries < 400 && diamond == 99; ++tries) {
        for (size_t slot = 0; slot < f.game().meteors.size(); ++slot) {
            // Hiding comes first so that showing the meteor makes a new draw. Height 30 is far
            // above the ship, so nothing touches it meanwhile.
            f.object(f.game().meteors[slot]).setActive(false);
            f.meteorAt({0, 30, 0}, slot);
            if (f.meteor(slot).isDiamond()) {
                diamond = slot;
                break;
            }
        }
    }
    ASSERT_NE(diamond, 99u);
    EXPECT_TRUE(f.s().hasDiamondActive);
    EXPECT_FLOAT_EQ(f.object(f.game().meteors[diamond]).transform().localScale().x, 0.3f);
    // While it falls, no other meteor becomes one.
    for (int i = 0; i < 300; ++i) {
        // A neighbouring slot is drawn again and again, the remainder wrapping past the end of the
        // pool, while the diamond stays up. With the place taken, not one of the 300 draws may
        // give a second.
        const size_t slot = (diamond + 1) % f.game().meteors.size();
        f.object(f.game().meteors[slot]).setActive(false);
        f.meteorAt({0, 30, 0}, slot);
        ASSERT_FALSE(f.meteor(slot).isDiamond());
    }
    struct Way {
        const char* how;
        std::function<void(ShooterFixture&, rt::GameObject&)> go;
    };
    const Way ways[] = {
        {"falls out at the bottom", [](ShooterFixture& g, rt::GameObject& d) { d.transform().setPosition({0, -12.5f, 0}); g.harness.frames(3); }},
        {"meets the ship", [](ShooterFixture& g, rt::GameObject& d) { d.transform().setPosition(g.ship()); g.harness.frames(3); }},
    };
    for (const Way& way : ways) {
        rt::GameObject& d = f.object(f.game().meteors[diamond]);
        d.setActive(false);
        // The mark is cleared by hand because no draw gives a diamond while it is set, and the
        // loop below would then never end.
        f.s().hasDiamondActive = false;
        f.meteor(diamond).SetColorBackToNormal();
        // Shown again as the diamond.
        while (!f.meteor(diamond).isDiamond()) {
            d.setActive(false);
            f.meteorAt({0, 30, 0}, diamond);
        }
        // Its own fall is stopped, so the diamond stays where the case puts it.
        f.meteor(diamond).speed = {0, 0, 0};
        way.go(f, d);
        EXPECT_FALSE(d.activeSelf()) << way.how;
        EXPECT_FALSE(f.s().hasDiamondActive) << way.how;
    }
}

TEST(SpaceShooter, ThreeHitsEndTheRunWithOneSoundShakeAndVibrationThoughGameOverPassesTwice) {
    ShooterFixture f;
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_EQ(f.s().lives, 3 - hit);
        // Each hit uses another slot of the pool, placed right on the ship and without speed, so
        // three frames are enough for the contact.
        rt::GameObject& m = f.meteorAt(f.ship(), static_cast<size_t>(hit));
        f.meteor(static_cast<size_t>(hit)).speed = {0, 0, 0};
        f.harness.frames(3);
        EXPECT_FALSE(m.activeSelf());
    }
    EXPECT_EQ(f.s().lives, 0);
    EXPECT_EQ(f.plays("lifeLost"), 3u);
    EXPECT_FALSE(f.frame().gameOn);
    EXPECT_TRUE(f.frame().usedSecondChance) << "the one-frame second chance has passed";
    f.harness.frames(2);
    EXPECT_TRUE(f.shown("GameOverMenu"));
    EXPECT_TRUE(f.shown("PlayerDeath"));
    // The run ends through two game-over passes, the first being the second chance that lasts one
    // frame. Sound and vibration must still come once.
    EXPECT_EQ(f.plays(f.frame().gameOverSound->name), 1u);
    EXPECT_EQ(f.host->count("Vibrate"), 1);
    EXPECT_EQ(f.shown(f.game().meteors), 0);
    EXPECT_EQ(f.shown(f.game().bullets), 0);
    // The next run: the speeds, the lives and the once-a-run sound are reset.
    f.s().meteorMinSpeed = -1;
    ASSERT_TRUE(f.harness.tapObject("ReplayButton"));
    f.harness.advance(2.4);
    EXPECT_TRUE(f.frame().gameOn);
    EXPECT_EQ(f.s().lives, 3);
    EXPECT_FLOAT_EQ(f.s().meteorMinSpeed, tuning::runMinSpeed);
    EXPECT_FALSE(f.game().PozvanZvuk);
    EXPECT_FALSE(f.shown("PlayerDeath"));
}

TEST(SpaceShooter, MeteorsFallOnePerSecondAtTheirSpeedPerFrame) {
    ShooterFixture f;
    // The first meteor comes a second into the run; the extra hundredth steps just past it. It
    // takes slot 0.
    f.harness.advance(1.01);
    ASSERT_EQ(f.shown(f.game().meteors), 1);
    MeteorScript& m = f.meteor(0);
    // Falling speeds are negative, so the minimum is the upper limit and the maximum the lower
    // one.
    EXPECT_LE(m.speed.y, tuning::runMinSpeed);
    EXPECT_GE(m.speed.y, tuning::runMaxSpeed);
    const float y = f.object(f.game().meteors[0]).transform().position().y;
    f.harness.frames(10);
    // The speed is in units per frame and not per second, so ten frames move the meteor by ten
    // times its speed.
    EXPECT_NEAR(f.object(f.game().meteors[0]).transform().position().y, y + 10 * m.speed.y, 1e-3f);
    f.harness.advance(2);
    EXPECT_GE(f.shown(f.game().meteors), 3);
}

TEST(SpaceShooter, PausingStopsTheRunAndResumingGoesOn) {
    ShooterFixture f;
    // The back key pauses by taking gameOn down and showing the exit menu; the resume button
    // raises it again in the same run.
    f.harness.back();
    f.harness.frames(1);
    EXPECT_FALSE(f.frame().gameOn);
    EXPECT_TRUE(f.shown("ExitMenu"));
    ASSERT_TRUE(f.harness.tapObject("ResumeButton"));
    f.harness.frames(1);
    EXPECT_TRUE(f.frame().gameOn);
}

}  // namespace
