/*
 * Tests the fixture the other scene tests rely on: its destructor turns logged errors into a
 * failure unless they are expected, and prefs and host are in place before a scene is built.
 */
#include "kit/scene_fixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "runtime/core/log.h"
#include "runtime/core/prefs_store.h"

namespace {

using kit_test::HostKind;
using kit_test::SceneFixture;

TEST(SceneFixture, AnErrorLoggedWhileItLivesFailsTheTest) {
    // The failure comes from the destructor, so the fixture has to end inside this block for the
    // macro to catch it.
    EXPECT_NONFATAL_FAILURE(
        {
            SceneFixture f;
            rt::logError("a part went missing");
        },
        "a part went missing");
}

TEST(SceneFixture, ACaseThatExpectsErrorsAndWarningsAloneDoNotFail) {
    {
        SceneFixture f({.errorsExpected = true});
        rt::logError("on purpose");
        EXPECT_EQ(f.log().errors(), 1);
    }
    // Without the flag, so its end shows that a warning alone does not fail.
    SceneFixture f;
    rt::logWarning("a rejected input");
    EXPECT_EQ(f.log().warnings(), 1);
}

TEST(SceneFixture, TheStoredPrefsAreThereBeforeTheSceneStartsAndTheHostIsTheOneAskedFor) {
    // Stays -1 if the builder never runs.
    int seen = -1;
    SceneFixture f({.host = HostKind::Auto, .stored = [](rt::PrefsStore& prefs) { prefs.setInt("Coins", 7); }});
    f.startScene("Here", [&](rt::Scene& scene) { seen = scene.app().prefs().getInt("Coins"); });
    EXPECT_EQ(seen, 7);
    EXPECT_NE(f.autoHost, nullptr);
    EXPECT_EQ(f.host, nullptr);
    EXPECT_EQ(f.scene().name(), "Here");
}

}  // namespace
