/*
 * Checks the hub that opens the minigames, in a small main scene built in code, with a recording
 * host that counts the banner and analytics calls. HubFixture prepares the host, stored
 * preferences and scenes before it starts the main scene, because the hub acts on them from its
 * first frame. The tests then call the hub's methods and advance the clock to just before and just
 * after each delay. The launches table holds the expected outcome of each number and serves both
 * the parameterized test and the check of the hub's own table.
 */
#include "minigames/mini_game_scene_script.h"

#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "app/harness.h"
#include "host/recording_host.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/ui/ui_button.h"

namespace {

using minigames::MiniGameSceneScript;

// A main scene of two hub panels of buttons around one hub, and every scene the hub opens.
struct HubFixture {
    rt::App app{rt::headlessOptions()};
    // Points into the host that the app owns after setHost, so it is valid only as long as the app
    // keeps that host.
    host::RecordingHost* host = nullptr;
    app::Harness harness{app};
    int buttonsPerPanel = 3;

    explicit HubFixture(std::function<void(rt::PrefsStore&)> stored = {}) {
        // The recording host goes in before the scene starts, otherwise the hub's first banner
        // request would be missed.
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        host = recording.get();
        app.setHost(std::move(recording));
        ads::AdManager::statics(app).banerCounter = 0;
        // Preferences are filled in here because the hub must find them when it starts; a test's
        // own body runs too late for that.
        if (stored) stored(app.prefs());
        app.scenes().add({"mainScene", 1, [this](rt::Scene& scene) { buildMain(scene); }, {}, {}});
        int index = 2;
        // These scenes stay empty: the tests look only at which name is loaded.
        for (const char* scene : {"StickHerooo", "StackScene", "PongMini", "SpaceShooter", "FootballScene", "SnakeVsBlock",
                                  "ChillySki", "BallShoot", "CubeEscape", "DropTheBall", "GeometryDash", "BallJump", "KnifeHit",
                                  "MainSceneJigsaw"})
            app.scenes().add({scene, index++, [](rt::Scene&) {}, {}, {}});
        app.screen().setOrientation(rt::Orientation::Portrait);
        // Stopped time and the portrait screen above are what the hub has to undo on its first
        // run.
        app.clock().setTimeScale(0);
        app.startScene("mainScene");
        harness.frames(1);
    }

    void buildMain(rt::Scene& scene) {
        auto& hub = scene.createObject("MiniGameHub").addComponent<MiniGameSceneScript>();
        for (int panel = 1; panel <= 2; ++panel) {
            auto& root = scene.createObject("MiniGames" + std::to_string(panel));
            // The hub is given the first panel alone, though it holds the buttons of both.
            if (panel == 1) hub.MiniGamesGO = root.id();
            for (int i = 0; i < buttonsPerPanel; ++i) {
                // Names start again at HubButton2 in the second panel, so they are not unique; the
                // buttons are told apart by id.
                auto& button = scene.createObject("HubButton" + std::to_string(i + 2), &root.transform());
                // Buttons start locked, so finding them interactable later proves that the hub
                // unlocked them.
                button.addComponent<rt::UiButton>().interactable = false;
                hub.buttons.push_back(button.id());
            }
            root.setActive(false);
        }
    }

    MiniGameSceneScript& hub() { return *MiniGameSceneScript::Instance(app); }
    // This and allInteractable are not opposites: with some buttons locked and some not, this is
    // true and the other false. A full lock is therefore checked with this one, a full unlock with
    // the other.
    bool anyInteractable() {
        for (rt::ObjectId id : hub().buttons)
            if (app.scene().resolve(id)->getComponent<rt::UiButton>()->interactable) return true;
        return false;
    }
    bool allInteractable() {
        for (rt::ObjectId id : hub().buttons)
            if (!app.scene().resolve(id)->getComponent<rt::UiButton>()->interactable) return false;
        return true;
    }
};

struct Launch {
    int number;
    const char* label;
    const char* scene;
    int shows, hides;  // banner requests the press makes
};

// Numbers 7 and 13 open the same scene under different labels, so a scene name does not identify a
// launch.
const Launch launches[] = {
    {2, "StickHero", "StickHerooo", 1, 0},        {3, "Stack", "StackScene", 0, 1},
    {4, "Pong", "PongMini", 0, 1},                {5, "SpaceDefender", "SpaceShooter", 0, 1},
    {6, "Football", "FootballScene", 0, 1},       {7, "SnakeVBlock", "SnakeVsBlock", 0, 0},
    {8, "ChillySki", "ChillySki", 0, 0},          {9, "BallShoot", "BallShoot", 1, 0},
    {10, "CubeEscape", "CubeEscape", 1, 0},       {11, "DropTheBall", "DropTheBall", 0, 0},
    {12, "GeometryDash", "GeometryDash", 1, 0},   {13, "SnakeVsBlock", "SnakeVsBlock", 0, 0},
    {14, "BallJump", "BallJump", 0, 0},           {15, "KnifeHit", "KnifeHit", 1, 0},
    {16, "JigsawMiniGame", "MainSceneJigsaw", 1, 0},
};

class HubLaunch : public testing::TestWithParam<Launch> {};

TEST_P(HubLaunch, LocksTheHubTellsTheHostAndLoadsItsSceneASecondLater) {
    const Launch& l = GetParam();
    HubFixture f;
    // Passes the half second after which the hub unlocks its buttons and asks for its second
    // banner, so neither falls inside the counts below.
    f.harness.advance(0.6);
    ASSERT_TRUE(f.allInteractable());
    // The hub has already asked for banners by itself, so the press is judged by the difference.
    const int shows = f.host->count("ShowBanner"), hides = f.host->count("HideBanner");
    f.hub().call("LoadScene", l.number);
    EXPECT_EQ(f.hub().miniGameName, l.label);
    EXPECT_EQ(f.hub().whichScene, l.scene);
    EXPECT_EQ(f.host->count("ShowBanner") - shows, l.shows);
    EXPECT_EQ(f.host->count("HideBanner") - hides, l.hides);
    EXPECT_EQ(f.host->count("callFlurry", std::string("MiniGameStarted_MENU***") + l.label), 1) << "sent at the press";
    EXPECT_FALSE(f.anyInteractable());
    // The load is due one second after the press: at 0.9 the main scene is still there, at 1.1 it
    // is gone.
    f.harness.advance(0.9);
    EXPECT_EQ(f.app.scene().name(), "mainScene");
    f.harness.advance(0.2);
    EXPECT_EQ(f.app.scene().name(), l.scene);
}

// Test names must be unique, so they are made from the number; the scene shared by 7 and 13 would
// clash.
INSTANTIATE_TEST_SUITE_P(EveryButton, HubLaunch, testing::ValuesIn(launches),
                         [](const testing::TestParamInfo<Launch>& info) { return "Number" + std::to_string(info.param.number); });

TEST(Hub, TheLaunchTableHasEveryNumberFrom2To16) {
    const auto table = minigames::hubLaunches();
    ASSERT_EQ(table.size(), std::size(launches));
    for (const Launch& l : launches) {
        const minigames::HubLaunch* launch = minigames::hubLaunch(l.number);
        ASSERT_NE(launch, nullptr) << l.number;
        EXPECT_EQ(launch->scene, l.scene);
    }
    EXPECT_EQ(minigames::hubLaunch(1), nullptr);
    EXPECT_EQ(minigames::hubLaunch(17), nullptr);
}

// The two launches differ in when they save: number 9 flushes its flag at once, number 15 leaves
// its count pending. Each gets its own app, so the unflushed state of one can't affect the other.
TEST(Hub, BallShootAndKnifeHitLaunchesPrepareTheirStoredFlags) {
    HubFixture ball;
    ball.hub().LoadScene(9);
    EXPECT_TRUE(MiniGameSceneScript::statics(ball.app).prviUlazUIgru);
    EXPECT_EQ(ball.app.prefs().getInt("prviUlazStanje"), 1);
    EXPECT_FALSE(ball.app.prefs().hasUnflushedChanges()) << "flushed before the scene loads";

    HubFixture knife;
    knife.hub().LoadScene(15);
    EXPECT_EQ(knife.app.prefs().getInt("noOfStartsKH"), 1);
    EXPECT_TRUE(knife.app.prefs().hasUnflushedChanges()) << "not flushed here";
}

TEST(Hub, ANumberWithoutAGameOnlyLocksTheButtons) {
    HubFixture f;
    // Without this wait the buttons would still be locked from the start and the check below would
    // prove nothing.
    f.harness.advance(0.6);
    f.hub().LoadScene(42);
    EXPECT_FALSE(f.anyInteractable());
    EXPECT_EQ(f.host->count("callFlurry"), 0);
    f.harness.advance(1.5);
    EXPECT_EQ(f.app.scene().name(), "mainScene");
}

TEST(Hub, WakesTheWorldAndUnlocksHalfASecondAfterItsFirstRun) {
    HubFixture f;
    EXPECT_EQ(f.app.clock().timeScale(), 1) << "a game left from its pause arrives with time stopped";
    EXPECT_EQ(f.app.screen().orientation(), rt::Orientation::Landscape);
    EXPECT_EQ(f.hub().tapCount, 0);
    // The first request comes with the hub's first run, the second by the time the buttons unlock.
    EXPECT_EQ(f.host->count("ShowBanner"), 1);
    EXPECT_FALSE(f.anyInteractable());
    f.harness.advance(0.4);
    EXPECT_FALSE(f.anyInteractable());
    f.harness.advance(0.2);
    EXPECT_TRUE(f.allInteractable());
    EXPECT_EQ(f.host->count("ShowBanner"), 2);
}

TEST(Hub, TheHiddenShortcutOpensCubeEscapeOnTheTwentiethPress) {
    HubFixture f;
    for (int i = 0; i < 19; ++i) f.hub().LoadCubeJump();
    f.harness.frames(1);
    EXPECT_EQ(f.app.scene().name(), "mainScene");
    // The twentieth press loads within a frame, without the one-second wait of a normal launch.
    f.hub().LoadCubeJump();
    f.harness.frames(1);
    EXPECT_EQ(f.app.scene().name(), "CubeEscape");
    EXPECT_EQ(f.host->count("callFlurry"), 0) << "no analytics on the way";
}

TEST(Hub, CheckForMiniGamesOpensThePanelOnAFreshInstall) {
    HubFixture fresh;
    // With nothing stored, the raised flag opens the panel after about a second and is then
    // cleared. The panel starts inactive and find does not return it until it is opened.
    MiniGameSceneScript::statics(fresh.app).upaliMGames = 1;
    fresh.hub().checkForminiGames();
    fresh.harness.advance(0.9);
    EXPECT_EQ(fresh.app.scene().find("MiniGames1"), nullptr);
    fresh.harness.advance(0.2);
    EXPECT_NE(fresh.app.scene().find("MiniGames1"), nullptr);
    EXPECT_EQ(MiniGameSceneScript::statics(fresh.app).upaliMGames, 0);

    // A stored 0 is enough to keep the panel closed, even well after the delay.
    HubFixture seen([](rt::PrefsStore& prefs) { prefs.setInt("upaliMGames", 0); });
    seen.hub().checkForminiGames();
    seen.harness.advance(1.5);
    EXPECT_EQ(seen.app.scene().find("MiniGames1"), nullptr);
}

TEST(Hub, ASecondHubDestroysItself) {
    HubFixture f;
    auto& second = f.app.scene().createObject("SecondHub");
    second.addComponent<MiniGameSceneScript>();
    // The frame lets the second hub notice the first and be removed; Instance must still give the
    // first.
    f.harness.frames(1);
    EXPECT_EQ(f.hub().gameObject().name(), "MiniGameHub");
    EXPECT_EQ(f.app.scene().find("SecondHub"), nullptr);
}

TEST(Hub, CrossPromotionButtonsNameTheirApp) {
    HubFixture f;
    const auto apps = minigames::siblingApps();
    ASSERT_FALSE(apps.empty());
    for (size_t i = 0; i < apps.size(); ++i) f.hub().OpenSiblingApp(static_cast<int>(i));
    for (const auto& sibling : apps)
        EXPECT_EQ(f.host->count("callFlurry", "ClickToInstall***" + std::string(sibling.label)), 1);
    // An index one past the end must be ignored, so the total below stays at one call per app.
    f.hub().OpenSiblingApp(static_cast<int>(apps.size()));
    EXPECT_EQ(f.host->count("callFlurry"), static_cast<int>(apps.size()));
}

TEST(Hub, GoingBackRaisesTheFlagAndItsStoredTwin) {
    HubFixture f;
    MiniGameSceneScript::raiseHubFlag(f.app);
    EXPECT_EQ(MiniGameSceneScript::statics(f.app).upaliMGames, 1);
    EXPECT_EQ(f.app.prefs().getInt("upaliMGames"), 1);
    // The stored copy is already flushed when the call returns, so it does not depend on a later
    // save.
    EXPECT_FALSE(f.app.prefs().hasUnflushedChanges());
}

}  // namespace
