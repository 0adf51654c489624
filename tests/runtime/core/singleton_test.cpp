/*
 * Checks that at most one component of a type holds the instance slot of an App, using a small
 * Keeper that claims in awake and releases in onDestroy. A failed claim sends the loser's object
 * to destruction at the end of the frame, and the slot is free again once its holder is destroyed.
 * Instance() without an argument answers for the most recently created App still alive, while the
 * overload taking an App asks that one directly.
 */
#include "runtime/core/singleton.h"

#include <gtest/gtest.h>

#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/core/scene_manager.h"

namespace {

// A controller as the game writes one: it claims in awake and counts the set-up it did.
class Keeper : public rt::Component, public rt::SingleInstance<Keeper> {
public:
    int setUps = 0;
    bool live() const { return isInstance(); }

protected:
    void awake() override {
        // A refused claim already arranges the object's destruction, so awake only has to leave
        // before doing any set-up.
        if (!claimInstance()) return;
        ++setUps;
    }
    // Runs for the loser too, so releasing must leave the slot alone unless this component holds
    // it.
    void onDestroy() override { releaseInstance(); }
};

Keeper& addKeeper(rt::App& app, const char* name) {
    // awake runs inside addComponent here, so the claim is settled on return.
    return app.scene().createObject(name).addComponent<Keeper>();
}

TEST(SingleInstance, TheFirstToWakeKeepsItAndASecondDestroysItsOwnObject) {
    rt::App app{rt::headlessOptions()};
    Keeper& first = addKeeper(app, "First");
    Keeper& second = addKeeper(app, "Second");
    EXPECT_EQ(Keeper::Instance(), &first);
    EXPECT_EQ(Keeper::Instance(app), &first);
    EXPECT_TRUE(first.live());
    EXPECT_FALSE(second.live());
    EXPECT_EQ(second.setUps, 0) << "the loser skips its set-up";
    EXPECT_NE(app.scene().find("Second"), nullptr) << "it still answers until the end of the frame";
    app.step(1.0 / 60);
    EXPECT_EQ(app.scene().find("Second"), nullptr);
    EXPECT_NE(app.scene().find("First"), nullptr);
    EXPECT_EQ(Keeper::Instance(), &first);
}

TEST(SingleInstance, AGoneInstanceFreesTheSlotForTheNextOne) {
    rt::App app{rt::headlessOptions()};
    Keeper& first = addKeeper(app, "First");
    app.scene().destroy(first.gameObject());
    // Destruction waits for the end of the frame, and the slot is freed with it.
    app.step(1.0 / 60);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    Keeper& next = addKeeper(app, "Next");
    EXPECT_EQ(Keeper::Instance(), &next);
    EXPECT_EQ(next.setUps, 1);
}

TEST(SingleInstance, TheSlotBelongsToItsAppAndIsEmptyWithoutOne) {
    EXPECT_EQ(Keeper::Instance(), nullptr);
    rt::App outer{rt::headlessOptions()};
    Keeper& kept = addKeeper(outer, "Outer");
    {
        rt::App inner{rt::headlessOptions()};
        EXPECT_EQ(Keeper::Instance(), nullptr) << "a fresh App starts clean";
        EXPECT_EQ(Keeper::Instance(outer), &kept);
    }
    EXPECT_EQ(Keeper::Instance(), &kept);
}

TEST(SingleInstance, ASceneLoadTakesTheInstanceWithItsObject) {
    rt::App app{rt::headlessOptions()};
    for (const char* name : {"One", "Two"})
        app.scenes().add({name, name[0] == 'O' ? 0 : 1, [](rt::Scene& scene) {
                              scene.createObject("Keeper").addComponent<Keeper>();
                          }, {}, {}});
    app.startScene("One");
    ASSERT_NE(Keeper::Instance(), nullptr);
    // The id is copied because the object does not survive the load; comparing addresses would be
    // unreliable, as memory can be reused.
    const rt::ObjectId first = Keeper::Instance()->gameObject().id();
    app.scenes().load("Two");
    app.step(1.0 / 60);
    ASSERT_NE(Keeper::Instance(), nullptr);
    // This needs the old keeper's onDestroy to run before the new one's awake; otherwise the
    // newcomer would lose its claim.
    EXPECT_NE(Keeper::Instance()->gameObject().id(), first) << "the new scene's keeper took the freed slot";
    EXPECT_EQ(Keeper::Instance()->setUps, 1);
}

}  // namespace
