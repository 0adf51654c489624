#pragma once
// Shared set-up of the render tests: one hidden offscreen GL window per test process and a fresh
// GlRenderDevice per test, plus pixel helpers that speak in y-up pixel coordinates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>

#include "platform/gl/gl_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "runtime/art/image.h"
#include "runtime/render/render_device.h"

namespace rt::test {

namespace gl_test {
constexpr int screenWidth = 128;  // pixels
constexpr int screenHeight = 96;  // pixels
}  // namespace gl_test

// The process keeps its window to the end on purpose: unloading Mesa before exit leaves its
// allocations in code the leak checker can no longer name, so they could not be suppressed.
inline SdlWindow* sharedGlWindow(bool& sdlUnavailable) {
    static bool triedVideo = false;
    static bool videoMissing = false;
    static SdlWindow* window = nullptr;
    if (!triedVideo) {
        triedVideo = true;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
        videoMissing = SDL_InitSubSystem(SDL_INIT_VIDEO) != 0;
        if (!videoMissing) {
            window = SdlWindow::createOffscreen(gl_test::screenWidth, gl_test::screenHeight).release();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the window holds its own reference
        }
    }
    sdlUnavailable = videoMissing;
    return window;
}

class GlTest : public ::testing::Test {
protected:
    void SetUp() override {
        bool unavailable = false;
        SdlWindow* window = sharedGlWindow(unavailable);
        if (unavailable) GTEST_SKIP() << "SDL cannot start the offscreen video driver: " << SDL_GetError();
        ASSERT_NE(window, nullptr) << "SDL started but made no GL window";
        ASSERT_TRUE(window->makeCurrent());  // another test may have made its own window current
        device = GlRenderDevice::create(&SdlWindow::glProcAddress);
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override { device.reset(); }

    // A frame on the whole screen with world units = pixels, origin lower-left.
    void beginScreenFrame(Color clear = Color::black(), Rect content = {}) {
        device->beginFrame(gl_test::screenWidth, gl_test::screenHeight, content);
        PassDesc pass;
        pass.clearColor = clear;
        pass.viewProjection = pixelProjection(gl_test::screenWidth, gl_test::screenHeight);
        device->beginPass(pass);
    }
    Image endScreenFrame() {
        device->endPass();
        device->endFrame();
        return device->readPixels(RenderTargetId::Screen);
    }

    static Mat4 pixelProjection(int width, int height) {
        Mat4 m(1.0f);
        m[0][0] = 2.0f / width;
        m[1][1] = 2.0f / height;
        m[3][0] = -1.0f;
        m[3][1] = -1.0f;
        return m;
    }

    // An axis-aligned quad over [x0, x1] x [y0, y1] at depth z, as two triangles via indices.
    void drawRect(float x0, float y0, float x1, float y1, Color color, DrawItem look = {}, float z = 0) {
        const Rgba8 c = Rgba8::from(color);
        const Vertex v[4] = {{{x0, y0, z}, {0, 0}, c}, {{x1, y0, z}, {1, 0}, c},
                             {{x1, y1, z}, {1, 1}, c}, {{x0, y1, z}, {0, 1}, c}};
        const uint16_t idx[6] = {0, 1, 2, 2, 3, 0};
        look.vertices = v;
        look.vertexCount = 4;
        look.indices16 = idx;
        look.indexCount = 6;
        device->draw(look);
    }

    std::unique_ptr<GlRenderDevice> device;
};

// The pixel at (x, y) counted from the lower-left corner.
inline Rgba8 pixelUp(const Image& image, int x, int y) {
    const uint8_t* p = image.at(x, image.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

inline bool near(Rgba8 a, Rgba8 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

}  // namespace rt::test

namespace rt {
// gtest and the failure messages find it by ADL, so it lives beside Rgba8.
inline std::ostream& operator<<(std::ostream& out, Rgba8 c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace rt
