/*
 * Plays the real ChillySki scene and checks the course layout, scoring by time and by markers,
 * steering, the ways a run ends and the replay. Building a ChillySkiFixture stops at the start
 * menu, and start() begins the run. The tests then overwrite the skier's position and velocity, or
 * move course objects under it, so that a chosen contact comes within a few frames. Scores,
 * recorded sounds, host calls and transforms show the outcome.
 */
#include "minigames/chillyski/chilly_ski_main.h"

#include <gtest/gtest.h>

#include "kit/scene_fixture.h"
#include "minigames/chillyski/chilly_ski_bonus.h"
#include "minigames/chillyski/chilly_ski_player.h"
#include "minigames/mini_game_frame.h"
#include "runtime/anim/trail_renderer.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_text.h"

namespace {

using minigames::ChillySkiMain;
namespace tuning = minigames::chilly_ski_tuning;

// The real "ChillySki" on a phone held upright, a run started. The tests steer the skier by
// putting it where they want it (course objects onto it, or it onto an edge).
struct ChillySkiFixture : kit_test::SceneFixture {
    // Only the content is started here. The start menu is still up, which the test of Space on
    // that menu depends on; other tests call start() when they need a run.
    ChillySkiFixture() : SceneFixture({.width = 720, .height = 1280}) {
        startContent("ChillySki");
        harness.advance(0.3);
    }
    ChillySkiMain& game() { return *rt::Camera::main(scene())->getComponent<ChillySkiMain>(); }
    minigames::MiniGameFrame& frame() { return game().frame(); }
    rt::Rigidbody2D& skier() { return *game().playerRB; }
    // Begins the run directly, without a tap that might be taken for a turn, then runs one frame
    // so that the first drift is set.
    void start() {
        frame().StartGame();
        harness.frames(1);
    }
    // Keeps the skier going straight down the middle, clear of both edges.
    void holdStraight() {
        // Only the sideways part is reset; height and downward speed stay, so the skier goes on
        // gathering speed. The drift itself is not switched off, so a longer stretch needs this
        // before every frame.
        skier().setPosition({0, skier().position().y});
        skier().setVelocity({0, skier().velocity().y});
    }
    // The course objects of that name under the course's root.
    std::vector<rt::GameObject*> course(std::string_view name) {
        // Looks at direct children only and keeps their order, so front() means the same object
        // before and after a replay.
        std::vector<rt::GameObject*> out;
        rt::Transform& root = scene().resolve(game().bg)->transform();
        for (int i = 0; i < root.childCount(); ++i)
            if (root.child(i)->gameObject().name() == name) out.push_back(&root.child(i)->gameObject());
        return out;
    }
    // Puts `object` just under the skier, where it slides into it within a step or two.
    void intoThePath(rt::GameObject& object) {
        // The object goes a little below the skier because the skier is moving down; the skier
        // reaches it by its own motion.
        const rt::Vec2 at = skier().position();
        object.transform().setPosition({at.x, at.y - 0.05f, 0});
    }
    void crashInto(const char* edge) {
        const rt::GameObject* wall = scene().find(edge);
        const float x = wall->transform().position().x;
        // Starts 0.35 inside the edge and heads outwards at 2 units a second. Six frames cover
        // about 0.2, so it is the sides of the shapes that meet, not their centres. The sign of x
        // tells which edge it is.
        skier().setPosition({x + (x < 0 ? 0.35f : -0.35f), skier().position().y});
        skier().setVelocity({x < 0 ? -2.0f : 2.0f, skier().velocity().y});
        harness.frames(6);
    }
};

TEST(ChillySki, TheCourseIsLaidOutBetweenTheEdgesDownTheWholeSlope) {
    ChillySkiFixture f;
    const auto markers = f.course("Border");
    const auto diamonds = f.course("Diamond");
    EXPECT_EQ(markers.size(), 300u);
    EXPECT_EQ(diamonds.size(), 15u);
    // Each starts at the opposite end of the slope, so the first object already replaces them.
    float lowest = 0, highest = -500;
    for (const auto* list : {&markers, &diamonds})
        for (const rt::GameObject* object : *list) {
            const rt::Vec3 at = object->transform().position();
            EXPECT_GE(at.x, f.game().leftX + tuning::edgeMargin);
            EXPECT_LE(at.x, f.game().rightX - tuning::edgeMargin);
            lowest = std::min(lowest, at.y);
            highest = std::max(highest, at.y);
        }
    EXPECT_GE(lowest, -500);
    EXPECT_LT(lowest, -480) << "the course reaches down the whole slope";
    EXPECT_LE(highest, 0);
    // Each marker shows one of the pines on its first child.
    for (const rt::GameObject* marker : markers) {
        const auto* tree = marker->transform().child(0)->gameObject().getComponent<rt::SpriteRenderer>();
        ASSERT_NE(tree, nullptr);
        // Any of the pines will do; the test only rules out a sprite from outside the list.
        EXPECT_NE(std::find(f.game().pineSprites.begin(), f.game().pineSprites.end(), tree->sprite), f.game().pineSprites.end());
    }
    // The slope's edges stand on the screen's edges.
    EXPECT_NEAR(f.scene().find("LeftWall")->transform().position().x, f.game().leftX, 1e-4f);
    EXPECT_NEAR(f.scene().find("RightWall")->transform().position().x, f.game().rightX, 1e-4f);
    // The view is 10 units high, so a 720 by 1280 screen is 5.625 units wide.
    EXPECT_NEAR(f.game().rightX - f.game().leftX, 10 * 720.0f / 1280.0f, 1e-3f);
}

TEST(ChillySki, TimeAloneScoresAPointEachSecondFromTheFirst) {
    ChillySkiFixture f;
    f.start();
    rt::Transform& course = f.scene().resolve(f.game().bg)->transform();
    // With the course parked high above a skier who only goes down, no marker can add to the
    // score.
    for (int i = 0; i < course.childCount(); ++i) course.child(i)->setPosition({0, 100, 0});  // a bare slope
    const struct {
        double at;  // seconds into the run
        int score;
    } moments[] = {{0.9, 0}, {1.1, 1}, {2.1, 2}, {4.1, 4}};
    // The moments stand 0.1 s clear of the full seconds, which leaves room for the frame that
    // start() already ran and for rounding in the sum.
    double now = 0;
    for (const auto& m : moments) {
        while (now < m.at) {
            f.holdStraight();
            f.harness.frames(1);
            now += kit_test::frame;
        }
        EXPECT_EQ(f.frame().score(), m.score) << m.at << " s";
    }
    EXPECT_LT(f.skier().velocity().y, 0) << "the skier picks up speed down the slope";
    // The camera keeps a fixed height over the skier, so their difference stays at yOffset however
    // far they have come.
    EXPECT_NEAR(f.game().transform().position().y - f.skier().transform().position().y, f.game().yOffset, 0.05f)
        << "the camera came down with it";
}

TEST(ChillySki, EachTurnThrowsTheDriftOverAndKeysSteerToTheirSide) {
    struct Case {
        const char* what;
        std::vector<rt::Key> keys;  // empty: taps
        int taps;
        bool reversed;  // the drift ends on the other side from where the run threw it
    };
    const Case cases[] = {
        {"one tap", {}, 1, true},
        {"two taps", {}, 2, false},
        {"Space", {rt::Key::Space}, 0, true},
        {"the arrow of the side it drifts to", {}, 0, false},  // filled in below
        {"the arrow of the other side", {}, 0, true},
    };
    // The last two cases get their key from the index, so rows 3 and 4 of the table must keep
    // their places. The arrow cannot be written there because the side of the first drift is known
    // only once the run has started.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        ChillySkiFixture f;
        f.start();
        const bool initial = f.game().addedRight;
        EXPECT_EQ(f.skier().velocity().x > 0, initial) << "the run's first drift";
        std::vector<rt::Key> keys = c.keys;
        if (i == 3) keys = {initial ? rt::Key::Right : rt::Key::Left};
        if (i == 4) keys = {initial ? rt::Key::Left : rt::Key::Right};
        for (int t = 0; t < c.taps; ++t) {
            f.harness.tap(f.harness.pixelsAt(0.5, 0.6));
            // A frame after every tap makes two taps count as two turns.
            f.harness.frames(1);
        }
        for (rt::Key key : keys) {
            f.harness.key(key);
            f.harness.frames(1);
        }
        f.harness.frames(2);
        // Flips the starting side when the case is reversed: starting right and reversed gives
        // left, starting right and not reversed stays right.
        const bool right = initial != c.reversed;
        EXPECT_EQ(f.game().addedRight, right) << c.what;
        EXPECT_NEAR(f.skier().velocity().x, right ? 2 : -2, 1e-3f) << c.what << ": a turn is 2 units a second across";
        EXPECT_EQ(f.skier().getComponent<rt::SpriteRenderer>()->flipX, right) << c.what;
        // A sound belongs to a turn, not to a key press: one tap gives 1, two taps 2, Space 1, the
        // arrow of the present side 0 and the other arrow 1.
        EXPECT_EQ(f.plays("skiTurn"), static_cast<size_t>(c.reversed ? std::max(1, c.taps) : c.taps)) << c.what;
    }
}

TEST(ChillySki, SpaceOnTheStartMenuStartsTheRunWithoutTurning) {
    ChillySkiFixture f;
    f.harness.key(rt::Key::Space);
    f.harness.frames(2);
    ASSERT_TRUE(f.frame().gameOn);
    // The press that starts the run must not also count as its first turn.
    EXPECT_EQ(f.plays("skiTurn"), 0u);
    EXPECT_EQ(f.skier().velocity().x > 0, f.game().addedRight);
}

TEST(ChillySki, AMarkerScoresEachBrushAndShowsAPopupThatGrowsAndRises) {
    ChillySkiFixture f;
    f.start();
    rt::GameObject& marker = *f.course("Border").front();
    f.intoThePath(marker);
    f.holdStraight();
    f.harness.frames(3);
    // Only a few frames have passed, too few for the point a full second brings, so this one comes
    // from the marker.
    EXPECT_EQ(f.frame().score(), 1);
    EXPECT_EQ(f.plays("coin"), 1u);
    const rt::GameObject* popup = nullptr;
    // Popups that are not showing are found as well, so the active one has to be picked out.
    for (const auto* bonus : f.scene().findObjectsOfType<minigames::ChillySkiBonus>())
        if (bonus->gameObject().activeSelf()) popup = &bonus->gameObject();
    ASSERT_NE(popup, nullptr);
    const rt::Vec3 from = popup->transform().position();
    EXPECT_NEAR(from.x, marker.transform().position().x, 0.01f);
    EXPECT_LT(popup->transform().localScale().x, 0.25f);
    // The popup is measured twice, small at first and then larger and at least 0.35 higher, before
    // the last wait takes it past its end.
    f.harness.advance(0.45);
    EXPECT_GT(popup->transform().localScale().x, 0.4f);
    EXPECT_GT(popup->transform().position().y, from.y + 0.35f);
    f.harness.advance(0.3);
    EXPECT_FALSE(popup->activeSelf()) << "gone after about 0.6 s";
    EXPECT_TRUE(marker.activeSelf()) << "the marker stays for the next brush";
}

TEST(ChillySki, EitherEdgeEndsTheRunWithTwoPassesAndTheDiamondStaysTakenForTheVisit) {
    // The two side walls are hit by steering outwards; Death is reached from above, by falling the
    // last half unit onto it.
    for (const char* edge : {"LeftWall", "RightWall", "Death"}) {
        ChillySkiFixture f;
        f.start();
        rt::GameObject& diamond = *f.course("Diamond").front();
        f.intoThePath(diamond);
        f.holdStraight();
        f.harness.frames(3);
        EXPECT_EQ(f.frame().diamonds(), 1) << edge;
        EXPECT_FALSE(diamond.activeSelf());
        // Noted while the first course still stands, to be compared after the replay has shuffled
        // it.
        const rt::Vec3 markerBefore = f.course("Border").front()->transform().position();
        if (std::string_view(edge) == "Death") {
            const float y = f.scene().find("Death")->transform().position().y;
            f.skier().setPosition({0, y + 0.5f});
            f.harness.frames(8);
        } else {
            f.crashInto(edge);
        }
        EXPECT_TRUE(f.shown("GameOverMenu")) << edge;
        EXPECT_FALSE(f.frame().gameOn);
        EXPECT_EQ(f.plays("skiCrash"), 1u) << edge;
        // The ending is handled twice: the clip and the vibration come double, while the crash
        // sound is held to one.
        EXPECT_EQ(f.plays("lose"), 2u) << edge << ": the game-over clip on both passes";
        EXPECT_EQ(f.heard("Vibrate"), 2) << edge;
        EXPECT_EQ(f.skier().velocity(), rt::Vec2(0, 0));
        EXPECT_EQ(f.skier().gravityScale(), 0);
        EXPECT_EQ(f.skier().getComponent<rt::TrailRenderer>()->time(), 0);
        const int score = f.frame().score();
        // In a live run 2.5 seconds would add at least two points.
        f.harness.advance(2.5);
        EXPECT_EQ(f.frame().score(), score) << "time scores nothing once the run is over";
        EXPECT_EQ(f.scene().find("GameOverScore")->getComponent<rt::UiText>()->text, std::to_string(score));

        // This replay restarts within the same scene, so the diamond reference taken before the
        // crash is still good afterwards.
        ASSERT_TRUE(f.harness.tapObject("ReplayButton"));
        f.harness.frames(2);
        EXPECT_TRUE(f.frame().gameOn);
        EXPECT_EQ(f.frame().diamonds(), 0);
        EXPECT_FALSE(diamond.activeSelf()) << "a diamond taken stays gone for the visit";
        EXPECT_NE(f.course("Border").front()->transform().position(), markerBefore) << "the course was shuffled";
        // Two frames of the new run have passed, so skier and camera may already have left their
        // start positions a little.
        EXPECT_NEAR(f.skier().position().y, f.game().playerStartPos.y, 0.1f);
        EXPECT_NEAR(f.game().transform().position().y, f.game().camStartPos.y, 0.2f);
        EXPECT_EQ(f.skier().gravityScale(), tuning::skiGravity);
        EXPECT_EQ(f.skier().rotation(), 0) << "up on its skis again";
    }
}

}  // namespace
