/*
 * Plays the DropTheBall scene through a headless harness and checks the rules of a run: hits and
 * lives, the batch that enters after a shot, the rise that ends the run, aiming, pausing and the
 * wall sounds. The fixture loads the scene, starts a run and waits out the opening second, so that
 * a test begins with working controls. Tests arrange the game's pooled balls directly, then press
 * keys or touch the screen and step time until a condition holds. `played` is the state they
 * share: it turns true when a shot leaves and false when the shot is back, so a new shot has to
 * wait for the landing.
 */
#include "minigames/droptheball/drop_the_ball_main.h"

#include <gtest/gtest.h>

#include <set>

#include "kit/scene_fixture.h"
#include "minigames/droptheball/up_moving_balls.h"
#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_source.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/text_mesh.h"

namespace {

using minigames::DropTheBallMain;
using minigames::UpMovingBalls;
namespace tuning = minigames::drop_the_ball_tuning;

// The real "DropTheBall" on a phone held upright, a run started and its controls on.
struct DropTheBallFixture : kit_test::SceneFixture {
    // With `controlsOn` the extra 1.05 seconds carry the run past its first second, in which
    // presses are ignored. Without that wait a test's first shot would be dropped.
    explicit DropTheBallFixture(bool controlsOn = true) : SceneFixture({.width = 720, .height = 1280}) {
        startContent("DropTheBall");
        harness.advance(0.3);
        frame().StartGame();
        harness.frames(1);
        if (controlsOn) harness.advance(1.05);
    }
    DropTheBallMain& game() { return *DropTheBallMain::Instance(app); }
    minigames::MiniGameFrame& frame() { return game().frame(); }
    rt::Rigidbody2D& shot() { return *game().ball; }
    // `balls` is a pool that also holds balls waiting to be used, so only the active ones count as
    // being on the field.
    std::vector<UpMovingBalls*> inPlay() {
        std::vector<UpMovingBalls*> out;
        for (UpMovingBalls* b : game().balls)
            if (b->gameObject().activeSelf()) out.push_back(b);
        return out;
    }
    void clearField() {
        for (UpMovingBalls* b : game().balls) b->DeactivateBall();
    }
    // A numbered ball of `lives` straight under the shooter.
    UpMovingBalls& under(int lives, bool gem) {
        UpMovingBalls& b = *game().balls.front();
        game().setLook(b, gem);
        // `lives` is written after Init so that the test's number stands, and showLives then
        // brings the printed count into line with it.
        b.Init(0);
        b.lives = lives;
        b.showLives();
        b.transform().setPosition({0, 2, 0});
        return b;
    }
    void fireDown() {
        harness.key(rt::Key::Down);
        harness.frames(1);
    }
    // Steps until the shot is back at the shooter, at most `seconds`.
    bool untilLanded(double seconds = 4) {
        // secondsUntil gives a negative number when the time runs out, so zero or more means the
        // condition was met.
        return secondsUntil([&] { return !game().played; }, seconds) >= 0;
    }
};

TEST(DropTheBall, AOneLifeBallBurstsOnItsFirstHitForAPointOrADiamond) {
    for (const bool gem : {false, true}) {
        DropTheBallFixture f;
        f.clearField();
        UpMovingBalls& target = f.under(1, gem);
        f.fireDown();
        ASSERT_GE(f.secondsUntil([&] { return target.lives == 0; }, 1), 0) << "the shot reaches it";
        EXPECT_EQ(f.shot().gravityScale(), 1) << "after its first hit the shot falls";
        EXPECT_EQ(f.plays("ballBonk"), 1u);
        EXPECT_EQ(f.plays("ballPop"), 1u);
        EXPECT_TRUE(target.gameObject().activeSelf()) << "it bursts a moment later";
        // The sum covers both cases at once: neither a point nor a diamond may be paid until the
        // ball really bursts.
        EXPECT_EQ(f.frame().score() + f.frame().diamonds(), 0);
        f.harness.advance(0.17);
        EXPECT_FALSE(target.gameObject().activeSelf());
        EXPECT_EQ(f.frame().score(), gem ? 0 : 1);
        EXPECT_EQ(f.frame().diamonds(), gem ? 1 : 0);
        EXPECT_EQ(f.plays(gem ? "pickup" : "coin"), 1u);
    }
}

TEST(DropTheBall, EachHitTakesOneLifeAndTheCountShowsIt) {
    DropTheBallFixture f;
    f.clearField();
    UpMovingBalls& target = f.under(3, false);
    f.fireDown();
    // Waits for any drop below 3 and only then asks for exactly 2, so a hit that took two lives at
    // once would fail here.
    ASSERT_GE(f.secondsUntil([&] { return target.lives < 3; }, 1), 0);
    EXPECT_EQ(target.lives, 2);
    EXPECT_EQ(target.livesDisplay->text, "2");
    EXPECT_TRUE(target.gameObject().activeSelf());
}

TEST(DropTheBall, AShotThatMeetsNothingLandsAndABatchOfOneToThreeEntersInDistinctColumns) {
    DropTheBallFixture f;
    std::set<size_t> sizes;
    for (int shot = 0; shot < 12; ++shot) {
        // Balls left from the previous landing would be counted in the next batch and could stand
        // in the way of the shot, so the field is emptied before each of the twelve shots.
        f.clearField();
        f.fireDown();
        EXPECT_EQ(f.shot().gravityScale(), 0) << "nothing hit: it keeps its straight line";
        ASSERT_TRUE(f.untilLanded()) << shot;
        EXPECT_NEAR(f.shot().position().y, f.game().ballStartPos.y, 1e-3f) << "back at the shooter";
        const auto batch = f.inPlay();
        ASSERT_GE(batch.size(), 1u);
        ASSERT_LE(batch.size(), 3u);
        sizes.insert(batch.size());
        // Two balls in one column share an x and collapse into one entry, which makes the set
        // smaller than the batch.
        std::set<float> columns;
        for (const UpMovingBalls* b : batch) {
            const rt::Vec3 at = b->transform().position();
            EXPECT_NEAR(at.y, tuning::entryY + tuning::step, 1e-4f) << "entered and rose one step";
            columns.insert(at.x);
            EXPECT_GE(b->lives, 1);
            EXPECT_LE(b->lives, 6);
        }
        EXPECT_EQ(columns.size(), batch.size()) << "distinct columns";
    }
    // No particular size is demanded, only that twelve landings give at least two different ones;
    // a fixed batch size fails.
    EXPECT_GT(sizes.size(), 1u) << "batches differ in size";
}

TEST(DropTheBall, ABallJustUnderTheTopLineStaysAndTheNextRiseEndsTheRun) {
    DropTheBallFixture f;
    UpMovingBalls& b = *f.inPlay().front();
    // One rise is 1.05 units: from 3.9 the ball reaches 4.95 and the run goes on, while the rise
    // after that ends it.
    b.transform().setPosition({b.transform().position().x, 3.9f, 0});
    b.MoveBallUp();
    EXPECT_NEAR(b.transform().position().y, 4.95f, 1e-4f);
    EXPECT_TRUE(f.frame().gameOn);
    EXPECT_EQ(f.heard("Vibrate"), 0);
    b.MoveBallUp();
    EXPECT_FALSE(f.frame().gameOn);
    EXPECT_EQ(f.heard("Vibrate"), 1);
    EXPECT_EQ(f.plays("lose"), 1u);
    const rt::GameObject* marker = f.scene().find("GameOverX");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform().parent(), &b.transform()) << "the cross marks the ball that ended it";
    // The two waits bracket the menu's delay: absent after 1.9 seconds, present after 2.1.
    f.harness.advance(1.9);
    EXPECT_FALSE(f.shown("GameOverMenu"));
    f.harness.advance(0.2);
    EXPECT_TRUE(f.shown("GameOverMenu"));
    EXPECT_TRUE(f.inPlay().empty());
    EXPECT_FALSE(f.shown("GameOverX"));
    // Replay in place: a fresh first row, one ball a column, one to three steps up.
    ASSERT_TRUE(f.harness.tapObject("ReplayButton"));
    f.harness.frames(1);
    const auto row = f.inPlay();
    EXPECT_EQ(row.size(), f.game().startPositions.size());
    for (const UpMovingBalls* ball : row) {
        // Turns the height back into a number of rises above the entry line. A ball two rises up
        // gives 2; the checks below want a whole number from 1 to 3, with a little room for float
        // error.
        const float steps = (ball->transform().position().y - tuning::entryY) / tuning::step;
        EXPECT_NEAR(steps, std::round(steps), 1e-3f);
        EXPECT_GE(steps, 0.99f);
        EXPECT_LE(steps, 3.01f);
    }
    EXPECT_EQ(f.frame().score(), 0);
}

TEST(DropTheBall, PressesInTheFirstSecondOfARunDoNothing) {
    DropTheBallFixture f(false);
    // Still inside the first second of the run. The later 0.7 brings the total to about 1.1
    // seconds, when the same tap has to work.
    f.harness.advance(0.4);
    f.harness.tap(f.harness.pixelsAt(0.3, 0.8));
    f.fireDown();
    f.harness.frames(2);
    EXPECT_FALSE(f.game().played);
    EXPECT_EQ(f.shot().velocity(), rt::Vec2(0, 0));
    f.harness.advance(0.7);
    f.harness.tap(f.harness.pixelsAt(0.3, 0.8));
    f.harness.frames(1);
    EXPECT_TRUE(f.game().played);
    EXPECT_LT(f.shot().velocity().y, 0);
    EXPECT_LT(f.shot().velocity().x, 0) << "towards the finger";
}

TEST(DropTheBall, APausedRunTakesNoShot) {
    DropTheBallFixture f;
    f.harness.back();
    f.harness.frames(1);
    ASSERT_TRUE(f.shown("ExitMenu"));
    // Holding an arrow would turn the aim and the three keys after it would shoot, so both kinds
    // of input are tried against the pause.
    f.harness.keyDown(rt::Key::Right);
    f.harness.frames(3);
    f.harness.keyUp(rt::Key::Right);
    for (const rt::Key key : {rt::Key::Space, rt::Key::Down, rt::Key::Enter}) f.harness.key(key);
    f.harness.frames(2);
    EXPECT_FALSE(f.game().played);
    EXPECT_EQ(f.game().aim(), 0);
    ASSERT_TRUE(f.harness.tapObject("ResumeButton"));
    f.fireDown();
    EXPECT_TRUE(f.game().played) << "the shot goes once the run goes on";
}

TEST(DropTheBall, TheAimFollowsTheFingerOrTheArrowsAndNeverRisesAboveTheLowestShot) {
    struct Case {
        const char* what;
        double x, y;     // the finger, as fractions of the screen (none: the keys)
        // `Key::Count` is no real key; it fills the slot in the rows that use a finger, and x = -1
        // marks the rows that use a key.
        rt::Key key;     // held for half a second when there is no finger
        // The rows at 80 degrees allow only 0.01 either way, because a finger level with or above
        // the shooter must give exactly the limit on its own side.
        float lowest, highest;  // of the aim, degrees
    };
    const Case cases[] = {
        {"finger straight below", 0.5, 0.9, rt::Key::Count, -1, 1},
        {"finger lower right", 0.9, 0.8, rt::Key::Count, 10, 60},
        {"finger level with the shooter", 0.05, 0.27, rt::Key::Count, -80.01f, -79.99f},
        {"finger above the shooter", 0.6, 0.05, rt::Key::Count, 79.99f, 80.01f},
        {"the right arrow", -1, -1, rt::Key::Right, 40, 50},
        {"the left arrow", -1, -1, rt::Key::Left, -50, -40},
    };
    for (const Case& c : cases) {
        DropTheBallFixture f;
        if (c.x >= 0) {
            f.harness.press(f.harness.pixelsAt(c.x, c.y));
            f.harness.frames(2);
        } else {
            f.harness.keyDown(c.key);
            f.harness.advance(0.5);
        }
        EXPECT_GE(f.game().aim(), c.lowest) << c.what;
        EXPECT_LE(f.game().aim(), c.highest) << c.what;
        // Lifting the finger is itself the shot, whereas an arrow only turns the aim and needs a
        // separate press to fire.
        if (c.x >= 0) f.harness.release(f.harness.pixelsAt(c.x, c.y));
        else {
            f.harness.keyUp(c.key);
            f.fireDown();
        }
        f.harness.frames(2);
        ASSERT_TRUE(f.game().played) << c.what;
        // At 80 degrees from straight down only about 0.17 of the speed points downwards, so the
        // bound has to be low.
        EXPECT_LT(f.shot().velocity().y, -1.5f) << c.what << ": every shot heads down";
        // A flat shot sinks slowly, so it gets 9 seconds in place of the usual 4.
        ASSERT_TRUE(f.untilLanded(9)) << c.what << ": and comes back";
    }
}

TEST(DropTheBall, TheWallsKnockAtTheirPitchForTheBallAndForWhatReflects) {
    DropTheBallFixture f;
    f.clearField();
    f.harness.keyDown(rt::Key::Right);
    // The arrow case above gains 40 to 50 degrees in half a second, so 1.2 seconds swings the aim
    // far enough right to send the shot into a side wall.
    f.harness.advance(1.2);
    f.harness.keyUp(rt::Key::Right);
    f.fireDown();
    // The same source plays both knocks and its pitch changes with what was hit, so the pitch is
    // read as soon as a new play is counted.
    rt::AudioSource& knock = *f.scene().find("Knock")->getComponent<rt::AudioSource>();
    ASSERT_GE(f.secondsUntil([&] { return f.plays("wallKnock") > 0; }, 2), 0);
    EXPECT_FLOAT_EQ(knock.pitch, 0.87f);
    // Something tagged "reflect" dropped onto the roof.
    auto& pebble = f.scene().createObject("Pebble");
    pebble.setTag("reflect");
    pebble.transform().setPosition({-2, f.scene().find("Roof")->transform().position().y + 1.2f, 0});
    pebble.addComponent<rt::Rigidbody2D>();
    pebble.addComponent<rt::CircleCollider2D>().radius = 0.2f;
    // Taken before the pebble lands, so that the earlier knocks of the shot cannot satisfy the
    // wait.
    const size_t before = f.plays("wallKnock");
    ASSERT_GE(f.secondsUntil([&] { return f.plays("wallKnock") > before; }, 2), 0);
    EXPECT_FLOAT_EQ(knock.pitch, 1.5f);
}

}  // namespace
