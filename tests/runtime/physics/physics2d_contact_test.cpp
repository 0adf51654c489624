// Contact callbacks of the 2D physics: who hears what, when, and what callbacks may do.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/physics/physics2d.h"
#include "runtime/physics/physics2d_test_helpers.h"
#include "runtime/physics/polygon_collider2d.h"

namespace rt {
namespace {

using phystest::ContactLog;
using phystest::Heard;
using phystest::Mover;
using phystest::Rig;

TEST(Physics2DContacts, CollisionEnterAndExitReachBothSidesNamingTheOther) {
    Rig rig;
    GameObject& ground = rig.ground();
    ground.setTag("Floor");
    auto& groundLog = ground.addComponent<ContactLog>();
    GameObject& ball = rig.ball("Ball", {0, 3});
    ball.setTag("Player");
    auto& ballLog = ball.addComponent<ContactLog>();
    rig.run(1.5);

    // The count is asserted, not just expected, because first is dereferenced on the next line.
    ASSERT_EQ(ballLog.count("enter"), 1);
    const Heard& b = *ballLog.first("enter");
    EXPECT_EQ(b.other, "Ground");
    EXPECT_EQ(b.otherTag, "Floor");
    ASSERT_GE(b.points, 1);
    EXPECT_NEAR(b.point.x, 0, 0.02f);
    // The contact lies on the floor's top face, at height 0.5.
    EXPECT_NEAR(b.point.y, 0.5f, 0.03f);
    EXPECT_NEAR(b.normal.x, 0, 1e-3f);
    EXPECT_NEAR(b.normal.y, 1, 1e-3f) << "from the floor toward the ball";
    // It hit at about sqrt(2 g h) with h = 2: the floor comes up at it that fast.
    EXPECT_NEAR(b.relativeVelocity.y, 6.26f, 0.4f);

    ASSERT_EQ(groundLog.count("enter"), 1);
    const Heard& gr = *groundLog.first("enter");
    EXPECT_EQ(gr.other, "Ball");
    EXPECT_EQ(gr.otherTag, "Player");
    // Each side gets the contact from its own point of view: the normal points from the other
    // object toward the listener, and the velocity is the other's minus its own. The floor
    // therefore hears both with the opposite sign.
    EXPECT_NEAR(gr.normal.y, -1, 1e-3f);
    EXPECT_NEAR(gr.relativeVelocity.y, -6.26f, 0.4f);
    EXPECT_EQ(ballLog.count("exit"), 0);
    EXPECT_TRUE(ball.getComponent<Collider2D>()->isTouching(*ground.getComponent<Collider2D>()));

    // Enough to lift the ball clear of the floor within the next 0.2 seconds, which ends the
    // contact.
    ball.getComponent<Rigidbody2D>()->addForce({0, 8}, ForceMode2D::Impulse);
    rig.run(0.2);
    ASSERT_EQ(ballLog.count("exit"), 1);
    EXPECT_EQ(ballLog.first("exit")->other, "Ground");
    // An exit carries no contact points, so callbacks must not read a point from it.
    EXPECT_EQ(ballLog.first("exit")->points, 0);
    ASSERT_EQ(groundLog.count("exit"), 1);
    EXPECT_EQ(groundLog.first("exit")->other, "Ball");
    EXPECT_FALSE(ball.getComponent<Collider2D>()->isTouching(*ground.getComponent<Collider2D>()));
}

TEST(Physics2DContacts, OnlyActiveEnabledComponentsHear) {
    Rig rig;
    rig.ground();
    GameObject& ball = rig.ball("Ball", {0, 2});
    auto& on = ball.addComponent<ContactLog>();
    auto& off = ball.addComponent<ContactLog>();
    // Both listeners sit on the same ball, so the enabled flag alone decides which one hears the
    // landing.
    off.setEnabled(false);
    rig.run(1.0);
    EXPECT_EQ(on.count("enter"), 1);
    EXPECT_TRUE(off.heard.empty());
}

TEST(Physics2DContacts, TriggersReportEnterAndExitAndLetTheBodyThrough) {
    Rig rig;
    rig.ground();
    GameObject& zone = rig.object("Zone", {0, 3, 0});
    // The zone spans heights 2.5 to 3.5, so the ball dropped from 6 passes fully through it before
    // reaching the floor.
    rig.box(zone, {4, 1}).isTrigger = true;
    auto& zoneLog = zone.addComponent<ContactLog>();
    GameObject& ball = rig.ball("Ball", {0, 6});
    auto& ballLog = ball.addComponent<ContactLog>();
    rig.run(2.0);

    // At rest the centre is at 1.0: the floor's top at 0.5 plus the ball's radius of 0.5.
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.03f) << "fell through the zone onto the floor";
    ASSERT_EQ(zoneLog.count("triggerEnter"), 1);
    EXPECT_EQ(zoneLog.count("triggerExit"), 1);
    EXPECT_EQ(zoneLog.first("triggerEnter")->other, "Ball");
    ASSERT_EQ(ballLog.count("triggerEnter"), 1);
    EXPECT_EQ(ballLog.first("triggerEnter")->other, "Zone");
    EXPECT_EQ(ballLog.count("triggerExit"), 1);
    ASSERT_EQ(ballLog.count("enter"), 1) << "only the floor is solid";
    EXPECT_EQ(ballLog.first("enter")->other, "Ground");
    // A pair with a trigger in it reports only under the trigger kinds, never as a solid contact.
    EXPECT_EQ(zoneLog.count("enter"), 0);
}

TEST(Physics2DContacts, KinematicBodyCrossingAStaticTriggerIsReported) {
    Rig rig;
    // Without gravity the Mover's velocity alone decides where the cart is at each check.
    rig.physics().setGravity({0, 0});
    GameObject& gate = rig.object("Gate", {3, 0, 0});
    rig.box(gate, {1, 4}).isTrigger = true;
    auto& gateLog = gate.addComponent<ContactLog>();
    GameObject& cart = rig.object("Cart", {0, 0, 0});
    rig.box(cart, {1, 1});
    rig.body(cart, RigidbodyType2D::Kinematic);
    cart.addComponent<Mover>().velocity = {3, 0};
    auto& cartLog = cart.addComponent<ContactLog>();
    // The gate covers x from 2.5 to 3.5. After one second at speed 3 the cart's centre is at 3,
    // inside the gate, so it has entered but not left.
    rig.run(1.0);
    EXPECT_EQ(gateLog.count("triggerEnter"), 1);
    EXPECT_EQ(cartLog.count("triggerEnter"), 1);
    EXPECT_EQ(gateLog.count("triggerExit"), 0);
    // At 2.5 seconds the centre is at 7.5 and the cart's rear edge at 7, well past the gate's end
    // at 3.5.
    rig.run(1.5);
    EXPECT_EQ(gateLog.count("triggerExit"), 1);
    ASSERT_EQ(cartLog.count("triggerExit"), 1);
    EXPECT_EQ(cartLog.first("triggerExit")->other, "Gate");
}

TEST(Physics2DContacts, RebuildingATouchingColliderReportsNothingNew) {
    Rig rig;
    GameObject& ground = rig.ground();
    GameObject& ball = rig.ball("Ball", {0, 1.5f});
    auto& log = ball.addComponent<ContactLog>();
    rig.run(1.0);
    ASSERT_EQ(log.count("enter"), 1);
    // A new size or scale means new shapes for both colliders while they touch. If the old contact
    // were simply dropped, the ball would hear an exit and a second enter.
    ground.getComponent<BoxCollider2D>()->size = {22, 1};
    ball.transform().setLocalScale({1.01f, 1.01f, 1});
    rig.run(0.5);
    EXPECT_EQ(log.count("enter"), 1);
    EXPECT_EQ(log.count("exit"), 0);
}

TEST(Physics2DContacts, APairTouchingThroughSeveralPiecesEndsWithTheLast) {
    Rig rig;
    GameObject& cup = rig.object("Cup", {0, 0, 0});
    // A U shape: a base up to 0.5 with posts from x = -2 to -1 and from 1 to 2, both reaching
    // height 2. Being concave, it is made of several convex pieces, and one pair of colliders can
    // touch through more than one of them.
    cup.addComponent<PolygonCollider2D>().points = {{-2, 0}, {2, 0},   {2, 2},   {1, 2},
                                                    {1, 0.5f}, {-1, 0.5f}, {-1, 2}, {-2, 2}};
    // A plank across the notch lies on both posts: two pieces of one collider.
    GameObject& plank = rig.object("Plank", {0, 2.2f, 0});
    // The plank reaches from -1.75 to 1.75, which covers part of both posts, and starts 0.1 above
    // them.
    rig.box(plank, {3.5f, 0.2f});
    rig.body(plank);
    auto& log = plank.addComponent<ContactLog>();
    rig.run(0.5);
    // Touching two posts still counts as one pair, so one enter is heard.
    ASSERT_EQ(log.count("enter"), 1);
    // The plank now spans -0.55 to 2.95. Its centre at 1.2 is still over the right post, so it
    // stays balanced there. Losing the left contact must not report an exit while the right one
    // holds.
    plank.transform().setPosition({1.2f, plank.transform().position().y, 0});  // off the left post only
    rig.run(0.3);
    EXPECT_EQ(log.count("exit"), 0);
    EXPECT_EQ(log.count("enter"), 1);
    EXPECT_TRUE(plank.getComponent<Collider2D>()->isTouching(*cup.getComponent<Collider2D>()));
}

// What happens to the floor under a resting ball.
struct FloorCase {
    const char* name;
    // Called once the ball rests on the floor; it must end the contact in its own way.
    std::function<void(Rig&, GameObject& floor)> remove;
};

class Physics2DFloorGoes : public ::testing::TestWithParam<FloorCase> {};

// However the floor goes, the result must be the same: one exit naming the floor, and a ball that
// is awake again.
TEST_P(Physics2DFloorGoes, TheBallHearsTheExitAndFalls) {
    Rig rig;
    GameObject& floor = rig.ground("Floor");
    GameObject& ball = rig.ball("Ball", {0, 1.2f});
    auto& log = ball.addComponent<ContactLog>();
    rig.run(2.0);  // long enough to fall asleep
    ASSERT_EQ(log.count("enter"), 1);
    GetParam().remove(rig, floor);
    rig.run(0.5);
    ASSERT_EQ(log.count("exit"), 1);
    EXPECT_EQ(log.first("exit")->other, "Floor");
    // Half a second of free fall is about 1.2, so from its rest at 1.0 the ball ends just below
    // zero; one left asleep would still be at 1.0.
    EXPECT_LT(ball.transform().position().y, 0) << "woken, it falls";
}

// The cases take away the whole object, switch it off, take away or disable just its collider, or
// leave everything intact and only move it.
INSTANTIATE_TEST_SUITE_P(
    Ways, Physics2DFloorGoes,
    ::testing::Values(FloorCase{"Destroyed", [](Rig& r, GameObject& f) { r.app.scene().destroy(f); }},
                      FloorCase{"Deactivated", [](Rig&, GameObject& f) { f.setActive(false); }},
                      FloorCase{"ColliderDisabled", [](Rig&, GameObject& f) { f.getComponent<Collider2D>()->setEnabled(false); }},
                      FloorCase{"ColliderDestroyed",
                                [](Rig& r, GameObject& f) { r.app.scene().destroy(*f.getComponent<Collider2D>()); }},
                      FloorCase{"MovedAway", [](Rig&, GameObject& f) { f.transform().setPosition({50, 0, 0}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2DContacts, ObjectsDestroyedTogetherHearNoExit) {
    Rig rig;
    std::vector<std::string> heard;
    // Writes into one shared list, so the order between the two objects is recorded as well as the
    // kinds.
    auto listen = [&heard](ContactLog& log, const Heard& h) { heard.push_back(log.gameObject().name() + ":" + h.kind); };
    GameObject& floor = rig.ground("Floor");
    floor.addComponent<ContactLog>().then = listen;
    GameObject& ball = rig.ball("Ball", {0, 1.2f});
    ball.addComponent<ContactLog>().then = listen;
    rig.run(0.5);
    ASSERT_EQ(heard, (std::vector<std::string>{"Floor:enter", "Ball:enter"}));
    // Both are destroyed before the next step, so neither side is left to be told; a survivor
    // would have heard an exit.
    rig.app.scene().destroy(ball);
    rig.app.scene().destroy(floor);
    rig.run(0.1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(Physics2DContacts, AStaticShapeMovingIntoASleepingBodyWakesIt) {
    Rig rig;
    rig.ground();
    GameObject& ball = rig.ball("Ball", {0, 1.2f});
    rig.run(2.0);
    // The case means nothing unless the ball is really asleep, so that is asserted before the
    // bumper appears.
    ASSERT_FALSE(ball.getComponent<Rigidbody2D>()->isAwake());
    GameObject& bumper = rig.object("Bumper", {-3, 1, 0});
    // At x = -3 the box ends at -2.5, clear of the ball, so creating it does not wake anything.
    rig.box(bumper, {1, 1});
    rig.run(0.1);
    bumper.transform().setPosition({-0.8f, 1, 0});  // half into the ball
    rig.run(0.5);
    // The bumper's right face is now at -0.3, so a ball of radius 0.5 is clear of it only from x =
    // 0.2 on.
    EXPECT_GT(ball.transform().position().x, 0.2f) << "pushed out, not left asleep inside";
}

// A callback that destroys things: each case says who goes when the ball meets the target.
struct DestroyCase {
    const char* name;
    bool trigger;           // the target is a trigger
    bool ballDestroysSelf;
    bool ballDestroysOther;
    bool targetDestroysSelf;
    bool targetDestroysOther;
};

class Physics2DDestroyInCallback : public ::testing::TestWithParam<DestroyCase> {};

TEST_P(Physics2DDestroyInCallback, IsSafeAndTakesEffectAtTheEndOfTheFrame) {
    const DestroyCase& c = GetParam();
    Rig rig;
    rig.ground();
    GameObject& target = rig.object("Target", {0, 3, 0});
    rig.box(target, {3, 0.5f}).isTrigger = c.trigger;
    // The balls are 1.4 apart and 1 wide, so they never meet on the way down, and both land on the
    // target, which reaches from -1.5 to 1.5.
    GameObject& ball = rig.ball("Ball", {-0.7f, 6});
    // A second ball on the same target, so a contact pair survives the destruction.
    GameObject& witness = rig.ball("Witness", {0.7f, 6});
    auto& witnessLog = witness.addComponent<ContactLog>();
    const std::string enter = c.trigger ? "triggerEnter" : "enter";
    // Builds a callback for one side. The flags and the kind are captured by value because the
    // inner lambda outlives this call.
    auto destroyer = [&rig, enter](bool self, bool other) {
        return [&rig, enter, self, other](ContactLog& log, const Heard& h) {
            // Only the start of a contact destroys; an exit caused by the destruction must not set
            // off another round.
            if (h.kind != enter) return;
            if (self) rig.app.scene().destroy(log.gameObject());
            if (other) {
                // The other side is looked up by name and may already be gone, hence the null
                // check.
                if (GameObject* o = rig.app.scene().find(h.other)) rig.app.scene().destroy(*o);
            }
        };
    };
    // The name check keeps the ball's landing on the ground from destroying the ground.
    ball.addComponent<ContactLog>().then = [&](ContactLog& log, const Heard& h) {
        if (h.other == "Target") destroyer(c.ballDestroysSelf, c.ballDestroysOther)(log, h);
    };
    target.addComponent<ContactLog>().then = [&](ContactLog& log, const Heard& h) {
        // The witness hits the target too and must survive, so only the ball sets this off.
        if (h.other == "Ball") destroyer(c.targetDestroysSelf, c.targetDestroysOther)(log, h);
    };
    rig.run(3.0);

    // An object can be condemned by itself, by the other, or by both. When both destroy each
    // other, each is destroyed twice in the same frame, and that must count as once.
    const bool ballGone = c.ballDestroysSelf || c.targetDestroysOther;
    const bool targetGone = c.targetDestroysSelf || c.ballDestroysOther;
    EXPECT_EQ(rig.app.scene().find("Ball") == nullptr, ballGone);
    EXPECT_EQ(rig.app.scene().find("Target") == nullptr, targetGone);
    // The world goes on: the witness lands on what is left.
    const float restY = targetGone || c.trigger ? 1.0f : 3.75f;
    // On a solid target that survives, the witness rests at 3 + 0.25 + 0.5 = 3.75. A trigger never
    // carries it, and a destroyed target no longer does, so it then reaches the ground at 1.0.
    EXPECT_NEAR(witness.transform().position().y, restY, 0.05f);
    // The witness had touched the solid target as well, so it is owed an exit; with a trigger it
    // would come under another kind.
    if (targetGone && !c.trigger) {
        EXPECT_GE(witnessLog.count("exit"), 1) << "told the target went";
    }
}

// After the name come the trigger flag, then self and other for the ball, then self and other for
// the target.
INSTANTIATE_TEST_SUITE_P(
    Cases, Physics2DDestroyInCallback,
    ::testing::Values(DestroyCase{"BallDestroysItself", false, true, false, false, false},
                      DestroyCase{"BallDestroysTarget", false, false, true, false, false},
                      DestroyCase{"TargetDestroysBall", false, false, false, false, true},
                      DestroyCase{"BothDestroyEachOther", false, true, true, true, true},
                      DestroyCase{"TriggerDestroysBall", true, false, false, false, true},
                      DestroyCase{"BallDestroysTrigger", true, false, true, false, false},
                      DestroyCase{"TriggerDestroysItself", true, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2DContacts, BodyChangesInACallbackActNextStep) {
    Rig rig;
    rig.ground();
    GameObject& ball = rig.ball("Ball", {0, 3});
    auto& log = ball.addComponent<ContactLog>();
    int bounces = 0;
    log.then = [&](ContactLog& self, const Heard& h) {
        // Other kinds return before the counter moves, so just the first landing changes the body
        // and later ones pass by.
        if (h.kind != "enter" || ++bounces > 1) return;
        auto* rb = self.getComponent<Rigidbody2D>();
        rb->setVelocity({0, 5});
        self.getComponent<CircleCollider2D>()->radius = 0.25f;  // rebuilt before the next step
        self.gameObject().addComponent<ContactLog>();           // joins in; hears the next ones
    };
    rig.run(0.9);
    // The landing comes at about 0.64 seconds. With an upward speed of 5 the ball is near 2 by
    // now; without the new velocity it would lie at 1.0 or lower.
    EXPECT_GT(ball.transform().position().y, 1.5f) << "sent back up";
    rig.run(2.0);
    // The floor's top at 0.5 plus the new radius of 0.25.
    EXPECT_NEAR(ball.transform().position().y, 0.75f, 0.03f) << "landed with the smaller radius";
    // The added listener heard only the second landing. A count of 2 would mean it had also been
    // told of the contact during which it was added.
    EXPECT_EQ(ball.getComponents<ContactLog>()[1]->count("enter"), 1);
}

}  // namespace
}  // namespace rt
