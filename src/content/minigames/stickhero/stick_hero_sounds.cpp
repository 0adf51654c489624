/*
 * Synthesises the game's sound effects and hands them out as one set through clips(). Each local
 * recipe builds a signal, shapes its decay, mixes in further layers and normalises last, since
 * mixing changes the peak. The noise generators have fixed seeds, so a recipe gives the same sound
 * whenever it runs.
 */
#include "content/minigames/stickhero/stick_hero_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::stick_hero_sounds {

using namespace rt::synth;

rt::AudioClipPtr stickFallen() {
    Rng rng(401);
    Signal out = noise(NoiseColor::Pink, 0.12, rng);
    filter(out, FilterType::BandPass, 1500.0f, 2.0f);
    applyDecay(out, 0.0008f, 0.018f);
    Signal knock = tone({.wave = Waveform::Sine, .seconds = 0.12, .startHz = 190.0f, .endHz = 110.0f});
    applyDecay(knock, 0.001f, 0.035f);
    mixInto(out, knock, 0.9f);
    normalize(out, 0.8f);
    return rt::makeClip("stickFallen", std::move(out));
}

rt::AudioClipPtr diamondWon() {
    Signal out = silence(0.7);
    const float notes[] = {1567.98f, 2093.0f, 2637.02f};
    // Notes start at 0, 0.06 and 0.12 s, each 0.15 quieter than the one before; the last ends at
    // 0.67 s, inside the 0.7 s buffer. The overtone goes in before the decay so that both die away
    // together.
    for (int i = 0; i < 3; ++i) {
        Signal note = tone({.wave = Waveform::Sine, .seconds = 0.55, .startHz = notes[i]});
        Signal overtone = tone({.wave = Waveform::Sine, .seconds = 0.55, .startHz = notes[i] * 2.76f});
        mixInto(note, overtone, 0.18f);
        applyDecay(note, 0.002f, 0.14f);
        mixInto(out, note, 1.0f - i * 0.15f, 0.06 * i);
    }
    fadeOut(out, 0.1f);
    normalize(out, 0.7f);
    return rt::makeClip("diamondWon", std::move(out));
}

rt::AudioClipPtr fallingWhistle() {
    Signal out = tone({.wave = Waveform::Sine, .seconds = 0.95, .startHz = 1300.0f, .endHz = 240.0f, .vibratoHz = 7.0f,
                       .vibratoSemitones = 0.35f});
    // Runs at half the main tone's frequency from start to end, an octave below it.
    Signal breath = tone({.wave = Waveform::Triangle, .seconds = 0.95, .startHz = 650.0f, .endHz = 120.0f});
    mixInto(out, breath, 0.25f);
    applyEnvelope(out, {{0, 0}, {0.04f, 1}, {0.7f, 0.8f}, {0.95f, 0}});
    normalize(out, 0.6f);
    return rt::makeClip("fallingWhistle", std::move(out));
}

rt::AudioClipPtr splash() {
    Rng rng(402);
    Signal out = noise(NoiseColor::Pink, 0.7, rng);
    filterSweep(out, FilterType::LowPass, 5000.0f, 500.0f, 0.9f);
    applyDecay(out, 0.004f, 0.13f);
    // Bubbles start at 0.12, 0.19, 0.26 and 0.33 s, each higher than the last, as the noise dies
    // down.
    for (int i = 0; i < 4; ++i) {
        Signal bubble = tone({.wave = Waveform::Sine, .seconds = 0.08, .startHz = 380.0f + i * 140, .endHz = 900.0f + i * 220});
        applyDecay(bubble, 0.002f, 0.025f);
        mixInto(out, bubble, 0.35f, 0.12 + 0.07 * i);
    }
    fadeOut(out, 0.1f);
    normalize(out, 0.8f);
    return rt::makeClip("splash", std::move(out));
}

// Each string is the key its clip is cached under, so different recipes need different keys. The
// initialisers must keep the order of the fields in Clips.
Clips clips(rt::App& app) {
    auto& cache = app.assets();
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .stickFalling = cache.clip("stickFalling-v1", [] { return sounds::whoosh(2); }),
        .stickFallen = cache.clip("stickFallen-v1", stickFallen),
        .diamondWon = cache.clip("diamondWon-v1", diamondWon),
        .bonusPoint = cache.clip("bonusPoint-v1", [] { return sounds::coin(1); }),
        .gameOver = cache.clip("fallingWhistle-v1", fallingWhistle),
        .dropIntheWater = cache.clip("splash-v1", splash),
    };
}

}  // namespace content::stick_hero_sounds
