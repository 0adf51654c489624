// Process-lifetime state: one value per owning struct, living as long as its App.
#include "runtime/core/shared.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/core/app.h"

namespace rt {
namespace {

struct TheGameStatics {
    int menuInt = 3;
    std::string lastScene;
};

struct OtherStatics {
    int menuInt = 0;
};

TEST(SharedTest, OneValuePerStructStartingFromItsDefaults) {
    Shared shared;
    TheGameStatics& game = shared.get<TheGameStatics>();
    EXPECT_EQ(game.menuInt, 3);
    game.menuInt = 7;
    game.lastScene = "hub";
    // A second get must hand back the same object, not an equal copy, so a reference taken once
    // sees later writes.
    EXPECT_EQ(&shared.get<TheGameStatics>(), &game);
    EXPECT_EQ(shared.get<TheGameStatics>().menuInt, 7);
    EXPECT_EQ(shared.get<OtherStatics>().menuInt, 0);
    // Both structs have a menuInt and only the type tells them apart: writing 1 here must leave
    // the 7 above.
    shared.get<OtherStatics>().menuInt = 1;
    EXPECT_EQ(shared.get<TheGameStatics>().menuInt, 7);
}

TEST(SharedTest, AFreshAppStartsClean) {
    {
        // This App ends at the closing brace, before the next one is built, and takes the 99 with
        // it.
        App app{rt::headlessOptions()};
        app.shared().get<TheGameStatics>().menuInt = 99;
    }
    App app{rt::headlessOptions()};
    EXPECT_EQ(app.shared().get<TheGameStatics>().menuInt, 3);
}

}  // namespace
}  // namespace rt
