/*
 * Synthesises football's short effects from tones and filtered noise, and hands them out with some
 * shared menu and result sounds as one set. Each recipe builds a Signal, shapes it with envelopes,
 * decays or filters, mixes in further layers where it has them, normalises the sum and moves it
 * into a named clip. The clips function does not run the recipes itself but passes them to the
 * asset cache under their keys.
 */
#include "content/minigames/football/football_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::football_sounds {

using namespace rt::synth;

rt::AudioClipPtr knock() {
    Signal out = tone({.wave = Waveform::Sine, .seconds = 0.09, .startHz = 520.0f, .endHz = 260.0f});
    applyDecay(out, 0.0005f, 0.02f);
    // A fixed seed repeats the same noise on every run, so the knock always sounds alike.
    Rng rng(701);
    Signal tick = noise(NoiseColor::White, 0.02, rng);
    filter(tick, FilterType::BandPass, 2600.0f, 2.0f);
    applyDecay(tick, 0.0003f, 0.004f);
    mixInto(out, tick, 0.4f);
    normalize(out, 0.45f);
    return rt::makeClip("fbKnock", std::move(out));
}

rt::AudioClipPtr whistle() {
    // The blows start at 0 and 0.22 s and last 0.14 and 0.32 s. That leaves a gap of 0.08 s, and
    // the second ends at 0.54 s, inside the 0.6 s laid out here.
    Signal out = silence(0.6);
    for (int i = 0; i < 2; ++i) {
        Signal blow = tone({.wave = Waveform::Sine, .seconds = i ? 0.32 : 0.14, .startHz = 2900.0f, .vibratoHz = 28.0f,
                            .vibratoSemitones = 0.6f});
        applyEnvelope(blow, {{0, 0}, {0.02f, 1}, {0.85f, 0.9f}, {1, 0}});
        mixInto(out, blow, 0.8f, i * 0.22);
    }
    normalize(out, 0.5f);
    return rt::makeClip("fbWhistle", std::move(out));
}

rt::AudioClipPtr cheer() {
    Rng rng(702);
    Signal out = noise(NoiseColor::Pink, 1.4, rng);
    filter(out, FilterType::BandPass, 1200.0f, 0.7f);
    // The last key equals the noise's length, so the roar fades out just as the clip ends.
    applyEnvelope(out, {{0, 0}, {0.12f, 1}, {0.7f, 0.8f}, {1.4f, 0}});
    Signal blow = tone({.wave = Waveform::Sine, .seconds = 0.5, .startHz = 2900.0f, .vibratoHz = 28.0f, .vibratoSemitones = 0.6f});
    applyEnvelope(blow, {{0, 0}, {0.02f, 1}, {0.45f, 0.9f}, {0.5f, 0}});
    mixInto(out, blow, 0.35f);
    normalize(out, 0.6f);
    return rt::makeClip("fbCheer", std::move(out));
}

rt::AudioClipPtr groan() {
    Rng rng(703);
    Signal out = noise(NoiseColor::Pink, 1.1, rng);
    filterSweep(out, FilterType::BandPass, 900.0f, 350.0f, 0.8f);
    applyEnvelope(out, {{0, 0}, {0.1f, 1}, {0.6f, 0.7f}, {1.1f, 0}});
    normalize(out, 0.5f);
    return rt::makeClip("fbGroan", std::move(out));
}

// The initialisers must keep the order in which Clips declares its fields.
Clips clips(rt::App& app) {
    auto& cache = app.assets();
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("fbWhistle-v1", whistle),
        .gameOver = cache.clip("lose-v1", [] { return sounds::lose(); }),
        .gameWon = cache.clip("jingle-v1", [] { return sounds::jingle(); }),
        .goalGood = cache.clip("fbCheer-v1", cheer),
        .goalBad = cache.clip("fbGroan-v1", groan),
        .collision = cache.clip("fbKnock-v1", knock),
    };
}

}  // namespace content::football_sounds
