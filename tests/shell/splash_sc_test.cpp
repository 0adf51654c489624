/*
 * Taps and presses the splash screen as a player would and checks where each touch leads: to the
 * carousel, to a call on the host or to the slide menu. Leaving takes one second, during which the
 * splash still exists, so the tests run frames before they read the menu level or the carousel's
 * counters. Those live in statics kept per app, and each test starts with a fresh scene.
 */
#include "shell/splash_sc.h"

#include <gtest/gtest.h>

#include "runtime/anim/animator.h"
#include "runtime/anim/particle_system.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "shell/menu_holder_s.h"
#include "shell/the_game.h"
#include "splash_test_scene.h"

namespace {

using shell::_TheGame;
using shell::menuHolderS;
using splash_test::SplashScene;

// Hidden objects are searched too, which is what the true argument asks for. If nothing matches,
// the test is marked failed but goes on.
rt::ParticleSystem& particles(SplashScene& f, const char* name) {
    // The slide menu's hexagons sit under its inactive root, so look below the roots.
    for (rt::Transform* root : f.scene().roots())
        for (auto* p : root->gameObject().getComponentsInChildren<rt::ParticleSystem>(true))
            if (p->gameObject().name() == name) return *p;
    ADD_FAILURE() << "no particles named " << name;
    // Static, so the reference returned after a failure outlives the call.
    static rt::ParticleSystem none;
    return none;
}

TEST(SplashSc, ATapLeavesForTheCarouselAfterExactlyOneSecond) {
    SplashScene f;
    auto& game = _TheGame::statics(f.app);
    auto& carousel = menuHolderS::statics(f.app);
    // None of the three starts at the value expected after leaving, so each check below proves a
    // write: 3 becomes 4, 2 becomes 0 and false becomes true.
    carousel.ClickedBackBtn = 3;
    carousel.ShowLockedWeapons = 2;
    carousel.CanShowIntRew = false;

    ASSERT_TRUE(f.harness.tapObject("Splash"));
    // The exit state, the faster hexagons and the sound come with the tap itself; only the change
    // of menu waits for the second.
    EXPECT_EQ(f.splash()->getComponent<rt::Animator>()->currentStateName(), "splashExit");
    EXPECT_EQ(particles(f, "hex").simulationSpeed, shell::splash_tuning::exitHexSpeed);
    EXPECT_FALSE(particles(f, "hex").emissionEnabled);
    EXPECT_EQ(f.taps(), 1) << "the tap sounds";

    // The second counts from the release: 59 frames later it is not over, 61 frames later it is.
    f.harness.frames(59);
    EXPECT_EQ(game.MenuInt, 0);
    EXPECT_FALSE(game.changeMenu);
    EXPECT_EQ(carousel.ClickedBackBtn, 3);
    f.harness.frames(2);
    EXPECT_EQ(game.MenuInt, 1);
    EXPECT_TRUE(game.changeMenu);
    EXPECT_EQ(carousel.ClickedBackBtn, 4) << "leaving the splash is a return to the carousel";
    EXPECT_EQ(carousel.ShowLockedWeapons, 0);
    EXPECT_TRUE(carousel.CanShowIntRew);
    // The splash goes a frame after the menu changes, so it is looked up only now.
    f.harness.frames(1);
    EXPECT_EQ(f.splash(), nullptr) << "the splash destroys itself";
}

TEST(SplashSc, ASecondTapWhileLeavingCountsOnce) {
    SplashScene f;
    ASSERT_TRUE(f.harness.tapObject("Splash"));
    f.harness.advance(0.3);
    // The splash is still there 0.3 s into its exit and takes the tap. Had that tap restarted the
    // second, leaving would end at 1.3 s, well within the 1.8 s run here.
    ASSERT_TRUE(f.harness.tapObject("Splash"));
    f.harness.advance(1.5);
    EXPECT_EQ(menuHolderS::statics(f.app).ClickedBackBtn, 1);
}

TEST(SplashSc, IconsCallTheHostAndStayOnTheSplash) {
    // Each icon is paired with the one host method it may call; the loop at the end of the case
    // checks that the other two stay silent.
    const struct {
        const char* icon;
        const char* method;
    } cases[] = {{"ShareObj", "Share"}, {"RateObj", "Rate"}, {"MoreObj", "More"}};
    for (const auto& c : cases) {
        SplashScene f;
        f.harness.advance(1);  // the icons have slid in
        ASSERT_TRUE(f.harness.tapObject(c.icon)) << c.icon;
        EXPECT_EQ(f.host->count(c.method), 1) << c.icon;
        EXPECT_EQ(f.taps(), 1) << c.icon;
        auto* tint = f.scene().find(c.icon)->getComponent<rt::SpriteRenderer>();
        EXPECT_LT(tint->color.r, 1.0f) << c.icon << " flashes grey";
        // Longer than the second that leaving takes, so a tap that also reached the splash would
        // show in MenuInt.
        f.harness.advance(1.5);
        EXPECT_EQ(tint->color.r, 1.0f) << c.icon << " is white again";
        EXPECT_EQ(_TheGame::statics(f.app).MenuInt, 0) << c.icon;
        EXPECT_TRUE(f.active("Splash")) << c.icon;
        // Compared as string_view, since == on two char pointers would compare addresses and not
        // text.
        for (const char* other : {"Share", "Rate", "More"})
            if (std::string_view(other) != c.method) { EXPECT_EQ(f.host->count(other), 0) << c.icon; }
    }
}

TEST(SplashSc, OnlyAPressThatBeginsAndEndsOnTheSplashLeavesIt) {
    SplashScene f;
    f.harness.advance(1);
    // Both points are taken before the first press, so all four touches use the same two places.
    const auto centre = *f.harness.screenPointOf("Splash");
    const auto icon = *f.harness.screenPointOf("RateObj");
    f.harness.press(centre);
    f.harness.release(icon);  // slid off onto an icon
    f.harness.press(icon);
    f.harness.release(centre);  // began on an icon
    f.harness.advance(1.5);
    EXPECT_EQ(_TheGame::statics(f.app).MenuInt, 0);
    EXPECT_NE(f.splash(), nullptr);
    // The menu level alone could miss an exit that has begun but not finished.
    EXPECT_FALSE(f.splash()->getComponent<shell::splashSc>()->leaving());
}

TEST(SplashSc, APanelOnACanvasOverTheSplashKeepsItsPresses) {
    SplashScene f;
    auto& canvas = f.scene().createObject("Canvas");
    canvas.addComponent<rt::UiCanvas>();
    auto& panel = f.scene().createObject("MiniGames2", &canvas.transform());
    // Stretched over the whole canvas, so the panel covers the splash wherever the tap lands.
    panel.addComponent<rt::UiRect>().stretch();
    panel.addComponent<rt::UiImage>();
    // The new panel needs a frame to start before it hears presses.
    f.harness.frames(1);
    ASSERT_TRUE(f.harness.tapObject("MiniGames2"));
    f.harness.advance(1.5);
    EXPECT_EQ(_TheGame::statics(f.app).MenuInt, 0);
    // With the panel hidden the same splash answers a tap, which shows that the panel alone had
    // held the presses back.
    panel.setActive(false);
    ASSERT_TRUE(f.harness.tapObject("Splash"));
    f.harness.advance(1.1);
    EXPECT_EQ(_TheGame::statics(f.app).MenuInt, 1);
}

TEST(SplashSc, FirstRunRestsTheMenuHexagonsAndRunsItsOwn) {
    SplashScene f;
    // Normal speed with emission on is the resting state; the tap to leave changes both.
    EXPECT_EQ(particles(f, "hex").simulationSpeed, 1.0f);
    EXPECT_TRUE(particles(f, "hex").emissionEnabled);
    // The slide menu's hexagons are under a hidden root, out of the splash's reach until shown.
    EXPECT_TRUE(particles(f, "HexParticle").emissionEnabled);
}

TEST(SplashSc, TheMenuIconSwapsTheSplashForTheSlideMenu) {
    SplashScene f;
    f.harness.advance(1);
    ASSERT_TRUE(f.harness.tapObject("SlideMenuObj"));
    EXPECT_FALSE(f.splash()->activeSelf());
    EXPECT_TRUE(f.menu()->activeSelf());
    EXPECT_EQ(_TheGame::statics(f.app).MenuInt, 0) << "the menu level stays at the splash";
    // Long enough for an exit to run its full second, so one started by the same tap would have
    // raised the counter.
    f.harness.advance(1.5);
    EXPECT_EQ(menuHolderS::statics(f.app).ClickedBackBtn, 0) << "opening the slide menu is not leaving the splash";
}

// The word "QUICK PICK" beside the menu icon reads as part of the button, and takes its tap.
TEST(SplashSc, TheMenuIconsWordOpensTheSlideMenuToo) {
    SplashScene f;
    f.harness.advance(1);
    rt::GameObject* word = f.scene().find("SlideMenuLabel");
    ASSERT_NE(word, nullptr);
    const rt::Bounds box = word->getComponent<rt::TextMesh>()->worldBounds();
    // The width also has to exceed the 0.2 inset used below, or the tap point would fall outside
    // the word.
    ASSERT_GT(box.max.x - box.min.x, 1.0f) << "the word is laid out";
    rt::Camera* camera = rt::Camera::main(f.scene());
    // Aims 0.2 units inside the right end at mid height, the part of the word farthest from its
    // start, and converts to screen pixels because tap takes those.
    const rt::Vec3 end = camera->worldToScreenPoint({box.max.x - 0.2f, (box.min.y + box.max.y) * 0.5f, box.min.z});
    f.harness.tap({end.x, end.y});
    EXPECT_FALSE(f.splash()->activeSelf()) << "a tap on the end of the word";
    EXPECT_TRUE(f.menu()->activeSelf());
}

}  // namespace
