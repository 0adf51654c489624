#include "content/jigsaw/jigsaw_sounds.h"

#include "runtime/audio/synth.h"

namespace content::jigsaw_sounds {

using namespace rt::synth;

rt::AudioClipPtr pieceLift() {
    Rng rng(71);
    // Card on felt: a short band of noise with a muffled low knock under it.
    Signal out = noise(NoiseColor::Pink, 0.05, rng);
    filter(out, FilterType::BandPass, 2200.0f, 1.2f);
    applyDecay(out, 0.001f, 0.008f);
    Signal knock = tone({.wave = Waveform::Sine, .seconds = 0.05, .startHz = 320.0f, .endHz = 240.0f});
    applyDecay(knock, 0.001f, 0.012f);
    mixInto(out, knock, 0.6f);
    normalize(out, 0.5f);
    return rt::makeClip("pieceLift", std::move(out));
}

rt::AudioClipPtr pieceSnap() {
    Rng rng(72);
    // Wood on wood, then a soft two-note ring that says "it fits".
    Signal out = pluck({.hz = 520.0f, .seconds = 0.35, .sustain = 0.96f, .brightness = 0.25f}, rng);
    applyDecay(out, 0.001f, 0.03f);
    Signal click = noise(NoiseColor::White, 0.012, rng);
    filter(click, FilterType::HighPass, 3000.0f);
    applyDecay(click, 0.0005f, 0.003f);
    mixInto(out, click, 0.5f);
    Signal ring = tone({.wave = Waveform::Sine, .seconds = 0.3, .startHz = 1318.5f});
    applyDecay(ring, 0.004f, 0.07f);
    mixInto(out, ring, 0.22f, 0.02);
    Signal upper = tone({.wave = Waveform::Sine, .seconds = 0.3, .startHz = 1975.5f});
    applyDecay(upper, 0.004f, 0.06f);
    mixInto(out, upper, 0.16f, 0.07);
    fadeOut(out, 0.05f);
    normalize(out, 0.8f);
    return rt::makeClip("pieceSnap", std::move(out));
}

}  // namespace content::jigsaw_sounds
