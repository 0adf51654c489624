#include "minigames/pong/pong_mini_game_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kit/scene_fixture.h"
#include "minigames/camera_follow.h"
#include "minigames/mini_game_frame.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/ui/ui_text.h"

namespace {

using minigames::PongMiniGameScript;
using kit_test::SceneFixture;
namespace tuning = minigames::pong_tuning;

// The real "PongMini" on a phone held upright, a run under way. Balls are steered by hand: one is
// sent down onto the paddle (a return) or into the zone under it (a loss), the others are held
// still in the middle of the field so that they neither score nor fall meanwhile.
struct PongFixture {
    SceneFixture f;

    explicit PongFixture(int width = 720, int height = 1280) : f({.width = width, .height = height}) {
        f.startContent("PongMini");
        f.harness.advance(0.5);
    }
    void start() {
        f.harness.tapObject("StartButton");
        f.harness.frames(2);
    }

    PongMiniGameScript& game() { return *f.scene().findObjectOfType<PongMiniGameScript>(); }
    PongMiniGameScript::Statics& s() { return PongMiniGameScript::statics(f.app); }
    minigames::MiniGameFrame& frame() { return game().frame(); }
    rt::GameObject& object(rt::ObjectId id) { return *f.scene().resolve(id); }
    rt::Rigidbody2D& body(rt::GameObject& ball) { return *ball.getComponent<rt::Rigidbody2D>(); }
    std::vector<rt::GameObject*> inPlay() {
        std::vector<rt::GameObject*> out;
        for (rt::ObjectId id : game().balls)
            if (object(id).activeSelf()) out.push_back(&object(id));
        return out;
    }
    void holdStill(rt::GameObject& ball, float x) {
        body(ball).setPosition({x, 1});
        body(ball).setVelocity({0, 0});
    }
    // Every ball but `moving` held still; `moving` sent down from `height` over the paddle's
    // centre plus `offset`; frames until it meets the paddle or the zone.
    void send(rt::GameObject& moving, float height, float offset = 0) {
        float x = -2;
        for (rt::GameObject* ball : inPlay())
            if (ball != &moving) holdStill(*ball, x += 1.3f);
        body(moving).setPosition({game().paddleX() + offset, height});
        body(moving).setVelocity({0, -8});
    }
    bool returnOne() {
        const int before = game().totalScore;
        send(*inPlay().front(), game().maxY + 1.2f);
        for (int i = 0; i < 30 && game().totalScore == before; ++i) f.harness.frames(1);
        return game().totalScore == before + 1;
    }
    void loseOne() {
        send(*inPlay().front(), -7.5f);
        const int lives = s().numberOfLifes;
        for (int i = 0; i < 60 && s().numberOfLifes == lives && frame().gameOn; ++i) f.harness.frames(1);
    }
    std::string text(const char* name) { return f.scene().find(name)->getComponent<rt::UiText>()->text; }
};

TEST(Pong, TheFieldFitsAnyScreen) {
    struct Case {
        int width, height;  // pixels
    };
    for (const Case c : {Case{720, 1280}, Case{1080, 1920}, Case{600, 1300}, Case{768, 1024}}) {
        PongFixture p(c.width, c.height);
        const float halfHeight = 8, halfWidth = halfHeight * static_cast<float>(c.width) / static_cast<float>(c.height);
        PongMiniGameScript& game = p.game();
        EXPECT_NEAR(p.object(game.leftWall).transform().position().x, -halfWidth, 1e-3f) << c.width;
        EXPECT_NEAR(p.object(game.rightWall).transform().position().x, halfWidth, 1e-3f) << c.width;
        EXPECT_NEAR(p.object(game.topWall).transform().position().y, halfHeight, 1e-3f) << c.width;
        EXPECT_NEAR(game.maxY, -halfHeight + 2 * halfHeight / 5, 0.02f) << c.width;
        EXPECT_NEAR(p.object(game.ballSpawner).transform().position().y, halfHeight - 1, 1e-3f) << c.width;
        EXPECT_NEAR(p.s().playerLeftClampX, -halfWidth + 2, 1e-3f) << c.width;
        EXPECT_NEAR(p.s().playerRightClampX, halfWidth - 2, 1e-3f) << c.width;
        EXPECT_EQ(game.defaultPlayerPos.y, game.maxY);
    }
}

TEST(Pong, ARunServesOneBallFromTheTopWithinThePaddlesRange) {
    PongFixture p;
    EXPECT_TRUE(p.inPlay().empty()) << "no ball behind the start menu";
    p.start();
    ASSERT_EQ(p.inPlay().size(), 1u);
    EXPECT_TRUE(p.frame().gameOn);
    EXPECT_EQ(p.s().numberOfLifes, 3);
    EXPECT_EQ(p.text("LivesText"), "3");
    EXPECT_EQ(p.text("ScoreText"), "0");
    rt::GameObject& ball = *p.inPlay().front();
    const rt::Vec2 v = p.body(ball).velocity();
    EXPECT_NEAR(v.y, tuning::serveDown, 0.3f);
    EXPECT_LE(std::fabs(v.x), tuning::serveSideMax + 1e-3f);
    EXPECT_GE(ball.transform().position().x, p.s().playerLeftClampX - 1e-3f);
    EXPECT_LE(ball.transform().position().x, p.s().playerRightClampX + 1e-3f);
    EXPECT_GT(ball.transform().position().y, 6.5f);
    EXPECT_EQ(p.f.heard("callFlurry_single", "MiniGameStarted: Pong"), 1);
}

TEST(Pong, BallsJoinAsTheRallyGoesOnButNeverMoreThanThree) {
    struct Step {
        int returns;  // made so far in the run
        int balls;    // in play after them
        int hits;     // numberOfHits after them
    };
    // 8 with one ball brings the second, 16 more with two the third; with three the count
    // starts again every 24 and no ball joins.
    const Step steps[] = {{7, 1, 7}, {8, 2, 0}, {23, 2, 15}, {24, 3, 0}, {47, 3, 23}, {48, 3, 0}, {50, 3, 2}};
    PongFixture p;
    p.start();
    auto& audio = dynamic_cast<rt::NullAudioDevice&>(p.f.app.audio());
    int made = 0;
    for (const Step& step : steps) {
        while (made < step.returns) {
            ASSERT_TRUE(p.returnOne()) << "return " << made + 1;
            ++made;
        }
        EXPECT_EQ(static_cast<int>(p.inPlay().size()), step.balls) << "after " << made;
        EXPECT_EQ(p.s().numberOfActiveBalls, step.balls) << "after " << made;
        EXPECT_EQ(p.game().numberOfHits, step.hits) << "after " << made;
    }
    EXPECT_EQ(p.text("ScoreText"), "50");
    EXPECT_EQ(audio.countPlays("paddleHit"), 50u);
    EXPECT_EQ(p.s().numberOfLifes, 3);
    EXPECT_FALSE(p.f.shown("Hint")) << "the hint goes with the first return";
}

TEST(Pong, AReturnClimbsAndLeansToTheSideOfThePaddleItMet) {
    struct Case {
        float offset;  // from the paddle's centre, in half widths
        int side;      // of the ball's sideways speed after it
    };
    for (const Case c : {Case{0, 0}, Case{0.8f, 1}, Case{-0.8f, -1}}) {
        PongFixture p;
        p.start();
        rt::GameObject& ball = *p.inPlay().front();
        p.send(ball, p.game().maxY + 1.2f, c.offset * p.game().paddleHalfWidth);
        for (int i = 0; i < 30 && p.game().totalScore == 0; ++i) p.f.harness.frames(1);
        p.f.harness.frames(2);
        const rt::Vec2 v = p.body(ball).velocity();
        EXPECT_GT(v.y, 3) << c.offset;
        if (c.side == 0) { EXPECT_NEAR(v.x, 0, 0.5f) << c.offset; }
        else EXPECT_GT(v.x * static_cast<float>(c.side), 3) << c.offset;
        EXPECT_NEAR(std::hypot(v.x, v.y), 8, 0.5f) << "the speed is kept";
    }
}

TEST(Pong, ALostBallIsServedAgainUntilTheThirdEndsTheRun) {
    PongFixture p;
    p.start();
    auto& audio = dynamic_cast<rt::NullAudioDevice&>(p.f.app.audio());
    ASSERT_TRUE(p.returnOne());
    for (int lost = 1; lost <= 2; ++lost) {
        p.loseOne();
        EXPECT_EQ(p.s().numberOfLifes, 3 - lost);
        EXPECT_EQ(p.text("LivesText"), std::to_string(3 - lost));
        EXPECT_EQ(p.inPlay().size(), 1u) << "a replacement at once";
        EXPECT_EQ(audio.countPlays("ballLost"), static_cast<size_t>(lost));
        EXPECT_TRUE(p.frame().gameOn);
    }
    // Walk the paddle away first: the run's end puts it back.
    p.f.harness.keyDown(rt::Key::Right);
    p.f.harness.advance(0.3);
    p.f.harness.keyUp(rt::Key::Right);
    ASSERT_GT(p.game().paddleX(), 1);
    p.loseOne();
    EXPECT_FALSE(p.frame().gameOn);
    EXPECT_TRUE(p.inPlay().empty());
    EXPECT_EQ(p.game().paddleX(), p.game().defaultPlayerPos.x);
    // The first game over of a visit passes twice, a frame apart: the clip on both, the shake,
    // the vibration and the menu on the second only.
    EXPECT_FALSE(p.f.shown("GameOverMenu"));
    EXPECT_EQ(audio.countPlays("lose"), 1u);
    EXPECT_EQ(p.f.heard("Vibrate"), 0);
    p.f.harness.frames(2);
    EXPECT_TRUE(p.f.shown("GameOverMenu"));
    EXPECT_EQ(audio.countPlays("lose"), 2u);
    EXPECT_EQ(p.f.heard("Vibrate"), 1);
    EXPECT_GT(minigames::CameraFollow::Instance(p.f.app)->shakeTimer, 0);
    EXPECT_EQ(p.text("GameOverScore"), "1");
    EXPECT_EQ(p.text("GameOverDiamonds"), "0");

    // The next run in place: its game over passes once, the second chance spent for the visit.
    p.f.harness.tapObject("ReplayButton");
    p.f.harness.frames(2);
    EXPECT_EQ(p.s().numberOfLifes, 3);
    EXPECT_EQ(p.inPlay().size(), 1u);
    EXPECT_EQ(p.text("ScoreText"), "0");
    for (int lost = 0; lost < 3; ++lost) p.loseOne();
    EXPECT_TRUE(p.f.shown("GameOverMenu"));
    EXPECT_EQ(audio.countPlays("lose"), 3u);
    EXPECT_EQ(p.f.heard("Vibrate"), 2);
}

TEST(Pong, AServeNeverPullsBackABallStillInPlay) {
    PongFixture p;
    p.start();
    for (int i = 0; i < 24; ++i) ASSERT_TRUE(p.returnOne());
    ASSERT_EQ(p.inPlay().size(), 3u);
    // Lose each ball in turn: the two left keep their places, and the replacement is a fourth.
    for (int round = 0; round < 2; ++round) {
        std::vector<rt::GameObject*> before = p.inPlay();
        rt::GameObject* lost = before.front();
        p.holdStill(*before[1], -1);
        p.holdStill(*before[2], 1);
        p.body(*lost).setPosition({0, -7.5f});
        p.body(*lost).setVelocity({0, -8});
        for (int i = 0; i < 60 && lost->activeSelf(); ++i) {
            p.body(*before[1]).setVelocity({0, 0});
            p.body(*before[2]).setVelocity({0, 0});
            p.f.harness.frames(1);
        }
        ASSERT_FALSE(lost->activeSelf());
        EXPECT_EQ(p.inPlay().size(), 3u);
        EXPECT_NEAR(before[1]->transform().position().x, -1, 0.05f);
        EXPECT_NEAR(before[2]->transform().position().x, 1, 0.05f);
        for (rt::GameObject* ball : p.inPlay())
            if (ball != before[1] && ball != before[2]) { EXPECT_GT(ball->transform().position().y, 5) << "served from the top"; }
    }
}

TEST(Pong, ThePaddleMovesAsFarAsTheFingerAndStaysInItsRange) {
    struct Case {
        const char* what;
        float fromX, toX;  // screen fractions, at a third of the way down
        float moved;       // world units the paddle moves (before its range clips it)
    };
    // 16 world units over 1280 pixels: a fifth of the 720-pixel width is 1.8 units.
    const Case cases[] = {{"held still", 0.5f, 0.5f, 0},        {"a fifth right", 0.3f, 0.5f, 1.8f},
                          {"a fifth left", 0.6f, 0.4f, -1.8f},  {"far right", 0.05f, 0.95f, 99},
                          {"far left", 0.95f, 0.05f, -99}};
    for (const Case& c : cases) {
        PongFixture p;
        p.start();
        const float start = p.game().paddleX();
        p.f.harness.drag(p.f.harness.pixelsAt(c.fromX, 0.33), p.f.harness.pixelsAt(c.toX, 0.33), 0.3);
        p.f.harness.frames(3);
        const float want = std::clamp(start + c.moved, p.s().playerLeftClampX, p.s().playerRightClampX);
        EXPECT_NEAR(p.game().paddleX(), want, 0.02f) << c.what;
        EXPECT_NEAR(p.game().transform().position().x, want, 0.05f) << c.what << ": the body follows";
        EXPECT_NEAR(p.game().transform().position().y, p.game().maxY, 1e-3f) << c.what;
    }
}

TEST(Pong, TheKeysSlideThePaddleAndAPressOnTheUiMovesNothing) {
    PongFixture p;
    p.start();
    p.f.harness.keyDown(rt::Key::Left);
    p.f.harness.advance(0.1);
    p.f.harness.keyUp(rt::Key::Left);
    EXPECT_LT(p.game().paddleX(), -0.8f);
    p.f.harness.keyDown(rt::Key::D);
    p.f.harness.advance(2);
    p.f.harness.keyUp(rt::Key::D);
    EXPECT_FLOAT_EQ(p.game().paddleX(), p.s().playerRightClampX);
    // A drag that begins on the pause button pauses; it does not slide the paddle.
    const float before = p.game().paddleX();
    const rt::Vec2 pause = *p.f.harness.screenPointOf("PauseButton");
    p.f.harness.drag(pause, pause + rt::Vec2(-300, 0), 0.2);
    EXPECT_EQ(p.game().paddleX(), before);
}

}  // namespace
