#include "shell/the_game.h"

#include <gtest/gtest.h>

#include "app/harness.h"
#include "host/recording_host.h"
#include "platform/null/null_audio_device.h"
#include "runtime/app.h"
#include "runtime/audio_source.h"
#include "runtime/synth_presets.h"
#include "shell/button_start.h"
#include "shell/menu_holder_s.h"
#include "shell/sli_slow_tools.h"

namespace {

using shell::_TheGame;

constexpr const char* panelNames[] = {"MoreGames1", "MoreGames2", "privacy1", "privacy2", "MiniGames1",
                                      "MiniGames2", "NoVideoPanel", "ExitPanel"};

// A main scene of plain objects around the controller: every panel, the two menu roots, the
// stage's canvas and a "ToyInst" template that builds an empty stage.
struct GameFixture {
    rt::App app;
    host::RecordingHost* host = nullptr;
    app::Harness harness{app};

    explicit GameFixture(std::function<void(rt::PrefsStore&)> stored = {}) {
        if (stored) stored(app.prefs());
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        host = recording.get();
        app.setHost(std::move(recording));
        app.templates().add("ToyInst", [](rt::Scene& scene, rt::Transform* parent) -> rt::GameObject& {
            return scene.createObject("ToyInst", parent);
        });
        app.scenes().add({"mainScene", 1, [](rt::Scene& scene) {
                              auto& root = scene.createObject("_TheGame");
                              auto& game = root.addComponent<_TheGame>();
                              auto& click = scene.createObject("Click", &root.transform());
                              game.audSrc = &click.addComponent<rt::AudioSource>();
                              game.audSrc->clip = rt::sounds::buttonTap();
                              game.audSrc->playOnAwake = false;
                              auto panel = [&](const char* name) {
                                  auto& object = scene.createObject(name);
                                  object.setActive(false);
                                  return object.id();
                              };
                              game.MoreGames1 = panel("MoreGames1");
                              game.MoreGames2 = panel("MoreGames2");
                              game.privacy1 = panel("privacy1");
                              game.privacy2 = panel("privacy2");
                              game.MiniGames1 = panel("MiniGames1");
                              game.MiniGames2 = panel("MiniGames2");
                              game.NoVideoPanel = panel("NoVideoPanel");
                              game.ExitPanel = panel("ExitPanel");
                              game.InGameCanvas = panel("InGameCanvas");
                              game.SettingsPanel = panel("SettingsPanel");
                              game.menuObj = panel("Menu");
                              game.splashObj = scene.createObject("Splash").id();
                              game.bgd1 = scene.createObject("bgd1").id();
                              game.bgd2 = panel("bgd2");
                              game.bgd3 = panel("bgd3");
                              game.Particle_Media_Effect = {panel("Overlay1"), panel("Overlay2")};
                          }, {}});
        app.startScene("mainScene");
        harness.frames(2);
    }

    _TheGame& game() { return *_TheGame::Instance(); }
    _TheGame::Statics& statics() { return _TheGame::statics(app); }
    bool active(const char* name) { return app.scene().find(name) != nullptr; }
    void open(const char* name) {
        for (auto* t : app.scene().roots())
            if (t->gameObject().name() == name) t->gameObject().setActive(true);
    }
    size_t clicks() {
        return static_cast<rt::NullAudioDevice&>(app.audio()).countPlays(game().audSrc->clip->name);
    }
    int calls(std::string_view method) { return host->count(method); }
    int calls(std::string_view method, std::string_view text) { return host->count(method, text); }
    // Sets the level as a button would and lets the level step finish.
    void goTo(int level) {
        statics().MenuInt = level;
        statics().changeMenu = true;
        harness.advance(0.5);
    }
};

TEST(TheGame, StartsAtTheSplashWithTheDefaultChoices) {
    GameFixture f;
    EXPECT_EQ(&f.game(), f.statics().Instance);
    EXPECT_EQ(f.statics().MenuInt, 0);
    EXPECT_TRUE(f.active("Splash"));
    EXPECT_FALSE(f.active("Menu"));
    EXPECT_FALSE(f.active("InGameCanvas"));
    EXPECT_TRUE(f.game().backg1 && !f.game().backg2 && !f.game().backg3);
    EXPECT_TRUE(f.game().peff0 && !f.game().peff1 && !f.game().peff2);
    EXPECT_FALSE(f.statics().buildBo);
}

TEST(TheGame, ASecondControllerDestroysItself) {
    GameFixture f;
    auto& second = f.app.scene().createObject("Second");
    second.addComponent<_TheGame>();
    f.harness.frames(1);
    EXPECT_EQ(f.statics().Instance->gameObject().name(), "_TheGame");
    EXPECT_EQ(f.app.scene().find("Second"), nullptr);
}

TEST(TheGame, TheBackKeyClosesOnePanelPerPressInTheCascadeOrder) {
    GameFixture f;
    for (const char* name : panelNames) f.open(name);
    f.statics().MenuInt = 2;
    // The exit panel outlasts the menu levels: it closes only once the level is back at 0.
    const char* expected[] = {"MoreGames1", "MoreGames2", "privacy1", "privacy2", "MiniGames1", "MiniGames2",
                              "NoVideoPanel", "level 1", "level 0", "ExitPanel"};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const std::string_view step = expected[i];
        const size_t before = f.clicks();
        const int level = f.statics().MenuInt;
        f.harness.back();
        if (step.starts_with("level")) EXPECT_EQ(f.statics().MenuInt, level - 1) << step;
        else EXPECT_FALSE(f.active(expected[i])) << step;
        EXPECT_EQ(f.statics().MenuInt == level, !step.starts_with("level")) << step;
        for (size_t later = i + 1; later < std::size(expected); ++later)
            if (!std::string_view(expected[later]).starts_with("level"))
                EXPECT_TRUE(f.active(expected[later])) << expected[later] << " closed too early, at " << step;
        EXPECT_EQ(f.clicks(), before + 1) << step;
        f.harness.frames(1);
    }
    for (const char* name : panelNames) EXPECT_FALSE(f.active(name)) << name;
    EXPECT_EQ(f.calls("show_custom_exit"), 0) << "no panel-closing press opens the host's exit dialog";
    f.harness.back();
    EXPECT_EQ(f.calls("show_custom_exit"), 1);
    EXPECT_EQ(f.calls("callFlurry_single", "Exit banner  Back Button"), 1);
}

TEST(TheGame, ClosingTheHubPanelsByBackResetsTheHubFlag) {
    for (const char* hub : {"MiniGames1", "MiniGames2"}) {
        GameFixture f([](rt::PrefsStore& prefs) { prefs.setInt("upaliMGames", 0); });
        f.open(hub);
        f.app.prefs().setInt("upaliMGames", 1);
        f.harness.back();
        EXPECT_FALSE(f.active(hub));
        EXPECT_EQ(f.app.prefs().getInt("upaliMGames"), 0) << hub;
        EXPECT_EQ(f.statics().upaliMGames, 0) << hub;
    }
}

TEST(TheGame, BackFromTheStageCountsAReturnToTheCarousel) {
    GameFixture f;
    auto& menu = f.app.shared().get<shell::menuHolderS::Statics>();
    menu.ShowLockedWeapons = 4;
    menu.CanShowIntRew = false;
    f.goTo(2);
    f.harness.back();
    EXPECT_EQ(f.statics().MenuInt, 1);
    EXPECT_EQ(menu.ClickedBackBtn, 1);
    EXPECT_EQ(menu.ShowLockedWeapons, 0);
    EXPECT_TRUE(menu.CanShowIntRew);
    f.harness.back();
    EXPECT_EQ(f.statics().MenuInt, 0);
    EXPECT_EQ(menu.ClickedBackBtn, 1) << "going back to the splash is no return to the carousel";
}

TEST(TheGame, TheStageExistsOnlyAtLevelTwoAndAppearsUnderTheController) {
    GameFixture f;
    f.statics().MenuInt = 2;
    f.statics().changeMenu = true;
    f.harness.frames(1);
    EXPECT_TRUE(f.active("InGameCanvas"));
    EXPECT_FALSE(f.active("Splash"));
    auto* stage = f.app.scene().find("ToyInst(Clone)");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->transform().parent(), &f.game().transform());

    f.game().BackFunction();
    EXPECT_EQ(f.statics().MenuInt, 1);
    f.harness.advance(0.5);
    EXPECT_FALSE(f.active("ToyInst(Clone)"));
    EXPECT_FALSE(f.active("InGameCanvas"));
    EXPECT_TRUE(f.active("Menu"));
    EXPECT_EQ(f.app.shared().get<shell::menuHolderS::Statics>().ClickedBackBtn, 1);
}

TEST(TheGame, EverySecondStageEntryShowsAnInterstitial) {
    GameFixture f;
    std::vector<int> shown;
    for (int entry = 1; entry <= 5; ++entry) {
        const int before = f.calls("Eclipse_Reklame");
        f.goTo(2);
        shown.push_back(f.calls("Eclipse_Reklame") - before);
        EXPECT_EQ(f.app.prefs().getInt("AdCounter"), entry % 2) << entry;
        f.goTo(1);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1, 0}));
    EXPECT_EQ(f.calls("callFlurry_single", "reklama_Home_NaDrugiUlaz"), 2);
}

TEST(TheGame, TheCadenceGoesOnFromTheStoredCounter) {
    GameFixture f([](rt::PrefsStore& prefs) { prefs.setInt("AdCounter", 1); });
    f.goTo(2);
    EXPECT_EQ(f.calls("Eclipse_Reklame"), 1) << "the first entry after one stored entry is the second";
    EXPECT_EQ(f.app.prefs().getInt("AdCounter"), 0);
}

TEST(TheGame, TheStageHidesTheBannerAgainAfterItsEntry) {
    GameFixture f;
    f.goTo(2);
    const int before = f.calls("HideBanner");
    f.harness.advance(2.0);
    EXPECT_EQ(f.calls("HideBanner") - before, 2) << "the delayed hides at 0.75 s and 2 s";
}

TEST(TheGame, TheCarouselOpensTheHubAfterTheSeventhAndNineteenthChoice) {
    const struct {
        int used;
        bool hub;
    } cases[] = {{6, false}, {7, true}, {8, false}, {19, true}, {20, false}};
    for (const auto& c : cases) {
        GameFixture f;
        f.app.shared().get<shell::buttonStart::Statics>().NoOfUsedWeaponsEVER = c.used;
        f.goTo(1);
        EXPECT_EQ(f.active("MiniGames1"), c.hub) << c.used;
    }
}

TEST(TheGame, TheFirstRunOpensTheHubAndTheEffectsPanelAfterOneSecond) {
    GameFixture f([](rt::PrefsStore& prefs) { prefs.setInt("upaliMGames", 1); });
    EXPECT_FALSE(f.active("MiniGames2"));
    f.harness.advance(1.0);
    EXPECT_TRUE(f.active("MiniGames2")) << "over the splash";
    EXPECT_EQ(f.statics().upaliMGames, 0);
    EXPECT_TRUE(f.game().animIsOn);
    EXPECT_EQ(f.app.prefs().getInt("animIsOn"), 1);
}

TEST(TheGame, AStoredEffectsPanelStateKeepsThePanelShut) {
    GameFixture f([](rt::PrefsStore& prefs) {
        prefs.setInt("upaliMGames", 1);
        prefs.setInt("animIsOn", 0);
    });
    f.harness.advance(1.1);
    EXPECT_FALSE(f.game().animIsOn);
}

TEST(TheGame, ClosingTheSettingsStoresTheSliderSpeedAndAppliesTheChoices) {
    GameFixture f;
    f.goTo(2);
    f.game().settingsFunction();
    EXPECT_TRUE(f.active("SettingsPanel"));
    EXPECT_FLOAT_EQ(f.game().transform().localPosition().x, -50);
    shell::sli_slow_tools::statics(f.app).nestoFlt = 10;
    f.game().Background3();
    f.game().Efekti2();
    f.game().settingsOff();
    EXPECT_FALSE(f.active("SettingsPanel"));
    EXPECT_FLOAT_EQ(f.game().transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(f.app.prefs().getFloat("timeScaleTmp"), 0.5f);
    f.harness.frames(3);
    EXPECT_DOUBLE_EQ(f.app.clock().timeScale(), 0.5);
    EXPECT_TRUE(f.active("bgd3"));
    EXPECT_FALSE(f.active("bgd1"));
    EXPECT_TRUE(f.active("Overlay2"));
    EXPECT_FALSE(f.active("Overlay1"));
    f.goTo(1);
    EXPECT_DOUBLE_EQ(f.app.clock().timeScale(), 1) << "the carousel always runs at full speed";
}

TEST(TheGame, TheSwitchesFlip) {
    GameFixture f;
    f.game().VibrationFun();
    EXPECT_TRUE(f.statics().vibrateB);
    f.game().BuildFun();
    EXPECT_TRUE(f.statics().buildBo);
    EXPECT_TRUE(f.statics().buildBChanged);
    f.game().BuildFun();
    EXPECT_FALSE(f.statics().buildBo);
    EXPECT_FALSE(f.statics().buildBChanged);
}

TEST(TheGame, DestroyResidueRemovesEveryEffectObject) {
    GameFixture f;
    f.app.scene().createObject("MuzzleEffect");
    auto& holder = f.app.scene().createObject("Holder");
    f.app.scene().createObject("ShellEffect(Clone)", &holder.transform());
    f.app.scene().createObject("Keeper");
    f.game().destroyResidue();
    f.harness.frames(1);
    EXPECT_FALSE(f.active("MuzzleEffect"));
    EXPECT_FALSE(f.active("ShellEffect(Clone)"));
    EXPECT_TRUE(f.active("Keeper"));
    EXPECT_TRUE(f.active("Holder"));
}

}  // namespace
