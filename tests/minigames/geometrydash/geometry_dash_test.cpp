/*
 * Runs the GeometryDash scene through the harness and checks the dash, jumping, scoring, the
 * choice of obstacles, the moving floor, death and replay. The runner goes right by itself at
 * about 10 units a second, so tests place things by distance ahead and let time bring the runner
 * to them. The fixture normally starts the run and switches off the whole obstacle pool; a case
 * then brings in just the obstacle it needs. An obstacle lifted 7 units passes over the runner,
 * which lets scoring, diamonds and movement be tested without a crash.
 */
#include "minigames/geometrydash/geometry_dash_main.h"

#include <gtest/gtest.h>

#include "kit/scene_fixture.h"
#include "minigames/camera_follow.h"
#include "minigames/geometrydash/geometry_dash_player.h"
#include "minigames/geometrydash/geometry_rotate.h"
#include "minigames/mini_game_frame.h"
#include "runtime/core/app.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/ui/ui_text.h"

namespace {

using minigames::GeometryDashMain;
using minigames::GeometryDashPlayer;
namespace tuning = minigames::geometry_dash_tuning;

// The real "GeometryDash" on a phone held sideways, a run started and the pool put away, so each
// case brings in the obstacles it wants where it wants them.
struct GeometryDashFixture : kit_test::SceneFixture {
    // With `start` false the scene stays on its start panel and `clearPool` has no effect, because
    // the constructor returns before reaching the pool.
    explicit GeometryDashFixture(bool clearPool = true, bool start = true) {
        startContent("GeometryDash");
        harness.advance(0.3);
        if (!start) return;
        frame().StartGame();
        harness.frames(2);
        if (clearPool)
            for (rt::ObjectId id : game().obstacles) object(id).setActive(false);
    }

    GeometryDashMain& game() { return *GeometryDashMain::Instance(app); }
    minigames::MiniGameFrame& frame() { return game().frame(); }
    GeometryDashPlayer& runner() { return *game().runner(); }
    rt::Rigidbody2D& body() { return *runner().thisRb; }
    rt::GameObject& object(rt::ObjectId id) { return *app.scene().resolve(id); }
    // Numbers count from 1 while the pool counts from 0, so obstacle 1 is entry 0. Zero must not
    // be passed: it would turn into a huge index.
    rt::GameObject& obstacle(int number) { return object(game().obstacles[static_cast<size_t>(number - 1)]); }
    rt::Vec2 at() { return body().position(); }
    std::string text(const char* name) { return app.scene().find(name)->getComponent<rt::UiText>()->text; }
    // Brings an obstacle in with its left edge `ahead` world units in front of the runner, `up`
    // over the floor.
    rt::GameObject& bringIn(int number, float ahead, float up = 0) {
        rt::GameObject& o = obstacle(number);
        // The obstacle is placed while still inactive, so it does not spend a moment live at its
        // old position. The distance is measured from where the runner is now, and it shrinks as
        // the run goes on.
        o.transform().setPosition({at().x + ahead, game().botY + up, 0});
        o.setActive(true);
        return o;
    }
    void jump() { harness.key(rt::Key::Space); }
    bool standing() { return runner().canJump; }
};

TEST(GeometryDash, TheStartMenuShowsTheRunAsItBeginsAndARunDashesRight) {
    // The pool is left as the game set it up, because the obstacle waiting ahead is part of what
    // is checked.
    GeometryDashFixture f(false);
    EXPECT_EQ(f.object(f.game().grounds[0]).transform().position().x, 0);
    EXPECT_EQ(f.object(f.game().grounds[1]).transform().position().x, tuning::groundSpacing);
    EXPECT_EQ(f.game().nextXCheckPos, tuning::firstGroundCheck);
    int shown = 0;
    for (rt::ObjectId id : f.game().obstacles) shown += f.object(id).activeSelf();
    EXPECT_EQ(shown, 1) << "one obstacle waits ahead";
    const float startX = f.at().x;
    f.harness.advance(1);
    // At 0.2 units a step, 10 units in one second means 50 fixed steps.
    EXPECT_NEAR(f.at().x - startX, 10, 0.3f) << "0.2 units a fixed step";
    // The tolerance is a little more than one 0.2 step, so the camera may trail the runner by a
    // step.
    EXPECT_NEAR(f.game().transform().position().x, f.at().x + tuning::cameraAhead, 0.25f);
    EXPECT_EQ(f.game().transform().position().y, tuning::cameraY);
}

TEST(GeometryDash, TheKeyThatStartsTheRunIsNotAlsoAJump) {
    for (const rt::Key key : {rt::Key::Space, rt::Key::Enter}) {
        // Stays on the start panel, so that the key press itself has to begin the run.
        GeometryDashFixture f(true, false);
        f.harness.key(key);
        EXPECT_TRUE(f.frame().gameOn);
        EXPECT_TRUE(f.standing());
        EXPECT_EQ(f.plays("gdJump"), 0u);
        f.harness.key(rt::Key::Up);
        EXPECT_FALSE(f.standing()) << "the next press jumps";
    }
}

TEST(GeometryDash, APressWhilePausedIsNoJump) {
    GeometryDashFixture f;
    f.harness.back();
    f.harness.frames(1);
    ASSERT_TRUE(f.shown("ExitMenu"));
    // Presses made during the pause must be dropped, not kept and turned into a jump once the run
    // resumes.
    f.jump();
    f.harness.key(rt::Key::Up);
    ASSERT_TRUE(f.harness.tapObject("ResumeButton"));
    f.harness.frames(2);
    EXPECT_TRUE(f.standing());
    EXPECT_EQ(f.plays("gdJump"), 0u);
}

TEST(GeometryDash, ItJumpsOnlyFromWhereItStandsAndLandsOnPillars) {
    GeometryDashFixture f;
    f.harness.advance(0.2);
    ASSERT_TRUE(f.standing());
    f.jump();
    EXPECT_FALSE(f.standing());
    EXPECT_EQ(f.plays("gdJump"), 1u);
    f.harness.advance(0.15);
    // Sampled on the way up. If the second tap counted, it would push the speed up again; with
    // gravity alone the next reading is lower.
    const float rising = f.body().velocity().y;
    f.jump();
    f.harness.frames(1);
    EXPECT_EQ(f.plays("gdJump"), 1u) << "a tap in mid-air does nothing";
    EXPECT_LT(f.body().velocity().y, rising);
    f.harness.advance(1);
    EXPECT_TRUE(f.standing()) << "landed on the floor";
    // The runner's centre rests 0.48 above what it stands on, so on a pillar one block high the
    // same check below expects 1.48.
    EXPECT_NEAR(f.at().y, f.game().botY + 0.48f, 0.05f);

    // The pillar of obstacle 2 (two blocks wide, one high) just where the jump comes down.
    f.bringIn(2, 4);
    f.jump();
    ASSERT_GT(f.secondsUntil([&] { return f.standing(); }, 1), 0);
    f.harness.frames(2);
    EXPECT_NEAR(f.at().y, f.game().botY + 1.48f, 0.06f) << "landed on the pillar";
    EXPECT_TRUE(f.frame().gameOn);
    f.jump();
    EXPECT_FALSE(f.standing()) << "and it jumps from there";
    // Three jumps left the ground: two from the floor and one from the pillar. The tap in mid-air
    // adds nothing.
    EXPECT_EQ(f.plays("gdJump"), 3u);
}

TEST(GeometryDash, PassingAnObstacleScoresTwoOfWhichTheDisplayShowsOne) {
    GeometryDashFixture f;
    // High over the runner's head: only the pass bar meets it.
    rt::GameObject& high = f.bringIn(1, 1, 7);
    ASSERT_GT(f.secondsUntil([&] { return f.frame().score() > 0; }, 2), 0);
    // The frame's own score and the text on screen are checked separately because they differ
    // here: 2 against 1.
    EXPECT_EQ(f.frame().score(), 2);
    EXPECT_EQ(f.text("ScoreText"), "1");
    EXPECT_EQ(f.game().obsToDeactivate, high.id());
    // This flag stays off while the passed obstacle slides away and comes back on once that
    // obstacle is put away, as the end of the test shows.
    EXPECT_FALSE(f.game().checkForColision);
    int ahead = 0;
    for (rt::ObjectId id : f.game().obstacles) {
        const rt::GameObject& o = f.object(id);
        if (o.activeSelf() && id != high.id()) {
            ++ahead;
            // At 10 units a second, 15 units give the player about a second and a half before the
            // obstacle arrives.
            EXPECT_GT(o.transform().position().x, f.at().x + 15) << "placed off screen ahead";
        }
    }
    EXPECT_EQ(ahead, 1);
    f.harness.advance(0.9);
    EXPECT_TRUE(high.activeSelf()) << "it slides away for a second";
    f.harness.advance(0.2);
    EXPECT_FALSE(high.activeSelf());
    EXPECT_TRUE(f.game().checkForColision);
}

TEST(GeometryDash, TheNextObstacleIsNeverTheOneJustPassedAndTheDrawOpensWithTheScore) {
    struct Case {
        int score, pool, open;
    };
    // These rows fit half the pool plus two for every full five points, never more than the pool.
    // With 14 obstacles, a score of 15 opens 7 + 6 = 13, and 20 would open 15 but stops at 14. A
    // pool of one still opens its single obstacle, an empty pool opens none, and a negative score
    // counts like zero.
    for (const Case c : {Case{0, 14, 7}, Case{4, 14, 7}, Case{5, 14, 9}, Case{10, 14, 11}, Case{15, 14, 13}, Case{19, 14, 13},
                         Case{20, 14, 14}, Case{500, 14, 14}, Case{0, 1, 1}, Case{0, 0, 0}, Case{-3, 8, 4}})
        EXPECT_EQ(GeometryDashMain::openObstacles(c.score, c.pool), c.open) << c.score << " of " << c.pool;

    GeometryDashFixture f;
    GeometryDashMain& game = f.game();
    rt::GameObject& passed = f.obstacle(1);
    // One draw could miss the passed obstacle by luck. If it were one of seven equally likely
    // choices, forty rounds would miss it only about twice in a thousand.
    for (int round = 0; round < 40; ++round) {
        for (rt::ObjectId id : game.obstacles) f.object(id).setActive(false);
        passed.setActive(true);
        // An obstacle that is chosen gets moved ahead of the runner, so an x still at -50 shows
        // that this one was not picked.
        passed.transform().setPosition({-50, 0, 0});
        game.obsToDeactivate = passed.id();
        game.GenerateNextObstacle();
        EXPECT_EQ(passed.transform().position().x, -50) << "round " << round;
        // The score is 0 and the pool holds 14, so entries 0 to 6 are open and those from 7 on
        // must stay inactive.
        for (size_t i = 7; i < game.obstacles.size(); ++i)
            EXPECT_FALSE(f.object(game.obstacles[i]).activeSelf()) << "the hard ones wait for a score";
    }
}

TEST(GeometryDash, ASpikeBurstsTheRunnerAndTheMenuComesTwoSecondsLater) {
    GeometryDashFixture f;
    // The two numbers are chosen to tell the rewards apart: a tenth of 27, rounded down, is 2,
    // while the diamonds collected are 5.
    f.frame().setScore(27);
    f.frame().addDiamonds(5);
    f.bringIn(1, 0.5f);  // its spike 2.5 units ahead
    ASSERT_GT(f.secondsUntil([&] { return !f.frame().gameOn; }, 1), 0);
    EXPECT_TRUE(f.runner().burst());
    EXPECT_EQ(f.plays("gdDeath"), 1u);
    EXPECT_EQ(f.heard("Vibrate"), 1);
    EXPECT_GT(minigames::CameraFollow::Instance(f.app)->shakeTimer, 0) << "the camera shakes";
    EXPECT_FALSE(f.app.scene().find("Trail"));
    // The menu is absent after 1.9 seconds and present after 2.1, which brackets its two-second
    // delay.
    f.harness.advance(1.9);
    EXPECT_FALSE(f.shown("GameOverMenu"));
    f.harness.advance(0.2);
    EXPECT_TRUE(f.shown("GameOverMenu"));
    EXPECT_FALSE(f.shown("Player"));
    EXPECT_EQ(f.text("GameOverScore"), "27");
    EXPECT_EQ(f.text("GameOverDiamonds"), "2") << "a tenth of the score, not the diamonds collected";
    EXPECT_EQ(f.plays("lose"), 1u);
    EXPECT_EQ(f.heard("Vibrate"), 2) << "again at the menu";
}

TEST(GeometryDash, TheFloorMovesOnlyAtJumps) {
    // Both runs start on the second floor piece, centred at 115 with its far edge at 172.5. The
    // jumping run starts at 120 with plenty of floor left; the other starts at 170, only 2.5
    // units, or a quarter of a second, from the edge.
    for (const bool jumps : {true, false}) {
        GeometryDashFixture f;
        rt::GameObject& first = f.object(f.game().grounds[0]);
        // Well onto the second piece (the two are centred 115 apart); without a jump the first
        // stays behind.
        f.body().setPosition({jumps ? 120.0f : 170.0f, f.at().y});
        f.harness.advance(0.2);
        if (jumps) {
            f.jump();
            // The first piece leaps over the second, from 0 to 230, one spacing beyond it. The
            // next check moves on by one spacing too, and entry 1 becomes the piece to move next.
            EXPECT_EQ(first.transform().position().x, 2 * tuning::groundSpacing);
            EXPECT_EQ(f.game().nextXCheckPos, tuning::firstGroundCheck + tuning::groundSpacing);
            EXPECT_EQ(f.game().groundToMoveNext, 1);
            f.harness.advance(2);
            EXPECT_TRUE(f.frame().gameOn);
        } else {
            ASSERT_GT(f.secondsUntil([&] { return !f.frame().gameOn; }, 3), 0) << "off the end and lost";
            EXPECT_GT(f.at().x, tuning::groundSpacing * 1.5f) << "past the far edge of the second piece";
            // The runner is well past the point where a jump would have moved this piece, yet
            // without a jump it has not left its place.
            EXPECT_EQ(first.transform().position().x, 0);
            f.harness.advance(2.1);
            EXPECT_TRUE(f.shown("GameOverMenu"));
        }
    }
}

TEST(GeometryDash, ADiamondIsCollectedByTouch) {
    GeometryDashFixture f;
    // Lifted out of the way so that the obstacle's own parts miss the runner; the diamond alone is
    // brought down into its path.
    rt::GameObject& high = f.bringIn(3, 6, 7);
    rt::Transform& diamond = *high.transform().find("Diamond");
    diamond.gameObject().setActive(true);
    // Two units ahead is about 0.2 seconds of running, so the 0.4 seconds below are enough to
    // reach it.
    diamond.setPosition({f.at().x + 2, f.at().y, 0});
    f.harness.advance(0.4);
    EXPECT_FALSE(diamond.gameObject().activeSelf());
    EXPECT_EQ(f.text("DiamondText"), "1");
    EXPECT_EQ(f.plays("gdDiamond"), 1u);
    EXPECT_TRUE(f.frame().gameOn);
}

TEST(GeometryDash, MovingPartsPlayTheirMovementAndSpin) {
    struct Case {
        int obstacle;
        const char* movement;
        bool spins;
    };
    for (const Case c : {Case{5, nullptr, true}, Case{9, "ObstacleMoveLeftRight", true}, Case{8, "ObstacleMoveUpDown", true},
                         Case{12, "ObstacleMoveLeftRightInMiddle", false}, Case{13, "ObstacleMoveUpDownWholeScreen", false}}) {
        GeometryDashFixture f;
        // Thirty units ahead and high up, the obstacle stays out of the runner's reach for the 0.3
        // seconds that are watched.
        rt::GameObject& o = f.bringIn(c.obstacle, 30, 7);
        rt::Transform& swing = *o.transform().find("Anchor/Mover");
        auto& rotate = *swing.gameObject().getComponent<minigames::GeometryRotate>();
        // The flag is true even for the two parts that do not turn, so spinning is judged further
        // down by the child's rotation.
        EXPECT_TRUE(rotate.rotate) << c.obstacle;
        // A null name is turned into an empty string first, because a std::string must not be
        // built from a null pointer.
        EXPECT_EQ(rotate.movement() ? std::string(rotate.movement()) : "", c.movement ? c.movement : "") << c.obstacle;
        const rt::Vec3 from = swing.localPosition();
        // The movement shifts the mover itself while the spin turns its first child, so the two
        // are measured on different transforms.
        const rt::Quat turn = swing.child(0)->localRotation();
        f.harness.advance(0.3);
        EXPECT_EQ(swing.localPosition() != from, c.movement != nullptr) << c.obstacle;
        EXPECT_EQ(swing.child(0)->localRotation() != turn, c.spins) << c.obstacle;
    }
}

TEST(GeometryDash, ReplayReloadsIntoARunAndHomeClearsTheFlag) {
    GeometryDashFixture f;
    f.bringIn(1, 0.5f);
    // The spike is reached after about a quarter of a second and the menu follows two seconds
    // later, so 2.5 seconds cover both.
    f.harness.advance(2.5);
    ASSERT_TRUE(f.shown("GameOverMenu"));
    ASSERT_TRUE(f.harness.tapObject("ReplayButton"));
    f.harness.frames(3);
    EXPECT_EQ(f.heard("callFlurry_single", "MiniGameStarted: GeometryDash"), 1);
    // Replay loads the scene again but goes straight into a run, so the game menu is up and the
    // start panel is not.
    EXPECT_TRUE(f.shown("GameMenu"));
    EXPECT_FALSE(f.shown("StartMenu"));
    EXPECT_TRUE(f.frame().gameOn);
    // The flag carries the wish to replay across the reload. Were it left set, a later visit from
    // the home screen could skip the start panel.
    EXPECT_FALSE(f.frame().replayFlag()) << "cleared as the run starts";
    EXPECT_EQ(f.text("ScoreText"), "0");
    EXPECT_EQ(f.app.prefs().getInt("brojacReklamaGD"), 0) << "the second scene start showed the interstitial";
    EXPECT_EQ(f.heard("callFlurry", "MiniGameADS***GeometryDash"), 1);
}

}  // namespace
