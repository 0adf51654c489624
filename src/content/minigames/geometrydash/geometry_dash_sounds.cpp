/*
 * Synthesises the mini-game's effects in code. The recipes shape tones or noise with envelopes and
 * filters, mix the layers, then normalise and wrap the signal as a named clip. The clips()
 * function passes them to the app's asset cache as builders and adds two shared presets, so
 * callers get the whole set from one call.
 */
#include "content/minigames/geometrydash/geometry_dash_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::geometry_dash_sounds {

using namespace rt::synth;

rt::AudioClipPtr jump() {
    Signal out = tone({.wave = Waveform::Square, .seconds = 0.13, .startHz = 330.0f, .endHz = 880.0f, .pulseWidth = 0.3f});
    applyDecay(out, 0.002f, 0.05f);
    onePoleLowPass(out, 5000.0f);
    // Levelling comes after the decay and filter, which both change the peak it works from.
    normalize(out, 0.45f);
    return rt::makeClip("gdJump", std::move(out));
}

rt::AudioClipPtr groundLanding() {
    // The fixed seed gives the same noise each time the clip is built.
    Rng rng(501);
    Signal out = tone({.wave = Waveform::Sine, .seconds = 0.12, .startHz = 150.0f, .endHz = 70.0f});
    applyDecay(out, 0.001f, 0.03f);
    Signal tick = noise(NoiseColor::White, 0.03, rng);
    filter(tick, FilterType::BandPass, 3200.0f, 1.5f);
    applyDecay(tick, 0.0005f, 0.006f);
    mixInto(out, tick, 0.35f);
    normalize(out, 0.5f);
    return rt::makeClip("gdLanding", std::move(out));
}

rt::AudioClipPtr diamondCollect() {
    Signal out = silence(0.5);
    const float notes[] = {1318.5f, 1760.0f, 2217.5f, 2637.0f};
    for (int i = 0; i < 4; ++i) {
        Signal note = tone({.wave = Waveform::Triangle, .seconds = 0.35, .startHz = notes[i]});
        Signal bell = tone({.wave = Waveform::Sine, .seconds = 0.35, .startHz = notes[i] * 3.0f});
        mixInto(note, bell, 0.2f);
        applyDecay(note, 0.002f, 0.09f);
        // Note i starts 0.045 s after the one before and is 0.12 quieter: the last enters at 0.135
        // s with gain 0.64 and ends at 0.485 s, inside the 0.5 s buffer.
        mixInto(out, note, 1.0f - i * 0.12f, 0.045 * i);
    }
    fadeOut(out, 0.08f);
    normalize(out, 0.65f);
    return rt::makeClip("gdDiamond", std::move(out));
}

rt::AudioClipPtr death() {
    Rng rng(502);
    Signal out = noise(NoiseColor::White, 0.6, rng);
    filterSweep(out, FilterType::LowPass, 7000.0f, 300.0f, 1.2f);
    applyDecay(out, 0.001f, 0.12f);
    Signal buzz = tone({.wave = Waveform::Saw, .seconds = 0.5, .startHz = 420.0f, .endHz = 55.0f});
    applyDecay(buzz, 0.002f, 0.16f);
    onePoleLowPass(buzz, 2500.0f);
    // The buzz is mixed in before the soft clip, so crunch and buzz distort together.
    mixInto(out, buzz, 0.6f);
    softClip(out, 1.6f);
    normalize(out, 0.8f);
    return rt::makeClip("gdDeath", std::move(out));
}

rt::AudioClipPtr startChord() {
    Signal out = silence(0.7);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) {
        Signal note = tone({.wave = Waveform::Square, .seconds = 0.4, .startHz = notes[i], .pulseWidth = 0.25f});
        applyDecay(note, 0.003f, 0.12f);
        onePoleLowPass(note, 4000.0f);
        // The last note starts at 0.21 s and ends at 0.61 s, within the 0.7 s buffer.
        mixInto(out, note, 0.8f, 0.07 * i);
    }
    fadeOut(out, 0.1f);
    normalize(out, 0.5f);
    return rt::makeClip("gdStart", std::move(out));
}

Clips clips(rt::App& app) {
    auto& cache = app.assets();
    // Keys without the gd prefix name the shared presets.
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("gdStart-v1", startChord),
        .gameOver = cache.clip("lose-v1", [] { return sounds::lose(); }),
        .diamondCollect = cache.clip("gdDiamond-v1", diamondCollect),
        .jump = cache.clip("gdJump-v1", jump),
        .groundLanding = cache.clip("gdLanding-v1", groundLanding),
        .death = cache.clip("gdDeath-v1", death),
    };
}

}  // namespace content::geometry_dash_sounds
