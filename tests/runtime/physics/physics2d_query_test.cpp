// Point, shape and ray queries of the 2D physics, and picking objects on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/render/camera.h"
#include "runtime/physics/physics2d.h"
#include "runtime/physics/physics2d_test_helpers.h"
#include "runtime/physics/polygon_collider2d.h"
#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

using phystest::Rig;

constexpr int kGhostLayer = 8;

// A wall to the right, a trigger to the left, a ghost above on its own layer.
struct Range : Rig {
    // The boxes are centred 5 units from the origin and reach half a unit towards it, so each ray
    // from the origin meets its face at 4.5. The wall spans x 4.5 to 5.5 and y -1 to 1. None of
    // them gets a rigidbody and no step is run, so the layout stays as built.
    Range() {
        rig(object("Wall", {5, 0, 0}), {1, 2}, false);
        rig(object("Mist", {-5, 0, 0}), {1, 2}, true);
        GameObject& ghost = object("Ghost", {0, 5, 0});
        ghost.setLayer(kGhostLayer);
        rig(ghost, {2, 1}, false);
    }
    void rig(GameObject& o, Vec2 size, bool trigger) { box(o, size).isTrigger = trigger; }
};

// One ray and what it should find. The fields after hit are read only when hit is set, so the
// misses leave them empty. A case with a hit needs a distance above zero, because the test divides
// by it.
struct RayCase {
    const char* name;
    Vec2 origin, direction;
    float distance;
    uint32_t mask;
    bool hitTriggers;
    const char* hit;  // null: nothing
    Vec2 point, normal;
    float hitDistance;
};

class Physics2DRaycast : public ::testing::TestWithParam<RayCase> {};

TEST_P(Physics2DRaycast, FindsTheNearestAcceptedCollider) {
    const RayCase& c = GetParam();
    Range range;
    // Triggers are accepted or skipped by a setting on the physics world, while layers are
    // filtered by the mask of each call. Every case builds its own Range, so the setting does not
    // leak into the next one.
    range.physics().queriesHitTriggers = c.hitTriggers;
    const RaycastHit2D hit = range.physics().raycast(c.origin, c.direction, c.distance, c.mask);
    if (!c.hit) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject().name(), c.hit);
    EXPECT_NEAR(hit.point.x, c.point.x, 0.02f);
    EXPECT_NEAR(hit.point.y, c.point.y, 0.02f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
    EXPECT_NEAR(hit.distance, c.hitDistance, 0.02f);
    // The fraction is the share of the ray's length used up before the hit: 4.5 of 10 gives 0.45.
    EXPECT_NEAR(hit.fraction, c.hitDistance / c.distance, 0.01f);
}

constexpr uint32_t all = physics2d::allLayers;
// A mask holds one bit per layer, so this accepts every layer except number 8.
constexpr uint32_t noGhosts = ~(1u << kGhostLayer);

// Lengths are in world units whatever the direction's length: {7, 0} still hits at 4.5. A ray that
// starts inside a collider hits at once, at distance 0, with a normal pointing back along the ray.
// A zero direction hits nothing. The diagonal leaves (0, -4), reaches x 4.5 at y 0.5, and has then
// travelled 4.5 times the square root of 2, or 6.364.
INSTANTIATE_TEST_SUITE_P(
    Rays, Physics2DRaycast,
    ::testing::Values(RayCase{"Wall", {0, 0}, {1, 0}, 10, all, true, "Wall", {4.5f, 0}, {-1, 0}, 4.5f},
                      RayCase{"DirectionNeedNotBeUnit", {0, 0}, {7, 0}, 10, all, true, "Wall", {4.5f, 0}, {-1, 0}, 4.5f},
                      RayCase{"TooShort", {0, 0}, {1, 0}, 3, all, true, nullptr, {}, {}, 0},
                      RayCase{"TriggerIsHit", {0, 0}, {-1, 0}, 10, all, true, "Mist", {-4.5f, 0}, {1, 0}, 4.5f},
                      RayCase{"TriggersOff", {0, 0}, {-1, 0}, 10, all, false, nullptr, {}, {}, 0},
                      RayCase{"Layer", {0, 0}, {0, 1}, 10, all, true, "Ghost", {0, 4.5f}, {0, -1}, 4.5f},
                      RayCase{"LayerMasked", {0, 0}, {0, 1}, 10, noGhosts, true, nullptr, {}, {}, 0},
                      RayCase{"StartsInside", {5, 0.5f}, {1, 0}, 10, all, true, "Wall", {5, 0.5f}, {-1, 0}, 0},
                      RayCase{"ZeroDirection", {0, 0}, {0, 0}, 10, all, true, nullptr, {}, {}, 0},
                      RayCase{"Diagonal", {0, -4}, {1, 1}, 10, all, true, "Wall", {4.5f, 0.5f}, {-1, 0}, 6.364f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2DQueries, RaycastAllListsEachColliderOnceNearestFirst) {
    Rig rig;
    // The posts are created farthest first, so a list in creation order would fail the checks
    // below. Their near faces lie at 1.75, 3.75 and 5.75.
    for (int i = 3; i >= 1; --i) rig.box(rig.object("Post" + std::to_string(i), {i * 2.0f, 0, 0}), {0.5f, 1});
    std::vector<RaycastHit2D> hits;
    rig.physics().raycastAll({0, 0}, {1, 0}, 100, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject().name(), "Post1");
    EXPECT_EQ(hits[2].gameObject().name(), "Post3");
    EXPECT_LT(hits[0].distance, hits[1].distance);
}

// Nearest means the lowest z here, as no camera takes part. Back covers x -2 to 2, Front 0 to 2
// and TwinA 0.5 to 1.5. The first point therefore lies in Back alone, the second in Back and
// Front, and the third in all three, where Front and TwinA tie on z.
TEST(Physics2DQueries, OverlapPointPrefersTheNearestThenTheLatest) {
    Rig rig;
    GameObject& back = rig.object("Back", {0, 0, 1});
    rig.box(back, {4, 4});
    GameObject& front = rig.object("Front", {1, 0, -1});
    rig.box(front, {2, 2});
    GameObject& twinA = rig.object("TwinA", {1, 0, -1});
    rig.box(twinA, {1, 1});
    EXPECT_EQ(&rig.physics().overlapPoint({-1.5f, 0})->gameObject(), &back);
    EXPECT_EQ(&rig.physics().overlapPoint({1.8f, 0.8f})->gameObject(), &front);
    EXPECT_EQ(&rig.physics().overlapPoint({1, 0})->gameObject(), &twinA) << "same z: the later one";
    EXPECT_EQ(rig.physics().overlapPoint({9, 9}), nullptr);
    std::vector<Collider2D*> all;
    rig.physics().overlapPointAll({1, 0}, all);
    EXPECT_EQ(all.size(), 3u);
}

// The coin's left edge is at x 2.5, and each pair of queries stops just short of it or just past
// it. The circles reach 2 and 2.6, the boxes 1.5 + 0.9 = 2.4 and 1.5 + 1.1 = 2.6. The upright box
// covers only x 1.9 to 2.1, though unturned it would reach 4.
TEST(Physics2DQueries, OverlapShapesFindWhatTheyTouch) {
    Rig rig;
    GameObject& coin = rig.object("Coin", {3, 0, 0});
    rig.circle(coin, 0.5f);
    EXPECT_EQ(rig.physics().overlapCircle({0, 0}, 2), nullptr);
    EXPECT_EQ(rig.physics().overlapCircle({0, 0}, 2.6f), coin.getComponent<Collider2D>());
    EXPECT_EQ(rig.physics().overlapBox({1.5f, 0}, {1.8f, 1}, 0), nullptr);
    EXPECT_EQ(rig.physics().overlapBox({1.5f, 0}, {2.2f, 1}, 0), coin.getComponent<Collider2D>());
    // Turned upright, a long thin box misses the coin to its side.
    EXPECT_EQ(rig.physics().overlapBox({2, 0}, {4, 0.2f}, 90), nullptr);
    std::vector<Collider2D*> found;
    rig.physics().overlapCircleAll({3, 0}, 0.1f, found);
    EXPECT_EQ(found.size(), 1u);
    // Disabling takes effect without a step, both for queries of the world and for the collider's
    // own point test.
    coin.getComponent<Collider2D>()->setEnabled(false);
    EXPECT_EQ(rig.physics().overlapCircle({3, 0}, 1), nullptr);
    EXPECT_FALSE(coin.getComponent<Collider2D>()->overlapPoint({3, 0}));
}

// Screen y grows upwards here, so 360 + 72 is world y 1. The extra 30 pixels are about 0.42 units,
// which is inside the button's half width of 0.5 but outside the sticker's 0.2.
TEST(Physics2DQueries, PickFindsTheObjectUnderAScreenPoint) {
    Rig rig;
    GameObject& cam = rig.object("Main Camera", {0, 0, -10});
    cam.setTag("MainCamera");
    cam.addComponent<Camera>().orthographicSize = 5;
    GameObject& button = rig.object("Button", {2, 1, 0});
    rig.box(button, {1, 1});
    GameObject& sticker = rig.object("Sticker", {2, 1, -1});
    rig.box(sticker, {0.4f, 0.4f});
    // 720 pixels show 10 world units: 72 per unit, from the centre (640, 360).
    EXPECT_EQ(rig.physics().pick({640 + 2 * 72 + 30, 360 + 72}), &button);
    EXPECT_EQ(rig.physics().pick({640 + 2 * 72, 360 + 72}), &sticker) << "nearer the camera";
    EXPECT_EQ(rig.physics().pick({100, 100}), nullptr);
    // The application's pointer events must agree with the physics about what lies under the same
    // point.
    EXPECT_EQ(rig.app.pointerEvents().pick(rig.app.scene(), {640 + 2 * 72 + 30, 360 + 72}), &button);
    cam.transform().setPosition({2, 1, -10});
    EXPECT_EQ(rig.physics().pick({640 + 30, 360}), &button) << "through where the camera looks now";
}

TEST(Physics2DQueries, PickWithoutAMainCameraFindsNothing) {
    Rig rig;
    // The button is large enough to cover the whole view, so the empty result can only come from
    // the lack of a camera.
    rig.box(rig.object("Button", {0, 0, 0}), {100, 100});
    EXPECT_EQ(rig.physics().pick({640, 360}), nullptr);
}

struct BadShapeCase {
    const char* name;
    // Adds the faulty collider to the given object and returns it, so the test can ask it for its
    // shapes.
    std::function<Collider2D&(Rig&, GameObject&)> make;
};

class Physics2DBadShape : public ::testing::TestWithParam<BadShapeCase> {};

TEST_P(Physics2DBadShape, IsLoggedOnceAndHasNoShape) {
    Rig rig;
    // The counter exists before the collider does, so a warning given at creation would be counted
    // too. The half second of steps then shows that it is not repeated.
    coretest::LogCounter logs;
    GameObject& o = rig.object("Broken", {0, 5, 0});
    Collider2D& c = GetParam().make(rig, o);
    rig.body(o);
    rig.run(0.5);
    EXPECT_EQ(c.shapeCount(), 0);
    EXPECT_EQ(logs.warnings, 1);
    EXPECT_NE(logs.last.find("Broken"), std::string::npos);
    // The height is read after the run, because the body may have moved from where it was placed.
    EXPECT_EQ(rig.physics().overlapPoint({0, o.transform().position().y}), nullptr);
}

// Each shape fails for its own reason. Two points enclose no area, and neither do four on one
// line. The bow tie's edges from (0, 0) to (1, 1) and from (1, 0) to (0, 1) cross at (0.5, 0.5).
INSTANTIATE_TEST_SUITE_P(
    Shapes, Physics2DBadShape,
    ::testing::Values(
        BadShapeCase{"NegativeBox", [](Rig& r, GameObject& o) -> Collider2D& { return r.box(o, {-1, 1}); }},
        BadShapeCase{"SizeNotANumber", [](Rig& r, GameObject& o) -> Collider2D& { return r.box(o, {NAN, 1}); }},
        BadShapeCase{"ZeroRadius", [](Rig& r, GameObject& o) -> Collider2D& { return r.circle(o, 0); }},
        BadShapeCase{"TwoPoints", [](Rig&, GameObject& o) -> Collider2D& {
                         auto& p = o.addComponent<PolygonCollider2D>();
                         p.points = {{0, 0}, {1, 0}};
                         return p;
                     }},
        BadShapeCase{"BowTie", [](Rig&, GameObject& o) -> Collider2D& {
                         auto& p = o.addComponent<PolygonCollider2D>();
                         p.points = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
                         return p;
                     }},
        BadShapeCase{"AllOnALine", [](Rig&, GameObject& o) -> Collider2D& {
                         auto& p = o.addComponent<PolygonCollider2D>();
                         p.points = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
                         return p;
                     }},
        BadShapeCase{"PointNotANumber", [](Rig&, GameObject& o) -> Collider2D& {
                         auto& p = o.addComponent<PolygonCollider2D>();
                         p.points = {{0, 0}, {1, 0}, {1, NAN}, {0, 1}};
                         return p;
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2DQueries, BadMassIsRefusedAndTheOldOneKept) {
    Rig rig;
    coretest::LogCounter logs;
    GameObject& o = rig.object("Thing", {0, 0, 0});
    auto& rb = rig.body(o);
    rig.box(o, {1, 1});
    rb.setMass(3);
    rb.setMass(-2);
    EXPECT_EQ(logs.warnings, 1);
    EXPECT_FLOAT_EQ(rb.mass(), 3);
    // Automatic mass drops the fixed 3 and counts from the collider again: a 1 by 1 box at the
    // default density weighs 1.
    rb.setUseAutoMass(true);
    EXPECT_FLOAT_EQ(rb.mass(), 1);
}

}  // namespace
}  // namespace rt
