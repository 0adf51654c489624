/*
 * Plays the real BallShoot scene through the test harness and checks shots, catches, both ways of
 * losing, the climbing walls, button sounds and replay. A test builds its own BallShootFixture,
 * whose constructor starts the content and taps StartButton, so the body begins inside a run.
 * Cases about landings put the ball in flight with dropInto and then call settle, which runs
 * frames until the score moves or the run ends; cases about aiming use presses, drags and keys.
 * Results are read from the frame, the cannon statics, the transforms and the sounds and host
 * calls recorded so far.
 */
#include "minigames/ballshoot/ball_shoot_main.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kit/scene_fixture.h"
#include "minigames/ballshoot/cannon_script.h"
#include "minigames/camera_follow.h"
#include "minigames/mini_game_scene_script.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/ui/ui_text.h"

namespace {

using minigames::BallShootMain;
using minigames::CannonScript;
using kit_test::SceneFixture;

// The real "BallShoot" on a phone held upright, a run under way. A shot is either fired by the
// finger or, where a case wants a given landing, the ball is let fall from just over a mouth.
struct BallShootFixture {
    // The preference starts at 1 so that a test can see the game write 0 over it.
    SceneFixture f{{.stored = [](rt::PrefsStore& prefs) { prefs.setInt("prviUlazStanje", 1); }, .width = 720,
                    .height = 1280}};

    // The flag has to stand before the content starts, since the scene spends it while starting
    // up. Half a second passes before the tap, and by the time a test body runs the flag is false
    // again.
    BallShootFixture() {
        minigames::MiniGameSceneScript::statics(f.app).prviUlazUIgru = true;
        f.startContent("BallShoot");
        f.harness.advance(0.5);
        f.harness.tapObject("StartButton");
        f.harness.advance(0.3);
    }

    // These accessors look their object up on every call and dereference it unchecked, so they
    // keep working after a replay has reloaded the scene. What shooter() and target() return swaps
    // with a catch; a test that needs the old roles takes references before the drop.
    BallShootMain& game() { return *BallShootMain::Instance(f.app); }
    BallShootMain::Statics& s() { return BallShootMain::statics(f.app); }
    minigames::MiniGameFrame& frame() { return *game().frame(); }
    rt::GameObject& object(rt::ObjectId id) { return *f.scene().resolve(id); }
    rt::GameObject& ball() { return object(game().ball); }
    rt::Rigidbody2D& body() { return *ball().getComponent<rt::Rigidbody2D>(); }
    rt::Vec3 at(rt::ObjectId id) { return object(id).transform().position(); }
    rt::GameObject& shooter() { return *game().shooter(); }
    rt::GameObject& target() { return *game().target(); }
    // The ball let fall, in flight, from 1.5 over `cannon`'s pivot.
    void dropInto(rt::GameObject& cannon) {
        // No shot is fired here, so everything a flight needs is set by hand: the ball active, its
        // collider on, gravity 1, no speed left over, and the thrown flag that a real shot is also
        // seen to set.
        const rt::Vec3 over = cannon.transform().position();
        ball().setActive(true);
        ball().getComponent<rt::Collider2D>()->setEnabled(true);
        body().setGravityScale(1);
        body().setPosition({over.x, over.y + 1.5f});
        body().setVelocity({0, 0});
        CannonScript::statics(f.app).isBallThrown = true;
    }
    // Until the score moves or the run ends, at most two seconds.
    void settle() {
        // The score is sampled on entry, so call this straight after dropInto; a catch that
        // happened earlier would go unnoticed and the loop would run on to its limit. The two
        // closing frames run in either case and give follow-up work time to finish.
        const int before = frame().score();
        for (int i = 0; i < 120 && frame().score() == before && frame().gameOn; ++i) f.harness.frames(1);
        f.harness.frames(2);
    }
    std::string text(const char* name) { return f.scene().find(name)->getComponent<rt::UiText>()->text; }
};

// The finger goes down and up in one place, so the shot gets just the base aim: (0.5, 1.5) times
// power 3 is (1.5, 4.5).
TEST(BallShoot, AShotFromThePressedPointFiresOneAndAHalfByFourAndAHalf) {
    BallShootFixture b;
    const rt::Vec2 finger = b.f.harness.pixelsAt(0.7, 0.7);
    b.f.harness.press(finger);
    b.f.harness.frames(2);
    EXPECT_TRUE(b.f.shown("Dot")) << "the arc shows while aiming";
    // atan2(4.5, 1.5) is about 71.6 degrees, measured up from the right.
    EXPECT_NEAR(b.shooter().transform().localEulerAngles().z, std::atan2(4.5f, 1.5f) * 180 / 3.14159265f, 0.5f);
    b.f.harness.release(finger);
    EXPECT_FALSE(b.f.shown("Dot"));
    // The ball leaves a moment after the release, so the thrown flag is read only after this wait.
    b.f.harness.advance(0.22);
    ASSERT_TRUE(CannonScript::statics(b.f.app).isBallThrown);
    const float mass = b.body().mass();
    const rt::Vec2 v = b.body().velocity();
    // The push is an impulse, so speed is push divided by mass. Nothing slows the sideways part,
    // which allows the tight tolerance; the upward part has been losing speed to gravity.
    EXPECT_NEAR(v.x, 1.5f / mass, 0.05f);
    EXPECT_NEAR(v.y, 4.5f / mass, 0.5f) << "less what gravity took since";
    EXPECT_EQ(b.f.plays("cannonBoom"), 1u);
    EXPECT_FALSE(b.f.shown("Hint"));
    // While the ball flies, a press neither aims nor turns the cannon.
    const float turned = b.shooter().transform().localEulerAngles().z;
    // This drag would swing the aim well away if it were taken, so an unchanged angle shows that
    // it was ignored.
    b.f.harness.drag(b.f.harness.pixelsAt(0.5, 0.5), b.f.harness.pixelsAt(0.2, 0.8), 0.2);
    EXPECT_FALSE(b.f.shown("Dot"));
    EXPECT_FLOAT_EQ(b.shooter().transform().localEulerAngles().z, turned);
}

TEST(BallShoot, DraggingDownAndLeftAimsUpAndRightAndTheKeysSteerTheAim) {
    BallShootFixture b;
    b.f.harness.press(b.f.harness.pixelsAt(0.5, 0.5));
    b.f.harness.frames(1);
    b.f.harness.drag(b.f.harness.pixelsAt(0.5, 0.5), b.f.harness.pixelsAt(0.4, 0.6), 0.1);
    // (0.5, 1.5) + 0.9 left and 1.6 down, times power 3.
    const float dragged = b.shooter().transform().localEulerAngles().z;
    // A tenth of the screen is 72 pixels across and 128 down, which at 80 pixels a unit gives the
    // 0.9 and 1.6. The angle is atan2(3.1, 1.4), about 65.7 degrees; the power scales both parts
    // alike and drops out.
    EXPECT_NEAR(dragged, std::atan2(1.5f + 1.6f, 0.5f + 0.9f) * 180 / 3.14159265f, 1.5f);

    // A second fixture keeps the finger still held down in the first from mixing with the keys.
    BallShootFixture k;
    k.f.harness.keyDown(rt::Key::Space);
    k.f.harness.frames(1);
    const float straight = k.shooter().transform().localEulerAngles().z;
    k.f.harness.keyDown(rt::Key::Right);
    k.f.harness.advance(0.4);
    k.f.harness.keyUp(rt::Key::Right);
    const float right = k.shooter().transform().localEulerAngles().z;
    // Angles count up from the right, so leaning right makes the number smaller.
    EXPECT_LT(right, straight - 5) << "Right leans the aim to the right";
    k.f.harness.keyUp(rt::Key::Space);
    k.f.harness.advance(0.25);
    EXPECT_TRUE(CannonScript::statics(k.f.app).isBallThrown) << "letting go fires";
    // An unsteered shot would leave at 1.5 / mass sideways; the extra 0.5 shows that the lean
    // reached the ball and not just the barrel.
    EXPECT_GT(k.body().velocity().x, 1.5f / k.body().mass() + 0.5f);
}

// Six catches with the roles swapping after each one, so either cannon is emptied and moved three
// times and both sides' limits are tested.
TEST(BallShoot, ACatchScoresAndTheEmptiedCannonJumpsAboveTheCatcherOnTheOtherSide) {
    BallShootFixture b;
    auto& camera = b.game().transform();
    for (int catchNo = 1; catchNo <= 6; ++catchNo) {
        // Side and roles are noted before the drop because the catch exchanges them; read
        // afterwards, catcher and emptied would be the wrong way round.
        const bool cannon0Shot = b.s().activeCannon0;
        rt::GameObject& catcher = b.target();
        rt::GameObject& emptied = b.shooter();
        b.dropInto(catcher);
        b.settle();
        ASSERT_EQ(b.frame().score(), catchNo) << "catch " << catchNo;
        EXPECT_EQ(b.text("ScoreText"), std::to_string(catchNo));
        EXPECT_EQ(b.s().activeCannon0, !cannon0Shot) << "the catcher shoots next";
        EXPECT_EQ(b.game().shooter(), &catcher);
        // The new height may lie from 1 to 4 units over the catcher, so the test checks a range
        // and not one value; the 1e-3 only absorbs float rounding.
        const float climb = emptied.transform().position().y - catcher.transform().position().y;
        EXPECT_GE(climb, 1 - 1e-3f) << "catch " << catchNo;
        EXPECT_LE(climb, 4 + 1e-3f) << "catch " << catchNo;
        const float x = emptied.transform().position().x;
        if (cannon0Shot) {  // the left cannon stays left of the middle, the right one right of it
            EXPECT_LE(x, -1 + 1e-3f);
            EXPECT_GE(x, b.game().leftX + 1.5f - 1e-3f);
        } else {
            EXPECT_GE(x, 1 - 1e-3f);
            EXPECT_LE(x, b.game().rightX - 1.5f + 1e-3f);
        }
        EXPECT_NEAR(emptied.transform().localEulerAngles().z, b.game().defaultCannonRot, 0.01f) << "it stands upright";
        // The ball waits in the catcher's mouth.
        EXPECT_TRUE(b.ball().activeSelf());
        EXPECT_NEAR(b.ball().transform().position().x, catcher.transform().position().x, 1e-3f);
        EXPECT_NEAR(b.ball().transform().position().y, catcher.transform().position().y - 0.29f, 1e-3f);
        EXPECT_FALSE(CannonScript::statics(b.f.app).isBallThrown);
        // Brings the camera level with the next shooter by hand, so the view keeps up with the
        // climbing cannons.
        camera.setPosition({0, catcher.transform().position().y, -10});
    }
    EXPECT_EQ(b.f.plays("coin"), 6u);
}

TEST(BallShoot, FallingBackIntoTheShooterEndsTheRunQuietly) {
    BallShootFixture b;
    b.dropInto(b.shooter());
    b.settle();
    EXPECT_FALSE(b.frame().gameOn);
    EXPECT_TRUE(b.f.shown("GameOverMenu"));
    EXPECT_EQ(b.f.plays("explosion"), 0u);
    // One second outlasts both the half second after which the other ending plays its clip and the
    // 0.75 s after which the ball is hidden, so a late sound would be caught.
    b.f.harness.advance(1);
    EXPECT_EQ(b.f.plays("lose"), 0u);
    EXPECT_EQ(b.f.heard("Vibrate"), 0);
    // A timer below zero means no shake is running; the crash test expects it above zero.
    EXPECT_LT(minigames::CameraFollow::Instance(b.f.app)->shakeTimer, 0);
    EXPECT_FALSE(b.ball().activeSelf()) << "hidden after 0.75 s";
}

TEST(BallShoot, AFallOutCrashesAtOnceAndTheGameOverClipFollowsHalfASecondLater) {
    BallShootFixture b;
    // Catches 23 times, so that the final score and the diamonds shown for it, 2, are different
    // numbers and cannot be mistaken for each other.
    for (int i = 0; i < 23; ++i) {
        b.dropInto(b.target());
        b.settle();
    }
    ASSERT_EQ(b.frame().score(), 23);
    const rt::Vec3 camera = b.game().transform().position();
    b.dropInto(b.shooter());
    // dropInto supplies the flight state, then the ball is moved away from the cannon. The view is
    // 16 units high, so 9 below the camera is one unit under its lower edge.
    b.body().setPosition({3.3f, camera.y - 9});
    b.f.harness.frames(3);
    EXPECT_TRUE(b.f.shown("GameOverMenu"));
    EXPECT_EQ(b.f.plays("explosion"), 1u);
    EXPECT_EQ(b.f.plays("lose"), 0u);
    EXPECT_EQ(b.f.heard("Vibrate"), 1);
    EXPECT_GT(minigames::CameraFollow::Instance(b.f.app)->shakeTimer, 0);
    EXPECT_EQ(b.text("GameOverScore"), "23");
    EXPECT_EQ(b.text("GameOverDiamonds"), "2");
    // Together with the three frames above this passes the half second, so the clip that was still
    // silent must now have played once.
    b.f.harness.advance(0.55);
    EXPECT_EQ(b.f.plays("lose"), 1u);
    // The ball's puff stays where it ended; the first-entry flag is spent.
    rt::GameObject* puff = b.f.scene().find("Puff");
    ASSERT_NE(puff, nullptr);
    // Having no parent, the puff does not move or vanish with the ball.
    EXPECT_EQ(puff->transform().parent(), nullptr);
    // The fallback is 1, so reading 0 proves that the value was really stored.
    EXPECT_EQ(b.f.app.prefs().getInt("prviUlazStanje", 1), 0);
    EXPECT_FALSE(minigames::MiniGameSceneScript::statics(b.f.app).prviUlazUIgru);
}

TEST(BallShoot, TheWallsClimbOnePairAtATimeOnceTheCameraPassesEachTenUnits) {
    // The steps share one scene and build on each other, so their order matters. At 10.6 pair 0
    // goes from -10 to 40, up by 50, the span of five pairs ten apart. The same height again moves
    // nothing, since the next move waits for the camera to pass 20, and at 61 pair 0 has its
    // second turn, from 40 to 90.
    struct Step {
        float cameraY;  // when a catch comes
        int moved;      // the pair that moves, or -1
        float to;       // its new height
    };
    // Pairs start at -10, 0, 10, 20, 30; the first move waits for the camera to pass 10.
    const Step steps[] = {{0, -1, 0},  {10.4f, -1, 0}, {10.6f, 0, 40}, {10.6f, -1, 0}, {20.7f, 1, 50},
                          {31, 2, 60}, {41, 3, 70},    {51, 4, 80},    {61, 0, 90}};
    BallShootFixture b;
    BallShootMain& game = b.game();
    for (const Step& step : steps) {
        std::vector<float> before;
        for (rt::ObjectId id : game.leftWalls) before.push_back(b.at(id).y);
        game.transform().setPosition({0, step.cameraY, -10});
        // Called directly with no frames run, so nothing else can shift the camera or the walls
        // between the readings.
        game.CheckForWallReposition();
        for (size_t i = 0; i < game.leftWalls.size(); ++i) {
            // With moved at -1 no index matches, and every pair has to stay where it was.
            const float want = static_cast<int>(i) == step.moved ? step.to : before[i];
            EXPECT_FLOAT_EQ(b.at(game.leftWalls[i]).y, want) << "camera at " << step.cameraY << ", pair " << i;
            EXPECT_FLOAT_EQ(b.at(game.rightWalls[i]).y, want) << "camera at " << step.cameraY << ", pair " << i;
        }
    }
}

TEST(BallShoot, ButtonsClickOnlyWhileTheFirstEntryFlagStandsAndTheBackKeyAlways) {
    BallShootFixture b;
    // The start-up sound step of the first entry has spent the flag by now.
    ASSERT_FALSE(minigames::MiniGameSceneScript::statics(b.f.app).prviUlazUIgru);
    // Sounds are counted from the start of the fixture, so the checks below compare against this
    // count.
    const size_t clicks = b.f.plays("buttonTap");
    b.f.harness.tapObject("PauseButton");
    EXPECT_TRUE(b.f.shown("ExitMenu"));
    EXPECT_EQ(b.f.plays("buttonTap"), clicks) << "a button is silent";
    b.f.harness.back();
    EXPECT_EQ(b.f.plays("buttonTap"), clicks + 1) << "the back key clicks";
    // The flag is raised by hand, because start-up has already used it and the clicking case could
    // not be seen otherwise.
    minigames::MiniGameSceneScript::statics(b.f.app).prviUlazUIgru = true;
    b.f.harness.tapObject("ResumeButton");
    EXPECT_FALSE(b.f.shown("ExitMenu"));
    EXPECT_EQ(b.f.plays("buttonTap"), clicks + 2) << "while the flag stands, buttons click";
}

TEST(BallShoot, ReplayReloadsTheSceneIntoARun) {
    BallShootFixture b;
    b.dropInto(b.shooter());
    b.settle();
    ASSERT_TRUE(b.f.shown("GameOverMenu"));
    b.f.harness.tapObject("ReplayButton");
    // Leaves time for the reload; the checks after it go through accessors that find the new
    // scene's objects.
    b.f.harness.advance(0.6);
    EXPECT_TRUE(b.f.shown("GameMenu"));
    EXPECT_FALSE(b.f.shown("StartMenu"));
    EXPECT_TRUE(b.frame().gameOn);
    // Two runs have begun by now, yet the start is reported once.
    EXPECT_EQ(b.f.heard("callFlurry_single", "MiniGameStarted: BallShoot"), 1);
    EXPECT_TRUE(b.ball().activeSelf()) << "a fresh ball waits in the first cannon";
}

}  // namespace
