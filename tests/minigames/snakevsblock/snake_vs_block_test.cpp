/*
 * Plays the real snake scene through a harness and checks how a run behaves: steering, biting,
 * growing, speeding up, dying and starting again. A case starts a run through the fixture, renames
 * and moves scene objects to put a known block or pickup in the head's way, steps frames, then
 * reads the outcome from the head, the frame, the shared statics, the played sounds and the shown
 * menus. Object names carry the numbers the game works with, so renaming a block or pickup changes
 * what it is worth. The fixture has to finish its setup before an accessor is called, because the
 * accessors dereference objects of the started scene.
 */
#include "minigames/snakevsblock/snake_cam_control.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/scene_fixture.h"
#include "minigames/mini_game_frame.h"
#include "minigames/snakevsblock/snake_control.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/render/text_mesh.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_text.h"

namespace {

using minigames::SnakeCamControl;
using minigames::SnakeControl;
namespace tuning = minigames::snake_tuning;
namespace head_tuning = minigames::snake_head_tuning;

// The real "SnakeVsBlock" on a phone held upright, a run started. Cases put the row or the
// pickup they want right in front of the head.
struct SnakeFixture : kit_test::SceneFixture {
    // The video is made ready before the run starts, so the offer at its end finds one. The last
    // frame matters to cases that count frames: the climb has already gained speed once when a
    // test body begins.
    explicit SnakeFixture(bool video = false) : SceneFixture({.width = 720, .height = 1280}) {
        startContent("SnakeVsBlock");
        if (video) videoReady();
        harness.advance(0.3);
        frame().StartGame();
        harness.frames(1);
    }

    // Looked up again on every call and dereferenced at once, so it is valid only after the
    // constructor has started the content.
    SnakeCamControl& game() { return *SnakeCamControl::Instance(app); }
    minigames::MiniGameFrame& frame() { return game().frame(); }
    SnakeControl& head() { return *game().head(); }
    SnakeControl::Statics& s() { return SnakeControl::statics(app); }
    rt::GameObject& object(rt::ObjectId id) { return *app.scene().resolve(id); }
    rt::Vec3 headAt() { return head().transform().position(); }
    std::string length() { return game().lifesDisplay->text; }
    std::string ui(const char* name) { return app.scene().find(name)->getComponent<rt::UiText>()->text; }
    // The row last laid out, moved `ahead` world units over the head, its block in the head's
    // column numbered `value`.
    rt::GameObject& rowAhead(int value, float ahead = 1.5f) {
        // blockCtrl is the slot to be laid out next, so the last row used is the one before it.
        // Adding the size before taking the remainder keeps the index from going negative: with
        // blockCtrl 1 it is slot 0, with blockCtrl 0 it is the last slot.
        const int index = (game().blockCtrl + static_cast<int>(game().blocksGroups.size()) - 1) %
                          static_cast<int>(game().blocksGroups.size());
        rt::GameObject& row = object(game().blocksGroups[static_cast<size_t>(index)]);
        row.transform().setPosition({0, headAt().y + ahead, 0});
        // Child 2 is the middle of the five blocks, which stands on x = 0 where the head starts.
        rt::GameObject& block = row.transform().child(2)->gameObject();
        // The number is set through the name alone, and the returned block's name is also where a
        // case reads what the bites have left of it.
        block.setName(std::to_string(value));
        return block;
    }
    // Hides the pickups there are now, so that none lengthens the snake by chance. Pickups laid
    // out afterwards are not held back.
    void clearPickups() {
        for (rt::ObjectId id : game().eatables) object(id).setActive(false);
    }
};

TEST(SnakeVsBlock, ARunStartsWithFiveAndItsFirstRowAboveTheScreen) {
    SnakeFixture f;
    EXPECT_EQ(f.head().length(), 5);
    f.harness.frames(1);
    EXPECT_EQ(f.length(), "5");
    EXPECT_EQ(f.headAt().x, 0);
    EXPECT_NEAR(f.game().transform().position().y, f.headAt().y + tuning::cameraAboveHead, 0.25f);
    const rt::GameObject& row = f.object(f.game().blocksGroups[0]);
    EXPECT_TRUE(row.activeSelf());
    // Row 0 has been laid out, so the next slot is 1.
    EXPECT_EQ(f.game().blockCtrl, 1);
    // A fifth of the 9 units the upright view is wide, the middle one on the centre line.
    EXPECT_NEAR(f.game().blockXPositions[1], -1.8f, 1e-3f);
    // With blocks 1.8 wide, column i stands at (i - 2) × 1.8: column 1 at -1.8, column 4 at 3.6.
    EXPECT_NEAR(f.game().blockXPositions[4], 3.6f, 1e-3f);
    for (int i = 0; i < row.transform().childCount(); ++i) {
        // The name must parse as a number, since std::stoi throws otherwise. The upper limit is
        // exclusive, and the label on the block's first child has to show the same number.
        const int value = std::stoi(row.transform().child(i)->gameObject().name());
        EXPECT_GE(value, 1);
        EXPECT_LT(value, tuning::blockValueMax);
        EXPECT_EQ(row.transform().child(i)->child(0)->gameObject().getComponent<rt::TextMesh>()->text, std::to_string(value));
    }
    // The distance is taken from the camera and not from the head. The tolerance leaves room for
    // the frames climbed since the row was laid out.
    const float rowY = row.transform().position().y - f.game().transform().position().y;
    EXPECT_NEAR(rowY, tuning::rowAhead, 0.3f);
}

// Each case sets a block's number against a snake of 5 + grown segments and follows the fight
// frame by frame. The snake survives when it is longer than the number: 8 segments against a 5
// leave 3, while 5 against a 5 is already fatal.
TEST(SnakeVsBlock, ABlockTakesABiteEveryThirdFrameAndASegmentWithEach) {
    struct Case {
        int value;        // the block's number
        int grown;        // segments picked up before
        bool survives;
        bool blockGone;
        int lengthAfter;
    };
    // A snake of five dies on a five: its last bite leaves the head alone as the block breaks.
    for (const Case c : {Case{1, 0, true, true, 4}, Case{4, 0, true, true, 1}, Case{5, 0, false, true, 1},
                         Case{9, 0, false, false, 1}, Case{5, 3, true, true, 3}, Case{12, 8, true, true, 1}}) {
        SnakeFixture f;
        f.clearPickups();
        f.head().addSegments(c.grown);
        rt::GameObject& block = f.rowAhead(c.value, 1.2f);
        // moveUp drops when the head is stopped by the block, which marks the start of the biting.
        ASSERT_GT(f.secondsUntil([&] { return !f.s().moveUp; }, 1), 0) << c.value;
        const uint64_t touched = f.app.clock().frameCount();
        uint64_t lastBite = 0;
        int bites = 0, lastLength = f.head().length();
        // Ends when the run is over or the block is gone. The 200 frames are a bound that keeps a
        // fight that never finishes from hanging the test.
        while (f.frame().gameOn && block.activeSelf() && f.app.clock().frameCount() - touched < 200) {
            f.harness.frames(1);
            // A bite is recognised by the change in length, so frames without one are skipped. The
            // spacing is checked from the second bite on, as the first has none before it to
            // measure from.
            if (f.head().length() == lastLength) continue;
            const uint64_t now = f.app.clock().frameCount();
            if (bites > 0) { EXPECT_EQ(now - lastBite, static_cast<uint64_t>(head_tuning::biteFrames)) << c.value; }
            lastBite = now;
            lastLength = f.head().length();
            ++bites;
        }
        EXPECT_EQ(!block.activeSelf(), c.blockGone) << c.value;
        EXPECT_EQ(f.frame().gameOn, c.survives) << c.value;
        EXPECT_EQ(f.head().length(), c.lengthAfter) << c.value;
        // Counts the bites that cost a segment. Against a 9, a snake of five goes from 5 to 1, so
        // four are counted.
        EXPECT_EQ(bites, 5 + c.grown - c.lengthAfter) << c.value;
        // The fatal bite still lowers the number although the length stays at 1: five bites leave
        // 4 of a 9. For a block that breaks the difference can be negative, 1 - 5 for instance,
        // hence the floor at 0.
        EXPECT_EQ(block.name(), std::to_string(std::max(0, c.value - 5 - c.grown))) << "the bites it took";
        if (c.survives) {
            EXPECT_TRUE(f.s().moveUp) << "the row lets it through";
            EXPECT_EQ(f.frame().score(), 1);
            EXPECT_EQ(f.plays("svbPing"), 1u);
            for (rt::Transform* other : block.transform().parent()->children())
                EXPECT_FALSE(other->gameObject().getComponent<rt::BoxCollider2D>()->enabled());
            // Row 0 came with the start and row 1 with the break, so slot 2 is next.
            EXPECT_EQ(f.game().blockCtrl, 2) << "and the next row is laid out";
        } else {
            // After a death the label reads 0 while length() still reports the head as 1.
            EXPECT_EQ(f.length(), "0");
        }
    }
}

TEST(SnakeVsBlock, WhileBitingTheSnakeCannotSteer) {
    SnakeFixture f;
    f.clearPickups();
    // At a bite every third frame, a 15 keeps a snake of five busy well beyond the six frames
    // watched below.
    f.rowAhead(15, 1.2f);
    ASSERT_GT(f.secondsUntil([&] { return !f.s().moveUp; }, 1), 0);
    const float x = f.headAt().x;
    // Both ways of steering are tried at once, the finger far from the centre, and x is compared
    // exactly so that even a tiny drift fails.
    f.harness.keyDown(rt::Key::Right);
    f.harness.press(f.harness.pixelsAt(0.9, 0.7));
    f.harness.frames(6);
    EXPECT_EQ(f.headAt().x, x);
    f.harness.release(f.harness.pixelsAt(0.9, 0.7));
    f.harness.keyUp(rt::Key::Right);
}

TEST(SnakeVsBlock, ItSteersTowardsTheFingerOrByTheArrowKeysAndStaysOnScreen) {
    SnakeFixture f;
    f.clearPickups();
    // Without its first row nothing stands in the way, so the head is free to steer for the whole
    // case.
    f.object(f.game().blocksGroups[0]).setActive(false);
    f.harness.drag(f.harness.pixelsAt(0.5, 0.8), f.harness.pixelsAt(0.8, 0.8), 0.3);
    // The finger is put down again where the drag ended and held, which gives the head 30 frames
    // to settle under it. From the centre to 0.8 of the width is 0.3 × 9 = 2.7 units.
    f.harness.press(f.harness.pixelsAt(0.8, 0.8));
    f.harness.frames(30);
    EXPECT_NEAR(f.headAt().x, 0.3f * 9, 0.05f) << "under the finger";
    f.harness.release(f.harness.pixelsAt(0.8, 0.8));
    f.harness.keyDown(rt::Key::Left);
    f.harness.advance(2);
    f.harness.keyUp(rt::Key::Left);
    EXPECT_NEAR(f.headAt().x, f.s().playerLeftClampX, 1e-4f);
    // The view is 9 units wide, so its left edge is at -4.5 and the head stops a margin inside it.
    EXPECT_NEAR(f.s().playerLeftClampX, -4.5f + head_tuning::edgeMargin, 1e-3f);
}

TEST(SnakeVsBlock, PickupsGrowTheSnakeAndADiamondCountsApart) {
    SnakeFixture f;
    f.clearPickups();
    f.object(f.game().blocksGroups[0]).setActive(false);
    // Slot 1 serves as the numbered pickup, because slot 0 is the one that can hold a diamond.
    rt::GameObject& ball = f.object(f.game().eatables[1]);
    ball.setName("3");
    ball.setActive(true);
    ball.transform().setPosition({0, f.headAt().y + 1, 0});
    f.harness.advance(0.5);
    EXPECT_FALSE(ball.activeSelf());
    // A pickup named 3 takes the length from 5 to 8, but the score rises by one and not by three.
    EXPECT_EQ(f.head().length(), 8);
    EXPECT_EQ(f.frame().score(), 1);
    EXPECT_EQ(f.plays("svbGulp"), 1u);
    rt::GameObject& gem = f.object(f.game().eatables[0]);
    gem.setName("Diamond");
    gem.setActive(true);
    gem.transform().setPosition({0, f.headAt().y + 1, 0});
    f.harness.advance(0.5);
    EXPECT_FALSE(gem.activeSelf());
    // The diamond leaves the length at 8 and goes to its own counter, with its own sound.
    EXPECT_EQ(f.head().length(), 8);
    EXPECT_EQ(f.ui("DiamondText"), "1");
    EXPECT_EQ(f.plays("jingle"), 1u);
}

TEST(SnakeVsBlock, EachRowBringsTwoToFivePickupsOfOneToFourAndADiamondOneRowInFive) {
    SnakeFixture f;
    int diamonds = 0;
    constexpr int rows = 1000;
    for (int round = 0; round < rows; ++round) {
        f.clearPickups();
        // The generator is called directly, with no frames in between, so a thousand rows cost no
        // play time. Clearing first makes the count below that of a single row.
        f.game().GenerateEatables();
        int shown = 0;
        for (size_t i = 0; i < f.game().eatables.size(); ++i) {
            const rt::GameObject& pickup = f.object(f.game().eatables[i]);
            if (!pickup.activeSelf()) continue;
            // Counted before the diamond is told apart, so a diamond takes one of the row's places
            // and does not come on top of them.
            ++shown;
            if (pickup.name() == "Diamond") {
                EXPECT_EQ(i, 0u);
                ++diamonds;
                continue;
            }
            const int count = std::stoi(pickup.name());
            EXPECT_GE(count, 1);
            EXPECT_LT(count, tuning::pickupValueMax);
        }
        EXPECT_GE(shown, tuning::pickupsMin);
        EXPECT_LT(shown, tuning::pickupsMax);
    }
    // About 200 of 1000 rows should have a diamond, and 50 either way is accepted. For a chance of
    // one in five the standard deviation is near 13, so a random failure is very unlikely.
    EXPECT_NEAR(diamonds, rows / 5, rows / 20);
}

TEST(SnakeVsBlock, TheClimbSpeedsUpToItsTopAfter1500Frames) {
    SnakeFixture f;
    f.clearPickups();
    f.object(f.game().blocksGroups[0]).setActive(false);
    // One gain has already been added by the frame the fixture steps after starting the run.
    EXPECT_NEAR(f.head().speed, head_tuning::startSpeed + head_tuning::speedGain, 1e-6f);
    const float y = f.headAt().y;
    // With the fixture's frame this makes 1499, one short of the top. The five that follow carry
    // it past 1500, where the speed must stand still at its limit.
    f.harness.frames(1498);
    EXPECT_LT(f.head().speed, head_tuning::topSpeed);
    f.harness.frames(5);
    EXPECT_FLOAT_EQ(f.head().speed, head_tuning::topSpeed);
    EXPECT_GT(f.headAt().y - y, 1500 * 0.12f) << "on average half way between the two";
}

TEST(SnakeVsBlock, TheSecondChanceOfferCountsDownWhenAVideoIsReady) {
    for (const bool video : {false, true}) {
        SnakeFixture f(video);
        f.clearPickups();
        // A 19 is more than a snake of five can bite through, so the run is sure to end here.
        f.rowAhead(19, 1.2f);
        ASSERT_GT(f.secondsUntil([&] { return !f.frame().gameOn; }, 2), 0);
        // Without a video both passes come at once.
        EXPECT_EQ(f.plays("lose"), video ? 1u : 2u);
        if (video) {
            EXPECT_TRUE(f.shown("SecondChanceMenu"));
            EXPECT_FALSE(f.shown("GameOverMenu"));
            auto& fill = *f.app.scene().find("SecondChanceFill")->getComponent<rt::UiImage>();
            EXPECT_NEAR(fill.fillAmount, 1, 0.02f);
            f.harness.advance(1.5);
            // Half the fill is gone after 1.5 seconds, so the whole countdown takes three. The
            // next 1.6 seconds bring the total to 3.1, just past its end.
            EXPECT_NEAR(fill.fillAmount, 0.5f, 0.03f);
            f.harness.advance(1.6);
        } else {
            f.harness.frames(1);
        }
        EXPECT_TRUE(f.shown("GameOverMenu")) << video;
        EXPECT_FALSE(f.shown("SecondChanceMenu"));
        EXPECT_EQ(f.plays("lose"), 2u) << "the game-over sound on both passes";
        EXPECT_EQ(f.ui("GameOverScore"), "0");
    }
}

TEST(SnakeVsBlock, ANewRunClimbsOnFromWhereTheLastEnded) {
    SnakeFixture f;
    f.clearPickups();
    f.rowAhead(19, 1.2f);
    // No video is ready in this fixture, so the game-over menu comes without a countdown.
    ASSERT_GT(f.secondsUntil([&] { return f.shown("GameOverMenu"); }, 3), 0);
    const float endedAt = f.headAt().y;
    ASSERT_TRUE(f.harness.tapObject("ReplayButton"));
    f.harness.frames(2);
    EXPECT_TRUE(f.frame().gameOn);
    EXPECT_EQ(f.head().length(), 5);
    // The height is carried over into the new run, while the length, the x position and the score
    // start afresh.
    EXPECT_GT(f.headAt().y, endedAt);
    EXPECT_EQ(f.headAt().x, 0);
    EXPECT_EQ(f.ui("ScoreText"), "0");
}

}  // namespace
