// Cameras: world, screen and viewport points, rays, the main camera, and the matrices the
// renderer draws with agreeing with the point conversions.
#include "runtime/render/camera.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/core/app.h"
#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

constexpr float kPixelEps = 1e-2f;  // pixels
constexpr float kWorldEps = 1e-4f;  // world units
const float kHalfWidth = 5.0f * 16.0f / 9.0f;  // world units seen right of centre, size 5 at 16:9

void expectNear(Vec3 actual, Vec3 expected, float eps) {
    EXPECT_NEAR(actual.x, expected.x, eps) << "x";
    EXPECT_NEAR(actual.y, expected.y, eps) << "y";
    EXPECT_NEAR(actual.z, expected.z, eps) << "z";
}

// By default the camera stands 10 units before the origin looking along +z, so a point at world z
// = 0 has screen depth 10. An orthographic size of 5 is half the height seen. Size and field of
// view are both set, so one helper serves both projections. The tag makes the camera a candidate
// for Camera::main.
Camera& makeCamera(App& app, bool orthographic, Vec3 position = {0, 0, -10}, Vec3 euler = {0, 0, 0}) {
    GameObject& o = app.scene().createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(position);
    o.transform().setEulerAngles(euler);
    Camera& c = o.addComponent<Camera>();
    c.orthographic = orthographic;
    c.orthographicSize = 5;
    c.fieldOfView = 60;
    return c;
}

// Screen pixels count from the bottom left with y upwards, so the top right of the default screen
// is (1280, 720).
struct PointCase {
    const char* name;
    bool orthographic;
    Vec3 world;
    Vec3 screen;  // pixels, z the distance in front of the camera
};

class CameraPoint : public ::testing::TestWithParam<PointCase> {};

// Each row is checked in both directions and by way of the viewport, so a conversion and its
// inverse can't be wrong together unnoticed. Viewport x and y are pixels over the screen size, 960
// / 1280 = 0.75, while z stays the distance in world units.
TEST_P(CameraPoint, WorldToScreenAndBack) {
    const PointCase& c = GetParam();
    App app{rt::headlessOptions()};  // 1280 x 720
    Camera& cam = makeCamera(app, c.orthographic);
    expectNear(cam.worldToScreenPoint(c.world), c.screen, kPixelEps);
    expectNear(cam.screenToWorldPoint(c.screen), c.world, kWorldEps * 10);
    const Vec3 vp = cam.worldToViewportPoint(c.world);
    expectNear(vp, {c.screen.x / 1280, c.screen.y / 720, c.screen.z}, 1e-5f);
    expectNear(cam.viewportToWorldPoint(vp), c.world, kWorldEps * 10);
    expectNear(cam.screenToViewportPoint(c.screen), vp, 1e-5f);
    expectNear(cam.viewportToScreenPoint(vp), c.screen, kPixelEps);
}

// Half of the 60 degree field of view. Ten units ahead, the top edge of the view is 10 * kTan30 =
// 5.77 above the axis.
const float kTan30 = std::tan(glm::radians(30.0f));

// OrthoDepthDoesNotMove: half of the half-width is 320 pixels right of 640, at any depth.
// PerspectiveFartherIsSmaller: the height that reaches the top edge at depth 10 is seen at depth
// 20 only half as far from the centre, 360 + 180 = 540.
INSTANTIATE_TEST_SUITE_P(
    CameraTest, CameraPoint,
    ::testing::Values(PointCase{"OrthoCentre", true, {0, 0, 0}, {640, 360, 10}},
                      PointCase{"OrthoTopRight", true, {kHalfWidth, 5, 0}, {1280, 720, 10}},
                      PointCase{"OrthoBottomLeft", true, {-kHalfWidth, -5, 0}, {0, 0, 10}},
                      PointCase{"OrthoDepthDoesNotMove", true, {kHalfWidth / 2, 0, 40}, {960, 360, 50}},
                      PointCase{"PerspectiveOnTheAxis", false, {0, 0, 20}, {640, 360, 30}},
                      PointCase{"PerspectiveTopEdge", false, {0, 10 * kTan30, 0}, {640, 720, 10}},
                      PointCase{"PerspectiveRightEdge", false, {10 * kTan30 * 16 / 9, 0, 0}, {1280, 360, 10}},
                      PointCase{"PerspectiveFartherIsSmaller", false, {0, 10 * kTan30, 10}, {640, 540, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

// A turn of 90 about y swings forward from +z to +x, so the point 10 units along x from the camera
// falls on the centre pixel.
TEST(CameraTest, PerspectiveRayThroughTheCentrePointsAlongForward) {
    App app{rt::headlessOptions()};
    Camera& cam = makeCamera(app, false, {2, 3, 4}, {0, 90, 0});
    const Ray ray = cam.screenPointToRay({640, 360});
    expectNear(ray.origin, {2, 3, 4}, kWorldEps);
    expectNear(ray.direction, {1, 0, 0}, kWorldEps);
    expectNear(cam.worldToScreenPoint({12, 3, 4}), {640, 360, 10}, kPixelEps);

    // Off centre, the ray passes through the world point drawn at that pixel.
    const Vec3 world{12, 4, 5};
    const Vec3 screen = cam.worldToScreenPoint(world);
    const Ray off = cam.screenPointToRay({screen.x, screen.y});
    // For a unit direction the length of this cross product is the point's distance from the ray's
    // line, so 0 means that the ray goes through it. The next check confirms the unit length.
    EXPECT_NEAR(glm::length(glm::cross(off.direction, world - off.origin)), 0, 1e-3f);
    EXPECT_NEAR(glm::length(off.direction), 1, 1e-5f);
}

// Here the pixel moves the ray's origin and not its direction. The top right pixel starts at the
// view's corner, on the near plane, nearClip in front of the camera.
TEST(CameraTest, OrthographicRaysAreParallelFromTheNearPlane) {
    App app{rt::headlessOptions()};
    Camera& cam = makeCamera(app, true);
    const Ray ray = cam.screenPointToRay({1280, 720});
    expectNear(ray.direction, {0, 0, 1}, kWorldEps);
    expectNear(ray.origin, {kHalfWidth, 5, -10 + cam.nearClip}, kWorldEps * 10);
}

// The camera draws to the right half, 640 pixels wide, so its centre is at 640 + 320 = 960. The
// height seen stays 10 units, and the right edge comes in to 5 * 640 / 720 = 4.44 units.
TEST(CameraTest, ViewportRectNarrowsTheView) {
    App app{rt::headlessOptions()};
    Camera& cam = makeCamera(app, true);
    cam.viewport = {0.5f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(cam.aspect(), 640.0f / 720.0f);
    expectNear(cam.worldToScreenPoint({0, 0, 0}), {960, 360, 10}, kPixelEps);
    expectNear(cam.worldToScreenPoint({5 * 640.0f / 720.0f, 5, 0}), {1280, 720, 10}, kPixelEps);
}

// The 1280 x 720 screen becomes 720 x 1280. The half-height stays 5 and the half-width becomes 5 *
// 9 / 16 = 2.81.
TEST(CameraTest, PortraitScreenSwapsTheAspect) {
    App app{rt::headlessOptions()};
    app.screen().setOrientation(Orientation::Portrait);
    Camera& cam = makeCamera(app, true);
    expectNear(cam.worldToScreenPoint({5 * 9.0f / 16.0f, 5, 0}), {720, 1280, 10}, kPixelEps);
}

// The renderer draws with viewProjection; what it draws at a pixel must be what the point
// conversions (and so the touch code) say is there.
TEST(CameraTest, MatricesAgreeWithThePointConversions) {
    for (bool ortho : {true, false}) {
        App app{rt::headlessOptions()};
        // Moved and turned on all three axes, so a swapped axis or a wrong order of turns would
        // show up.
        Camera& cam = makeCamera(app, ortho, {1, -2, -8}, {10, 20, 30});
        for (Vec3 world : {Vec3(0, 0, 0), Vec3(1, 1, 1), Vec3(-2, 3, 4), Vec3(4, -1, 2)}) {
            const Vec4 clip = cam.viewProjection() * Vec4(world, 1);
            // The division below needs w above 0: it is negative for a point behind a perspective
            // camera.
            ASSERT_GT(clip.w, 0);
            const Vec3 ndc = Vec3(clip) / clip.w;
            const Vec3 vp = cam.worldToViewportPoint(world);
            // Clip space runs from -1 to 1 across the view and the viewport from 0 to 1, hence the
            // doubling and the shift.
            EXPECT_NEAR(ndc.x, vp.x * 2 - 1, 1e-4f) << (ortho ? "ortho" : "perspective");
            EXPECT_NEAR(ndc.y, vp.y * 2 - 1, 1e-4f) << (ortho ? "ortho" : "perspective");
            EXPECT_GT(ndc.z, -1);  // between the clip planes
            EXPECT_LT(ndc.z, 1);
        }
    }
}

// The untagged camera has the lowest depth of all and must still not be chosen. After that, each
// candidate is ruled out in its own way: low by an inactive object, high by a disabled component,
// and low again by being destroyed.
TEST(CameraTest, MainIsTheActiveTaggedCameraWithTheLowestDepth) {
    App app{rt::headlessOptions()};
    EXPECT_EQ(Camera::main(app.scene()), nullptr);
    Camera& untagged = app.scene().createObject("Untagged").addComponent<Camera>();
    untagged.depth = -10;
    EXPECT_EQ(Camera::main(app.scene()), nullptr);
    Camera& high = makeCamera(app, true);
    high.depth = 5;
    Camera& low = makeCamera(app, true);
    low.depth = 1;
    EXPECT_EQ(Camera::main(app.scene()), &low);
    low.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(app.scene()), &high);
    high.setEnabled(false);
    EXPECT_EQ(Camera::main(app.scene()), nullptr);
    // Made active again before it is destroyed, so that the final null comes from the destruction
    // and not from the object still being inactive.
    low.gameObject().setActive(true);
    app.scene().destroy(low.gameObject());
    app.step(1.0 / 60);
    EXPECT_EQ(Camera::main(app.scene()), nullptr);
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// An orthographic camera keeps its half-height on every phone shape; its width follows the screen.
TEST(CameraAspect, OrthographicKeepsItsHeightAndTakesTheScreensWidth) {
    const struct {
        int width, height;
    } screens[] = {{2340, 1080}, {1560, 720}, {1024, 768}, {2520, 1080}, {720, 1560}};
    // One app and one camera serve all the sizes, so the aspect has to follow the screen at each
    // change and may not be kept from the first use.
    App app{rt::headlessOptions()};
    Camera& cam = makeCamera(app, true);
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        app.screen().setSize(s.width, s.height);
        // The cast keeps this from being an integer division, which would turn 2340 / 1080 into 2
        // instead of 2.17.
        const float aspect = static_cast<float>(s.width) / s.height;
        EXPECT_FLOAT_EQ(cam.aspect(), aspect);
        const Vec3 corner = cam.screenToWorldPoint({static_cast<float>(s.width), static_cast<float>(s.height), 10});
        expectNear(corner, {5 * aspect, 5, 0}, kWorldEps * 10);
    }
}

}  // namespace
}  // namespace rt
