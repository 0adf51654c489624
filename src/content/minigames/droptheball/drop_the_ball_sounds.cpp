/*
 * Synthesises the game's sound clips from tones and filtered noise and hands them out as one set.
 * The three recipes here layer a main sound with a second one, shape both with a decay and level
 * the mix last; the other clips come from shared presets. The clips function ties each recipe to a
 * cache key.
 */
#include "content/minigames/droptheball/drop_the_ball_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::drop_the_ball_sounds {

using namespace rt::synth;

rt::AudioClipPtr bonk() {
    Signal out = tone({.wave = Waveform::Sine, .seconds = 0.16, .startHz = 420.0f, .endHz = 190.0f});
    applyDecay(out, 0.001f, 0.045f);
    // Runs an octave above the first tone from start to end, 840 to 380 against 420 to 190, and
    // decays faster, so the brightness goes first.
    Signal body = tone({.wave = Waveform::Triangle, .seconds = 0.1, .startHz = 840.0f, .endHz = 380.0f});
    applyDecay(body, 0.001f, 0.02f);
    mixInto(out, body, 0.4f);
    normalize(out, 0.7f);
    return rt::makeClip("ballBonk", std::move(out));
}

rt::AudioClipPtr pop() {
    // A fixed seed gives the same noise on each run.
    Rng rng(1301);
    Signal out = noise(NoiseColor::White, 0.08, rng);
    filter(out, FilterType::HighPass, 1800.0f);
    applyDecay(out, 0.0005f, 0.012f);
    Signal ring = tone({.wave = Waveform::Sine, .seconds = 0.3, .startHz = 900.0f, .endHz = 1800.0f});
    applyDecay(ring, 0.002f, 0.07f);
    mixInto(out, ring, 0.6f, 0.01);
    normalize(out, 0.75f);
    return rt::makeClip("ballPop", std::move(out));
}

rt::AudioClipPtr knock() {
    Rng rng(1302);
    Signal out = noise(NoiseColor::Pink, 0.06, rng);
    filter(out, FilterType::BandPass, 900.0f, 3.0f);
    applyDecay(out, 0.0005f, 0.012f);
    Signal tock = tone({.wave = Waveform::Sine, .seconds = 0.08, .startHz = 600.0f, .endHz = 450.0f});
    applyDecay(tock, 0.001f, 0.02f);
    mixInto(out, tock, 0.8f);
    // Levelled after mixing, because adding the layers changes the peak.
    normalize(out, 0.5f);
    return rt::makeClip("wallKnock", std::move(out));
}

Clips clips(rt::App& app) {
    auto& cache = app.assets();
    // Clips are found by key, so two different recipes must not share one.
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("dropMenuIn-v1", [] { return sounds::jingle(7); }),
        .gameOver = cache.clip("dropGameOver-v1", [] { return sounds::lose(2); }),
        .collision = cache.clip("ballBonk-v1", bonk),
        .explosion = cache.clip("ballPop-v1", pop),
        .pointWon = cache.clip("dropCoin-v1", [] { return sounds::coin(3); }),
        .diamondWon = cache.clip("dropDiamond-v1", [] { return sounds::pickup(3); }),
        .knock = cache.clip("wallKnock-v1", knock),
    };
}

}  // namespace content::drop_the_ball_sounds
