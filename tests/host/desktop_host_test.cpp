// The simulated phone: its cards come up and hold the game's input, close when the player may
// close them, and answer what a phone answers; dialogs, flash and jolt; what it hands the system.
#include "host/desktop_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/store_links.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double frame = 1.0 / 60;  // real seconds per update, as the App gives them
// Points are in a 1280 × 720 picture with y upwards. The card tests count on this one missing the
// buttons.
constexpr rt::Vec2 middle{640, 360};
constexpr rt::Vec2 nearTheTop{640, 700};

// Flattens a callback to one string so that answers compare at a glance: object AdManager, method
// onIncomplete and no text give "AdManager.onIncomplete()".
std::string show(const rt::HostCallback& cb) { return cb.object + "." + cb.method + "(" + cb.text + ")"; }

// What the host asked of the system, instead of a browser, a file manager and a gamepad.
struct SystemLog {
    std::vector<std::string> urls, folders;
    std::vector<int> rumbles;
};

// Drives a DesktopHost without a window: a test makes a host, sends it the game's calls, moves its
// clock with advance and presses with tap. What comes back is gathered in answers, system and
// quits, which outlast a single host.
class DesktopHostTest : public ::testing::Test {
protected:
    // A second call destroys the earlier host, so references to it must not be used again, while
    // the recorded answers, urls and rumbles remain until a test clears them. With attended false,
    // cards end by themselves.
    DesktopHost& make(AnswerSettings answers = {}, bool attended = true) {
        DesktopHostOptions o;
        o.attended = attended;
        o.answers = std::move(answers);
        o.system.openUrl = [this](std::string_view url) {
            system.urls.emplace_back(url);
            return true;
        };
        o.system.openFolder = [this](std::string_view path) {
            system.folders.emplace_back(path);
            return true;
        };
        o.system.rumble = [this](int ms) {
            system.rumbles.push_back(ms);
            return true;
        };
        // Quitting is only counted, so the test process lives on.
        o.quit = [this] { ++quits; };
        o.picturesFolder = "/nonexistent-pictures";  // nothing in these tests saves a picture
        host = std::make_unique<DesktopHost>(std::move(o));
        return *host;
    }

    // Runs the host's clock frame by frame; what it answered meanwhile is kept in `answers`.
    void advance(double seconds) {
        // Sums of 1/60 can fall a hair short of the target, and without the slack a whole extra
        // frame would run. With it, advance(0.1) is six frames. Other lengths round up to the next
        // frame.
        const double until = host->answers().now() + seconds - 1e-9;
        std::vector<rt::HostCallback> out;
        while (host->answers().now() < until) host->update(frame, out);
        for (const auto& cb : out) answers.push_back(show(cb));
    }

    // Returns true when the overlay took the press and false when it is left to the game. No time
    // passes between press and lift.
    bool tap(rt::Vec2 at, int pointer = 0) {
        const bool down = host->pointerDown(pointer, at);
        const bool up = host->pointerUp(pointer, at);
        EXPECT_EQ(down, up) << "a press and its lift belong to the same side";
        return down;
    }

    // Asks the host where the button is, so the tests don't depend on the layout. A missing button
    // is a failure of its own, not a read of an empty optional.
    bool tapButton(OverlayButton button) {
        const auto r = host->buttonRect(button);
        if (!r) {
            ADD_FAILURE() << "the card has no such button";
            return false;
        }
        return tap(r->center());
    }

    std::unique_ptr<DesktopHost> host;
    SystemLog system;
    std::vector<std::string> answers;
    int quits = 0;
};

// ---------------------------------------------------------------------------------------------

struct CardCase {
    const char* name;
    const char* method;
    const char* text;
    CardKind card;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace;
// failures then show the case's name instead of raw bytes.
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class DesktopHostCard : public DesktopHostTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(DesktopHostCard, ComesUpAndHoldsTheGamesInput) {
    const CardCase& c = GetParam();
    DesktopHost& h = make();
    h.call("ShowBanner", "");
    // False means the overlay left the press to the game. Pointer 3 stays down while the card
    // comes up, for the checks on its move and lift below.
    EXPECT_FALSE(h.pointerDown(3, middle));  // a press the game took before the card came
    h.call(c.method, c.text);
    ASSERT_EQ(h.card(), c.card);

    // Every press is the card's, wherever it lands; the game's own press is held still and
    // still ends in the game.
    EXPECT_TRUE(tap(middle));
    EXPECT_TRUE(tap({5, 5}));
    EXPECT_TRUE(tap(nearTheTop, 1));
    EXPECT_TRUE(h.pointerMove(3, {10, 10}));
    // The lift has to get through, or the game would believe pointer 3 is down for good.
    EXPECT_FALSE(h.pointerUp(3, {10, 10}));
    // The card swallows the back key without closing, because no time has passed since it came up.
    EXPECT_TRUE(h.backKey());
    EXPECT_EQ(h.card(), c.card) << "nothing above closed it";
    EXPECT_EQ(quits, 0);
    EXPECT_THAT(system.urls, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    All, DesktopHostCard,
    ::testing::Values(CardCase{"Interstitial", "Eclipse_Reklame", "", CardKind::Interstitial},
                      CardCase{"HouseInterstitial", "reklama_Home_NoAdmob", "", CardKind::Interstitial},
                      CardCase{"StartupAd", "prikaziContinue", "", CardKind::StartupAd},
                      CardCase{"RewardedVideo", "ShowRewardVide0", "", CardKind::RewardedVideo},
                      CardCase{"PlacementVideo", "ShowRewardVide0", "unlockJigsaw", CardKind::RewardedVideo},
                      CardCase{"RewardedInterstitial", "showRewardedInterstitial", "", CardKind::RewardedInterstitial}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopHostTest, AdvertsCloseOnlyAfterTwoSeconds) {
    for (const char* method : {"Eclipse_Reklame", "reklama_Home_NoAdmob", "prikaziContinue", "ShowRewardVide0",
                               "showRewardedInterstitial"}) {
        SCOPED_TRACE(method);
        // A new host for each method, so no card or clock carries over from the one before.
        DesktopHost& h = make();
        h.call(method, "");
        // With the two seconds of the test's name this is 1.9 s, or 114 frames; the 0.1 s further
        // down adds six and reaches the limit exactly.
        advance(desktop_timings::closeAfter - 0.1);
        EXPECT_FALSE(h.closeEnabled());
        // The button is already there and takes the press, but it closes nothing yet.
        EXPECT_TRUE(tapButton(OverlayButton::Close));
        EXPECT_TRUE(h.backKey());
        EXPECT_TRUE(h.card().has_value()) << "closed before its time";
        advance(0.1);
        EXPECT_TRUE(h.closeEnabled());
        EXPECT_TRUE(tapButton(OverlayButton::Close));
        EXPECT_FALSE(h.card().has_value());
        // The game has its input back.
        EXPECT_FALSE(tap(middle));
        EXPECT_FALSE(h.pointerMove(0, middle));
        EXPECT_FALSE(h.backKey());
    }
}

TEST_F(DesktopHostTest, APressOnlyCountsWhenItLiftsOnTheSameButton) {
    DesktopHost& h = make();
    h.call("Eclipse_Reklame", "");
    advance(3);
    const rt::Rect close = *h.buttonRect(OverlayButton::Close);
    // Both ends of a press must be on the button. The two halves are tried separately: down on it
    // and up elsewhere, then down elsewhere and up on it.
    EXPECT_TRUE(h.pointerDown(0, close.center()));
    EXPECT_TRUE(h.pointerMove(0, middle));
    EXPECT_TRUE(h.pointerUp(0, middle));  // slid off: nothing
    EXPECT_TRUE(h.card().has_value());
    EXPECT_TRUE(h.pointerDown(0, middle));
    EXPECT_TRUE(h.pointerUp(0, close.center()));  // pressed elsewhere: nothing
    EXPECT_TRUE(h.card().has_value());
    EXPECT_TRUE(h.backKey());  // back closes what may be closed
    EXPECT_FALSE(h.card().has_value());
}

TEST_F(DesktopHostTest, APressTheCardTookEndsOnTheOverlayAfterTheCardIsGone) {
    DesktopHost& h = make();
    h.call("Eclipse_Reklame", "");
    // Pointer 1 goes down on the card and stays down while pointer 0 closes it.
    EXPECT_TRUE(h.pointerDown(1, middle));
    advance(3);
    EXPECT_TRUE(tapButton(OverlayButton::Close));
    ASSERT_FALSE(h.card().has_value());
    EXPECT_TRUE(h.pointerMove(1, middle));
    // The overlay keeps a press it took until the lift; otherwise the game would get a lift for a
    // press it never saw. After that, pointer 1 is the game's again.
    EXPECT_TRUE(h.pointerUp(1, middle));
    EXPECT_FALSE(h.pointerMove(1, middle));
}

struct RewardCase {
    const char* name;
    const char* method;
    const char* text;
    double closeAt;      // seconds after the card came up
    // The whole callback as show() writes it, so receiver, method and text are checked together.
    const char* answer;  // object.method(text)
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class DesktopHostReward : public DesktopHostTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(DesktopHostReward, AnswersWhenThePlayerClosesIt) {
    const RewardCase& c = GetParam();
    DesktopHost& h = make();
    h.call(c.method, c.text);
    advance(c.closeAt);
    // Even a video left open past its full length has sent nothing yet; closing is what triggers
    // the answer, and the time shown decides which one.
    EXPECT_THAT(answers, IsEmpty()) << "a phone answers when its advert is closed";
    ASSERT_TRUE(tapButton(OverlayButton::Close));
    // Answers are handed out by update, so one frame is needed after the tap.
    advance(frame);
    EXPECT_THAT(answers, ElementsAre(c.answer));
    // A long wait afterwards shows that no timer left from the card answers a second time.
    advance(30);
    EXPECT_EQ(answers.size(), 1u);
}

// The rewarded cards turn at 5 seconds: 4.9 is cut short, 5.0 counts as watched. A text such as
// unlockJigsaw sends the answer to adsRewards instead of AdManager and comes back as its argument.
INSTANTIATE_TEST_SUITE_P(
    All, DesktopHostReward,
    ::testing::Values(
        RewardCase{"VideoClosedEarly", "ShowRewardVide0", "", 2.5, "AdManager.onIncomplete()"},
        RewardCase{"VideoWatched", "ShowRewardVide0", "", 5.0, "AdManager.IzAS_OdgledaoVideo()"},
        RewardCase{"VideoLeftOpenLong", "ShowRewardVide0", "", 40, "AdManager.IzAS_OdgledaoVideo()"},
        RewardCase{"PlacementClosedEarly", "ShowRewardVide0", "unlockJigsaw", 4.9,
                   "adsRewards.IzAS_Nije_OdgledaoVideo(unlockJigsaw)"},
        RewardCase{"PlacementWatched", "ShowRewardVide0", "unlockJigsaw", 5.2, "adsRewards.IzAS_OdgledaoVideo(unlockJigsaw)"},
        RewardCase{"InterClosedEarly", "showRewardedInterstitial", "", 3, "AdManager.onIncompleteRewInt()"},
        RewardCase{"InterWatched", "showRewardedInterstitial", "", 6, "AdManager.IzAS_OdgledaoInter()"},
        RewardCase{"StartupAd", "prikaziContinue", "", 2, "LoadScene.nastaviContinueIzAS()"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopHostTest, InterstitialsAnswerNothing) {
    DesktopHost& h = make();
    h.call("Eclipse_Reklame", "");
    advance(2);
    tapButton(OverlayButton::Close);
    h.call("reklama_Home_NoAdmob", "");
    // Far beyond the closing time and the length of a video, so any timer that ended the card by
    // itself would show here.
    advance(60);
    EXPECT_TRUE(h.card().has_value()) << "an interstitial waits for the player";
    tapButton(OverlayButton::Close);
    advance(1);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(DesktopHostTest, TheAdvertsButtonOpensTheStoreAndLeavesTheCardUp) {
    DesktopHost& h = make();
    h.call("Eclipse_Reklame", "");
    // Works at once, before the card may be closed, and sends the player to the store without
    // counting as a close.
    tapButton(OverlayButton::Action);
    EXPECT_THAT(system.urls, ElementsAre(store_links::ratePage()));
    EXPECT_EQ(h.card(), CardKind::Interstitial);
}

TEST_F(DesktopHostTest, TheStartupAdvertGivesUpOnAnAbsentPlayer) {
    DesktopHost& h = make();
    h.call("prikaziContinue", "");
    // Unlike the other adverts, this one has a limit even with a player present, since the game
    // waits for its answer. The steps stop 0.1 s before the limit and then pass it by 0.1 s.
    advance(desktop_timings::startupAdGivesUp - 0.1);
    EXPECT_THAT(answers, IsEmpty());
    advance(0.2);
    EXPECT_THAT(answers, ElementsAre("LoadScene.nastaviContinueIzAS()"));
    EXPECT_FALSE(h.card().has_value());
}

TEST_F(DesktopHostTest, CardsComeOneAtATimeAndEachClockStartsWhenItShows) {
    DesktopHost& h = make();
    h.call("prikaziContinue", "");
    h.call("ShowRewardVide0", "");
    h.call("ShowRewardVide0", "");  // a second tap while one is waiting: answered once
    h.call("Eclipse_Reklame", "");
    // Four calls: the startup advert is showing, the repeated video request is merged with the one
    // waiting, and the interstitial is the second in the queue.
    EXPECT_EQ(h.waitingCards(), 2u);
    advance(3);
    tapButton(OverlayButton::Close);
    EXPECT_EQ(h.card(), CardKind::RewardedVideo);
    // The video waited 3 seconds behind the startup advert, and none of that counts towards its
    // length.
    EXPECT_DOUBLE_EQ(h.cardSeconds(), 0);
    advance(4.5);
    tapButton(OverlayButton::Close);  // 4.5 s of the video's 5: cut short
    EXPECT_EQ(h.card(), CardKind::Interstitial);
    advance(frame);
    // In the order the cards closed; the interstitial still on screen adds nothing.
    EXPECT_THAT(answers, ElementsAre("LoadScene.nastaviContinueIzAS()", "AdManager.onIncomplete()"));
}

TEST_F(DesktopHostTest, AvailabilityIsAnsweredAfterAMomentAndNeverWithoutFill) {
    make();
    host->call("ImaLiVideoReward", "");
    host->call("ImaLiInterRewarded", "");
    // The answer comes between 0.25 and 0.35 s after the question, never within the call itself,
    // so the game must be ready for a late reply.
    advance(0.25);
    EXPECT_THAT(answers, IsEmpty());
    advance(0.1);
    EXPECT_THAT(answers, ElementsAre("AdManager.IzAS_statusRewardVideo()", "AdManager.IzAS_statusRewardInt(ima)"));

    answers.clear();
    // This replaces the host, which is why the test goes through the host member and keeps no
    // reference.
    make({.noFill = true});
    host->call("ImaLiVideoReward", "");
    advance(30);
    // Without fill the host stays silent instead of answering no, so silence is the only sign of
    // it.
    EXPECT_THAT(answers, IsEmpty());
    // Asked to play anyway, there is nothing to show and the request is cut short.
    host->call("ShowRewardVide0", "unlockJigsaw");
    EXPECT_FALSE(host->card().has_value());
    advance(1);
    EXPECT_THAT(answers, ElementsAre("adsRewards.IzAS_Nije_OdgledaoVideo(unlockJigsaw)"));
}

TEST_F(DesktopHostTest, TheExitDialogQuitsOnlyOnQuit) {
    DesktopHost& h = make();
    h.call("show_custom_exit", "");
    // A dialog is no advert: it may be dismissed from the first moment and has no Close button,
    // only its own choices.
    EXPECT_TRUE(h.closeEnabled());
    EXPECT_FALSE(h.buttonRect(OverlayButton::Close).has_value());
    tapButton(OverlayButton::Dismiss);
    EXPECT_FALSE(h.card().has_value());
    h.call("show_custom_exit", "");
    h.backKey();  // back is Cancel
    EXPECT_FALSE(h.card().has_value());
    EXPECT_EQ(quits, 0);
    // Asked twice while it is up. After the single Confirm no card is left, so the second request
    // was not queued behind the first.
    h.call("show_custom_exit", "");
    h.call("show_custom_exit", "");
    tapButton(OverlayButton::Confirm);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(h.card().has_value());
    advance(1);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(DesktopHostTest, CameraPermissionIsAskedUntilAllowedOnce) {
    DesktopHost& h = make();
    EXPECT_FALSE(h.ask("HasCameraaPremission"));
    h.call("RequestCameraPremission", "");
    ASSERT_EQ(h.card(), CardKind::CameraPrompt);
    advance(10);
    EXPECT_THAT(answers, IsEmpty()) << "the prompt waits for the player";
    tapButton(OverlayButton::Dismiss);
    advance(frame);
    EXPECT_THAT(answers, ElementsAre("ToyInst(Clone).GivePremissionToCameraFromAS(false)"));
    // A refusal is not remembered as final: the question still gives false and the next request
    // prompts again.
    EXPECT_FALSE(h.ask("HasCameraaPremission"));

    answers.clear();
    h.call("RequestCameraPremission", "");  // denied before: asked again
    ASSERT_EQ(h.card(), CardKind::CameraPrompt);
    tapButton(OverlayButton::Confirm);
    advance(frame);
    EXPECT_THAT(answers, ElementsAre("ToyInst(Clone).GivePremissionToCameraFromAS(true)"));
    // The permission now lives in the host, and from here on requests are granted without a card.
    EXPECT_TRUE(h.ask("HasCameraaPremission"));

    answers.clear();
    h.call("RequestCameraPremission", "");  // allowed: no prompt, the answer at once
    EXPECT_FALSE(h.card().has_value());
    // Even without a prompt the answer waits for the next update, as the other answers do.
    advance(frame);
    EXPECT_THAT(answers, ElementsAre("ToyInst(Clone).GivePremissionToCameraFromAS(true)"));
    EXPECT_FALSE(h.ask("SomethingElse"));
}

TEST_F(DesktopHostTest, TheFlashLastsAboutEightyMilliseconds) {
    DesktopHost& h = make();
    std::vector<rt::HostCallback> out;
    EXPECT_EQ(h.flashLevel(), 0);
    h.call("Flash", "");
    EXPECT_EQ(h.flashLevel(), 1);  // the frame it was asked in is white
    // update is called directly for exact times that frames of 1/60 would miss. The level is full
    // at 0.03 s, fading at 0.065 s and zero at 0.081 s.
    h.update(0.03, out);
    EXPECT_EQ(h.flashLevel(), 1);
    h.update(0.035, out);
    EXPECT_GT(h.flashLevel(), 0);
    EXPECT_LT(h.flashLevel(), 1);
    h.update(0.016, out);
    EXPECT_EQ(h.flashLevel(), 0);
    EXPECT_FALSE(h.card().has_value());
    EXPECT_FALSE(tap(middle)) << "a flash takes no input";
    // A new flash is held back until the gap has passed, so the wait comes before asking again.
    h.update(desktop_timings::minFlashGap, out);
    h.call("Flash", "");  // and it comes again
    EXPECT_EQ(h.flashLevel(), 1);
}

TEST_F(DesktopHostTest, TheScreenFlashesAtMostThreeTimesASecondHoweverOftenItIsAsked) {
    DesktopHost& h = make();
    std::vector<rt::HostCallback> out;
    // A machine pistol's ten shots a second for two seconds, each asking for the flash; a flash
    // is over before the next shot, so a white frame right after a shot is a flash of its own.
    std::vector<int> flashedAt;
    // Shots are 0.1 s apart, so after a flash at 0 the requests at 0.1, 0.2 and 0.3 s come too
    // soon and the one at 0.4 s is shown. Refused requests must not restart the gap, or only the
    // first shot would flash.
    for (int shot = 0; shot < 20; ++shot) {
        h.call("Flash", "");
        if (h.flashLevel() == 1) flashedAt.push_back(shot);
        h.update(0.1, out);
    }
    EXPECT_THAT(flashedAt, ElementsAre(0, 4, 8, 12, 16)) << "every fourth shot: a third of a second apart and more";
}

TEST_F(DesktopHostTest, VibratingJoltsThePictureBrieflyAndRumbles) {
    for (const char* method : {"Vibrate", "Vibracija"}) {
        SCOPED_TRACE(method);
        // The log belongs to the fixture and would still hold the rumble of the previous method.
        system.rumbles.clear();
        DesktopHost& h = make();
        EXPECT_EQ(h.jolt(), rt::Vec2(0, 0));
        h.call(method, "");
        float largest = 0;
        for (int i = 0; i < 8; ++i) {
            // The peak over eight frames is checked because a single frame of a shake may lie near
            // zero. Both axes are added up, so the bounds of 3 and 12 pixels hold for the sum.
            largest = std::max(largest, std::abs(h.jolt().x) + std::abs(h.jolt().y));
            EXPECT_EQ(h.jolt(), glm::round(h.jolt())) << "whole pixels keep the picture sharp";
            advance(frame);
        }
        EXPECT_GE(largest, 3);
        EXPECT_LE(largest, 12);
        advance(desktop_timings::joltLength);
        EXPECT_EQ(h.jolt(), rt::Vec2(0, 0));
        // One call gives one rumble, however many frames the jolt lasts.
        EXPECT_THAT(system.rumbles, ElementsAre(desktop_timings::rumbleLength));
        EXPECT_FALSE(tap(middle));
    }
}

TEST_F(DesktopHostTest, TheBannerTakesTapsOnItselfOnlyAndCoversTheBottomEdgeWhileItShows) {
    DesktopHost& h = make();
    // 8% of 720 is 57.6, rounded to 58, so a tap at y 57 is still on the strip and one at y 60 is
    // not.
    h.setPictureSize({720, 1280});  // portrait: the strip is 8% of the short side, 58 pixels
    EXPECT_FALSE(tap({360, 40}));
    EXPECT_EQ(h.coveredInsets(720, 1280), rt::ScreenInsets{});
    h.call("ShowBanner", "");
    EXPECT_TRUE(h.bannerShown());
    EXPECT_TRUE(tap({360, 40}));
    EXPECT_TRUE(tap({700, 57}));
    EXPECT_FALSE(tap({360, 60}));
    EXPECT_FALSE(tap(middle));
    // The banner takes the taps but opens no page for them.
    EXPECT_THAT(system.urls, IsEmpty());
    // The covered strip is the drawn one, at whatever size the screen has.
    const struct {
        // The short side decides, whichever way the screen is turned: 1080 gives 86.4 and so 86,
        // 768 gives 61.44 and so 61. An empty screen has nothing covered.
        int width, height;
        float bottom;
    } screens[] = {{720, 1280, 58}, {1280, 720, 58}, {2340, 1080, 86}, {1024, 768, 61}, {0, 0, 0}};
    for (const auto& s : screens) {
        const rt::ScreenInsets covered = h.coveredInsets(s.width, s.height);
        EXPECT_FLOAT_EQ(covered.bottom, s.bottom) << s.width << "x" << s.height;
        // Ties the space reported to the game to the strip from bannerRect, so the two cannot
        // drift apart.
        EXPECT_FLOAT_EQ(covered.bottom, bannerRect({float(s.width), float(s.height)}).height);
        EXPECT_EQ(covered.left + covered.right + covered.top, 0);
    }
    h.call("HideBanner", "");
    EXPECT_FALSE(tap({360, 40}));
    EXPECT_EQ(h.coveredInsets(720, 1280), rt::ScreenInsets{});
}

TEST_F(DesktopHostTest, StoreLinksOpenTheirPages) {
    DesktopHost& h = make();
    h.call("Rate", "");
    h.call("More", "");
    h.call("Share", "");
    EXPECT_THAT(system.urls, ElementsAre(store_links::ratePage(), std::string(store_links::makerPage), store_links::sharePage()));
    EXPECT_EQ(store_links::ratePage(), "https://play.google.com/store/apps/details?id=com.blasterarcade.toyguns");
    // The store address must start right where the prefix ends, and percent-encoded, because its
    // own colon, slashes, question mark and equals sign would otherwise be mixed up with those of
    // the link around it.
    EXPECT_EQ(store_links::sharePage().find("https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3D"),
              store_links::sharePagePrefix.size());
}

TEST_F(DesktopHostTest, ShareMoreShowsTheGalleryFolder) {
    const std::string pictures = ::testing::TempDir() + "desktop_host_share";
    // Builds its own host because the fixture's pictures folder does not exist, and here the
    // gallery folder really has to be made.
    DesktopHostOptions o;
    o.picturesFolder = pictures;
    o.system.openFolder = [this](std::string_view path) {
        system.folders.emplace_back(path);
        return true;
    };
    DesktopHost h(std::move(o));
    h.call("ShareMore", "puzzle 3");
    ASSERT_EQ(system.folders.size(), 1u);
    EXPECT_EQ(system.folders[0], h.gallery().folder());
    EXPECT_TRUE(std::filesystem::is_directory(system.folders[0])) << "made so there is something to show";
}

// ---------------------------------------------------------------------------------------------

struct UnattendedCase {
    const char* name;
    const char* method;
    // Changes the default answers before the host is made; left empty, the defaults stand.
    std::function<void(AnswerSettings&)> setup;
    double endsAfter;    // seconds
    const char* answer;  // "" for none
};

void PrintTo(const UnattendedCase& c, std::ostream* os) { *os << c.name; }

class DesktopHostUnattended : public DesktopHostTest, public ::testing::WithParamInterface<UnattendedCase> {};

TEST_P(DesktopHostUnattended, CardsEndOnTheirOwnTime) {
    const UnattendedCase& c = GetParam();
    AnswerSettings settings;
    // Calling an empty std::function throws, and several cases leave it empty.
    if (c.setup) c.setup(settings);
    DesktopHost& h = make(settings, /*attended=*/false);
    h.call(c.method, "");
    // Brackets the end by 0.05 s on either side: for a 2 second card it is still up at 1.95 s and
    // gone at 2.05 s.
    advance(c.endsAfter - 0.05);
    EXPECT_TRUE(h.card().has_value());
    EXPECT_THAT(answers, IsEmpty());
    advance(0.1);
    EXPECT_FALSE(h.card().has_value());
    // Looks at the first character, so the empty string means that no answer may come.
    if (*c.answer) EXPECT_THAT(answers, ElementsAre(c.answer));
    else EXPECT_THAT(answers, IsEmpty());
    // The exit dialog left to itself counts as cancelled; an unattended run must not end the
    // program.
    EXPECT_EQ(quits, 0);
}

// The player who doesn't watch to the end: the video then closes after 2 seconds instead of 5 and
// answers as incomplete.
const auto cutShort = [](AnswerSettings& s) { s.watchToEnd = false; };

INSTANTIATE_TEST_SUITE_P(
    All, DesktopHostUnattended,
    ::testing::Values(
        UnattendedCase{"Interstitial", "Eclipse_Reklame", {}, 2, ""},
        UnattendedCase{"StartupAd", "prikaziContinue", {}, 2, "LoadScene.nastaviContinueIzAS()"},
        UnattendedCase{"Video", "ShowRewardVide0", {}, 5, "AdManager.IzAS_OdgledaoVideo()"},
        UnattendedCase{"VideoCutShort", "ShowRewardVide0", cutShort, 2, "AdManager.onIncomplete()"},
        UnattendedCase{"Inter", "showRewardedInterstitial", {}, 5, "AdManager.IzAS_OdgledaoInter()"},
        UnattendedCase{"ExitDialog", "show_custom_exit", {}, 2, ""},
        UnattendedCase{"CameraAllowed", "RequestCameraPremission", {}, 0.3,
                       "ToyInst(Clone).GivePremissionToCameraFromAS(true)"},
        UnattendedCase{"CameraDenied", "RequestCameraPremission", [](AnswerSettings& s) { s.grantCamera = false; }, 0.3,
                       "ToyInst(Clone).GivePremissionToCameraFromAS(false)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host
