// Window sizing and letterboxing, and the offscreen window a render test or the bot can draw into.
#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include "gl_test_context.h"

namespace rt {
namespace {

struct LetterboxCase {
    const char* name;
    int width, height;
    Orientation orientation;
    Rect expected;
};

TEST(WindowLetterbox, KeepsTheGameAspectWithCentredBars) {
    const LetterboxCase cases[] = {
        {"exact landscape", 1280, 720, Orientation::Landscape, {0, 0, 1280, 720}},
        {"wide screen: bars left and right", 2560, 1080, Orientation::Landscape, {320, 0, 1920, 1080}},
        {"4:3 screen: bars top and bottom", 1024, 768, Orientation::Landscape, {0, 96, 1024, 576}},
        {"portrait on a landscape screen", 1920, 1080, Orientation::Portrait, {656, 0, 608, 1080}},
        {"exact portrait", 720, 1280, Orientation::Portrait, {0, 0, 720, 1280}},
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

    int width = 0, height = 0;
    float scale = 1;

private:
    Orientation orientation_ = Orientation::Landscape;
};

TEST(WindowPointMapping, MapsWindowPointsIntoTheLetterboxedPicture) {
    FakeWindow window;
    window.width = 2560;  // a 1280-point-wide high-DPI window, picture barred top and bottom
    window.height = 1600;
    window.scale = 2;
    // Picture: 2560 x 1440 drawable pixels from y = 80; in points, 720 tall from y = 40 (top).
    const Vec2 topLeft = window.windowPointToViewport({0, 40});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-5f);
    EXPECT_NEAR(topLeft.y, 1.0f, 1e-5f);
    const Vec2 centre = window.windowPointToViewport({640, 400});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_GT(window.windowPointToViewport({640, 10}).y, 1.0f);  // on the top bar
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

    // The pbuffer keeps its size; the portrait picture is letterboxed inside it.
    window->setOrientation(Orientation::Portrait);
    EXPECT_EQ(window->orientation(), Orientation::Portrait);
    EXPECT_EQ(window->drawableWidth(), 160);
    const Rect viewport = window->gameViewport();
    EXPECT_FLOAT_EQ(viewport.x, 54);
    EXPECT_FLOAT_EQ(viewport.width, 51);
    EXPECT_FLOAT_EQ(viewport.height, 90);

    std::unique_ptr<GlRenderDevice> device = GlRenderDevice::create(&SdlWindow::glProcAddress, [&] { window->present(); });
    ASSERT_NE(device, nullptr);
    device->requestFrameCapture();
    device->beginFrame(window->drawableWidth(), window->drawableHeight(), viewport);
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
    EXPECT_EQ(frame->pixel(80, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(frame->pixel(80, 89), (Color{1, 0, 0, 1}));
    EXPECT_EQ(frame->pixel(10, 45), (Color{0, 0, 0, 1}));
    EXPECT_EQ(frame->pixel(150, 45), (Color{0, 0, 0, 1}));
    device.reset();
}

TEST(SdlWindowOffscreen, F11TogglesFullscreenAndOtherKeysPassThrough) {
    bool unavailable = false;
    test::sharedGlWindow(unavailable);
    if (unavailable) GTEST_SKIP() << "SDL cannot start the offscreen video driver";
    std::unique_ptr<SdlWindow> window = SdlWindow::createOffscreen(64, 36);
    ASSERT_NE(window, nullptr);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window->sdlWindow());
    event.key.keysym.sym = SDLK_a;
    EXPECT_FALSE(window->handleEvent(event));
    event.key.keysym.sym = SDLK_F11;
    EXPECT_TRUE(window->handleEvent(event));
    EXPECT_TRUE(window->isFullscreen());
    event.key.repeat = 1;  // holding the key does not flicker
    EXPECT_TRUE(window->handleEvent(event));
    EXPECT_TRUE(window->isFullscreen());
    EXPECT_EQ(window->drawableWidth(), 64);  // the pbuffer stays what it is
    event.key.repeat = 0;
    EXPECT_TRUE(window->handleEvent(event));
    EXPECT_FALSE(window->isFullscreen());
}

}  // namespace
}  // namespace rt
