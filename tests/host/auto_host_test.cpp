// The phone-like host: which calls it answers, with what, to whom and after how long; the
// settings that make it a phone without fill or a player who closes videos; questions.
#include "host/auto_host.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/harness.h"
#include "host/receivers.h"
#include "runtime/core/app.h"
#include "runtime/core/component.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double frame = 1.0 / 60;  // real seconds per update, as the App would give them

// Joins receiver, method and text as object.method(text), so that one string comparison checks all
// three parts of an answer, for example adsRewards.IzAS_OdgledaoVideo(unlockJigsaw).
std::string show(const rt::HostCallback& cb) { return cb.object + "." + cb.method + "(" + cb.text + ")"; }

// Updates the host frame by frame until something is answered or `limit` seconds have passed.
struct Answered {
    // Holds more than one entry when several answers fall due in the same update.
    std::vector<std::string> answers;
    double after = -1;  // real seconds from the call to the update that answered
};

// Stops at the first update that answers, so whatever that update delivered is returned together
// and later answers stay pending in the host. Time is measured from the host's clock at entry,
// which lets a test call this repeatedly on one host. When the limit passes in silence the list is
// empty and `after` keeps its -1.
Answered runUntilAnswered(AutoHost& host, double limit) {
    std::vector<rt::HostCallback> out;
    const double began = host.answers().now();
    while (host.answers().now() - began < limit) {
        host.update(frame, out);
        if (!out.empty()) break;
    }
    Answered a;
    for (const auto& cb : out) a.answers.push_back(show(cb));
    if (!out.empty()) a.after = host.answers().now() - began;
    return a;
}

struct AnswerCase {
    const char* name;
    const char* method;
    const char* text;
    // Adjusts the default settings before the host is built; an empty function, written {} in the
    // table, leaves them as they are.
    std::function<void(AnswerSettings&)> setup;
    const char* answer;  // object.method(text)
    double after;        // real seconds
    const char* receiver = nullptr;  // the object the call is made for; none: the usual one
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AutoHostAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AutoHostAnswer, AnswersOnceAfterItsDelay) {
    const AnswerCase& c = GetParam();
    AnswerSettings settings;
    if (c.setup) c.setup(settings);
    AutoHost host(settings);
    if (c.receiver) host.callFor(c.receiver, c.method, c.text);
    else host.call(c.method, c.text);
    const Answered a = runUntilAnswered(host, 30);
    EXPECT_THAT(a.answers, ElementsAre(c.answer));
    // The answer must come in the first update that reaches the delay. With 0.3 s that is update
    // 18, or update 19 if summing 1/60 eighteen times lands just under 0.3, so the measured time
    // may exceed the delay by less than one frame. The small tolerance covers the same rounding on
    // the low side.
    EXPECT_GE(a.after, c.after - 1e-9);
    EXPECT_LT(a.after, c.after + frame);
    // A further 30 seconds of silence on the same host shows that the answer was removed once
    // delivered.
    EXPECT_THAT(runUntilAnswered(host, 30).answers, IsEmpty());
    EXPECT_EQ(host.count(c.method, c.text), 1);
}

// The two ways a request can fail: nothing to show, or a player who doesn't watch to the end.
const auto noFill = [](AnswerSettings& s) { s.noFill = true; };
const auto closesEarly = [](AnswerSettings& s) { s.watchToEnd = false; };

// The text decides who hears about a rewarded video: without one the answer goes to AdManager,
// with a placement name it goes to adsRewards and carries that name back. Closing early changes
// the method but not the 5 s wait, while a missing fill cuts the wait to 0.3 s. The last argument
// turns the case name into the test's suffix, so names have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    All, AutoHostAnswer,
    ::testing::Values(
        AnswerCase{"VideoStatus", "ImaLiVideoReward", "", {}, "AdManager.IzAS_statusRewardVideo()", 0.3},
        AnswerCase{"VideoWatched", "ShowRewardVide0", "", {}, "AdManager.IzAS_OdgledaoVideo()", 5},
        AnswerCase{"PlacementWatched", "ShowRewardVide0", "unlockJigsaw", {},
                   "adsRewards.IzAS_OdgledaoVideo(unlockJigsaw)", 5},
        AnswerCase{"VideoClosed", "ShowRewardVide0", "", closesEarly, "AdManager.onIncomplete()", 5},
        AnswerCase{"PlacementClosed", "ShowRewardVide0", "TimeAdd", closesEarly,
                   "adsRewards.IzAS_Nije_OdgledaoVideo(TimeAdd)", 5},
        AnswerCase{"VideoWithoutFill", "ShowRewardVide0", "", noFill, "AdManager.onIncomplete()", 0.3},
        AnswerCase{"InterStatus", "ImaLiInterRewarded", "", {}, "AdManager.IzAS_statusRewardInt(ima)", 0.3},
        AnswerCase{"InterStatusWithoutFill", "ImaLiInterRewarded", "", [](AnswerSettings& s) { s.noInterFill = true; },
                   "AdManager.IzAS_statusRewardInt()", 0.3},
        AnswerCase{"InterWatched", "showRewardedInterstitial", "", {}, "AdManager.IzAS_OdgledaoInter()", 5},
        AnswerCase{"InterClosed", "showRewardedInterstitial", "", closesEarly, "AdManager.onIncompleteRewInt()", 5},
        AnswerCase{"StartupAd", "prikaziContinue", "", {}, "LoadScene.nastaviContinueIzAS()", 0.5},
        AnswerCase{"CameraAllowed", "RequestCameraPremission", "", {},
                   "ToyInst(Clone).GivePremissionToCameraFromAS(true)", 0.3},
        AnswerCase{"CameraDenied", "RequestCameraPremission", "", [](AnswerSettings& s) { s.grantCamera = false; },
                   "ToyInst(Clone).GivePremissionToCameraFromAS(false)", 0.3},
        AnswerCase{"StatusToTheOneThatAsked", "ImaLiVideoReward", "", {}, "adsRewards.IzAS_statusRewardVideo()", 0.3,
                   "adsRewards"},
        // Calls the phone answers by fixed names go on as plain calls, whoever made them.
        AnswerCase{"PlacementForAnyone", "ShowRewardVide0", "hintsJigsaw", {},
                   "adsRewards.IzAS_OdgledaoVideo(hintsJigsaw)", 5, "adsRewards"},
        AnswerCase{"StartupAdForAnyone", "prikaziContinue", "", {}, "LoadScene.nastaviContinueIzAS()", 0.5,
                   "adsRewards"}),
    [](const auto& info) { return std::string(info.param.name); });

// For a rewarded video, silence is how the host says there is none. The interstitial query
// differs: without fill it still answers, with an empty text in place of "ima". The unanswered
// call is counted all the same.
TEST(AutoHostTest, WithoutFillAVideoIsNeverReported) {
    AutoHost host(AnswerSettings{.noFill = true});
    host.call("ImaLiVideoReward", "");
    EXPECT_THAT(runUntilAnswered(host, 60).answers, IsEmpty());
    EXPECT_EQ(host.count("ImaLiVideoReward"), 1);
}

// Fill is decided when the call is taken, not when its answer falls due. Changing the flag during
// the 0.3 s wait therefore leaves the first query's answer alone and silences the second.
TEST(AutoHostTest, TheNoFillFlagCountsFromTheNextRequest) {
    AutoHost host;
    host.call("ImaLiVideoReward", "");
    host.answers().settings().noFill = true;
    EXPECT_EQ(runUntilAnswered(host, 1).answers.size(), 1u);  // asked while there was a fill
    host.call("ImaLiVideoReward", "");
    EXPECT_THAT(runUntilAnswered(host, 5).answers, IsEmpty());
}

TEST(AutoHostTest, EverythingElseIsRecordedAndIgnored) {
    AutoHost host;
    for (const char* method : {"ShowBanner", "HideBanner", "Eclipse_Reklame", "reklama_Home_NoAdmob", "callFlurry",
                               "callFlurry_single", "Rate", "Share", "More", "Vibrate", "Flash", "show_custom_exit"})
        host.call(method, "x");
    // A question gets its reply at once as the return value, false for an unknown name, and enters
    // the same record as the calls. Twelve calls and this question make the 13 entries checked
    // below, with the question last at index 12.
    EXPECT_FALSE(host.ask("Whatever"));
    EXPECT_THAT(runUntilAnswered(host, 30).answers, IsEmpty());
    ASSERT_EQ(host.calls().size(), 13u);
    EXPECT_EQ(host.calls()[4].method, "callFlurry");
    EXPECT_EQ(host.calls()[4].text, "x");
    EXPECT_FALSE(host.calls()[4].question);
    EXPECT_TRUE(host.calls()[12].question);
    EXPECT_TRUE(host.answers().pending().empty());
}

// Two stores are checked here: a list of recent calls capped at keptRecords, and counts that go on
// growing after old records are dropped. Even steps call ShowBanner and odd ones callFlurry,
// 25,000 of each, and the last step, 49,999, is odd, so callFlurry must be the newest record. The
// number of calls has to stay above the cap for this to prove anything.
TEST(AutoHostTest, ALongRunKeepsTheCountsButOnlyTheLatestCallsInFull) {
    AutoHost host;
    constexpr int calls = 50'000;  // a long tour's worth
    for (int i = 0; i < calls; ++i) host.call(i % 2 ? "callFlurry" : "ShowBanner", i % 2 ? "Tick" : "");
    EXPECT_EQ(host.calls().size(), rt::CallTally<HeardCall>::keptRecords);
    EXPECT_EQ(host.count("ShowBanner"), calls / 2);
    EXPECT_EQ(host.count("callFlurry", "Tick"), calls / 2);
    EXPECT_EQ(host.calls().back().method, "callFlurry");
    // Clearing resets the counts as well as the list; emptying just the records would leave 25,000
    // here.
    host.clear();
    EXPECT_EQ(host.count("ShowBanner"), 0);
    EXPECT_TRUE(host.calls().empty());
}

// The permission changes when the answer is delivered, not when the request is made. The prompt is
// due at 0.3 s: after the first 0.2 s update it is still open, after the second the clock stands
// at 0.4 s and the permission is held. Asking doesn't use it up, and the four questions are
// counted like calls.
TEST(AutoHostTest, CameraPermissionIsHeldOnceAllowed) {
    AutoHost host;
    EXPECT_FALSE(host.ask("HasCameraaPremission"));
    host.call("RequestCameraPremission", "");
    std::vector<rt::HostCallback> out;
    host.update(0.2, out);
    EXPECT_FALSE(host.ask("HasCameraaPremission"));  // the player has not answered yet
    host.update(0.2, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(host.ask("HasCameraaPremission"));
    host.update(100, out);
    EXPECT_TRUE(host.ask("HasCameraaPremission"));
    EXPECT_EQ(host.count("HasCameraaPremission"), 4);
}

// The first video is due at 5 s. The tap at 2 s neither restarts nor queues it, or a second answer
// would show up by the time the clock reaches 15 s. `out` is not emptied between updates, because
// update appends to it, so its size is the running total.
TEST(AutoHostTest, ARepeatedRequestWhileOneRunsIsAnsweredOnce) {
    AutoHost host;
    std::vector<rt::HostCallback> out;
    host.call("ShowRewardVide0", "");
    host.update(2, out);
    host.call("ShowRewardVide0", "");  // a second tap while the video plays
    host.update(3, out);
    host.update(10, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].method, "IzAS_OdgledaoVideo");
    host.call("ShowRewardVide0", "");  // over: a new one plays
    host.update(5, out);
    EXPECT_EQ(out.size(), 2u);
}

// A pending query is identified by its kind together with its receiver. The repeats at 0.1 s would
// be due at 0.4 s if they were queued, well inside the 1.1 s covered, yet two answers come out of
// four calls. Both fall due at the same moment and keep the order in which they were asked.
TEST(AutoHostTest, EachReceiverThatAskedIsAnsweredOnce) {
    AutoHost host;
    std::vector<rt::HostCallback> out;
    host.call("ImaLiVideoReward", "");
    host.callFor("adsRewards", "ImaLiVideoReward", "");
    host.update(0.1, out);
    host.call("ImaLiVideoReward", "");  // asked again while the first question runs
    host.callFor("adsRewards", "ImaLiVideoReward", "");
    host.update(1, out);
    std::vector<std::string> shown;
    for (const auto& cb : out) shown.push_back(show(cb));
    EXPECT_THAT(shown, ElementsAre("AdManager.IzAS_statusRewardVideo()", "adsRewards.IzAS_statusRewardVideo()"));
    EXPECT_EQ(host.count("ImaLiVideoReward"), 4);
}

// The calls are made in the reverse of their due order, so the expected list can only come from
// ordering by due time, even when one update passes them together.
TEST(AutoHostTest, AnswersComeInTheOrderTheyAreDue) {
    AutoHost host;
    std::vector<rt::HostCallback> out;
    host.call("ShowRewardVide0", "");      // due at 5
    host.call("prikaziContinue", "");      // due at 0.5
    host.call("ImaLiInterRewarded", "");   // due at 0.3
    host.update(10, out);                  // one long frame: all are due at once
    std::vector<std::string> shown;
    for (const auto& cb : out) shown.push_back(cb.method);
    EXPECT_THAT(shown, ElementsAre("IzAS_statusRewardInt", "nastaviContinueIzAS", "IzAS_OdgledaoVideo"));
}

TEST(HostAnswersTest, FinishingEndsAPendingAnswerAtTheNextUpdate) {
    HostAnswers answers;
    std::vector<rt::HostCallback> out;
    // With nothing of that kind pending there is nothing to end, and finish reports it by
    // returning false.
    EXPECT_FALSE(answers.finish(AnswerKind::RewardedVideo, false));
    answers.take("ShowRewardVide0", "hintsJigsaw");
    answers.take("ImaLiVideoReward", "");
    // The third argument names the receiver, so two status queries are now pending under one kind,
    // and one finish below has to drop both.
    answers.take("ImaLiVideoReward", "", "adsRewards");
    answers.take("RequestCameraPremission", "");
    ASSERT_NE(answers.pendingOf(AnswerKind::RewardedVideo), nullptr);
    EXPECT_DOUBLE_EQ(answers.pendingOf(AnswerKind::RewardedVideo)->dueAt, 5);

    EXPECT_TRUE(answers.finish(AnswerKind::RewardedVideo, false));  // the player closed it
    EXPECT_TRUE(answers.finish(AnswerKind::VideoStatus, false));    // both dropped unanswered
    EXPECT_TRUE(answers.finish(AnswerKind::CameraPrompt, false));   // denied
    // A step of zero seconds is enough: finishing makes the answer due immediately, but it still
    // leaves through update and not from inside finish.
    answers.update(0, out);
    std::vector<std::string> shown;
    for (const auto& cb : out) shown.push_back(show(cb));
    EXPECT_THAT(shown, ElementsAre("adsRewards.IzAS_Nije_OdgledaoVideo(hintsJigsaw)",
                                   "ToyInst(Clone).GivePremissionToCameraFromAS(false)"));
    EXPECT_FALSE(answers.cameraPermission());
    EXPECT_TRUE(answers.pending().empty());
}

// The return value tells the caller whether an answer is to be expected. Names are matched with
// their case, so the lower-case showrewardvide0 is refused, and HasCameraaPremission is refused
// because it is a question that ask replies to directly. Six different kinds give six pending
// entries.
TEST(HostAnswersTest, OnlyTheCallsAPhoneAnswersAreTaken) {
    HostAnswers answers;
    for (const char* method : {"ImaLiVideoReward", "ShowRewardVide0", "ImaLiInterRewarded", "showRewardedInterstitial",
                               "prikaziContinue", "RequestCameraPremission"})
        EXPECT_TRUE(answers.take(method, "")) << method;
    for (const char* method : {"ShowBanner", "Eclipse_Reklame", "HasCameraaPremission", "showrewardvide0"})
        EXPECT_FALSE(answers.take(method, "")) << method;
    EXPECT_EQ(answers.pending().size(), 6u);
}

// A receiver for the round trip through an App.
class Receiver : public rt::Component {
public:
    // Entries read method(argument)@frame, which lets the test check what arrived and in which
    // game frame.
    std::vector<std::string> heard;

protected:
    void awake() override {
        for (const char* name : {"nastaviContinueIzAS", "GivePremissionToCameraFromAS"})
            bindFn(name, [this, name](const rt::OpArg& a) {
                heard.push_back(std::string(name) + "(" + rt::opArgText(a) + ")@" +
                                std::to_string(app().clock().frameCount()));
            });
    }
};

TEST(AutoHostTest, TheAppDeliversItsAnswersToTheNamedObjects) {
    rt::App app{rt::headlessOptions()};
    // The App takes ownership of the host, so from here the test reaches it only through callHost
    // and askHost.
    app.setHost(std::make_unique<AutoHost>());
    app::Harness h(app);
    // The objects carry the receiver names the host addresses; under other names the answers would
    // not find them.
    Receiver& loading = app.scene().createObject(std::string(receivers::loadScene)).addComponent<Receiver>();
    Receiver& stage = app.scene().createObject(std::string(receivers::toyInst)).addComponent<Receiver>();
    h.frames(1);  // frame 1
    app.callHost("prikaziContinue");
    app.callHost("RequestCameraPremission");
    h.frames(40);
    // The start-up ad covers the game, as on a phone: no game frame runs until it is over, and
    // both answers (after 0.3 s and 0.5 s) reach their objects in the first frame after it.
    EXPECT_THAT(stage.heard, ElementsAre("GivePremissionToCameraFromAS(true)@2"));
    EXPECT_THAT(loading.heard, ElementsAre("nastaviContinueIzAS()@2"));
    // One frame before the calls and forty after make 41, and the 0.5 s advert takes 30 of them,
    // which leaves 11 game frames.
    EXPECT_EQ(app.clock().frameCount(), 40u - 29u);
    EXPECT_TRUE(app.askHost("HasCameraaPremission"));
}

}  // namespace
}  // namespace host
