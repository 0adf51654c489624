#pragma once
// What the frame's tests share: an App with a recording host in which every mini-game's scene is
// a bare stand-in (a controller with its MiniGameFrame and a small game that ends a run when told,
// its menus as plain objects, a camera with a CameraFollow), and "mainScene" an empty scene at
// build index 1. The helpers play a visit as a player would: runs, game overs, replays, home.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "app/harness.h"
#include "host/recording_host.h"
#include "minigames/camera_follow.h"
#include "minigames/mini_game_frame.h"
#include "minigames/mini_game_table.h"
#include "platform/null/headless.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/ui/ui_image.h"

namespace frame_test {

using minigames::MiniGameFrame;
using minigames::MiniGameId;
using minigames::MiniGameRow;

// A game whose runs end when the test says so; it counts what the frame asked of it.
class TestGame : public rt::Component, public minigames::MiniGameRules {
public:
    int records = 0, resets = 0, passes = 0;
    void recordStart() override { ++records; }
    void resetRun() override { ++resets; }
    void GameOver() override {
        ++passes;
        auto* frame = getComponent<MiniGameFrame>();
        frame->playGameOverSound();
        if (!frame->secondChancePass()) frame->showGameOver();
    }
};

inline rt::AudioClipPtr testClip(const char* name) { return rt::makeClip(name, std::vector<float>(64, 0.1f)); }

inline void buildStandIn(rt::Scene& scene, MiniGameId id) {
    auto menu = [&](const char* name) { return scene.createObject(name).id(); };
    auto& camera = scene.createObject("Main Camera");
    camera.addComponent<minigames::CameraFollow>();
    auto& audio = scene.createObject("Audio");
    auto& effects = audio.addComponent<rt::AudioSource>();
    effects.playOnAwake = false;
    auto& musicObject = scene.createObject("Music");
    auto& music = musicObject.addComponent<rt::AudioSource>();
    music.clip = testClip("music");
    music.loop = true;
    music.playOnAwake = false;
    auto& controller = scene.createObject("Controller");
    auto& frame = controller.addComponent<MiniGameFrame>(id);
    controller.addComponent<TestGame>();
    frame.startMenu = menu("StartMenu");
    frame.gameMenu = menu("GameMenu");
    frame.exitMenu = menu("ExitMenu");
    frame.gameOverMenu = menu("GameOverMenu");
    frame.secondChanceMenu = menu("SecondChanceMenu");
    frame.watchVideoButton = menu("WatchVideoButton");
    frame.watchVideoText = menu("WatchVideoText");
    frame.newBestBadge = menu("NewBest");
    auto& fill = scene.createObject("SecondChanceFill");
    frame.secondChanceFill = &fill.addComponent<rt::UiImage>();
    frame.effectsAsrc = &effects;
    frame.musicAsrc = &music;
    frame.clickSound = testClip("click");
    frame.menuInSound = testClip("menuIn");
    frame.gameOverSound = testClip("gameOver");
    frame.newBestSound = testClip("newBest");
}

struct FrameFixture {
    rt::App app{rt::headlessOptions()};
    host::RecordingHost* host = nullptr;
    app::Harness harness{app};
    const MiniGameRow& row;
    int activations = 0;

    explicit FrameFixture(MiniGameId id, std::function<void(rt::PrefsStore&)> stored = {}) : row(minigames::miniGameRow(id)) {
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        host = recording.get();
        app.setHost(std::move(recording));
        // Banner requests count from the first one in these tests.
        ads::AdManager::statics(app).banerCounter = 0;
        if (stored) stored(app.prefs());
        app.scenes().add({"mainScene", minigames::frame_tuning::homeBuildIndex, [](rt::Scene&) {}, {}, {}});
        for (const MiniGameRow& game : minigames::miniGameRows())
            app.scenes().add({std::string(game.scene), game.buildIndex, [id = game.id](rt::Scene& s) { buildStandIn(s, id); }, {}, {}});
        app.listeners().sceneActivated.push_back([this](const std::string&) { ++activations; });
        app.startScene(std::string(row.scene));
        harness.advance(0.5);
    }

    MiniGameFrame& frame() { return *app.scene().findObjectOfType<MiniGameFrame>(); }
    TestGame& game() { return *app.scene().findObjectOfType<TestGame>(); }
    bool shown(const char* name) { return app.scene().find(name) != nullptr; }
    int interstitials() const { return host->count("Eclipse_Reklame"); }
    int adEvents() const { return host->count("callFlurry", "MiniGameADS***" + std::string(row.adLabel)); }
    int startEvents() const { return host->count("callFlurry_single", "MiniGameStarted: " + std::string(row.analyticsName)); }

    // A run ends (the game's game over, and the second-chance step where there is one).
    void endRun() {
        game().GameOver();
        harness.advance(0.2);
    }
    // What the game-over menu's replay button does, and the new scene's start where it reloads.
    void replay() {
        if (row.replaysByReload()) frame().Replay();
        else frame().StartGame();
        harness.advance(0.5);
        // A reload back to the start panel waits for the player's press.
        if (row.replay == minigames::ReplayKind::ReloadToStartPanel) frame().StartGame();
    }
};

}  // namespace frame_test
