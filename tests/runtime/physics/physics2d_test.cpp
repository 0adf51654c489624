/*
 * Builds small 2D physics scenes, advances them in fixed steps and compares the outcome with
 * values worked out by hand. Each test has its own Rig, which supplies the application, the
 * physics world and shortcuts for objects, colliders and bodies, so no state passes between tests.
 * Results are read from both the rigidbody and the transform, since a step has to carry motion
 * from the first to the second and a transform edit has to travel the other way. Several checks
 * run without a step in between, because queries, masses and shapes must reflect a change at once.
 */
#include "runtime/physics/physics2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/physics/physics2d_test_helpers.h"
#include "runtime/physics/polygon_collider2d.h"
#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

using phystest::ContactLog;
using phystest::Heard;
using phystest::Mover;
using phystest::Rig;
using phystest::xy;

constexpr float g = 9.81f;  // world units per second squared

// --- bodies ------------------------------------------------------------------------------------

struct FallCase {
    const char* name;
    float gravityScale;
};

class Physics2DFall : public ::testing::TestWithParam<FallCase> {};

// At scale 1 the ball drops about 4.9 units in one second. At scale 0 both expected values are
// zero, and the small constant in each tolerance keeps the comparison from demanding exact
// equality.
TEST_P(Physics2DFall, DropsHalfGTSquaredScaledAndKeepsZ) {
    Rig rig;
    GameObject& ball = rig.object("Ball", {0, 10, 3});
    rig.circle(ball, 0.5f);
    Rigidbody2D& rb = rig.body(ball);
    rb.setGravityScale(GetParam().gravityScale);
    rig.run(1.0);
    // The time comes from the clock, not from the 1.0 asked for, so the formula uses the steps
    // that really ran.
    const float t = static_cast<float>(rig.app.clock().fixedTime());
    const float expected = 0.5f * g * GetParam().gravityScale * t * t;
    const Vec3 p = ball.transform().position();
    // Box2D's integrator runs a step ahead of the closed form: a few percent at 50 steps.
    EXPECT_NEAR(10 - p.y, expected, expected * 0.04f + 1e-4f);
    EXPECT_NEAR(rb.velocity().y, -g * GetParam().gravityScale * t, 1e-3f + 0.01f * g * t);
    EXPECT_FLOAT_EQ(p.x, 0);
    // The simulation knows only x and y, so writing its result back must leave the object's depth
    // alone.
    EXPECT_FLOAT_EQ(p.z, 3);
    EXPECT_NEAR(rb.position().y, p.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Scales, Physics2DFall,
                         ::testing::Values(FallCase{"Floats", 0}, FallCase{"Normal", 1}, FallCase{"Double", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2D, WorldGravityIsSettable) {
    Rig rig;
    EXPECT_EQ(rig.physics().gravity(), physics2d::defaultGravity);
    // Gravity now pulls sideways only. Half a second at 3 gives 0.5 * 3 * 0.25 = 0.375 units,
    // hence the bound of 0.3, and y must not move because the default pull is replaced, not added
    // to.
    rig.physics().setGravity({3, 0});
    GameObject& ball = rig.ball("Ball", {0, 0});
    rig.run(0.5);
    EXPECT_GT(ball.transform().position().x, 0.3f);
    EXPECT_NEAR(ball.transform().position().y, 0, 1e-4f);
}

struct MassCase {
    const char* name;
    // Adds the colliders, and may scale the object first.
    std::function<void(Rig&, GameObject&)> shape;
    float fixedMass;  // 0: from the densities
    float expectedMass;
};

class Physics2DImpulse : public ::testing::TestWithParam<MassCase> {};

TEST_P(Physics2DImpulse, SetsVelocityToImpulseOverMass) {
    Rig rig;
    GameObject& o = rig.object("Thing", {0, 0, 0});
    Rigidbody2D& rb = rig.body(o);
    GetParam().shape(rig, o);  // colliders added after the body count too
    // Without gravity the velocity after the run comes from the impulse alone.
    rb.setGravityScale(0);
    if (GetParam().fixedMass > 0) rb.setMass(GetParam().fixedMass);
    EXPECT_NEAR(rb.mass(), GetParam().expectedMass, 1e-4f);
    const Vec2 impulse{3, -4};
    // An impulse changes the velocity immediately, so the next checks read it before any step.
    // With mass 2 the result is (1.5, -2).
    rb.addForce(impulse, ForceMode2D::Impulse);
    EXPECT_NEAR(rb.velocity().x, impulse.x / GetParam().expectedMass, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, impulse.y / GetParam().expectedMass, 1e-4f);
    rig.run(0.1);
    EXPECT_NEAR(rb.velocity().x, impulse.x / GetParam().expectedMass, 1e-4f) << "angular drag must not touch it";
}

// Mass is area times density, summed over the colliders. The circle gives pi * 0.25 * 4 = pi, and
// the scaled box 2 * 3 = 6. A fixed mass of 5 overrides the 2 its box would give.
INSTANTIATE_TEST_SUITE_P(
    Bodies, Physics2DImpulse,
    ::testing::Values(
        MassCase{"BoxFromDensity", [](Rig& r, GameObject& o) { r.box(o, {2, 1}); }, 0, 2},
        MassCase{"DenseCircle", [](Rig& r, GameObject& o) { r.circle(o, 0.5f).density = 4; }, 0, std::numbers::pi_v<float>},
        MassCase{"ScaledBox", [](Rig& r, GameObject& o) {
                     o.transform().setLocalScale({2, 3, 1});
                     r.box(o, {1, 1});
                 }, 0, 6},
        MassCase{"FixedMass", [](Rig& r, GameObject& o) { r.box(o, {2, 1}); }, 5, 5},
        MassCase{"TwoCollidersAdd", [](Rig& r, GameObject& o) {
                     r.box(o, {1, 1});
                     r.box(o, {1, 1}).offset = {3, 0};
                 }, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2D, ForcesAndTorqueActOverTheStep) {
    Rig rig;
    GameObject& o = rig.object("Thing", {0, 0, 0});
    Rigidbody2D& rb = rig.body(o);
    rig.box(o, {1, 1});
    rb.setGravityScale(0);
    // With drag on, the spin would decay between the two steps, and the last check could not tell
    // that from a torque that had ended.
    rb.setAngularDrag(0);
    // 2 N on 1 kg for one 0.02 s step: 0.04 m/s.
    rb.addForce({2, 0});
    rb.addTorque(1);
    rig.app.step(0.02);
    EXPECT_NEAR(rb.velocity().x, 0.04f, 1e-5f);
    EXPECT_GT(rb.angularVelocity(), 0);
    const float spin = rb.angularVelocity();
    rig.app.step(0.02);
    EXPECT_NEAR(rb.velocity().x, 0.04f, 1e-5f) << "a force lasts one step";
    EXPECT_NEAR(rb.angularVelocity(), spin, 1e-3f);
}

// The impulse is far more than enough to tip a free plank. Lying flat, its centre rests half its
// thickness above the floor: 0.5 + 0.1 = 0.6.
TEST(Physics2D, FreezeRotationKeepsTheBodyUpright) {
    Rig rig;
    rig.ground();
    GameObject& o = rig.object("Plank", {0, 3, 0});
    rig.box(o, {2, 0.2f});
    Rigidbody2D& rb = rig.body(o);
    rb.setFreezeRotation(true);
    rb.addTorque(50, ForceMode2D::Impulse);
    rig.run(1.0);
    EXPECT_FLOAT_EQ(rb.rotation(), 0);
    EXPECT_NEAR(o.transform().position().y, 0.6f, 0.03f);
}

TEST(Physics2D, KinematicMovePositionEndsOnTargetAndKeepsNoVelocity) {
    Rig rig;
    GameObject& o = rig.object("Lift", {0.1f, 0.3f, 0});
    rig.box(o, {1, 1});
    Rigidbody2D& rb = rig.body(o, RigidbodyType2D::Kinematic);
    // The move covers 4.27 units in 0.02 s, a speed of over 200 units per second.
    const Vec2 target{4.37f, 0.71f};  // further than Box2D lets a body go in one step
    rb.movePosition(target);
    rb.moveRotation(350);  // the short way: -10 degrees
    rig.app.step(0.02);
    EXPECT_EQ(rb.position(), target) << "exactly, not within rounding";
    // The body keeps the turn it made, -10, while the transform reports the same angle as 350.
    EXPECT_NEAR(rb.rotation(), -10, 1e-3f);
    EXPECT_EQ(rb.velocity(), Vec2(0, 0));
    EXPECT_EQ(rb.angularVelocity(), 0);
    EXPECT_FLOAT_EQ(o.transform().position().x, target.x);
    EXPECT_NEAR(o.transform().eulerAngles().z, 350, 1e-3f);
    rig.app.step(0.02);
    EXPECT_EQ(rb.position(), target) << "a move happens once";
}

// The crate's near face is 1 unit from the pusher's, so they meet after about half a second. Both
// are 1 wide, so their centres must stay 1 apart, and 0.95 allows for a slight overlap. The
// crate's own speed shows that the kinematic motion reaches the contact as velocity and does not
// merely shift the crate.
TEST(Physics2D, KinematicMoverPushesADynamicBody) {
    Rig rig;
    GameObject& pusher = rig.object("Pusher", {0, 0, 0});
    rig.box(pusher, {1, 1});
    rig.body(pusher, RigidbodyType2D::Kinematic);
    pusher.addComponent<Mover>().velocity = {2, 0};
    GameObject& crate = rig.object("Crate", {2, 0, 0});
    rig.box(crate, {1, 1});
    Rigidbody2D& crateBody = rig.body(crate);
    // There is no floor in this scene, so gravity would drop the crate out of the pusher's path.
    crateBody.setGravityScale(0);
    rig.run(2.0);
    const float px = pusher.transform().position().x, cx = crate.transform().position().x;
    EXPECT_GT(px, 3.5f);
    EXPECT_GT(cx, px + 0.95f) << "the crate stays ahead, not overlapped";
    EXPECT_GT(crateBody.velocity().x, 1.0f);
}

TEST(Physics2D, DeactivatedBodyStopsAndResumesWithItsVelocity) {
    Rig rig;
    GameObject& ball = rig.ball("Ball", {0, 20});
    auto& rb = *ball.getComponent<Rigidbody2D>();
    rig.run(0.5);
    const Vec3 before = ball.transform().position();
    const Vec2 speed = rb.velocity();
    ball.setActive(false);
    EXPECT_EQ(rig.physics().overlapPoint(xy(before)), nullptr) << "out of the world at once";
    rig.run(0.5);
    EXPECT_EQ(ball.transform().position(), before);
    EXPECT_EQ(rb.position(), xy(before));
    ball.setActive(true);
    EXPECT_NE(rig.physics().overlapPoint(xy(before)), nullptr);
    rig.app.step(0.02);
    // The first step after reactivation continues from the stored speed of about -4.9, adding one
    // step of gravity, 0.196. A body rebuilt at rest would fail the velocity check.
    EXPECT_LT(ball.transform().position().y, before.y + speed.y * 0.02f + 1e-3f);
    EXPECT_NEAR(rb.velocity().y, speed.y - g * 0.02f, 1e-3f);
}

// The two switches differ, one on the simulation and one on the component, but both must hold the
// body still. Half a second of fall is about 1.2 units, so A ends below 9 once it is switched on
// again.
TEST(Physics2D, SimulatedOffAndDisabledBodyStandStill) {
    Rig rig;
    GameObject& a = rig.ball("A", {0, 10});
    GameObject& b = rig.ball("B", {5, 10});
    a.getComponent<Rigidbody2D>()->setSimulated(false);
    b.getComponent<Rigidbody2D>()->setEnabled(false);
    rig.run(0.5);
    EXPECT_FLOAT_EQ(a.transform().position().y, 10);
    EXPECT_FLOAT_EQ(b.transform().position().y, 10);
    a.getComponent<Rigidbody2D>()->setSimulated(true);
    rig.run(0.5);
    EXPECT_LT(a.transform().position().y, 9);
}

TEST(Physics2D, TransformChangesTeleportTheBody) {
    Rig rig;
    rig.ground();
    GameObject& ball = rig.ball("Ball", {0, 1.2f});
    auto& rb = *ball.getComponent<Rigidbody2D>();
    rig.run(2.0);  // at rest on the floor, asleep
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.03f);
    // Writing the transform has to move the body and also wake it, since a sleeping body would
    // hang in the air. One step of gravity moves it only about 0.004, which the 0.01 tolerance on
    // y absorbs.
    ball.transform().setPosition({5, 6, 2});
    rig.app.step(0.02);
    EXPECT_NEAR(rb.position().x, 5, 1e-4f);
    EXPECT_NEAR(rb.position().y, 6, 0.01f);
    EXPECT_FLOAT_EQ(ball.transform().position().z, 2);
    rig.run(0.5);
    EXPECT_LT(ball.transform().position().y, 5.5f) << "woken where it landed, it falls again";

    GameObject& plank = rig.object("Plank", {-5, 5, 0});
    rig.box(plank, {2, 0.2f});
    auto& plankBody = rig.body(plank, RigidbodyType2D::Kinematic);
    plank.transform().setEulerAngles({0, 0, 30});
    rig.app.step(0.02);
    EXPECT_NEAR(plankBody.rotation(), 30, 1e-3f);
}

// No step runs between the move and the queries, so the query itself must pick up the new
// transform.
TEST(Physics2D, StaticCollidersFollowTheirTransform) {
    Rig rig;
    GameObject& wall = rig.object("Wall", {0, 0, 0});
    rig.box(wall, {1, 1});
    EXPECT_EQ(rig.physics().overlapPoint({0, 0}), wall.getComponent<Collider2D>());
    wall.transform().setPosition({4, 0, 0});
    EXPECT_EQ(rig.physics().overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(rig.physics().overlapPoint({4, 0}), wall.getComponent<Collider2D>());
}

// Zero and negative steps are given to the physics directly, then time is halted through the
// clock. The velocity is checked as well as the position, because gravity gathered during the
// pause would show up there first.
TEST(Physics2D, ZeroTimeStepsChangeNothing) {
    Rig rig;
    GameObject& ball = rig.ball("Ball", {0, 5});
    rig.physics().step(0);
    rig.physics().step(-1);
    rig.app.clock().setTimeScale(0);
    rig.run(0.5);
    EXPECT_FLOAT_EQ(ball.transform().position().y, 5);
    EXPECT_EQ(ball.getComponent<Rigidbody2D>()->velocity(), Vec2(0, 0));
    rig.app.clock().setTimeScale(1);
    rig.run(0.2);
    EXPECT_LT(ball.transform().position().y, 5);
}

TEST(Physics2D, ChildCollidersRideTheParentBody) {
    Rig rig;
    GameObject& platform = rig.object("Platform", {1.5f, 0, 0});
    rig.box(platform, {1, 1});
    auto& platformLog = platform.addComponent<ContactLog>();
    // The beam spans y 2.1 to 2.3. The wheel's bottom starts at 2.5 and its top ends at 1.5, so it
    // passes through completely, giving one enter and one exit.
    GameObject& beam = rig.object("Beam", {1.5f, 2.2f, 0});  // a trigger the wheel falls through
    rig.box(beam, {1, 0.2f}).isTrigger = true;
    GameObject& cart = rig.object("Cart", {0, 3, 0});
    // The cart has a body but no collider of its own; its shape is the child wheel. With rotation
    // frozen the wheel stays level with the cart's origin, so the cart's y can be compared with
    // the wheel's resting height of 0.5 + 0.5.
    rig.body(cart).setFreezeRotation(true);
    auto& cartLog = cart.addComponent<ContactLog>();
    GameObject& wheel = rig.object("Wheel", {1.5f, 0, 0}, &cart.transform());
    rig.circle(wheel, 0.5f);
    auto& wheelLog = wheel.addComponent<ContactLog>();
    rig.run(1.5);
    // The wheel sits on the platform, so the cart's origin stands 1.5 to its left.
    EXPECT_NEAR(cart.transform().position().y, 1.0f, 0.03f);
    EXPECT_NEAR(cart.transform().position().x, 0, 1e-3f);
    EXPECT_EQ(wheel.getComponent<Collider2D>()->attachedRigidbody(), cart.getComponent<Rigidbody2D>());
    ASSERT_EQ(cartLog.count("enter"), 1) << "the body's object hears it once";
    EXPECT_EQ(cartLog.first("enter")->other, "Platform");
    EXPECT_EQ(cartLog.first("enter")->ownCollider, "Wheel");
    ASSERT_EQ(wheelLog.count("enter"), 1);
    ASSERT_EQ(platformLog.count("enter"), 1);
    // A contact names the object that owns the body as the other side, and the collider's object
    // separately, so the platform hears Cart and Wheel for one touch.
    EXPECT_EQ(platformLog.first("enter")->other, "Cart") << "the other side's body object";
    EXPECT_EQ(platformLog.first("enter")->otherCollider, "Wheel");
    ASSERT_EQ(cartLog.count("triggerEnter"), 1);
    EXPECT_EQ(cartLog.first("triggerEnter")->other, "Beam");
    EXPECT_EQ(cartLog.count("triggerExit"), 1);
    EXPECT_EQ(wheelLog.count("triggerEnter"), 1);
}

TEST(Physics2D, ConcavePolygonHoldsABallInItsNotch) {
    Rig rig;
    GameObject& cup = rig.object("Cup", {0, 0, 0});
    auto& outline = cup.addComponent<PolygonCollider2D>();
    outline.points = {{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 0.5f}, {-1, 0.5f}, {-1, 2}, {-2, 2}};
    // A concave outline has to be split into convex pieces, so there is more than one shape.
    EXPECT_GE(outline.shapeCount(), 2);
    GameObject& ball = rig.object("Ball", {0.2f, 3, 0});
    rig.circle(ball, 0.3f);
    rig.body(ball);
    rig.run(2.0);
    const Vec3 p = ball.transform().position();
    // The notch's floor is at 0.5 and the ball's radius is 0.3, giving 0.8. A convex hull would
    // close the notch and hold the ball at 2.3.
    EXPECT_NEAR(p.y, 0.8f, 0.03f) << "resting on the notch's floor, not on the hull's top";
    // The notch is 1 wide on each side of the centre, which leaves the ball's centre 0.7 of
    // travel.
    EXPECT_LT(std::abs(p.x), 0.71f);
}

// The bounds are read right after each change, with no step between. Size and offset are
// multiplied by the scale: 3 * 2 = 6 wide, 1 * 0.5 high, and an offset of 1 * -2 = -2.
TEST(Physics2D, ShapesFollowFieldAndScaleChanges) {
    Rig rig;
    coretest::LogCounter logs;
    GameObject& o = rig.object("Block", {0, 0, 0});
    auto& box = rig.box(o, {1, 1});
    EXPECT_NEAR(box.bounds().width, 1, 0.03f);
    box.size = {3, 1};
    EXPECT_NEAR(box.bounds().width, 3, 0.03f);
    o.transform().setLocalScale({-2, 0.5f, 1});  // mirrored
    EXPECT_NEAR(box.bounds().width, 6, 0.03f);
    EXPECT_NEAR(box.bounds().height, 0.5f, 0.03f);
    box.offset = {1, 0};
    EXPECT_NEAR(box.bounds().center().x, -2, 0.03f) << "the offset is mirrored with the object";
    // Scaling to zero is a legitimate state, unlike a bad size: the shape disappears without a
    // warning and returns with the scale.
    o.transform().setLocalScale({0, 0, 1});
    EXPECT_EQ(box.shapeCount(), 0) << "scaled away: no shape, no complaint";
    o.transform().setLocalScale({1, 1, 1});
    EXPECT_EQ(box.shapeCount(), 1);
    EXPECT_EQ(logs.warnings, 0);
}

}  // namespace
}  // namespace rt
