/*
 * Plays the real CubeEscape scene and checks perfect and off-centre taps, the ways to lose,
 * pausing, the making of tracks, diamonds and replay. The fixture's constructor already starts the
 * run. A test usually freezes the cube at a chosen distance from the check position with holdAt
 * and then calls tap, which turns it onto the waiting track. That distance decides between a
 * perfect turn, a cut and a loss, seen in the score, the cube's size and the recorded sounds.
 */
#include "minigames/cubeescape/cube_escape_main_script.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kit/scene_fixture.h"
#include "minigames/mini_game_frame.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"

namespace {

using minigames::CubeEscapeMainScript;
namespace tuning = minigames::cube_escape_tuning;

// The real "CubeEscape" on a phone held upright, a run started. The tests hold the cube still
// (speed 0) where they want it and tap with Space.
struct CubeEscapeFixture : kit_test::SceneFixture {
    CubeEscapeFixture() : SceneFixture({.width = 720, .height = 1280}) {
        startContent("CubeEscape");
        harness.advance(0.3);
        frame().StartGame();
        harness.frames(1);
    }
    CubeEscapeMainScript& game() { return *rt::Camera::main(scene())->getComponent<CubeEscapeMainScript>(); }
    minigames::MiniGameFrame& frame() { return game().frame(); }
    rt::GameObject& cube() { return *game().cube(); }
    rt::Camera& camera() { return *rt::Camera::main(scene()); }
    // Axis 1 is travel along y and anything else travel along x; across gives the other
    // coordinate.
    float along(rt::Vec3 v) { return game().travelAxis() == 1 ? v.y : v.x; }
    float across(rt::Vec3 v) { return game().travelAxis() == 1 ? v.x : v.y; }
    // The cube held `beyond` track units past the check position (negative: short of it).
    void holdAt(float beyond) {
        // Stopping the cube makes the tap land exactly where it was put; the turn gives it speed
        // again. The offset follows the direction of travel, so with a sign of -1 a beyond of 0.1
        // lowers the coordinate by 0.1.
        game().moveSpeed = 0;
        rt::Vec3 p = game().playerCheckPos;
        (game().travelAxis() == 1 ? p.y : p.x) += beyond * game().travelSign();
        cube().transform().setLocalPosition(p);
    }
    void tap() {
        harness.key(rt::Key::Space);
        harness.frames(1);
    }
    bool cubeShown() { return cube().getComponent<rt::SpriteRenderer>()->enabled(); }
    rt::Vec2 cubeWorldSize() {
        const rt::Vec3 s = cube().transform().lossyScale();
        // A turned or mirrored parent can make a scale negative, and only the size matters here.
        return {std::abs(s.x), std::abs(s.y)};
    }
    // The vibration and the fall are expected once in total, so this suits the first loss in a
    // fixture.
    void expectGameOver(const char* why) {
        EXPECT_FALSE(game().gameOn()) << why;
        EXPECT_TRUE(shown("GameOverMenu")) << why;
        EXPECT_FALSE(cubeShown()) << why;
        EXPECT_EQ(heard("Vibrate"), 1) << why;
        EXPECT_EQ(plays("cubeFall"), 1u) << why;
    }
};

TEST(CubeEscape, APerfectTapScoresTwoKeepsTheCubeAndPulsesTheView) {
    CubeEscapeFixture f;
    const rt::Vec2 before = f.cubeWorldSize();
    const float size = f.camera().orthographicSize;
    // A miss of 0.01 still counts as perfect and costs the cube nothing.
    f.holdAt(0.01f);
    f.tap();
    EXPECT_EQ(f.frame().score(), 2);
    EXPECT_EQ(f.plays("cubePerfect"), 1u);
    EXPECT_EQ(f.plays("cubeCut"), 0u);
    EXPECT_NEAR(f.cubeWorldSize().x, before.x, 1e-4f);
    EXPECT_NEAR(f.cubeWorldSize().y, before.y, 1e-4f);
    // The first track runs along y, so axis 0 shows that the turn was made.
    EXPECT_EQ(f.game().travelAxis(), 0) << "it turned onto the crossing track";
    // The widest view comes somewhere in the middle of the pulse, so it is tracked frame by frame.
    // A size of 10 would swell to 12.5 and come to rest at 9.75.
    float widest = size;
    for (int i = 0; i < 30; ++i) {
        f.harness.frames(1);
        widest = std::max(widest, f.camera().orthographicSize);
    }
    EXPECT_NEAR(widest, size * 1.25f, 0.01f);
    EXPECT_NEAR(f.camera().orthographicSize, size * 0.975f, 1e-3f);
    EXPECT_TRUE(f.game().gameOn());
}

TEST(CubeEscape, AnOffCentreTapCutsWhatSticksOutAndTheCubeGoesOnSmaller) {
    struct Case {
        const char* what;
        float beyond;  // of the cube's length along the track
    };
    for (const Case c : {Case{"half a cube past", 0.5f}, Case{"a quarter short", -0.25f}, Case{"nearly a cube past", 0.9f}}) {
        CubeEscapeFixture f;
        // The factor is half the cube's length on its track, so a miss can be given as a share of
        // the whole length.
        const float length = 2 * f.game().distanceCheckFactor;
        // Position and size are read before the tap, which moves the cube on to another track and
        // cuts it.
        const rt::Vec3 check = f.game().playerCheckPos;
        const float worldLength = f.cubeWorldSize().y;
        f.holdAt(c.beyond * length);
        rt::Transform& first = f.cube().transform();
        f.tap();
        EXPECT_EQ(f.frame().score(), 1) << c.what;
        EXPECT_EQ(f.plays("cubeCut"), 1u) << c.what;
        EXPECT_TRUE(f.shown("CutPiece")) << c.what << ": the piece cut off falls away";
        // Its length along the first track lost the miss; what is left lies over the crossing,
        // flush with the first track's end beyond it, or with the crossing's near side short of it.
        const float kept = 1 - std::abs(c.beyond);
        EXPECT_NEAR(f.cubeWorldSize().y, worldLength * kept, 1e-3f) << c.what;
        rt::GameObject& firstTrack = *f.game().track(0);
        // The cube is on the next track by now, so its position is brought back into the first
        // track's own space, where that track ends at 0.5. Half the kept length either way from
        // the centre gives the two edges.
        const rt::Vec3 inFirst = firstTrack.transform().inverseTransformPoint(first.position());
        const float front = inFirst.y + kept * length / 2, back = inFirst.y - kept * length / 2;
        if (c.beyond > 0) EXPECT_NEAR(front, 0.5f, 1e-3f) << c.what;
        else EXPECT_NEAR(back, check.y - length / 2, 1e-3f) << c.what;
        EXPECT_TRUE(f.game().gameOn()) << c.what;
    }
}

TEST(CubeEscape, EveryWayOfLosingEndsTheRun) {
    {
        CubeEscapeFixture f;
        // Exactly one length short the two would still touch; the extra 1e-5 puts the cube clear
        // of the crossing.
        f.holdAt(-2 * f.game().distanceCheckFactor - 1e-5f);  // a whole cube short of the crossing
        f.tap();
        f.expectGameOver("a tap a cube short");
        EXPECT_EQ(f.frame().score(), 0);
    }
    {
        CubeEscapeFixture f;
        f.harness.advance(3);  // no tap: off the end of the first track
        f.expectGameOver("sliding off the end");
        EXPECT_EQ(f.plays("cubeTap"), 0u);
    }
    {
        CubeEscapeFixture f;
        // A cube worn down to a sliver across its track: it turns onto one too thin to go on.
        rt::Vec3 s = f.cube().transform().localScale();
        // Dividing by the track's scale makes the cube 0.04 wide in the world, under the 0.05
        // limit.
        s.x = 0.04f / f.game().track(0)->transform().lossyScale().x;
        f.cube().transform().setLocalScale(s);
        // The tap itself is perfect, so only the thinness can end the run.
        f.holdAt(0);
        f.tap();
        f.expectGameOver("a cube below 0.05 units");
    }
}

TEST(CubeEscape, APausedRunTakesNoTap) {
    for (const rt::Key key : {rt::Key::Space, rt::Key::Up, rt::Key::Down, rt::Key::Left}) {
        CubeEscapeFixture f;
        f.holdAt(0);
        f.harness.back();
        f.harness.frames(1);
        ASSERT_TRUE(f.shown("ExitMenu"));
        // Space is tried in every round, followed by the round's own key, and neither may turn the
        // cube.
        f.tap();
        f.harness.key(key);
        f.harness.frames(1);
        EXPECT_EQ(f.frame().score(), 0) << "no turn while paused";
        EXPECT_TRUE(f.game().gameOn());
        ASSERT_TRUE(f.harness.tapObject("ResumeButton"));
        f.harness.frames(1);
        f.tap();
        // Two points, the score of a perfect turn, show that the cube still stood where it was
        // held and that nothing was left over from the pause.
        EXPECT_EQ(f.frame().score(), 2) << "the tap counts once the run goes on";
    }
}

TEST(CubeEscape, TracksAreMadeOneAheadAndAtMostThreeShow) {
    CubeEscapeFixture f;
    for (int turn = 0; turn < 8; ++turn) {
        // Looked up again before every turn, since the tap uses up the waiting track and another
        // takes its place.
        const rt::GameObject* ahead = f.app.scene().resolve(f.game().newTrack);
        ASSERT_NE(ahead, nullptr);
        // The waiting track crosses the far end at a right angle, as thick as the cube is long.
        const rt::Vec3 s = ahead->transform().lossyScale();
        const bool upright = f.game().travelAxis() == 1;
        // The waiting track lies crosswise, so when the cube travels upright the track's thickness
        // is its y size and its length its x size.
        const float thickness = upright ? s.y : s.x, length = upright ? s.x : s.y;
        EXPECT_NEAR(thickness, upright ? f.cubeWorldSize().y : f.cubeWorldSize().x, 1e-3f);
        // The limits on length are multiples of the cube's width across its present track, not
        // fixed distances.
        const float trackThickness = upright ? f.cubeWorldSize().x : f.cubeWorldSize().y;
        EXPECT_GE(length, tuning::minLength * trackThickness - 1e-3f);
        EXPECT_LE(length, tuning::maxLength * trackThickness + 1e-3f);
        f.holdAt(0);
        f.tap();
        ASSERT_TRUE(f.game().gameOn()) << turn;
        int showing = 0;
        // Adding the booleans counts the tracks that are showing.
        for (int i = 0; i < tuning::trackPool; ++i) showing += f.game().track(i)->activeSelf();
        EXPECT_LE(showing, 3) << turn;
        EXPECT_GT(f.game().moveSpeed, 0);
    }
    // Eight perfect turns at two points each.
    EXPECT_EQ(f.frame().score(), 16);
}

TEST(CubeEscape, DiamondsShowOnAboutOneTrackInTenOnlyForABigEnoughCubeAndTheCameraTakesThem) {
    for (const bool small : {false, true}) {
        CubeEscapeFixture f;
        // A local scale of 0.19 / 0.8, which is 0.2375, comes to 0.19 across on a track scaled by
        // 0.8. Perfect taps cut nothing, so the cube stays this small for all 400 turns.
        if (small) f.cube().transform().setLocalScale({0.19f / 0.8f, f.cube().transform().localScale().y, 1});
        rt::GameObject& gem = *f.app.scene().resolve(f.game().collectableGem);
        int shown = 0;
        for (int turn = 0; turn < 400; ++turn) {
            // Hidden before every turn, so the count takes in only diamonds that this turn brought
            // out.
            gem.setActive(false);
            f.holdAt(0);
            f.tap();
            shown += gem.activeSelf();
        }
        ASSERT_TRUE(f.game().gameOn());
        // One in ten of 400 turns is 40, with a standard deviation of 6; the margin of 18 is three
        // of those, so chance alone rarely fails it.
        if (small) EXPECT_EQ(shown, 0);
        else EXPECT_NEAR(shown, 40, 18);
    }
    CubeEscapeFixture f;
    rt::GameObject& gem = *f.app.scene().resolve(f.game().collectableGem);
    const rt::Vec3 at = f.cube().transform().position();
    // The cube is stopped so that it stays on the spot where the diamond is put; the diamond keeps
    // its own depth.
    f.game().moveSpeed = 0;
    gem.transform().setPosition({at.x, at.y, gem.transform().position().z});
    gem.setActive(true);
    f.harness.frames(3);
    EXPECT_FALSE(gem.activeSelf());
    EXPECT_EQ(f.frame().diamonds(), 1);
    EXPECT_EQ(f.plays("pickup"), 1u);
}

TEST(CubeEscape, ReplayReloadsIntoARunAndTheBackgroundKeepsCycling) {
    CubeEscapeFixture f;
    // Three seconds without a tap carry the cube off its track and end the run.
    f.harness.advance(3);
    ASSERT_TRUE(f.shown("GameOverMenu"));
    // The colour index lives in the app's statics and not in the scene, so it can be compared
    // across the reload.
    const float colour = CubeEscapeMainScript::statics(f.app).colorIndex;
    EXPECT_GT(colour, 0);
    ASSERT_TRUE(f.harness.tapObject("ReplayButton"));
    f.harness.advance(0.3);
    EXPECT_EQ(f.app.scene().name(), "CubeEscape");
    EXPECT_TRUE(f.game().gameOn()) << "the reloaded scene starts its run by itself";
    EXPECT_TRUE(f.shown("GameMenu"));
    EXPECT_EQ(f.frame().score(), 0);
    EXPECT_TRUE(f.cubeShown());
    EXPECT_GT(CubeEscapeMainScript::statics(f.app).colorIndex, colour) << "the colours go on where they were";
    // The reloaded run is the second one, but the start is reported once.
    EXPECT_EQ(f.heard("callFlurry_single", "MiniGameStarted: CubeEscape"), 1);
}

}  // namespace
