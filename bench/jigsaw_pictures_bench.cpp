// The jigsaw pictures are painted on the CPU the first time a player opens the puzzle menu, then
// read back from the disk cache: painting one 1024 px picture must stay well under 150 ms in a
// release build, and reading one back must be much cheaper than painting it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "content/jigsaw/jigsaw_pictures.h"
#include "content/jigsaw/picture_cache.h"

namespace {

constexpr int gameSize = 1024;  // pixels, the size the game paints at

// A few of the heavier painters of each kind: a landscape with per-pixel water, the stained
// glass, a mosaic of cells, the koi pond and the northern lights.
void BM_PaintJigsawPicture(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        rt::Image image = content::jigsaw_pictures::paint(index, gameSize);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.SetLabel(std::string(content::jigsaw_pictures::title(index)));
}
BENCHMARK(BM_PaintJigsawPicture)->Arg(0)->Arg(2)->Arg(3)->Arg(11)->Arg(25)->Arg(29)->Unit(benchmark::kMillisecond);

void BM_PaintEveryJigsawPicture(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < content::jigsaw_pictures::count; ++i) {
            rt::Image image = content::jigsaw_pictures::paint(i, gameSize);
            benchmark::DoNotOptimize(image.pixels.data());
        }
    }
}
BENCHMARK(BM_PaintEveryJigsawPicture)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReadJigsawPictureFromDiskCache(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "blaster-bench-picture-cache";
    std::filesystem::remove_all(folder);
    {
        content::PictureCache warm(folder.string(), gameSize);
        warm.picture(0);
    }
    for (auto _ : state) {
        // A fresh cache each time, as on a later start: nothing in memory, the file on disk.
        content::PictureCache cache(folder.string(), gameSize);
        benchmark::DoNotOptimize(cache.picture(0).pixels.data());
        if (cache.paintCount() != 0) state.SkipWithError("the picture was painted, not read");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadJigsawPictureFromDiskCache)->Unit(benchmark::kMillisecond);

}  // namespace
