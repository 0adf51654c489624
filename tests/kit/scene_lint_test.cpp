// Every scene the game registers, built headless as the game builds it and run for two seconds of
// game time with the phone-like host: not one warning or error may come of it (a missing part, a
// misspelled sprite or object, an operation nobody has, a clip that is not there).
#include <gtest/gtest.h>

#include <iterator>

#include "content/content.h"
#include "kit/scene_fixture.h"
#include "platform/null/headless.h"
#include "runtime/core/scene_manager.h"

namespace {

constexpr const char* scenes[] = {"LoadingScene", "mainScene", "MainSceneJigsaw", "Testbed", "TestbedRoom", "ArtGallery"};
constexpr double lintSeconds = 2;

TEST(SceneLint, TheTableHoldsEveryRegisteredScene) {
    rt::App app{rt::headlessOptions()};
    content::registerContent(app);
    for (const char* name : scenes) EXPECT_NE(app.scenes().find(name), nullptr) << name << " is not registered";
    EXPECT_EQ(app.scenes().count(), static_cast<int>(std::size(scenes))) << "a scene has no row in the lint table";
}

class SceneLintRun : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneLintRun, BuildsAndRunsWithoutAWarningOrAnError) {
    const char* name = GetParam();
    // The lint reads the log itself, warnings too, and says every line.
    kit_test::SceneFixture f({.host = kit_test::HostKind::Auto, .errorsExpected = true});
    f.startContent(name, 0);
    f.harness.advance(lintSeconds);
    EXPECT_EQ(f.app.scene().name(), name) << "the scene did not stay";
    EXPECT_EQ(f.log().warnings() + f.log().errors(), 0) << f.log().lines();
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneLintRun, ::testing::ValuesIn(scenes),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
