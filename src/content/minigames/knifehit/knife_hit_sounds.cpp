/*
 * Builds KnifeHit's two hit sounds from layered noise and tones, each layer with its own decay,
 * and takes the others from shared presets. clips() passes a key and a recipe to the asset cache,
 * so a recipe runs when its key has no clip yet.
 */
#include "content/minigames/knifehit/knife_hit_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::knife_hit_sounds {

using namespace rt::synth;

// Filtered noise gives the bite and a sine falling from 210 to 120 Hz gives the weight. The fixed
// seed makes the noise the same on every run.
rt::AudioClipPtr goodHit() {
    Rng rng(801);
    Signal out = noise(NoiseColor::Pink, 0.14, rng);
    filter(out, FilterType::BandPass, 1100.0f, 1.4f);
    applyDecay(out, 0.0005f, 0.025f);
    Signal body = tone({.wave = Waveform::Sine, .seconds = 0.16, .startHz = 210.0f, .endHz = 120.0f});
    applyDecay(body, 0.001f, 0.04f);
    mixInto(out, body, 1.0f);
    normalize(out, 0.85f);
    return rt::makeClip("goodHit", std::move(out));
}

rt::AudioClipPtr badHit() {
    Rng rng(802);
    Signal out = silence(0.7);
    const float partials[] = {1240.0f, 1790.0f, 2960.0f, 4100.0f};
    // Higher partials are quieter and die sooner, as in struck metal: the first has gain 1 and
    // decay 0.18, the fourth 0.4 and 0.09.
    for (int i = 0; i < 4; ++i) {
        Signal ring = tone({.wave = Waveform::Sine, .seconds = 0.7, .startHz = partials[i]});
        applyDecay(ring, 0.0005f, 0.18f - 0.03f * static_cast<float>(i));
        mixInto(out, ring, 1.0f - 0.2f * static_cast<float>(i));
    }
    Signal strike = noise(NoiseColor::White, 0.03, rng);
    filter(strike, FilterType::HighPass, 3000.0f);
    applyDecay(strike, 0.0002f, 0.008f);
    mixInto(out, strike, 0.8f);
    fadeOut(out, 0.1f);
    normalize(out, 0.7f);
    return rt::makeClip("badHit", std::move(out));
}

Clips clips(rt::App& app) {
    auto& cache = app.assets();
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("knifeMenuIn-v1", [] { return sounds::jingle(1); }),
        .knifeThrow = cache.clip("knifeThrow-v1", [] { return sounds::whoosh(1); }),
        .goodHit = cache.clip("goodHit-v1", goodHit),
        .badHit = cache.clip("badHit-v1", badHit),
        .gameOver = cache.clip("knifeGameOver-v1", [] { return sounds::lose(2); }),
    };
}

}  // namespace content::knife_hit_sounds
