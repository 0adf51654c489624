/*
 * Synthesises the gulp, crunch and ping of the snake game and collects them with four preset
 * sounds. Layers are shaped separately before mixing, so each can die away at its own speed, and
 * normalizing comes last to fix the loudness of the sum. clips() supplies the cache with a key and
 * a maker per sound.
 */
#include "content/minigames/snakevsblock/snake_vs_block_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::snake_vs_block_sounds {

using namespace rt::synth;

rt::AudioClipPtr gulp() {
    Signal out = tone({.wave = Waveform::Sine, .seconds = 0.12, .startHz = 420.0f, .endHz = 1100.0f});
    applyDecay(out, 0.002f, 0.04f);
    Signal body = tone({.wave = Waveform::Triangle, .seconds = 0.12, .startHz = 210.0f, .endHz = 550.0f});
    applyDecay(body, 0.002f, 0.03f);
    mixInto(out, body, 0.4f);
    normalize(out, 0.5f);
    return rt::makeClip("svbGulp", std::move(out));
}

rt::AudioClipPtr crunch() {
    // The fixed seed keeps the crunch identical from run to run.
    Rng rng(601);
    Signal out = noise(NoiseColor::White, 0.06, rng);
    filter(out, FilterType::BandPass, 1800.0f, 1.2f);
    applyDecay(out, 0.0005f, 0.012f);
    Signal knock = tone({.wave = Waveform::Square, .seconds = 0.05, .startHz = 160.0f, .endHz = 90.0f, .pulseWidth = 0.35f});
    applyDecay(knock, 0.001f, 0.012f);
    onePoleLowPass(knock, 2000.0f);
    mixInto(out, knock, 0.5f);
    normalize(out, 0.45f);
    return rt::makeClip("svbCrunch", std::move(out));
}

rt::AudioClipPtr ping() {
    Signal out = silence(0.4);
    for (int i = 0; i < 2; ++i) {
        Signal note = tone({.wave = Waveform::Sine, .seconds = 0.3, .startHz = i ? 1567.98f : 1174.66f});
        // The overtone is an octave up, at twice the note's frequency: 2349.32 Hz over 1174.66.
        Signal overtone = tone({.wave = Waveform::Sine, .seconds = 0.3, .startHz = (i ? 1567.98f : 1174.66f) * 2.0f});
        mixInto(note, overtone, 0.25f);
        applyDecay(note, 0.002f, 0.08f);
        // The second note enters at 0.06 seconds and ends at 0.36, inside the 0.4 seconds of
        // silence prepared above. Longer notes or a later entry need a longer buffer.
        mixInto(out, note, 0.9f, 0.06 * i);
    }
    fadeOut(out, 0.05f);
    normalize(out, 0.6f);
    return rt::makeClip("svbPing", std::move(out));
}

Clips clips(rt::App& app) {
    // A key has to stand for one sound, since whatever is cached under it is what comes back.
    auto& cache = app.assets();
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("pickup-v1", [] { return sounds::pickup(); }),
        .gameOver = cache.clip("lose-v1", [] { return sounds::lose(); }),
        .diamondWon = cache.clip("jingle-v1", [] { return sounds::jingle(); }),
        .ballCollected = cache.clip("svbGulp-v1", gulp),
        .obstacleHit = cache.clip("svbCrunch-v1", crunch),
        .pointWon = cache.clip("svbPing-v1", ping),
    };
}

}  // namespace content::snake_vs_block_sounds
