/*
 * Starts the game's scenes in a headless app and checks what a player would find there. A fixture
 * registers all the content on a recording host, and the harness then runs the clock so that start
 * sequences and scene changes can finish. The table of mini-games drives the general checks, while
 * Stick Hero and the main scene's hub get closer ones. Two lookups are set against each other
 * throughout: the scene's own find for what shows, and the fixture's search for what exists at
 * all.
 */
#include "content/minigames/mini_game_scenes.h"

#include <gtest/gtest.h>

#include "app/harness.h"
#include "content/content.h"
#include "host/recording_host.h"
#include "minigames/mini_game_frame.h"
#include "minigames/mini_game_scene_script.h"
#include "minigames/mini_game_table.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/ui/ui_button.h"

namespace {

// Every scene of the game, with "mainScene" standing in as an empty scene unless asked for.
struct ContentFixture {
    rt::App app{rt::headlessOptions()};
    // Not owned: the app takes the host over in the constructor, and this pointer stays for
    // reading its record of calls.
    host::RecordingHost* host = nullptr;
    app::Harness harness{app};

    explicit ContentFixture(bool realMainScene = false) {
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        host = recording.get();
        app.setHost(std::move(recording));
        content::registerContent(app);
        if (!realMainScene) app.scenes().add({"mainScene", 1, [](rt::Scene&) {}, {}, {}});
    }

    // The object of that name anywhere in the scene, hidden or not.
    rt::GameObject* anyNamed(std::string_view name) {
        // Walks the tree with its own stack, from the roots through all children, without asking
        // whether an object is active. If several share the name, the first one reached is
        // returned.
        std::vector<rt::Transform*> open(app.scene().roots().begin(), app.scene().roots().end());
        while (!open.empty()) {
            rt::Transform* t = open.back();
            open.pop_back();
            if (t->gameObject().name() == name) return &t->gameObject();
            for (rt::Transform* child : t->children()) open.push_back(child);
        }
        return nullptr;
    }
};

TEST(MiniGameScenes, EveryGameHasItsSceneUnderItsNameAndBuildIndex) {
    ContentFixture f;
    for (const minigames::MiniGameRow& row : minigames::miniGameRows()) {
        const rt::SceneDef* byName = f.app.scenes().find(row.scene);
        ASSERT_NE(byName, nullptr) << row.scene;
        // Both lookups must give the very same definition, so a build index that leads to another
        // game's scene fails here.
        EXPECT_EQ(f.app.scenes().find(row.buildIndex), byName) << row.scene;
    }
}

// Each game opens on its start menu, turned the way its row says, with the frame's menus.
TEST(MiniGameScenes, EveryGameOpensOnItsStartMenuInItsOrientation) {
    for (const minigames::MiniGameRow& row : minigames::miniGameRows()) {
        // A new app for each row, so no orientation or saved setting carries over from the game
        // before.
        ContentFixture f;
        ASSERT_TRUE(f.app.startScene(row.scene)) << row.scene;
        f.harness.advance(0.5);
        EXPECT_EQ(f.app.screen().orientation(), row.orientation) << row.scene;
        for (const char* menu : {"StartMenu", "GameMenu", "ExitMenu", "GameOverMenu"})
            EXPECT_NE(f.anyNamed(menu), nullptr) << row.scene << ": " << menu;
        // The search above also accepts hidden menus; this lookup shows that the start menu is the
        // one open.
        EXPECT_NE(f.app.scene().find("StartMenu"), nullptr) << row.scene << ": the start menu shows";
    }
}

TEST(MiniGameScenes, StickHeroHasTheObjectsEveryGameShares) {
    ContentFixture f;
    f.app.startScene("StickHerooo");
    f.harness.advance(0.5);
    for (const char* name : {"StartMenu", "GameMenu", "ExitMenu", "GameOverMenu", "SecondChanceMenu", "StartButton",
                             "ResumeButton", "ExitHome", "GameOverHome", "ReplayButton", "WatchVideoButton", "ContinueButton",
                             "ScoreText", "GameOverScore", "GameOverDiamonds", "Player", "Stick", "Tip", "Diamond", "Platform",
                             "PlatformEnd", "Bonus", "Pozadina"})
        EXPECT_NE(f.anyNamed(name), nullptr) << name;
    EXPECT_EQ(f.app.screen().orientation(), rt::Orientation::Portrait);
    EXPECT_NE(f.app.scene().find("StartMenu"), nullptr);
    // The cover was found by the search above, so it still exists; a null here means it is hidden,
    // not missing.
    EXPECT_EQ(f.app.scene().find("Pozadina"), nullptr) << "the cover goes with the start sequence";
}

TEST(MiniGameScenes, TheMainScenesHubPanelsLaunchTheirGames) {
    ContentFixture f(true);
    // Must be set before the scene starts, for the hub to be open over the splash.
    f.app.prefs().setInt("upaliMGames", 1);
    f.app.startScene("mainScene");
    f.harness.advance(1.6);
    ASSERT_NE(f.app.scene().find("MiniGames2"), nullptr) << "opened over the splash";
    auto& hub = *minigames::MiniGameSceneScript::Instance(f.app);
    EXPECT_EQ(hub.buttons.size(), 30u) << "both panels' buttons";
    // The field holds an object's id, not a pointer. The panel is looked up with the search that
    // also reaches hidden objects.
    EXPECT_EQ(hub.MiniGamesGO, f.anyNamed("MiniGames1")->id());
    for (int number = 2; number <= 16; ++number)
        EXPECT_NE(f.app.scene().find("HubButton" + std::to_string(number)), nullptr) << number;
    for (const char* name : {"HubShortcut", "SiblingApp0", "SiblingApp1", "SiblingApp2"})
        EXPECT_NE(f.app.scene().find(name), nullptr) << name;
    ASSERT_TRUE(f.harness.tapObject("HubButton2"));
    // The launch is reported with the tap itself, before the clock moves on, and exactly once.
    EXPECT_EQ(f.host->count("callFlurry", "MiniGameStarted_MENU***StickHero"), 1);
    // The scene changes only as time runs, so the new name and orientation are read after this.
    f.harness.advance(1.1);
    EXPECT_EQ(f.app.scene().name(), "StickHerooo");
    EXPECT_EQ(f.app.screen().orientation(), rt::Orientation::Portrait);
}

}  // namespace
