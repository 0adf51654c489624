// 3D physics: rays against box colliders, and bodies that fall with frozen axes.
#include "runtime/physics/physics3d.h"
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

// Compares axis by axis so that a failure names the component that is off.
void expectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << "x";
    EXPECT_NEAR(actual.y, expected.y, eps) << "y";
    EXPECT_NEAR(actual.z, expected.z, eps) << "z";
}

// Scale and size multiply: a box of size 2 under scale 2 is 4 units long. The collider is returned
// so that callers can change its centre, outline or state before casting.
BoxCollider& makeBox(App& app, const char* name, Vec3 position, Vec3 scale = {1, 1, 1}, Vec3 euler = {0, 0, 0},
                     Vec3 size = {1, 1, 1}) {
    GameObject& o = app.scene().createObject(name);
    o.transform().setPosition(position);
    o.transform().setLocalScale(scale);
    o.transform().setEulerAngles(euler);
    BoxCollider& box = o.addComponent<BoxCollider>();
    box.size = size;
    return box;
}

struct RayCase {
    const char* name;
    Vec3 scale;
    Vec3 euler;  // degrees
    Vec3 size;
    Vec3 center;
    Vec3 rayOrigin;  // the ray looks along +z
    bool hits;
    float distance;  // world units, when it hits
};

class BoxRay : public ::testing::TestWithParam<RayCase> {};

// Each case casts one ray along +z at a box standing at the origin and compares the distance to
// the face it enters.
TEST_P(BoxRay, HitsInsideTheBoxAndMissesBesideIt) {
    const RayCase& c = GetParam();
    App app{rt::headlessOptions()};
    BoxCollider& box = makeBox(app, "Box", {0, 0, 0}, c.scale, c.euler, c.size);
    box.center = c.center;
    // The direction has length 1, so the hit distance is in world units and the expected point is
    // simply that far along the ray.
    const Ray ray{c.rayOrigin, {0, 0, 1}};
    const auto hit = raycast(app.scene(), ray);
    ASSERT_EQ(hit.has_value(), c.hits);
    // A miss has no hit to look into, so the remaining checks are for hits only.
    if (!c.hits) return;
    EXPECT_EQ(hit->collider, &box);
    EXPECT_EQ(&hit->gameObject(), &box.gameObject());
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    expectNear(hit->point, ray.at(c.distance));
}

// Distances are 10 minus the half depth along z. ScaledAndSized has depth 2 x 2, so 10 - 2 = 8;
// the box turned 45 degrees meets the ray with its edge, half a diagonal (0.7071) before the
// centre. TurnedUpright is 4 wide and 0.2 high, and after the quarter turn it spans y from -2 to 2
// but x only from -0.1 to 0.1, so the ray at y 1.5 hits and the one at x 1.5 misses.
INSTANTIATE_TEST_SUITE_P(
    Physics3DTest, BoxRay,
    ::testing::Values(
        RayCase{"Centre", {1, 1, 1}, {}, {1, 1, 1}, {}, {0, 0, -10}, true, 9.5f},
        RayCase{"NearTheEdge", {1, 1, 1}, {}, {1, 1, 1}, {}, {0.49f, -0.49f, -10}, true, 9.5f},
        RayCase{"Beside", {1, 1, 1}, {}, {1, 1, 1}, {}, {0.6f, 0, -10}, false, 0},
        RayCase{"Behind", {1, 1, 1}, {}, {1, 1, 1}, {}, {0, 0, 5}, false, 0},
        RayCase{"ScaledWide", {4, 1, 1}, {}, {1, 1, 1}, {}, {1.5f, 0, -10}, true, 9.5f},
        RayCase{"ScaledDeep", {1, 1, 3}, {}, {1, 1, 1}, {}, {0, 0, -10}, true, 8.5f},
        RayCase{"SizedDeep", {1, 1, 1}, {}, {1, 1, 4}, {}, {0, 0, -10}, true, 8},
        RayCase{"ScaledAndSized", {2, 2, 2}, {}, {1, 1, 2}, {}, {0, 0, -10}, true, 8},
        RayCase{"TurnedUpright", {1, 1, 1}, {0, 0, 90}, {4, 0.2f, 1}, {}, {0, 1.5f, -10}, true, 9.5f},
        RayCase{"TurnedUprightMissesSideways", {1, 1, 1}, {0, 0, 90}, {4, 0.2f, 1}, {}, {1.5f, 0, -10}, false, 0},
        RayCase{"TurnedScaledAroundY", {1, 1, 2}, {0, 90, 0}, {1, 1, 1}, {}, {0.9f, 0, -10}, true, 9.5f},
        RayCase{"TurnedAroundYEdgeOn", {1, 1, 1}, {0, 45, 0}, {1, 1, 1}, {}, {0, 0, -10}, true,
                10 - 0.70710678f},
        RayCase{"OffsetCentre", {1, 1, 1}, {}, {1, 1, 1}, {2, 0, 0}, {2, 0, -10}, true, 9.5f},
        RayCase{"OffsetCentreLeavesTheOrigin", {1, 1, 1}, {}, {1, 1, 1}, {2, 0, 0}, {0, 0, -10}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics3DTest, RayHitsTheNearestBox) {
    App app{rt::headlessOptions()};
    BoxCollider& far = makeBox(app, "Far", {0, 0, 5});
    BoxCollider& near = makeBox(app, "Near", {0, 0, 0});
    // Lies nearer along z than the others but three units to the side, so a search that only
    // compared depth would wrongly choose it.
    makeBox(app, "Aside", {3, 0, -5});
    const auto hit = raycast(app.scene(), Ray{{0, 0, -10}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    // A disabled collider stops being seen at once, without a step, and the ray goes on to the
    // farther box. Its front face is at z 4.5, hence 14.5 from the start at -10.
    near.setEnabled(false);
    const auto next = raycast(app.scene(), Ray{{0, 0, -10}, {0, 0, 1}});
    ASSERT_TRUE(next);
    EXPECT_EQ(next->collider, &far);
    EXPECT_NEAR(next->distance, 14.5f, 1e-4f);
}

// An outlined box is hit only through its outline: elsewhere the ray goes on to what lies behind.
TEST(Physics3DTest, AnOutlinedBoxIsHitOnlyThroughItsOutline) {
    App app{rt::headlessOptions()};
    // Spans -2 to 2 in x and y, so every ray below that passes the card still hits something.
    BoxCollider& behind = makeBox(app, "Behind", {0, 0, 5}, {1, 1, 1}, {0, 0, 0}, {4, 4, 1});
    // A turned, scaled piece of card whose outline is a right triangle in its corner: (0, 0),
    // (1, 0), (0, 1), wound clockwise.
    BoxCollider& card = makeBox(app, "Card", {0, 0, 0}, {2, 2, 1}, {0, 0, 90}, {2, 2, 0.1f});
    auto outline = std::make_shared<Mesh>();
    outline->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    outline->setTriangles({0, 1, 2});
    card.outline = outline;
    // Turned a quarter and doubled, the triangle covers world (-2..0, 0..2) below the diagonal.
    const struct {
        // Undoing the card's turn and scale maps world (x, y) to local (y / 2, -x / 2). So (-0.5,
        // 0.5) becomes (0.25, 0.25), inside the triangle, while (-1.5, 1.5) becomes (0.75, 0.75),
        // beyond its diagonal. The other two get a negative coordinate. All four lie within the
        // card's box, so only the outline can turn them away.
        Vec2 at;
        const BoxCollider* hit;
    } cases[] = {{{-0.5f, 0.5f}, &card}, {{-1.5f, 1.5f}, &behind}, {{0.5f, 0.5f}, &behind}, {{-0.5f, -0.5f}, &behind}};
    for (const auto& c : cases) {
        const auto hit = raycast(app.scene(), Ray{{c.at, -10}, {0, 0, 1}});
        ASSERT_TRUE(hit) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(hit->collider, c.hit) << c.at.x << ", " << c.at.y;
    }
}

// Boxes at one depth are hit at the same distance give or take rounding, each measured through
// its own frame; the one added last wins, as the renderer draws it over the others.
TEST(Physics3DTest, OfBoxesEquallyNearTheOneAddedLastIsHit) {
    struct Box {
        Vec3 at;
        float turn;  // degrees about z
    };
    struct Case {
        const char* name;
        std::vector<Box> boxes;  // in the order added
        size_t hit;              // index of the one hit
    };
    // Slightly off the axis, yet inside the face of every box in every case, so the choice depends
    // on distance and order alone.
    const Ray ray{{0.05f, 0.1f, -100}, {0, 0, 1}};
    // The tie tolerance is held from both sides. At about 450 units neighbouring floats are some
    // 0.00003 apart, so rounding there must still count as equal, while a gap of 0.001 must decide
    // for the nearer box whichever was added first.
    const Case cases[] = {
        {"two plain", {{{0, 0, -1}, 0}, {{0.3f, 0.2f, -1}, 0}}, 1},
        {"turned and moved", {{{0.2f, -0.1f, -1}, 90}, {{-0.3f, 0.1f, -1}, 270}, {{0.1f, 0.3f, -1}, 33}}, 2},
        {"far from the origin", {{{0, 0, 350.7f}, 180}, {{0.4f, 0, 350.7f}, 90}}, 1},
        {"nearer by a thousandth, added first", {{{0, 0, -1.001f}, 0}, {{0.2f, 0, -1}, 90}}, 0},
        {"nearer by a thousandth, added last", {{{0.2f, 0, -1}, 90}, {{0, 0, -1.001f}, 0}}, 1},
    };
    for (const Case& c : cases) {
        // A new App for each case keeps the boxes of earlier cases out of the ray's way.
        App app{rt::headlessOptions()};
        std::vector<BoxCollider*> made;
        for (const Box& b : c.boxes) made.push_back(&makeBox(app, "Box", b.at, {1, 1, 1}, {0, 0, b.turn}, {1, 1, 0.1f}));
        const auto hit = raycast(app.scene(), ray);
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->collider, made[c.hit]) << c.name;
    }
}

TEST(Physics3DTest, RaySkipsInactiveMaskedAndFarColliders) {
    App app{rt::headlessOptions()};
    BoxCollider& a = makeBox(app, "A", {0, 0, 0});
    BoxCollider& b = makeBox(app, "B", {0, 0, 5});
    BoxCollider& c = makeBox(app, "C", {0, 0, 10});
    // A stands first in the ray's path throughout the test, so each result below also shows that
    // an inactive object is skipped.
    a.gameObject().setActive(false);
    b.gameObject().setLayer(3);
    const Ray ray{{0, 0, -10}, {0, 0, 1}};
    // The mask has one bit per layer. Clearing bit 3 hides B and leaves C; the next cast sets only
    // bit 3 and finds B.
    auto hit = raycast(app.scene(), ray, 1000, ~(1u << 3));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &c);
    hit = raycast(app.scene(), ray, 1000, 1u << 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &b);
    // B's front face is 14.5 away, so a reach of 14 falls short and 15 is enough. The default mask
    // includes layer 3.
    EXPECT_FALSE(raycast(app.scene(), ray, 14.0f));
    EXPECT_TRUE(raycast(app.scene(), ray, 15.0f));
    app.scene().destroy(b.gameObject());
    app.scene().destroy(c.gameObject());
    // Destroyed objects leave at the end of the frame, so a step has to pass before the ray finds
    // nothing.
    app.step(frame60);
    EXPECT_FALSE(raycast(app.scene(), ray));
}

TEST(Physics3DTest, ChildBoxFollowsItsParent) {
    App app{rt::headlessOptions()};
    GameObject& gun = app.scene().createObject("Gun");
    GameObject& trigger = app.scene().createObject("Trigger", &gun.transform());
    trigger.transform().setLocalPosition({1, 0, 0});
    BoxCollider& box = trigger.addComponent<BoxCollider>();
    // The parent is turned and scaled after the collider was added and no step follows, so the
    // cast must use the current transforms. Local (1, 0, 0) doubled and turned a quarter ends at
    // world (0, 2, 0).
    gun.transform().setEulerAngles({0, 0, 90});  // the trigger is now above the gun
    gun.transform().setLocalScale({2, 2, 2});
    const auto hit = raycast(app.scene(), Ray{{0, 2, -10}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &box);
    // The parent's scale also doubles the half depth, from 0.5 to 1, so 10 - 1 = 9.
    EXPECT_NEAR(hit->distance, 9, 1e-4f);
    // Aims at where the box would be if the parent's scale were applied but its turn were not.
    EXPECT_FALSE(raycast(app.scene(), Ray{{2, 0, -10}, {0, 0, 1}}));
}

// --- bodies --------------------------------------------------------------------------------

Rigidbody& makeBody(App& app, const char* name) {
    GameObject& o = app.scene().createObject(name);
    return o.addComponent<Rigidbody>();
}

void stepSeconds(App& app, double seconds) {
    // Adding 0.5 before the cast rounds to the nearest count; a quotient just under 50 would
    // otherwise lose a whole step.
    const int frames = static_cast<int>(seconds / 0.02 + 0.5);
    for (int i = 0; i < frames; ++i) app.step(0.02);
}

TEST(Physics3DTest, BodyFallsUnderGravity) {
    App app{rt::headlessOptions()};
    Rigidbody& body = makeBody(app, "Slab");
    stepSeconds(app, 1.0);
    // Fifty steps of 0.02 s each add 9.81 x 0.02, which sums to 9.81. The position is allowed a
    // wider margin because stepwise integration lands about 0.1 to one side of the exact 4.905.
    EXPECT_NEAR(body.velocity.y, -9.81f, 1e-3f);
    // Half g t squared, give or take one step of the integration.
    EXPECT_NEAR(body.transform().position().y, -4.905f, 9.81f * 0.02f);
    EXPECT_FLOAT_EQ(body.transform().position().x, 0);
}

struct FreezeCase {
    const char* name;
    FreezeAxes freeze;
    Vec3 impulse;         // given at the start
    Vec3 angularVelocity; // degrees per second
    // Whether the position on that axis should differ from its start at 0.
    bool movesX, movesY, movesZ;
    Vec3 expectedEuler;   // after one second
};

class BodyFreeze : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(BodyFreeze, FrozenAxesStayPut) {
    const FreezeCase& c = GetParam();
    App app{rt::headlessOptions()};
    Rigidbody& body = makeBody(app, "Slab");
    body.freeze = c.freeze;
    // Impulse and spin are given after the freeze and before the first step, so frozen axes must
    // hold from the very first movement.
    body.addImpulse(c.impulse);
    body.angularVelocity = c.angularVelocity;
    stepSeconds(app, 1.0);
    const Vec3 p = body.transform().position();
    // Compares with exactly zero on purpose: a frozen axis may not drift even by a rounding error.
    EXPECT_EQ(p.x != 0, c.movesX) << p.x;
    EXPECT_EQ(p.y != 0, c.movesY) << p.y;
    EXPECT_EQ(p.z != 0, c.movesZ) << p.z;
    const Quat expected = eulerDegrees(c.expectedEuler);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1. It is the cosine of half the angle between them, so a margin of 0.001 allows about 5
    // degrees.
    EXPECT_NEAR(std::abs(glm::dot(body.transform().rotation(), expected)), 1, 1e-3f);
}

// Gravity acts in every case, so y moves unless it is frozen. FrozenXZ loses its impulse but still
// falls, and FrozenRotationZ is spun about y and z at 90 degrees a second but ends with the y turn
// alone.
INSTANTIATE_TEST_SUITE_P(
    Physics3DTest, BodyFreeze,
    ::testing::Values(
        FreezeCase{"Free", {}, {1, 0, 1}, {0, 0, 90}, true, true, true, {0, 0, 90}},
        FreezeCase{"FrozenY", {.positionY = true}, {1, 0, 0}, {}, true, false, false, {}},
        FreezeCase{"FrozenXZ", {.positionX = true, .positionZ = true}, {1, 0, 1}, {}, false, true, false, {}},
        FreezeCase{"FrozenRotationZ", {.rotationZ = true}, {}, {0, 90, 90}, false, true, false, {0, 90, 0}},
        FreezeCase{"AllRotationFrozen", {.rotationX = true, .rotationY = true, .rotationZ = true}, {},
                   {45, 45, 45}, false, true, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The kinematic body ignores both gravity and an impulse. The other one responds to forces but
// gets none, so switching its gravity off is enough to keep it in place.
TEST(Physics3DTest, KinematicAndGravityFreeBodiesKeepStill) {
    App app{rt::headlessOptions()};
    Rigidbody& kinematic = makeBody(app, "K");
    kinematic.isKinematic = true;
    kinematic.addImpulse({5, 5, 5});
    Rigidbody& floating = makeBody(app, "F");
    floating.useGravity = false;
    stepSeconds(app, 0.5);
    EXPECT_EQ(kinematic.transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(floating.transform().position(), Vec3(0, 0, 0));
}

TEST(Physics3DTest, ForceActsForOneStepOverMass) {
    App app{rt::headlessOptions()};
    Rigidbody& body = makeBody(app, "B");
    body.useGravity = false;
    body.mass = 2;
    body.addForce({100, 0, 0});
    app.step(0.02);
    // Force over mass times the step: 100 / 2 x 0.02 = 1.
    EXPECT_NEAR(body.velocity.x, 100.0f / 2 * 0.02f, 1e-5f);
    app.step(0.02);
    // A force kept for a second step would give 2 here; velocity stays because nothing slows the
    // body.
    EXPECT_NEAR(body.velocity.x, 1.0f, 1e-5f);  // the force was used up
}

TEST(Physics3DTest, BodiesStandStillWhenPausedOrInactive) {
    App app{rt::headlessOptions()};
    Rigidbody& paused = makeBody(app, "P");
    Rigidbody& off = makeBody(app, "O");
    off.gameObject().setActive(false);
    // Time scale 0 means the frames still run but no game time passes, so even a body with gravity
    // stays exactly at its start.
    app.clock().setTimeScale(0);
    stepSeconds(app, 0.5);
    EXPECT_EQ(paused.transform().position(), Vec3(0, 0, 0));
    app.clock().setTimeScale(1);
    // With time running again the first body falls, which shows it was only paused. The inactive
    // one went through the same steps and has not moved.
    stepSeconds(app, 0.5);
    EXPECT_LT(paused.transform().position().y, 0);
    EXPECT_EQ(off.transform().position(), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace rt
