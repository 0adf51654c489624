// The order of one frame (the contract at the top of app.h), seen from every place game code
// can run in it.
#include "runtime/core/app.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

using coretest::Log;
using coretest::LogCounter;
using coretest::Recorder;
using coretest::take;
using ::testing::ElementsAre;

// The parameters are taken by value because the coroutine outlives the call: it keeps its own
// copies while suspended, where references to the caller's temporaries would dangle. Only r is
// borrowed, so the Recorder must still exist when the wait ends. The note is written before then
// runs, so whatever then causes is logged after it.
template <typename Wait> Sequence noteAfter(Wait wait, Recorder* r, std::string what, std::function<void()> then = {}) {
    co_await wait;
    r->note(what);
    if (then) then();
}

// Everything the frame has to do is queued up first, through scenes, input, a host callback,
// sequences and a delayed call. A single step then plays it all out into one shared log.
TEST(AppFrameTest, OneFrameRunsEveryPartInOrder) {
    App app{rt::headlessOptions()};
    Log log;
    // N is created only when the scene is built, so its awake and onEnable mark the moment of the
    // scene change in the log.
    app.scenes().add({"Next", 1, [&](Scene& scene) { scene.createObject("N").addComponent<Recorder>(log); }, {}, {}});
    app.scenes().add({"Held", 2, {}, {[&] { log.push_back("prepare"); }}, {}});
    app.listeners().sceneActivated.push_back([&](const std::string& name) { log.push_back("activated:" + name); });
    app.setRenderer([&] { log.push_back("render"); });

    GameObject& a = app.scene().createObject("A");
    Recorder& r = a.addComponent<Recorder>(log);
    // B and D leave these flags unset, which is why the expected list has update entries for A
    // alone.
    r.recordFixedUpdate = r.recordUpdate = r.recordLateUpdate = true;
    r.bindFn("Host", [&](const OpArg&) { r.note("host"); });
    r.bindFn("Delayed", [&](const OpArg&) { r.note("delayed"); });
    GameObject& b = app.scene().createObject("B");
    b.addComponent<Recorder>(log);
    GameObject& d = app.scene().createObject("D");
    d.addComponent<Recorder>(log);
    r.onLateUpdate = [&](Recorder& self) { self.scene().destroy(b); };

    // This picker answers A whatever the point, so the press at (10, 10) needs no geometry to
    // reach it.
    app.pointerEvents().addPicker(-1, [&](Scene&, Vec2) { return &a; });
    app.input().pointerDown(0, {10, 10});
    app.postHostCallback({"A", "Host", ""});
    auto held = app.scenes().loadInBackground("Held");
    ASSERT_NE(held, nullptr);
    // The load may prepare but not take over, so Held waits at progress 0.9 while Next becomes the
    // active scene.
    held->allowSceneActivation = false;
    r.invoke("Delayed", 0);
    r.startSequence(noteAfter(nextFrame(), &r, "sequence"));
    r.startSequence(noteAfter(endOfFrame(), &r, "endOfFrame", [&] {
        // Both requests are made after the render. D's end is logged before the scene change takes
        // A down, so the two stay distinguishable.
        app.scene().destroy(d);
        app.scenes().load("Next");
    }));
    // Drops what the setup logged, such as awake and onEnable of A, B and D, so the next take
    // holds the one frame only.
    take(log);

    app.step(0.02);  // exactly one fixed step
    // The match is exact, so an extra or missing entry fails too. N has awake and onEnable but no
    // start: as with A, start comes near the head of a frame, and N has not had one yet.
    EXPECT_THAT(take(log),
                ElementsAre("A:host", "prepare", "A:start", "B:start", "D:start", "A:fixedUpdate", "A:pointerDown", "A:update", "A:delayed",
                            "A:sequence", "A:lateUpdate", "B:onDisable", "B:onDestroy", "render", "A:endOfFrame",
                            "D:onDisable", "D:onDestroy", "A:onDisable", "A:onDestroy", "N:awake", "N:onEnable",
                            "activated:Next"));
    EXPECT_EQ(app.scene().name(), "Next");
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
}

// Two different misses, one warning each: no object has the first name, while the second object
// exists but has nothing bound to the method.
TEST(AppFrameTest, HostAnswerForAMissingObjectIsLoggedAndDropped) {
    App app{rt::headlessOptions()};
    LogCounter logs;
    app.scene().createObject("Quiet");
    app.postHostCallback({"Nobody", "Hello", ""});
    app.postHostCallback({"Quiet", "Hello", ""});
    app.step(1.0 / 60);
    EXPECT_EQ(logs.warnings, 2);
}

TEST(AppFrameTest, HostAnswerCarriesItsText) {
    App app{rt::headlessOptions()};
    GameObject& a = app.scene().createObject("Ads");
    Log log;
    Recorder& r = a.addComponent<Recorder>(log);
    std::string heard;
    r.bindFn("onReward", [&](const OpArg& arg) { heard = opArgText(arg); });
    app.postHostCallback({"Ads", "onReward", "coins:5"});
    EXPECT_TRUE(heard.empty());  // between frames, not at once
    app.step(1.0 / 60);
    EXPECT_EQ(heard, "coins:5");
}

// Both methods are bound on the object, so only the filter can keep GiveCoins from running.
TEST(AppFrameTest, AHostAnswerTheFilterRefusesIsHeardLoggedAndNotDelivered) {
    App app{rt::headlessOptions()};
    LogCounter logs;
    GameObject& a = app.scene().createObject("Ads");
    Log log;
    Recorder& r = a.addComponent<Recorder>(log);
    std::vector<std::string> delivered, heard;
    r.bindFn("onReward", [&](const OpArg&) { delivered.push_back("onReward"); });
    r.bindFn("GiveCoins", [&](const OpArg&) { delivered.push_back("GiveCoins"); });
    // Listeners hear a callback whether or not the filter lets it through, so heard gets both
    // methods in posting order while delivered gets one.
    app.listeners().hostCallback.push_back([&](const HostCallback& cb) { heard.push_back(cb.method); });
    app.setHostCallbackFilter([](std::string_view object, std::string_view method) {
        return object == "Ads" && method == "onReward";
    });
    app.postHostCallback({"Ads", "GiveCoins", ""});
    app.postHostCallback({"Ads", "onReward", ""});
    app.step(1.0 / 60);
    EXPECT_EQ(delivered, std::vector<std::string>{"onReward"});
    EXPECT_EQ(heard, (std::vector<std::string>{"GiveCoins", "onReward"}));
    EXPECT_EQ(logs.warnings, 1);
}

// The nested blocks end the inner app first, and current() must then fall back to the outer one
// rather than to null. The first check also needs every earlier test to have destroyed its app.
TEST(AppFrameTest, TheNewestAppIsCurrentUntilItGoes) {
    EXPECT_EQ(App::current(), nullptr);
    {
        App outer{rt::headlessOptions()};
        EXPECT_EQ(App::current(), &outer);
        {
            App inner{rt::headlessOptions()};
            EXPECT_EQ(App::current(), &inner);
        }
        EXPECT_EQ(App::current(), &outer);
    }
    EXPECT_EQ(App::current(), nullptr);
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// A host whose advert covers the game for as long as `covering` says.
class CoveringHost final : public HostChannel {
public:
    bool covering = false;
    // Adds up over uncovered steps too: the plain first step and 59 covered ones make 60/60 = 1 s.
    double hostSeconds = 0;
    bool present() const override { return true; }
    bool pausesGame() const override { return covering; }
    void call(std::string_view, std::string_view) override {}
    bool ask(std::string_view) override { return false; }
    void update(double realSeconds, std::vector<HostCallback>& out) override {
        hostSeconds += realSeconds;
        if (covering && hostSeconds >= 1.0) {
            // Cleared together with the answer, so the game resumes and the answer is sent only
            // once.
            covering = false;
            out.push_back({"Receiver", "Answer", "done"});
        }
    }
};

class Answered : public Component {
public:
    std::vector<uint64_t> frames;

protected:
    // Bound in awake, so the method is there before the first step. It stores the frame number at
    // delivery, which shows when the answer came and not just that it did.
    void awake() override { bindFn("Answer", [this](const OpArg&) { frames.push_back(app().clock().frameCount()); }); }
};

TEST(AppPause, AHostCoveringTheGameStopsItsFramesAndTimeUntilItAnswers) {
    App app{rt::headlessOptions()};
    auto host = std::make_unique<CoveringHost>();
    // The app takes ownership below, so this reference is the test's only way to the host and is
    // good only while the app keeps it.
    CoveringHost& covering = *host;
    app.setHost(std::move(host));
    auto& answered = app.scene().createObject("Receiver").addComponent<Answered>();
    int drawn = 0;
    app.setRenderer([&] { ++drawn; });
    app.step(1.0 / 60);
    covering.covering = true;
    for (int i = 0; i < 90; ++i) app.step(1.0 / 60);
    // The host's clock reaches 1 s after 59 covered steps: those ran no frame and no game time,
    // but were still drawn; the other 31 steps and the first one were frames.
    EXPECT_EQ(app.clock().frameCount(), 32u);
    // Game time is 32 frames of 1/60 s, although 91 steps of that length were made.
    EXPECT_NEAR(app.clock().time(), 32.0 / 60, 1e-9);
    // One step before the advert and 90 after it began: the renderer runs in covered steps as
    // well.
    EXPECT_EQ(drawn, 91);
    ASSERT_EQ(answered.frames.size(), 1u);
    EXPECT_EQ(answered.frames[0], 2u) << "the answer arrives in the first frame after the advert";
}

// A host with a banner that covers the bottom tenth of whatever screen it is asked about.
class BannerHost final : public HostChannel {
public:
    bool banner = false;
    bool present() const override { return true; }
    void call(std::string_view, std::string_view) override {}
    bool ask(std::string_view) override { return false; }
    void update(double, std::vector<HostCallback>&) override {}
    ScreenInsets coveredInsets(int, int height) const override {
        ScreenInsets covered;
        // Measured from the height passed in, so the cover follows the window: 1080 gives 108 and
        // 720 gives 72.
        if (banner) covered.bottom = static_cast<float>(height) * 0.1f;
        return covered;
    }
};

// What the update sees of the screen's safe area, frame by frame.
class SafeAreaWatcher : public Component {
public:
    std::vector<float> bottoms;

protected:
    // The safe area's y is its lower edge, so it equals the height covered at the bottom.
    void update() override { bottoms.push_back(app().screen().safeArea().y); }
};

TEST(AppScreen, TheHostsCoveredEdgesReachTheScreenBeforeTheFramesUpdates) {
    AppOptions options = rt::headlessOptions();
    options.screenWidth = 2340;
    options.screenHeight = 1080;
    App app{std::move(options)};
    auto host = std::make_unique<BannerHost>();
    BannerHost& banner = *host;
    app.setHost(std::move(host));
    auto& watcher = app.scene().createObject("Watcher").addComponent<SafeAreaWatcher>();
    app.step(1.0 / 60);
    banner.banner = true;  // shown between frames, as a call from the last frame's update would
    app.step(1.0 / 60);
    app.screen().setSize(1560, 720);  // the window was resized: the cover is measured again
    app.step(1.0 / 60);
    banner.banner = false;
    app.step(1.0 / 60);
    // Left on, so the final 0 can come only from the host being removed, not from a hidden banner.
    banner.banner = true;
    app.setHost(nullptr);  // the banner goes with its host
    app.step(1.0 / 60);
    // One value a step: no banner, a tenth of 1080, a tenth of 720 after the resize, banner
    // hidden, host gone.
    EXPECT_THAT(watcher.bottoms, ElementsAre(0, 108, 72, 0, 0));
}

}  // namespace
}  // namespace rt
