// Start-up art cost: the sprites are drawn on the CPU before the first frame, so a sheet of a
// few hundred shapes has to stay far below 100 ms in a release build.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/art/atlas_builder.h"
#include "runtime/art/font.h"
#include "runtime/art/vector_canvas.h"

namespace {

using rt::Color;
using rt::Paint;
using rt::Vec2;

// 400 shapes of the kinds sprites are made of, spread over the sheet, 20-120 px each.
void drawShapes(rt::VectorCanvas& c) {
    // Every position, size and kind below comes from i alone, so each run draws the same sheet and
    // timings can be compared.
    const Color a = Color::hex(0xff8a3d), b = Color::hex(0x2ec4b6), ink = Color::hex(0x23262e);
    for (int i = 0; i < 400; ++i) {
        // 97 and 61 share no factor with 960, so no two of the 400 shapes have the same x or the
        // same y.
        const float x = static_cast<float>((i * 97) % 960), y = static_cast<float>((i * 61) % 960);
        // Sizes run from 20 to 119, so a shape can cross the edge of the 1024 px sheet: shape 59
        // has x = 923 and s = 103, and its right corner falls at 1026.
        const float s = 20.0f + static_cast<float>((i * 37) % 100);
        switch (i % 8) {
            case 0: c.fillCircle({x + s / 2, y + s / 2}, s / 2, a); break;
            case 1: c.fillRoundedRect(x, y, s, s * 0.6f, s * 0.15f, Paint::linear({x, y}, {x, y + s}, a, b)); break;
            case 2: c.strokeRoundedRect(x, y, s, s * 0.6f, s * 0.15f, ink, 3); break;
            case 3: {
                // The fourth point lies 0.4 s above the base, which makes the outline concave, so
                // the fill has to cope with a notch.
                const Vec2 tri[] = {{x, y + s}, {x + s / 2, y}, {x + s, y + s}, {x + s / 2, y + s * 0.6f}};
                c.fillPolygon(tri, b);
                break;
            }
            case 4: c.drawLine({x, y}, {x + s, y + s * 0.3f}, ink, 4, rt::LineCap::Round); break;
            case 5: c.fillCircle({x + s / 2, y + s / 2}, s / 2, Paint::radial({x + s / 3, y + s / 3}, s, Color::white(), a)); break;
            case 6: c.strokeCircle({x + s / 2, y + s / 2}, s / 2, ink, 2.5f); break;
            case 7: c.fillRing({x + s / 2, y + s / 2}, s / 4, s / 2, b); break;
        }
    }
}

void BM_CanvasSheetOf400Shapes(benchmark::State& state) {
    // The image is allocated once, outside the timing; each pass clears it before drawing.
    rt::Image image(1024, 1024);
    for (auto _ : state) {
        rt::VectorCanvas canvas(image);
        canvas.clear(Color::hex(0xf4efe6));
        drawShapes(canvas);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
BENCHMARK(BM_CanvasSheetOf400Shapes)->Unit(benchmark::kMillisecond);

void BM_CanvasText(benchmark::State& state) {
    const auto font = rt::Font::load(std::string(BLASTER_RESOURCE_DIR) + "/fonts/DejaVuSans.ttf", 32);
    if (!font) {
        state.SkipWithError("font missing");
        return;
    }
    rt::Image image(512, 512);
    for (auto _ : state) {
        rt::VectorCanvas canvas(image);
        // Lines are 24 px apart, the last at y = 10 + 19 * 24 = 466, inside the 512 px image.
        for (int i = 0; i < 20; ++i)
            canvas.drawText(*font, "Tap to shoot — hold to fire!", {10, 10.0f + i * 24}, 20, Color::black());
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
BENCHMARK(BM_CanvasText)->Unit(benchmark::kMillisecond);

void BM_FontBake(benchmark::State& state) {
    for (auto _ : state) {
        // Here the load itself is timed, unlike in the text benchmark, where it happens before the
        // loop.
        auto font = rt::Font::load(std::string(BLASTER_RESOURCE_DIR) + "/fonts/DejaVuSans.ttf", 48);
        benchmark::DoNotOptimize(font.get());
    }
}
BENCHMARK(BM_FontBake)->Unit(benchmark::kMillisecond);

void BM_AtlasPack300Sprites(benchmark::State& state) {
    rt::AtlasBuilder builder;
    // Sides run from 8 to 107 px and the sizes repeat after 100 sprites; sprite 1 is 45 by 61.
    // Filling the builder stays outside the loop, so only build() is timed.
    for (int i = 0; i < 300; ++i)
        builder.add("s" + std::to_string(i), rt::Image(8 + (i * 37) % 100, 8 + (i * 53) % 100, Color::white()));
    for (auto _ : state) {
        const rt::Atlas atlas = builder.build();
        benchmark::DoNotOptimize(atlas.pages.data());
    }
}
BENCHMARK(BM_AtlasPack300Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
