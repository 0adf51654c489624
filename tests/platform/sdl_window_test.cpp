// Window sizing and letterboxing, and the offscreen window a render test or the bot can draw into.
#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include "gl_test_context.h"

namespace rt {
namespace {

// One row of the letterbox table. Sizes are in drawable pixels, and `expected` is the picture's
// position and size inside that drawable.
struct LetterboxCase {
    const char* name;
    int width, height;
    Orientation orientation;
    Rect expected;
};

// The picture fills every drawable shaped like a phone, 4:3 to 21:9 either way round; beyond that
// it keeps the nearest of those shapes, centred between bars.
TEST(WindowLetterbox, FillsPhoneShapesAndBarsOnlyBeyondThem) {
    // Rows with bars can be checked by hand. At 3840x1080 the widest picture is 1080 * 21 / 9 =
    // 2520, which leaves (3840 - 2520) / 2 = 660 on each side. Landscape on 720x1560 gets 720 * 3
    // / 4 = 540 rows, starting at (1560 - 540) / 2 = 510. The 0x0 row must give plain zeros, since
    // a NaN from a division by zero would fail the comparison.
    const LetterboxCase cases[] = {
        {"16:9", 1280, 720, Orientation::Landscape, {0, 0, 1280, 720}},
        {"19.5:9 phone", 2340, 1080, Orientation::Landscape, {0, 0, 2340, 1080}},
        {"19.5:9 small phone", 1560, 720, Orientation::Landscape, {0, 0, 1560, 720}},
        {"4:3 tablet", 1024, 768, Orientation::Landscape, {0, 0, 1024, 768}},
        {"16:10 laptop", 2560, 1600, Orientation::Landscape, {0, 0, 2560, 1600}},
        {"21:9 exactly", 2520, 1080, Orientation::Landscape, {0, 0, 2520, 1080}},
        {"wider than 21:9: bars left and right", 3840, 1080, Orientation::Landscape, {660, 0, 2520, 1080}},
        {"narrower than 4:3: bars top and bottom", 1000, 1000, Orientation::Landscape, {0, 125, 1000, 750}},
        {"landscape on a portrait screen: 4:3 at most", 720, 1560, Orientation::Landscape, {0, 510, 720, 540}},
        {"9:19.5 phone", 1080, 2340, Orientation::Portrait, {0, 0, 1080, 2340}},
        {"3:4 tablet", 768, 1024, Orientation::Portrait, {0, 0, 768, 1024}},
        {"portrait taller than 9:21: bars top and bottom", 1080, 3000, Orientation::Portrait, {0, 240, 1080, 2520}},
        {"portrait on a landscape screen: 3:4 at most", 1920, 1080, Orientation::Portrait, {555, 0, 810, 1080}},
        {"no drawable yet", 0, 0, Orientation::Landscape, {0, 0, 0, 0}},
    };
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect r = Window::letterbox(c.width, c.height, c.orientation);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

TEST(WindowFit, ScalesTheDesignSizeDownToTheDesktopOnly) {
    struct Case {
        const char* name;
        Orientation orientation;
        int usableWidth, usableHeight;
        int width, height;
    } cases[] = {
        {"roomy desktop", Orientation::Landscape, 2560, 1400, 1280, 720},
        {"small desktop", Orientation::Landscape, 1024, 768, 922, 518},
        {"portrait on a 1080p desktop", Orientation::Portrait, 1920, 1000, 506, 900},
        {"unknown desktop", Orientation::Portrait, 0, 0, 720, 1280},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int width = 0, height = 0;
        SdlWindow::fittedSize(c.orientation, c.usableWidth, c.usableHeight, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

// A window whose numbers are set by the test, for the mapping of pointer positions.
class FakeWindow final : public Window {
public:
    Orientation orientation() const override { return orientation_; }
    void setOrientation(Orientation o) override { orientation_ = o; }
    bool isFullscreen() const override { return false; }
    void setFullscreen(bool) override {}
    int drawableWidth() const override { return width; }
    int drawableHeight() const override { return height; }
    float pixelScale() const override { return scale; }
    void present() override {}
    bool presentsInStep() const override { return false; }
    void pollEvents(WindowEvents&) override {}

    // Drawable pixels, while pointer positions arrive in points; `scale` is the number of pixels
    // per point.
    int width = 0, height = 0;
    float scale = 1;

private:
    Orientation orientation_ = Orientation::Landscape;
};

// Points are multiplied by the scale, taken relative to the letterboxed picture and flipped,
// because viewport y runs upwards. For {600, 500} that is pixel (1200, 1000), so x = 1200 / 2400 =
// 0.5 and y = 1 - (1000 - 100) / 1800 = 0.5.
TEST(WindowPointMapping, MapsWindowPointsIntoTheLetterboxedPicture) {
    FakeWindow window;
    window.width = 2400;  // a 1200-point-wide high-DPI window, too square: barred top and bottom
    window.height = 2000;
    window.scale = 2;
    // Picture: 2400 x 1800 drawable pixels (4:3) from y = 100; in points, 900 tall from y = 50.
    const Vec2 topLeft = window.windowPointToViewport({0, 50});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-5f);
    EXPECT_NEAR(topLeft.y, 1.0f, 1e-5f);
    const Vec2 centre = window.windowPointToViewport({600, 500});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    // Points on a bar are not clamped: row 20 lies 80 pixels above the picture, so y is about
    // 1.04. Callers can therefore tell a touch on the bars from one on the picture.
    EXPECT_GT(window.windowPointToViewport({600, 10}).y, 1.0f);  // on the top bar

    // The same window object changes size, so the mapping has to use the current numbers and not a
    // picture rectangle kept from earlier calls.
    window.width = 2340;  // a phone's shape: the picture is the whole window
    window.height = 1080;
    const Vec2 corner = window.windowPointToViewport({1170, 540});
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 0.0f, 1e-5f);
}

TEST(SdlWindowOffscreen, TurnsBetweenOrientationsAndKeepsDrawing) {
    bool unavailable = false;
    test::sharedGlWindow(unavailable);  // keeps the GL driver loaded past this window's end
    if (unavailable) GTEST_SKIP() << "SDL cannot start the offscreen video driver";
    std::unique_ptr<SdlWindow> window = SdlWindow::createOffscreen(160, 90);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->orientation(), Orientation::Landscape);
    EXPECT_EQ(window->drawableWidth(), 160);
    EXPECT_EQ(window->drawableHeight(), 90);
    EXPECT_FLOAT_EQ(window->pixelScale(), 1.0f);

    // The pbuffer keeps its size; the portrait picture, 3:4 at its widest, is barred inside it.
    window->setOrientation(Orientation::Portrait);
    EXPECT_EQ(window->orientation(), Orientation::Portrait);
    EXPECT_EQ(window->drawableWidth(), 160);
    const Rect viewport = window->gameViewport();
    // 90 * 3 / 4 = 67.5 is rounded to 68 whole pixels, which leaves (160 - 68) / 2 = 46 on the
    // left.
    EXPECT_FLOAT_EQ(viewport.x, 46);
    EXPECT_FLOAT_EQ(viewport.width, 68);
    EXPECT_FLOAT_EQ(viewport.height, 90);

    // The present callback holds a reference to `window`, so the window has to outlive the device.
    std::unique_ptr<GlRenderDevice> device = GlRenderDevice::create(&SdlWindow::glProcAddress, [&] { window->present(); });
    ASSERT_NE(device, nullptr);
    // The capture is requested before the frame begins and can be collected once it has ended.
    device->requestFrameCapture();
    device->beginFrame(window->drawableWidth(), window->drawableHeight(), viewport);
    // Two passes make up the frame: black for the bars, then red inside the game viewport only. If
    // the second clear ignored its viewport, it would paint over the bars.
    PassDesc bars;
    bars.clearColor = Color::black();
    device->beginPass(bars);
    device->endPass();
    PassDesc game;
    game.viewport = viewport;
    game.clearColor = Color{1, 0, 0, 1};
    device->beginPass(game);
    device->endPass();
    device->endFrame();
    std::optional<Image> frame = device->takeFrameCapture();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->width, 160);
    EXPECT_EQ(frame->height, 90);
    // Column 80 is red in the first and last rows, so the picture uses the full height. Columns 10
    // and 150 lie outside the picture's columns 46 to 113 and must stay black.
    EXPECT_EQ(frame->pixel(80, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(frame->pixel(80, 89), (Color{1, 0, 0, 1}));
    EXPECT_EQ(frame->pixel(10, 45), (Color{0, 0, 0, 1}));
    EXPECT_EQ(frame->pixel(150, 45), (Color{0, 0, 0, 1}));
    // The device goes first, while the window its callback refers to still exists.
    device.reset();
}

TEST(SdlWindowOffscreen, F11TogglesFullscreenAndOtherKeysPassThrough) {
    bool unavailable = false;
    test::sharedGlWindow(unavailable);
    if (unavailable) GTEST_SKIP() << "SDL cannot start the offscreen video driver";
    std::unique_ptr<SdlWindow> window = SdlWindow::createOffscreen(64, 36);
    ASSERT_NE(window, nullptr);
    // Zeroed, so `repeat` starts at 0 and the first F11 below counts as a fresh press.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window->sdlWindow());
    event.key.keysym.sym = SDLK_a;
    // The return value tells whether the window consumed the event; false leaves the key to the
    // rest of the program.
    EXPECT_FALSE(window->handleEvent(event));
    event.key.keysym.sym = SDLK_F11;
    EXPECT_TRUE(window->handleEvent(event));
    EXPECT_TRUE(window->isFullscreen());
    event.key.repeat = 1;  // holding the key does not flicker
    // A repeat is still consumed, so it does not reach the game as an ordinary key, but the
    // fullscreen state stays as it was.
    EXPECT_TRUE(window->handleEvent(event));
    EXPECT_TRUE(window->isFullscreen());
    EXPECT_EQ(window->drawableWidth(), 64);  // the pbuffer stays what it is
    event.key.repeat = 0;
    EXPECT_TRUE(window->handleEvent(event));
    EXPECT_FALSE(window->isFullscreen());
}

}  // namespace
}  // namespace rt
