/*
 * Runs the loading screen's controller in a small scene and checks what it stores, when Play
 * appears and what opens the main scene. The first frame counts the start; once the preparation
 * steps are through, Play replaces the indicator while the new scene is held back. NewScene then
 * asks the host, and only the host's answer lets the main scene open. Without a host the screen
 * stays where it is.
 */
#include "shell/load_scene.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include "kit/scene_fixture.h"

namespace {

using shell::LoadScene;

// A loading screen of its own: the controller, a Play object and an indicator, with an empty
// "mainScene" to open.
struct LoadingFixture : kit_test::SceneFixture {
    explicit LoadingFixture(bool withHost = true, std::function<void(rt::PrefsStore&)> stored = {})
        : SceneFixture({.host = withHost ? kit_test::HostKind::Recording : kit_test::HostKind::None,
                        .stored = std::move(stored)}) {
        // Three steps of preparation: the load takes a few frames.
        app.scenes().add({"mainScene", 1, [](rt::Scene& scene) { scene.createObject("MainThing"); },
                          {[] {}, [] {}, [] {}}, {}});
        // Started after "mainScene" is registered, so the controller finds its target when it
        // begins to load.
        startScene("Loading", [](rt::Scene& scene) {
            auto& play = scene.createObject("Play");
            auto& indicator = scene.createObject("Loading");
            // Play starts hidden and the indicator shown, the reverse of the state once the load
            // is ready.
            play.setActive(false);
            auto& load = scene.createObject("LoadScene").addComponent<LoadScene>();
            load.PlayGO = play.id();
            load.continueGO = indicator.id();
        }, 0);
    }
    // Looks in the scene that is open now, so it must not be called once "mainScene" has replaced
    // the loading screen.
    LoadScene& load() { return *app.scene().find("LoadScene")->getComponent<LoadScene>(); }
    bool active(const char* name) { return shown(name); }
    // Without a host there is nothing to count, and the result is 0.
    int hides() { return host ? host->count("HideBanner") : 0; }
};

TEST(LoadScene, CountsStartsAndMarksTheFirstRun) {
    LoadingFixture f;
    f.harness.frames(1);
    auto& prefs = f.app.prefs();
    EXPECT_EQ(prefs.getInt("firstStart"), 1);
    EXPECT_EQ(prefs.getInt("upaliMGames"), 1);
    EXPECT_EQ(prefs.getInt("noOfStartsBanner"), 1);
    EXPECT_EQ(prefs.getInt("noOfStarts"), 1);
    EXPECT_EQ(prefs.getInt("AdCounter"), 0);
}

TEST(LoadScene, LaterStartsCountOnAndResetTheAdCounter) {
    const struct {
        int rated;
        // An unrated game goes from 5 to 6 starts, while a rated one stays at 5. The banner's own
        // count goes from 9 to 10 in both cases.
        int startsAfter;
    } cases[] = {{0, 6}, {1, 5}};
    for (const auto& c : cases) {
        LoadingFixture f(true, [&](rt::PrefsStore& prefs) {
            prefs.setInt("firstStart", 1);
            prefs.setInt("upaliMGames", 0);
            prefs.setInt("noOfStarts", 5);
            prefs.setInt("noOfStartsBanner", 9);
            prefs.setInt("AdCounter", 3);
            prefs.setInt("rated", c.rated);
        });
        f.harness.frames(1);
        auto& prefs = f.app.prefs();
        EXPECT_EQ(prefs.getInt("upaliMGames"), 0) << "the hub opens by itself only on the very first run";
        EXPECT_EQ(prefs.getInt("noOfStarts"), c.startsAfter) << "rated " << c.rated;
        EXPECT_EQ(prefs.getInt("noOfStartsBanner"), 10);
        EXPECT_EQ(prefs.getInt("AdCounter"), 0);
    }
}

TEST(LoadScene, PlayShowsOnlyWhenTheLoadIsNearlyDone) {
    LoadingFixture f;
    f.harness.frames(2);
    EXPECT_FALSE(f.active("Play"));
    EXPECT_TRUE(f.active("Loading"));
    // Six frames in all are enough for the three preparation steps; two were not.
    f.harness.frames(4);
    EXPECT_TRUE(f.active("Play"));
    EXPECT_FALSE(f.active("Loading"));
    EXPECT_EQ(f.app.scene().name(), "Loading") << "activation is held";
    f.harness.advance(10);
    EXPECT_EQ(f.app.scene().name(), "Loading") << "still held without the host's answer";
}

TEST(LoadScene, HidesTheBannerAtTheListedMomentsAfterTheLoadIsReady) {
    LoadingFixture f;
    f.harness.frames(1);
    while (!f.active("Play")) f.harness.frames(1);
    // The moments below are measured from the end of the frame in which Play showed.
    const double ready = f.app.clock().time();
    std::vector<double> at;
    for (int i = 0; i < 60 * 5; ++i) {
        // Compares the count before and after each single frame, so several hides in one frame
        // would give one moment.
        const int n = f.hides();
        f.harness.frames(1);
        if (f.hides() > n) at.push_back(f.app.clock().time() - ready);
    }
    // The hide at 0 comes in the frame the button shows; these are the ones after it.
    const double expected[] = {0.2, 0.7, 1.05, 1.4, 2.15, 2.65, 3.95};
    // Asserted, because the loop below indexes expected by the size of at.
    ASSERT_EQ(at.size(), std::size(expected));
    // Hides can only land on frame ends, so a frame and a half, 0.025 s, is allowed.
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], expected[i], 1.5 / 60) << i;
}

TEST(LoadScene, NewSceneAsksForTheStartUpAdAndTheAnswerOpensTheMainScene) {
    LoadingFixture f;
    // Eight frames are more than the six after which Play is known to show.
    f.harness.frames(8);
    f.load().startEffects();
    EXPECT_FALSE(f.active("Play"));
    f.load().NewScene();
    EXPECT_EQ(f.host->count("prikaziContinue", ""), 1);
    EXPECT_FALSE(f.active("Loading")) << "the host shows its ad; no indicator";
    // The payload is arbitrary: the call itself opens the scene, whatever text comes with it.
    f.harness.deliver("LoadScene", "nastaviContinueIzAS", "anything");
    EXPECT_EQ(f.app.scene().name(), "Loading") << "opens 0.1 s after the answer";
    f.harness.advance(0.15);
    EXPECT_EQ(f.app.scene().name(), "mainScene");
    // Only the builder of "mainScene" makes this object, so the scene was really built and not
    // just renamed.
    EXPECT_TRUE(f.active("MainThing"));
}

TEST(LoadScene, WithoutAHostTheIndicatorComesBackAndNothingOpens) {
    LoadingFixture f(false);
    f.harness.frames(8);
    f.load().NewScene();
    EXPECT_TRUE(f.active("Loading"));
    EXPECT_FALSE(f.active("Play"));
    // Far longer than the 0.1 s an answered request takes, so a late opening would be seen.
    f.harness.advance(5);
    EXPECT_EQ(f.app.scene().name(), "Loading");
}

}  // namespace
