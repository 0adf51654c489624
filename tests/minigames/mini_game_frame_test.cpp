#include "minigames/mini_game_frame.h"

#include <array>

#include <gtest/gtest.h>

#include "minigames/frame_test_scene.h"
#include "minigames/mini_game_scene_script.h"
#include "platform/null/null_audio_device.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_text.h"

namespace {

using frame_test::FrameFixture;
using minigames::MiniGameId;

// None means the first pass already shows the game-over menu. AfterAFrame holds the run for one
// frame, then GameOver() runs again. AtOnceWithoutVideo has made that second pass by the time the
// first call returns, as long as no video is ready.
enum class Chance { None, AfterAFrame, AtOnceWithoutVideo };

// A visit of four runs and the way home, as each game's rules want it. Interstitials are counted
// from the scene's entry: once it settled, once each run is under way, and after going home.
struct Visit {
    MiniGameId game;
    int entry;                 // interstitials by the time run 1 can start
    // Running totals that include the entry: Football's 1, 2, 4, 5 means run 1 adds nothing to the
    // one at entry and run 3 adds two.
    std::array<int, 4> runs;   // by the time run 1..4 is under way
    int home;                  // after run 4's game over and the go-home step
    // Run 1 uses the scene already loaded, so four runs make three reloads at most.
    int reloads;               // scene loads the replays make
    int startEvents;           // "MiniGameStarted: ..." sent by the frame over the visit
    Chance secondChance;       // what the first game over of a run does
};

// Worked out from the games' rules, not from the table: run counters from -1 (or their keys),
// interstitials when they pass their limit.
const Visit visits[] = {
    {MiniGameId::StickHero, 0, {0, 0, 1, 1}, 2, 0, 4, Chance::None},
    {MiniGameId::Stack, 1, {1, 1, 2, 2}, 3, 0, 4, Chance::None},
    {MiniGameId::SpaceShooter, 1, {1, 2, 3, 4}, 4, 0, 0, Chance::AfterAFrame},
    {MiniGameId::KnifeHit, 0, {0, 0, 1, 1}, 2, 3, 3, Chance::None},
    {MiniGameId::GeometryDash, 0, {0, 1, 1, 2}, 3, 3, 3, Chance::None},
    {MiniGameId::SnakeVsBlock, 0, {0, 0, 1, 1}, 2, 0, 4, Chance::AtOnceWithoutVideo},
    {MiniGameId::Football, 1, {1, 2, 4, 5}, 6, 3, 3, Chance::None},
    {MiniGameId::Pong, 1, {1, 1, 2, 2}, 3, 0, 4, Chance::AfterAFrame},
    {MiniGameId::BallShoot, 0, {0, 0, 1, 1}, 1, 3, 3, Chance::None},
    {MiniGameId::BallJump, 0, {0, 1, 1, 2}, 3, 3, 3, Chance::None},
    {MiniGameId::ChillySki, 0, {0, 0, 1, 1}, 2, 0, 4, Chance::AfterAFrame},
    {MiniGameId::CubeEscape, 0, {0, 1, 1, 2}, 3, 3, 3, Chance::None},
    {MiniGameId::DropTheBall, 1, {1, 1, 2, 2}, 3, 0, 4, Chance::None},
};

// GoogleTest finds this by argument lookup and prints the game's name in failures instead of the
// struct's raw bytes.
void PrintTo(const Visit& v, std::ostream* os) { *os << minigames::miniGameRow(v.game).game; }

class FrameVisit : public testing::TestWithParam<Visit> {};

TEST_P(FrameVisit, AdvertsCountersReplaysAndAnalyticsFollowTheGamesRules) {
    const Visit& v = GetParam();
    // The hub stores KnifeHit's counter at its launch.
    FrameFixture f(v.game, [](rt::PrefsStore& prefs) { prefs.setInt("noOfStartsKH", 1); });
    ASSERT_TRUE(f.shown("StartMenu"));
    EXPECT_EQ(f.interstitials(), v.entry);
    // Taken after the first load, and compared before GoHome(), so the difference holds only the
    // loads that replays make.
    const int firstActivations = f.activations;
    for (int run = 0; run < 4; ++run) {
        // Only the first run starts from the start menu. Later ones go through replay(), which
        // reloads the scene or calls StartGame() again, as the game's row says.
        if (run == 0) f.frame().StartGame();
        else f.replay();
        f.harness.frames(1);
        EXPECT_TRUE(f.shown("GameMenu")) << "run " << run + 1;
        EXPECT_FALSE(f.shown("StartMenu")) << "run " << run + 1;
        EXPECT_EQ(f.interstitials(), v.runs[static_cast<size_t>(run)]) << "run " << run + 1;
        f.endRun();
        EXPECT_TRUE(f.shown("GameOverMenu")) << "run " << run + 1;
    }
    EXPECT_EQ(f.activations - firstActivations, v.reloads);
    f.frame().GoHome();
    // The scene change shows only once a frame has run, so the name is checked after it.
    f.harness.frames(1);
    EXPECT_EQ(f.app.scene().name(), "mainScene");
    EXPECT_EQ(f.interstitials(), v.home);
    // The events are counted by this game's advert label, so equal totals mean that none was left
    // out or sent under another label.
    EXPECT_EQ(f.adEvents(), v.home) << "every interstitial names its game";
    EXPECT_EQ(f.startEvents(), v.startEvents);
}

TEST_P(FrameVisit, TheFirstGameOverOfARunTakesItsSecondChanceStep) {
    const Visit& v = GetParam();
    FrameFixture f(v.game);
    f.frame().StartGame();
    f.harness.frames(2);
    // Calls GameOver() directly, since endRun() also advances 0.2 seconds and would hide the
    // one-frame wait that AfterAFrame has to show.
    f.game().GameOver();
    switch (v.secondChance) {
        case Chance::None:
            EXPECT_EQ(f.game().passes, 1);
            EXPECT_TRUE(f.shown("GameOverMenu"));
            break;
        case Chance::AtOnceWithoutVideo:
            EXPECT_EQ(f.game().passes, 2) << "no video: the step ends at once";
            EXPECT_TRUE(f.shown("GameOverMenu"));
            break;
        case Chance::AfterAFrame:
            EXPECT_EQ(f.game().passes, 1);
            EXPECT_FALSE(f.shown("GameOverMenu"));
            EXPECT_FALSE(f.frame().gameOn);
            f.harness.frames(1);
            EXPECT_EQ(f.game().passes, 2);
            EXPECT_TRUE(f.shown("GameOverMenu"));
            break;
    }
    // Games with a second-chance step must have marked it as used by now, whichever way it ended;
    // for the others the flag is not checked.
    EXPECT_TRUE(f.frame().usedSecondChance || v.secondChance == Chance::None);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, FrameVisit, testing::ValuesIn(visits),
                         [](const testing::TestParamInfo<Visit>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants each one unique, so the table's game names must
                             // keep to that.
                             return std::string(minigames::miniGameRow(info.param.game).game);
                         });

TEST(FrameTable, HasARowPerGameWithItsOwnSceneAndBuildIndex) {
    const auto rows = minigames::miniGameRows();
    ASSERT_EQ(rows.size(), minigames::miniGameCount);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Compares addresses, so both lookups must return the table's own row and not an equal
        // copy.
        EXPECT_EQ(&minigames::miniGameRow(rows[i].id), &rows[i]);
        EXPECT_EQ(minigames::miniGameRowForScene(rows[i].scene), &rows[i]);
        // Looking only at earlier rows compares each pair once and never a row with itself.
        for (size_t k = 0; k < i; ++k) {
            EXPECT_NE(rows[i].scene, rows[k].scene);
            EXPECT_NE(rows[i].buildIndex, rows[k].buildIndex);
        }
        EXPECT_NE(rows[i].buildIndex, minigames::frame_tuning::homeBuildIndex);
    }
    EXPECT_EQ(minigames::miniGameRowForScene("mainScene"), nullptr);
}

// --- the back key, pausing and going home -------------------------------------------------------

TEST(FrameBackKey, GoesHomeFromTheStartMenu) {
    FrameFixture f(MiniGameId::StickHero);
    f.harness.back();
    f.harness.frames(1);
    EXPECT_EQ(f.app.scene().name(), "mainScene");
    EXPECT_EQ(f.app.prefs().getInt("upaliMGames"), 1);
    // The flag for the hub is kept twice, in the preferences and in the hub script's statics. The
    // stored one must already be flushed, and both must agree.
    EXPECT_FALSE(f.app.prefs().hasUnflushedChanges());
    EXPECT_EQ(minigames::MiniGameSceneScript::statics(f.app).upaliMGames, 1);
}

TEST(FrameBackKey, PausesARunAndKeepsItPausedUntilResumed) {
    FrameFixture f(MiniGameId::StickHero);
    f.frame().StartGame();
    f.harness.frames(2);
    f.harness.back();
    EXPECT_TRUE(f.shown("ExitMenu"));
    EXPECT_EQ(f.app.clock().timeScale(), 0);
    // The game menu stays under the exit menu, so the back key pauses again rather than resuming.
    f.harness.back();
    EXPECT_TRUE(f.shown("ExitMenu"));
    EXPECT_EQ(f.app.clock().timeScale(), 0);
    f.frame().ResumeGame();
    EXPECT_FALSE(f.shown("ExitMenu"));
    EXPECT_EQ(f.app.clock().timeScale(), 1);
}

TEST(FrameBackKey, OverTheGameOverMenuOpensAndClosesTheExitMenu) {
    FrameFixture f(MiniGameId::StickHero);
    f.frame().StartGame();
    f.harness.frames(2);
    f.endRun();
    f.harness.back();
    EXPECT_TRUE(f.shown("ExitMenu"));
    EXPECT_TRUE(f.shown("GameOverMenu"));
    // Here a second press closes the exit menu, while during a run it would pause again.
    f.harness.back();
    EXPECT_FALSE(f.shown("ExitMenu"));
    EXPECT_TRUE(f.shown("GameOverMenu"));
    EXPECT_EQ(f.app.clock().timeScale(), 1);
}

TEST(FrameBackKey, EveryPressClicks) {
    FrameFixture f(MiniGameId::StickHero);
    // The cast relies on the headless options giving the app a null audio device, which counts
    // plays by clip name.
    auto& audio = static_cast<rt::NullAudioDevice&>(f.app.audio());
    f.frame().StartGame();
    f.harness.back();
    // This press finds the run already paused and changes nothing on screen, yet it must still
    // click.
    f.harness.back();
    EXPECT_EQ(audio.countPlays("click"), 2u);
}

TEST(FrameBackKey, PausingClearsPlayWhereTheGameSaysSo) {
    struct Case {
        MiniGameId game;
        bool playWhilePaused;
        bool playAfterResume;
    };
    const Case cases[] = {{MiniGameId::StickHero, true, true},
                          {MiniGameId::SpaceShooter, false, true},
                          {MiniGameId::ChillySki, false, true}};
    for (const Case& c : cases) {
        FrameFixture f(c.game);
        f.frame().StartGame();
        // Set by hand, so the case does not depend on whether StartGame() raises it. StickHero
        // then keeps it through the pause, while the other two clear it and get it back on resume.
        f.frame().gameOn = true;
        f.harness.back();
        EXPECT_EQ(f.frame().gameOn, c.playWhilePaused) << f.row.game;
        f.frame().ResumeGame();
        EXPECT_EQ(f.frame().gameOn, c.playAfterResume) << f.row.game;
    }
}

TEST(FrameGoHome, LeavesFromThePauseWithTimeStillStopped) {
    FrameFixture f(MiniGameId::StickHero);
    f.frame().StartGame();
    f.harness.back();
    f.frame().GoHome();
    f.harness.frames(1);
    EXPECT_EQ(f.app.scene().name(), "mainScene");
    // The home scene is empty in this fixture, so nothing restarts the clock. In the real one the
    // hub sets the time scale back to 1 when it starts.
    EXPECT_EQ(f.app.clock().timeScale(), 0);
}

TEST(FrameGoHome, SnakeVsBlockGoesHomeByBuildIndex) {
    FrameFixture f(MiniGameId::SnakeVsBlock);
    EXPECT_FALSE(f.frame().hasOperation("GoHome"));
    // The argument is the home scene's build index; this game has no GoHome operation that could
    // be called by name.
    f.frame().call("LoadScene", 1);
    f.harness.frames(1);
    EXPECT_EQ(f.app.scene().buildIndex(), minigames::frame_tuning::homeBuildIndex);
}

TEST(FrameGoHome, ReloadGamesForgetTheirReplayWhenTheyLeave) {
    FrameFixture f(MiniGameId::GeometryDash);
    f.frame().StartGame();
    f.endRun();
    f.frame().Replay();
    // The flag lives in the app's statics, so it outlasts the reload. The new scene reads it to
    // skip the start menu, then clears it.
    EXPECT_TRUE(f.frame().replayFlag());
    f.harness.advance(0.5);
    EXPECT_TRUE(f.shown("GameMenu")) << "the reloaded scene starts its run by itself";
    EXPECT_FALSE(f.frame().replayFlag());
    f.endRun();
    f.frame().Replay();
    // Leaving before the reload has happened must drop the flag, or the next visit would start a
    // run without showing its start menu.
    f.frame().GoHome();
    f.harness.frames(1);
    EXPECT_FALSE(minigames::MiniGameFrame::statics(f.app).replay[static_cast<size_t>(MiniGameId::GeometryDash)]);
}

// --- second chances -----------------------------------------------------------------------------

TEST(FrameSecondChance, TheOfferDrainsForThreeSecondsWhenAVideoIsReady) {
    FrameFixture f(MiniGameId::SnakeVsBlock);
    // Must be set before the game over: without a ready video this game's step ends at once and no
    // offer is shown.
    ads::AdManager::statics(f.app).isVideoAvailable = true;
    f.frame().StartGame();
    f.frame().gameOn = true;
    f.game().GameOver();
    EXPECT_TRUE(f.shown("SecondChanceMenu"));
    EXPECT_FALSE(f.frame().gameOn);
    EXPECT_FLOAT_EQ(f.frame().secondChanceFill->fillAmount, 1);
    f.harness.advance(1.5);
    // Halfway through the three seconds the fill is 1 - 1.5 / 3 = 0.5. The tolerance of 0.03
    // equals 0.09 seconds, which leaves room for whole frames.
    EXPECT_NEAR(f.frame().secondChanceFill->fillAmount, 0.5f, 0.03f);
    EXPECT_FALSE(f.shown("GameOverMenu"));
    // Its button hides the offer; the run ends all the same when the time is up.
    f.frame().Continue();
    EXPECT_FALSE(f.shown("SecondChanceMenu"));
    // 1.5 + 1.4 = 2.9 seconds is still inside the offer; the next 0.2 makes 3.1 and ends it.
    f.harness.advance(1.4);
    EXPECT_FALSE(f.shown("GameOverMenu"));
    f.harness.advance(0.2);
    EXPECT_TRUE(f.shown("GameOverMenu"));
    EXPECT_EQ(f.game().passes, 2);
}

TEST(FrameSecondChance, PongKeepsItsUsedChanceForTheWholeVisit) {
    FrameFixture f(MiniGameId::Pong);
    f.frame().StartGame();
    f.endRun();
    EXPECT_EQ(f.game().passes, 2);
    // No scene is reloaded here, so the same TestGame counts on: two passes from the first run,
    // then a single one.
    f.frame().StartGame();
    f.game().GameOver();
    EXPECT_EQ(f.game().passes, 3) << "no second chance this time";
    EXPECT_TRUE(f.shown("GameOverMenu"));

    FrameFixture ski(MiniGameId::ChillySki);
    ski.frame().StartGame();
    ski.endRun();
    ski.frame().StartGame();
    ski.game().GameOver();
    // The missing menu is the sign of a fresh chance: ChillySki is in its one-frame wait again.
    EXPECT_FALSE(ski.shown("GameOverMenu")) << "other games get a new chance each run";
}

TEST(FrameSecondChance, ContinueFinishesTheRunASecondLaterWhereTheGameSaysSo) {
    FrameFixture f(MiniGameId::Pong);
    f.frame().StartGame();
    f.frame().Continue();
    f.harness.advance(0.9);
    EXPECT_EQ(f.game().passes, 0);
    f.harness.advance(0.2);
    // One pass and not two, because Continue() has already used up the chance and this game over
    // goes straight to the menu.
    EXPECT_EQ(f.game().passes, 1);
    EXPECT_TRUE(f.frame().usedSecondChance);
}

// --- sounds, numbers, the best score ------------------------------------------------------------

TEST(FrameSounds, StoredSwitchesSilenceTheMusicAndTheEffects) {
    struct Case {
        int musicOn, effectsOn;
        bool music, effects;
    };
    // The stored numbers run against their names: 0 leaves the sound on and 1 silences it.
    for (const Case c : {Case{0, 0, true, true}, Case{1, 0, false, true}, Case{0, 1, true, false}}) {
        // The values go in through the fixture's callback, which runs before the scene starts, so
        // they are there for the start-up sound too.
        FrameFixture f(MiniGameId::StickHero, [&](rt::PrefsStore& prefs) {
            prefs.setInt("musicOn", c.musicOn);
            prefs.setInt("effectsOn", c.effectsOn);
        });
        auto& audio = static_cast<rt::NullAudioDevice&>(f.app.audio());
        EXPECT_EQ(f.frame().musicAsrc->isPlaying(), c.music) << c.musicOn << c.effectsOn;
        EXPECT_EQ(f.frame().effectsAsrc->mute, !c.effects);
        EXPECT_EQ(audio.countPlays("menuIn"), c.effects ? 1u : 0u) << "the start-up sound";
    }
}

TEST(FrameNumbers, TheGameOverMenuShowsTheRunAndKeepsTheBest) {
    FrameFixture f(MiniGameId::StickHero);
    rt::UiText score, diamonds, best;
    f.frame().gameOverCoindDispay = &score;
    // These texts belong to the test and are not part of the scene; the frame only writes through
    // the pointers.
    f.frame().gameOverDiamondDispay = &diamonds;
    f.frame().bestText = &best;
    auto& audio = static_cast<rt::NullAudioDevice&>(f.app.audio());
    struct Run {
        int score, diamonds;
        const char* best;
        bool newBest;
    };
    // Only 5 and 8 beat the best so far. The diamonds also show that StartGame() clears the last
    // run's: the second run adds 2 after a run with 1 and must show 2, not 3.
    for (const Run r : {Run{5, 1, "5", true}, Run{3, 2, "5", false}, Run{0, 0, "5", false}, Run{8, 0, "8", true}}) {
        f.frame().StartGame();
        f.frame().setScore(r.score);
        f.frame().addDiamonds(r.diamonds);
        f.endRun();
        EXPECT_EQ(score.text, std::to_string(r.score));
        EXPECT_EQ(diamonds.text, std::to_string(r.diamonds));
        EXPECT_EQ(best.text, r.best);
        EXPECT_EQ(f.shown("NewBest"), r.newBest) << r.score;
    }
    EXPECT_EQ(f.app.prefs().getInt("bestStickHerooo"), 8);
    EXPECT_FALSE(f.app.prefs().hasUnflushedChanges());
    // One for the run with 5 and one for the run with 8.
    EXPECT_EQ(audio.countPlays("newBest"), 2u);
}

TEST(FrameNumbers, GamesThatShowATenthOfTheScoreAsDiamonds) {
    FrameFixture f(MiniGameId::Stack);
    rt::UiText diamonds;
    f.frame().gameOverDiamondDispay = &diamonds;
    f.frame().StartGame();
    f.frame().setScore(37);
    f.frame().addDiamonds(9);
    f.endRun();
    // 37 / 10 is cut down to 3, and the 9 collected diamonds are not shown.
    EXPECT_EQ(diamonds.text, "3");
}

TEST(FrameWatchVideo, StackHidesItsButtonHalfASecondAfterAPress) {
    FrameFixture f(MiniGameId::Stack);
    f.frame().StartGame();
    f.endRun();
    ASSERT_TRUE(f.shown("WatchVideoButton"));
    f.frame().WatchVideo();
    // 0.4 seconds falls before the half second and 0.4 + 0.2 = 0.6 after it.
    f.harness.advance(0.4);
    EXPECT_TRUE(f.shown("WatchVideoButton"));
    f.harness.advance(0.2);
    EXPECT_FALSE(f.shown("WatchVideoButton"));
    EXPECT_FALSE(f.shown("WatchVideoText"));
    // The next game over offers it again.
    f.frame().StartGame();
    f.endRun();
    EXPECT_TRUE(f.shown("WatchVideoButton"));

    FrameFixture stick(MiniGameId::StickHero);
    stick.frame().StartGame();
    stick.endRun();
    stick.frame().WatchVideo();
    stick.harness.advance(1);
    EXPECT_TRUE(stick.shown("WatchVideoButton")) << "StickHero's press does nothing";
}

TEST(FrameKeyboard, SpaceAndEnterPressStartAndReplay) {
    FrameFixture f(MiniGameId::StickHero);
    auto& start = f.app.scene().createObject("StartButton");
    auto& replay = f.app.scene().createObject("ReplayButton");
    int starts = 0, replays = 0;
    start.addComponent<rt::UiButton>().onClick.addListener([&] { ++starts; });
    replay.addComponent<rt::UiButton>().onClick.addListener([&] { ++replays; });
    f.frame().startButton = start.id();
    f.frame().replayButton = replay.id();
    // Each press is held for one frame and released for one, so the next call counts as a new
    // press.
    auto key = [&](rt::Key k) {
        f.app.input().keyDown(k);
        f.harness.frames(1);
        f.app.input().keyUp(k);
        f.harness.frames(1);
    };
    key(rt::Key::Space);
    EXPECT_EQ(starts, 1);
    f.frame().StartGame();
    key(rt::Key::Enter);
    // The sum is still the 1 from the Space press, so Enter reached neither button.
    EXPECT_EQ(starts + replays, 1) << "nothing to press in play";
    f.endRun();
    key(rt::Key::Enter);
    EXPECT_EQ(replays, 1);
    // Over the game-over menu the back key opens the exit menu, which must keep Space from the
    // replay button below it.
    f.harness.back();
    key(rt::Key::Space);
    EXPECT_EQ(replays, 1) << "the exit menu is in the way";
}

}  // namespace
