/*
 * Synthesises CubeEscape's effects from swept tones, filtered noise and decays, and returns them
 * as one set of clips. Layered sounds are mixed before normalize, so the level given there holds
 * for the finished mix. The clips function ties the generators and a few shared presets to keys in
 * the app's asset cache.
 */
#include "content/minigames/cubeescape/cube_escape_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::cube_escape_sounds {

using namespace rt::synth;

rt::AudioClipPtr tap() {
    // Falling from 1100 to 700 Hz within 70 ms, and decaying far faster than that, the tone is
    // heard as a tick rather than a note.
    Signal out = tone({.wave = Waveform::Triangle, .seconds = 0.07, .startHz = 1100.0f, .endHz = 700.0f});
    applyDecay(out, 0.001f, 0.018f);
    normalize(out, 0.6f);
    return rt::makeClip("cubeTap", std::move(out));
}

rt::AudioClipPtr cutOff() {
    Rng rng(1201);
    Signal out = noise(NoiseColor::White, 0.16, rng);
    filterSweep(out, FilterType::BandPass, 6000.0f, 900.0f, 2.0f);
    applyEnvelope(out, {{0, 0}, {0.01f, 1}, {0.16f, 0}});
    // A quiet falling saw under the noise gives the slice a pitched edge; at a gain of 0.25 it
    // stays behind the hiss.
    Signal edge = tone({.wave = Waveform::Saw, .seconds = 0.1, .startHz = 900.0f, .endHz = 300.0f});
    applyDecay(edge, 0.001f, 0.03f);
    mixInto(out, edge, 0.25f);
    normalize(out, 0.7f);
    return rt::makeClip("cubeCut", std::move(out));
}

rt::AudioClipPtr perfect() {
    // The length has to hold the last note: it starts at 0.075 s and lasts 0.7 s, so it ends at
    // 0.775 s, inside the 0.8 s.
    Signal out = silence(0.8);
    // C6, E6, G6 and C7, a C major chord closed by its octave.
    const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    for (int i = 0; i < 4; ++i) {
        Signal note = tone({.wave = Waveform::Sine, .seconds = 0.7, .startHz = notes[i]});
        applyDecay(note, 0.002f, 0.2f);
        // Each note starts 25 ms after the one before, a quick strum. Four notes at 0.8 could add
        // up to well over full scale, which the normalize below brings back to 0.7.
        mixInto(out, note, 0.8f, 0.025 * i);
    }
    fadeOut(out, 0.1f);
    normalize(out, 0.7f);
    return rt::makeClip("cubePerfect", std::move(out));
}

rt::AudioClipPtr fall() {
    Signal out = tone({.wave = Waveform::Sine, .seconds = 0.7, .startHz = 520.0f, .endHz = 90.0f});
    // The envelope's last point matches the tone's 0.7 s, so the fall dies away to nothing instead
    // of being cut short.
    applyEnvelope(out, {{0, 0}, {0.01f, 1}, {0.5f, 0.6f}, {0.7f, 0}});
    Signal thud = tone({.wave = Waveform::Sine, .seconds = 0.25, .startHz = 110.0f, .endHz = 50.0f});
    applyDecay(thud, 0.002f, 0.07f);
    mixInto(out, thud, 0.9f);
    normalize(out, 0.8f);
    return rt::makeClip("cubeFall", std::move(out));
}

Clips clips(rt::App& app) {
    auto& cache = app.assets();
    // The initialisers keep the order of the fields in Clips, as the language demands. The fall
    // serves as the game-over sound.
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("cubeMenuIn-v1", [] { return sounds::jingle(5); }),
        .gameOver = cache.clip("cubeFall-v1", fall),
        .tap = cache.clip("cubeTap-v1", tap),
        .cutOff = cache.clip("cubeCut-v1", cutOff),
        .perfect = cache.clip("cubePerfect-v1", perfect),
        .diamond = cache.clip("cubeDiamond-v1", [] { return sounds::pickup(2); }),
    };
}

}  // namespace content::cube_escape_sounds
