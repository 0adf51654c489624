/*
 * Opens the slide menu from the splash screen and checks where each of its targets leads. The menu
 * and the rest of the game talk through the static state of _TheGame: menuSlide picks the visible
 * slide, ToyInt the weapon and MenuInt the next screen, with changeMenu as the request to go
 * there. A locked holder writes the carousel's static state instead of choosing a weapon. Statics
 * outlive one showing of the menu, so cases that share a fixture set them again and call slideStep
 * to bring the slides in line.
 */
#include "shell/menu.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/anim/animator.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "shell/menu_holder_s.h"
#include "shell/the_game.h"
#include "splash_test_scene.h"

namespace {

using shell::_menu;
using shell::_TheGame;
using splash_test::SplashScene;

// The slide menu opened from the splash's menu icon, on slide `slide`.
struct MenuFixture : SplashScene {
    // The slide is set before the icon is tapped, because the menu shows the current slide as it
    // opens.
    explicit MenuFixture(int slide = 1) {
        _TheGame::statics(app).menuSlide = slide;
        harness.advance(1);
        harness.tapObject("SlideMenuObj");
        harness.frames(2);
    }
    // The name hides the base's menu(), which gives the menu's object, so the call has to be
    // qualified.
    _menu& menu() { return *SplashScene::menu()->getComponent<_menu>(); }
    int slide() { return _TheGame::statics(app).menuSlide; }
    std::string state(const char* name) {
        rt::GameObject* object = scene().find(name);
        // An object that find does not return gives this text instead of a null access, so a
        // comparison with a state name simply fails.
        return object ? object->getComponent<rt::Animator>()->currentStateName() : "(hidden)";
    }
    // Which of the three slides are shown, as "100" for slide 1 only.
    std::string shownSlides() {
        std::string out;
        for (const char* name : {"MenuSlide1", "MenuSlide2", "MenuSlide3"}) out += active(name) ? '1' : '0';
        return out;
    }
};

TEST(SlideMenu, FirstRunShowsTheCurrentSlideAndSendsTheTitleIn) {
    MenuFixture f(2);
    EXPECT_EQ(f.shownSlides(), "010");
    EXPECT_EQ(f.state("MenuSlide2"), "slideIn");
    EXPECT_EQ(f.state("Quorvo"), "EnterA");
}

TEST(SlideMenu, LeftAndRightWrapAroundTheThreeSlides) {
    const struct {
        // Left from 1 goes to 3 and right from 3 goes to 1. The entrance follows the arrow and not
        // the slide: slideOut after left, slideIn after right.
        int from;
        const char* arrow;
        int to;
        const char* shown;
        const char* entrance;
    } cases[] = {
        {1, "LeftObj", 3, "001", "slideOut"}, {2, "LeftObj", 1, "100", "slideOut"},
        {3, "RightObj", 1, "100", "slideIn"}, {1, "RightObj", 2, "010", "slideIn"},
    };
    MenuFixture f;
    for (const auto& c : cases) {
        _TheGame::statics(f.app).menuSlide = c.from;
        // Applies the slide just written; otherwise the slide of the previous case would still be
        // showing.
        f.menu().slideStep();
        f.harness.frames(1);
        ASSERT_TRUE(f.harness.tapObject(c.arrow));
        EXPECT_EQ(f.slide(), c.to) << c.from << " " << c.arrow;
        EXPECT_EQ(f.shownSlides(), c.shown) << c.from << " " << c.arrow;
        // The animator needs a frame to enter the state that the tap asked for.
        f.harness.frames(1);
        EXPECT_EQ(f.state(("MenuSlide" + std::to_string(c.to)).c_str()), c.entrance) << c.from << " " << c.arrow;
        EXPECT_EQ(f.menu().left, std::string_view(c.arrow) == "LeftObj");
    }
}

// Holders 1..7 are on slide 1, 8..14 on slide 2, 15..20 on slide 3.
int slideOf(int holder) { return holder <= 7 ? 1 : holder <= 14 ? 2 : 3; }

TEST(SlideMenu, AHolderOpensTheStageWithItsWeapon) {
    const struct {
        // Holder 9 is the one case here without the zoom, and the title leaves for holders up to
        // 11 but stays from 12 on.
        int holder;
        bool zooms;
        bool titleLeaves;
    } cases[] = {{1, true, true}, {7, true, true}, {9, false, true}, {11, true, true},
                 {12, true, false}, {14, true, false}, {20, true, false}};
    MenuFixture f;
    // Holders 14 and 20 carry weapons that start locked: unlocked here, they open as any other.
    f.app.prefs().setInt("gunUnlocked13", 1);
    // Keys count from 0 and holders from 1, so holder 20 is gunUnlocked19.
    f.app.prefs().setInt("gunUnlocked19", 1);
    for (const auto& c : cases) {
        // Reopened on the holder's slide, as the splash's menu icon would.
        _TheGame::statics(f.app) = {};
        _TheGame::statics(f.app).menuSlide = slideOf(c.holder);
        // The menu closed itself at the end of the previous case and has to be shown again before
        // its holders can be tapped.
        f.SplashScene::menu()->setActive(true);
        f.menu().slideStep();
        f.harness.frames(1);
        const std::string name = "HolderObj" + std::to_string(c.holder);
        ASSERT_TRUE(f.harness.tapObject(name)) << name;
        auto& game = _TheGame::statics(f.app);
        EXPECT_EQ(game.ToyInt, c.holder);
        EXPECT_EQ(game.MenuInt, 2);
        EXPECT_TRUE(game.changeMenu);
        EXPECT_EQ(f.state(name.c_str()) == "zoom", c.zooms) << name;
        EXPECT_EQ(f.state("Quorvo") == "ExitA", c.titleLeaves) << name;
        // The menu stays up for a moment after the pick so that its leaving animations can be
        // seen, which is why the states are read before this wait.
        f.harness.advance(0.6);
        EXPECT_FALSE(f.SplashScene::menu()->activeSelf()) << name << ": the menu closes itself";
    }
}

// A locked weapon is won through the carousel's rewarded unlock, so its holder never opens the
// stage: it shows a lock, and its tap opens the carousel at that weapon.
TEST(SlideMenu, ALockedHolderShowsItsLockAndLeadsToTheCarousel) {
    MenuFixture f(2);  // holders 8..14: only 14 (position 13) is locked
    const auto lockOf = [&](int holder) {
        // The list starts at 0, so holder 14 is entry 13. Going by id also reaches locks that are
        // inactive, as those of holders 1 to 13 are.
        return f.scene().resolve(f.menu().HolderLock[static_cast<size_t>(holder - 1)]);
    };
    const auto pictureOf = [&](int holder) {
        return f.scene().resolve(f.menu().HolderPicture[static_cast<size_t>(holder - 1)])->getComponent<rt::SpriteRenderer>();
    };
    for (int holder = 1; holder <= 20; ++holder) {
        ASSERT_NE(lockOf(holder), nullptr) << holder;
        // Checks the lock's own flag, because holders 15 to 20 sit on slide 3, which is hidden
        // while slide 2 is up. Only holder 14 can also be checked for being really visible, as
        // done after the loop.
        EXPECT_EQ(lockOf(holder)->activeSelf(), holder >= 14) << "holder " << holder;
        EXPECT_EQ(pictureOf(holder)->color.r < 0.5f, holder >= 14) << "holder " << holder << " is dark while locked";
    }
    EXPECT_TRUE(lockOf(14)->activeInHierarchy());

    ASSERT_TRUE(f.harness.tapObject("HolderObj14"));
    auto& game = _TheGame::statics(f.app);
    auto& carousel = shell::menuHolderS::statics(f.app);
    EXPECT_EQ(game.MenuInt, 1) << "the carousel, not the stage";
    EXPECT_TRUE(game.changeMenu);
    // Still 0, so no weapon was picked for the stage; the choice went to the carousel as position
    // 14 - 1 = 13.
    EXPECT_EQ(game.ToyInt, 0);
    EXPECT_EQ(carousel.weaponPosition, 13);
    EXPECT_EQ(f.app.prefs().getInt("weaponPosition"), 13);
    EXPECT_FALSE(f.app.prefs().hasUnflushedChanges());
    EXPECT_EQ(carousel.ClickedBackBtn, 1) << "a visit of the carousel, as from the splash";
    EXPECT_EQ(carousel.ShowLockedWeapons, 0);
    EXPECT_TRUE(carousel.CanShowIntRew);
    // Holder 13 is not locked and would set ToyInt to 13 if the menu still took taps while
    // closing.
    f.harness.tapObject("HolderObj13");
    EXPECT_EQ(game.ToyInt, 0) << "the leaving menu takes no second pick";
    f.harness.advance(0.6);
    EXPECT_FALSE(f.SplashScene::menu()->activeSelf());

    // Unlocked in the carousel meanwhile: the next showing drops the lock.
    f.app.prefs().setInt("gunUnlocked13", 1);
    // Showing the menu again is enough to refresh the locks, with no call to slideStep. Holder 15
    // keeps its lock, so the refresh goes by each weapon's own flag.
    f.SplashScene::menu()->setActive(true);
    EXPECT_FALSE(lockOf(14)->activeSelf());
    EXPECT_FLOAT_EQ(pictureOf(14)->color.r, 1.0f);
    EXPECT_TRUE(lockOf(15)->activeSelf());
}

TEST(SlideMenu, HostTargetsSoundTintAndWhitenOnRelease) {
    const struct {
        const char* target;
        const char* method;
    } cases[] = {{"MenuShare", "Share"}, {"MenuRate", "Rate"}, {"MenuMore", "More"}};
    MenuFixture f;
    for (const auto& c : cases) {
        const size_t tapsBefore = f.taps();
        const auto at = *f.harness.screenPointOf(c.target);
        auto* sprite = f.scene().find(c.target)->getComponent<rt::SpriteRenderer>();
        // Press and release are sent apart so that the grey tint can be seen in between. The call
        // to the host and the tap count both come with the press.
        f.harness.press(at);
        EXPECT_EQ(f.host->count(c.method), 1) << c.target;
        EXPECT_LT(sprite->color.r, 1.0f) << c.target << " turns grey while held";
        EXPECT_EQ(f.taps(), tapsBefore + 1) << c.target;
        f.harness.release(at);
        EXPECT_EQ(sprite->color.r, 1.0f) << c.target;
        // These targets leave the menu open, so no other screen may be asked for.
        EXPECT_EQ(_TheGame::statics(f.app).MenuInt, 0);
    }
}

TEST(SlideMenu, BackReturnsToTheSplash) {
    MenuFixture f;
    ASSERT_TRUE(f.harness.tapObject("BackObj"));
    auto& game = _TheGame::statics(f.app);
    // MenuInt was 0 before the tap as well, so it is changeMenu that shows a move to the splash
    // was requested.
    EXPECT_EQ(game.MenuInt, 0);
    EXPECT_TRUE(game.changeMenu);
    f.harness.advance(0.3);
    EXPECT_FALSE(f.SplashScene::menu()->activeSelf());
}

TEST(SlideMenu, CornerPiecesGoToTheScreenCornersAfterHalfASecond) {
    MenuFixture f;
    auto* lowerLeft = f.scene().find("CornerLowerLeft");
    auto* upperRight = f.scene().find("CornerUpperRight");
    f.harness.advance(0.6);
    // The pieces stand in world space, so their positions are turned into pixels to compare them
    // with the 1280 by 720 screen, to within half a pixel.
    rt::Camera* camera = rt::Camera::main(f.scene());
    const rt::Vec3 ll = camera->worldToScreenPoint(lowerLeft->transform().position());
    const rt::Vec3 ur = camera->worldToScreenPoint(upperRight->transform().position());
    EXPECT_NEAR(ll.x, 0, 0.5);
    EXPECT_NEAR(ll.y, 0, 0.5);
    EXPECT_NEAR(ur.x, 1280, 0.5);
    EXPECT_NEAR(ur.y, 720, 0.5);
    // The move to the corner must leave the depth at -1, which the pixel checks on x and y would
    // not notice.
    EXPECT_FLOAT_EQ(lowerLeft->transform().position().z, -1);
    EXPECT_FLOAT_EQ(upperRight->transform().position().z, -1);
}

}  // namespace
