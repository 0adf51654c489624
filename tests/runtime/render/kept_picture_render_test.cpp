// A camera that keeps its picture shows what it would have drawn live, pixel for pixel, drawn for
// real (offscreen GL) and read back: sprites over the background, opaque cubes in front of them
// by depth, see-through sprites; through a camera that clears its viewport, a perspective one and
// one drawn over a lower camera's picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/gl_test_context.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/scene_renderer.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/scene_render_fixture.h"

namespace rt::test {
namespace {

using gl_test::screenHeight;
using gl_test::screenWidth;

constexpr int liveLayer = 6;
constexpr float edgeTurn = 17;               // degrees: sprites' edges cross pixels, where blending shows
constexpr Vec3 cubeTurn{20, 30, 40};         // degrees: every face at an angle

class KeptPictureRenderTest : public SceneRenderTest {
protected:
    // Pixels farther apart than `tolerance` in any channel.
    static int differingPixels(const Image& a, const Image& b, int tolerance) {
        int differing = 0;
        for (int y = 0; y < screenHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                const Rgba8 p = pixelUp(a, x, y), q = pixelUp(b, x, y);
                if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
                    std::abs(p.b - q.b) > tolerance)
                    ++differing;
            }
        }
        return differing;
    }

};

TEST_F(KeptPictureRenderTest, TheKeptPictureShowsWhatTheCameraDrawsLive) {
    struct Case {
        const char* name;
        bool overAnotherCamera;  // the keeping camera draws over a lower camera's picture
        bool perspective;
    } cases[] = {
        {"clearing its viewport", false, false},
        {"through a perspective camera", false, true},
        {"over a lower camera", true, false},
    };
    // The picture's own target may round a channel that lands on a half the other way than the
    // screen does, and a premultiplied picture rounds once more: a step of one is allowed.
    constexpr int tolerance = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshApp();
        Camera& eye = camera({0, 0, -10}, Color::hex(0x24574a));
        eye.orthographicSize = 3;
        eye.orthographic = !c.perspective;
        if (c.overAnotherCamera) {
            Camera& below = camera({0, 0, -10}, Color::hex(0x203040));
            below.depth = -1;
            below.cullingMask = 1u << 2;
            sprite({0, 1.5f, 5}, {9, 1.5f}, Color{1, 0.8f, 0.2f, 1}, 0, edgeTurn).gameObject().setLayer(2);
            eye.clearColor = false;
            eye.cullingMask = ~(1u << 2);
        }
        sprite({0, 0, 10}, {5, 4}, Color{0.9f, 0.9f, 0.9f, 1}, -10, edgeTurn);
        // Half over the white sprite, half over the bare background (or the lower camera's sprite).
        sprite({-2.5f, 1.5f, 5}, {2, 2}, Color{0.2f, 0.4f, 1, 0.45f}, 0, edgeTurn);
        cube({1, -0.5f, 0}, 1.5f, Color{0.8f, 0.2f, 0.1f, 1}, cubeTurn);
        cube({-1.5f, -1, 2}, 1, Color{0.1f, 0.7f, 0.3f, 1}, cubeTurn);
        const Image live = drawFrame();
        eye.keepsPicture = true;
        const Image drawn = drawFrame();   // drawn into the picture, then shown
        const Image shown = drawFrame();   // only shown
        EXPECT_EQ(differingPixels(live, drawn, tolerance), 0);
        EXPECT_EQ(differingPixels(live, shown, tolerance), 0);
    }
}

TEST_F(KeptPictureRenderTest, ALiveRendererShowsInFrontOfThePictureAndLeavesItUntouched) {
    Camera& eye = camera({0, 0, -10}, Color::black());
    eye.keepsPicture = true;
    eye.liveLayers = 1u << liveLayer;
    cube({0, 0, 0}, 2, Color{1, 0, 0, 1}, cubeTurn);
    // Behind the red cube, yet drawn over the kept picture.
    MeshRenderer& moving = cube({0.5f, 0, 5}, 1, Color{0, 1, 0, 1}, cubeTurn);
    moving.gameObject().setLayer(liveLayer);
    moving.transform().setEulerAngles({0, 0, 0});
    const Image first = drawFrame();
    const Vec3 centre = eye.worldToScreenPoint({0.5f, 0, 0});
    EXPECT_EQ(pixelUp(first, int(centre.x), int(centre.y)), (Rgba8{0, 255, 0, 255}));

    moving.transform().setPosition({-3, 2.5f, 5});
    const Image moved = drawFrame();
    EXPECT_EQ(pixelUp(moved, int(centre.x), int(centre.y)), (Rgba8{255, 0, 0, 255}));
}

}  // namespace
}  // namespace rt::test
