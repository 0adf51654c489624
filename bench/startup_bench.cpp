// Start-up: how long from nothing to the first drawn frame, offscreen. Target: under 300 ms,
// the art and sounds made at start-up included. Reported, not asserted.
//
// One iteration does what the windowed runner does before its first frame is on screen: open
// the window and its GL context, make the GL device and the App (prefs store in a fresh data
// folder, sound device, host), register the game's content, build the "ArtGallery" scene (its
// sprites are drawn and packed into an atlas, its sounds synthesised), then step one frame and
// draw it; the frame counts as drawn once its pixels are read back (the GPU has finished).
//
// The first iteration is the cold start a player sees: cold_* counters break it into phases.
// Later iterations find the GL driver loaded and the font file cached (warm_total_ms). Run
// alone (--benchmark_filter=Startup) for a true cold figure: an earlier GL benchmark in the same
// process would have loaded the driver already. process_to_frame_ms counts from the process's
// start as the kernel records it (10 ms ticks), so it includes loading the executable; it is
// only meaningful when this benchmark runs first.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "content/content.h"
#include "platform/gl/gl_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "runtime/core/app.h"
#include "runtime/render/scene_renderer.h"

namespace {

namespace startup {
constexpr int width = 1280;   // pixels, the landscape design size
constexpr int height = 720;   // pixels
constexpr double frameTime = 1.0 / 60;  // seconds
constexpr const char* scene = "ArtGallery";
}  // namespace startup

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Milliseconds since this process started, from /proc (start time in clock ticks since boot);
// negative when it cannot be read.
double msSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it are plain numbers.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Field 22 of the line is the start time; field 3 is the first one after the name.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return -1;
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks) / ticksPerSecond * 1000.0;
}

struct Phases {
    double window = 0, device = 0, app = 0, content = 0, scene = 0, frame = 0, readback = 0;
    double total() const { return window + device + app + content + scene + frame + readback; }
};

// A data folder of its own for each run, so prefs start empty and nothing of the player's is touched.
std::string freshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "blaster-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    // The first window stays to the end of the process: unloading the GL driver early would hide
    // its allocations from the leak checker's suppressions in sanitised builds.
    [[maybe_unused]] static rt::SdlWindow* keptWindow = nullptr;
    bool cold = true;
    Phases first;
    double warmTotal = 0;
    int warmRuns = 0;
    uint32_t drawCalls = 0, vertices = 0;
    double processToFrame = -1;

    for (auto _ : state) {
        Phases p;
        const std::string dataDir = freshDataFolder();
        auto t = Clock::now();
        auto lap = [&t](double& into) {
            const auto now = Clock::now();
            into = msBetween(t, now);
            t = now;
        };

        std::unique_ptr<rt::SdlWindow> window = rt::SdlWindow::createOffscreen(startup::width, startup::height);
        if (!window) {
            state.SkipWithError("no offscreen GL window");
            return;
        }
        lap(p.window);
        std::unique_ptr<rt::GlRenderDevice> device = rt::GlRenderDevice::create(&rt::SdlWindow::glProcAddress);
        if (!device) {
            state.SkipWithError("no GL render device");
            return;
        }
        lap(p.device);

        app::CommandLine cl;
        cl.dataDir = dataDir;
        cl.scene = startup::scene;
        app::MadeApp made = app::makeApp(cl, /*headless=*/false);
        if (!made.app) {
            state.SkipWithError(made.error.c_str());
            return;
        }
        rt::App& app = *made.app;
        app.screen().setSize(startup::width, startup::height);
        app.setGraphics(device.get());
        rt::SceneRenderer renderer;
        app.setRenderer([&] {
            device->beginFrame(startup::width, startup::height);
            renderer.render(app.scene(), *device, {0, 0, float(startup::width), float(startup::height)});
            device->endFrame();
        });
        lap(p.app);

        content::registerContent(app);
        lap(p.content);
        if (!app.startScene(startup::scene)) {
            state.SkipWithError("the ArtGallery scene is not registered");
            return;
        }
        lap(p.scene);
        app.step(startup::frameTime);
        lap(p.frame);
        const rt::Image picture = device->readPixels(rt::RenderTargetId::Screen);
        benchmark::DoNotOptimize(picture.pixels.data());
        lap(p.readback);

        state.SetIterationTime(p.total() / 1000.0);
        drawCalls = device->lastFrameStats().drawCalls;
        vertices = device->lastFrameStats().vertices;
        if (cold) {
            first = p;
            processToFrame = msSinceProcessStart();
        } else {
            warmTotal += p.total();
            ++warmRuns;
        }

        made.app.reset();  // the scene goes before the device that drew it
        device.reset();
        if (cold) keptWindow = window.release();
        cold = false;
        std::error_code ec;
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
    }

    state.counters["cold_total_ms"] = first.total();
    state.counters["cold_window_ms"] = first.window;
    state.counters["cold_device_ms"] = first.device;
    state.counters["cold_app_ms"] = first.app;
    state.counters["cold_content_ms"] = first.content;
    state.counters["cold_scene_ms"] = first.scene;
    state.counters["cold_frame_ms"] = first.frame;
    state.counters["cold_readback_ms"] = first.readback;
    if (warmRuns > 0) state.counters["warm_total_ms"] = warmTotal / warmRuns;
    state.counters["process_to_frame_ms"] = processToFrame;
    state.counters["draw_calls"] = drawCalls;
    state.counters["vertices"] = vertices;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
