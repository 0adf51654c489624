/*
 * Synthesises BallJump's tap and wall sounds and gathers them with three shared presets in the
 * app's asset cache, where each clip has its own key.
 */
#include "content/minigames/balljump/ball_jump_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::ball_jump_sounds {

using namespace rt::synth;

rt::AudioClipPtr bounce() {
    Signal out = tone({.wave = Waveform::Sine, .seconds = 0.16, .startHz = 330.0f, .endHz = 760.0f, .vibratoHz = 28.0f,
                       .vibratoSemitones = 0.6f});
    // Points are seconds and level: full after 8 ms, half at 90 ms, silent at 0.16 s, where the
    // tone ends, so it stops without a click.
    applyEnvelope(out, {{0, 0}, {0.008f, 1}, {0.09f, 0.5f}, {0.16f, 0}});
    normalize(out, 0.55f);
    return rt::makeClip("bounce", std::move(out));
}

rt::AudioClipPtr wallBump() {
    Signal out = tone({.wave = Waveform::Triangle, .seconds = 0.12, .startHz = 180.0f, .endHz = 120.0f});
    // The quick decay leaves a short thump of the falling tone.
    applyDecay(out, 0.001f, 0.03f);
    normalize(out, 0.6f);
    return rt::makeClip("wallBump", std::move(out));
}

Clips clips(rt::App& app) {
    auto& cache = app.assets();
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("ballJumpMenuIn-v1", [] { return sounds::pickup(4); }),
        .gameOver = cache.clip("ballJumpGameOver-v1", [] { return sounds::lose(3); }),
        .tap = cache.clip("bounce-v1", bounce),
        .wallHit = cache.clip("wallBump-v1", wallBump),
    };
}

}  // namespace content::ball_jump_sounds
