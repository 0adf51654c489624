/*
 * Builds three of Stack's clips from oscillators and noise and hands them out, with three shared
 * presets, as one Clips record. Each recipe makes a main layer, mixes the others into it and
 * normalises last, because the peak of the summed layers is not known until then. clips() passes
 * the recipes to the asset cache as callbacks, each under its own key. The fixed Rng seeds give
 * the noise the same samples on each run.
 */
#include "content/minigames/stack/stack_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::stack_sounds {

using namespace rt::synth;

rt::AudioClipPtr stackInPlace() {
    Rng rng(511);
    Signal out = tone({.wave = Waveform::Sine, .seconds = 0.16, .startHz = 420.0f, .endHz = 260.0f});
    applyDecay(out, 0.001f, 0.04f);
    Signal knock = noise(NoiseColor::Pink, 0.05, rng);
    filter(knock, FilterType::BandPass, 2200.0f, 1.5f);
    applyDecay(knock, 0.0005f, 0.012f);
    mixInto(out, knock, 0.7f);
    normalize(out, 0.8f);
    return rt::makeClip("stackInPlace", std::move(out));
}

rt::AudioClipPtr rightInCenter() {
    Signal out = silence(0.8);
    const float notes[] = {1318.5f, 1975.5f};
    for (int i = 0; i < 2; ++i) {
        Signal bell = tone({.wave = Waveform::Sine, .seconds = 0.7, .startHz = notes[i]});
        Signal partial = tone({.wave = Waveform::Sine, .seconds = 0.7, .startHz = notes[i] * 2.4f});
        mixInto(bell, partial, 0.25f);
        applyDecay(bell, 0.002f, 0.2f);
        // The second note enters 0.05 s after the first at gain 0.75, so its 0.7 s end at 0.75 s,
        // inside the 0.8 s buffer.
        mixInto(out, bell, 1.0f - i * 0.25f, 0.05 * i);
    }
    fadeOut(out, 0.1f);
    normalize(out, 0.7f);
    return rt::makeClip("rightInCenter", std::move(out));
}

rt::AudioClipPtr stackFallen() {
    Rng rng(512);
    Signal out = noise(NoiseColor::Pink, 0.6, rng);
    filterSweep(out, FilterType::BandPass, 2400.0f, 300.0f, 2.0f);
    applyEnvelope(out, {{0, 0}, {0.05f, 0.8f}, {0.45f, 0.5f}, {0.6f, 0}});
    Signal thud = tone({.wave = Waveform::Sine, .seconds = 0.2, .startHz = 120.0f, .endHz = 60.0f});
    applyDecay(thud, 0.002f, 0.06f);
    // Starting at 0.4 s, the 0.2 s thud ends at 0.6 s, together with the sweep.
    mixInto(out, thud, 0.9f, 0.4);
    normalize(out, 0.75f);
    return rt::makeClip("stackFallen", std::move(out));
}

Clips clips(rt::App& app) {
    auto& cache = app.assets();
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("stackMenuIn-v1", [] { return sounds::jingle(3); }),
        .stackInPlace = cache.clip("stackInPlace-v1", stackInPlace),
        .rightInCenter = cache.clip("rightInCenter-v1", rightInCenter),
        .stackFallen = cache.clip("stackFallen-v1", stackFallen),
        .gameOver = cache.clip("stackGameOver-v1", [] { return sounds::lose(1); }),
    };
}

}  // namespace content::stack_sounds
