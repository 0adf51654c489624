// The placement facade: its own flags and poll, its operations, and its place beside AdManager.
#include "ads/ads_rewards.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/ad_manager.h"
#include "ads/ad_test_fixture.h"

namespace ads {
namespace {

using adtest::AdFixture;
using adtest::frame;
using adtest::HostKind;

// One row ties an operation name and its argument to the single host call it should cause. The two
// names are kept apart because they can differ: "MoreGames" reaches the host as "More".
struct OperationCase {
    const char* operation;
    // Operations without a parameter get an empty string here, so every row can go through the
    // same call.
    const char* argument;
    const char* method;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.operation; }

class AdsRewardsOperation : public ::testing::TestWithParam<OperationCase> {};

TEST_P(AdsRewardsOperation, ReachesTheHostByName) {
    const OperationCase& c = GetParam();
    AdFixture f;
    adsRewards& rewards = f.make<adsRewards>(host::receivers::adsRewards);
    AdManager::statics().banerCounter = 0;  // past the banner gate
    // Stops the case when the name is refused, since the counts below would then only repeat the
    // same failure.
    ASSERT_TRUE(rewards.call(c.operation, std::string(c.argument))) << c.operation;
    EXPECT_EQ(f.recording->count(c.method, c.text), 1) << c.operation;
    // The count above finds the expected call; this one shows that neither the operation nor
    // adding the component sent another.
    EXPECT_EQ(f.recording->calls().size(), 1u) << c.operation;
}

// The lambda turns the operation into the test's name, so operations must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    All, AdsRewardsOperation,
    ::testing::Values(OperationCase{"ShowBanner", "", "ShowBanner", ""}, OperationCase{"HideBanner", "", "HideBanner", ""},
                      OperationCase{"MoreGames", "", "More", ""},
                      OperationCase{"ImaLiVideoReward", "", "ImaLiVideoReward", ""},
                      OperationCase{"ShowRewardVide0", "hintsJigsaw", "ShowRewardVide0", "hintsJigsaw"},
                      OperationCase{"FlurryFunkcija", "VideoForHint***5", "callFlurry", "VideoForHint***5"},
                      OperationCase{"FlurrySingle", "VideoToUnlock", "callFlurry_single", "VideoToUnlock"}),
    [](const auto& info) { return std::string(info.param.operation); });

// Five requests in a row, four through adsRewards and one through AdManager, and only the fifth
// reaches the host. With a counter of its own for each facade, AdManager would have seen just one
// request by then.
TEST(AdsRewardsTest, BannerRequestsGoThroughTheAdManagersGate) {
    AdFixture f;
    // No adsRewards component exists in this test: the static operations work without an instance.
    for (int i = 0; i < 4; ++i) adsRewards::ShowBanner();
    EXPECT_EQ(f.recording->count("ShowBanner"), 0);
    AdManager::ShowBanner();  // one gate for both facades
    EXPECT_EQ(f.recording->count("ShowBanner"), 1);
}

// The host gets one text in which "***" separates the parts, so "VideoToUnlock" and "12" arrive as
// "VideoToUnlock***12".
TEST(AdsRewardsTest, StackedEventsJoinNameAndValue) {
    AdFixture f;
    adsRewards::FlurryStackedEvent("VideoToUnlock", "12");
    EXPECT_EQ(f.recording->count("callFlurry", "VideoToUnlock***12"), 1);
}

struct CallbackCase {
    const char* name;
    const char* method;
    const char* text;
    // Given to all three flags before the callback. Starting from false shows which flags it sets,
    // starting from true which ones it clears.
    bool startFlags;
    bool available;  // IMA_rewardVideo and isVideoAvailable after
    bool watched;    // didFinishWatchingVideo after
};

void PrintTo(const CallbackCase& c, std::ostream* os) { *os << c.name; }

class AdsRewardsCallback : public ::testing::TestWithParam<CallbackCase> {};

// Delivers one host message to the object with the receiver's name and compares the three flags
// afterwards. The component has to be on that object first, because the message is addressed by
// object name.
TEST_P(AdsRewardsCallback, SetsOnlyItsOwnFlags) {
    const CallbackCase& c = GetParam();
    AdFixture f;
    f.make<adsRewards>(host::receivers::adsRewards);
    adsRewards::Statics& s = adsRewards::statics();
    // Set after the component was added, so nothing done while adding it can change the starting
    // values.
    s.IMA_rewardVideo = s.isVideoAvailable = s.didFinishWatchingVideo = c.startFlags;
    f.harness.deliver(std::string(host::receivers::adsRewards), c.method, c.text);
    EXPECT_EQ(s.IMA_rewardVideo, c.available);
    EXPECT_EQ(s.isVideoAvailable, c.available);
    EXPECT_EQ(s.didFinishWatchingVideo, c.watched);
    const AdManager::Statics& m = AdManager::statics();
    // AdManager keeps flags of the same meaning in its own statics; a callback that wrote to the
    // wrong set would show here.
    EXPECT_FALSE(m.isVideoAvailable || m.imaRewardVideo || m.didFinishWatchingVideo);
}

// The text plays no part in the result: "nothing" still makes the video available, and "somewhere"
// still counts as watched. The two NotWatched rows belong together: one starts with true flags,
// the other with false, and both keep what they had, so that callback changes none of the three.
INSTANTIATE_TEST_SUITE_P(
    All, AdsRewardsCallback,
    ::testing::Values(CallbackCase{"ReadyEmpty", "IzAS_statusRewardVideo", "", false, true, false},
                      CallbackCase{"ReadyAnyText", "IzAS_statusRewardVideo", "nothing", false, true, false},
                      CallbackCase{"WatchedUnlock", "IzAS_OdgledaoVideo", "unlockJigsaw", false, false, true},
                      CallbackCase{"WatchedHints", "IzAS_OdgledaoVideo", "hintsJigsaw", false, false, true},
                      CallbackCase{"WatchedTimeAdd", "IzAS_OdgledaoVideo", "TimeAdd", false, false, true},
                      CallbackCase{"WatchedUnknown", "IzAS_OdgledaoVideo", "somewhere", false, false, true},
                      CallbackCase{"NotWatched", "IzAS_Nije_OdgledaoVideo", "unlockJigsaw", true, true, true},
                      CallbackCase{"NotWatchedFromClear", "IzAS_Nije_OdgledaoVideo", "TimeAdd", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// All three flags start true so that clearing is visible. The new request makes the old
// availability stale, while the result of a video already watched stays readable.
TEST(AdsRewardsTest, AskingClearsTheAvailabilityButNotTheResult) {
    AdFixture f;
    adsRewards::Statics& s = adsRewards::statics();
    s.IMA_rewardVideo = s.isVideoAvailable = s.didFinishWatchingVideo = true;
    adsRewards::ImaLiVideoReward();
    EXPECT_FALSE(s.IMA_rewardVideo || s.isVideoAvailable);
    EXPECT_TRUE(s.didFinishWatchingVideo);
}

TEST(AdsRewardsTest, PollsEveryFifteenSecondsAndAfterwardsOnlyTheFirstPolls) {
    AdFixture f;
    adsRewards& first = f.make<adsRewards>(host::receivers::adsRewards);
    rt::GameObject& second = f.app.scene().createObject("rewards2");
    second.addComponent<adsRewards>();
    EXPECT_EQ(adsRewards::Instance(), &first);
    // The second component finds an instance in place and gives up its whole object. The reference
    // is read before a frame runs; after the frames below the object is only looked up by name.
    EXPECT_TRUE(second.destroyed());
    // Raised so that the poll's clearing of the flag can be seen below, as in a direct
    // ImaLiVideoReward call.
    adsRewards::statics().isVideoAvailable = true;
    // Stops two frames short of the fifteen seconds; the three frames after it cross the mark with
    // one to spare. A second live poller would make the count 2 instead of 1.
    f.harness.advance(15 - 2 * frame);
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 0);
    f.harness.frames(3);
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 1);
    EXPECT_FALSE(adsRewards::statics().isVideoAvailable);
    f.harness.advance(15);
    EXPECT_EQ(f.recording->count("ImaLiVideoReward"), 2);
    EXPECT_EQ(f.app.scene().find("rewards2"), nullptr);
}

TEST(AdsRewardsTest, SurvivesSceneLoads) {
    AdFixture f;
    // Only scene "a" creates the object and "b" builds nothing, so finding it in "b" means that it
    // was carried over.
    f.app.scenes().add({"a", 0, [](rt::Scene& s) { s.createObject(std::string(host::receivers::adsRewards)).addComponent<adsRewards>(); }, {}, {}});
    f.app.scenes().add({"b", 1, [](rt::Scene&) {}, {}, {}});
    ASSERT_TRUE(f.app.startScene("a"));
    adsRewards* original = adsRewards::Instance();
    ASSERT_TRUE(f.app.scenes().load("b"));
    // Lets the load take effect before the scene is examined, so the test does not rely on load
    // switching at once.
    f.harness.frames(2);
    EXPECT_EQ(f.app.scene().name(), "b");
    EXPECT_EQ(adsRewards::Instance(), original);
    EXPECT_NE(f.app.scene().find(host::receivers::adsRewards), nullptr);
}

// Here the host answers by itself. Both receivers exist, so an answer sent to the wrong one would
// raise AdManager's flag rather than get lost.
TEST(AdsRewardsTest, APlacementVideoIsAnsweredToThisFacadeOnly) {
    AdFixture f(HostKind::Auto);
    f.make<AdManager>(host::receivers::adManager);
    f.make<adsRewards>(host::receivers::adsRewards);
    adsRewards::ShowRewardVide0("unlockJigsaw");
    f.harness.advance(5 + 2 * frame);
    EXPECT_TRUE(adsRewards::statics().didFinishWatchingVideo);
    EXPECT_FALSE(AdManager::statics().didFinishWatchingVideo);
}

}  // namespace
}  // namespace ads
