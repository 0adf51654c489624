// Sound costs the player could notice. Building every preset happens once at start-up: target
// under 100 ms for the whole set in a release build. Playing a one-shot happens many times a
// frame in a busy scene: target well under a microsecond of bookkeeping per play.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/null/null_audio_device.h"
#include "content/sounds/synth_presets.h"

namespace {

void BM_BuildAllPresets(benchmark::State& state) {
    for (auto _ : state) {
        for (const content::sounds::SoundPreset& preset : content::sounds::soundPresets()) {
            benchmark::DoNotOptimize(preset.make(0));
        }
    }
}
BENCHMARK(BM_BuildAllPresets)->Unit(benchmark::kMillisecond);

void BM_BuildPreset(benchmark::State& state) {
    const content::sounds::SoundPreset& preset = content::sounds::soundPresets()[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(preset.name));
    for (auto _ : state) benchmark::DoNotOptimize(preset.make(0));
}
BENCHMARK(BM_BuildPreset)->DenseRange(0, static_cast<int>(content::sounds::soundPresets().size()) - 1)
    ->Unit(benchmark::kMillisecond);

// The pool's side of a play (slot search, stealing) on the null backend: a full pool of
// one-shots, so every play steals.
void BM_PlayOneShotOnFullPool(benchmark::State& state) {
    rt::NullAudioDevice device;
    const rt::AudioClipPtr clip = rt::makeClip("tick", std::vector<float>(4410, 0.1f));
    for (int i = 0; i < device.voiceCount(); ++i) device.play(clip);
    for (auto _ : state) {
        benchmark::DoNotOptimize(device.play(clip, 0.8f, 1.1f));
        if (device.plays().size() > 4096) device.clearPlays();
    }
}
BENCHMARK(BM_PlayOneShotOnFullPool);

}  // namespace
