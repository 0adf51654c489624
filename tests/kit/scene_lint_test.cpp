// Every scene the game registers, built headless as the game builds it and run for two seconds of
// game time with the phone-like host: not one warning or error may come of it (a missing part, a
// misspelled sprite or object, an operation nobody has, a clip that is not there). The table of
// scenes is read from the registry, so a new room is linted the day it is registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/content.h"
#include "kit/scene_fixture.h"
#include "platform/null/headless.h"
#include "runtime/core/scene_manager.h"

namespace {

constexpr int buildIndexBound = 1000;  // every build index the game gives is below it
constexpr double lintSeconds = 2;

// The registered scenes in build order.
std::vector<std::string> registeredScenes() {
    rt::App app{rt::headlessOptions()};
    content::registerContent(app);
    std::vector<std::string> names;
    for (int index = 0; index < buildIndexBound; ++index)
        if (const rt::SceneDef* def = app.scenes().find(index)) names.push_back(def->name);
    return names;
}

TEST(SceneLint, TheTableHoldsEveryRegisteredScene) {
    rt::App app{rt::headlessOptions()};
    content::registerContent(app);
    const auto names = registeredScenes();
    EXPECT_EQ(static_cast<int>(names.size()), app.scenes().count()) << "a scene has a build index past the bound";
    for (const char* name : {"LoadingScene", "mainScene", "MainSceneJigsaw", "Testbed", "ArtGallery"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

class SceneLintRun : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneLintRun, BuildsAndRunsWithoutAWarningOrAnError) {
    const std::string& name = GetParam();
    // The lint reads the log itself, warnings too, and says every line.
    kit_test::SceneFixture f({.host = kit_test::HostKind::Auto, .errorsExpected = true});
    f.startContent(name, 0);
    f.harness.advance(lintSeconds);
    EXPECT_EQ(f.app.scene().name(), name) << "the scene did not stay";
    EXPECT_EQ(f.log().warnings() + f.log().errors(), 0) << f.log().lines();
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneLintRun, ::testing::ValuesIn(registeredScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
