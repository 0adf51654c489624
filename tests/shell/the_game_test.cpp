/*
 * Checks the controller that moves the player between the splash (level 0), the weapon carousel
 * (level 1) and the stage (level 2), along with its panels, back key, adverts, settings and music.
 * The first tests use a scene of plain named objects, where just the controller's own logic can
 * show or hide something; the later ones use the main scene as the game builds it and tap its real
 * buttons. Both fixtures record the calls made to the host, and tests compare counts before and
 * after a step. Level changes and removals finish in later frames, so a test lets time run between
 * an action and its check.
 */
#include "shell/the_game.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "kit/scene_fixture.h"
#include "content/main/main_scene.h"
#include "host/recording_host.h"
#include "host/store_links.h"
#include "platform/null/null_audio_device.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/log.h"
#include "content/sounds/synth_presets.h"
#include "shell/button_start.h"
#include "shell/menu_holder_s.h"
#include "shell/sli_slow_tools.h"
#include "shell/splash_sc.h"

namespace {

using shell::_TheGame;

// For opening the panels together and checking that they all closed. The order in which back
// closes them is written out in the cascade test.
constexpr const char* panelNames[] = {"MoreGames1", "MoreGames2", "privacy1", "privacy2", "MiniGames1",
                                      "MiniGames2", "NoVideoPanel", "SettingsPanel", "ExitPanel"};

// A main scene of plain objects around the controller: every panel, the two menu roots, the
// stage's canvas and a "ToyInst" template that builds an empty stage.
struct GameFixture : kit_test::SceneFixture {
    // By the time this constructor returns the controller has already started, so stored values
    // that should shape its start have to be passed in here; setting them afterwards is too late.
    explicit GameFixture(std::function<void(rt::PrefsStore&)> stored = {}) : SceneFixture({.stored = std::move(stored)}) {
        // Registered before the scene starts, so that the stage can be built from it at level 2.
        // The copy made from it is found as "ToyInst(Clone)".
        app.templates().add("ToyInst", [](rt::Scene& scene, rt::Transform* parent) -> rt::GameObject& {
            return scene.createObject("ToyInst", parent);
        });
        startScene("mainScene", [](rt::Scene& scene) {
            auto& root = scene.createObject("_TheGame");
            auto& game = root.addComponent<_TheGame>();
            auto& click = scene.createObject("Click", &root.transform());
            game.audSrc = &click.addComponent<rt::AudioSource>();
            game.audSrc->clip = content::sounds::buttonTap();
            // With this off the clip sounds only when the controller asks for it, so counting its
            // plays counts clicks.
            game.audSrc->playOnAwake = false;
            // Makes a hidden object and hands back its id, the form in which the controller keeps
            // its panels.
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
            // The menu starts hidden and the splash below starts shown, which is the picture that
            // belongs to level 0.
            game.menuObj = panel("Menu");
            game.splashObj = scene.createObject("Splash").id();
            game.bgd1 = scene.createObject("bgd1").id();
            game.bgd2 = panel("bgd2");
            game.bgd3 = panel("bgd3");
            game.Particle_Media_Effect = {panel("Overlay1"), panel("Overlay2")};
        }, 2);
    }

    // Dereferences without a check, so it is only for use while a controller is alive.
    _TheGame& game() { return *_TheGame::Instance(); }
    _TheGame::Statics& statics() { return _TheGame::statics(app); }
    bool active(const char* name) { return shown(name); }
    // Searches the root objects only, so it can't open a nested panel. A name that matches nothing
    // is passed over silently.
    void open(const char* name) {
        for (auto* t : app.scene().roots())
            if (t->gameObject().name() == name) t->gameObject().setActive(true);
    }
    // Counts by clip name at the null audio device, so another source playing the same clip would
    // be counted as well.
    size_t clicks() {
        return static_cast<rt::NullAudioDevice&>(app.audio()).countPlays(game().audSrc->clip->name);
    }
    int calls(std::string_view method) { return host->count(method); }
    int calls(std::string_view method, std::string_view text) { return host->count(method, text); }
    // Sets the level as a button would and lets the level step finish.
    void goTo(int level) {
        statics().MenuInt = level;
        statics().changeMenu = true;
        // This half second is part of what a caller measures: after goTo(2) the stage has already
        // been entered for 0.5 s.
        harness.advance(0.5);
    }
};

// With nothing stored, just one flag of each group is set: the first background and effect zero.
TEST(TheGame, StartsAtTheSplashWithTheDefaultChoices) {
    GameFixture f;
    EXPECT_EQ(&f.game(), _TheGame::Instance(f.app));
    EXPECT_EQ(f.statics().MenuInt, 0);
    EXPECT_TRUE(f.active("Splash"));
    EXPECT_FALSE(f.active("Menu"));
    EXPECT_FALSE(f.active("InGameCanvas"));
    EXPECT_TRUE(f.game().backg1 && !f.game().backg2 && !f.game().backg3);
    EXPECT_TRUE(f.game().peff0 && !f.game().peff1 && !f.game().peff2);
    EXPECT_FALSE(f.statics().buildBo);
}

// The newcomer removes its whole object, not just its component, and the first controller stays
// the instance. The removal shows after a frame.
TEST(TheGame, ASecondControllerDestroysItself) {
    GameFixture f;
    auto& second = f.app.scene().createObject("Second");
    second.addComponent<_TheGame>();
    f.harness.frames(1);
    EXPECT_EQ(_TheGame::Instance(f.app)->gameObject().name(), "_TheGame");
    EXPECT_EQ(f.app.scene().find("Second"), nullptr);
}

TEST(TheGame, TheBackKeyClosesOnePanelPerPressInTheCascadeOrder) {
    GameFixture f;
    for (const char* name : panelNames) f.open(name);
    // Starting at level 2 makes back step down through both lower levels between the panels.
    f.statics().MenuInt = 2;
    // The exit panel outlasts the menu levels: it closes only once the level is back at 0. The
    // settings panel is the stage's own: it closes before the stage does.
    const char* expected[] = {"MoreGames1", "MoreGames2", "privacy1", "privacy2", "MiniGames1", "MiniGames2",
                              "NoVideoPanel", "SettingsPanel", "level 1", "level 0", "ExitPanel"};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const std::string_view step = expected[i];
        const size_t before = f.clicks();
        // Taken before the press, so that each step is compared with its own starting level.
        const int level = f.statics().MenuInt;
        f.harness.back();
        if (step.starts_with("level")) { EXPECT_EQ(f.statics().MenuInt, level - 1) << step; }
        else EXPECT_FALSE(f.active(expected[i])) << step;
        // Both sides must agree. At "level 1" the level goes from 2 to 1, so "unchanged" is false
        // and "not a level step" is false too; at a panel step both are true. A press that closes
        // a panel and also leaves the screen is caught here.
        EXPECT_EQ(f.statics().MenuInt == level, !step.starts_with("level")) << step;
        // Everything further down the list must still be open, which catches a press that closes
        // two panels at once.
        for (size_t later = i + 1; later < std::size(expected); ++later)
            if (!std::string_view(expected[later]).starts_with("level")) {
                EXPECT_TRUE(f.active(expected[later])) << expected[later] << " closed too early, at " << step;
            }
        EXPECT_EQ(f.clicks(), before + 1) << step;
        f.harness.frames(1);
    }
    for (const char* name : panelNames) EXPECT_FALSE(f.active(name)) << name;
    EXPECT_EQ(f.calls("show_custom_exit"), 0) << "no panel-closing press opens the host's exit dialog";
    // The twelfth press, after eleven steps: at level 0 with no panel left, back finally reaches
    // the host.
    f.harness.back();
    EXPECT_EQ(f.calls("show_custom_exit"), 1);
    EXPECT_EQ(f.calls("callFlurry_single", "Exit banner  Back Button"), 1);
}

TEST(TheGame, ClosingTheHubPanelsByBackResetsTheHubFlag) {
    for (const char* hub : {"MiniGames1", "MiniGames2"}) {
        // Zero keeps the hub from opening by itself, as it does on a first run. The value becomes
        // 1 only after the start, so that the reset by the back key can be seen.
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
    // Values unlike those expected after the return, so that the reset is visible.
    menu.ShowLockedWeapons = 4;
    menu.CanShowIntRew = false;
    f.goTo(2);
    f.harness.back();
    EXPECT_EQ(f.statics().MenuInt, 1);
    EXPECT_EQ(menu.ClickedBackBtn, 1);
    EXPECT_EQ(menu.ShowLockedWeapons, 0);
    EXPECT_TRUE(menu.CanShowIntRew);
    // The second press goes from level 1 to 0 and must leave the count at 1.
    f.harness.back();
    EXPECT_EQ(f.statics().MenuInt, 0);
    EXPECT_EQ(menu.ClickedBackBtn, 1) << "going back to the splash is no return to the carousel";
}

TEST(TheGame, TheStageExistsOnlyAtLevelTwoAndAppearsUnderTheController) {
    GameFixture f;
    // Set by hand instead of through goTo, because the canvas and the stage are expected after a
    // single frame.
    f.statics().MenuInt = 2;
    f.statics().changeMenu = true;
    f.harness.frames(1);
    EXPECT_TRUE(f.active("InGameCanvas"));
    EXPECT_FALSE(f.active("Splash"));
    auto* stage = f.app.scene().find("ToyInst(Clone)");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->transform().parent(), &f.game().transform());

    // The level number changes inside the call; the stage and the screens follow during the time
    // that runs afterwards.
    f.game().BackFunction();
    EXPECT_EQ(f.statics().MenuInt, 1);
    f.harness.advance(0.5);
    EXPECT_FALSE(f.active("ToyInst(Clone)"));
    EXPECT_FALSE(f.active("InGameCanvas"));
    EXPECT_TRUE(f.active("Menu"));
    EXPECT_EQ(f.app.shared().get<shell::menuHolderS::Statics>().ClickedBackBtn, 1);
}

// The stored counter goes 0 to 1 on the first entry and back to 0 on the second, which shows the
// advert. Five entries therefore give 0, 1, 0, 1, 0: two adverts, on entries two and four.
TEST(TheGame, EverySecondStageEntryShowsAnInterstitial) {
    GameFixture f;
    std::vector<int> shown;
    for (int entry = 1; entry <= 5; ++entry) {
        // The host's count only grows, so each entry is measured as a difference.
        const int before = f.calls("Eclipse_Reklame");
        f.goTo(2);
        shown.push_back(f.calls("Eclipse_Reklame") - before);
        EXPECT_EQ(f.app.prefs().getInt("AdCounter"), entry % 2) << entry;
        // Back to the carousel, so that the next round is a new entry to the stage.
        f.goTo(1);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1, 0}));
    EXPECT_EQ(f.calls("callFlurry_single", "reklama_Home_NaDrugiUlaz"), 2);
}

TEST(TheGame, TheCadenceGoesOnFromTheStoredCounter) {
    // One entry left over from an earlier run: the very next one completes the pair and sets the
    // counter back to 0.
    GameFixture f([](rt::PrefsStore& prefs) { prefs.setInt("AdCounter", 1); });
    f.goTo(2);
    EXPECT_EQ(f.calls("Eclipse_Reklame"), 1) << "the first entry after one stored entry is the second";
    EXPECT_EQ(f.app.prefs().getInt("AdCounter"), 0);
}

TEST(TheGame, TheStageHidesTheBannerAgainAfterItsEntry) {
    GameFixture f;
    f.goTo(2);
    // Counted 0.5 s after the entry. Another 2 s takes the clock to 2.5 s, which covers both
    // delayed hides but not the calls made on entering.
    const int before = f.calls("HideBanner");
    f.harness.advance(2.0);
    EXPECT_EQ(f.calls("HideBanner") - before, 2) << "the delayed hides at 0.75 s and 2 s";
}

TEST(TheGame, TheCarouselOpensTheHubAfterTheSeventhAndNineteenthChoice) {
    const struct {
        // The neighbours 6, 8 and 20 show that only the exact numbers open the hub, not every
        // choice from the seventh on.
        int used;
        bool hub;
    } cases[] = {{6, false}, {7, true}, {8, false}, {19, true}, {20, false}};
    for (const auto& c : cases) {
        GameFixture f;
        // Set before the carousel is entered, because entering it is what makes the comparison.
        f.app.shared().get<shell::buttonStart::Statics>().NoOfUsedWeaponsEVER = c.used;
        f.goTo(1);
        EXPECT_EQ(f.active("MiniGames1"), c.hub) << c.used;
    }
}

TEST(TheGame, TheFirstRunOpensTheHubAndTheEffectsPanelAfterOneSecond) {
    GameFixture f([](rt::PrefsStore& prefs) { prefs.setInt("upaliMGames", 1); });
    // Still shut right after the start: the hub appears once a second has passed, with the player
    // still at the splash.
    EXPECT_FALSE(f.active("MiniGames2"));
    f.harness.advance(1.0);
    EXPECT_TRUE(f.active("MiniGames2")) << "over the splash";
    EXPECT_EQ(f.statics().upaliMGames, 0);
    EXPECT_TRUE(f.game().animIsOn);
    EXPECT_EQ(f.app.prefs().getInt("animIsOn"), 1);
}

// A stored 0 is not the same as nothing stored. The first run opens the effects panel only when
// there is no earlier state, so a player who shut it finds it shut.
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
    // Opening the settings moves the controller's object 50 units to the left, and closing them
    // has to bring it back to 0.
    EXPECT_FLOAT_EQ(f.game().transform().localPosition().x, -50);
    // A slider value of 10 has to be stored as half speed, 0.5.
    shell::sli_slow_tools::statics(f.app).nestoFlt = 10;
    f.game().Background3();
    f.game().Efekti2();
    f.game().settingsOff();
    EXPECT_FALSE(f.active("SettingsPanel"));
    EXPECT_FLOAT_EQ(f.game().transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(f.app.prefs().getFloat("timeScaleTmp"), 0.5f);
    // The speed is already stored when settingsOff returns. The clock, the background and the
    // overlay are checked after a few frames, when the controller has applied the choices.
    f.harness.frames(3);
    EXPECT_DOUBLE_EQ(f.app.clock().timeScale(), 0.5);
    EXPECT_TRUE(f.active("bgd3"));
    EXPECT_FALSE(f.active("bgd1"));
    EXPECT_TRUE(f.active("Overlay2"));
    EXPECT_FALSE(f.active("Overlay1"));
    f.goTo(1);
    EXPECT_DOUBLE_EQ(f.app.clock().timeScale(), 1) << "the carousel always runs at full speed";
}

// The second flag follows the first one both ways: it is true while the switch is on and false
// again after the second flip, so it does not mean "was ever touched".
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
    // One effect object at the root and one nested with the clone suffix: the search goes by name
    // and must reach children, yet leave their parent standing.
    f.app.scene().createObject("ShellEffect(Clone)", &holder.transform());
    f.app.scene().createObject("Keeper");
    f.game().destroyResidue();
    // The objects are gone only after a frame has run.
    f.harness.frames(1);
    EXPECT_FALSE(f.active("MuzzleEffect"));
    EXPECT_FALSE(f.active("ShellEffect(Clone)"));
    EXPECT_TRUE(f.active("Keeper"));
    EXPECT_TRUE(f.active("Holder"));
}

// --- the real main scene ------------------------------------------------------------------------

// "mainScene" as the game builds it, past the splash's entrance, with the hub panel of a first
// run already dealt with.
struct MainSceneFixture : kit_test::SceneFixture {
    MainSceneFixture() : SceneFixture({.stored = [](rt::PrefsStore& prefs) { prefs.setInt("upaliMGames", 0); }}) {
        startContent("mainScene", 0);
        // Longer than the one second after which a first run opens its panels, so whatever the
        // start would open by itself has had its chance.
        harness.advance(1.2);
    }
    _TheGame& game() { return *_TheGame::Instance(); }
    int level() { return _TheGame::statics(app).MenuInt; }
    rt::GameObject* object(rt::ObjectId id) { return app.scene().resolve(id); }
    // Takes an id and so hides the base fixture's version that takes a name. An id whose object no
    // longer exists counts as not shown.
    bool shown(rt::ObjectId id) {
        auto* o = object(id);
        return o && o->activeInHierarchy();
    }
    // The wait covers the way from the splash to the carousel. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void toCarousel() {
        ASSERT_TRUE(harness.tapObject("Splash"));
        harness.advance(1.5);
        ASSERT_EQ(level(), 1);
    }
    rt::AudioSource& music() { return *game().getComponent<rt::AudioSource>(); }
};

// The settings panel is not in this list because it belongs to the stage and the test stays at the
// splash.
TEST(TheGameInTheMainScene, TheBackKeyClosesTheBuiltPopupsInTheCascadeOrder) {
    MainSceneFixture f;
    _TheGame& g = f.game();
    const struct {
        rt::ObjectId id;
        const char* name;
    } steps[] = {{g.MoreGames1, "MoreGames1Panel"}, {g.MoreGames2, "MoreGames2Panel"}, {g.privacy1, "Privacy1Panel"},
                 {g.privacy2, "Privacy2Panel"},     {g.MiniGames1, "MiniGames1"},      {g.MiniGames2, "MiniGames2"},
                 {g.NoVideoPanel, "NoVideoPanel"},  {g.ExitPanel, "ExitPanel"}};
    for (const auto& step : steps) {
        rt::GameObject* panel = f.object(step.id);
        ASSERT_NE(panel, nullptr) << step.name << " is built";
        // The controller's field and the object's name differ for some panels, MoreGames1 and
        // "MoreGames1Panel" for instance, so this catches a field wired to the wrong popup.
        EXPECT_EQ(panel->name(), step.name);
        EXPECT_FALSE(panel->activeSelf()) << step.name << " starts hidden";
        // All eight are opened before the first press, so that the order is decided by the
        // controller and not by the order of opening.
        panel->setActive(true);
    }
    for (size_t i = 0; i < std::size(steps); ++i) {
        f.harness.back();
        EXPECT_FALSE(f.shown(steps[i].id)) << steps[i].name;
        for (size_t later = i + 1; later < std::size(steps); ++later)
            EXPECT_TRUE(f.shown(steps[later].id)) << steps[later].name << " closed too early, at " << steps[i].name;
    }
    EXPECT_EQ(f.level(), 0);
    EXPECT_EQ(f.host->count("show_custom_exit"), 0);
    // The ninth press, after eight popups.
    f.harness.back();
    EXPECT_EQ(f.host->count("show_custom_exit"), 1) << "with nothing left open the host's exit dialog comes";
}

TEST(TheGameInTheMainScene, EachPopupHasAButtonOnItsScreenAndTheBackKeyClosesIt) {
    MainSceneFixture f;
    const struct {
        int level;
        const char* button;
        // A pointer to the field, not an id, because ids exist only once the scene is built. The
        // rows for level 0 come first, since the loop moves on to the carousel once and does not
        // return.
        rt::ObjectId _TheGame::*panel;
    } cases[] = {{0, "ExitObj", &_TheGame::ExitPanel},      {0, "PrivacyObj", &_TheGame::privacy2},
                 {0, "GamesObj", &_TheGame::MoreGames2},    {1, "PrivacyButton", &_TheGame::privacy1},
                 {1, "MoreGamesButton", &_TheGame::MoreGames1}};
    for (const auto& c : cases) {
        if (c.level == 1 && f.level() == 0) f.toCarousel();
        const rt::ObjectId panel = f.game().*c.panel;
        ASSERT_TRUE(f.harness.tapObject(c.button)) << c.button;
        EXPECT_TRUE(f.shown(panel)) << c.button;
        // Long enough for a tap that also reached the splash below to show up as a change of
        // level.
        f.harness.advance(1.2);
        EXPECT_EQ(f.level(), c.level) << c.button << ": the press stays with the button";
        // Opening a popup must not ask the host for anything yet; that is left to the button
        // inside it.
        EXPECT_EQ(f.host->count("More"), 0) << c.button;
        f.harness.back();
        EXPECT_FALSE(f.shown(panel)) << c.button;
        EXPECT_EQ(f.level(), c.level) << c.button << ": back closed only the popup";
        f.harness.frames(1);
    }
}

TEST(TheGameInTheMainScene, ThePopupsButtonsReachTheHostTheBrowserAndTheWayOut) {
    MainSceneFixture f;
    std::vector<std::string> lines;
    // The opened page is recognised by its address in a log line, so all lines are kept and
    // searched afterwards.
    const int sink = rt::addLogSink([&](rt::LogLevel, std::string_view line) { lines.emplace_back(line); });

    ASSERT_TRUE(f.harness.tapObject("GamesObj"));
    ASSERT_TRUE(f.harness.tapObject("ShowMore"));
    EXPECT_EQ(f.host->count("More"), 1) << "the card's button asks the host for the maker's games";
    ASSERT_TRUE(f.harness.tapObject("Close"));
    EXPECT_FALSE(f.shown(f.game().MoreGames2));

    ASSERT_TRUE(f.harness.tapObject("PrivacyObj"));
    ASSERT_TRUE(f.harness.tapObject("Open"));
    const std::string page(host::store_links::privacyPage);
    EXPECT_TRUE(page.starts_with("https://"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(page) != l.npos; }))
        << "the policy goes to the system's browser";
    rt::removeLogSink(sink);
    f.harness.back();

    // The popup is used twice: Stay must close it without asking to quit, and Quit must then still
    // work on the same popup.
    ASSERT_TRUE(f.harness.tapObject("ExitObj"));
    ASSERT_TRUE(f.harness.tapObject("Stay"));
    EXPECT_FALSE(f.shown(f.game().ExitPanel));
    EXPECT_FALSE(f.app.quitRequested());
    ASSERT_TRUE(f.harness.tapObject("ExitObj"));
    ASSERT_TRUE(f.harness.tapObject("Quit"));
    EXPECT_TRUE(f.app.quitRequested());
}

TEST(TheGameInTheMainScene, TheMenusPlayTheirTuneAndTheStageSilencesIt) {
    MainSceneFixture f;
    rt::AudioSource& music = f.music();
    ASSERT_NE(music.clip, nullptr);
    EXPECT_EQ(music.clip->name, "menuLoop");
    EXPECT_TRUE(music.loop);
    EXPECT_LE(music.volume, 0.5f) << "a background, under the effects";
    EXPECT_TRUE(music.isPlaying()) << "at the splash";
    f.toCarousel();
    EXPECT_TRUE(music.isPlaying()) << "at the carousel";
    ASSERT_TRUE(f.harness.tapObject("SelectWeapon"));
    f.harness.advance(1.5);
    // Makes sure the stage was reached, because silence anywhere else would prove nothing.
    ASSERT_EQ(f.level(), 2);
    EXPECT_FALSE(music.isPlaying()) << "on the stage";
    f.harness.back();
    f.harness.advance(0.5);
    EXPECT_TRUE(music.isPlaying()) << "back at the carousel";
}

// What a screen opens over itself closes with the back key before the screen does.
TEST(TheGameInTheMainScene, TheBackKeyClosesAScreensOwnPanelBeforeTheScreen) {
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers and can work on
        // a fixture that is made anew for each case.
        void (*open)(MainSceneFixture& f);
        const char* panel;
        int level;          // the level the first press leaves the player at
        const char* under;  // shown again under the closed panel
    } cases[] = {
        {"settings on the stage",
         [](MainSceneFixture& f) {
             f.toCarousel();
             ASSERT_TRUE(f.harness.tapObject("SelectWeapon"));
             f.harness.advance(2);
             ASSERT_TRUE(f.harness.tapObject("SettingsButton"));
         },
         "SettingsPanel", 2, "BackButton"},
        {"the quick pick over the splash",
         [](MainSceneFixture& f) { ASSERT_TRUE(f.harness.tapObject("SlideMenuObj")); }, "SlideMenu", 0, "Splash"},
        {"the rewarded-interstitial countdown",
         [](MainSceneFixture& f) {
             // Stored before the carousel is entered, so that it starts among the locked pictures.
             f.app.prefs().setInt("weaponPosition", 12);
             f.toCarousel();  // one return: the offer is due on the third locked picture
             ads::AdManager::statics(f.app).imaRewardInt = true;  // the host has one ready
             for (int i = 0; i < 3; ++i) {
                 ASSERT_TRUE(f.harness.tapObject("NextWeapon"));
                 // Longer than the 0.6 s slide of a picture, so each tap counts as its own step
                 // and the third one brings up the offer.
                 f.harness.advance(0.7);
             }
         },
         "RewardInterstPanel", 1, "RewardPanel"},
    };
    for (const auto& c : cases) {
        MainSceneFixture f;
        c.open(f);
        ASSERT_TRUE(f.app.scene().find(c.panel)) << c.name;
        f.harness.back();
        f.harness.advance(0.5);
        EXPECT_FALSE(f.app.scene().find(c.panel)) << c.name;
        EXPECT_EQ(f.level(), c.level) << c.name << ": only the panel went";
        EXPECT_TRUE(f.app.scene().find(c.under)) << c.name;
        EXPECT_EQ(f.host->count("show_custom_exit"), 0) << c.name;
        // Long enough for a countdown that went on unseen to reach its end and call the host.
        f.harness.advance(6);
        EXPECT_EQ(f.host->count("showRewardedInterstitial"), 0) << c.name << ": a closed countdown plays nothing";
        // Opening the settings moves the controller aside, so closing them by the back key has to
        // undo that as their own button does.
        EXPECT_FLOAT_EQ(f.game().transform().localPosition().x, 0) << c.name;
    }
}

// The hub opens by itself over the weapon menu on a seventh choice, over the rate request the menu
// shows on a third start: the back key closes what the player sees, the hub, first.
TEST(TheGameInTheMainScene, TheBackKeyClosesTheHubBeforeTheRateRequestUnderIt) {
    MainSceneFixture f;
    // Both counts are set while the player is still at the splash, so entering the carousel raises
    // the rate request and the hub together.
    f.app.prefs().setInt("noOfStarts", 3);
    f.app.shared().get<shell::buttonStart::Statics>().NoOfUsedWeaponsEVER = 7;
    f.toCarousel();
    ASSERT_TRUE(f.shown(f.game().MiniGames1));
    ASSERT_TRUE(f.app.scene().find("RatePanel"));
    f.harness.back();
    EXPECT_FALSE(f.shown(f.game().MiniGames1));
    EXPECT_TRUE(f.app.scene().find("RatePanel")) << "under the hub, unseen: it waits for the next press";
    // Still 3 after the first press: only the press that closes the request itself may reset the
    // count. The level stays at 1 through both presses.
    EXPECT_EQ(f.app.prefs().getInt("noOfStarts"), 3);
    f.harness.back();
    EXPECT_FALSE(f.app.scene().find("RatePanel"));
    EXPECT_EQ(f.app.prefs().getInt("noOfStarts"), 0) << "as LATER does";
    EXPECT_EQ(f.level(), 1);
}

// Leaving the carousel within 0.6 s of a step (back, or a weapon chosen at once) hides the
// picture whose slide was running; the carousel must still step when the player comes back.
TEST(TheGameInTheMainScene, TheCarouselStepsAgainAfterLeavingMidStep) {
    for (const bool choose : {false, true}) {
        MainSceneFixture f;
        f.toCarousel();
        rt::GameObject* picture = f.app.scene().find("WeaponPicture");
        // The resting place, taken before any step, so that a picture left partway through its
        // slide shows up as a difference.
        const rt::Vec3 rest = picture->transform().localPosition();
        ASSERT_TRUE(f.harness.tapObject("NextWeapon"));
        // Read straight after the tap: the number changes at once, while the picture is still
        // sliding. Both ways of leaving follow without a pause, so they fall within that slide.
        const int position = shell::menuHolderS::statics(f.app).weaponPosition;
        if (choose) {
            ASSERT_TRUE(f.harness.tapObject("SelectWeapon"));
            f.harness.advance(2);
            ASSERT_EQ(f.level(), 2);
            f.harness.back();
        } else {
            f.harness.back();
            f.harness.advance(0.5);
            ASSERT_EQ(f.level(), 0);
            f.toCarousel();
        }
        f.harness.advance(1);
        ASSERT_EQ(f.level(), 1);
        EXPECT_EQ(picture->transform().localPosition(), rest) << (choose ? "chosen" : "back") << ": in its place";
        ASSERT_TRUE(f.harness.tapObject("NextWeapon"));
        // Exactly one further step. If the cut-off slide still blocked the buttons, the number
        // would stay where it was.
        EXPECT_EQ(shell::menuHolderS::statics(f.app).weaponPosition, position + 1) << (choose ? "chosen" : "back");
    }
}

}  // namespace
