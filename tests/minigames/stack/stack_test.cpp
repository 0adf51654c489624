/*
 * Checks the rules of the stacking game as plain functions and then plays the real scene to see
 * them applied. The rules turn the offset of a tapped slab into perfect, cut or miss, and a cut
 * into the kept part and the falling piece. In the scene each new slab is a child of the one
 * below, so local offsets are always measured from the slab it must cover, in units of that slab's
 * width. A placed slab loses its script when the next one arrives about a second later, so cases
 * read what they need from it before then.
 */
#include "minigames/stack/stack_main.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kit/scene_fixture.h"
#include "minigames/mini_game_frame.h"
#include "minigames/stack/cube_script.h"
#include "runtime/core/templates.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/mesh_renderer.h"

namespace {

using minigames::CubeScript;
using minigames::Placement;
using minigames::StackMain;
namespace tuning = minigames::stack_tuning;

// The two axes are not treated alike. Perfect needs both offsets within 0.025, but a miss depends
// on the sliding axis alone: 1.2 along the other axis is still a cut.
TEST(StackRules, ATapIsJudgedByItsOffsetFromTheSlabBelow) {
    struct Case {
        float x, z;
        bool alongX;
        Placement expected;
    };
    const Case cases[] = {
        {0, 0, true, Placement::Perfect},
        {0.025f, 0.025f, true, Placement::Perfect},     // exactly at the edge of perfect
        {-0.025f, 0.025f, false, Placement::Perfect},
        {0.026f, 0, true, Placement::Cut},               // a hair more on either axis cuts
        {0, 0.026f, false, Placement::Cut},
        {0.5f, 0, true, Placement::Cut},
        {-0.999f, 0, true, Placement::Cut},
        {1, 0, true, Placement::Miss},                   // exactly a width off misses
        {-1, 0, true, Placement::Miss},
        {0, 1, false, Placement::Miss},
        {0, -1.4f, false, Placement::Miss},
        {1.2f, 0, false, Placement::Cut},                // off along the axis it does not slide on
    };
    for (const Case& c : cases)
        EXPECT_EQ(minigames::judgePlacement(c.x, c.z, c.alongX), c.expected) << c.x << ", " << c.z << " along x " << c.alongX;
}

// Positions are relative to a slab of width 1 below. The kept share is 1 - |d|, its centre moves
// by d / 2 and the piece's centre lies at 0.5 + |d| / 2 on the side of d. For 0.25 that is 0.75,
// 0.125 and 0.625.
TEST(StackRules, ACutKeepsTheOverlapAndDropsTheRestBesideIt) {
    struct Case {
        float d, k, slabAt, pieceAt;
    };
    const Case cases[] = {
        {0.25f, 0.75f, 0.125f, 0.625f},
        {-0.25f, 0.75f, -0.125f, -0.625f},
        {0.9f, 0.1f, 0.45f, 0.95f},
        {-0.5f, 0.5f, -0.25f, -0.75f},
    };
    for (const Case& c : cases) {
        const minigames::Cut cut = minigames::cutAt(c.d);
        EXPECT_NEAR(cut.k, c.k, 1e-5f) << c.d;
        EXPECT_NEAR(cut.slabAt, c.slabAt, 1e-5f) << c.d;
        EXPECT_NEAR(cut.pieceAt, c.pieceAt, 1e-5f) << c.d;
        // The kept part and the piece meet where the slab below ends, and together span the slab.
        const float edge = c.d > 0 ? 0.5f : -0.5f;
        // For d = 0.25 the kept part ends at 0.125 + 0.375 = 0.5 and the piece begins at 0.625 -
        // 0.125 = 0.5. The signs are turned for negative offsets, where the edge is at -0.5.
        EXPECT_NEAR(cut.slabAt + (c.d > 0 ? cut.k : -cut.k) / 2, edge, 1e-5f);
        EXPECT_NEAR(cut.pieceAt - (c.d > 0 ? 1 - cut.k : cut.k - 1) / 2, edge, 1e-5f);
    }
}

TEST(StackRules, TheThreeShadesDarkenBrightColoursMore) {
    const rt::Color blue = rt::Color::hex(0x338cff);
    const minigames::SlabShades s = minigames::slabShades(blue);
    // The brighter the colour, the smaller this factor. It scales all three faces, which then
    // differ by 0.85 for the left, 1.25 for the top and 1 for the right. Alpha is left at 1.
    const float dark = 1 - minigames::greyValue(blue);
    EXPECT_NEAR(s.left.b, blue.b * 0.85f * dark, 1e-5f);
    EXPECT_NEAR(s.top.r, blue.r * 1.25f * dark, 1e-5f);
    EXPECT_NEAR(s.right.g, blue.g * dark, 1e-5f);
    EXPECT_EQ(s.top.a, 1);
    // White has no colour left; black stays black; nothing goes past 1.
    EXPECT_EQ(minigames::slabShades(rt::Color::white()).top, (rt::Color{0, 0, 0, 1}));
    EXPECT_EQ(minigames::slabShades(rt::Color::black()).top, (rt::Color{0, 0, 0, 1}));
    const minigames::SlabShades red = minigames::slabShades({1, 0, 0, 1});
    EXPECT_LE(red.top.r, 1);
}

// The real "StackScene" on a phone held upright, a run started and its first slab sliding.
struct StackFixture : kit_test::SceneFixture {
    // The 0.6 seconds after the start are needed for the first slab to appear; top() and slab()
    // have nothing to resolve before that.
    StackFixture() : SceneFixture({.width = 720, .height = 1280}) {
        startContent("StackScene");
        harness.advance(0.3);
        game().frame()->StartGame();
        harness.advance(0.6);
    }
    StackMain& game() { return *StackMain::Instance(app); }
    minigames::MiniGameFrame& frame() { return *game().frame(); }
    // Resolved anew on each call, since newCube moves on to the next slab after a successful tap.
    // A reference kept from an earlier call still means the older slab.
    rt::GameObject& top() { return *app.scene().resolve(game().newCube); }
    CubeScript& slab() { return *top().getComponent<CubeScript>(); }
    // Puts the sliding slab at (x, z) over the one below and taps.
    void tapAt(float x, float z) {
        // The position is local to the slab below, so a height of 1 rests directly on it.
        top().transform().setLocalPosition({x, 1, z});
        // Without stopping the slide the slab would move on before the tap is handled, and the
        // judged offset would not be the one given.
        slab().move = false;
        harness.key(rt::Key::Space);
        harness.frames(2);
    }
    float speed() { return StackMain::statics(app).cubeSpeed; }
};

TEST(Stack, TheSceneHasTheFramesObjectsAndTheTowersParts) {
    // Uses the plain fixture, because the start menu has to be seen before a run begins.
    kit_test::SceneFixture f({.width = 720, .height = 1280});
    f.startContent("StackScene");
    f.harness.advance(0.3);
    EXPECT_EQ(f.app.screen().orientation(), rt::Orientation::Portrait);
    for (const char* name : {"StartMenu", "StartButton", "HomeButton", "StartBest", "Cube", "CubesParent", "CubePositions",
                             "LeftUp", "LeftDown", "RightUp", "RightDown", "CollisionEffect", "Main Camera"})
        EXPECT_TRUE(f.shown(name)) << name;
    StackMain& game = *StackMain::Instance(f.app);
    ASSERT_NE(game.frame(), nullptr);
    EXPECT_TRUE(f.app.templates().has(game.cubePrefab));
    EXPECT_TRUE(f.app.templates().has(game.cubeFalloffPrefab));
    // Every corner holds the two ends of its path.
    for (rt::ObjectId corner : {game.leftUp, game.leftDown, game.rightUp, game.rightDown})
        EXPECT_EQ(f.scene().resolve(corner)->transform().childCount(), 2);
    // Neither the menu of a run nor that of its end may be up yet.
    EXPECT_FALSE(f.shown("GameMenu"));
    EXPECT_FALSE(f.shown("GameOverMenu"));
}

TEST(Stack, EverySlabSlidesToAndFroAlongItsOwnAxisOverTheTower) {
    StackFixture f;
    bool sawX = false, sawZ = false;
    for (int slab = 0; slab < 8; ++slab) {
        CubeScript& script = f.slab();
        ASSERT_TRUE(script.move);
        EXPECT_TRUE(script.canClick);
        sawX = sawX || script.scaleInX;
        sawZ = sawZ || !script.scaleInX;
        float lowest = 1e9f, highest = -1e9f;
        // Long enough to see the slab turn at both ends, so the lowest and highest points cover
        // its full path.
        for (int i = 0; i < 60 * 4; ++i) {
            f.harness.frames(1);
            const rt::Vec3 at = f.top().transform().localPosition();
            const float along = script.scaleInX ? at.x : at.z;
            // Which coordinate slides depends on scaleInX; the other must stay at 0, or slabs
            // would be off on an axis the player cannot correct.
            ASSERT_FLOAT_EQ(script.scaleInX ? at.z : at.x, 0) << "it keeps to its axis";
            EXPECT_FLOAT_EQ(at.y, 1);
            lowest = std::min(lowest, along);
            highest = std::max(highest, along);
        }
        // Beyond 1 the slab no longer overlaps the tower, so a tap at either end of the swing
        // would be a miss.
        EXPECT_LT(lowest, -1) << "it swings clear of the tower on one side";
        EXPECT_GT(highest, 1) << "and on the other";
        // A tap dead on the centre is perfect, which keeps the tower at full width for the next
        // round. The wait then runs just past the second after which the next slab comes.
        f.tapAt(0, 0);
        f.harness.advance(1.05);
    }
    EXPECT_TRUE(sawX && sawZ) << "slabs come along both axes";
}

TEST(Stack, APerfectTapKeepsTheSlabWholeAndVibrates) {
    StackFixture f;
    const rt::ObjectId first = f.game().newCube;
    // 0.02 is inside the 0.025 allowed for perfect, but not zero, so the check below shows that
    // the slab is really snapped.
    f.tapAt(0.02f, 0);
    EXPECT_EQ(f.top().transform().localPosition(), rt::Vec3(0, 1, 0)) << "snapped onto the slab below";
    EXPECT_EQ(f.top().transform().localScale(), rt::Vec3(1, 1, 1));
    EXPECT_EQ(f.frame().score(), 1);
    EXPECT_EQ(f.host->count("Vibrate"), 1);
    EXPECT_EQ(f.plays("rightInCenter"), 1u);
    EXPECT_TRUE(f.shown("Perfect"));
    f.harness.advance(1.1);
    EXPECT_NE(f.game().newCube, first) << "the next slab comes a second later";
    // The placed slab stays in the scene without its script, and the next one hangs below it in
    // the hierarchy.
    EXPECT_EQ(f.app.scene().resolve(first)->getComponent<CubeScript>(), nullptr);
    EXPECT_EQ(f.top().transform().parent(), &f.app.scene().resolve(first)->transform());
}

TEST(Stack, ACutNarrowsTheSlabAndDropsThePieceWithoutVibrating) {
    for (const float d : {0.3f, -0.3f}) {
        StackFixture f;
        CubeScript& slab = f.slab();
        const bool alongX = slab.scaleInX;
        // The offset goes to the axis this slab slides along. Of a width of 1, 0.3 off keeps 0.7
        // and centres the piece at 0.5 + 0.15 = 0.65.
        f.tapAt(alongX ? d : 0, alongX ? 0 : d);
        const rt::Vec3 scale = f.top().transform().localScale();
        EXPECT_NEAR(alongX ? scale.x : scale.z, 0.7f, 1e-5f) << d;
        EXPECT_EQ(alongX ? scale.z : scale.x, 1);
        EXPECT_EQ(f.frame().score(), 1);
        EXPECT_EQ(f.host->count("Vibrate"), 0);
        EXPECT_EQ(f.plays("stackInPlace"), 1u);
        // Taken while the slab still has its script; the script is removed when the next slab
        // comes, before the case is over.
        const rt::ObjectId pieceId = slab.fallOff;
        rt::GameObject* piece = f.app.scene().resolve(pieceId);
        ASSERT_NE(piece, nullptr);
        const float pieceAt = alongX ? piece->transform().localPosition().x : piece->transform().localPosition().z;
        EXPECT_NEAR(pieceAt, d > 0 ? 0.65f : -0.65f, 2e-3f);
        const float y = piece->transform().position().y;
        f.harness.advance(0.5);
        EXPECT_LT(piece->transform().position().y, y - 0.5f) << "the piece falls";
        f.harness.advance(1.6);
        // Looked up by id once more, because the pointer from before must not be used after the
        // piece is destroyed. By now 0.5 + 1.6 = 2.1 seconds have passed.
        EXPECT_EQ(f.app.scene().resolve(pieceId), nullptr) << "and is gone after two seconds";
    }
}

TEST(Stack, AMissDropsTheSlabStraightDownAndEndsTheRun) {
    StackFixture f;
    const bool alongX = f.slab().scaleInX;
    rt::GameObject& slab = f.top();
    // An offset of exactly 1 along the sliding axis is the smallest miss.
    f.tapAt(alongX ? 1 : 0, alongX ? 0 : 1);
    EXPECT_EQ(f.frame().score(), 0);
    EXPECT_EQ(f.plays("stackFallen"), 1u);
    const rt::Vec3 at = slab.transform().position();
    f.harness.advance(1);
    const rt::Vec3 later = slab.transform().position();
    EXPECT_LT(later.y, at.y - 1);
    // The whole slab falls without drifting sideways, unlike a cut, where a part of it stays.
    EXPECT_FLOAT_EQ(later.x, at.x);
    EXPECT_FLOAT_EQ(later.z, at.z);
    EXPECT_FALSE(f.shown("GameOverMenu"));
    // The menu is held back so the fall can be seen: it is still hidden after 1 second and up by
    // 1.6.
    f.harness.advance(0.6);
    EXPECT_TRUE(f.shown("GameOverMenu"));
    EXPECT_EQ(slab.getComponent<CubeScript>(), nullptr);
}

TEST(Stack, ASecondTapOnTheSameSlabDoesNothing) {
    StackFixture f;
    // Off on both axes, so a second cut would visibly change the scale. The next tap comes a few
    // frames later, well before a new slab replaces this one.
    f.tapAt(0.3f, 0.3f);
    const rt::Vec3 scale = f.top().transform().localScale();
    f.harness.key(rt::Key::Space);
    f.harness.frames(3);
    EXPECT_EQ(f.top().transform().localScale(), scale);
    EXPECT_EQ(f.frame().score(), 1);
}

TEST(Stack, TheSlabSpeedGrowsWithEverySlabAndStopsAtFifteen) {
    StackFixture f;
    const float first = f.speed();
    // The first slab has already added its gain, so the speed is a little above the start value
    // and not equal to it.
    EXPECT_GT(first, tuning::startSpeed);
    EXPECT_LT(first, tuning::startSpeed + 0.5f);
    float last = first;
    for (int i = 0; i < 200; ++i) {
        // Slabs are generated directly, without taps or waiting. The speed may stay equal from one
        // to the next, since it stands still once the limit is reached.
        f.game().GenerateCube();
        EXPECT_GE(f.speed(), last);
        last = f.speed();
    }
    EXPECT_FLOAT_EQ(last, tuning::maxSpeed);
    // A new run starts slow again.
    f.frame().StartGame();
    // Read before a frame passes: the start resets the shared speed at once, and the first slab of
    // the new run has not raised it yet.
    EXPECT_FLOAT_EQ(f.speed(), tuning::startSpeed);
}

TEST(Stack, SlabsArePaintedOnTheirThreeVisibleFacesAlongTheGradient) {
    StackFixture f;
    const rt::Mesh& mesh = f.top().getComponent<rt::MeshRenderer>()->mesh();
    // Six faces of four vertices each, so that every face can have colours of its own.
    ASSERT_EQ(mesh.colors().size(), 24u);
    // Vertices 0 to 3 make up the left face and 16 to 19 the right one. The top face is not
    // contiguous: 4 and 9 belong to it but 6 does not, and that one stays clear.
    EXPECT_EQ(mesh.colors()[0], f.slab().leftColor);
    EXPECT_EQ(mesh.colors()[4], f.slab().topColor);
    EXPECT_EQ(mesh.colors()[9], f.slab().topColor);
    EXPECT_EQ(mesh.colors()[16], f.slab().rightColor);
    EXPECT_EQ(mesh.colors()[6], rt::Color::clear());
    // The faces are where the camera sees them: the left one towards the screen's left, the
    // right one towards its right, the top one up.
    const rt::Camera& camera = *rt::Camera::main(f.app.scene());
    const rt::Mat4& world = f.top().transform().localToWorld();
    auto screenX = [&](std::initializer_list<int> vertices) {
        float sum = 0;
        for (int v : vertices) sum += camera.worldToScreenPoint(rt::Vec3(world * rt::Vec4(mesh.vertices()[v], 1))).x;
        // The average of a face's four corners stands for its centre, which is compared with the
        // slab's own centre on the screen.
        return sum / 4;
    };
    const float centre = camera.worldToScreenPoint(f.top().transform().position()).x;
    EXPECT_LT(screenX({0, 1, 2, 3}), centre);
    EXPECT_GT(screenX({16, 17, 18, 19}), centre);
    EXPECT_GT(mesh.vertices()[4].y, 0);
    EXPECT_GT(mesh.vertices()[8].y, 0);
}

TEST(Stack, TheCameraClimbsFromTheFifthSlabAndANewRunClearsTheTower) {
    StackFixture f;
    const float startY = f.game().transform().position().y;
    // Three taps leave three placed slabs and a fourth one sliding. The fourth tap brings the
    // fifth slab, and with it the first climb.
    for (int i = 0; i < 3; ++i) {
        f.tapAt(0, 0);
        f.harness.advance(1.05);
    }
    EXPECT_FLOAT_EQ(f.game().transform().position().y, startY) << "four slabs, the camera stays";
    f.tapAt(0, 0);
    f.harness.advance(1.05);
    // The climb takes time, so the height is read only after another second.
    f.harness.advance(1.1);
    EXPECT_NEAR(f.game().transform().position().y, startY + 1, 0.05f) << "the fifth lifts it a unit";
    // Too far off on both axes, so it is a miss whichever way the slab slides. The score stays at
    // the four perfect taps.
    f.tapAt(1.5f, 1.5f);
    f.harness.advance(2);
    ASSERT_TRUE(f.shown("GameOverMenu"));
    EXPECT_EQ(f.frame().score(), 4);
    f.frame().StartGame();
    f.harness.frames(1);
    // The camera is back at its first height one frame into the new run, without a slow descent.
    EXPECT_FLOAT_EQ(f.game().transform().position().y, startY);
    rt::Transform& first = f.app.scene().resolve(f.game().cubesParent)->transform();
    EXPECT_EQ(first.childCount(), 1) << "only the corners are left on the first element";
    f.harness.advance(0.6);
    // With the old tower gone, the new run's first slab is attached to the first element again.
    EXPECT_EQ(f.top().transform().parent(), &first);
}

}  // namespace
