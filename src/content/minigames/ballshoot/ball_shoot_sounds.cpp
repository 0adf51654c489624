/*
 * Builds BallShoot's sounds from synth signals and hands them out as one Clips set. clips() asks
 * the app's cache for each sound by key and passes the function that makes it; two are mixed here
 * from a tone and a burst of noise, the others come from shared presets.
 */
#include "content/minigames/ballshoot/ball_shoot_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::ball_shoot_sounds {

using namespace rt::synth;

rt::AudioClipPtr cannonBoom() {
    Signal out = tone({.wave = Waveform::Sine, .seconds = 0.35, .startHz = 160.0f, .endHz = 55.0f});
    applyDecay(out, 0.002f, 0.09f);
    Rng rng(521);
    Signal air = noise(NoiseColor::Pink, 0.3, rng);
    // Closing the low-pass from 2400 to 300 Hz dulls the rush of air as it dies away.
    filterSweep(air, FilterType::LowPass, 2400.0f, 300.0f);
    applyDecay(air, 0.001f, 0.06f);
    mixInto(out, air, 0.7f);
    // Normalised after mixing, since the sum of two signals can peak above either. The peak of
    // 0.85 against the knock's 0.6 puts the shot in front.
    normalize(out, 0.85f);
    return rt::makeClip("cannonBoom", std::move(out));
}

rt::AudioClipPtr wallKnock() {
    Signal out = tone({.wave = Waveform::Triangle, .seconds = 0.08, .startHz = 320.0f, .endHz = 220.0f});
    applyDecay(out, 0.0008f, 0.02f);
    Rng rng(522);
    Signal tap = noise(NoiseColor::Pink, 0.03, rng);
    filter(tap, FilterType::BandPass, 1200.0f, 1.5f);
    applyDecay(tap, 0.0005f, 0.008f);
    mixInto(out, tap, 0.5f);
    normalize(out, 0.6f);
    return rt::makeClip("wallKnock", std::move(out));
}

Clips clips(rt::App& app) {
    auto& cache = app.assets();
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("ballShootMenuIn-v1", [] { return sounds::jingle(2); }),
        .gameOver = cache.clip("ballShootGameOver-v1", [] { return sounds::lose(2); }),
        .pucanj = cache.clip("cannonBoom-v1", cannonBoom),
        .bullsEye = cache.clip("ballShootCatch-v1", [] { return sounds::coin(2); }),
        .crash = cache.clip("ballShootCrash-v1", [] { return sounds::explosion(3); }),
        .reflect = cache.clip("wallKnock-v1", wallKnock),
    };
}

}  // namespace content::ball_shoot_sounds
