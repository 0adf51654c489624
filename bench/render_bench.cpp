// What a busy 2D frame costs the CPU: 5,000 sprites from one atlas at 1280x720, gathered by the
// SpriteBatch (sorted over several sorting orders and depths) and handed to the device. Targets:
// under 2 ms of CPU per frame for the submission, under 10 draw calls.
//
// The null case is our side alone: filling the batch, sorting, building vertices and the device's
// merge into its draw list. The GL case draws into a real offscreen Mesa context
// (SDL_VIDEODRIVER=offscreen is chosen when nothing else is set) and times the whole frame up to
// present; its counter submit_ms is our side up to endPass, and gl_ms the rest. On this machine
// the GL driver is llvmpipe, which runs vertex processing and binning on the CPU inside each draw
// call, so gl_ms is mostly the software driver's work; on a GPU driver it is one buffer upload
// and a handful of calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/gl_render_device.h"
#include "platform/null/null_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "runtime/render/sprite_batch.h"

namespace {

namespace scene {
constexpr int width = 1280;  // pixels
constexpr int height = 720;  // pixels
constexpr int sprites = 5000;
constexpr int atlasSize = 1024;  // pixels
constexpr int cell = 64;         // pixels per atlas cell
}  // namespace scene

struct Sprite {
    rt::Vec3 position;
    float angle;  // radians
    rt::Rect uv;
    int sortingOrder;
};

std::vector<Sprite> makeSprites() {
    std::vector<Sprite> sprites;
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    const int cellsPerRow = scene::atlasSize / scene::cell;
    for (int i = 0; i < scene::sprites; ++i) {
        const int c = static_cast<int>(next(cellsPerRow * cellsPerRow));
        sprites.push_back({{float(next(scene::width)), float(next(scene::height)), float(next(20))},
                           float(next(628)) / 100.0f,
                           rt::uvRectFromPixels(scene::atlasSize, scene::atlasSize, (c % cellsPerRow) * scene::cell,
                                                (c / cellsPerRow) * scene::cell, scene::cell, scene::cell),
                           static_cast<int>(next(5))});
    }
    return sprites;
}

// One frame's worth of gameplay-side work: every sprite moves a little, so the transforms are
// rebuilt each frame as the renderer component would.
void fillBatch(rt::SpriteBatch& batch, const std::vector<Sprite>& sprites, rt::TextureId atlas, int frame) {
    batch.clear();
    const float wobble = 0.01f * float(frame % 100);
    for (const Sprite& s : sprites) {
        rt::SpriteQuad look;
        look.texture = atlas;
        look.uv = s.uv;
        look.sortingOrder = s.sortingOrder;
        look.depth = s.position.z + 10.0f;  // camera at z = -10
        const rt::Mat4 transform = glm::rotate(glm::translate(rt::Mat4(1), s.position), s.angle + wobble,
                                               rt::Vec3(0, 0, 1));
        batch.add(transform, {-16, -16, 32, 32}, look);
    }
}

rt::PassDesc screenPass() {
    rt::PassDesc pass;
    pass.clearColor = rt::Color::hex(0x1e2230);
    pass.viewProjection = glm::ortho(0.0f, float(scene::width), 0.0f, float(scene::height), -100.0f, 100.0f);
    return pass;
}

void reportFrame(benchmark::State& state, const rt::FrameStats& stats) {
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["vertices"] = stats.vertices;
    state.counters["sprites"] = scene::sprites;
}

void BM_SpriteFrameSubmit_Null(benchmark::State& state) {
    rt::NullRenderDevice device;
    const rt::TextureId atlas = device.createTexture(rt::Image(scene::atlasSize, scene::atlasSize, rt::Color::white()));
    const std::vector<Sprite> sprites = makeSprites();
    rt::SpriteBatch batch;
    int frame = 0;
    for (auto _ : state) {
        fillBatch(batch, sprites, atlas, frame++);
        device.beginFrame(scene::width, scene::height);
        device.beginPass(screenPass());
        batch.submit(device);
        device.endPass();
        device.endFrame();
    }
    reportFrame(state, device.lastFrameStats());
}
BENCHMARK(BM_SpriteFrameSubmit_Null)->Unit(benchmark::kMillisecond);

// Made once and kept to the end of the process: the benchmark body runs several times, and
// unloading the GL driver early would hide its allocations from the leak checker's suppressions
// in sanitised builds.
rt::SdlWindow* benchWindow() {
    static rt::SdlWindow* window = rt::SdlWindow::createOffscreen(scene::width, scene::height).release();
    return window;
}

void BM_SpriteFrameSubmit_Gl(benchmark::State& state) {
    rt::SdlWindow* window = benchWindow();
    if (window == nullptr || !window->makeCurrent()) {
        state.SkipWithError("no offscreen GL window");
        return;
    }
    std::unique_ptr<rt::GlRenderDevice> device = rt::GlRenderDevice::create(&rt::SdlWindow::glProcAddress);
    if (!device) {
        state.SkipWithError("no GL render device");
        return;
    }
    const rt::TextureId atlas = device->createTexture(rt::Image(scene::atlasSize, scene::atlasSize, rt::Color::white()));
    const std::vector<Sprite> sprites = makeSprites();
    rt::SpriteBatch batch;
    int frame = 0;
    double submitMs = 0, glMs = 0;
    for (auto _ : state) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        fillBatch(batch, sprites, atlas, frame++);
        device->beginFrame(scene::width, scene::height);
        device->beginPass(screenPass());
        batch.submit(*device);
        const auto submitted = Clock::now();
        device->endPass();
        device->endFrame();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        submitMs += std::chrono::duration<double, std::milli>(submitted - start).count();
        glMs += std::chrono::duration<double, std::milli>(end - submitted).count();
        window->present();  // lets the rasteriser finish the frame, untimed
    }
    reportFrame(state, device->lastFrameStats());
    state.counters["submit_ms"] = benchmark::Counter(submitMs, benchmark::Counter::kAvgIterations);
    state.counters["gl_ms"] = benchmark::Counter(glMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpriteFrameSubmit_Gl)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
