// The game's door to the host: calls reach the host only when one is there, and the App hears
// every call either way.
#include "host/host_bridge.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/no_host.h"
#include "host/recording_host.h"
#include "runtime/core/app.h"

namespace host {
namespace {

using ::testing::ElementsAre;

// Checks how the static HostBridge functions find the current App, tell its hostCall listeners and
// pass the call on to its host, if there is one. listen() turns each call into a "method|text"
// line, so a test can compare both the contents and the order. It keeps a reference to the
// caller's vector, which must therefore stay alive for as long as calls are made. The tests vary
// what stands behind the bridge: no App, no host, a recording host, nested Apps and a host that
// takes bytes.
void listen(rt::App& app, std::vector<std::string>& heard) {
    app.listeners().hostCall.push_back([&heard](std::string_view method, std::string_view text) {
        heard.push_back(std::string(method) + "|" + std::string(text));
    });
}

TEST(HostBridgeTest, WithoutAnAppNothingHappens) {
    // An App left alive by another test would make the checks below meaningless, so the test stops
    // here if there is one.
    ASSERT_EQ(rt::App::current(), nullptr);
    HostBridge::call("Vibrate");
    EXPECT_FALSE(HostBridge::ask("HasCameraaPremission"));
    EXPECT_FALSE(HostBridge::present());
}

TEST(HostBridgeTest, WithoutAHostTheAppStillHearsTheCalls) {
    // Runs once with no host set and once with a NoHost object; the bridge must behave the same
    // for both.
    for (bool noHostObject : {false, true}) {
        rt::App app{rt::headlessOptions()};
        if (noHostObject) app.setHost(std::make_unique<NoHost>());
        std::vector<std::string> heard;
        listen(app, heard);
        HostBridge::call("callFlurry", "NoOfAdsEVER***3");
        HostBridge::call("Flash");
        EXPECT_FALSE(HostBridge::ask("HasCameraaPremission"));
        EXPECT_FALSE(HostBridge::present());
        // A question is heard like a call, with empty text after the bar, even though it got no
        // for an answer.
        EXPECT_THAT(heard, ElementsAre("callFlurry|NoOfAdsEVER***3", "Flash|", "HasCameraaPremission|"));
    }
}

TEST(HostBridgeTest, APresentHostGetsEveryCallAndAnswersQuestions) {
    rt::App app{rt::headlessOptions()};
    auto owned = std::make_unique<RecordingHost>(app.clock());
    // Taken before the move, because the App owns the host from then on. The reference is good
    // only while the App keeps that host.
    RecordingHost& recording = *owned;
    app.setHost(std::move(owned));
    recording.setAnswer("HasCameraaPremission", true);

    EXPECT_TRUE(HostBridge::present());
    HostBridge::call("ShowRewardVide0", "unlockJigsaw");
    HostBridge::call("Rate");
    EXPECT_TRUE(HostBridge::ask("HasCameraaPremission"));
    // No answer was set for this question, so the recording host says no.
    EXPECT_FALSE(HostBridge::ask("SomethingElse"));
    // Two calls and two questions make four entries. The assertion stops the test before the
    // indexing below could run past the end.
    ASSERT_EQ(recording.calls().size(), 4u);
    EXPECT_EQ(recording.calls()[0].method, "ShowRewardVide0");
    EXPECT_EQ(recording.calls()[0].text, "unlockJigsaw");
    EXPECT_EQ(recording.calls()[1].text, "");
}

// A new App becomes the current one when it is built, and the one before it is current again once
// the inner one is destroyed. The outer list holding only "Share|" also shows that "More" did not
// reach it.
TEST(HostBridgeTest, TheCallsGoToTheCurrentApp) {
    rt::App outer{rt::headlessOptions()};
    std::vector<std::string> outerHeard;
    listen(outer, outerHeard);
    {
        rt::App inner{rt::headlessOptions()};
        std::vector<std::string> innerHeard;
        listen(inner, innerHeard);
        HostBridge::call("More");
        EXPECT_THAT(innerHeard, ElementsAre("More|"));
    }
    HostBridge::call("Share");
    EXPECT_THAT(outerHeard, ElementsAre("Share|"));
}

// A host that keeps the bytes that came with a call.
class DataHost final : public rt::HostChannel {
public:
    bool present() const override { return true; }
    void call(std::string_view method, std::string_view text) override {
        heard.push_back(std::string(method) + "|" + std::string(text));
    }
    // Adds the byte count as a third part, so an entry shows which of the two functions was
    // reached. The bytes are copied because a span doesn't own them and may not outlive the call.
    void callWithData(std::string_view method, std::string_view text, std::span<const uint8_t> bytes) override {
        heard.push_back(std::string(method) + "|" + std::string(text) + "|" + std::to_string(bytes.size()));
        data.assign(bytes.begin(), bytes.end());
    }
    bool ask(std::string_view) override { return false; }
    void update(double, std::vector<rt::HostCallback>&) override {}
    std::vector<std::string> heard;
    std::vector<uint8_t> data;
};

TEST(HostBridgeTest, BytesReachTheHostThatWantsThemAndOthersHearAPlainCall) {
    // Seven bytes that only begin like a PNG: the bridge passes data on without looking into it.
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 1, 2, 3};
    {
        rt::App app{rt::headlessOptions()};
        auto owned = std::make_unique<DataHost>();
        DataHost& host = *owned;
        app.setHost(std::move(owned));
        std::vector<std::string> listened;
        listen(app, listened);
        HostBridge::callWithData("createDirectoryAndSaveFile", "puzzle 2", png);
        // The ending 7 is the byte count, so the call came through callWithData, and a single
        // entry means that no plain call was made besides.
        EXPECT_THAT(host.heard, ElementsAre("createDirectoryAndSaveFile|puzzle 2|7"));
        EXPECT_EQ(host.data, png);
        // Listeners get the method and the text alone, with no sign that bytes came along.
        EXPECT_THAT(listened, ElementsAre("createDirectoryAndSaveFile|puzzle 2"));
    }
    {
        rt::App app{rt::headlessOptions()};
        auto owned = std::make_unique<RecordingHost>(app.clock());
        RecordingHost& recording = *owned;
        app.setHost(std::move(owned));
        HostBridge::callWithData("createDirectoryAndSaveFile", "puzzle 2", png);
        EXPECT_EQ(recording.count("createDirectoryAndSaveFile", "puzzle 2"), 1);
    }
    {
        rt::App app{rt::headlessOptions()};  // no host: heard, nothing else
        std::vector<std::string> listened;
        listen(app, listened);
        HostBridge::callWithData("createDirectoryAndSaveFile", "x", png);
        EXPECT_THAT(listened, ElementsAre("createDirectoryAndSaveFile|x"));
    }
    // The Apps above ended with their blocks, so none is current here.
    HostBridge::callWithData("createDirectoryAndSaveFile", "no app", png);  // nothing happens
}

}  // namespace
}  // namespace host
