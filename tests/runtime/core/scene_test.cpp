// The scene: finding objects, ids that go stale, build scopes, templates, registries.
#include "runtime/core/scene.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

using coretest::frame60;
using coretest::Log;
using coretest::Recorder;
using coretest::take;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Carries no behaviour, so a lookup by this type tests only which objects are found.
class Marker : public Component {};

// Covers both ways of being inactive: switched off itself, and standing under a parent that is
// switched off. The inactive objects share the name, tag or component of the active one, so each
// lookup has something wrong to find.
TEST(SceneTest, LookupsFindOnlyActiveObjects) {
    App app{rt::headlessOptions()};
    Scene& scene = app.scene();
    GameObject& on = scene.createObject("Target");
    on.setTag("Enemy");
    on.addComponent<Marker>();
    GameObject& off = scene.createObject("Target");
    off.setTag("Enemy");
    off.addComponent<Marker>();
    off.setActive(false);
    GameObject& parent = scene.createObject("Holder");
    GameObject& underOff = scene.createObject("Hidden", &parent.transform());
    underOff.setTag("Enemy");
    underOff.addComponent<Marker>();
    parent.setActive(false);

    EXPECT_EQ(scene.find("Target"), &on);
    EXPECT_EQ(scene.find("Hidden"), nullptr);
    EXPECT_EQ(scene.find("Holder"), nullptr);
    EXPECT_EQ(scene.find("Nobody"), nullptr);
    EXPECT_EQ(scene.findWithTag("Enemy"), &on);
    EXPECT_THAT(scene.findAllWithTag("Enemy"), ElementsAre(&on));
    EXPECT_EQ(scene.countActiveNamed("Target"), 1);
    EXPECT_THAT(scene.findObjectsOfType<Marker>(), ElementsAre(on.getComponent<Marker>()));

    // With this one off, every object tagged Enemy is inactive and the lookups must come back
    // empty.
    on.setActive(false);
    EXPECT_EQ(scene.find("Target"), nullptr);
    EXPECT_EQ(scene.findWithTag("Enemy"), nullptr);
    EXPECT_EQ(scene.findObjectOfType<Marker>(), nullptr);
    // Hidden was never switched off itself, so turning its parent on is enough to make it visible
    // to the lookups again.
    parent.setActive(true);
    EXPECT_EQ(scene.find("Hidden"), &underOff);
    EXPECT_THAT(scene.findAllWithTag("Enemy"), ElementsAre(&underOff));
}

TEST(SceneTest, StaleIdsResolveToNothingEvenWhenTheSlotIsReused) {
    App app{rt::headlessOptions()};
    Scene& scene = app.scene();
    GameObject& a = scene.createObject("A");
    // The id is kept by value and must be safe to resolve after the object is gone, unlike the
    // reference a, which is not used after the step.
    const ObjectId id = a.id();
    EXPECT_TRUE(id.valid());
    EXPECT_EQ(scene.resolve(id), &a);
    scene.destroy(a);
    EXPECT_EQ(scene.resolve(id), &a);  // until the end of the frame
    app.step(frame60);
    EXPECT_EQ(scene.resolve(id), nullptr);

    GameObject& b = scene.createObject("B");
    // B takes the slot A left, so the index alone cannot tell them apart. The ids still differ as
    // a whole, and that is what keeps the old id from resolving to B.
    EXPECT_EQ(b.id().index, id.index);
    EXPECT_NE(b.id(), id);
    EXPECT_EQ(scene.resolve(id), nullptr);
    EXPECT_EQ(scene.resolve(b.id()), &b);
    EXPECT_EQ(scene.resolve(ObjectId{}), nullptr);
    // An index beyond the slots in use gives nothing, the same as a default id.
    EXPECT_EQ(scene.resolve(ObjectId{999, 1}), nullptr);
}

TEST(SceneTest, BuildScopeWakesEverythingInCreationOrderWhenTheLastScopeCloses) {
    App app{rt::headlessOptions()};
    Log log;
    Scene& scene = app.scene();
    // Made before the scope opens, but given its recorder inside it, so waking is held back by the
    // open scope and not by where the object came from.
    GameObject& outside = scene.createObject("Outside");
    {
        Scene::BuildScope outer(scene);
        GameObject& a = scene.createObject("A");
        a.addComponent<Recorder>(log);
        {
            Scene::BuildScope inner(scene);
            GameObject& b = scene.createObject("B", &a.transform());
            b.addComponent<Recorder>(log);
        }
        EXPECT_THAT(log, IsEmpty());  // an inner scope closing is not the end
        outside.addComponent<Recorder>(log);
        GameObject& c = scene.createObject("C");
        c.addComponent<Recorder>(log);
        // Switched off before the outer scope closes, so C gets neither awake nor onEnable and is
        // missing from the log below.
        c.setActive(false);
        EXPECT_TRUE(scene.building());
        EXPECT_THAT(log, IsEmpty());
    }
    EXPECT_FALSE(scene.building());
    // The order follows the adding of components, not of objects: Outside is the oldest object but
    // got its recorder after A and B, so it wakes third. Each object gets awake and onEnable
    // together before the next one wakes.
    EXPECT_THAT(take(log), ElementsAre("A:awake", "A:onEnable", "B:awake", "B:onEnable", "Outside:awake",
                                       "Outside:onEnable"));
}

TEST(SceneTest, InstantiateNamesTheCloneAndPlacesIt) {
    App app{rt::headlessOptions()};
    Scene& scene = app.scene();
    // A template passes on the parent it was given and returns the root it made. instantiate needs
    // that root to rename and place the clone.
    app.templates().add("Bullet", [](Scene& s, Transform* parent) -> GameObject& {
        GameObject& root = s.createObject("Bullet", parent);
        s.createObject("Trail", &root.transform());
        return root;
    });
    EXPECT_TRUE(app.templates().has("Bullet"));
    EXPECT_FALSE(app.templates().has("Shell"));
    GameObject& holder = scene.createObject("Holder");
    // Moves the parent away from the origin, so that world and local positions differ. Read as
    // local, the x of 1 asked for below would end up at 11.
    holder.transform().setPosition({10, 0, 0});

    GameObject* one = scene.instantiate("Bullet", Vec3(1, 2, 3), eulerDegrees({0, 0, 90}), &holder.transform());
    // Without the other arguments the clone becomes a root.
    GameObject* two = scene.instantiate("Bullet");
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->name(), "Bullet(Clone)");
    EXPECT_EQ(one->transform().parent(), &holder.transform());
    EXPECT_NEAR(one->transform().position().x, 1, 1e-5f);  // a world position
    EXPECT_NEAR(one->transform().position().y, 2, 1e-5f);
    EXPECT_NEAR(one->transform().eulerAngles().z, 90, 1e-3f);
    EXPECT_NE(one->transform().find("Trail"), nullptr);
    EXPECT_EQ(two->transform().parent(), nullptr);
    EXPECT_EQ(scene.countActiveNamed("Bullet(Clone)"), 2);
    // The holder and two clones of two objects each, Bullet and Trail.
    EXPECT_EQ(scene.objectCount(), 5u);
}

TEST(SceneTest, ASecondTemplateOfTheSameNameReplacesTheFirst) {
    App app{rt::headlessOptions()};
    app.templates().add("Toy", [](Scene& s, Transform* p) -> GameObject& { return s.createObject("Old", p); });
    // Only the second version has a child. The clone's name comes from the template whichever
    // version ran, so the child count is what tells them apart.
    app.templates().add("Toy", [](Scene& s, Transform* p) -> GameObject& {
        GameObject& root = s.createObject("New", p);
        s.createObject("Part", &root.transform());
        return root;
    });
    GameObject* toy = app.scene().instantiate("Toy");
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->transform().childCount(), 1);
}

TEST(SceneTest, TemplateBuiltInsideAnAwakeWakesToo) {
    App app{rt::headlessOptions()};
    Log log;
    app.templates().add("Part", [&](Scene& s, Transform* p) -> GameObject& {
        GameObject& root = s.createObject("Part", p);
        root.addComponent<Recorder>(log);
        return root;
    });
    app.templates().add("Whole", [&](Scene& s, Transform* p) -> GameObject& {
        GameObject& root = s.createObject("Whole", p);
        // The hook is set after addComponent returns and still runs, because instantiate wakes the
        // clone only after its builder is done.
        root.addComponent<Recorder>(log).onAwake = [](Recorder& self) {
            self.scene().instantiate("Part", &self.transform());
        };
        return root;
    });
    app.scene().instantiate("Whole");
    // Part is built and fully woken inside Whole's awake, so both its lines fall between Whole's
    // awake and onEnable. The names already end in (Clone), which means renaming comes before
    // waking.
    EXPECT_THAT(take(log), ElementsAre("Whole(Clone):awake", "Part(Clone):awake", "Part(Clone):onEnable",
                                       "Whole(Clone):onEnable"));
}

TEST(SceneTest, RegistriesAreKeptPerType) {
    App app{rt::headlessOptions()};
    Marker m1, m2;
    app.scene().registry<Marker>().push_back(&m1);
    // Asking for another type's registry between the two additions must neither clear nor mix up
    // the first.
    app.scene().registry<Recorder>();
    app.scene().registry<Marker>().push_back(&m2);
    EXPECT_THAT(app.scene().registry<Marker>(), ElementsAre(&m1, &m2));
    EXPECT_THAT(app.scene().registry<Recorder>(), IsEmpty());
}

TEST(SceneTest, ComponentLookupsThroughTheTree) {
    App app{rt::headlessOptions()};
    Scene& scene = app.scene();
    GameObject& root = scene.createObject("Root");
    GameObject& mid = scene.createObject("Mid", &root.transform());
    GameObject& leaf = scene.createObject("Leaf", &mid.transform());
    GameObject& offLeaf = scene.createObject("OffLeaf", &mid.transform());
    Marker& midMarker = mid.addComponent<Marker>();
    Marker& leafMarker = leaf.addComponent<Marker>();
    Marker& offMarker = offLeaf.addComponent<Marker>();
    offLeaf.setActive(false);

    // The root has no marker of its own, so the search goes down and meets Mid before Leaf.
    EXPECT_EQ(root.getComponentInChildren<Marker>(), &midMarker);
    // The upward search begins at the object itself, so Leaf finds its own marker and not Mid's.
    // On the next line the same holds for an object that is switched off.
    EXPECT_EQ(leaf.getComponentInParent<Marker>(), &leafMarker);
    EXPECT_EQ(offLeaf.getComponentInParent<Marker>(), &offMarker);
    // The downward search skips inactive objects unless true is passed. This applies to the
    // starting object too, as the OffLeaf checks below show.
    EXPECT_THAT(root.getComponentsInChildren<Marker>(), ElementsAre(&midMarker, &leafMarker));
    EXPECT_THAT(root.getComponentsInChildren<Marker>(true), ElementsAre(&midMarker, &leafMarker, &offMarker));
    EXPECT_EQ(offLeaf.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(offLeaf.getComponentInChildren<Marker>(true), &offMarker);
    EXPECT_EQ(root.getComponent<Marker>(), nullptr);
    // Asked for by the base class, only the marker comes back, so the transform does not count as
    // a component here.
    EXPECT_THAT(mid.getComponents<Component>(), UnorderedElementsAre(&midMarker));
}

}  // namespace
}  // namespace rt
