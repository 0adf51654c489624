#include "content/sounds/synth_presets.h"

#include <array>
#include <cmath>
#include <numbers>

#include "runtime/core/log.h"
#include "runtime/audio/synth.h"

namespace content::sounds {
namespace {

namespace synth = rt::synth;
namespace audio = rt::audio;
using rt::logWarning;
using rt::makeClip;

using synth::FilterType;
using synth::NoiseColor;
using synth::Signal;
using synth::ToneDef;
using synth::Waveform;

constexpr float kClipPeak = 0.9f;        // headroom so overlapping one-shots clip less
constexpr float kMaxDetune = 0.06f;      // fraction of pitch a variation may move either way
constexpr float kEndFadeSeconds = 0.004f;

// Per-take randomness: the noise source and a pitch factor to multiply every frequency by.
struct Take {
    synth::Rng rng;
    float pitch = 1.0f;

    Take(uint32_t presetSalt, uint32_t variation)
        : rng(static_cast<uint64_t>(presetSalt) << 32 | variation) {
        if (variation != 0) pitch = rng.range(1.0f - kMaxDetune, 1.0f + kMaxDetune);
    }
};

Signal normalized(Signal s, float peak = 1.0f) {
    synth::normalize(s, peak);
    return s;
}

Signal noiseBurst(Take& take, NoiseColor color, double seconds, FilterType type, float hz, float q,
                  float attack, float timeConstant) {
    Signal s = synth::noise(color, seconds, take.rng);
    synth::filter(s, type, hz, q);
    synth::applyDecay(s, attack, timeConstant);
    return normalized(std::move(s));
}

Signal decayingTone(Waveform wave, double seconds, float startHz, float endHz, float attack,
                    float timeConstant) {
    Signal s = synth::tone({.wave = wave, .seconds = seconds, .startHz = startHz, .endHz = endHz});
    synth::applyDecay(s, attack, timeConstant);
    return s;
}

// A struck piece of metal: a few inharmonic partials (their ratios are what make it sound like
// steel rather than a note) plus a bright tick for the moment of contact.
Signal metalHit(Take& take, float baseHz, float ring) {
    constexpr std::array<float, 5> kRatios = {1.0f, 1.47f, 2.09f, 2.56f, 3.41f};
    const double seconds = ring * 6.0;
    Signal s = synth::silence(seconds);
    for (size_t k = 0; k < kRatios.size(); ++k) {
        Signal partial = synth::tone({.seconds = seconds,
                                      .startHz = baseHz * kRatios[k] * take.rng.range(0.98f, 1.02f),
                                      .phase = take.rng.uniform()});
        synth::applyDecay(partial, 0.0003f, ring / (1.0f + 0.6f * static_cast<float>(k)));
        synth::mixInto(s, partial, 1.0f / (1.0f + static_cast<float>(k)));
    }
    synth::mixInto(s, noiseBurst(take, NoiseColor::White, 0.02, FilterType::HighPass, 2500.0f,
                                 0.7f, 0.0002f, 0.0015f),
                   0.8f);
    return normalized(std::move(s));
}

// Friction noise with a grainy, uneven texture, as metal or plastic rubbing past metal.
Signal scrape(Take& take, double seconds, float startHz, float endHz) {
    Signal s = synth::noise(NoiseColor::White, seconds, take.rng);
    synth::filterSweep(s, FilterType::BandPass, startHz, endHz, 1.8f);
    constexpr size_t kGrain = 96;  // samples per roughness step, about 2 ms
    float level = 1.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i % kGrain == 0) level = take.rng.range(0.45f, 1.0f);
        s[i] *= level;
    }
    const auto len = static_cast<float>(seconds);
    synth::applyEnvelope(s, {{0.0f, 0.0f}, {len * 0.25f, 1.0f}, {len * 0.8f, 0.8f}, {len, 0.0f}});
    return normalized(std::move(s));
}

// A note for chimes and jingles: a sine with a little octave and twelfth for a bell-like glint.
Signal chimeNote(float hz, double seconds, float timeConstant) {
    Signal s = synth::tone({.seconds = seconds, .startHz = hz});
    synth::mixInto(s, synth::tone({.seconds = seconds, .startHz = hz * 2.0f}), 0.35f);
    synth::mixInto(s, synth::tone({.wave = Waveform::Triangle, .seconds = seconds, .startHz = hz * 3.0f}),
                   0.08f);
    synth::applyDecay(s, 0.003f, timeConstant);
    return s;
}

AudioClipPtr finish(std::string_view name, Signal s) {
    // Rumble below hearing only eats headroom; brown noise and thumps leave some.
    synth::onePoleHighPass(s, 25.0f);
    synth::fadeOut(s, kEndFadeSeconds);
    synth::normalize(s, kClipPeak);
    return makeClip(std::string(name), std::move(s));
}

}  // namespace

AudioClipPtr gunshot(uint32_t variation) {
    Take take(1, variation);
    const float p = take.pitch;
    Signal out = synth::silence(0.45);
    // The crack: a few milliseconds of bright noise, the part that makes it read as a shot.
    synth::mixInto(out, noiseBurst(take, NoiseColor::White, 0.04, FilterType::HighPass, 1800.0f * p,
                                   0.7f, 0.0003f, 0.005f),
                   1.0f);
    // The blast: broadband body over the first ~80 ms.
    synth::mixInto(out, noiseBurst(take, NoiseColor::Pink, 0.3, FilterType::LowPass, 3200.0f * p,
                                   0.9f, 0.0008f, 0.03f),
                   0.85f);
    // The thump felt in the chest: a fast falling sine.
    synth::mixInto(out, decayingTone(Waveform::Sine, 0.3, 150.0f * p, 42.0f * p, 0.001f, 0.055f), 0.9f);
    // The tail: dark rumble off the surroundings.
    Signal tail = synth::noise(NoiseColor::Brown, 0.45, take.rng);
    synth::filter(tail, FilterType::LowPass, 700.0f * p, 0.7f);
    synth::applyDecay(tail, 0.015f, 0.1f);
    synth::mixInto(out, normalized(std::move(tail)), 0.35f, 0.005);
    synth::softClip(out, 2.2f);
    synth::reverb(out, {.roomSize = 0.55f, .damping = 0.6f, .wet = 0.2f, .tailSeconds = 0.3f});
    synth::trimTail(out, 0.002f);
    return finish("gunshot", std::move(out));
}

AudioClipPtr click(uint32_t variation) {
    Take take(2, variation);
    const float p = take.pitch;
    Signal out = synth::silence(0.07);
    // The sear letting go, then the hammer landing on nothing: two ticks, no boom.
    synth::mixInto(out, noiseBurst(take, NoiseColor::White, 0.01, FilterType::HighPass, 3500.0f * p,
                                   0.7f, 0.0001f, 0.0008f),
                   0.45f);
    synth::mixInto(out, noiseBurst(take, NoiseColor::White, 0.04, FilterType::BandPass, 2300.0f * p,
                                   5.0f, 0.0002f, 0.004f),
                   1.0f, 0.011);
    synth::mixInto(out, decayingTone(Waveform::Sine, 0.03, 950.0f * p, 700.0f * p, 0.0003f, 0.005f),
                   0.35f, 0.011);
    return finish("click", std::move(out));
}

AudioClipPtr rack(uint32_t variation) {
    Take take(3, variation);
    const float p = take.pitch;
    Signal out = synth::silence(0.4);
    // Back: the slide unlocks with a light click, scrapes along the frame ...
    synth::mixInto(out, metalHit(take, 2100.0f * p, 0.012f), 0.7f);
    synth::mixInto(out, scrape(take, 0.15, 2600.0f * p, 3600.0f * p), 0.14f, 0.02);
    // ... and snaps forward: the louder, lower clack with some body behind it.
    constexpr double kForward = 0.2;  // seconds
    synth::mixInto(out, metalHit(take, 1350.0f * p, 0.02f), 1.0f, kForward);
    synth::mixInto(out, decayingTone(Waveform::Sine, 0.08, 220.0f * p, 140.0f * p, 0.0005f, 0.015f),
                   0.45f, kForward);
    synth::reverb(out, {.roomSize = 0.3f, .damping = 0.5f, .wet = 0.12f, .tailSeconds = 0.15f});
    synth::trimTail(out, 0.002f);
    return finish("rack", std::move(out));
}

AudioClipPtr magazineOut(uint32_t variation) {
    Take take(4, variation);
    const float p = take.pitch;
    Signal out = synth::silence(0.35);
    synth::mixInto(out, metalHit(take, 2600.0f * p, 0.008f), 0.5f);
    // Sliding out, falling in pitch as less of it rubs against the well.
    synth::mixInto(out, scrape(take, 0.16, 2600.0f * p, 1300.0f * p), 0.2f, 0.025);
    // Caught in the hand: a soft, hollow knock.
    synth::mixInto(out, noiseBurst(take, NoiseColor::Pink, 0.08, FilterType::LowPass, 900.0f * p,
                                   0.8f, 0.001f, 0.012f),
                   0.55f, 0.19);
    synth::mixInto(out, decayingTone(Waveform::Sine, 0.08, 260.0f * p, 200.0f * p, 0.001f, 0.018f),
                   0.5f, 0.19);
    synth::trimTail(out, 0.002f);
    return finish("magazineOut", std::move(out));
}

AudioClipPtr magazineIn(uint32_t variation) {
    Take take(5, variation);
    const float p = take.pitch;
    Signal out = synth::silence(0.35);
    synth::mixInto(out, scrape(take, 0.12, 1300.0f * p, 2400.0f * p), 0.22f);
    // Seated: a firm clack with a thump, then the catch springing into place.
    constexpr double kSeat = 0.12;  // seconds
    synth::mixInto(out, metalHit(take, 1500.0f * p, 0.018f), 1.0f, kSeat);
    synth::mixInto(out, decayingTone(Waveform::Sine, 0.1, 180.0f * p, 110.0f * p, 0.0005f, 0.02f),
                   0.6f, kSeat);
    synth::mixInto(out, metalHit(take, 3000.0f * p, 0.006f), 0.35f, kSeat + 0.045);
    synth::reverb(out, {.roomSize = 0.3f, .damping = 0.5f, .wet = 0.1f, .tailSeconds = 0.12f});
    synth::trimTail(out, 0.002f);
    return finish("magazineIn", std::move(out));
}

AudioClipPtr laserShot(uint32_t variation) {
    Take take(6, variation);
    const float p = take.pitch;
    constexpr double kLength = 0.28;  // seconds
    Signal out = synth::tone({.wave = Waveform::Saw, .seconds = kLength, .startHz = 2400.0f * p,
                              .endHz = 160.0f * p});
    synth::mixInto(out, synth::tone({.wave = Waveform::Square, .seconds = kLength,
                                     .startHz = 1200.0f * p, .endHz = 85.0f * p, .pulseWidth = 0.3f}),
                   0.4f);
    synth::filterSweep(out, FilterType::LowPass, 9000.0f, 1200.0f, 1.5f);
    synth::applyDecay(out, 0.002f, 0.09f);
    synth::echo(out, 0.07f, 0.3f, 0.35f);
    synth::trimTail(out, 0.002f);
    return finish("laserShot", std::move(out));
}

AudioClipPtr explosion(uint32_t variation) {
    Take take(7, variation);
    const float p = take.pitch;
    constexpr double kLength = 1.4;  // seconds
    Signal out = synth::silence(kLength);
    synth::mixInto(out, noiseBurst(take, NoiseColor::White, 0.08, FilterType::HighPass, 900.0f * p,
                                   0.7f, 0.0005f, 0.015f),
                   0.7f);
    // The blast closes down from a roar to a rumble as the high end dies first.
    Signal blast = synth::noise(NoiseColor::Brown, kLength, take.rng);
    synth::mixInto(blast, synth::noise(NoiseColor::Pink, kLength, take.rng), 0.5f);
    synth::filterSweep(blast, FilterType::LowPass, 4500.0f * p, 180.0f * p, 0.9f);
    synth::applyDecay(blast, 0.006f, 0.35f);
    synth::mixInto(out, normalized(std::move(blast)), 1.0f);
    synth::mixInto(out, decayingTone(Waveform::Sine, 0.8, 95.0f * p, 28.0f * p, 0.003f, 0.22f), 0.9f);
    // Debris: sparse crackles scattered over the first part of the rumble.
    for (int i = 0; i < 14; ++i) {
        const double at = 0.05 + 0.7 * take.rng.uniform() * take.rng.uniform();
        synth::mixInto(out, noiseBurst(take, NoiseColor::White, 0.03, FilterType::BandPass,
                                       take.rng.range(1200.0f, 3500.0f), 3.0f, 0.0002f, 0.004f),
                       take.rng.range(0.08f, 0.2f), at);
    }
    synth::softClip(out, 3.0f);
    synth::reverb(out, {.roomSize = 0.8f, .damping = 0.6f, .wet = 0.3f, .tailSeconds = 0.5f});
    synth::trimTail(out, 0.002f);
    return finish("explosion", std::move(out));
}

AudioClipPtr bowString(uint32_t variation) {
    Take take(8, variation);
    const float p = take.pitch;
    Signal out = synth::pluck({.hz = 98.0f * p, .seconds = 0.6, .sustain = 0.993f, .brightness = 0.75f},
                              take.rng);
    synth::applyDecay(out, 0.001f, 0.16f);
    // The string slapping the bracer, then the arrow's short rush of air.
    synth::mixInto(out, noiseBurst(take, NoiseColor::Pink, 0.05, FilterType::LowPass, 1800.0f * p,
                                   0.8f, 0.0003f, 0.008f),
                   0.6f);
    Signal flight = synth::noise(NoiseColor::White, 0.14, take.rng);
    synth::filterSweep(flight, FilterType::BandPass, 3200.0f * p, 900.0f * p, 1.2f);
    synth::applyEnvelope(flight, {{0.0f, 0.0f}, {0.03f, 1.0f}, {0.14f, 0.0f}});
    synth::mixInto(out, normalized(std::move(flight)), 0.35f, 0.015);
    return finish("bowString", std::move(out));
}

AudioClipPtr whoosh(uint32_t variation) {
    Take take(9, variation);
    const float p = take.pitch;
    constexpr double kLength = 0.45;  // seconds
    // The swell: a smooth rise to the middle and a fall, both in level and in brightness, which
    // is the air rushing past the ear and away again.
    auto swell = [](double t) {
        const double s = std::sin(std::numbers::pi * std::clamp(t / kLength, 0.0, 1.0));
        return s * s;
    };
    Signal out = synth::noise(NoiseColor::White, kLength, take.rng);
    synth::filterCurve(out, FilterType::BandPass, 1.1f,
                       [&](double t) { return static_cast<float>((350.0 + 1500.0 * swell(t)) * p); });
    Signal body = synth::noise(NoiseColor::Pink, kLength, take.rng);
    synth::filter(body, FilterType::LowPass, 500.0f * p, 0.7f);
    synth::mixInto(out, normalized(std::move(body)), 0.3f);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] *= static_cast<float>(swell(static_cast<double>(i) / audio::kSampleRate));
    }
    return finish("whoosh", std::move(out));
}

AudioClipPtr jingle(uint32_t variation) {
    Take take(10, variation);
    const float p = take.pitch;
    // C major up to the octave, the last note left to ring: the universal "you did it".
    constexpr std::array<float, 4> kNotes = {523.25f, 659.25f, 783.99f, 1046.5f};  // Hz
    constexpr double kStep = 0.11;                                                   // seconds
    Signal out = synth::silence(0.9);
    for (size_t i = 0; i < kNotes.size(); ++i) {
        const bool last = i + 1 == kNotes.size();
        synth::mixInto(out, chimeNote(kNotes[i] * p, last ? 0.6 : 0.3, last ? 0.18f : 0.07f),
                       last ? 1.0f : 0.8f, kStep * static_cast<double>(i));
    }
    // A soft fifth under the last note fills it out into a chord.
    synth::mixInto(out, chimeNote(kNotes[2] * p, 0.55, 0.16f), 0.35f, kStep * 3.0);
    synth::reverb(out, {.roomSize = 0.5f, .damping = 0.4f, .wet = 0.18f, .tailSeconds = 0.3f});
    synth::trimTail(out, 0.002f);
    return finish("jingle", std::move(out));
}

AudioClipPtr lose(uint32_t variation) {
    Take take(11, variation);
    const float p = take.pitch;
    // Falling semitones, the last one held and wobbling: the sad trombone.
    constexpr std::array<float, 4> kNotes = {392.0f, 369.99f, 349.23f, 329.63f};  // Hz
    constexpr double kStep = 0.3;                                                   // seconds
    Signal out;
    for (size_t i = 0; i < kNotes.size(); ++i) {
        const bool last = i + 1 == kNotes.size();
        const double seconds = last ? 0.75 : 0.27;
        Signal note = synth::tone({.wave = Waveform::Saw, .seconds = seconds, .startHz = kNotes[i] * p,
                                   .vibratoHz = last ? 5.0f : 0.0f,
                                   .vibratoSemitones = last ? 0.35f : 0.0f});
        // The "wah": the mute opening and closing over each note.
        synth::filterCurve(note, FilterType::LowPass, 2.0f, [=](double t) {
            return static_cast<float>(450.0 + 1500.0 * std::sin(std::numbers::pi * t / seconds));
        });
        synth::applyAdsr(note, {.attack = 0.03f, .decay = 0.08f, .sustain = 0.8f,
                                .release = last ? 0.3f : 0.06f});
        synth::mixInto(out, normalized(std::move(note)), 1.0f, kStep * static_cast<double>(i));
    }
    synth::reverb(out, {.roomSize = 0.4f, .damping = 0.5f, .wet = 0.12f, .tailSeconds = 0.2f});
    synth::trimTail(out, 0.002f);
    return finish("lose", std::move(out));
}

AudioClipPtr coin(uint32_t variation) {
    Take take(12, variation);
    const float p = take.pitch;
    constexpr double kFirst = 0.07;  // seconds of the low note
    Signal out = synth::tone({.wave = Waveform::Square, .seconds = kFirst, .startHz = 987.77f * p});
    Signal high = synth::tone({.wave = Waveform::Square, .seconds = 0.4, .startHz = 1318.5f * p});
    synth::applyDecay(high, 0.0f, 0.11f);
    synth::mixInto(out, high, 1.0f, kFirst);
    synth::filter(out, FilterType::LowPass, 7000.0f, 0.707f);
    synth::fadeIn(out, 0.001f);
    return finish("coin", std::move(out));
}

AudioClipPtr pickup(uint32_t variation) {
    Take take(13, variation);
    const float p = take.pitch;
    constexpr std::array<float, 3> kNotes = {659.25f, 880.0f, 1318.5f};  // Hz
    Signal out;
    for (size_t i = 0; i < kNotes.size(); ++i) {
        Signal note = synth::tone({.wave = Waveform::Triangle, .seconds = 0.12,
                                   .startHz = kNotes[i] * p, .endHz = kNotes[i] * p * 1.06f});
        synth::applyDecay(note, 0.002f, 0.035f);
        synth::mixInto(out, note, 1.0f, 0.045 * static_cast<double>(i));
    }
    return finish("pickup", std::move(out));
}

AudioClipPtr buttonTap(uint32_t variation) {
    Take take(14, variation);
    const float p = take.pitch;
    Signal out = decayingTone(Waveform::Sine, 0.05, 1400.0f * p, 900.0f * p, 0.001f, 0.01f);
    synth::mixInto(out, noiseBurst(take, NoiseColor::White, 0.005, FilterType::HighPass, 4000.0f,
                                   0.7f, 0.0001f, 0.0006f),
                   0.25f);
    return finish("buttonTap", std::move(out));
}

AudioClipPtr bubble(uint32_t variation) {
    Take take(15, variation);
    const float p = take.pitch;
    // A bubble's pitch climbs as it rises and shrinks; a second, smaller one follows.
    Signal out = decayingTone(Waveform::Sine, 0.13, 380.0f * p, 1150.0f * p, 0.004f, 0.04f);
    synth::mixInto(out, decayingTone(Waveform::Sine, 0.08, 620.0f * p, 1500.0f * p, 0.003f, 0.022f),
                   0.45f, 0.07);
    synth::fadeOut(out, 0.02f);
    return finish("bubble", std::move(out));
}

AudioClipPtr magicSpell(uint32_t variation) {
    Take take(16, variation);
    const float p = take.pitch;
    constexpr double kLength = 0.9;  // seconds
    // The pad: a soft rising tone with a slow shimmer.
    Signal out = synth::tone({.wave = Waveform::Triangle, .seconds = kLength, .startHz = 440.0f * p,
                              .endHz = 1320.0f * p, .vibratoHz = 7.0f, .vibratoSemitones = 0.25f});
    synth::applyAdsr(out, {.attack = 0.25f, .decay = 0.2f, .sustain = 0.6f, .release = 0.4f});
    synth::gain(out, 0.35f);
    // Sparkles: pentatonic pings climbing as the spell builds.
    constexpr std::array<float, 5> kPentatonic = {1.0f, 1.125f, 1.25f, 1.5f, 1.667f};
    for (int i = 0; i < 12; ++i) {
        const float octave = i < 6 ? 1.0f : 2.0f;
        const float hz = 1046.5f * p * octave * kPentatonic[take.rng.next() % kPentatonic.size()];
        synth::mixInto(out, chimeNote(hz, 0.25, 0.05f), take.rng.range(0.25f, 0.45f),
                       0.05 * i + take.rng.range(0.0f, 0.02f));
    }
    Signal air = synth::noise(NoiseColor::White, kLength, take.rng);
    synth::filterSweep(air, FilterType::BandPass, 2500.0f * p, 9000.0f * p, 2.0f);
    synth::applyAdsr(air, {.attack = 0.4f, .decay = 0.1f, .sustain = 0.7f, .release = 0.35f});
    synth::mixInto(out, normalized(std::move(air)), 0.12f);
    synth::reverb(out, {.roomSize = 0.85f, .damping = 0.3f, .wet = 0.35f, .tailSeconds = 0.6f});
    synth::trimTail(out, 0.002f);
    return finish("magicSpell", std::move(out));
}

AudioClipPtr doorOpen(uint32_t variation) {
    Take take(17, variation);
    const float p = take.pitch;
    constexpr double kCreak = 1.3;  // seconds of hinge creak
    // The creak is stick-slip friction: a train of tiny jolts at a wandering rate, each ringing
    // the hinge and bars. The rate drifting is what makes it groan rather than buzz.
    Signal jolts = synth::silence(kCreak);
    double rate = 38.0;  // jolts per second
    for (double t = 0.0; t < kCreak;) {
        const size_t at = synth::samplesFor(t);
        if (at < jolts.size()) jolts[at] = take.rng.range(0.5f, 1.0f);
        rate = std::clamp(rate + take.rng.range(-6.0f, 6.5f), 25.0, 90.0);
        t += 1.0 / rate;
    }
    Signal creak = synth::silence(kCreak);
    constexpr std::array<float, 3> kModes = {520.0f, 1150.0f, 2300.0f};  // Hz, hinge resonances
    for (size_t m = 0; m < kModes.size(); ++m) {
        Signal mode = jolts;
        synth::filter(mode, FilterType::BandPass, kModes[m] * p, 12.0f);
        synth::mixInto(creak, normalized(std::move(mode)), 1.0f / (1.0f + static_cast<float>(m)));
    }
    synth::applyEnvelope(creak, {{0.0f, 0.0f}, {0.15f, 0.8f}, {0.7f, 1.0f}, {1.15f, 0.6f}, {1.3f, 0.0f}});
    Signal out = normalized(std::move(creak));
    // The weight of the thing moving: a low rumble under the creak.
    Signal rumble = synth::noise(NoiseColor::Brown, kCreak, take.rng);
    synth::filter(rumble, FilterType::LowPass, 180.0f, 0.7f);
    synth::applyEnvelope(rumble, {{0.0f, 0.0f}, {0.2f, 1.0f}, {1.1f, 1.0f}, {1.3f, 0.0f}});
    synth::mixInto(out, normalized(std::move(rumble)), 0.35f);
    // Swung fully open against its stop: a heavy clang.
    constexpr double kStop = 1.32;  // seconds
    synth::mixInto(out, decayingTone(Waveform::Sine, 0.6, 75.0f * p, 42.0f * p, 0.002f, 0.14f), 0.9f, kStop);
    synth::mixInto(out, metalHit(take, 380.0f * p, 0.09f), 0.6f, kStop);
    synth::mixInto(out, noiseBurst(take, NoiseColor::Pink, 0.2, FilterType::LowPass, 900.0f, 0.8f,
                                   0.001f, 0.04f),
                   0.5f, kStop);
    synth::reverb(out, {.roomSize = 0.7f, .damping = 0.5f, .wet = 0.25f, .tailSeconds = 0.5f});
    synth::trimTail(out, 0.002f);
    return finish("doorOpen", std::move(out));
}

// --- music ---------------------------------------------------------------------------------------

namespace {

// Adds `src * gain` into the loop starting `offsetSeconds` in; what runs past the end comes in
// again at the start, which is what keeps a loop seamless.
void mixWrapped(Signal& loop, const Signal& src, float gain, double offsetSeconds) {
    const size_t n = loop.size();
    if (n == 0) return;
    const size_t at = synth::samplesFor(offsetSeconds) % n;
    for (size_t i = 0; i < src.size(); ++i) loop[(at + i) % n] += src[i] * gain;
}

// Runs `process` (filters, a room) over the loop as if it had always been playing: on two copies
// back to back, keeping the second, whose start has heard the end of the first.
template <typename Process> Signal steadyState(const Signal& loop, Process process) {
    Signal twice = loop;
    twice.insert(twice.end(), loop.begin(), loop.end());
    process(twice);
    return Signal(twice.begin() + static_cast<std::ptrdiff_t>(loop.size()),
                  twice.begin() + static_cast<std::ptrdiff_t>(2 * loop.size()));
}

}  // namespace

AudioClipPtr menuLoop(uint32_t variation) {
    Take take(18, variation);
    const float p = take.pitch;
    constexpr double kBeat = 0.625;  // seconds: 96 beats a minute
    constexpr int kBeatsPerBar = 4;
    constexpr double kBar = kBeat * kBeatsPerBar;
    // C, A minor, F, G: four bars, ten seconds, the most restful of turnarounds.
    struct Chord {
        float bass;                  // Hz
        std::array<float, 3> pad;    // Hz
        std::array<float, 4> arp;    // Hz, low to high
    };
    constexpr std::array<Chord, 4> kChords = {{
        {65.41f, {261.63f, 329.63f, 392.0f}, {523.25f, 659.25f, 783.99f, 1046.5f}},
        {55.0f, {220.0f, 261.63f, 329.63f}, {440.0f, 523.25f, 659.25f, 880.0f}},
        {87.31f, {174.61f, 220.0f, 261.63f}, {349.23f, 440.0f, 523.25f, 698.46f}},
        {98.0f, {196.0f, 246.94f, 293.66f}, {392.0f, 493.88f, 587.33f, 783.99f}},
    }};
    constexpr std::array<int, 8> kPattern = {0, 1, 2, 3, 2, 1, 2, 1};  // eighth notes of a bar
    const double length = kBar * static_cast<double>(kChords.size());
    // Every note comes this much after its beat, so the loop point falls between plucks rather
    // than on the first one's attack.
    constexpr double kLead = kBeat * 0.25;

    Signal pad = synth::silence(length), bass = synth::silence(length), arp = synth::silence(length);
    for (size_t bar = 0; bar < kChords.size(); ++bar) {
        const Chord& chord = kChords[bar];
        const double start = kLead + kBar * static_cast<double>(bar);
        // The pad swells in under each bar and lets go into the next: no gap, no bump.
        constexpr double kHold = kBar + 1.2;
        for (float hz : chord.pad) {
            for (float detune : {0.997f, 1.003f}) {
                Signal voice = synth::tone({.wave = Waveform::Triangle, .seconds = kHold, .startHz = hz * p * detune,
                                            .vibratoHz = 4.5f, .vibratoSemitones = 0.04f,
                                            .phase = take.rng.uniform()});
                synth::filter(voice, FilterType::LowPass, 1400.0f, 0.707f);
                synth::applyAdsr(voice, {.attack = 0.7f, .decay = 0.4f, .sustain = 0.8f, .release = 1.3f});
                mixWrapped(pad, voice, 1.0f, start);
            }
        }
        Signal low = synth::tone({.seconds = kHold, .startHz = chord.bass * p});
        synth::applyAdsr(low, {.attack = 0.15f, .decay = 0.8f, .sustain = 0.6f, .release = 1.2f});
        mixWrapped(bass, low, 1.0f, start);

        for (size_t step = 0; step < kPattern.size(); ++step) {
            const float hz = chord.arp[static_cast<size_t>(kPattern[step])] * p;
            Signal note = synth::pluck({.hz = hz, .seconds = 1.1, .sustain = 0.996f, .brightness = 0.45f}, take.rng);
            synth::fadeOut(note, 0.4f);
            // Down-beats a little firmer; the rest breathe.
            const float accent = step % 4 == 0 ? 1.0f : take.rng.range(0.55f, 0.75f);
            mixWrapped(arp, note, accent, start + kBeat * 0.5 * static_cast<double>(step));
        }
    }
    synth::normalize(pad, 1.0f);
    synth::normalize(bass, 1.0f);
    synth::normalize(arp, 1.0f);
    Signal loop = synth::silence(length);
    synth::mixInto(loop, pad, 0.45f);
    synth::mixInto(loop, bass, 0.3f);
    synth::mixInto(loop, arp, 0.5f);
    loop.resize(synth::samplesFor(length));

    Signal out = steadyState(loop, [&](Signal& s) {
        synth::onePoleHighPass(s, 30.0f);
        synth::reverb(s, {.roomSize = 0.8f, .damping = 0.55f, .wet = 0.3f, .tailSeconds = 0.0f});
        synth::onePoleLowPass(s, 6000.0f);
    });
    synth::normalize(out, kLoopPeak);
    return makeClip("menuLoop", std::move(out));
}

namespace {

constexpr std::array<SoundPreset, 17> kPresets = {{
    {"gunshot", &gunshot},       {"click", &click},           {"rack", &rack},
    {"magazineOut", &magazineOut}, {"magazineIn", &magazineIn}, {"laserShot", &laserShot},
    {"explosion", &explosion},   {"bowString", &bowString},   {"whoosh", &whoosh},
    {"jingle", &jingle},         {"lose", &lose},             {"coin", &coin},
    {"pickup", &pickup},         {"buttonTap", &buttonTap},   {"bubble", &bubble},
    {"magicSpell", &magicSpell}, {"doorOpen", &doorOpen},
}};

constexpr std::array<SoundPreset, 1> kLoops = {{{"menuLoop", &menuLoop}}};

}  // namespace

std::span<const SoundPreset> soundPresets() { return kPresets; }
std::span<const SoundPreset> loopPresets() { return kLoops; }

AudioClipPtr makeSoundPreset(std::string_view name, uint32_t variation) {
    for (std::span<const SoundPreset> list : {soundPresets(), loopPresets()})
        for (const SoundPreset& preset : list)
            if (preset.name == name) return preset.make(variation);
    logWarning("no sound preset called '", name, "'");
    return nullptr;
}

}  // namespace content::sounds
