// A frame of the weapon stage at its busiest: the machine pistol (thirty rounds, the fastest
// body-driven weapon, with its laser, shells and muzzle flash) firing flat out in automatic mode,
// the trigger pulled again every other frame, on the real main scene at 1280x720, drawn on the
// null device. Targets: under 0.8 ms of CPU a frame and no heap allocation a frame once the
// first second has gone by; the draw calls and vertices of a frame are quoted as counters.
//
// The whole frame is timed: input, the stage and the weapon's components, the sequences of the
// shots, the particles, the body shake, the sounds on the null device and the drawing (the
// scene renderer's batching and the device's merge).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "alloc_counter.h"
#include "app/harness.h"
#include "content/main/main_scene.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/render/render_device.h"
#include "runtime/render/scene_renderer.h"
#include "shell/the_game.h"
#include "weapons/body_control.h"
#include "weapons/control4.h"

namespace {

constexpr int settleFrames = 60;    // the first second, when pools and buffers find their size
// The null sound device keeps a record of every play (a test aid, not the game) that grows to
// 8192 entries; fired this fast it gets there in about a minute and a half, so the measuring
// starts after that, and what it counts is the game's own.
constexpr int recordFillFrames = 100 * 60;
constexpr int width = 1280, height = 720;

// The main scene with the weapon at `position` on its stage in automatic mode, made ready to
// fire by the keys given (a magazine in, a slide racked, the safety off).
struct Stage {
    rt::App app{rt::headlessOptions()};
    app::Harness harness{app};
    rt::SceneRenderer renderer;
    int frame = 0;

    Stage(int position, std::initializer_list<rt::Key> readying) {
        app.setRenderer([this] {
            rt::RenderDevice& device = app.graphics();
            device.beginFrame(width, height);
            renderer.render(app.scene(), device, {0, 0, float(width), float(height)});
            device.endFrame();
        });
        app.prefs().setInt("upaliMGames", 0);
        app.prefs().setInt("gunUnlocked" + std::to_string(position), 1);
        content::registerMainScene(app, 1);
        app.startScene("mainScene");
        harness.advance(1.2);
        harness.tapObject("Splash");
        harness.advance(1.5);
        auto& game = shell::_TheGame::statics(app);
        game.ToyInt = position + 1;
        game.MenuInt = 2;
        game.changeMenu = true;
        game.autoB = true;
        harness.advance(1.5);
        for (rt::Key key : readying) {
            harness.key(key);
            harness.advance(0.5);
        }
    }

    // The trigger goes down on one frame and up on the next, as fast as a finger on auto.
    void step() {
        if (frame++ % 2 == 0) app.input().keyDown(rt::Key::Space);
        else app.input().keyUp(rt::Key::Space);
        app.step(app::Harness::frameSeconds);
    }

    // Fires through the settling frames, then times a frame per iteration; `rounds` reads the
    // weapon's counter, which the shots a second are taken from.
    template <typename Rounds> void measure(benchmark::State& state, Rounds rounds) {
        for (int i = 0; i < settleFrames + recordFillFrames; ++i) step();
        const int before = rounds();
        uint64_t allocations = 0;
        for (auto _ : state) {
            const uint64_t start = bench::allocationsSoFar();
            step();
            allocations += bench::allocationsSoFar() - start;
        }
        const auto& stats = app.graphics().lastFrameStats();
        state.counters["allocsPerFrame"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        state.counters["drawCalls"] = stats.drawCalls;
        state.counters["vertices"] = stats.vertices;
        state.counters["shotsPerSecond"] = benchmark::Counter(
            static_cast<double>(before - rounds()) / (static_cast<double>(state.iterations()) * app::Harness::frameSeconds));
    }
};

constexpr int machinePistol = 18;  // its carousel position

void BM_WeaponStageFiring(benchmark::State& state) {
    Stage stage(machinePistol, {rt::Key::R, rt::Key::E, rt::Key::Q});
    // Rounds enough for the whole run, so no reload interrupts the firing.
    int& rounds = weapons::BodyControl::statics(stage.app).bulletNum;
    rounds = 1 << 30;
    stage.measure(state, [&] { return rounds; });
}
BENCHMARK(BM_WeaponStageFiring)->Unit(benchmark::kMicrosecond);

// The same for the busiest firearm controller's weapon: the heavy rifle (control4) with its
// bursts of fire and smoke, its lightning-free muzzle and the launcher's counter, fired flat out.
constexpr int heavyRifle = 15;

void BM_FirearmStageFiring(benchmark::State& state) {
    Stage stage(heavyRifle, {rt::Key::R, rt::Key::Q});
    auto* gun = stage.app.scene().find("Weapon15(Clone)")->getComponent<weapons::control4>();
    gun->brojMetaka = 1 << 30;
    stage.measure(state, [&] { return gun->brojMetaka; });
}
BENCHMARK(BM_FirearmStageFiring)->Unit(benchmark::kMicrosecond);

}  // namespace
