// The cost of a frame of the runtime core, and the heap allocations it makes once settled.
//
//   BM_UpdateFrame       10,000 objects, one updating component each. Target: under 1 ms a frame.
//   BM_SequenceFrame     10,000 live timed sequences advancing one frame (arg 0: every one resumes
//                        each frame; arg 1: scaled waits, most only checked). Target: under 1 ms.
//   BM_DelayedCallFrame  1,000 repeating delayed calls, every one due each frame.
//
// Each reports "allocsPerFrame": operator new calls inside App::step once the frame has settled.
// Expected: 0 (no per-frame heap allocation in the hot paths).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "alloc_counter.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/core/component.h"

namespace {

constexpr double kFrame = 1.0 / 60;  // seconds
constexpr int kWarmUpFrames = 10;

// One frame per iteration; reports the allocations made inside the frames.
void runFrames(benchmark::State& state, rt::App& app) {
    for (int i = 0; i < kWarmUpFrames; ++i) app.step(kFrame);
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = bench::allocationsSoFar();
        app.step(kFrame);
        allocations += bench::allocationsSoFar() - before;
    }
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Turns a little every frame, as a spinning prop would.
class Spinner : public rt::Component {
public:
    float angle = 0;  // degrees

protected:
    void update() override { angle += 90.0f * static_cast<float>(app().clock().deltaTime()); }
};

void BM_UpdateFrame(benchmark::State& state) {
    rt::App app{rt::headlessOptions()};
    for (int i = 0; i < 10000; ++i) app.scene().createObject("Prop").addComponent<Spinner>();
    runFrames(state, app);
}
BENCHMARK(BM_UpdateFrame)->Unit(benchmark::kMicrosecond);

class Host : public rt::Component {};

rt::Sequence everyFrame(int* ticks) {
    for (;;) {
        co_await rt::nextFrame();
        ++*ticks;
    }
}

rt::Sequence everyFewSeconds(int* ticks, double period) {
    for (;;) {
        co_await rt::seconds(period);
        ++*ticks;
    }
}

void BM_SequenceFrame(benchmark::State& state) {
    rt::App app{rt::headlessOptions()};
    int ticks = 0;
    const bool scaled = state.range(0) == 1;
    // 100 owners with 100 sequences each, so the frame cost is the sequences'.
    for (int owner = 0; owner < 100; ++owner) {
        Host& host = app.scene().createObject("Host").addComponent<Host>();
        for (int i = 0; i < 100; ++i) {
            if (scaled) host.startSequence(everyFewSeconds(&ticks, 0.1 + 0.01 * (i % 10)));
            else host.startSequence(everyFrame(&ticks));
        }
    }
    runFrames(state, app);
    benchmark::DoNotOptimize(ticks);
    state.counters["sequences"] = static_cast<double>(app.sequences().count());
}
BENCHMARK(BM_SequenceFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

class Blinker : public rt::Component {
public:
    Blinker() { bind("Blink", &Blinker::blink); }
    void blink() { ++blinks; }
    int blinks = 0;
};

void BM_DelayedCallFrame(benchmark::State& state) {
    rt::App app{rt::headlessOptions()};
    for (int i = 0; i < 1000; ++i) {
        Blinker& b = app.scene().createObject("Light").addComponent<Blinker>();
        b.invokeRepeating("Blink", 0, kFrame);
    }
    runFrames(state, app);
    state.counters["calls"] = static_cast<double>(app.delayedCalls().count());
}
BENCHMARK(BM_DelayedCallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
