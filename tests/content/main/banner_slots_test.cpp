// The main scene's banner slots with a banner server on loopback: they show beside the carousel
// in rotation and a tap opens the promoted app's store page; without a server they stay hidden.
#include "content/main/banner_slots.h"

#include <gtest/gtest.h>

#include "ads/banner_test_fixture.h"
#include "content/main/main_scene.h"
#include "runtime/core/scene.h"

namespace {
using ads::bannertest::BannerFixture;
using ads::bannertest::noisyPng;

struct MainWithBanners {
    BannerFixture f;
    // Takes the main scene as far as the carousel. The list and both pictures are put on the
    // server before the scene starts; with served false it has nothing to offer. The splash tap is
    // an EXPECT because gtest's fatal asserts cannot be used in a constructor, so the test body
    // still runs after a failed tap.
    explicit MainWithBanners(bool served) {
        f.app.prefs().setInt("upaliMGames", 0);
        if (served) {
            f.serveList("game=com.promo.jigsaw");
            f.servePicture(1, noisyPng(728, 200, 1));
            f.servePicture(2, noisyPng(728, 200, 2));
        }
        content::registerMainScene(f.app, 1);
        f.app.startScene("mainScene");
        f.harness.advance(1.2);
        EXPECT_TRUE(f.harness.tapObject("Splash"));
        f.harness.advance(1.5);
    }
    bool shows(const char* name) { return f.app.scene().find(name) != nullptr; }
};

TEST(BannerSlots, ShowBesideTheCarouselAndOpenTheStoreWhenTapped) {
    MainWithBanners m(true);
    // The banners arrive through the server, so the wait is on both slots showing and not on a
    // fixed time.
    ASSERT_TRUE(m.f.stepUntil([&] { return m.shows("BannerSlot0") && m.shows("BannerSlot1"); }));
    ASSERT_TRUE(m.f.harness.tapObject("BannerSlot0"));
    ASSERT_TRUE(m.f.harness.tapObject("BannerSlot1"));
    // Two equal entries: each tap opens the page once, and both pictures belong to the single
    // listed game.
    EXPECT_EQ(m.f.opened, std::vector<std::string>(2, "https://store.test/app?id=com.promo.jigsaw"));
    EXPECT_TRUE(m.f.harness.called("callFlurry_single", "Baner0: com.promo.jigsaw  promo"));
    EXPECT_TRUE(m.f.harness.called("callFlurry_single", "Baner1: com.promo.jigsaw  promo"));
}

TEST(BannerSlots, StayHiddenWhenTheServerHasNothing) {
    MainWithBanners m(false);
    m.f.stepFor(2);
    EXPECT_FALSE(m.shows("BannerSlot0"));
    EXPECT_FALSE(m.shows("BannerSlot1"));
    // Proves the scene did come up, so the missing slots above mean something.
    EXPECT_TRUE(m.shows("NextWeapon")) << "the carousel is up";
}

}  // namespace
