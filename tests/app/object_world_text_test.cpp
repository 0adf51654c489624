// The texts shown in the world (TextMesh), as the bot reads them; UI texts are read in
// bot_runner_test.cpp (the two headers cannot meet in one file).
#include "app/object_text.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include "runtime/core/app.h"
#include "runtime/render/text_mesh.h"

namespace {

TEST(ObjectText, ReadsTextsInTheWorld) {
    rt::App app{rt::headlessOptions()};
    rt::Scene& scene = app.scene();
    auto& holder = scene.createObject("Holder");
    auto& name = scene.createObject("Name", &holder.transform());
    name.addComponent<rt::TextMesh>().text = "Quick Loader";
    auto& off = scene.createObject("Off");
    off.addComponent<rt::TextMesh>().text = "unseen";
    off.getComponent<rt::TextMesh>()->setEnabled(false);
    auto& plain = scene.createObject("Plain");

    EXPECT_EQ(app::ownText(name), "Quick Loader");
    EXPECT_EQ(app::ownText(holder), std::nullopt);
    EXPECT_EQ(app::shownText(holder), "Quick Loader") << "a holder shows its name's text";
    EXPECT_EQ(app::ownText(off), std::nullopt) << "a disabled text shows nothing";
    EXPECT_EQ(app::shownText(plain), std::nullopt);
    name.setActive(false);
    EXPECT_EQ(app::shownText(holder), std::nullopt) << "a hidden child shows nothing";
    EXPECT_EQ(app::ownText(name), "Quick Loader") << "its own text stays its own";
}

}  // namespace
