/*
 * Synthesises the two sounds made here from oscillators and noise, and hands them out with three
 * preset sounds as one Clips value. Each maker layers or filters its signal, shapes it over time
 * and normalizes last, so the mix sets the balance and the final step the loudness. Nothing is
 * synthesised until clips() asks the app's asset cache for a key.
 */
#include "content/minigames/pong/pong_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::pong_sounds {

using namespace rt::synth;

rt::AudioClipPtr paddleHit() {
    Signal out = tone({.wave = Waveform::Sine, .seconds = 0.14, .startHz = 1046.5f, .endHz = 880.0f});
    Signal body = tone({.wave = Waveform::Triangle, .seconds = 0.14, .startHz = 523.25f});
    mixInto(out, body, 0.45f);
    applyDecay(out, 0.001f, 0.04f);
    // A fixed seed gives the same noise, and so the same click, on every run.
    Rng rng(481);
    Signal tick = noise(NoiseColor::White, 0.01, rng);
    filter(tick, FilterType::HighPass, 3000.0f);
    applyDecay(tick, 0.0005f, 0.003f);
    mixInto(out, tick, 0.35f);
    normalize(out, 0.7f);
    return rt::makeClip("paddleHit", std::move(out));
}

rt::AudioClipPtr ballLost() {
    Signal out = tone({.wave = Waveform::Square, .seconds = 0.45, .startHz = 392.0f, .endHz = 110.0f, .pulseWidth = 0.3f});
    filter(out, FilterType::LowPass, 1800.0f);
    applyEnvelope(out, {{0, 0}, {0.01f, 1}, {0.3f, 0.7f}, {0.45f, 0}});
    normalize(out, 0.55f);
    return rt::makeClip("ballLost", std::move(out));
}

Clips clips(rt::App& app) {
    auto& cache = app.assets();
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("pongMenuIn-v1", [] { return sounds::pickup(2); }),
        .gameOver = cache.clip("pongGameOver-v1", [] { return sounds::lose(1); }),
        .collision = cache.clip("paddleHit-v1", paddleHit),
        .lifeLost = cache.clip("ballLost-v1", ballLost),
    };
}

}  // namespace content::pong_sounds
