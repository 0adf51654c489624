/*
 * Plays the knife game in its real scene with key presses and simulated frames, then judges it by
 * the script's fields, its per-app statics, the texts on screen and the sounds played.
 * KnifeFixture loads the scene and starts a run, and throwKnife carries one throw through to its
 * outcome. The tests of level order, start knives and praise skip the throwing: they set
 * thrownKnives and call LoadNewLevel directly. The game rewrites its levels list as it goes, so a
 * count to compare with later is read first.
 */
#include "minigames/knifehit/knife_main_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "kit/scene_fixture.h"
#include "minigames/knifehit/knife_target_script.h"
#include "minigames/knifehit/knife_throwable_script.h"
#include "minigames/mini_game_frame.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/ui/ui_text.h"

namespace {

using minigames::KnifeMainScript;
using minigames::KnifeThrowableScript;
using minigames::SpeedCurve;

// Between two keys the value is blended linearly: 0.4 lies halfway from 0.2 to 0.6, so 1 and -1
// give 0, and 0.7 lies halfway from 0.6 to 0.8, so -1 and 0 give -0.5.
TEST(KnifeHitRules, TheSpeedCurveBlendsItsKeysAndHoldsItsEnds) {
    const SpeedCurve curve{{0.2f, 1}, {0.6f, -1}, {0.8f, 0}};
    struct Case {
        float t, value;
    };
    // NaN compares false with any key time, so it has a case of its own: it must give the first
    // key's value.
    for (const Case c : {Case{0, 1}, Case{0.2f, 1}, Case{0.4f, 0}, Case{0.6f, -1}, Case{0.7f, -0.5f}, Case{0.8f, 0},
                         Case{0.99f, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 1}})
        EXPECT_NEAR(curve.evaluate(c.t), c.value, 1e-5f) << c.t;
    EXPECT_EQ(SpeedCurve{}.evaluate(0.5f), 1) << "no keys: the base speed";
}

// The real "KnifeHit" on a phone held upright, a run started.
struct KnifeFixture : kit_test::SceneFixture {
    // Passing false leaves the run unstarted, so that a test can read the state from before
    // StartGame.
    explicit KnifeFixture(bool start = true) : SceneFixture({.width = 720, .height = 1280}) {
        startContent("KnifeHit");
        harness.advance(0.3);
        if (!start) return;
        frame().StartGame();
        harness.frames(2);
    }
    KnifeMainScript& game() { return *KnifeMainScript::Instance(app); }
    KnifeMainScript::Statics& s() { return KnifeMainScript::statics(app); }
    minigames::MiniGameFrame& frame() { return *game().frame(); }
    rt::GameObject& board() { return *app.scene().resolve(game().target); }
    // Counts the target's children, so knives placed at the start of a level count as well as
    // thrown ones.
    int stuck() { return board().transform().childCount(); }
    // The knife waiting (or flying): the one with a throwable script.
    KnifeThrowableScript* knife() { return app.scene().findObjectOfType<KnifeThrowableScript>(); }
    // Throws and waits until the knife has met something.
    void throwKnife() {
        KnifeThrowableScript* thrown = knife();
        harness.key(rt::Key::Space);
        // The wait ends when another knife is waiting or when gameOn drops, on a bad hit or a
        // cleared level. The cap of 60 frames keeps a throw that meets nothing from hanging the
        // test; the caller's checks have to notice it.
        for (int i = 0; i < 60 && knife() == thrown && frame().gameOn; ++i) harness.frames(1);
        harness.frames(1);
    }
    std::string text(const char* name) { return app.scene().find(name)->getComponent<rt::UiText>()->text; }
};

TEST(KnifeHit, TheScoreCountsTheKnivesStuckFromAFirstWaitingKnifeAtZero) {
    KnifeFixture f(false);
    EXPECT_EQ(f.s().score, -1);
    f.frame().StartGame();
    f.harness.frames(2);
    EXPECT_EQ(f.s().score, 0);
    EXPECT_EQ(f.text("ScoreText"), "0");
    ASSERT_NE(f.knife(), nullptr);
    EXPECT_EQ(f.knife()->gameObject().name(), "Knife0");
    EXPECT_EQ(f.stuck(), 0) << "the first level has no knives in it at the start";
    EXPECT_EQ(f.text("KnivesLeft"), "6");
    // The number in the waiting knife's name keeps step with the score: after two hits the score
    // is 2, four knives are left and Knife2 waits.
    for (int k = 1; k <= 3; ++k) {
        f.throwKnife();
        EXPECT_EQ(f.s().score, k);
        EXPECT_EQ(f.stuck(), k);
        EXPECT_EQ(f.text("KnivesLeft"), std::to_string(6 - k));
        EXPECT_EQ(f.knife()->gameObject().name(), "Knife" + std::to_string(k));
    }
    EXPECT_EQ(f.plays("goodHit"), 3u);
    EXPECT_EQ(f.plays(f.game().knifeThrow->name), 3u);
}

TEST(KnifeHit, ASecondTapPushesTheSameKnifeAgain) {
    KnifeFixture f;
    KnifeThrowableScript* knife = f.knife();
    f.harness.key(rt::Key::Space);
    const float first = knife->thisRb->velocity().y;
    EXPECT_GT(first, 20);
    f.harness.key(rt::Key::Space);
    EXPECT_EQ(f.knife(), knife) << "no second knife";
    // The second push adds to the speed. From 30, say, it must pass 45, which merely setting the
    // same speed again would not reach.
    EXPECT_GT(knife->thisRb->velocity().y, first * 1.5f);
}

TEST(KnifeHit, AKnifeOnAStuckHandleBouncesAndEndsTheRun) {
    KnifeFixture f;
    f.throwKnife();
    ASSERT_EQ(f.stuck(), 1);
    // The target stands still, so the next knife meets the handle of the first.
    f.s().rotSpeed = 0;
    f.harness.frames(2);
    // Taken before the throw, because the bounce is read from this same knife afterwards.
    KnifeThrowableScript* knife = f.knife();
    f.throwKnife();
    EXPECT_EQ(f.stuck(), 1) << "it did not go in";
    EXPECT_EQ(f.plays("badHit"), 1u);
    EXPECT_FALSE(f.frame().gameOn);
    EXPECT_LT(knife->thisRb->velocity().y, 0) << "it is knocked back down";
    f.harness.advance(0.4);
    EXPECT_FALSE(f.shown("GameOverMenu"));
    f.harness.advance(0.2);
    EXPECT_TRUE(f.shown("GameOverMenu"));
    EXPECT_EQ(f.text("GameOverScore"), "1");
    EXPECT_EQ(f.plays(f.frame().gameOverSound->name), 1u);
}

TEST(KnifeHit, AClearedLevelPraisesForASecondAndLoadsTheNextWithItsStartKnives) {
    KnifeFixture f;
    const int knives = f.game().levels[0].knivesNo;
    for (int k = 0; k < knives; ++k) f.throwKnife();
    EXPECT_TRUE(f.shown("LevelUpPanel"));
    EXPECT_FALSE(f.frame().gameOn);
    f.harness.advance(1.05);
    EXPECT_FALSE(f.shown("LevelUpPanel"));
    EXPECT_TRUE(f.frame().gameOn);
    // loadedLevel counts from 0 while the stage text counts from 1.
    EXPECT_EQ(f.game().loadedLevel, 1);
    EXPECT_EQ(f.text("StageText"), "STAGE 2");
    const float atStart = f.game().levels[1].knivesAtStart;
    ASSERT_GT(atStart, 0);
    f.harness.frames(1);
    EXPECT_EQ(f.stuck(), static_cast<int>(atStart)) << "the last level's knives are gone, this one's are in";
    EXPECT_EQ(f.text("KnivesLeft"), std::to_string(f.game().levels[1].knivesNo));
    // The score carries over from the first level, and the start knives of the second add nothing
    // to it.
    EXPECT_EQ(f.s().score, knives);
}

TEST(KnifeHit, StartKnivesStandEvenlyRoundTheTarget) {
    KnifeFixture f;
    KnifeMainScript& game = f.game();
    game.levels[0].knivesAtStart = 4;
    game.currentLevel = 0;
    f.s().thrownKnives = 0;
    game.LoadNewLevel();
    f.harness.frames(1);
    ASSERT_EQ(f.stuck(), 4);
    // A set drops duplicates, so four knives must give four different angles, 360 / 4 = 90 degrees
    // apart.
    std::set<int> angles;
    for (rt::Transform* knife : f.board().transform().children()) {
        EXPECT_EQ(knife->localPosition(), rt::Vec3(0, 0, 0));
        const float a = knife->localEulerAngles().z;
        // Brings any equivalent angle into 0 to 359: -90 becomes 630, then 270. The last % is for
        // an angle just under 360, which rounds up to 360 and has to count as 0.
        angles.insert(static_cast<int>(std::lround(std::fmod(a + 720, 360))) % 360);
    }
    EXPECT_EQ(angles, (std::set<int>{0, 90, 180, 270}));
}

TEST(KnifeHit, EachPassOfTheListTurnsFasterAndAddsKnives) {
    KnifeFixture f;
    KnifeMainScript& game = f.game();
    const size_t count = game.levels.size();
    ASSERT_GE(count, 10u);
    const int firstKnives = game.levels[0].knivesNo;
    struct Pass {
        float speed;
        int extraKnives;  // on top of the scene's count
    };
    for (const Pass pass : {Pass{6, 1}, Pass{7, 3}}) {
        // The rest of the list, then its first level again.
        for (size_t i = game.currentLevel == 0 ? 0 : static_cast<size_t>(game.currentLevel); i < count; ++i) {
            f.s().thrownKnives = 0;
            game.LoadNewLevel();
        }
        f.s().thrownKnives = 0;
        game.LoadNewLevel();
        EXPECT_EQ(game.loadedLevel, 0);
        EXPECT_FLOAT_EQ(f.s().rotSpeed, pass.speed);
        // The extra knives are written into the list itself and add up: one on the first pass, two
        // more on the second.
        EXPECT_EQ(game.levels[0].knivesNo, firstKnives + pass.extraKnives);
    }
}

TEST(KnifeHit, OnePraiseInFiveKeepsTheWordShownBefore) {
    KnifeFixture f;
    KnifeMainScript& game = f.game();
    std::set<std::string> seen;
    int kept = 0;
    for (int i = 0; i < 200; ++i) {
        // Put back before each load, so that finding it afterwards means this load left the text
        // alone.
        game.levelUpText->text = "before";
        f.s().thrownKnives = 1;
        game.LoadNewLevel();
        seen.insert(game.levelUpText->text);
        kept += game.levelUpText->text == "before";
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Good!", "Perfect!", "Nice!", "Keep Going!", "before"}));
    // One in five of 200 loads is 40 on average; the wide bounds leave room for chance.
    EXPECT_GT(kept, 20);
    EXPECT_LT(kept, 70);
}

TEST(KnifeHit, APauseFreezesTheTargetAndTheKnife) {
    KnifeFixture f;
    f.harness.frames(5);
    f.harness.back();
    f.harness.frames(1);
    ASSERT_TRUE(f.shown("ExitMenu"));
    const float angle = f.board().transform().localEulerAngles().z;
    f.harness.key(rt::Key::Space);
    f.harness.frames(20);
    EXPECT_FLOAT_EQ(f.board().transform().localEulerAngles().z, angle);
    EXPECT_FLOAT_EQ(f.knife()->thisRb->velocity().y, 0) << "no throw from under the pause menu";
    ASSERT_TRUE(f.harness.tapObject("ResumeButton"));
    f.harness.frames(3);
    // Turning again after the resume shows that the pause was what held the angle still.
    EXPECT_NE(f.board().transform().localEulerAngles().z, angle);
}

}  // namespace
