/*
 * Starts a headless app's first scene by name. An unknown name must return false and log a single
 * error that lists the scenes there are; a known one must become the app's current scene.
 */
#include "app/startup.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include "runtime/core/app.h"
#include "runtime/core/log.h"

namespace {

TEST(Startup, AnUnknownSceneIsRefusedWithTheNamesThereAre) {
    rt::App app{rt::headlessOptions()};
    std::vector<std::string> errors;
    // The sink writes into a local vector by reference, so it is removed before the test ends, and
    // before the checks, so that errors holds only what the start logged.
    const int sink = rt::addLogSink([&](rt::LogLevel level, std::string_view text) {
        if (level == rt::LogLevel::Error) errors.emplace_back(text);
    });
    const bool started = app::startFirstScene(app, "Bogus");
    rt::removeLogSink(sink);
    EXPECT_FALSE(started);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no scene named 'Bogus'"), std::string::npos) << errors[0];
    // By build index: the first scene first.
    EXPECT_NE(errors[0].find("the scenes are: LoadingScene, mainScene, "), std::string::npos) << errors[0];
    for (const std::string& name : app.scenes().names())
        EXPECT_NE(errors[0].find(name), std::string::npos) << name << " is not listed: " << errors[0];
}

TEST(Startup, ANamedSceneStarts) {
    rt::App app{rt::headlessOptions()};
    ASSERT_TRUE(app::startFirstScene(app, "Testbed"));
    EXPECT_EQ(app.scene().name(), "Testbed");
}

}  // namespace
