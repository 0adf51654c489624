// The UI drawn for real (offscreen GL): over the camera's picture, where the rects say, with
// sprites and glyphs upright.
#include <gtest/gtest.h>

#include "platform/gl_test_context.h"
#include "runtime/render/camera.h"
#include "runtime/render/scene_renderer.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_test_helpers.h"
#include "runtime/ui/ui_text.h"

namespace rt {
namespace {

using test::gl_test::screenHeight;
using test::gl_test::screenWidth;
using test::pixelUp;

class UiRenderTest : public test::GlTest {};

TEST_F(UiRenderTest, CanvasDrawsOverTheCameraWithSpritesAndTextUpright) {
    // The app's screen has the size of the frame rendered and read back below, so canvas pixels
    // and image pixels line up.
    uitest::UiApp ui(uitest::screenOf(screenWidth, screenHeight));
    ui.app.setGraphics(device.get());
    // With the reference resolution equal to the screen, one canvas unit is one pixel, and the
    // rects below can be read as pixel coordinates.
    ui.canvas->referenceResolution = {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    Scene& scene = ui.scene();
    GameObject& cam = scene.createObject("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>().backgroundColor = Color{0, 0, 1, 1};

    // Covers pixels 0 to 32 both ways, so the sample at (16, 16) is its middle and (40, 16) lies 8
    // pixels past its right edge.
    GameObject& panel = uitest::uiPanel(scene, "Panel", ui.root(), {0, 0}, {0, 0}, {32, 32});
    panel.getComponent<UiImage>()->color = Color{1, 0, 0, 1};

    // Top half red, bottom half green, shown as a quarter pie clockwise from the top.
    Image art(4, 4, Color{1, 0, 0, 1});
    // Row 0 is the picture's top, so rows 2 and 3 are the green lower half.
    for (int y = 2; y < 4; ++y)
        for (int x = 0; x < 4; ++x) art.setPixel(x, y, Color{0, 1, 0, 1});
    auto sprite = std::make_shared<Sprite>();
    // Nearest filtering keeps red and green from blending, which the exact colour comparisons
    // below rely on.
    sprite->texture = device->createTexture(art, TextureFilter::Nearest);
    GameObject& pie = uitest::uiObject(scene, "Pie", ui.root(), {0, 0}, {64, 0}, {32, 32});
    UiImage& pieImage = pie.addComponent<UiImage>();
    pieImage.sprite = sprite;
    pieImage.type = UiImage::Type::Filled;
    pieImage.fillMethod = UiImage::FillMethod::Radial360;
    pieImage.fillOrigin = UiImage::FillOrigin::Top;
    // The pie covers x 64..96 and y 0..32 around (80, 16). A quarter clockwise from the top is x
    // 80..96, y 16..32, which lies wholly in the picture's red half, so a flipped sprite would
    // show green at (90, 26).
    pieImage.fillAmount = 0.25f;

    GameObject& label = uitest::uiObject(scene, "Label", ui.root(), {0, 1}, {0, 0}, {128, 48});
    UiText& text = label.addComponent<UiText>();
    text.text = "T";
    text.fontSize = 44;
    text.alignment = TextAnchor::MiddleCenter;

    SceneRenderer renderer;
    device->beginFrame(screenWidth, screenHeight);
    renderer.render(scene, *device, {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
    device->endFrame();
    const Image image = device->readPixels(RenderTargetId::Screen);
    ui.app.setGraphics(nullptr);

    const Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(pixelUp(image, 16, 16), red) << "the panel";
    EXPECT_EQ(pixelUp(image, 40, 16), blue) << "the camera's clear around it";
    EXPECT_EQ(pixelUp(image, 90, 26), red) << "the pie's upper right: the picture's top";
    EXPECT_EQ(pixelUp(image, 90, 10), blue) << "lower right is not filled yet";
    EXPECT_EQ(pixelUp(image, 70, 26), blue) << "nor the upper left";

    // The T: a wide bar on top of a narrow stem, in the label's rect only.
    int topRow = -1, bottomRow = -1;
    // Counts a row's pixels with strong red. The blue background has none and adds nothing, but
    // the panel and the pie would count, so the scan starts above them.
    auto inkIn = [&](int y) {
        int n = 0;
        for (int x = 0; x < screenWidth; ++x) n += pixelUp(image, x, y).r > 128;
        return n;
    };
    // Goes upward, so the first inked row is the bottom and the last one seen is the top.
    for (int y = 40; y < screenHeight; ++y) {  // above the panel and the pie
        if (inkIn(y) == 0) continue;
        if (bottomRow < 0) bottomRow = y;
        topRow = y;
    }
    // Also fails when no text was drawn, since bottomRow is then still -1.
    ASSERT_GE(bottomRow, 48) << "ink only in the label's rect";
    EXPECT_GT(topRow - bottomRow, 20);
    // Measured one row in from each end, away from edge rows that may be partly covered.
    EXPECT_GT(inkIn(topRow - 1), 2 * inkIn(bottomRow + 1)) << "upright, not upside down";
}

}  // namespace
}  // namespace rt
