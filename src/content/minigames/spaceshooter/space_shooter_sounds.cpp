/*
 * Synthesises the game's effects in code and hands them out through the app's asset cache. The
 * local effects follow one recipe: generate a tone or noise, filter it, shape its loudness, mix in
 * a second layer where there is one, normalise, and wrap the samples as a clip. clips() ties a
 * cache key to the maker of each sound, borrowing four from the shared presets, and returns them
 * all in one struct.
 */
#include "content/minigames/spaceshooter/space_shooter_sounds.h"

#include "content/sounds/synth_presets.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"

namespace content::space_shooter_sounds {

using namespace rt::synth;

rt::AudioClipPtr impactIn() {
    // A fixed seed makes the noise come out the same on each synthesis; the other noisy effects
    // use seeds of their own.
    Rng rng(601);
    Signal out = tone({.wave = Waveform::Saw, .seconds = 0.9, .startHz = 120.0f, .endHz = 900.0f});
    filterSweep(out, FilterType::LowPass, 400.0f, 4000.0f, 1.2f);
    applyEnvelope(out, {{0, 0}, {0.6f, 0.5f}, {0.75f, 0.2f}, {0.9f, 0}});
    Signal boom = noise(NoiseColor::Brown, 0.6, rng);
    filter(boom, FilterType::LowPass, 500.0f);
    applyDecay(boom, 0.003f, 0.14f);
    // The boom enters at 0.6 seconds, exactly where the warp's envelope peaks at 0.5 and starts to
    // fall, so the rise seems to end in the impact.
    mixInto(out, boom, 0.9f, 0.6);
    normalize(out, 0.8f);
    return rt::makeClip("impactIn", std::move(out));
}

rt::AudioClipPtr laser() {
    Signal out = tone({.wave = Waveform::Square, .seconds = 0.12, .startHz = 1800.0f, .endHz = 500.0f, .pulseWidth = 0.3f});
    filter(out, FilterType::LowPass, 3500.0f);
    applyDecay(out, 0.001f, 0.035f);
    // The lowest level of the effects made here, against 0.6 to 0.8 for the others, because this
    // one repeats most.
    normalize(out, 0.35f);
    return rt::makeClip("laser", std::move(out));
}

rt::AudioClipPtr rockHit() {
    Rng rng(602);
    Signal out = noise(NoiseColor::Pink, 0.1, rng);
    filter(out, FilterType::BandPass, 900.0f, 1.8f);
    applyDecay(out, 0.0005f, 0.02f);
    Signal knock = tone({.wave = Waveform::Sine, .seconds = 0.1, .startHz = 260.0f, .endHz = 140.0f});
    applyDecay(knock, 0.001f, 0.03f);
    mixInto(out, knock, 0.8f);
    normalize(out, 0.6f);
    return rt::makeClip("rockHit", std::move(out));
}

rt::AudioClipPtr rockDestroyed() {
    Rng rng(603);
    Signal out = noise(NoiseColor::Brown, 0.45, rng);
    filterSweep(out, FilterType::LowPass, 3000.0f, 300.0f);
    applyDecay(out, 0.002f, 0.09f);
    // Draws from the same generator after the brown noise, so changing the order or length of
    // either layer changes how this one sounds.
    Signal crackle = noise(NoiseColor::White, 0.2, rng);
    filter(crackle, FilterType::HighPass, 2500.0f);
    applyDecay(crackle, 0.001f, 0.03f);
    mixInto(out, crackle, 0.35f, 0.02);
    normalize(out, 0.7f);
    return rt::makeClip("rockDestroyed", std::move(out));
}

rt::AudioClipPtr lifeLost() {
    Signal out = silence(0.5);
    const float notes[] = {392.0f, 261.6f};
    for (int i = 0; i < 2; ++i) {
        Signal buzz = tone({.wave = Waveform::Square, .seconds = 0.22, .startHz = notes[i], .pulseWidth = 0.25f});
        filter(buzz, FilterType::LowPass, 1800.0f);
        applyDecay(buzz, 0.003f, 0.09f);
        // The second tone starts at 0.2 seconds, while the first lasts 0.22, so they overlap
        // slightly and leave no gap. The pair ends at 0.42, inside the 0.5 seconds of silence laid
        // down for it.
        mixInto(out, buzz, 0.8f, 0.2 * i);
    }
    normalize(out, 0.6f);
    return rt::makeClip("lifeLost", std::move(out));
}

Clips clips(rt::App& app) {
    auto& cache = app.assets();
    // The initialisers must keep the order in which Clips declares its fields. Each key stands for
    // one sound in a cache shared by the whole app, so different sounds need different keys.
    // Lambdas wrap the presets to fix their arguments.
    return {
        .click = cache.clip("buttonTap-v1", [] { return sounds::buttonTap(); }),
        .menuIn = cache.clip("spaceMenuIn-v1", [] { return sounds::magicSpell(2); }),
        .impactIn = cache.clip("impactIn-v1", impactIn),
        .shooting = cache.clip("laser-v1", laser),
        .rockHit = cache.clip("rockHit-v1", rockHit),
        .rockDestroyed = cache.clip("rockDestroyed-v1", rockDestroyed),
        .diamondWon = cache.clip("spaceDiamond-v1", [] { return sounds::pickup(2); }),
        .lifeLost = cache.clip("lifeLost-v1", lifeLost),
        .gameOver = cache.clip("shipExplosion-v1", [] { return sounds::explosion(1); }),
    };
}

}  // namespace content::space_shooter_sounds
