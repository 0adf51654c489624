/*
 * Plays rounds of the stick game headlessly through simulated finger input and checks score,
 * death, sounds, menus and camera. Each test builds its own fixture, which starts the scene and a
 * run; most then grow a stick, shift the next platform relative to the returned landing point and
 * advance frames through the turn and the walk. The platform has to be shifted after the release,
 * when the tip's landing x is known, and before the stick comes down. Results are read from the
 * script, its statics, the frame object and the recording host.
 */
#include "minigames/stickhero/stick_hero_script.h"

#include <gtest/gtest.h>

#include "app/harness.h"
#include "content/content.h"
#include "host/recording_host.h"
#include "minigames/mini_game_frame.h"
#include "minigames/stickhero/stick_hero_player_script.h"
#include "platform/null/headless.h"
#include "platform/null/null_audio_device.h"
#include "runtime/core/app.h"
#include "runtime/physics/rigidbody2d.h"

namespace {

using minigames::StickHeroScript;

// The real "StickHerooo" on a phone held upright. The test grows the stick as a finger would and
// then moves the next platform to where the stick will land, so each landing is the one it wants.
struct StickHeroFixture {
    // Must stay above the harness, which is constructed from it: members are built in declaration
    // order and destroyed in reverse.
    rt::App app{options()};
    // Borrowed pointer to the host that the app owns after setHost; it must not be used once the
    // app is gone.
    host::RecordingHost* host = nullptr;
    app::Harness harness{app};

    static rt::AppOptions options() {
        rt::AppOptions o = rt::headlessOptions();
        o.screenWidth = 720;
        o.screenHeight = 1280;
        return o;
    }

    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. The
    // host goes in before the scene starts, so the calls of the fixture's own StartGame are in its
    // record too. Tests begin 1.1 s into the scene.
    StickHeroFixture() {
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        host = recording.get();
        app.setHost(std::move(recording));
        content::registerContent(app);
        app.startScene("StickHerooo");
        harness.advance(0.5);
        frame().StartGame();
        harness.advance(0.6);
    }

    StickHeroScript& game() { return *StickHeroScript::Instance(app); }
    StickHeroScript::Statics& s() { return StickHeroScript::statics(app); }
    minigames::MiniGameFrame& frame() { return game().frame(); }
    minigames::StickHeroPlayerScript& hero() { return *game().hero(); }
    // The id has to name a live object, since the resolved pointer is dereferenced unchecked.
    rt::GameObject& object(rt::ObjectId id) { return *app.scene().resolve(id); }
    rt::GameObject& stick() { return object(game().stick); }
    rt::GameObject& next() { return object(game()._nextPlatform); }
    float heroX() { return s().playerRB->position().x; }
    rt::Vec2 finger() { return harness.pixelsAt(0.5, 0.62); }

    // Holds the finger for `seconds` and lets go; returns the world x where the stick's tip lands.
    float grow(double seconds) {
        harness.press(finger());
        harness.advance(seconds);
        harness.release(finger());
        // Two frames let the game react to the lifted finger before the stick is measured.
        harness.frames(2);
        // The stick still stands here, so its length is along y. Once down it reaches that far to
        // the right of its own x: a scale of 200 at x = 1 lands its tip at 1 + 200 * 0.01 = 3.
        return stick().transform().position().x + stick().transform().localScale().y * 0.01f;
    }
    // Puts the next platform's centre `offset` world units from `x` (where the tip will land).
    void nextAt(float x, float offset) {
        // A positive offset leaves the tip right of the centre, a negative one left of it. With
        // the tip at 3, an offset of 0.5 puts the centre at 2.5.
        auto& t = next().transform();
        t.setLocalPosition({x - offset, t.localPosition().y, 0});
    }
    // Half of the same 0.01 units per scale step: a scale of 100 is 1 unit wide and gives 0.5.
    float nextHalfWidth() { return next().transform().localScale().x * 0.005f; }
    void tap() { harness.tap(finger()); }
    // Runs until the hero stops walking or falls, at most `seconds`.
    void walk(double seconds = 4) {
        // Single frames make the loop stop on the first one where neither flag is set; the default
        // allows 240. Testing rotateStick as well keeps it going while the stick still turns and
        // the walk has not begun.
        for (int i = 0; i < static_cast<int>(seconds * 60) && (s().movePlayer || s().rotateStick); ++i) harness.frames(1);
    }
};

TEST(StickHero, ATapWithoutGrowthLeavesTheStickStanding) {
    StickHeroFixture f;
    const float rest = f.stick().transform().localScale().y;
    f.tap();
    f.harness.advance(1);
    EXPECT_FALSE(f.s().rotateStick);
    EXPECT_FALSE(f.s().movePlayer);
    EXPECT_EQ(f.stick().transform().localScale().y, rest);
    EXPECT_EQ(f.frame().score(), 0);
}

TEST(StickHero, TheCentreTargetScoresTwoAndThePlatformOne) {
    struct Case {
        const char* where;
        double hold;   // seconds
        float offset;  // of the landing from the platform's centre, in half widths
        int score;
        bool bonusShown;
    };
    // A long stick comes down fast enough to meet the target and the platform in one step.
    for (const Case c : {Case{"centre", 0.5, 0, 2, true}, Case{"centre, from afar", 1.1, 0, 2, true},
                         Case{"off centre", 0.5, 0.7f, 1, false}}) {
        StickHeroFixture f;
        auto& audio = static_cast<rt::NullAudioDevice&>(f.app.audio());
        const float startX = f.heroX();
        const float tip = f.grow(c.hold);
        // The offset is scaled by this platform's own half width. At 0.7 of it the tip is past the
        // target but still on the platform, hence 1 point and no bonus.
        f.nextAt(tip, c.offset * f.nextHalfWidth());
        // Held by reference because next() names a different platform once the following one has
        // slid in, while farEnd must be measured on the one landed on.
        rt::GameObject& landing = f.next();
        f.harness.advance(0.85);
        EXPECT_EQ(f.frame().score(), c.score) << c.where;
        EXPECT_EQ(f.object(f.game().bonus).activeSelf(), c.bonusShown) << c.where;
        EXPECT_EQ(audio.countPlays("coin"), c.bonusShown ? 1u : 0u) << c.where;
        EXPECT_TRUE(f.s().isSurvival);
        EXPECT_TRUE(f.s().moveCam);
        // The hero crosses to the platform's far end and a new platform slides in.
        f.walk();
        f.harness.frames(3);
        EXPECT_FALSE(f.s().isDead) << c.where;
        const float farEnd = landing.transform().position().x + landing.transform().localScale().x * 0.005f;
        // The hero halts about 0.3 short of the edge: with a far end at 5 he may stand anywhere
        // from 4.55 to 4.85.
        EXPECT_NEAR(f.heroX(), farEnd - 0.3f, 0.15f) << c.where;
        EXPECT_NEAR(f.stick().transform().position().x, f.heroX() + minigames::stick_hero_tuning::stickAhead, 1e-3f);
        EXPECT_NEAR(f.game().transform().position().x - f.heroX(), f.game().playerCamXoffset, 1e-3f) << "the camera came along";
        EXPECT_GT(f.heroX(), startX + 1);
        f.harness.advance(1.5);
        EXPECT_EQ(f.game().platformCtrl, 2);
        EXPECT_GT(f.next().transform().position().x, farEnd + 1) << "the next platform lies ahead";
    }
}

TEST(StickHero, AStickThatMissesDropsTheHeroOffItsEnd) {
    for (const float beyond : {1.5f, -1.5f}) {  // too short, too long
        StickHeroFixture f;
        auto& audio = static_cast<rt::NullAudioDevice&>(f.app.audio());
        const float tip = f.grow(0.5);
        // The sign is turned round, so the centre goes to tip + beyond. With 1.5 the platform lies
        // past the tip and the stick is too short; with -1.5 the tip has overshot it.
        f.nextAt(tip, -beyond);
        f.harness.advance(0.8);
        EXPECT_FALSE(f.s().isSurvival);
        EXPECT_FALSE(f.s().moveCam);
        f.walk();
        EXPECT_TRUE(f.s().isDead);
        EXPECT_NEAR(f.heroX(), tip, 0.45f) << "the hero walks to the tip";
        EXPECT_EQ(f.frame().score(), 0);
        EXPECT_EQ(audio.countPlays("fallingWhistle"), 1u);
        // The end of a run is staggered: 0.7 s after the walk the phone has vibrated once but the
        // menu is not up yet, and a second later it is.
        f.harness.advance(0.7);
        EXPECT_EQ(f.host->count("Vibrate"), 1);
        EXPECT_EQ(f.app.scene().find("GameOverMenu"), nullptr);
        f.harness.advance(1);
        EXPECT_NE(f.app.scene().find("GameOverMenu"), nullptr);
        EXPECT_FALSE(f.frame().gameOn);
        EXPECT_EQ(f.s().playerRB->velocity(), rt::Vec2(0, 0));
        EXPECT_EQ(audio.countPlays("splash"), 1u);
        EXPECT_TRUE(f.game().stickInDeadPos);
        EXPECT_EQ(f.game().rotCtrl, -180);
    }
}

TEST(StickHero, FlippingUnderTheStickTakesTheDiamondAndArrivingFlippedIsFatal) {
    // Both rounds share the landing and the pick-up; only the second tap differs, and it alone
    // decides between life and death.
    for (const bool flipBack : {true, false}) {
        StickHeroFixture f;
        auto& audio = static_cast<rt::NullAudioDevice&>(f.app.audio());
        const float tip = f.grow(0.8);
        f.nextAt(tip, 0);
        while (!f.s().movePlayer) f.harness.frames(1);
        // Clear of the platform it leaves, with the diamond hanging under the gap ahead.
        f.harness.advance(0.2);
        auto& diamond = f.object(f.game().collectableDiamond);
        // Placed by hand 0.6 ahead of the hero, so the pick-up falls within the 0.35 s wait
        // wherever the game had put the diamond.
        diamond.transform().setPosition({f.heroX() + 0.6f, minigames::stick_hero_tuning::diamondY, 0});
        diamond.setActive(true);
        f.tap();
        EXPECT_FALSE(f.hero().upright());
        EXPECT_TRUE(f.game().playerRotated);
        f.harness.advance(0.35);
        EXPECT_EQ(f.frame().diamonds(), 1);
        EXPECT_FALSE(diamond.activeSelf());
        EXPECT_EQ(audio.countPlays("diamondWon"), 1u);
        if (flipBack) f.tap();
        f.walk();
        EXPECT_EQ(f.s().isDead, !flipBack);
        EXPECT_EQ(f.frame().score(), 2) << "the landing counted either way";
        EXPECT_TRUE(f.hero().upright()) << "a hero that runs into a platform is set upright";
        if (!flipBack) {
            EXPECT_LT(f.heroX() + 0.2f, f.next().transform().position().x) << "stopped at the platform's side";
            f.harness.advance(1.6);
            EXPECT_NE(f.app.scene().find("GameOverMenu"), nullptr);
        }
    }
}

TEST(StickHero, TheUprightHeroWalksUnderNoDiamond) {
    StickHeroFixture f;
    const float tip = f.grow(0.8);
    f.nextAt(tip, 0);
    while (!f.s().movePlayer) f.harness.frames(1);
    auto& diamond = f.object(f.game().collectableDiamond);
    // Same height and lead as in the flipping test, but without a tap, so the hero passes above
    // the diamond instead of through it.
    diamond.transform().setPosition({f.heroX() + 0.6f, minigames::stick_hero_tuning::diamondY, 0});
    diamond.setActive(true);
    f.harness.advance(0.4);
    EXPECT_EQ(f.frame().diamonds(), 0);
    EXPECT_TRUE(diamond.activeSelf());
}

TEST(StickHero, AFlipOverAPlatformIsUndoneAtOnce) {
    StickHeroFixture f;
    const float tip = f.grow(0.5);
    f.nextAt(tip, 0);
    f.harness.advance(0.72);
    // Makes sure the walk has begun, so that the tap below is taken as a flip and not as the start
    // of a new stick.
    ASSERT_TRUE(f.s().movePlayer);
    f.tap();  // still over the platform the hero leaves
    EXPECT_TRUE(f.hero().upright());
    f.walk();
    EXPECT_FALSE(f.s().isDead);
}

TEST(StickHero, TheDiamondHidesWhenTheNextStickStartsGrowing) {
    StickHeroFixture f;
    auto& diamond = f.object(f.game().collectableDiamond);
    diamond.setActive(true);
    f.harness.press(f.finger());
    f.harness.advance(0.1);
    EXPECT_FALSE(diamond.activeSelf());
    f.harness.release(f.finger());
}

TEST(StickHero, PressesOnTheButtonsDoNotGrowTheStick) {
    StickHeroFixture f;
    const float rest = f.stick().transform().localScale().y;
    auto pause = f.harness.screenPointOf("PauseButton");
    ASSERT_TRUE(pause);
    f.harness.press(*pause);
    f.harness.advance(0.3);
    f.harness.release(*pause);
    EXPECT_EQ(f.stick().transform().localScale().y, rest);
    EXPECT_NE(f.app.scene().find("ExitMenu"), nullptr) << "it pauses instead";
}

TEST(StickHero, ReplayStartsAFreshRunInPlace) {
    StickHeroFixture f;
    // The first stick lands on the centre and the second overshoots by 3 units, so the replay has
    // a score, a moved camera and a dead hero to reset.
    const float tip = f.grow(0.5);
    f.nextAt(tip, 0);
    f.harness.advance(0.8);
    f.walk();
    const float tip2 = f.grow(2);
    f.nextAt(tip2, 3);
    f.walk();
    f.harness.advance(2);
    ASSERT_NE(f.app.scene().find("GameOverMenu"), nullptr);
    // Noted before the replay: the same id afterwards proves that the hero object was reused and
    // not built again.
    const rt::ObjectId heroId = f.game().player;
    ASSERT_TRUE(f.harness.tapObject("ReplayButton"));
    f.harness.advance(0.6);
    EXPECT_EQ(f.game().player, heroId);
    EXPECT_EQ(f.frame().score(), 0);
    EXPECT_FALSE(f.s().isDead);
    EXPECT_TRUE(f.hero().upright());
    EXPECT_EQ(f.s().playerRB->gravityScale(), 0);
    EXPECT_NEAR(f.heroX(), f.game().playerStartPos.x, 1e-3f);
    EXPECT_NEAR(f.game().transform().position().x, f.game().camStartPos.x, 1e-3f);
    EXPECT_TRUE(f.frame().gameOn);
    // One start from the fixture and one from the replay.
    EXPECT_EQ(f.host->count("callFlurry_single", "MiniGameStarted: StickHero"), 2);
}

}  // namespace
