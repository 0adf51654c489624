/*
 * Plays the weapon carousel through its real buttons and checks what it shows, stores and asks of
 * the host. A step changes the static position, saves it and decides between the select button,
 * the lock panel and the mini games entry; locked pictures also feed a counter that brings up a
 * timed offer. An unlock runs from a request to the host, through its message to the ad manager,
 * to a saved flag and refreshed panels. Prefs are seeded before the scene starts, while ad flags
 * and visit counters are static and are set afterwards.
 */
#include "shell/menu_holder_s.h"

#include <gtest/gtest.h>

#include "carousel_test_fixture.h"
#include "content/main/weapon_roster.h"
#include "runtime/ui/ui_image.h"

namespace {

using carousel_test::CarouselFixture;
using shell::menuHolderS;

// Passed to the fixture as stored prefs, because the carousel takes its starting position from
// them when the scene starts.
void storeAt(rt::PrefsStore& prefs, int position) { prefs.setInt("weaponPosition", position); }

TEST(MenuHolderS, StepsWrapAndAreRemembered) {
    CarouselFixture f;
    const int last = content::weapon_roster::count - 1;
    ASSERT_EQ(f.carousel().positionCount(), content::weapon_roster::count);
    EXPECT_EQ(f.position(), 0);
    f.harness.tapObject("PrevWeapon");
    EXPECT_EQ(f.position(), last) << "previous from the first goes to the last";
    EXPECT_EQ(f.app.prefs().getInt("weaponPosition"), last);
    // A step is flushed at once, so the position is kept even if the game ends right after it.
    EXPECT_FALSE(f.app.prefs().hasUnflushedChanges());
    // PrevWeapon was tapped directly, so its guard is still running. next() waits only after its
    // own press, and without this pause that press would be ignored.
    f.harness.advance(shell::menu_holder_tuning::stepGuard);
    f.next();
    EXPECT_EQ(f.position(), 0) << "next from the last goes to the first";

    CarouselFixture again([](rt::PrefsStore& prefs) { storeAt(prefs, 7); });
    EXPECT_EQ(again.position(), 7);
    EXPECT_EQ(again.app.scene().find("WeaponName")->getComponent<rt::UiText>()->text, "Bubble Bottle");
}

TEST(MenuHolderS, BadStoredPositionStartsAtTheFirst) {
    // One value below the range, one just past its end (the last valid position is count - 1) and
    // one far outside.
    for (int stored : {-3, content::weapon_roster::count, 999}) {
        CarouselFixture f([&](rt::PrefsStore& prefs) { storeAt(prefs, stored); });
        EXPECT_EQ(f.position(), 0) << stored;
    }
}

TEST(MenuHolderS, StepsWithinTheGuardAreIgnored) {
    CarouselFixture f;
    f.harness.tapObject("NextWeapon");
    EXPECT_EQ(f.position(), 1);
    f.harness.advance(0.3);
    // Both presses are ignored and do not restart the guard. If they did, it would last until 0.9
    // s and the press at 0.6 s below would be lost too.
    f.harness.tapObject("NextWeapon");
    f.harness.tapObject("PrevWeapon");
    EXPECT_EQ(f.position(), 1) << "both presses fell within 0.6 s of the first";
    f.harness.advance(0.3);
    f.harness.tapObject("NextWeapon");
    EXPECT_EQ(f.position(), 2) << "the guard is over 0.6 s after the step";
}

TEST(MenuHolderS, OnlyPositionsFromThirteenOnAreLocked) {
    // The number in the key is the position counted from 0, so this opens position 15 and leaves
    // 14 and 16 locked.
    CarouselFixture f([](rt::PrefsStore& prefs) { prefs.setInt("gunUnlocked15", 1); });
    for (int p = 0; p < content::weapon_roster::count; ++p)
        EXPECT_EQ(menuHolderS::isLocked(f.app, p), p >= 13 && p != 15) << "position " << p;
    // Walking onto the first locked picture shows the lock panel and hides the select button.
    CarouselFixture g([](rt::PrefsStore& prefs) { storeAt(prefs, 12); });
    // Position 12 is the last one that is open without an unlock, so the step that follows crosses
    // the border to 13.
    EXPECT_TRUE(g.shown("SelectWeapon"));
    EXPECT_FALSE(g.shown("RewardPanel"));
    g.next();
    EXPECT_TRUE(g.shown("RewardPanel"));
    EXPECT_TRUE(g.shown("WatchVideoUnlock"));
    EXPECT_TRUE(g.shown("LockOverlay"));
    EXPECT_FALSE(g.shown("SelectWeapon"));
}

TEST(MenuHolderS, MiniGamesEntryHidesTheLockAndOffersTheHub) {
    // One before the last position: a locked weapon, whose panel is showing when the step reaches
    // the mini games entry. The step after that wraps to the first weapon.
    CarouselFixture f([](rt::PrefsStore& prefs) { storeAt(prefs, content::weapon_roster::count - 2); });
    EXPECT_TRUE(f.shown("RewardPanel"));
    f.next();
    EXPECT_EQ(f.position(), content::weapon_roster::miniGamesPosition);
    EXPECT_FALSE(f.shown("RewardPanel"));
    EXPECT_FALSE(f.shown("RewardInterstPanel"));
    EXPECT_FALSE(f.shown("SelectWeapon"));
    EXPECT_TRUE(f.shown("PlayMiniGames"));
    f.next();
    EXPECT_FALSE(f.shown("PlayMiniGames"));
}

// How many pictures from 13 on must show before the offer comes, by returns to the menu.
TEST(MenuHolderS, OfferDueRule) {
    // The match is exact, not "at least": with ClickedBackBtn 5 the offer is due at 2, and a count
    // of 3 no longer brings it.
    const struct {
        int clickedBackBtn;
        int dueAt;  // 0: never
    } cases[] = {{0, 5}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 2}, {6, 2}, {7, 0},
                 {8, 2}, {9, 0}, {10, 2}, {11, 0}, {12, 0}, {40, 0}};
    for (const auto& c : cases) {
        // Starts at -2 because declining an offer sets the counter below zero, and ends above 5,
        // the highest count that is due.
        for (int shown = -2; shown <= 7; ++shown)
            EXPECT_EQ(menuHolderS::offerDue(c.clickedBackBtn, shown), shown == c.dueAt && c.dueAt > 0)
                << "ClickedBackBtn " << c.clickedBackBtn << ", ShowLockedWeapons " << shown;

        // The same through the carousel: it opens on 13 (one locked picture) and steps on.
        CarouselFixture f([](rt::PrefsStore& prefs) { storeAt(prefs, 12); });
        // Position 12 is open, so each step adds exactly one locked picture and the steps equal
        // the count. With ClickedBackBtn 0 the fifth step reaches position 17 and the offer.
        f.interReady();
        // Set after the scene has started, as it is static state of the running app and not a
        // stored pref.
        f.statics().ClickedBackBtn = c.clickedBackBtn;
        int stepsTaken = 0;
        // The limit of 8 ends the loop in the cases where no offer ever comes.
        while (!f.shown("RewardInterstPanel") && stepsTaken < 8) {
            f.next();
            ++stepsTaken;
        }
        // No offer is turned into 0, to match the 0 that stands for never in the table.
        EXPECT_EQ(f.shown("RewardInterstPanel") ? stepsTaken : 0, c.dueAt) << "ClickedBackBtn " << c.clickedBackBtn;
        if (c.dueAt > 0) {
            // The counter is cleared when the offer appears, but the host's log below carries the
            // value it had before, which is dueAt.
            EXPECT_EQ(f.statics().ShowLockedWeapons, 0);
            EXPECT_FALSE(f.statics().CanShowIntRew);
            EXPECT_FALSE(f.shown("RewardPanel")) << "the countdown takes the lock panel's place";
            EXPECT_EQ(f.flurries("PrikazanInterRewPanel!!!"), 1);
            EXPECT_EQ(f.host->count("callFlurry", "ClickedBackBtn : ***CBB : " + std::to_string(c.clickedBackBtn) +
                                                      "  ShowLockedWeapons : " + std::to_string(c.dueAt)),
                      1);
        }
    }
}

TEST(MenuHolderS, OfferWaitsForARewardedInterstitialAndComesOncePerVisit) {
    CarouselFixture f([](rt::PrefsStore& prefs) { storeAt(prefs, 12); });
    // With 5 the offer is due on the second locked picture, so the missing ad is the one thing
    // that holds it back here.
    f.statics().ClickedBackBtn = 5;
    f.next();
    f.next();
    EXPECT_FALSE(f.shown("RewardInterstPanel")) << "no rewarded interstitial is ready";
    EXPECT_GE(f.host->count("ImaLiInterRewarded"), 1);

    f.interReady();
    // Starting again from 0, the next two steps reach a count of 2, which is due, and an ad is
    // ready. Only the cleared CanShowIntRew keeps the offer away.
    f.statics().ShowLockedWeapons = 0;
    f.statics().CanShowIntRew = false;  // already offered in this visit
    f.next();
    f.next();
    EXPECT_FALSE(f.shown("RewardInterstPanel"));
}

// From position 12, with an interstitial ready and a player who is due the offer on the second
// locked picture: two steps on, to 14.
void offerOnTheSecondLockedPicture(CarouselFixture& f) {
    // The ad has to be ready before the steps: the offer is decided on arriving at a picture, and
    // a count that has passed its number does not match again.
    f.interReady();
    f.statics().ClickedBackBtn = 5;
    f.next();
    f.next();
}

TEST(MenuHolderS, CountdownShowsFiveToOneThenPlaysTheAd) {
    CarouselFixture f([](rt::PrefsStore& prefs) { storeAt(prefs, 12); });
    f.interReady();
    f.statics().ClickedBackBtn = 5;
    // Tapped directly instead of through next(), which would let the guard time pass after the
    // second press and so use up part of the countdown before it is measured.
    f.harness.tapObject("NextWeapon");
    f.harness.advance(0.6);
    f.harness.tapObject("NextWeapon");
    ASSERT_TRUE(f.shown("RewardInterstPanel"));
    const double began = f.app.clock().time();
    EXPECT_EQ(f.timerText(), "5");
    // The numbers change at 0.75, 1.75, 2.75 and 3.75 s; at 4.75 s the ad is asked for.
    const struct {
        double at;
        const char* text;
    } marks[] = {{0.7, "5"}, {0.8, "4"}, {1.7, "4"}, {1.8, "3"}, {2.8, "2"}, {3.7, "2"}, {3.8, "1"}};
    // The samples lie 0.05 s to either side of a change, as 0.7 and 0.8 do around 0.75. They must
    // stay in rising order, since the loop only moves the clock forward.
    for (const auto& m : marks) {
        while (f.app.clock().time() - began < m.at) f.harness.frames(1);
        EXPECT_EQ(f.timerText(), m.text) << "at " << m.at << " s";
    }
    EXPECT_EQ(f.host->count("showRewardedInterstitial"), 0);
    while (f.app.clock().time() - began < 4.8) f.harness.frames(1);
    EXPECT_EQ(f.host->count("showRewardedInterstitial"), 1);

    // Watched to its end: the weapon opens, and the offer may come again.
    f.harness.deliver(std::string(host::receivers::adManager), "IzAS_OdgledaoInter", "");
    // The unlock is saved a delay after the host's message, and the panels change later still, so
    // the two waits are separate.
    f.harness.advance(shell::menu_holder_tuning::unlockDelay + 0.05);
    EXPECT_EQ(f.app.prefs().getInt("gunUnlocked14"), 1);
    // The log counts weapons from 1 and the pref from 0, so position 14 is 15 here and
    // gunUnlocked14 above.
    EXPECT_EQ(f.flurries("Reward_Unlock_IntRew: 15"), 1);
    f.harness.advance(shell::menu_holder_tuning::afterUnlockInt + 0.05);
    EXPECT_FALSE(f.shown("RewardInterstPanel"));
    EXPECT_FALSE(f.shown("RewardPanel"));
    EXPECT_TRUE(f.shown("SelectWeapon"));
    // From -1 a player who is due at 2 has to see three more locked pictures, not two, before the
    // next offer.
    EXPECT_EQ(f.statics().ShowLockedWeapons, -1);
    EXPECT_TRUE(f.statics().CanShowIntRew);
}

// The offer is a popup over the whole menu: it shows the weapon it is for, and nothing of the
// menu under it answers, not even the buttons made after it in the menu's canvas.
TEST(MenuHolderS, TheOfferShowsItsWeaponAndTakesEveryTap) {
    CarouselFixture f([](rt::PrefsStore& prefs) { storeAt(prefs, 12); });
    offerOnTheSecondLockedPicture(f);
    ASSERT_TRUE(f.shown("RewardInterstPanel"));
    ASSERT_EQ(f.position(), 14);
    auto* offered = f.app.scene().find("OfferPicture");
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->getComponent<rt::UiImage>()->sprite, f.carousel().weaponsImages[14]);
    EXPECT_EQ(offered->getComponent<rt::UiImage>()->color, rt::Color::white()) << "in its colours, not a silhouette";

    // The assertion says only that the tap was made at the object's place. That nothing under the
    // popup received it is shown by the counts and positions that follow.
    for (const char* under : {"shareButton", "rateButton", "PageNext", "NextWeapon", "PrevWeapon"})
        ASSERT_TRUE(f.harness.tapObject(under)) << under;
    EXPECT_EQ(f.host->count("Share"), 0);
    EXPECT_EQ(f.host->count("Rate"), 0);
    EXPECT_EQ(f.carousel().menuInterger, 1) << "the page toggle";
    EXPECT_EQ(f.position(), 14) << "the arrows";
    ASSERT_TRUE(f.harness.tapObject("NoThanks"));
    EXPECT_FALSE(f.shown("RewardInterstPanel"));
    // The same button that did nothing above now turns the page, which proves that the popup was
    // what stopped it.
    ASSERT_TRUE(f.harness.tapObject("PageNext"));
    EXPECT_EQ(f.carousel().menuInterger, 2) << "with the offer gone the menu answers again";
}

TEST(MenuHolderS, UnwatchedRewardedInterstitialUnlocksNothing) {
    CarouselFixture f([](rt::PrefsStore& prefs) { storeAt(prefs, 14); });
    f.interReady();
    // Asks for the ad directly, without the countdown. The host records the request but never
    // reports it watched, so no unlock may follow.
    f.carousel().PrikaziRewardInt();
    f.harness.frames(1);
    EXPECT_EQ(f.host->count("showRewardedInterstitial"), 1);
    f.harness.advance(3);
    EXPECT_EQ(f.app.prefs().getInt("gunUnlocked14"), 0);
    EXPECT_TRUE(menuHolderS::isLocked(f.app, 14));
}

TEST(MenuHolderS, CountdownWithoutAnAdDeclinesTheOffer) {
    CarouselFixture f([](rt::PrefsStore& prefs) { storeAt(prefs, 12); });
    offerOnTheSecondLockedPicture(f);
    ASSERT_TRUE(f.shown("RewardInterstPanel"));
    // Cleared only after the offer is up, since without a ready ad it would not have appeared. The
    // countdown looks at the flag again when it ends and then takes the same path as NoThanks.
    f.ads().imaRewardInt = false;  // gone while the numbers ran
    f.harness.advance(4.9);
    EXPECT_EQ(f.host->count("showRewardedInterstitial"), 0);
    EXPECT_EQ(f.flurries("CancelRewInt!!!"), 1);
    EXPECT_FALSE(f.shown("RewardInterstPanel"));
    EXPECT_TRUE(f.shown("RewardPanel"));
}

TEST(MenuHolderS, DeclinedOfferNeedsOneMoreLockedPicture) {
    CarouselFixture f([](rt::PrefsStore& prefs) { storeAt(prefs, 12); });
    f.interReady();
    f.statics().ClickedBackBtn = 1;  // due on the third
    for (int i = 0; i < 3; ++i) f.next();
    ASSERT_TRUE(f.shown("RewardInterstPanel"));
    f.harness.tapObject("NoThanks");
    EXPECT_FALSE(f.shown("RewardInterstPanel"));
    EXPECT_TRUE(f.shown("RewardPanel")) << "the lock panel comes back";
    EXPECT_EQ(f.statics().ShowLockedWeapons, -1) << "-2, and the re-shown lock panel counts";
    EXPECT_TRUE(f.statics().CanShowIntRew);
    EXPECT_EQ(f.flurries("CancelRewInt!!!"), 1);
    // Longer than the 4.75 s after which a running countdown asks for the ad.
    f.harness.advance(6);
    EXPECT_FALSE(f.shown("RewardInterstPanel")) << "the stopped countdown never plays the ad";
    EXPECT_EQ(f.host->count("showRewardedInterstitial"), 0);
    int steps = 0;
    // The count goes from -1 to the 3 that is due for ClickedBackBtn 1, which takes four steps.
    while (!f.shown("RewardInterstPanel") && steps < 8) {
        f.next();
        ++steps;
    }
    EXPECT_EQ(steps, 4) << "three plus one";
}

TEST(MenuHolderS, WatchedVideoUnlocksTheWeapon) {
    CarouselFixture f([](rt::PrefsStore& prefs) { storeAt(prefs, 16); });
    f.videoReady();
    ASSERT_TRUE(f.ads().imaRewardVideo);
    f.harness.tapObject("WatchVideoUnlock");
    EXPECT_EQ(f.host->count("ShowRewardVide0"), 1);
    EXPECT_FALSE(f.statics().unlockEff) << "the stage is not up: a weapon, not an effect";
    // The host's message is what earns the weapon; having asked for the video is not enough.
    f.harness.deliver(std::string(host::receivers::adManager), "IzAS_OdgledaoVideo", "");
    f.harness.advance(shell::menu_holder_tuning::unlockDelay + 0.05);
    EXPECT_EQ(f.app.prefs().getInt("gunUnlocked16"), 1);
    EXPECT_FALSE(f.app.prefs().hasUnflushedChanges());
    // The flag is already saved and flushed while the panel is still up, so leaving in that second
    // loses nothing.
    EXPECT_TRUE(f.shown("RewardPanel")) << "the panel goes a second later";
    f.harness.advance(shell::menu_holder_tuning::afterUnlock + 0.05);
    EXPECT_FALSE(f.shown("RewardPanel"));
    EXPECT_FALSE(f.shown("LockOverlay"));
    EXPECT_TRUE(f.shown("SelectWeapon"));
    EXPECT_EQ(f.flurries("Weapon_Unlocked: 17"), 1);
    // Counted from 1 like the log text: position 16 is weapon 17.
    EXPECT_EQ(f.carousel().kojeOruzje, 17);
}

TEST(MenuHolderS, UnwatchedVideoUnlocksNothing) {
    CarouselFixture f([](rt::PrefsStore& prefs) { storeAt(prefs, 16); });
    f.videoReady();
    f.harness.tapObject("WatchVideoUnlock");
    // The video ended early. The wait that follows gives a wrong unlock time to show up.
    f.harness.deliver(std::string(host::receivers::adManager), "onIncomplete", "");
    f.harness.advance(3);
    EXPECT_EQ(f.app.prefs().getInt("gunUnlocked16"), 0);
    EXPECT_TRUE(f.shown("RewardPanel"));
    EXPECT_TRUE(f.shown("LockOverlay"));
    EXPECT_EQ(f.host->count("callFlurry_single", "Weapon_Unlocked: 17"), 0);
}

TEST(MenuHolderS, NoVideoShowsThePanelAndAsksAgain) {
    CarouselFixture f([](rt::PrefsStore& prefs) { storeAt(prefs, 16); });
    f.ads().imaRewardVideo = false;
    // The ad manager may have asked for a video before the tap, so the test compares with this
    // count and not with zero.
    const int asked = f.host->count("ImaLiVideoReward");
    f.harness.tapObject("WatchVideoUnlock");
    EXPECT_TRUE(f.shown("NoVideoPanel"));
    EXPECT_EQ(f.host->count("ShowRewardVide0"), 0);
    // Nothing is asked at 0.4 s and exactly one request has gone out by 0.6 s, so the new request
    // is delayed and not repeated.
    f.harness.advance(0.4);
    EXPECT_EQ(f.host->count("ImaLiVideoReward"), asked);
    f.harness.advance(0.2);
    EXPECT_EQ(f.host->count("ImaLiVideoReward"), asked + 1);
}

TEST(MenuHolderS, RatePanelRule) {
    // The panel needs three starts and a player who has not rated; once rated is 1, no number of
    // starts brings it back.
    const struct {
        int rated;
        int noOfStarts;
        bool shows;
    } cases[] = {{0, 0, false}, {0, 2, false}, {0, 3, true}, {0, 9, true}, {1, 3, false}, {1, 9, false}};
    for (const auto& c : cases) {
        CarouselFixture f([&](rt::PrefsStore& prefs) {
            prefs.setInt("rated", c.rated);
            prefs.setInt("noOfStarts", c.noOfStarts);
        });
        EXPECT_EQ(f.shown("RatePanel"), c.shows) << "rated " << c.rated << ", starts " << c.noOfStarts;
    }

    CarouselFixture later([](rt::PrefsStore& prefs) { prefs.setInt("noOfStarts", 3); });
    later.harness.tapObject("RateLater");
    EXPECT_FALSE(later.shown("RatePanel"));
    EXPECT_EQ(later.app.prefs().getInt("noOfStarts"), 0) << "asked again after three more starts";
    EXPECT_EQ(later.app.prefs().getInt("rated"), 0);

    CarouselFixture no([](rt::PrefsStore& prefs) { prefs.setInt("noOfStarts", 3); });
    // Refusing sets rated just as accepting does, so even a direct call to show the panel does
    // nothing afterwards. Only RateLater leaves the question open.
    no.harness.tapObject("RateNo");
    EXPECT_EQ(no.app.prefs().getInt("rated"), 1);
    no.carousel().RatePanelTurnOn();
    EXPECT_FALSE(no.shown("RatePanel"));

    CarouselFixture yes([](rt::PrefsStore& prefs) { prefs.setInt("noOfStarts", 3); });
    yes.harness.tapObject("RateNow");
    EXPECT_EQ(yes.host->count("Rate"), 1);
    EXPECT_EQ(yes.flurries("rate_panel"), 1);
    EXPECT_EQ(yes.app.prefs().getInt("rated"), 1);
}

TEST(MenuHolderS, PagesCycleBothWays) {
    CarouselFixture f;
    auto& c = f.carousel();
    ASSERT_EQ(c.menuTotal, 2);
    EXPECT_TRUE(f.shown("Page1"));
    EXPECT_FALSE(f.shown("Page2"));
    c.RightBut();
    EXPECT_EQ(c.menuInterger, 2);
    EXPECT_TRUE(f.shown("Page2"));
    EXPECT_FALSE(f.shown("Page1"));
    // Pages count from 1 to menuTotal: right from 2 wraps to 1, and left from 1 wraps to 2.
    c.RightBut();
    EXPECT_EQ(c.menuInterger, 1);
    c.leftButton();
    EXPECT_EQ(c.menuInterger, 2);
}

TEST(MenuHolderS, ASecondCarouselRemovesItself) {
    CarouselFixture f;
    menuHolderS* first = menuHolderS::Instance();
    auto& extra = f.app.scene().createObject("Extra");
    extra.addComponent<menuHolderS>();
    // The second one removes its whole object, not just the component, and Instance() must still
    // give the first. The frame is needed before the object is gone.
    f.harness.frames(1);
    EXPECT_EQ(menuHolderS::Instance(), first);
    EXPECT_EQ(f.app.scene().find("Extra"), nullptr);
}

}  // namespace
