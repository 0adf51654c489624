/*
 * Tests how kit::wire and kit::child find objects by name or by slash path. The type of the member
 * pointer tells wire what to store: an id, an object or a component. A part it cannot hand over is
 * logged as an error, leaves its field alone and makes the result false, while child falls back to
 * the parent it was given. Each test builds a PartsScene of its own and judges by the result, the
 * fields and the log.
 */
#include "content/kit/parts.h"

#include <gtest/gtest.h>

#include "kit/log_watch.h"
#include "platform/null/headless.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"

namespace {

namespace kit = content::kit;

// One field of each type the tests wire; the empty defaults show when a field was left alone.
class Holder : public rt::Component {
public:
    rt::ObjectId id;
    rt::GameObject* object = nullptr;
    rt::AudioSource* source = nullptr;
};

// Roots "Lamp" and "Twin", and a hidden "Panel" with "Close" (with a sound) and a second "Twin".
struct PartsScene {
    // Members are built in this order and destroyed in reverse: the log has to precede the App to
    // hear all of it, and each later line uses the ones above.
    kit_test::LogWatch log;
    rt::App app{rt::headlessOptions()};
    rt::Scene& scene = app.scene();
    Holder& holder = scene.createObject("Controller").addComponent<Holder>();
    rt::GameObject& lamp = scene.createObject("Lamp");
    rt::GameObject& panel = scene.createObject("Panel");
    rt::GameObject& close = scene.createObject("Close", &panel.transform());

    PartsScene() {
        scene.createObject("Twin");
        scene.createObject("Twin", &panel.transform());
        close.addComponent<rt::AudioSource>();
        panel.setActive(false);
    }
};

TEST(KitWire, FillsEachKindOfFieldByNameOrPathInactiveObjectsIncluded) {
    PartsScene s;
    EXPECT_TRUE(kit::wire(s.scene, s.holder,
                          {{"Lamp", &Holder::id}, {"Panel/Close", &Holder::object}, {"Close", &Holder::source}}));
    EXPECT_EQ(s.holder.id, s.lamp.id());
    EXPECT_EQ(s.holder.object, &s.close);
    EXPECT_EQ(s.holder.source, s.close.getComponent<rt::AudioSource>());
    EXPECT_EQ(s.log.errors(), 0) << s.log.lines();
}

TEST(KitWire, AMissingOrAmbiguousPartIsAnErrorAndLeavesTheFieldAsItWas) {
    const struct {
        const char* path;
        const char* said;  // a piece of the error line
    } cases[] = {{"Lamb", "no object named 'Lamb'"},
                 {"Twin", "2 objects are named 'Twin'"},
                 {"Panel/Open", "'Panel' has no 'Open'"},
                 {"Lamp/Close", "'Lamp' has no 'Close'"}};
    for (const auto& c : cases) {
        // A new scene and log for each case, so the single error counted below is this case's own.
        PartsScene s;
        const rt::ObjectId before = s.holder.id;
        EXPECT_FALSE(kit::wire(s.scene, s.holder, {{c.path, &Holder::id}})) << c.path;
        EXPECT_EQ(s.holder.id, before) << c.path;
        EXPECT_EQ(s.log.errors(), 1) << c.path;
        EXPECT_NE(s.log.lines().find(c.said), std::string::npos) << s.log.lines();
        EXPECT_NE(s.log.lines().find("'Controller' wants the part"), std::string::npos) << "it names who asked";
    }
}

TEST(KitWire, AnObjectWithoutTheWantedComponentIsAnError) {
    PartsScene s;
    // The part that fails stands first, so a filled id proves that wire goes on past a failure.
    EXPECT_FALSE(kit::wire(s.scene, s.holder, {{"Lamp", &Holder::source}, {"Lamp", &Holder::id}}));
    EXPECT_EQ(s.holder.source, nullptr);
    EXPECT_EQ(s.holder.id, s.lamp.id()) << "the other parts are still handed over";
    EXPECT_EQ(s.log.errors(), 1);
}

TEST(KitWire, UnderARootOnlyItsTreeCountsAndAGoingObjectIsPassedOver) {
    PartsScene s;
    // The other Twin is a root outside the panel, so the name that is ambiguous in the whole scene
    // has one match here.
    EXPECT_TRUE(kit::wire(s.scene, s.holder, {{"Twin", &Holder::object}}, &s.panel)) << s.log.lines();
    EXPECT_EQ(s.holder.object->transform().parent(), &s.panel.transform());
    EXPECT_FALSE(kit::wire(s.scene, s.holder, {{"Lamp", &Holder::id}}, &s.panel));

    // No frame runs between this and the lookup, so wire itself has to skip an object that is only
    // marked.
    s.scene.destroy(s.lamp);
    EXPECT_FALSE(kit::wire(s.scene, s.holder, {{"Lamp", &Holder::object}})) << "marked for destruction";
}

TEST(KitChild, AMissingChildIsAnErrorAndTheBuilderGoesOnFromTheParent) {
    PartsScene s;
    EXPECT_EQ(&kit::child(s.panel, "Close"), &s.close);
    EXPECT_EQ(s.log.errors(), 0);
    // The result is a reference and cannot be empty, so whatever a builder does next lands on the
    // panel itself.
    EXPECT_EQ(&kit::child(s.panel, "Closed"), &s.panel);
    EXPECT_EQ(s.log.errors(), 1);
}

}  // namespace
