/*
 * Plays the FootballScene through the harness, against the computer or with two players, and
 * checks goals, match results, the computer's striker, touch and key control, and replay. The
 * fixture presses the real start button for the mode, and tests then place the ball and strikers
 * directly and step frames so that physics and game code react. Scores live in statics tied to the
 * app, which lets a test set them just short of a win before it scores the last goal. The
 * numbering crosses over: yellow is `playerTwo` and plays on the left, yet its goals, made in the
 * right-hand net, count in `p1Score`.
 */
#include "minigames/football/football_script.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/scene_fixture.h"
#include "minigames/football/football_ball_script.h"
#include "minigames/football/football_player_script.h"
#include "minigames/mini_game_frame.h"
#include "runtime/core/app.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/ui/ui_text.h"

namespace {

using minigames::FootballBallScript;
using minigames::FootballPlayerScript;
using minigames::FootballScript;
namespace striker = minigames::football_striker_tuning;

// The real "FootballScene" on a phone held sideways, a match started in the mode asked for.
struct FootballFixture : kit_test::SceneFixture {
    explicit FootballFixture(bool againstComputer) {
        startContent("FootballScene");
        harness.advance(0.3);
        // EXPECT is used because gtest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(harness.tapObject(againstComputer ? "StartButton" : "TwoPlayersButton"));
        harness.frames(2);
    }

    FootballScript& game() { return *FootballScript::Instance(app); }
    FootballScript::Statics& s() { return FootballScript::statics(app); }
    minigames::MiniGameFrame& frame() { return game().frame(); }
    // Yellow is the striker the computer plays in the one-player mode; blue is then the person's.
    FootballPlayerScript& yellow() { return *game().striker(game().playerTwo); }
    FootballPlayerScript& blue() { return *game().striker(game().playerOne); }
    rt::Rigidbody2D& ball() { return *FootballBallScript::statics(app).thisBody; }
    FootballBallScript& ballScript() { return *ball().getComponent<FootballBallScript>(); }
    std::string text(const char* name) { return app.scene().find(name)->getComponent<rt::UiText>()->text; }
    // The ball straight into a goal.
    void goal(const char* name) {
        const float x = std::string(name) == "RightGoal" ? 11 : -11;
        // The ball is stopped before it is moved, so that its old speed does not carry it out of
        // the goal. The frames that follow give the game time to notice the goal and react.
        ball().setVelocity({0, 0});
        ball().setPosition({x, 0});
        harness.frames(3);
    }
};

TEST(Football, EachGoalCountsForItsSideAndSoundsAsTheModeSays) {
    struct Case {
        bool againstComputer;
        const char* goal;
        int p1, p2;
        const char* sound;
    };
    // Against the computer a ball in the right goal is one conceded by the person, hence the
    // groan; with two players either goal is cheered.
    for (const Case c : {Case{true, "RightGoal", 1, 0, "fbGroan"}, Case{true, "LeftGoal", 0, 1, "fbCheer"},
                         Case{false, "RightGoal", 1, 0, "fbCheer"}, Case{false, "LeftGoal", 0, 1, "fbCheer"}}) {
        FootballFixture f(c.againstComputer);
        const rt::Vec2 spot = f.ball().position();
        f.harness.advance(0.5);
        // Blue is moved off its start first, otherwise the check that the strikers go back would
        // pass without any move.
        f.blue().thisBody->setPosition({4, 3});
        f.goal(c.goal);
        EXPECT_EQ(f.s().p1Score, c.p1) << c.goal;
        EXPECT_EQ(f.s().p2Score, c.p2) << c.goal;
        EXPECT_EQ(f.text("FootballScore"), std::to_string(c.p1) + " : " + std::to_string(c.p2));
        EXPECT_EQ(f.plays(c.sound), 1u) << c.goal;
        EXPECT_EQ(f.heard("Vibrate"), 1);
        EXPECT_EQ(f.ball().velocity(), rt::Vec2(0, 0));
        EXPECT_NEAR(f.blue().transform().position().x, f.game().p1StartPos.x, 1e-3f) << "the strikers go back";
        EXPECT_NEAR(f.blue().transform().position().y, f.game().p1StartPos.y, 1e-3f);
        // A second later the ball is back on its spot and kicked off again.
        f.harness.advance(0.9);
        EXPECT_EQ(f.ball().velocity(), rt::Vec2(0, 0));
        // Together with the 0.9 seconds before, this brackets the one-second pause: the ball is
        // still at rest at 0.9 and moving by 1.1.
        f.harness.advance(0.2);
        // The ball may already have rolled for a moment since the kick-off, so half a unit of
        // drift is allowed.
        EXPECT_NEAR(glm::length(f.ball().position() - spot), 0, 0.5f) << c.goal;
        EXPECT_GT(glm::length(f.ball().velocity()), 0);
    }
}

TEST(Football, TheFirstSideToThreeWinsAndTheMenuSaysWhoInItsMode) {
    struct Case {
        bool againstComputer;
        const char* goal;
        const char* says;
        // Null in the two-player rows, where the one-player result panel is hidden and its texts
        // are not checked.
        const char* coins;
        const char* diamonds;
        bool video;
        const char* sound;
    };
    for (const Case c : {Case{true, "LeftGoal", "You Win", "25", "1", true, "jingle"},
                         Case{true, "RightGoal", "You Lose", "0", "0", false, "lose"},
                         Case{false, "RightGoal", "Yellow Player Wins", nullptr, nullptr, false, "jingle"},
                         Case{false, "LeftGoal", "Blue Player Wins", nullptr, nullptr, false, "jingle"}}) {
        FootballFixture f(c.againstComputer);
        // At 2 all, the next goal is the third for whichever side scores, so one goal decides the
        // match.
        f.s().p1Score = f.s().p2Score = 2;
        f.goal(c.goal);
        EXPECT_FALSE(f.frame().gameOn) << c.says;
        EXPECT_TRUE(f.shown("GameOverMenu"));
        EXPECT_FALSE(f.shown("GameMenu"));
        EXPECT_GE(f.plays(c.sound), 1u) << c.says;  // (a first win also sounds the new best)
        EXPECT_EQ(f.shown("OnePlayerResult"), c.againstComputer);
        EXPECT_EQ(f.shown("TwoPlayerResult"), !c.againstComputer);
        EXPECT_EQ(f.text(c.againstComputer ? "WinLoseText" : "PlayerWinsText"), c.says);
        if (c.coins) {
            EXPECT_EQ(f.text("GameOverScore"), c.coins);
            EXPECT_EQ(f.text("GameOverDiamonds"), c.diamonds);
        }
        EXPECT_EQ(f.shown("WatchVideoButton"), c.video) << c.says;
        EXPECT_EQ(f.s().s_score->text, std::string(c.goal) == "RightGoal" ? "3 : 2" : "2 : 3")
            << "the winning goal is counted too";
        // The match is over: no kick-off follows.
        f.harness.advance(1.5);
        // An ordinary goal is followed by a kick-off after one second, so a ball still at rest
        // after 1.5 shows that the match has stopped.
        EXPECT_EQ(f.ball().velocity(), rt::Vec2(0, 0)) << c.says;
    }
}

TEST(Football, TheComputerChasesTheBallOnlyInItsHalfAndNeverLeavesIt) {
    FootballFixture f(true);
    FootballPlayerScript& ai = f.yellow();
    ASSERT_TRUE(ai.isThisAI);
    EXPECT_FALSE(f.blue().isThisAI);
    EXPECT_GE(ai.aiSpeed, striker::aiSpeedMin);
    EXPECT_LE(ai.aiSpeed, striker::aiSpeedMax);
    // A fixed speed makes the distance covered in the cases below independent of the one the match
    // was given.
    ai.aiSpeed = 12;
    struct Case {
        rt::Vec2 ball;
        bool chases;
    };
    // The second and third balls, at x = -1.4 and -1.7, lie either side of the line where the
    // chase begins, so being just left of the middle is not enough. The heights of 4.2 send the
    // striker towards the top and bottom limits checked below.
    for (const Case c : {Case{{3, 2}, false}, Case{{-1.4f, 2}, false}, Case{{-1.7f, 4.2f}, true}, Case{{-8, -4.2f}, true}}) {
        ai.thisBody->setPosition({-6, 0});
        f.ball().setVelocity({0, 0});
        f.ball().setPosition(c.ball);
        f.harness.frames(2);
        const rt::Vec2 from = ai.thisBody->position();
        f.harness.advance(0.3);
        f.ball().setPosition(c.ball);
        const rt::Vec2 to = ai.thisBody->position();
        // Compares two truths: a move of more than half a unit has to happen exactly when the row
        // expects a chase.
        EXPECT_EQ(glm::length(to - from) > 0.5f, c.chases) << c.ball.x;
        EXPECT_LE(to.x, -striker::halfLimit);
        EXPECT_LE(std::abs(to.y), striker::aiY + 1e-4f);
    }
}

TEST(Football, AHitSendsTheComputerBackQuickerForHalfASecond) {
    FootballFixture f(true);
    FootballPlayerScript& ai = f.yellow();
    f.ball().setVelocity({0, 0});
    // The ball rests inside the chase area, 0.9 units in front of the striker, so the striker soon
    // runs into it.
    f.ball().setPosition({-3.5f, 0});
    ai.thisBody->setPosition({-4.4f, 0});
    ASSERT_GT(f.secondsUntil([&] { return ai.hitBall; }, 1), 0);
    EXPECT_GE(ai.aiSpeed, striker::aiHitSpeedMin);
    EXPECT_LE(ai.aiSpeed, striker::aiHitSpeedMax);
    EXPECT_LE(std::abs(ai.xOffset), striker::aiAim);
    // The flag is still set after 0.4 seconds and gone after 0.6, which brackets the half second.
    f.harness.advance(0.4);
    EXPECT_TRUE(ai.hitBall);
    EXPECT_NEAR(ai.thisBody->position().x, ai.startPos.x, 0.3f) << "back on its spot";
    f.harness.advance(0.2);
    EXPECT_FALSE(ai.hitBall);
    EXPECT_GE(ai.aiSpeed, striker::aiHitSpeedMin) << "and quicker for the rest of the match";
}

TEST(Football, TheBallIsNeverFasterThanItsTopSpeed) {
    FootballFixture f(false);
    f.ball().setPosition({0, 0});
    // This velocity is about 42 long. The limit applies to the length: capping the two parts at 25
    // separately would leave about 35 and fail.
    f.ball().setVelocity({30, 30});
    f.harness.frames(1);
    EXPECT_NEAR(glm::length(f.ball().velocity()), f.ballScript().MaxSpeed, 0.5f);
    EXPECT_EQ(f.ballScript().MaxSpeed, 25);
}

TEST(Football, TwoFingersPlayTwoStrikersEachInItsHalf) {
    FootballFixture f(false);
    f.ball().setPosition({0, -4});
    auto at = [&](double x, double y) { return f.harness.pixelsAt(x, y); };
    // One finger on each half, then each dragged towards the other side.
    f.app.input().pointerDown(0, at(0.25, 0.5));
    f.app.input().pointerDown(1, at(0.75, 0.5));
    // The fingers need to be seen where they first touch before they are dragged, because that
    // half decides which striker each one moves.
    f.harness.frames(2);
    // The targets lie past the middle and close to the screen's edges, so both strikers end at
    // their limits. Screen fractions grow downwards, so 0.05 means the top and a positive y in the
    // world.
    f.app.input().pointerMove(0, at(0.9, 0.05));
    f.app.input().pointerMove(1, at(0.1, 0.95));
    f.harness.frames(3);
    EXPECT_NEAR(f.yellow().thisBody->position().x, -striker::halfLimit, 1e-3f);
    EXPECT_NEAR(f.yellow().thisBody->position().y, striker::humanY, 1e-3f);
    EXPECT_NEAR(f.blue().thisBody->position().x, striker::halfLimit, 1e-3f);
    EXPECT_NEAR(f.blue().thisBody->position().y, -striker::humanY, 1e-3f);
    f.app.input().pointerUp(0, at(0.9, 0.05));
    f.app.input().pointerUp(1, at(0.1, 0.95));
    f.harness.frames(2);
    // The keys: W A S D for yellow, the arrows for blue.
    const rt::Vec2 yellowFrom = f.yellow().thisBody->position(), blueFrom = f.blue().thisBody->position();
    // Yellow stands at its upper limit and blue at its lower one after the drag, so S and Up move
    // them the way they have room to go.
    f.harness.keyDown(rt::Key::S);
    f.harness.keyDown(rt::Key::Up);
    f.harness.advance(0.2);
    f.harness.keyUp(rt::Key::S);
    f.harness.keyUp(rt::Key::Up);
    f.harness.frames(2);
    EXPECT_LT(f.yellow().thisBody->position().y, yellowFrom.y - 1);
    EXPECT_GT(f.blue().thisBody->position().y, blueFrom.y + 1);
    EXPECT_NEAR(f.yellow().thisBody->position().x, yellowFrom.x, 1e-3f);
}

TEST(Football, ReplayReloadsToTheStartPanelWithTheScoresAtNil) {
    FootballFixture f(true);
    // Only the person's side is set to 2, so the goal that follows wins the match 3 to 0.
    f.s().p2Score = 2;
    f.goal("LeftGoal");
    ASSERT_TRUE(f.shown("GameOverMenu"));
    ASSERT_TRUE(f.harness.tapObject("ReplayButton"));
    f.harness.frames(3);
    EXPECT_TRUE(f.shown("StartMenu"));
    EXPECT_FALSE(f.shown("GameMenu"));
    EXPECT_EQ(f.s().p1Score + f.s().p2Score, 0);
    // The scene is loaded twice, yet the start is reported once, while the interstitial below is
    // shown at both loads.
    EXPECT_EQ(f.heard("callFlurry_single", "MiniGameStarted: Football"), 1);
    EXPECT_EQ(f.heard("Eclipse_Reklame"), 2) << "an interstitial at every scene load";
    EXPECT_EQ(f.app.prefs().getInt("bestFootballScene"), 3) << "the most goals scored against the computer";
}

}  // namespace
