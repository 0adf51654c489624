// Scene registry and loading: by name and index, at the end of the frame, in the background with
// activation held, and objects kept across loads.
#include "runtime/core/scene_manager.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/core/runtime_test_helpers.h"
#include "runtime/physics/physics2d.h"

namespace rt {
namespace {

using coretest::frame60;
using coretest::Log;
using coretest::LogCounter;
using coretest::Recorder;
using coretest::take;
using ::testing::ElementsAre;
using ::testing::FloatEq;

// Two scenes whose builders make one recorded object each ("Menu" in scene 0, "Level" in 1).
struct TwoScenes {
    // Registers both scenes before any test starts one. The builders and the listener capture
    // this, so they write into this fixture's own log and flags, and the fixture has to stay where
    // it was constructed.
    TwoScenes() {
        app.scenes().add({"menu", 0, [this](Scene& s) { s.createObject("Menu").addComponent<Recorder>(log); }, {}, {}});
        app.scenes().add({"level", 1,
                          [this](Scene& s) {
                              GameObject& level = s.createObject("Level");
                              // The hook is set after addComponent and the child is created later
                              // still, so levelSawChild turns true only if awake is held back
                              // until the whole builder has run. Waking Level inside addComponent
                              // would find no hook and no child.
                              level.addComponent<Recorder>(log).onAwake = [this](Recorder& self) {
                                  levelSawChild = self.transform().childCount() == 1;
                              };
                              s.createObject("Floor", &level.transform());
                          },
                          {}, {}});
        // Collects scene names in the order they become active, which lets tests tell one
        // activation from two.
        app.listeners().sceneActivated.push_back([this](const std::string& name) { activated.push_back(name); });
    }
    App app{rt::headlessOptions()};
    Log log;
    std::vector<std::string> activated;
    bool levelSawChild = false;
};

// Works on a bare SceneManager without an App. The builders are empty because the registry is only
// queried here and nothing is loaded.
TEST(SceneManagerTest, ScenesAreFoundByNameAndBuildIndex) {
    SceneManager scenes;
    scenes.add({"mainScene", 0, {}, {}, {}});
    scenes.add({"hub", 1, {}, {}, {}});
    ASSERT_NE(scenes.find("hub"), nullptr);
    EXPECT_EQ(scenes.find("hub")->buildIndex, 1);
    EXPECT_EQ(scenes.find(0)->name, "mainScene");
    // Names match by exact case, and a miss by name or index gives null instead of a fallback
    // scene.
    EXPECT_EQ(scenes.find("Hub"), nullptr);
    EXPECT_EQ(scenes.find(7), nullptr);
    scenes.add({"hub2", 1, {}, {}, {}});  // the same index again replaces
    EXPECT_EQ(scenes.find("hub"), nullptr);
    EXPECT_EQ(scenes.find(1)->name, "hub2");
    EXPECT_EQ(scenes.count(), 2);
    // Names come out ordered by build index, not by when they were added: -1, 0, 1 gives loading,
    // mainScene, hub2, although loading was registered last.
    scenes.add({"loading", -1, {}, {}, {}});
    EXPECT_EQ(scenes.names(), (std::vector<std::string>{"loading", "mainScene", "hub2"}));
}

// startScene has built and woken the scene by the time it returns, unlike load, which waits for
// the end of a frame. Only start is left for the first step.
TEST(SceneManagerTest, StartSceneBuildsAtOnce) {
    TwoScenes t;
    ASSERT_TRUE(t.app.startScene("menu"));
    EXPECT_THAT(take(t.log), ElementsAre("Menu:awake", "Menu:onEnable"));
    EXPECT_EQ(t.app.scene().name(), "menu");
    EXPECT_EQ(t.app.scene().buildIndex(), 0);
    EXPECT_THAT(t.activated, ElementsAre("menu"));
    t.app.step(frame60);
    EXPECT_THAT(take(t.log), ElementsAre("Menu:start"));
}

struct LoadCase {
    const char* name;
    // A plain function pointer is enough because the lambdas given below capture nothing. It lets
    // one test body cover both overloads of load.
    bool (*load)(SceneManager&);
};

class SceneLoad : public ::testing::TestWithParam<LoadCase> {};

// Requests the load from inside an update, the way game code does, and checks that the running
// frame is finished on the old scene first.
TEST_P(SceneLoad, ReplacesTheSceneAtTheEndOfTheFrame) {
    TwoScenes t;
    ASSERT_TRUE(t.app.startScene(0));
    GameObject* menu = t.app.scene().find("Menu");
    ASSERT_NE(menu, nullptr);
    // This reference is valid only until the second step destroys Menu, so it is used for set-up
    // and not touched after that step.
    Recorder& r = *menu->getComponent<Recorder>();
    // Lets Menu's start run and be discarded, so the next log holds nothing but the frame in which
    // the load happens.
    t.app.step(frame60);
    take(t.log);
    r.recordUpdate = r.recordLateUpdate = true;
    bool loaded = false;
    r.onUpdate = [&](Recorder& self) {
        loaded = GetParam().load(self.app().scenes());
        self.onUpdate = nullptr;
    };
    t.app.step(frame60);
    EXPECT_TRUE(loaded);
    // The order is the point: lateUpdate still reaches Menu after the request, Menu is fully torn
    // down, and only then does Level wake. Level's start is absent because it belongs to the next
    // frame.
    EXPECT_THAT(take(t.log), ElementsAre("Menu:update", "Menu:lateUpdate", "Menu:onDisable", "Menu:onDestroy",
                                         "Level:awake", "Level:onEnable"));
    EXPECT_TRUE(t.levelSawChild);
    EXPECT_EQ(t.app.scene().name(), "level");
    EXPECT_EQ(t.app.scene().buildIndex(), 1);
    EXPECT_EQ(t.app.scene().find("Menu"), nullptr);
    // Two objects are Level and its child Floor; a third would mean something of the menu scene
    // was left behind.
    EXPECT_EQ(t.app.scene().objectCount(), 2u);
    EXPECT_THAT(t.activated, ElementsAre("menu", "level"));
    t.app.step(frame60);
    EXPECT_THAT(take(t.log), ElementsAre("Level:start"));
}

// The last argument names each case after its name field. gtest accepts only letters, digits and
// underscores there, so new cases need names without spaces.
INSTANTIATE_TEST_SUITE_P(SceneManagerTest, SceneLoad,
                         ::testing::Values(LoadCase{"ByName", [](SceneManager& s) { return s.load("level"); }},
                                           LoadCase{"ByIndex", [](SceneManager& s) { return s.load(1); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneManagerTest, UnknownScenesAreRejectedWithALog) {
    TwoScenes t;
    ASSERT_TRUE(t.app.startScene("menu"));
    LogCounter logs;
    EXPECT_FALSE(t.app.scenes().load("nowhere"));
    EXPECT_FALSE(t.app.scenes().load(42));
    EXPECT_EQ(t.app.scenes().loadInBackground("nowhere"), nullptr);
    EXPECT_FALSE(t.app.startScene("nowhere"));
    // One error for each of the four refused calls: load by name, load by index, background load
    // and startScene.
    EXPECT_EQ(logs.errors, 4);
    take(t.log);
    t.app.step(frame60);
    EXPECT_EQ(t.app.scene().name(), "menu");
    EXPECT_NE(t.app.scene().find("Menu"), nullptr);
    // Menu's start was still pending when the bad requests came, so seeing it here shows that they
    // neither replaced the scene nor disturbed its first frame.
    EXPECT_THAT(take(t.log), ElementsAre("Menu:start"));
}

// Preparation fills the first 0.9 of progress in equal shares, one step a frame. With three steps
// that is 0.3, 0.6, 0.9, and the value then stays at 0.9 for as long as activation is held.
TEST(SceneManagerTest, BackgroundLoadRisesOneStepAFrameAndHoldsUntilAllowed) {
    TwoScenes t;
    ASSERT_TRUE(t.app.startScene("menu"));
    std::vector<int> prepared;
    SceneDef big{"big", 2, [](Scene& s) { s.createObject("Big"); }, {}, {}};
    // The index is captured by value so that each step records its own number; the vector is
    // captured by reference and must outlive the load.
    for (int i = 0; i < 3; ++i) big.prepare.push_back([&prepared, i] { prepared.push_back(i); });
    t.app.scenes().add(std::move(big));

    auto load = t.app.scenes().loadInBackground("big");
    ASSERT_NE(load, nullptr);
    // Set before the first step, since a load that is ready and allowed activates within that same
    // frame.
    load->allowSceneActivation = false;
    EXPECT_EQ(load->sceneName(), "big");
    EXPECT_FLOAT_EQ(load->progress(), 0);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        t.app.step(frame60);
        progress.push_back(load->progress());
    }
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.3f), FloatEq(0.6f), FloatEq(0.9f), FloatEq(0.9f), FloatEq(0.9f), FloatEq(0.9f)));
    EXPECT_THAT(prepared, ElementsAre(0, 1, 2));
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(t.app.scene().name(), "menu");

    // Allowing activation changes nothing by itself; the scene is swapped in the next step, and
    // progress goes from 0.9 straight to 1.
    load->allowSceneActivation = true;
    t.app.step(frame60);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1);
    EXPECT_EQ(t.app.scene().name(), "big");
    EXPECT_NE(t.app.scene().find("Big"), nullptr);
    EXPECT_EQ(t.app.scene().find("Menu"), nullptr);
    // Still three entries: activation does not run the preparation again.
    EXPECT_THAT(prepared, ElementsAre(0, 1, 2));
}

TEST(SceneManagerTest, BackgroundLoadHoldsBelowReadyUntilTheWorkHandedAsideIsDone) {
    TwoScenes t;
    ASSERT_TRUE(t.app.startScene("menu"));
    // The prepare step only notes that work was handed over, while the last member of the
    // definition is asked whether that work has finished. Both share the 0.9, so one finished half
    // gives 0.45.
    bool handedOver = false, done = false;
    SceneDef big{"big", 2, [](Scene& s) { s.createObject("Big"); }, {[&handedOver] { handedOver = true; }},
                 [&done] { return done; }};
    t.app.scenes().add(std::move(big));
    auto load = t.app.scenes().loadInBackground("big");
    std::vector<float> progress;
    for (int i = 0; i < 3; ++i) {
        t.app.step(frame60);
        progress.push_back(load->progress());
    }
    EXPECT_TRUE(handedOver);
    // The step is one half, the work aside the other; the scene waits for both.
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.45f), FloatEq(0.45f), FloatEq(0.45f)));
    EXPECT_EQ(t.app.scene().name(), "menu");
    // Once the predicate answers true, a single step both completes the progress and activates the
    // scene, as activation was not held back here.
    done = true;
    t.app.step(frame60);
    EXPECT_FLOAT_EQ(load->progress(), 1);
    EXPECT_EQ(t.app.scene().name(), "big");
}

// Even without preparation the call itself must not swap scenes: the menu is still current until a
// frame has been stepped.
TEST(SceneManagerTest, BackgroundLoadWithNothingToPrepareActivatesInTheNextFrame) {
    TwoScenes t;
    ASSERT_TRUE(t.app.startScene("menu"));
    auto load = t.app.scenes().loadInBackground("level");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(t.app.scene().name(), "menu");
    t.app.step(frame60);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(t.app.scene().name(), "level");
}

TEST(SceneManagerTest, KeptObjectsSurviveLoadsWithTheirTreesAndSequences) {
    TwoScenes t;
    ASSERT_TRUE(t.app.startScene("menu"));
    // The same Scene object serves before and after a load, with its contents replaced, which is
    // why this reference can be used to the end of the test.
    Scene& scene = t.app.scene();
    GameObject& music = scene.createObject("Music");
    Recorder& r = music.addComponent<Recorder>(t.log);
    GameObject& track = scene.createObject("Track", &music.transform());
    GameObject& keeper = scene.createObject("Keeper");
    GameObject& keptChild = scene.createObject("KeptChild", &keeper.transform());
    scene.dontDestroyOnLoad(music);
    LogCounter logs;
    // Only whole trees can be kept, so marking a child keeps Keeper above it. Music was a root and
    // its marking gave no warning.
    scene.dontDestroyOnLoad(keptChild);  // keeps its root, with a warning
    EXPECT_EQ(logs.warnings, 1);
    int beats = 0;
    // The counter is passed as a parameter and not captured. Parameters are copied into the
    // coroutine's frame, whereas captures live in the lambda object, which is gone once this
    // statement ends.
    r.startSequence([](int* count) -> Sequence {
        for (;;) {
            co_await nextFrame();
            ++*count;
        }
    }(&beats));
    t.app.step(frame60);
    take(t.log);

    ASSERT_TRUE(t.app.scenes().load("level"));
    t.app.step(frame60);
    // No Music line appears: a kept object is neither disabled nor destroyed, nor woken a second
    // time.
    EXPECT_THAT(take(t.log), ElementsAre("Menu:onDisable", "Menu:onDestroy", "Level:awake", "Level:onEnable"));
    EXPECT_EQ(scene.find("Music"), &music);
    EXPECT_EQ(scene.find("Track"), &track);
    EXPECT_EQ(scene.find("Keeper"), &keeper);
    EXPECT_NE(scene.find("Level"), nullptr);
    const int before = beats;
    t.app.step(frame60);
    // Exactly one more beat for one frame shows the sequence went on where it was, neither stopped
    // nor started twice.
    EXPECT_EQ(beats, before + 1);
    EXPECT_THAT(take(t.log), ElementsAre("Level:start"));  // no second start for what was kept

    // A kept object put under a scene object goes with that scene.
    music.transform().setParent(&scene.find("Level")->transform());
    // Music now has a parent and goes down with Level, while Keeper, still a root, survives a
    // second load.
    ASSERT_TRUE(t.app.scenes().load("menu"));
    t.app.step(frame60);
    EXPECT_EQ(scene.find("Music"), nullptr);
    EXPECT_NE(scene.find("Keeper"), nullptr);
}

TEST(SceneManagerTest, ScenesRegisteredWhileALoadIsQueuedDoNotUpsetIt) {
    TwoScenes t;
    ASSERT_TRUE(t.app.startScene("menu"));
    ASSERT_TRUE(t.app.scenes().load("level"));
    // Twenty additions make the registry grow between the request and its execution, so a queued
    // load must still reach its definition afterwards. The indices start at 10 to avoid replacing
    // scenes 0 and 1.
    for (int i = 0; i < 20; ++i) t.app.scenes().add({"extra" + std::to_string(i), 10 + i, {}, {}, {}});
    t.app.step(frame60);
    EXPECT_EQ(t.app.scene().name(), "level");
    EXPECT_NE(t.app.scene().find("Level"), nullptr);
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// Games slow time or change gravity and leave by loading another scene; the next scene starts
// with what the last one set, as a phone's runtime carries them.
TEST(SceneManagerTest, TimeScaleAndGravityCarryAcrossALoad) {
    // Both values are set before the load and read after it, with a check in between that the
    // scene really changed; without that check a load that did nothing would pass.
    TwoScenes t;
    ASSERT_TRUE(t.app.startScene("menu"));
    t.app.clock().setTimeScale(0.25);
    t.app.physics2d().setGravity({0, -30});
    t.app.scenes().load("level");
    t.app.step(frame60);
    ASSERT_EQ(t.app.scene().name(), "level");
    EXPECT_DOUBLE_EQ(t.app.clock().timeScale(), 0.25);
    EXPECT_FLOAT_EQ(t.app.physics2d().gravity().y, -30);
}

}  // namespace
}  // namespace rt
