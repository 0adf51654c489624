#include "minigames/balljump/ball_jump_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ads/ad_manager.h"
#include "kit/scene_fixture.h"
#include "minigames/balljump/ball_jump_player.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/ui/ui_text.h"

namespace {

using minigames::BallJumpMain;
using minigames::BallJumpPlayer;
using kit_test::SceneFixture;

// The real "BallJump", a run under way. Where a case wants the ball past an obstacle or on a
// wall, it is put there and the finger taps.
struct BallJumpFixture {
    SceneFixture f;

    explicit BallJumpFixture(int width = 720, int height = 1280) : f({.width = width, .height = height}) {
        f.startContent("BallJump");
        f.harness.advance(0.5);
        f.harness.tapObject("StartButton");
        f.harness.frames(2);
    }

    BallJumpMain& game() { return *BallJumpMain::Instance(f.app); }
    minigames::MiniGameFrame& frame() { return *game().frame(); }
    rt::GameObject& ball() { return *f.scene().resolve(game().player); }
    BallJumpPlayer& player() { return *ball().getComponent<BallJumpPlayer>(); }
    rt::Rigidbody2D& body() { return *ball().getComponent<rt::Rigidbody2D>(); }
    float multiplier() { return BallJumpPlayer::statics(f.app).sideForceMultiplier; }
    rt::GameObject* current() { return f.scene().resolve(game().currentObstacle); }
    void tap() { f.harness.tap(f.harness.pixelsAt(0.5, 0.6)); }
    // The ball put `above` the current obstacle, still, in the middle of the shaft, and the
    // camera a little under it, as it trails a climbing ball.
    void putAbove(float above) {
        const float y = current()->transform().position().y + above;
        body().setPosition({0, y});
        body().setVelocity({0, 0});
        const rt::Vec3 camera = game().transform().position();
        if (camera.y < y - 3) game().transform().setPosition({0, y - 3, camera.z});
    }
    // Three taps with the ball past the current obstacle: one scored; then the camera climbs
    // after it, the ball held where it sees it.
    void passOne() {
        for (int i = 0; i < 3; ++i) {
            putAbove(5.6f);
            tap();
        }
        for (int i = 0; i < 300 && game().moveCam; ++i) {
            body().setPosition({0, game().transform().position().y});
            body().setVelocity({0, 0});
            f.harness.frames(1);
        }
    }
    std::string text(const char* name) { return f.scene().find(name)->getComponent<rt::UiText>()->text; }
};

TEST(BallJump, OnlyEveryThirdTapChecksTheClimb) {
    BallJumpFixture b;
    EXPECT_NEAR(b.ball().transform().position().x, 0, 1e-3f) << "the ball starts in the middle of the floor";
    const rt::ObjectId first = b.game().currentObstacle;
    for (int tap = 1; tap <= 2; ++tap) {
        b.putAbove(5.6f);
        b.tap();
        EXPECT_EQ(b.frame().score(), 0) << "tap " << tap;
        EXPECT_FALSE(b.game().moveCam) << "tap " << tap;
        EXPECT_EQ(b.game().targetY, 0) << "tap " << tap;
    }
    b.putAbove(5.6f);
    const float ballY = b.ball().transform().position().y;
    b.tap();
    EXPECT_EQ(b.frame().score(), 1);
    EXPECT_EQ(b.text("ScoreText"), "1");
    EXPECT_TRUE(b.game().moveCam);
    EXPECT_NEAR(b.game().targetY, ballY + 3, 0.3f);
    EXPECT_FLOAT_EQ(b.multiplier(), 5.25f);
    ASSERT_NE(b.game().currentObstacle, first);
    rt::GameObject* next = b.current();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->name().find("(Clone)"), std::string::npos);
    EXPECT_NEAR(next->transform().position().y, b.game().transform().position().y + 10, 0.3f);
    EXPECT_NE(b.f.scene().resolve(first), nullptr) << "the passed one stays a second";
    b.f.harness.advance(1.1);
    EXPECT_EQ(b.f.scene().resolve(first), nullptr);
    // The camera climbs to its target at 5 units a second, and no further.
    b.f.harness.advance(3);
    EXPECT_FALSE(b.game().moveCam);
    EXPECT_FLOAT_EQ(b.game().transform().position().y, b.game().targetY);
    EXPECT_EQ(b.f.plays("bounce"), 3u);
}

TEST(BallJump, EachObstaclePassedMakesTheKickAQuarterStronger) {
    BallJumpFixture b;
    for (int i = 0; i < 4; ++i) b.passOne();
    ASSERT_EQ(b.frame().score(), 4);
    EXPECT_FLOAT_EQ(b.multiplier(), 6);
    // A tap: 6 times (0.2, 1) on a ball of one kilogram, then its climb set to 7.5.
    b.putAbove(5.6f);
    b.f.harness.frames(1);
    const bool right = b.player().goRight;
    const float before = b.body().velocity().x;
    b.tap();
    const float kicked = b.body().velocity().x - before;
    EXPECT_NEAR(kicked, right ? 1.2f : -1.2f, 0.1f);
}

TEST(BallJump, AWallAlwaysSendsTheBallBackAcross) {
    for (const bool toTheRight : {true, false}) {
        BallJumpFixture b;
        b.player().goRight = toTheRight;
        const float wallX = toTheRight ? b.game().rightX : b.game().leftX;
        b.body().setGravityScale(0);
        b.body().setPosition({wallX * 0.6f, 0});
        b.body().setVelocity({toTheRight ? 8.0f : -8.0f, 0});
        for (int i = 0; i < 60 && b.player().goRight == toTheRight; ++i) b.f.harness.frames(1);
        b.f.harness.frames(5);
        EXPECT_EQ(b.player().goRight, !toTheRight) << "flipped by the wall, once";
        EXPECT_EQ(b.f.plays("wallBump"), 1u);
        EXPECT_LT(b.body().velocity().x * (toTheRight ? 1.0f : -1.0f), 0) << "on its way back";
        const float before = b.body().velocity().x;
        b.tap();
        EXPECT_LT((b.body().velocity().x - before) * (toTheRight ? 1.0f : -1.0f), 0) << "the next tap kicks away from it";
    }
}

TEST(BallJump, ObstaclesAreMadeFullSizeOnlyOnScreensOfThreeByFour) {
    struct Case {
        int width, height;
        float scale;
    };
    for (const Case c : {Case{720, 960, 1}, Case{1080, 1440, 1}, Case{720, 1280, 0.75f}, Case{800, 1280, 0.75f},
                         Case{1000, 1280, 0.75f}}) {
        BallJumpFixture b(c.width, c.height);
        EXPECT_FLOAT_EQ(BallJumpMain::statics(b.f.app).obstacleScale.x, c.scale) << c.width << "x" << c.height;
        b.passOne();
        ASSERT_NE(b.current(), nullptr);
        EXPECT_FLOAT_EQ(b.current()->transform().localScale().x, c.scale) << c.width << "x" << c.height;
    }
}

TEST(BallJump, TouchingAnObstacleEndsTheRun) {
    BallJumpFixture b;
    rt::GameObject* obstacle = b.current();
    ASSERT_NE(obstacle, nullptr);
    // Its first child turns at 50 degrees a second; the obstacle itself stands still.
    rt::Transform& spinner = *obstacle->transform().child(0);
    const float from = spinner.localEulerAngles().z;
    b.f.harness.advance(0.5);
    EXPECT_NEAR(std::remainder(spinner.localEulerAngles().z - from, 360.0f), 25, 1);
    EXPECT_EQ(obstacle->transform().localEulerAngles().z, 0);
    b.body().setGravityScale(0);
    b.body().setPosition({0, obstacle->transform().position().y});
    b.body().setVelocity({0, 0});
    b.f.harness.frames(3);
    EXPECT_FALSE(b.frame().gameOn);
    EXPECT_TRUE(b.f.shown("GameOverMenu"));
    EXPECT_EQ(b.text("GameOverScore"), "0");
    EXPECT_EQ(b.f.plays("lose"), 1u);
    EXPECT_EQ(b.body().velocity(), rt::Vec2(0, 0));
    EXPECT_EQ(b.body().gravityScale(), 0);
    // A tap on the game-over menu's background kicks nothing.
    b.tap();
    EXPECT_EQ(b.body().velocity(), rt::Vec2(0, 0));
}

TEST(BallJump, ARunOfSeventeenShowsSeventeenAndOneDiamondAndTheWallsClimb) {
    BallJumpFixture b;
    for (int i = 0; i < 17; ++i) b.passOne();
    ASSERT_EQ(b.frame().score(), 17);
    // Each pair moved up in turn as the ball passed 30, 50, 70 ...: the top one is 20 above the next.
    std::vector<float> heights;
    for (rt::ObjectId id : b.game().leftWalls) heights.push_back(b.f.scene().resolve(id)->transform().position().y);
    std::sort(heights.begin(), heights.end());
    EXPECT_GT(heights.front(), 20);
    EXPECT_FLOAT_EQ(heights[1] - heights[0], 20);
    EXPECT_FLOAT_EQ(heights[2] - heights[1], 20);
    EXPECT_EQ(b.game().flagPosY, static_cast<int>(heights[2]) - 10);
    // A ball that drops out under the view ends the run too.
    b.body().setPosition({0, b.game().transform().position().y - 12});
    b.f.harness.frames(2);
    EXPECT_TRUE(b.f.shown("GameOverMenu"));
    EXPECT_EQ(b.text("GameOverScore"), "17");
    EXPECT_EQ(b.text("GameOverDiamonds"), "1");
    // A rewarded video watched to its end doubles both, once the doubling is called.
    ads::AdManager::statics(b.f.app).didFinishWatchingVideo = true;
    b.game().call("DelayAddForWatchVideo");
    EXPECT_EQ(b.text("GameOverScore"), "34");
    EXPECT_EQ(b.text("GameOverDiamonds"), "2");
    EXPECT_FALSE(b.f.shown("WatchVideoButton"));
}

}  // namespace
