// TrailRenderer: which points a moving object leaves, how long they live, the taper of width and
// colour with age, the emitting switch and time 0, and the camera-facing quads it draws.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/null/null_render_device.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/render_test_helpers.h"
#include "runtime/core/runtime_test_helpers.h"
#include "runtime/render/sprite_batch.h"
#include "runtime/anim/trail_renderer.h"

namespace rt {
namespace {

using coretest::frame60;
using coretest::LogCounter;

// A trail on a fresh object, sampled once where it stands.
TrailRenderer& trailAtOrigin(App& app, float seconds = 5) {
    // The step leaves the first point at the starting place, so a test that uses this helper
    // begins with one point. Expected counts of the form frames + 1 rest on that.
    TrailRenderer& t = app.scene().createObject("Knife").addComponent<TrailRenderer>();
    t.setTime(seconds);
    app.step(frame60);
    return t;
}

// Moves the object by `delta` before each of `frames` frames.
void moveEachFrame(App& app, TrailRenderer& t, Vec3 delta, int frames) {
    // The move comes before the step so that the frame samples the new position. With the order
    // reversed, the last move would go unsampled.
    for (int i = 0; i < frames; ++i) {
        t.transform().translate(delta);
        app.step(frame60);
    }
}

using rendertest::drawnVertices;
using rendertest::mainCamera;

TEST(TrailRendererTest, AMovingObjectLeavesItsPathBehind) {
    App app{rt::headlessOptions()};
    TrailRenderer& t = trailAtOrigin(app);
    ASSERT_EQ(t.pointCount(), 1);
    moveEachFrame(app, t, {0.5f, 0, 0}, 10);

    // The helper's point plus one for each of the 10 moves makes 11. Index 0 is the oldest, so
    // point i lies at 0.5 * i, from 0 up to 5.
    ASSERT_EQ(t.pointCount(), 11);
    for (int i = 0; i < t.pointCount(); ++i) {
        EXPECT_NEAR(t.point(i).position.x, 0.5f * static_cast<float>(i), 1e-4f);
    }
    // The newest point was taken in the last step and has not aged yet.
    EXPECT_FLOAT_EQ(t.point(10).age, 0.0f);
}

// The 30 frames without movement add nothing to the first point. A lone point with the object
// still on it has no stretch to span, so no quad is drawn.
TEST(TrailRendererTest, AStillObjectLeavesNoRibbon) {
    App app{rt::headlessOptions()};
    Camera& camera = mainCamera(app);
    TrailRenderer& t = trailAtOrigin(app);
    for (int i = 0; i < 30; ++i) app.step(frame60);
    EXPECT_EQ(t.pointCount(), 1);
    SpriteBatch batch;
    t.collect(batch, camera);
    EXPECT_EQ(batch.size(), 0u);
}

// One spacing setup. The expected count includes the point taken at the origin before the movement
// starts.
struct SpacingCase {
    const char* name;
    float stepPerFrame;       // world units
    float minVertexDistance;  // world units
    int frames;
    int expectedPoints;
};

class TrailRendererSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(TrailRendererSpacing, KeepsAPointOnlyOnceFarEnoughFromTheLast) {
    const SpacingCase& c = GetParam();
    App app{rt::headlessOptions()};
    TrailRenderer& t = trailAtOrigin(app);
    // Set after the first sample, so the spacing applies from the first move on.
    t.minVertexDistance = c.minVertexDistance;
    moveEachFrame(app, t, {0, c.stepPerFrame, 0}, c.frames);
    EXPECT_EQ(t.pointCount(), c.expectedPoints);
}

// With 0.06 a frame and a spacing of 0.1, one step is too short and two make 0.12, so 20 frames
// keep 10 points plus the first. With 0.5 and 2.0, points fall after frames 4 and 8, which makes 3
// and shows that a distance equal to the minimum is enough.
INSTANTIATE_TEST_SUITE_P(Cases, TrailRendererSpacing,
                         ::testing::Values(SpacingCase{"everyFrame", 0.5f, 0.1f, 10, 11},
                                           SpacingCase{"everyOtherFrame", 0.06f, 0.1f, 20, 11},
                                           SpacingCase{"everyFourthFrame", 0.5f, 2.0f, 10, 3},
                                           SpacingCase{"zeroDistanceEveryFrame", 0.01f, 0.0f, 10, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrailRendererTest, PointsExpireAfterTheirTime) {
    App app{rt::headlessOptions()};
    Camera& camera = mainCamera(app);
    TrailRenderer& t = trailAtOrigin(app, 0.5f);
    // The object ends at x = 12. With 30 points kept, the oldest is 29 steps of 0.2 behind, at
    // 6.2, which is why the position check below uses 5.5 as a loose lower bound. The count may be
    // off by one because ages are summed in floating point.
    moveEachFrame(app, t, {0.2f, 0, 0}, 60);
    // Moving steadily, the trail holds half a second of points.
    EXPECT_NEAR(t.pointCount(), 30, 1);
    // The comparison is strict: a point whose age has reached the trail's time must already be
    // gone.
    for (int i = 0; i < t.pointCount(); ++i) EXPECT_LT(t.point(i).age, 0.5f);
    EXPECT_GT(t.point(0).position.x, 5.5f);

    // Standing still, the path behind it is gone after half a second.
    for (int i = 0; i < 32; ++i) app.step(frame60);
    // 32 frames is a little over half a second. One point where the object stands may remain, and
    // it gives no quad.
    EXPECT_LE(t.pointCount(), 1);
    SpriteBatch batch;
    t.collect(batch, camera);
    EXPECT_EQ(batch.size(), 0u);
}

TEST(TrailRendererTest, TimeZeroClearsAtOnceAndKeepsNothing) {
    App app{rt::headlessOptions()};
    TrailRenderer& t = trailAtOrigin(app);
    moveEachFrame(app, t, {0.5f, 0, 0}, 5);
    ASSERT_GT(t.pointCount(), 0);

    // The count is checked with no step in between, so the call itself must drop the points rather
    // than leave them to the next update.
    t.setTime(0);
    EXPECT_EQ(t.pointCount(), 0);
    moveEachFrame(app, t, {0.5f, 0, 0}, 5);
    EXPECT_EQ(t.pointCount(), 0);

    t.setTime(1);
    moveEachFrame(app, t, {0.5f, 0, 0}, 5);
    // This gives 5 and not 6, because no point was left standing from before. The first one is
    // taken after the first of these moves.
    EXPECT_EQ(t.pointCount(), 5);
}

// NaN fails ordinary range comparisons, so it needs its own check. The earlier time of 2 must
// survive, with exactly one warning logged.
TEST(TrailRendererTest, NonsenseTimeIsIgnored) {
    App app{rt::headlessOptions()};
    TrailRenderer& t = trailAtOrigin(app, 2);
    LogCounter logs;
    t.setTime(NAN);
    EXPECT_FLOAT_EQ(t.time(), 2.0f);
    EXPECT_EQ(logs.warnings, 1);
}

TEST(TrailRendererTest, ClearDropsEveryPoint) {
    App app{rt::headlessOptions()};
    TrailRenderer& t = trailAtOrigin(app);
    moveEachFrame(app, t, {0.5f, 0, 0}, 5);
    t.clear();
    EXPECT_EQ(t.pointCount(), 0);
    moveEachFrame(app, t, {0.5f, 0, 0}, 2);
    EXPECT_EQ(t.pointCount(), 2);
    // The first 5 moves bring the object to x = 2.5. The first point after the clear is taken one
    // move later, at 3.0, so nothing from the old path is left.
    EXPECT_NEAR(t.point(0).position.x, 3.0f, 1e-4f);
}

TEST(TrailRendererTest, NoPointsWhileNotEmittingButOldOnesStillExpire) {
    App app{rt::headlessOptions()};
    TrailRenderer& t = app.scene().createObject("Knife").addComponent<TrailRenderer>();
    // Switched off before the first step, so not even the starting point is taken. That is why
    // this test does not use trailAtOrigin.
    t.emitting = false;
    moveEachFrame(app, t, {0.5f, 0, 0}, 10);
    EXPECT_EQ(t.pointCount(), 0);

    t.emitting = true;
    t.setTime(0.1f);
    moveEachFrame(app, t, {0.5f, 0, 0}, 10);
    const int before = t.pointCount();
    ASSERT_GT(before, 0);
    t.emitting = false;
    // Five frames are about 0.083 s, less than the 0.1 s lifetime, so part of the trail has
    // expired. The 20 frames after them outlast every remaining point, which shows that ageing
    // goes on with emitting off.
    moveEachFrame(app, t, {0.5f, 0, 0}, 5);
    EXPECT_LT(t.pointCount(), before);
    moveEachFrame(app, t, {0.5f, 0, 0}, 20);
    EXPECT_EQ(t.pointCount(), 0);
}

TEST(TrailRendererTest, WidthAndColourTaperWithAge) {
    App app{rt::headlessOptions()};
    TrailRenderer& t = trailAtOrigin(app, 1);
    t.startWidth = 1;
    t.endWidth = 0.2f;
    t.startColor = Color::white();
    t.endColor = Color::white().withAlpha(0);
    t.minVertexDistance = 0.05f;
    // Each step of 0.1 exceeds the spacing of 0.05, so each frame keeps a point and there are many
    // ages to compare.
    moveEachFrame(app, t, {0.1f, 0, 0}, 30);

    const int n = t.pointCount();
    ASSERT_GT(n, 20);
    for (int i = 0; i + 1 < n; ++i) {
        EXPECT_LT(t.point(i).width, t.point(i + 1).width);
        EXPECT_LT(t.point(i).color.a, t.point(i + 1).color.a);
    }
    const auto oldest = t.point(0);
    // Width runs linearly from startWidth to endWidth over the trail's time, here 1 s. Point 0 has
    // aged 30 frames, or 0.5 s, so its width is 1 - 0.8 * 0.5 = 0.6 and its alpha is 0.5.
    EXPECT_NEAR(oldest.width, 1.0f - 0.8f * oldest.age, 1e-4f);
    EXPECT_NEAR(oldest.color.a, 1.0f - oldest.age, 1e-4f);
    EXPECT_FLOAT_EQ(t.point(n - 1).width, 1.0f);

    // The quad at the tail is drawn narrower than the one at the object.
    Camera& camera = mainCamera(app);
    SpriteBatch batch;
    t.collect(batch, camera);
    const std::vector<Vertex> v = drawnVertices(batch);
    // The object stands on its newest point, so there is no extra stretch to it: n points give n -
    // 1 quads of 4 vertices.
    ASSERT_EQ(v.size(), static_cast<size_t>(4 * (n - 1)));
    // Vertices 0 and 3 of a quad form its older edge, 1 and 2 its newer one. Counted from the end,
    // the last quad's newer edge is at size - 3 and size - 2.
    const float tailWidth = glm::distance(v[0].position, v[3].position);
    const float headWidth = glm::distance(v[v.size() - 3].position, v[v.size() - 2].position);
    EXPECT_NEAR(tailWidth, oldest.width, 1e-3f);
    EXPECT_NEAR(headWidth, 1.0f, 1e-3f);
}

TEST(TrailRendererTest, AgesStandStillAtTimeScaleZero) {
    App app{rt::headlessOptions()};
    TrailRenderer& t = trailAtOrigin(app, 0.5f);
    moveEachFrame(app, t, {0.5f, 0, 0}, 10);
    const int count = t.pointCount();
    const float age = t.point(0).age;
    app.clock().setTimeScale(0);
    // 60 frames would be twice the 0.5 s lifetime on a running clock, so any ageing would empty
    // the trail.
    for (int i = 0; i < 60; ++i) app.step(frame60);
    EXPECT_EQ(t.pointCount(), count);
    EXPECT_FLOAT_EQ(t.point(0).age, age);
}

TEST(TrailRendererTest, AFullRingDropsTheOldestPoints) {
    App app{rt::headlessOptions()};
    // The lifetime of 100 s is far longer than the 300 frames, so points can be lost here through
    // the full ring but not through age.
    TrailRenderer& t = trailAtOrigin(app, 100);
    moveEachFrame(app, t, {1, 0, 0}, 300);
    ASSERT_EQ(t.pointCount(), trail::kMaxPoints);
    // Points are one unit apart and the newest is at 300, so the oldest one kept is kMaxPoints - 1
    // units behind it.
    EXPECT_NEAR(t.point(0).position.x, 300.0f - (trail::kMaxPoints - 1), 1e-3f);
    EXPECT_NEAR(t.point(trail::kMaxPoints - 1).position.x, 300.0f, 1e-3f);
}

// One quad per stretch between points, plus the stretch from the newest point to the object.
struct RibbonCase {
    const char* name;
    Vec3 stepPerFrame;
    int frames;
    size_t expectedQuads;
};

class TrailRendererRibbon : public ::testing::TestWithParam<RibbonCase> {};

TEST_P(TrailRendererRibbon, FacesTheCameraAcrossTheDirectionOfTravel) {
    const RibbonCase& c = GetParam();
    App app{rt::headlessOptions()};
    Camera& camera = mainCamera(app);
    TrailRenderer& t = trailAtOrigin(app);
    // Equal widths switch the taper off, so each edge can be compared with 1 whatever its age.
    t.startWidth = t.endWidth = 1;
    t.minVertexDistance = 1;
    moveEachFrame(app, t, c.stepPerFrame, c.frames);

    SpriteBatch batch;
    t.collect(batch, camera);
    ASSERT_EQ(batch.size(), c.expectedQuads);
    const Vec3 travel = glm::normalize(c.stepPerFrame);
    // This is the travel direction turned a quarter turn counter-clockwise: (1, 0) becomes (0, 1).
    // The dot products below therefore also fix the winding, since vertex 3 must lie on the left
    // of vertex 0.
    const Vec3 across{-travel.y, travel.x, 0};
    const std::vector<Vertex> v = drawnVertices(batch);
    for (size_t q = 0; q < v.size(); q += 4) {
        // Each edge of the quad that spans the ribbon is one unit long, across the path, in the
        // camera's plane.
        const Vec3 left = v[q + 3].position - v[q].position;
        const Vec3 right = v[q + 2].position - v[q + 1].position;
        EXPECT_NEAR(glm::dot(left, across), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(right, across), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(left, travel), 0.0f, 1e-4f);
        EXPECT_NEAR(v[q].position.z, 0.0f, 1e-4f);
    }
    // Consecutive quads share their edge, so a bend shows no gap.
    for (size_t q = 4; q < v.size(); q += 4) {
        // Vertices 0 and 3 of this quad must meet vertices 1 and 2 of the one before. For q = 4
        // those are indices 1 and 2.
        EXPECT_NEAR(glm::distance(v[q].position, v[q - 3].position), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(v[q + 3].position, v[q - 2].position), 0.0f, 1e-4f);
    }
}

// In the diagonal case a step is about 0.85 long, so the spacing of 1 is reached every second
// frame. Seven frames leave points at steps 0, 2, 4 and 6, and the stretch to the object makes the
// fourth quad.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrailRendererRibbon,
    ::testing::Values(RibbonCase{"alongX", {0.5f, 0, 0}, 5, 3},       // points at 0, 1, 2; object at 2.5
                      RibbonCase{"onAPoint", {0.5f, 0, 0}, 4, 2},     // points at 0, 1, 2; object on 2
                      RibbonCase{"diagonal", {0.6f, 0.6f, 0}, 7, 4}), // a point every other frame, then the object
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrailRendererTest, NotEmittingDrawsNoStretchToTheObject) {
    App app{rt::headlessOptions()};
    Camera& camera = mainCamera(app);
    TrailRenderer& t = trailAtOrigin(app);
    t.minVertexDistance = 1;
    moveEachFrame(app, t, {0.5f, 0, 0}, 5);
    SpriteBatch batch;
    t.collect(batch, camera);
    EXPECT_EQ(batch.size(), 3u);
    // No step follows, so collect itself must look at the switch. The two stretches between the
    // points at 0, 1 and 2 stay, and the one from 2 to the object at 2.5 goes.
    t.emitting = false;
    // Emptied so that the count below covers the second collect alone.
    batch.clear();
    t.collect(batch, camera);
    EXPECT_EQ(batch.size(), 2u);
}

}  // namespace
}  // namespace rt
