/*
 * Runs the picture holder on a headless app: a paint callback and a picture count go in, and
 * sprites are asked for by index. The callback is set before the first request, because painting
 * happens inside that request and not when the count is set.
 */
#include "jigsaw/assets_holder.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include "runtime/core/app.h"
#include "runtime/core/runtime_test_helpers.h"
#include "runtime/core/scene.h"

namespace {

TEST(AssetsHolder, MakesEachPictureOnceWhenFirstAskedFor) {
    rt::App app{rt::headlessOptions()};
    auto& holder = app.scene().createObject("AssetsHolder").addComponent<jigsaw::AssetsHolder>();
    EXPECT_EQ(jigsaw::AssetsHolder::Instance(), &holder);
    const rt::Image picture(64, 64, rt::Color::white());
    int painted = 0;
    holder.pictureSource = [&](int) -> const rt::Image& {
        ++painted;
        return picture;
    };
    holder.setPictureCount(32);
    EXPECT_EQ(holder.pictureCount(), 32);
    EXPECT_FALSE(holder.importedSet.setImages[5]) << "nothing is made before it is asked for";

    const rt::SpriteRef first = holder.image(5);
    ASSERT_TRUE(first);
    EXPECT_EQ(holder.image(5), first);
    EXPECT_EQ(painted, 1);
    EXPECT_NEAR(first->worldSize().x, jigsaw::picture_units::worldSize, 1e-4f) << "whatever its pixels";
}

TEST(AssetsHolder, RefusesPicturesItDoesNotHave) {
    rt::App app{rt::headlessOptions()};
    auto& holder = app.scene().createObject("AssetsHolder").addComponent<jigsaw::AssetsHolder>();
    // Static, so the captureless lambda can name it and the reference it returns stays valid.
    static const rt::Image nothing;
    holder.pictureSource = [](int) -> const rt::Image& { return nothing; };
    holder.setPictureCount(3);
    rt::coretest::LogCounter log;
    EXPECT_FALSE(holder.image(-1));
    EXPECT_FALSE(holder.image(3));
    EXPECT_FALSE(holder.icon(7));
    // One warning for each refused index. With a count of 3 the valid ones are 0 to 2, so -1, 3
    // and 7 fail.
    EXPECT_EQ(log.warnings, 3);
    EXPECT_FALSE(holder.image(1)) << "an empty picture makes no sprite";
}

}  // namespace
