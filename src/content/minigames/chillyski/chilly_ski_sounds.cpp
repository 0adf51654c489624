/*
 * Synthesises ChillySki's effects from noise and tones and hands them out as one set of clips.
 * Each generator shapes a raw signal with filters and envelopes, sets its level with normalize as
 * the last step, and moves the samples into a named clip. The clips function pairs these
 * generators, and shared presets for the menu and reward sounds, with keys in the app's asset
 * cache.
 */
#include "content/minigames/chillyski/chilly_ski_sounds.h"

#include <cmath>

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::chilly_ski_sounds {

using namespace rt::synth;

rt::AudioClipPtr skiLoop() {
    constexpr double seconds = 2;
    constexpr double overlap = 0.25;
    // The generator is local and seeded with a constant, so the hiss does not depend on which
    // other sounds were made first.
    Rng rng(1101);
    // A quarter second more than the loop is made; that surplus is the material for the crossfade
    // below.
    Signal hiss = noise(NoiseColor::Pink, seconds + overlap, rng);
    filter(hiss, FilterType::BandPass, 2400.0f, 0.8f);
    onePoleLowPass(hiss, 5000.0f);
    // A slow swell, four to the loop, so it breathes like skis on an uneven slope.
    for (size_t i = 0; i < hiss.size(); ++i) {
        // The gain moves between 0.5 and 1. At 2 / seconds it makes one swing a second, so two
        // whole swings fit the loop and the surplus after second 2 has the same gain as the head
        // it is mixed into. A rate that did not fit a whole number of times would upset that
        // match.
        const double t = static_cast<double>(i) / rt::audio::kSampleRate;
        hiss[i] *= static_cast<float>(0.75 + 0.25 * std::sin(t * 2 * 3.14159265 * 2 / seconds));
    }
    // The tail is folded back over the head with a crossfade, so the loop has no seam.
    const size_t length = static_cast<size_t>(seconds * rt::audio::kSampleRate);
    const size_t fold = hiss.size() - length;
    Signal out(hiss.begin(), hiss.begin() + static_cast<std::ptrdiff_t>(length));
    for (size_t i = 0; i < fold; ++i) {
        // At i = 0 the weight t is 0, so the first sample is hiss[length], the one that followed
        // the loop's last sample hiss[length - 1]. By the end of the fold the original head has
        // taken over.
        const float t = static_cast<float>(i) / static_cast<float>(fold);
        out[i] = out[i] * t + hiss[length + i] * (1 - t);
    }
    normalize(out, 0.35f);
    return rt::makeClip("skiLoop", std::move(out));
}

rt::AudioClipPtr skiTurn() {
    Rng rng(1102);
    Signal out = noise(NoiseColor::White, 0.22, rng);
    filterSweep(out, FilterType::BandPass, 1200.0f, 5200.0f, 1.4f);
    // The last envelope point lies at the noise's full length, 0.22 s, so the swish ends at
    // silence; change the two together.
    applyEnvelope(out, {{0, 0}, {0.03f, 1}, {0.12f, 0.6f}, {0.22f, 0}});
    normalize(out, 0.55f);
    return rt::makeClip("skiTurn", std::move(out));
}

rt::AudioClipPtr collision() {
    Rng rng(1103);
    Signal out = tone({.wave = Waveform::Sine, .seconds = 0.3, .startHz = 140.0f, .endHz = 55.0f});
    applyDecay(out, 0.002f, 0.08f);
    Signal crunch = noise(NoiseColor::Pink, 0.45, rng);
    filterSweep(crunch, FilterType::LowPass, 4000.0f, 600.0f);
    applyDecay(crunch, 0.004f, 0.12f);
    // The crunch enters 10 ms after the thump, so the low hit is heard first.
    mixInto(out, crunch, 0.7f, 0.01);
    normalize(out, 0.9f);
    return rt::makeClip("skiCrash", std::move(out));
}

Clips clips(rt::App& app) {
    auto& cache = app.assets();
    // Designated initialisers must follow the order of the fields in Clips. The key "buttonTap-v1"
    // is also used by CubeEscape's clips, so both must go on making the same sound under it.
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("skiMenuIn-v1", [] { return sounds::jingle(3); }),
        .gameOver = cache.clip("skiGameOver-v1", [] { return sounds::lose(1); }),
        .skiLoop = cache.clip("skiLoop-v1", skiLoop),
        .skiTurn = cache.clip("skiTurn-v1", skiTurn),
        .collision = cache.clip("skiCrash-v1", collision),
        .bonusPoint = cache.clip("skiCoin-v1", [] { return sounds::coin(2); }),
        .diamondWon = cache.clip("skiDiamond-v1", [] { return sounds::pickup(1); }),
    };
}

}  // namespace content::chilly_ski_sounds
