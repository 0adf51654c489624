// The ad facade: the banner gate, the interstitial count, the rewarded-video and rewarded-
// interstitial flags and their refreshes, the availability poll and the one-manager rule.
#include "ads/ad_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_test_fixture.h"

namespace ads {
namespace {

using adtest::AdFixture;
using adtest::frame;
using adtest::HostKind;
using ::testing::ElementsAre;

// Flattens the host's calls, in the order they were made, into strings of method and text. The
// space is added only when there is text, so a call without any compares as the bare method name,
// such as "Eclipse_Reklame".
std::vector<std::string> heardSequence(const app::Harness& h) {
    std::vector<std::string> out;
    for (const auto& c : h.hostCalls()) out.push_back(c.method + (c.text.empty() ? "" : " " + c.text));
    return out;
}

TEST(AdManagerTest, FirstFourBannerRequestsOfARunAreDropped) {
    for (int run = 0; run < 2; ++run) {  // a fresh App is a fresh run: the gate closes again
        AdFixture f;
        for (int i = 1; i <= 4; ++i) AdManager::ShowBanner();
        EXPECT_EQ(f.recording->count("ShowBanner"), 0) << "run " << run;
        // The counter stands at 0 once the four drops are used up, and from then on requests pass:
        // the fifth brings the host's count to 1, the sixth to 2.
        EXPECT_EQ(AdManager::statics().banerCounter, 0);
        AdManager::ShowBanner();
        EXPECT_EQ(f.recording->count("ShowBanner"), 1);
        AdManager::ShowBanner();
        EXPECT_EQ(f.recording->count("ShowBanner"), 2);
    }
}

// The single ShowBanner here is the first request of its run, so the gate drops it, while the
// hides before and after it both reach the host.
TEST(AdManagerTest, HideBannerIsNeverGated) {
    AdFixture f;
    AdManager::HideBanner();
    AdManager::ShowBanner();
    AdManager::HideBanner();
    EXPECT_EQ(f.recording->count("HideBanner"), 2);
    EXPECT_EQ(f.recording->count("ShowBanner"), 0);
}

TEST(AdManagerTest, InterstitialsAreCountedAndReportedEvenWithoutAHost) {
    AdFixture f(HostKind::None);
    // Starting the stored count at 6 keeps the two counts apart: the first ad must give 7 for the
    // lifetime and 1 for the session, so mixing them up would show.
    f.app.prefs().setInt("NoOfAdsEVER", 6);
    // Flushed here so that the check for unflushed changes below concerns only what
    // ShowInterstitial itself writes.
    f.app.prefs().flush();

    AdManager::ShowInterstitial();
    EXPECT_EQ(AdManager::statics().NoOfAdsEVER, 7);
    EXPECT_EQ(AdManager::statics().NoOfAdsSESSION, 1);
    EXPECT_EQ(f.app.prefs().getInt("NoOfAdsEVER"), 7);
    EXPECT_FALSE(f.app.prefs().hasUnflushedChanges());

    AdManager::ShowInterstitial();
    EXPECT_EQ(f.app.prefs().getInt("NoOfAdsEVER"), 8);
    EXPECT_EQ(AdManager::statics().NoOfAdsSESSION, 2);
    // Fixes the order as well as the content: the ad request comes first, then the lifetime count,
    // then the session count, and both numbers are those after the increment.
    EXPECT_THAT(heardSequence(f.harness),
                ElementsAre("Eclipse_Reklame", "callFlurry NoOfAdsEVER***7", "callFlurry NoOfAdsSESSION***1",
                            "Eclipse_Reklame", "callFlurry NoOfAdsEVER***8", "callFlurry NoOfAdsSESSION***2"));
}

TEST(AdManagerTest, TheStoredCountIsReadAfreshEachTime) {
    AdFixture f;
    AdManager::ShowInterstitial();
    // The first ad left 1 in the store. With 40 written over it the next ad must give 41, where a
    // count kept in memory would give 2. The session count has no stored copy to follow and simply
    // goes from 1 to 2.
    f.app.prefs().setInt("NoOfAdsEVER", 40);  // another writer; the store is the truth
    AdManager::ShowInterstitial();
    EXPECT_EQ(AdManager::statics().NoOfAdsEVER, 41);
    EXPECT_EQ(AdManager::statics().NoOfAdsSESSION, 2);
    AdManager::ShowInterstitial_NoAdmob();  // the second source is not counted
    EXPECT_EQ(AdManager::statics().NoOfAdsSESSION, 2);
    EXPECT_EQ(f.recording->count("reklama_Home_NoAdmob"), 1);
    EXPECT_EQ(f.recording->count("callFlurry", "NoOfAdsEVER***41"), 1);
}

// Every operation, called by its bound name, and what the host hears.
struct OperationCase {
    // The name the operation is bound under, which call() looks up. It also becomes the name of
    // the test case, so it must be unique in the list and hold only letters, digits and
    // underscores.
    const char* operation;
    const char* argument;
    // The host method expected in answer, which often differs from the operation's own name.
    const char* method;
    const char* text;
};

// GoogleTest finds this by the argument's type and prints the case by its name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.operation; }

class AdManagerOperation : public ::testing::TestWithParam<OperationCase> {};

TEST_P(AdManagerOperation, ReachesTheHostByName) {
    const OperationCase& c = GetParam();
    AdFixture f;
    AdManager& manager = f.make<AdManager>(host::receivers::adManager);
    // Drops whatever was recorded while the manager was being made, so the total checked at the
    // end counts this operation's calls alone.
    f.recording->clear();
    ASSERT_TRUE(manager.call(c.operation, std::string(c.argument))) << c.operation;
    EXPECT_EQ(f.recording->count(c.method, c.text), 1) << c.operation;
    // The check above finds the expected call; this one fails if the operation sent the host
    // anything more.
    EXPECT_EQ(f.recording->calls().size(), 1u) << c.operation;
}

// Host names are compared letter for letter, including the digit 0 that ends "ShowRewardVide0".
// Only FlurrySingle has a text to carry through; the others must reach the host with an empty one.
INSTANTIATE_TEST_SUITE_P(
    All, AdManagerOperation,
    ::testing::Values(OperationCase{"HideBanner", "", "HideBanner", ""},
                      OperationCase{"ShowBannerExitPanel", "", "show_custom_exit", ""},
                      OperationCase{"ShowInterstitial_NoAdmob", "", "reklama_Home_NoAdmob", ""},
                      OperationCase{"FlurrySingle", "Oruzje_klik: 3", "callFlurry_single", "Oruzje_klik: 3"},
                      OperationCase{"RateApp", "", "Rate", ""}, OperationCase{"ShareApp", "", "Share", ""},
                      OperationCase{"MoreGames", "", "More", ""},
                      OperationCase{"ImaLiVideoReward", "", "ImaLiVideoReward", ""},
                      OperationCase{"ShowRewardVideo", "", "ShowRewardVide0", ""},
                      OperationCase{"DaLiImaRewInt", "", "ImaLiInterRewarded", ""},
                      OperationCase{"ShowRewardedInterstitial", "", "showRewardedInterstitial", ""}),
    [](const auto& info) { return std::string(info.param.operation); });

// Empty parts are not filtered out: the separator is still sent, so two empty strings arrive as
// "***".
TEST(AdManagerTest, StackedEventsJoinNameAndValue) {
    AdFixture f;
    AdManager::FlurryStackedEvent("clickLocation", "hub");
    AdManager::FlurryStackedEvent("", "");
    EXPECT_THAT(heardSequence(f.harness), ElementsAre("callFlurry clickLocation***hub", "callFlurry ***"));
}

// Run without a host to show that the rating is stored, and flushed, whether or not anything
// answers the "Rate" call.
TEST(AdManagerTest, RatingIsStoredAndFlushed) {
    AdFixture f(HostKind::None);
    AdManager& manager = f.make<AdManager>(host::receivers::adManager);
    manager.RateApp();
    EXPECT_EQ(f.app.prefs().getInt("rated"), 1);
    EXPECT_FALSE(f.app.prefs().hasUnflushedChanges());
    EXPECT_EQ(f.heard("Rate"), 1);
}

// A host callback from a known state, and the flags after it.
struct CallbackCase {
    const char* name;
    const char* method;
    const char* text;
    // Starting from false shows what a callback sets; starting from true shows what it clears and
    // what it leaves alone.
    bool startFlags;  // every flag before the callback
    // One expectation serves both flags, because they must agree after every callback listed.
    bool video;       // imaRewardVideo and isVideoAvailable after
    bool watched;     // didFinishWatchingVideo after
    bool inter;       // imaRewardInt after
    bool interWatched;  // didFinishInterRewarded after
};

void PrintTo(const CallbackCase& c, std::ostream* os) { *os << c.name; }

class AdManagerCallback : public ::testing::TestWithParam<CallbackCase> {};

TEST_P(AdManagerCallback, SetsTheFlags) {
    const CallbackCase& c = GetParam();
    AdFixture f;
    f.make<AdManager>(host::receivers::adManager);
    AdManager::Statics& s = AdManager::statics();
    s.imaRewardVideo = s.isVideoAvailable = s.didFinishWatchingVideo = c.startFlags;
    s.imaRewardInt = s.didFinishInterRewarded = c.startFlags;
    // Delivered by object name, as the host does it, so the manager made above must exist under
    // that name.
    f.harness.deliver(std::string(host::receivers::adManager), c.method, c.text);
    EXPECT_EQ(s.imaRewardVideo, c.video);
    EXPECT_EQ(s.isVideoAvailable, c.video);
    EXPECT_EQ(s.didFinishWatchingVideo, c.watched);
    EXPECT_EQ(s.imaRewardInt, c.inter);
    EXPECT_EQ(s.didFinishInterRewarded, c.interWatched);
}

// The video status counts as ready whatever its text, even "nema". The interstitial status must be
// exactly "ima": "IMA", "ima " with a trailing space and the empty text each clear imaRewardInt.
// Those cases start with every flag true, which also proves that the other four stay untouched.
INSTANTIATE_TEST_SUITE_P(
    All, AdManagerCallback,
    ::testing::Values(
        CallbackCase{"VideoReadyEmpty", "IzAS_statusRewardVideo", "", false, true, false, false, false},
        CallbackCase{"VideoReadyAnyText", "IzAS_statusRewardVideo", "nema", false, true, false, false, false},
        CallbackCase{"VideoWatched", "IzAS_OdgledaoVideo", "", false, false, true, false, false},
        CallbackCase{"VideoCutShort", "onIncomplete", "", false, false, false, false, false},
        CallbackCase{"InterIma", "IzAS_statusRewardInt", "ima", false, false, false, true, false},
        CallbackCase{"InterEmpty", "IzAS_statusRewardInt", "", true, true, true, false, true},
        CallbackCase{"InterOtherCase", "IzAS_statusRewardInt", "IMA", true, true, true, false, true},
        CallbackCase{"InterLonger", "IzAS_statusRewardInt", "ima ", true, true, true, false, true},
        CallbackCase{"InterNema", "IzAS_statusRewardInt", "nema", true, true, true, false, true},
        CallbackCase{"InterWatched", "IzAS_OdgledaoInter", "", false, false, false, false, true},
        CallbackCase{"InterCutShort", "onIncompleteRewInt", "", true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// No manager is made here: showing works on the shared flags alone. Each kind clears only its own,
// so the interstitial's two are still true after the video is shown.
TEST(AdManagerTest, ShowingClearsTheFlagsItWillSetAgain) {
    AdFixture f;
    AdManager::Statics& s = AdManager::statics();
    s.imaRewardVideo = s.isVideoAvailable = s.didFinishWatchingVideo = true;
    s.imaRewardInt = s.didFinishInterRewarded = true;
    AdManager::ShowRewardVideo();
    EXPECT_FALSE(s.imaRewardVideo || s.isVideoAvailable || s.didFinishWatchingVideo);
    EXPECT_TRUE(s.imaRewardInt && s.didFinishInterRewarded);
    AdManager::ShowRewardedInterstitial();
    EXPECT_FALSE(s.imaRewardInt || s.didFinishInterRewarded);
}

// didFinishWatchingVideo must survive the question, since asking about the next video says nothing
// about the one already watched.
TEST(AdManagerTest, AskingForAVideoClearsTheAvailabilityUntilTheHostAnswers) {
    AdFixture f;
    AdManager& manager = f.make<AdManager>(host::receivers::adManager);
    AdManager::Statics& s = AdManager::statics();
    s.imaRewardVideo = s.isVideoAvailable = s.didFinishWatchingVideo = true;
    manager.ImaLiVideoReward();
    EXPECT_FALSE(s.imaRewardVideo || s.isVideoAvailable);
    EXPECT_TRUE(s.didFinishWatchingVideo);
}

// The call returns the flag as it stands and asks the host at the same time, so an answer shows
// only in a later call. Here the results are false, then true after "ima", then false after "no",
// with one question to the host for each of the three calls.
TEST(AdManagerTest, RewardedInterstitialAnswerIsTheOneKnownBeforeTheCall) {
    AdFixture f;
    f.make<AdManager>(host::receivers::adManager);
    const std::string to(host::receivers::adManager);
    EXPECT_FALSE(AdManager::DaLiImaRewInt());
    f.harness.deliver(to, "IzAS_statusRewardInt", "ima");
    EXPECT_TRUE(AdManager::DaLiImaRewInt());
    f.harness.deliver(to, "IzAS_statusRewardInt", "no");
    EXPECT_TRUE(AdManager::statics().imaRewardInt == false);
    EXPECT_FALSE(AdManager::DaLiImaRewInt());
    EXPECT_EQ(f.recording->count("ImaLiInterRewarded"), 3);
}

// After a result the manager asks for availability again, on its own, after a while.
struct RefreshCase {
    const char* callback;
    const char* asks;  // the host method of the refresh, or "" for none
    // The earliest moment the refresh may come; not used where asks is empty.
    double after;      // seconds of game time
};

void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.callback; }

class AdManagerRefresh : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(AdManagerRefresh, AsksAgainAfterTheResult) {
    const RefreshCase& c = GetParam();
    AdFixture f;
    f.make<AdManager>(host::receivers::adManager);
    f.recording->clear();
    f.harness.deliver(std::string(host::receivers::adManager), c.callback);
    if (*c.asks == '\0') {
        // Three seconds is longer than the longest refresh delay, 1.3, yet well short of the
        // 11-second poll, which would otherwise break the silence expected here.
        f.harness.advance(3);
        EXPECT_EQ(f.recording->calls().size(), 0u);
        return;
    }
    // The refresh may fall up to one frame after its delay, because time moves in frames. The 1e-6
    // on either side absorbs rounding in the summed frame times.
    const double took = f.secondsUntil([&] { return f.recording->count(c.asks) > 0; }, 3);
    EXPECT_GE(took, c.after - 1e-6);
    EXPECT_LT(took, c.after + frame + 1e-6);
    // Waits on to prove that the refresh comes once and does not repeat. Even after the 1.3-second
    // delay this ends at about 4.3 seconds, before the poll is due.
    f.harness.advance(3);
    EXPECT_EQ(f.recording->count(c.asks), 1);
    EXPECT_EQ(f.recording->calls().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(All, AdManagerRefresh,
                         ::testing::Values(RefreshCase{"IzAS_OdgledaoVideo", "ImaLiVideoReward", 1.3},
                                           RefreshCase{"onIncomplete", "ImaLiVideoReward", 0.75},
                                           RefreshCase{"IzAS_OdgledaoInter", "ImaLiInterRewarded", 1.3},
                                           RefreshCase{"onIncompleteRewInt", "", 0},
                                           RefreshCase{"IzAS_statusRewardVideo", "", 0},
                                           RefreshCase{"IzAS_statusRewardInt", "", 0}),
                         [](const auto& info) { return std::string(info.param.callback); });

TEST(AdManagerTest, PollsForAVideoEveryElevenSeconds) {
    AdFixture f;
    f.make<AdManager>(host::receivers::adManager);
    AdManager::Statics& s = AdManager::statics();
    s.imaRewardVideo = s.isVideoAvailable = true;
    // Stops two frames short of the first poll, when the flags must still be untouched; the three
    // frames that follow cross it.
    f.harness.advance(11 - 2 * frame);
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 0);
    EXPECT_TRUE(s.isVideoAvailable);
    f.harness.frames(3);
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 1);
    EXPECT_FALSE(s.imaRewardVideo || s.isVideoAvailable);
    f.harness.advance(11);
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 2);
    // The clock goes from just past 22 seconds to just past 44, which takes in the polls at 33 and
    // 44 and brings the count from 2 to 4.
    f.harness.advance(22);
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 4);
}

TEST(AdManagerTest, ThePollCountsGameTime) {
    AdFixture f;
    f.make<AdManager>(host::receivers::adManager);
    f.app.clock().setTimeScale(0);
    // Thirty seconds would hold two polls, at 11 and 22, if the wait ran on real time. With the
    // time scale at 0 none of it counts, so the first poll is still a full 11 seconds away
    // afterwards.
    f.harness.advance(30);
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 0);
    f.app.clock().setTimeScale(1);
    f.harness.advance(11 + frame);
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 1);
}

TEST(AdManagerTest, TheFirstManagerStaysAndASecondDestroysItsOwnObject) {
    AdFixture f;
    AdManager& first = f.make<AdManager>(host::receivers::adManager);
    rt::GameObject& other = f.app.scene().createObject("Ads2");
    // A child is added to show that the whole object goes, not just the second component.
    f.app.scene().createObject("child", &other.transform());
    AdManager& second = other.addComponent<AdManager>();
    EXPECT_EQ(AdManager::Instance(), &first);
    // The object is marked destroyed as soon as the component is added, but its removal from the
    // scene is checked only after a frame has run.
    EXPECT_TRUE(other.destroyed());
    f.harness.frames(1);
    EXPECT_EQ(f.app.scene().find("Ads2"), nullptr);
    EXPECT_EQ(f.app.scene().find("child"), nullptr);
    EXPECT_EQ(AdManager::Instance(), &first);
    (void)second;
    f.harness.advance(11 + frame);  // only the survivor polls
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 1);
}

TEST(AdManagerTest, ADoomedCopyHandsItsRefreshToTheInstance) {
    AdFixture f;
    f.make<AdManager>(host::receivers::adManager);
    // The second manager under the same name is the one to go, and no frame has run since, so it
    // can still be called.
    AdManager& doomed = f.make<AdManager>(host::receivers::adManager);
    // In its last frame the host may reach the copy by name; the refresh must still come.
    ASSERT_TRUE(doomed.call("IzAS_OdgledaoVideo", std::string()));
    EXPECT_TRUE(AdManager::statics().didFinishWatchingVideo);
    f.recording->clear();
    // By now the copy's own object is gone, so a refresh waiting on the copy would have been lost
    // with it. The one request counted must come from the surviving instance.
    f.harness.advance(1.3 + 2 * frame);
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 1);
}

TEST(AdManagerTest, TheManagerSurvivesSceneLoadsAndTheNextScenesCopyGoes) {
    AdFixture f;
    // Both scenes build a manager under the same name, so loading the second brings in a copy that
    // has to give way to the one carried over.
    const auto build = [](rt::Scene& s) { s.createObject(std::string(host::receivers::adManager)).addComponent<AdManager>(); };
    f.app.scenes().add({"first", 0, build, {}, {}});
    f.app.scenes().add({"second", 1, build, {}, {}});
    ASSERT_TRUE(f.app.startScene("first"));
    AdManager* original = AdManager::Instance();
    ASSERT_NE(original, nullptr);
    f.harness.advance(5);
    ASSERT_TRUE(f.app.scenes().load("second"));
    f.harness.frames(2);
    EXPECT_EQ(f.app.scene().name(), "second");
    EXPECT_EQ(AdManager::Instance(), original);
    EXPECT_EQ(f.app.scene().findObjectsOfType<AdManager>().size(), 1u);
    // The poll goes on across the load: 11 s after the manager woke, not after the load.
    f.harness.advance(6);
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 1);
}

TEST(AdManagerTest, AWatchedVideoRoundTripWithAPhoneLikeHost) {
    AdFixture f(HostKind::Auto);
    AdManager& manager = f.make<AdManager>(host::receivers::adManager);
    AdManager::Statics& s = AdManager::statics();
    manager.ImaLiVideoReward();
    // Leaves the automatic host its 0.3 seconds to answer, with two frames to spare for the steps
    // on either side.
    f.harness.advance(0.3 + 2 * frame);
    ASSERT_TRUE(s.isVideoAvailable);

    AdManager::ShowRewardVideo();
    EXPECT_FALSE(s.isVideoAvailable);
    // Brackets the end of the video: not finished at 4.5 seconds, finished by 5 seconds and two
    // frames.
    f.harness.advance(4.5);
    EXPECT_FALSE(s.didFinishWatchingVideo);
    f.harness.advance(0.5 + 2 * frame);
    EXPECT_TRUE(s.didFinishWatchingVideo);
    f.harness.advance(1.3 + 0.3 + 2 * frame);  // the refresh and its answer
    EXPECT_TRUE(s.isVideoAvailable);
    // The two requests are the one made by hand and the refresh after watching. The whole round
    // trip takes about 7 seconds, so the 11-second poll adds none.
    EXPECT_EQ(f.autoHost->count("ImaLiVideoReward"), 2);
}

TEST(AdManagerTest, NoFillLeavesTheVideoUnavailable) {
    AdFixture f(HostKind::Auto);
    f.autoHost->answers().settings().noFill = true;
    f.make<AdManager>(host::receivers::adManager);
    // Covers the polls at 11 and 22 seconds and leaves about a second for the last answer, so the
    // flag is checked after the host has had time to reply.
    f.harness.advance(23);
    EXPECT_EQ(f.autoHost->count("ImaLiVideoReward"), 2);
    EXPECT_FALSE(AdManager::statics().isVideoAvailable);
}

}  // namespace
}  // namespace ads
