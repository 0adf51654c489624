// The order of the component hooks (the contract at the top of component.h): waking, starting,
// activation, disabling and deferred destruction.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/core/app.h"
#include "platform/null/headless.h"
#include "runtime/core/component.h"
#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

using coretest::frame60;
using coretest::Log;
using coretest::LogCounter;
using coretest::Recorder;
using coretest::take;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds a recorder that also notes its updates. Waking and enabling are noted without a flag, and
// on an active object outside a build scope both are in the log before this returns.
Recorder& addRecorder(GameObject& object, Log& log) {
    auto& r = object.addComponent<Recorder>(log);
    r.recordUpdate = true;
    return r;
}

// Runs fn once the wait is over. Both parameters are taken by value because the sequence outlives
// the call that made it; references would dangle when it resumes.
template <typename Wait> Sequence callAfter(Wait wait, std::function<void()> fn) {
    co_await wait;
    fn();
}

TEST(LifecycleTest, WakesAtCreationAndStartsBeforeItsFirstUpdateInTheNextFrame) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& a = app.scene().createObject("A");
    Recorder& r = addRecorder(a, log);
    r.recordLateUpdate = true;
    EXPECT_THAT(take(log), ElementsAre("A:awake", "A:onEnable"));

    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:update", "A:lateUpdate"));
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:update", "A:lateUpdate"));
}

// Wherever in a frame an object is made, it is awake and active at once, and its start comes in
// the next frame, before its first update.
struct SpawnCase {
    const char* name;
    double frameSeconds;
    // Hooks spawn into one phase of the spawner's frame. The cases copy spawn into their hooks,
    // while spawn itself refers to locals of the test, which live until both steps are done.
    std::function<void(Recorder& spawner, std::function<void()> spawn)> arm;
};

class SpawnDuringFrame : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(SpawnDuringFrame, WakesAtOnceAndFirstRunsInTheNextFrame) {
    const SpawnCase& c = GetParam();
    App app{rt::headlessOptions()};
    Log log;
    Recorder& spawner = app.scene().createObject("S").addComponent<Recorder>(log);
    bool spawned = false;
    bool activeAtOnce = false;
    auto spawn = [&] {
        // Most of the hooks stay set and fire again in the second frame, where another "B" would
        // mix its waking into the expected start and updates.
        if (spawned) return;
        spawned = true;
        GameObject& b = app.scene().createObject("B");
        Recorder& r = addRecorder(b, log);
        r.recordLateUpdate = true;
        activeAtOnce = b.activeInHierarchy();
    };
    c.arm(spawner, spawn);
    take(log);

    app.step(c.frameSeconds);
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(activeAtOnce);
    Log first = take(log);
    // Keeps the lines that begin with "B:", as the spawner writes its own start into the same log.
    // A result of 0 from rfind with position 0 means the text begins with that prefix.
    std::erase_if(first, [](const std::string& s) { return s.rfind("B:", 0) != 0; });
    EXPECT_THAT(first, ElementsAre("B:awake", "B:onEnable"));

    app.step(c.frameSeconds);
    Log second = take(log);
    std::erase_if(second, [](const std::string& s) { return s.rfind("B:", 0) != 0; });
    EXPECT_THAT(second, ElementsAre("B:start", "B:update", "B:lateUpdate"));
}

// The fixed update case uses frames of 0.02 s, exactly one fixed step, so that its hook runs in
// the very first frame. A frame of 1/60 s is shorter than a step and the spawn would come too late
// for the check after it.
INSTANTIATE_TEST_SUITE_P(
    LifecycleTest, SpawnDuringFrame,
    ::testing::Values(
        SpawnCase{"InStart", frame60, [](Recorder& s, auto spawn) { s.onStart = [spawn](Recorder&) { spawn(); }; }},
        SpawnCase{"InFixedUpdate", 0.02,
                  [](Recorder& s, auto spawn) { s.onFixedUpdate = [spawn](Recorder&) { spawn(); }; }},
        SpawnCase{"InUpdate", frame60, [](Recorder& s, auto spawn) { s.onUpdate = [spawn](Recorder&) { spawn(); }; }},
        SpawnCase{"InLateUpdate", frame60,
                  [](Recorder& s, auto spawn) { s.onLateUpdate = [spawn](Recorder&) { spawn(); }; }},
        SpawnCase{"InDelayedCall", frame60,
                  [](Recorder& s, auto spawn) {
                      s.bindFn("Spawn", [spawn](const OpArg&) { spawn(); });
                      s.invoke("Spawn", 0);
                  }},
        SpawnCase{"InSequence", frame60,
                  [](Recorder& s, auto spawn) { s.startSequence(callAfter(nextFrame(), spawn)); }},
        SpawnCase{"InEndOfFrameWait", frame60,
                  [](Recorder& s, auto spawn) { s.startSequence(callAfter(endOfFrame(), spawn)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LifecycleTest, DisabledComponentWakesButStartsOnlyOnceEnabled) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& a = app.scene().createObject("A");
    Recorder* r = nullptr;
    {
        // The scope holds back waking until it closes, which leaves time to disable the component
        // first. Without it the component would be enabled as it is added, and "A:onEnable" would
        // be in the log.
        Scene::BuildScope scope(app.scene());
        r = &addRecorder(a, log);
        r->setEnabled(false);
    }
    EXPECT_THAT(take(log), ElementsAre("A:awake"));
    app.step(frame60);
    app.step(frame60);
    EXPECT_THAT(take(log), IsEmpty());
    EXPECT_FALSE(r->started());

    // Enabling is told at once, but the start still waits for the next frame, as it does for a new
    // component.
    r->setEnabled(true);
    EXPECT_THAT(take(log), ElementsAre("A:onEnable"));
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:update"));
}

TEST(LifecycleTest, InactiveObjectWakesAtItsFirstActivation) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& a = app.scene().createObject("A");
    // Made inactive before the recorder is added, so the component has had no chance to wake.
    // Waking then comes with the first activation, not with the first frame.
    a.setActive(false);
    addRecorder(a, log);
    app.step(frame60);
    EXPECT_THAT(take(log), IsEmpty());

    a.setActive(true);
    EXPECT_THAT(take(log), ElementsAre("A:awake", "A:onEnable"));
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:start", "A:update"));
}

TEST(LifecycleTest, DeactivatingAParentTurnsOffItsChildrenUntilBothAreActive) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& p = app.scene().createObject("P");
    GameObject& c = app.scene().createObject("C", &p.transform());
    addRecorder(p, log);
    addRecorder(c, log);
    app.step(frame60);
    take(log);

    // The parent hears of it before the child. The child's own switch stays on, so activeSelf and
    // activeInHierarchy now differ.
    p.setActive(false);
    EXPECT_THAT(take(log), ElementsAre("P:onDisable", "C:onDisable"));
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    app.step(frame60);
    EXPECT_THAT(take(log), IsEmpty());

    c.setActive(false);  // already off in the hierarchy: nothing to tell
    EXPECT_THAT(take(log), IsEmpty());
    // The child was switched off by itself in the meantime, so only the parent comes back; the
    // child needs its own switch as well.
    p.setActive(true);
    EXPECT_THAT(take(log), ElementsAre("P:onEnable"));
    c.setActive(true);
    EXPECT_THAT(take(log), ElementsAre("C:onEnable"));
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("P:update", "C:update"));  // no second start
}

TEST(LifecycleTest, DisablingOneComponentLeavesTheOthersRunning) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& a = app.scene().createObject("A");
    Recorder& r1 = a.addComponent<Recorder>(log, "r1");
    Recorder& r2 = a.addComponent<Recorder>(log, "r2");
    r1.recordUpdate = r2.recordUpdate = true;
    app.step(frame60);
    take(log);

    r1.setEnabled(false);
    EXPECT_THAT(take(log), ElementsAre("r1:onDisable"));
    EXPECT_TRUE(a.activeInHierarchy());
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("r2:update"));
    r1.setEnabled(true);
    app.step(frame60);
    // The component takes its old place in the update order, ahead of r2, and is not started a
    // second time.
    EXPECT_THAT(take(log), ElementsAre("r1:onEnable", "r1:update", "r2:update"));
}

TEST(LifecycleTest, TemplateTreeWakesOnlyOnceWhole) {
    App app{rt::headlessOptions()};
    Log log;
    // Starts at -1 so that an awake hook that never ran can be told from one that saw no children.
    int childrenSeen = -1;
    bool childComponentSeen = false;
    app.templates().add("Gun", [&](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.createObject("Gun", parent);
        Recorder& r = root.addComponent<Recorder>(log);
        // Setting the hook after addComponent works only because waking is held back until the
        // whole template is built. If the component woke as it was added, the hook would be missed
        // and the barrel would not exist yet.
        r.onAwake = [&](Recorder& self) {
            childrenSeen = self.transform().childCount();
            if (childrenSeen == 1)
                childComponentSeen = self.transform().child(0)->gameObject().getComponent<Recorder>() != nullptr;
        };
        GameObject& barrel = scene.createObject("Barrel", &root.transform());
        barrel.addComponent<Recorder>(log);
        return root;
    });

    GameObject* gun = app.scene().instantiate("Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->name(), "Gun(Clone)");
    EXPECT_EQ(childrenSeen, 1);
    EXPECT_TRUE(childComponentSeen);
    // Each object wakes and is enabled before the next one wakes, parent first. The root already
    // has its "(Clone)" name by then.
    EXPECT_THAT(take(log), ElementsAre("Gun(Clone):awake", "Gun(Clone):onEnable", "Barrel:awake", "Barrel:onEnable"));
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("Gun(Clone):start", "Barrel:start"));
}

TEST(LifecycleTest, InactivePartOfATemplateWakesWhenActivated) {
    App app{rt::headlessOptions()};
    Log log;
    app.templates().add("Toy", [&](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.createObject("Toy", parent);
        root.addComponent<Recorder>(log);
        GameObject& lid = scene.createObject("Lid", &root.transform());
        lid.addComponent<Recorder>(log);
        // Switched off while waking is still held back, so the lid passes through instantiate
        // without a hook and wakes only when it is first activated.
        lid.setActive(false);
        return root;
    });
    GameObject* toy = app.scene().instantiate("Toy");
    ASSERT_NE(toy, nullptr);
    EXPECT_THAT(take(log), ElementsAre("Toy(Clone):awake", "Toy(Clone):onEnable"));
    toy->transform().find("Lid")->gameObject().setActive(true);
    EXPECT_THAT(take(log), ElementsAre("Lid:awake", "Lid:onEnable"));
}

TEST(LifecycleTest, UnknownTemplateIsRefusedWithALog) {
    App app{rt::headlessOptions()};
    LogCounter logs;
    // Both forms of instantiate, with and without a place, return null and log one error each, and
    // no empty object is left in the scene.
    EXPECT_EQ(app.scene().instantiate("Nothing"), nullptr);
    EXPECT_EQ(app.scene().instantiate("Nothing", Vec3(1, 2, 3), Quat(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(logs.errors, 2);
    EXPECT_EQ(app.scene().objectCount(), 0u);
}

TEST(LifecycleTest, DestroyedObjectAnswersUntilTheEndOfTheFrame) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& a = app.scene().createObject("A");
    GameObject& b = app.scene().createObject("B");
    GameObject& c = app.scene().createObject("C", &b.transform());
    Recorder& ra = addRecorder(a, log);
    ra.recordLateUpdate = true;
    Recorder& rb = b.addComponent<Recorder>(log);
    rb.bindFn("Ping", [&rb](const OpArg&) { rb.note("ping"); });
    c.addComponent<Recorder>(log);
    // The id is kept because the reference to the object is dead after the sweep; resolving the id
    // then gives null instead of touching freed memory.
    const ObjectId bId = b.id();
    app.step(frame60);
    take(log);

    bool foundAfterDestroy = false;
    ra.onUpdate = [&](Recorder& self) {
        // This only marks the object. Until the frame ends it can still be found and still takes
        // messages, which is why "B:ping" is in the log ahead of the late update.
        self.scene().destroy(b);
        foundAfterDestroy = self.scene().find("B") == &b && b.destroyed();
        b.sendMessage("Ping");
        self.onUpdate = nullptr;
    };
    app.step(frame60);
    EXPECT_TRUE(foundAfterDestroy);
    // At the end of the frame the whole tree is disabled first, parent before child, and only then
    // does the destroying begin in the same order.
    EXPECT_THAT(take(log), ElementsAre("A:update", "B:ping", "A:lateUpdate", "B:onDisable", "C:onDisable",
                                       "B:onDestroy", "C:onDestroy"));
    EXPECT_EQ(app.scene().find("B"), nullptr);
    EXPECT_EQ(app.scene().find("C"), nullptr);
    EXPECT_EQ(app.scene().resolve(bId), nullptr);
    // Only A is left: the child C went with its parent.
    EXPECT_EQ(app.scene().objectCount(), 1u);
}

// Three pasts, three endings: an object that never woke gets no hook, one that woke and was
// switched off gets onDestroy without another onDisable, and one still active gets both, once,
// although it is destroyed twice.
TEST(LifecycleTest, OnDestroyComesOnlyForWhatWokeAndOnlyOnce) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& slept = app.scene().createObject("Slept");
    slept.setActive(false);
    slept.addComponent<Recorder>(log);
    GameObject& off = app.scene().createObject("Off");
    off.addComponent<Recorder>(log);
    off.setActive(false);
    GameObject& twice = app.scene().createObject("Twice");
    twice.addComponent<Recorder>(log);
    app.step(frame60);
    take(log);

    app.scene().destroy(slept);
    app.scene().destroy(off);
    app.scene().destroy(twice);
    app.scene().destroy(twice);
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("Off:onDestroy", "Twice:onDisable", "Twice:onDestroy"));
    EXPECT_EQ(app.scene().objectCount(), 0u);
}

TEST(LifecycleTest, ObjectMadeAndDestroyedInOneFrameNeverStarts) {
    App app{rt::headlessOptions()};
    Log log;
    Recorder& s = app.scene().createObject("S").addComponent<Recorder>(log);
    s.onUpdate = [&](Recorder& self) {
        GameObject& b = self.scene().createObject("B");
        b.addComponent<Recorder>(log);
        // The object woke and was enabled at once, so it must be disabled and destroyed in turn,
        // but its start was due in the next frame and that never comes for it. The second step
        // would show a late one.
        self.scene().destroy(b);
        self.onUpdate = nullptr;
    };
    app.step(frame60);
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("S:awake", "S:onEnable", "S:start", "B:awake", "B:onEnable", "B:onDisable",
                                       "B:onDestroy"));
}

TEST(LifecycleTest, DestroyingOneComponentLeavesItsObject) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& a = app.scene().createObject("A");
    Recorder& r1 = a.addComponent<Recorder>(log, "r1");
    Recorder& r2 = a.addComponent<Recorder>(log, "r2");
    r1.recordUpdate = r2.recordUpdate = true;
    app.step(frame60);
    take(log);

    // Destroyed from the update of r2, when r1 has already had its own in this frame; its hooks
    // follow at the end of the frame. The object and r2 go on, and getComponent now finds r2.
    r2.onUpdate = [&](Recorder& self) {
        self.scene().destroy(r1);
        self.onUpdate = nullptr;
    };
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("r1:update", "r2:update", "r1:onDisable", "r1:onDestroy"));
    EXPECT_EQ(a.components().size(), 1u);
    EXPECT_EQ(a.getComponent<Recorder>(), &r2);
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("r2:update"));
}

TEST(LifecycleTest, DestroyFromOnDestroyIsDoneInTheSameFrame) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& a = app.scene().createObject("A");
    GameObject& b = app.scene().createObject("B");
    // The request comes while the sweep at the end of the frame is under way. It is taken up in
    // that same sweep, so one step clears both objects.
    a.addComponent<Recorder>(log).onDestroyed = [&](Recorder& self) { self.scene().destroy(b); };
    b.addComponent<Recorder>(log);
    app.step(frame60);
    take(log);
    app.scene().destroy(a);
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:onDisable", "A:onDestroy", "B:onDisable", "B:onDestroy"));
    EXPECT_EQ(app.scene().objectCount(), 0u);
}

// Hooks that run while a tree is being destroyed may ask to destroy parts of that same tree.
TEST(LifecycleTest, DestroyingPartsOfATreeFromItsOwnHooksIsSafe) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& root = app.scene().createObject("Root");
    GameObject& leaf = app.scene().createObject("Leaf", &root.transform());
    Recorder& first = root.addComponent<Recorder>(log, "first");
    Recorder& second = root.addComponent<Recorder>(log, "second");
    Recorder& leafRecorder = leaf.addComponent<Recorder>(log, "leaf");
    // The leaf's recorder is asked for while its tree is already being disabled. The expected log
    // shows this neither moves it forward nor gives it a second round of hooks.
    first.onDisabled = [&](Recorder& self) { self.scene().destroy(leafRecorder); };
    // Destroys a neighbour that is next in line, then the component whose hook is running. Each
    // must still end with a single onDestroy, so the sweep cannot rely on its parts being
    // untouched between hooks.
    first.onDestroyed = [&](Recorder& self) {
        self.scene().destroy(second);
        self.scene().destroy(self);
    };
    app.step(frame60);
    take(log);
    app.scene().destroy(root);
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("first:onDisable", "second:onDisable", "leaf:onDisable", "first:onDestroy",
                                       "second:onDestroy", "leaf:onDestroy"));
    EXPECT_EQ(app.scene().objectCount(), 0u);
}

TEST(LifecycleTest, DestroyingAComponentWhoseObjectGoesInTheSameSweep) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& a = app.scene().createObject("A");
    GameObject& b = app.scene().createObject("B");
    Recorder& ra = a.addComponent<Recorder>(log);
    Recorder& rb = b.addComponent<Recorder>(log);
    // First the component alone, then the object that owns it, both asked for in the middle of the
    // sweep. Whichever is dealt with first, the other request must not reach the same component
    // again: one onDisable and one onDestroy are expected.
    ra.onDestroyed = [&](Recorder& self) {
        self.scene().destroy(rb);
        self.scene().destroy(b);
    };
    app.step(frame60);
    take(log);
    app.scene().destroy(ra);
    app.step(frame60);
    EXPECT_THAT(take(log), ElementsAre("A:onDisable", "A:onDestroy", "B:onDisable", "B:onDestroy"));
    EXPECT_EQ(app.scene().find("B"), nullptr);
}

// Scene builders and templates run inside a build scope; objects that are already awake must
// still hear about being switched off or on there.
TEST(LifecycleTest, ActivationInsideABuildScopeStillReachesAwakeObjects) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& awake = app.scene().createObject("Awake");
    Recorder& r = awake.addComponent<Recorder>(log);
    bool gone = false;
    // The loop never ends by itself, so the guard's destructor runs only when the sequence is
    // destroyed from outside. That sets the flag and shows the moment the sequence was stopped.
    r.startSequence([](bool* flag) -> Sequence {
        struct Flag {
            bool* f;
            ~Flag() { *f = true; }
        } flagGuard{flag};
        for (;;) co_await nextFrame();
    }(&gone));
    GameObject& sleeper = app.scene().createObject("Sleeper");
    sleeper.setActive(false);
    sleeper.addComponent<Recorder>(log);
    take(log);
    {
        Scene::BuildScope scope(app.scene());
        awake.setActive(false);
        EXPECT_THAT(take(log), ElementsAre("Awake:onDisable"));
        // Switching the object off stops its sequences at once, even inside the build scope, not
        // at the next frame.
        EXPECT_TRUE(gone);
        awake.setActive(true);
        EXPECT_THAT(take(log), ElementsAre("Awake:onEnable"));
        // This object has never woken, so unlike the awake one it hears nothing yet; its first
        // waking is held back until the scope closes.
        sleeper.setActive(true);
        EXPECT_THAT(log, ::testing::IsEmpty());  // wakes once the scope closes
    }
    EXPECT_THAT(take(log), ElementsAre("Sleeper:awake", "Sleeper:onEnable"));
}

// A delay counts scaled time: the object goes at the end of the first frame whose time has
// passed it.
TEST(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& a = app.scene().createObject("A");
    a.addComponent<Recorder>(log);
    // 0.05 s is three frames of 1/60 s: after two frames, 0.033 s, the object is still there, and
    // the third takes it away.
    app.scene().destroy(a, 0.05);
    app.step(frame60);
    app.step(frame60);
    EXPECT_NE(app.scene().find("A"), nullptr);
    app.step(frame60);
    EXPECT_EQ(app.scene().find("A"), nullptr);

    GameObject& b = app.scene().createObject("B");
    app.clock().setTimeScale(0);
    app.scene().destroy(b, 0.01);
    // No scaled time passes in these frames, so even a delay of 0.01 s does not run out. One frame
    // at scale 1 is longer than that and is enough.
    for (int i = 0; i < 10; ++i) app.step(frame60);
    EXPECT_NE(app.scene().find("B"), nullptr);
    app.clock().setTimeScale(1);
    app.step(frame60);
    EXPECT_EQ(app.scene().find("B"), nullptr);
}

}  // namespace
}  // namespace rt
