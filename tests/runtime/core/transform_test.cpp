// Transforms: world and local values through rotated and scaled parents, re-parenting, sibling
// order, paths.
#include "runtime/core/transform.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

using coretest::Log;
using coretest::LogCounter;
using coretest::Recorder;
using coretest::take;
using ::testing::ElementsAre;

// Absolute margin, in whatever unit the compared values have; checks on angles in degrees pass a
// wider one.
constexpr float kEps = 1e-4f;

// Compares each axis on its own, so a failure names the axis that is off.
void expectNear(Vec3 actual, Vec3 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps) << "x";
    EXPECT_NEAR(actual.y, expected.y, eps) << "y";
    EXPECT_NEAR(actual.z, expected.z, eps) << "z";
}

// The same rotation whichever sign the quaternion has.
void expectSameRotation(Quat actual, Quat expected) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, and q
    // and -q turn alike, so abs folds -1 onto 1. With kEps the cosine may drop to 0.9999, which
    // lets through a difference of about 1.6 degrees. Normalizing first keeps length errors out of
    // the result.
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(actual), glm::normalize(expected))), 1.0f, kEps);
}

// Reduces a list to object names in list order, so order can be checked with ElementsAre.
std::vector<std::string> names(const std::vector<Transform*>& list) {
    std::vector<std::string> out;
    for (const Transform* t : list) out.push_back(t->gameObject().name());
    return out;
}

// One parent placement and one child point. expectedWorld holds while the grandparent sits at the
// origin, unturned and unscaled.
struct PlacementCase {
    const char* name;
    Vec3 parentPosition;
    Vec3 parentEuler;  // degrees
    Vec3 parentScale;
    Vec3 childLocal;
    Vec3 expectedWorld;
};

class TransformPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Runs each case through a chain of three objects, first from local to world, then back, then with
// the top of the chain moved.
TEST_P(TransformPlacement, LocalAndWorldAgreeBothWays) {
    const PlacementCase& c = GetParam();
    App app{rt::headlessOptions()};
    GameObject& grand = app.scene().createObject("Grand");
    GameObject& parent = app.scene().createObject("Parent", &grand.transform());
    GameObject& child = app.scene().createObject("Child", &parent.transform());
    grand.transform().setPosition({0, 0, 0});
    parent.transform().setLocalPosition(c.parentPosition);
    parent.transform().setLocalEulerAngles(c.parentEuler);
    parent.transform().setLocalScale(c.parentScale);
    child.transform().setLocalPosition(c.childLocal);

    expectNear(child.transform().position(), c.expectedWorld);
    // The same mapping without a child object: the parent's own point conversion must agree with
    // where the child ended up, and its inverse must lead back.
    expectNear(parent.transform().transformPoint(c.childLocal), c.expectedWorld);
    expectNear(parent.transform().inverseTransformPoint(c.expectedWorld), c.childLocal);

    // Setting the world position gives back the local one.
    child.transform().setLocalPosition({9, 9, 9});
    // The child was first moved off to (9, 9, 9), so a setPosition that did nothing would fail the
    // next check.
    child.transform().setPosition(c.expectedWorld);
    expectNear(child.transform().localPosition(), c.childLocal);

    // Moving the grandparent carries the child along.
    grand.transform().setPosition({10, 0, 0});
    // The grandparent has no turn or scale, so its shift of 10 is added to the world position
    // unchanged.
    expectNear(child.transform().position(), c.expectedWorld + Vec3(10, 0, 0));
}

// A point is scaled, then turned, then moved. TurnedAndScaled: (1, 0, 0) becomes (2, 0, 0), a
// quarter turn makes it (0, 2, 0), and adding (1, 2, 3) gives (1, 4, 3). MirroredAndTurned: (1, 2,
// 0) becomes (-1, 2, 0), and the half turn makes it (1, -2, 0).
INSTANTIATE_TEST_SUITE_P(
    TransformTest, TransformPlacement,
    ::testing::Values(PlacementCase{"Moved", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
                      PlacementCase{"TurnedAroundZ", {1, 2, 3}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {1, 3, 3}},
                      PlacementCase{"TurnedAndScaled", {1, 2, 3}, {0, 0, 90}, {2, 2, 2}, {1, 0, 0}, {1, 4, 3}},
                      PlacementCase{"TurnedAroundY", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1}, {1, 0, 0}},
                      PlacementCase{"ScaledUnevenly", {0, 1, 0}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {2, 4, 4}},
                      PlacementCase{"MirroredAndTurned", {0, 0, 0}, {0, 0, 180}, {-1, 1, 1}, {1, 2, 0}, {1, -2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformTest, WorldRotationComposesThroughParents) {
    App app{rt::headlessOptions()};
    GameObject& parent = app.scene().createObject("P");
    GameObject& child = app.scene().createObject("C", &parent.transform());
    parent.transform().setEulerAngles({0, 0, 90});
    child.transform().setLocalEulerAngles({0, 0, 45});
    // Turns around the same axis add up: 90 from the parent and 45 from the child give 135.
    expectSameRotation(child.transform().rotation(), eulerDegrees({0, 0, 135}));
    expectNear(child.transform().eulerAngles(), {0, 0, 135}, 1e-3f);

    // Setting a world rotation has to take the parent's turn out of the stored local one: 10 - 90
    // = -80.
    child.transform().setRotation(eulerDegrees({0, 0, 10}));
    expectSameRotation(child.transform().localRotation(), eulerDegrees({0, 0, -80}));
    expectNear(child.transform().right(), {std::cos(glm::radians(10.0f)), std::sin(glm::radians(10.0f)), 0});
}

TEST(TransformTest, AxesFollowTheRotation) {
    App app{rt::headlessOptions()};
    Transform& t = app.scene().createObject("A").transform();
    t.setEulerAngles({0, 90, 0});
    // A quarter turn around Y carries +Z to +X and +X to -Z, and leaves the Y axis where it was.
    expectNear(t.forward(), {1, 0, 0});
    expectNear(t.right(), {0, 0, -1});
    expectNear(t.up(), {0, 1, 0});
    t.setEulerAngles({0, 0, 90});  // counter-clockwise on screen
    expectNear(t.right(), {0, 1, 0});
    expectNear(t.transformDirection({1, 0, 0}), {0, 1, 0});
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    App app{rt::headlessOptions()};
    Transform& t = app.scene().createObject("A").transform();
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(0, 0, 270), Vec3(45, 0, 0), Vec3(0, 300, 0)}) {
        t.setLocalEulerAngles(e);
        // The angles are compared as rotations, not number by number, because several triples
        // describe one turn: 270 around Z is the same as -90.
        expectSameRotation(eulerDegrees(t.localEulerAngles()), eulerDegrees(e));
    }
}

TEST(TransformTest, TranslateAndRotateAreRelative) {
    App app{rt::headlessOptions()};
    GameObject& parent = app.scene().createObject("P");
    GameObject& child = app.scene().createObject("C", &parent.transform());
    parent.transform().setEulerAngles({0, 0, 90});
    // Were the step taken in the parent's turned frame, the child would land at (0, 1, 0) instead.
    child.transform().translate({1, 0, 0});  // in world units
    expectNear(child.transform().position(), {1, 0, 0});
    child.transform().rotate({0, 0, 30});
    child.transform().rotate({0, 0, 30});
    // The two turns of 30 add to 60, and the parent's 90 stays out of the local angles.
    expectNear(child.transform().localEulerAngles(), {0, 0, 60}, 1e-3f);
}

TEST(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
    App app{rt::headlessOptions()};
    GameObject& parent = app.scene().createObject("P");
    parent.transform().setPosition({5, 0, 0});
    parent.transform().setEulerAngles({0, 0, 90});
    parent.transform().setLocalScale({2, 2, 2});

    GameObject& kept = app.scene().createObject("Kept");
    kept.transform().setPosition({1, 2, 3});
    kept.transform().setEulerAngles({0, 0, 30});
    kept.transform().setLocalScale({4, 4, 4});
    // By default the world placement is kept and the local values are worked out anew: a world
    // scale of 4 under a parent scaled by 2 leaves a local scale of 2.
    kept.transform().setParent(&parent.transform());
    expectNear(kept.transform().position(), {1, 2, 3});
    expectSameRotation(kept.transform().rotation(), eulerDegrees({0, 0, 30}));
    expectNear(kept.transform().lossyScale(), {4, 4, 4});
    expectNear(kept.transform().localScale(), {2, 2, 2});

    GameObject& local = app.scene().createObject("Local");
    local.transform().setPosition({1, 0, 0});
    // With false the local values stay and the world ones change: (1, 0, 0) is doubled to (2, 0,
    // 0), turned to (0, 2, 0), and moved by (5, 0, 0) to (5, 2, 0).
    local.transform().setParent(&parent.transform(), false);
    expectNear(local.transform().localPosition(), {1, 0, 0});
    expectNear(local.transform().position(), {5, 2, 0});

    // Leaving the parent keeps the world placement too, so the local scale goes from 2 back to 4.
    kept.transform().setParent(nullptr);
    expectNear(kept.transform().position(), {1, 2, 3});
    expectNear(kept.transform().localScale(), {4, 4, 4});
    EXPECT_EQ(kept.transform().parent(), nullptr);
    // "Local" is missing from the roots because it still hangs under P.
    EXPECT_THAT(names(app.scene().roots()), ElementsAre("P", "Kept"));
}

TEST(TransformTest, ChildrenKeepTheirOrder) {
    App app{rt::headlessOptions()};
    GameObject& p = app.scene().createObject("P");
    for (const char* n : {"a", "b", "c", "d"}) app.scene().createObject(n, &p.transform());
    Transform& t = p.transform();
    EXPECT_THAT(names(t.children()), ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(t.child(2)->gameObject().name(), "c");
    // Four children have indices 0 to 3; an index past the end or below zero gives null.
    EXPECT_EQ(t.child(4), nullptr);
    EXPECT_EQ(t.child(-1), nullptr);

    t.find("d")->setAsFirstSibling();
    EXPECT_THAT(names(t.children()), ElementsAre("d", "a", "b", "c"));
    t.find("a")->setAsLastSibling();
    EXPECT_THAT(names(t.children()), ElementsAre("d", "b", "c", "a"));
    // The index counts after the object has been taken out: d, b, c, a without c is d, b, a, and
    // putting c in at 1 gives d, c, b, a.
    t.find("c")->setSiblingIndex(1);
    EXPECT_THAT(names(t.children()), ElementsAre("d", "c", "b", "a"));
    t.find("b")->setSiblingIndex(99);  // clamped
    EXPECT_THAT(names(t.children()), ElementsAre("d", "c", "a", "b"));
    EXPECT_EQ(t.find("a")->siblingIndex(), 2);

    // Roots are siblings too.
    app.scene().createObject("Q");
    EXPECT_EQ(p.transform().siblingIndex(), 0);
    // Q was created last and so is the last root; moving it to the front pushes P from index 0 to
    // 1.
    app.scene().roots().back()->setAsFirstSibling();
    EXPECT_THAT(names(app.scene().roots()), ElementsAre("Q", "P"));
}

TEST(TransformTest, FindWalksAPathIncludingInactiveChildren) {
    App app{rt::headlessOptions()};
    GameObject& root = app.scene().createObject("Root");
    GameObject& a = app.scene().createObject("a", &root.transform());
    GameObject& b = app.scene().createObject("b", &a.transform());
    app.scene().createObject("a", &root.transform());  // a second "a" without a "b"
    // Switching off "a" also makes "b" inactive in the hierarchy, yet both must still be found.
    a.setActive(false);
    // Two children are called "a"; the earlier sibling wins.
    EXPECT_EQ(root.transform().find("a"), &a.transform());
    EXPECT_EQ(root.transform().find("a/b"), &b.transform());
    EXPECT_EQ(root.transform().find("a/c"), nullptr);
    EXPECT_EQ(root.transform().find("b"), nullptr);  // not a direct child
    EXPECT_EQ(root.transform().find(""), nullptr);
}

TEST(TransformTest, FindTriesEveryChildOfTheName) {
    App app{rt::headlessOptions()};
    GameObject& root = app.scene().createObject("Root");
    app.scene().createObject("slot", &root.transform());
    GameObject& second = app.scene().createObject("slot", &root.transform());
    GameObject& ammo = app.scene().createObject("ammo", &second.transform());
    // The first "slot" has no "ammo", so the search must go on to the next child of that name and
    // not give up at the first match.
    EXPECT_EQ(root.transform().find("slot/ammo"), &ammo.transform());
}

TEST(TransformTest, RefusesToParentToItselfOrADescendant) {
    App app{rt::headlessOptions()};
    LogCounter logs;
    GameObject& a = app.scene().createObject("a");
    GameObject& b = app.scene().createObject("b", &a.transform());
    GameObject& c = app.scene().createObject("c", &b.transform());
    // Either call would close a loop in the tree, which walks up to the root could not leave. Each
    // is refused with one warning and leaves the parents as they were.
    a.transform().setParent(&c.transform());
    a.transform().setParent(&a.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(c.transform().parent(), &b.transform());
    EXPECT_EQ(logs.warnings, 2);
    // isChildOf looks up through all ancestors, not just the direct parent: b lies between c and
    // a.
    EXPECT_TRUE(c.transform().isChildOf(a.transform()));
    EXPECT_FALSE(a.transform().isChildOf(c.transform()));
    EXPECT_EQ(&c.transform().root(), &a.transform());
}

// The world cache: a change up the chain must reach everything below, whatever was read before.
TEST(TransformTest, WorldValuesFollowChangesAfterCachedReads) {
    App app{rt::headlessOptions()};
    GameObject& a = app.scene().createObject("a");
    GameObject& b = app.scene().createObject("b", &a.transform());
    GameObject& c = app.scene().createObject("c", &b.transform());
    GameObject& d = app.scene().createObject("d", &b.transform());
    c.transform().setLocalPosition({1, 0, 0});
    d.transform().setLocalPosition({0, 1, 0});
    expectNear(c.transform().position(), {1, 0, 0});
    a.transform().setPosition({10, 0, 0});
    expectNear(b.transform().position(), {10, 0, 0});  // b clean again, c and d not yet read
    // The second move meets a clean b above children that are still stale. Stopping early would
    // leave c at its old place; it must read 20 + 1 = 21.
    a.transform().setPosition({20, 0, 0});
    expectNear(c.transform().position(), {21, 0, 0});
    expectNear(d.transform().position(), {20, 1, 0});
    // A scale on b stretches the offset of d from (0, 1, 0) to (0, 2, 0) and leaves b itself in
    // place.
    b.transform().setLocalScale({2, 2, 2});
    expectNear(d.transform().position(), {20, 2, 0});
    // b keeps its local position of zero and its scale of 2 but loses the 20 from a, so c lands at
    // (2, 0, 0).
    b.transform().setParent(nullptr, false);
    expectNear(c.transform().position(), {2, 0, 0});
}

TEST(TransformTest, ParentingUnderAnInactiveObjectTurnsItOff) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& off = app.scene().createObject("Off");
    off.setActive(false);
    GameObject& a = app.scene().createObject("A");
    a.addComponent<Recorder>(log);
    // Empties the log of what adding the component recorded, so that only the two changes of
    // parent are checked below.
    take(log);
    a.transform().setParent(&off.transform());
    EXPECT_FALSE(a.activeInHierarchy());
    // The object's own flag is untouched by the parent's state, which is why leaving the inactive
    // parent turns it on again without a setActive call.
    EXPECT_TRUE(a.activeSelf());
    a.transform().setParent(nullptr);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_THAT(take(log), ElementsAre("A:onDisable", "A:onEnable"));
}

TEST(TransformTest, NewObjectStartsAtItsParentsOrigin) {
    App app{rt::headlessOptions()};
    GameObject& p = app.scene().createObject("P");
    p.transform().setPosition({3, 4, 5});
    p.transform().setEulerAngles({0, 0, 90});
    GameObject& c = app.scene().createObject("C", &p.transform());
    // The parent given at creation does not preserve a world placement: the local values start at
    // zero, so the world ones equal the parent's.
    expectNear(c.transform().localPosition(), {0, 0, 0});
    expectNear(c.transform().position(), {3, 4, 5});
    expectSameRotation(c.transform().rotation(), p.transform().rotation());
}

}  // namespace
}  // namespace rt
