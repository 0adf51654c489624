/*
 * Synthesises toy weapon shots and the sounds of their moving parts, one function per sound. A
 * recipe makes a Take from its own salt and the caller's variation, mixes layers from burst,
 * falling, knock and rub into a signal, and passes the result to finish(), which cleans up the
 * end, sets the level and makes the clip. Most gun-like shots share shot(), driven by a ShotShape.
 * The Take's random generator is the shared state: draws come from it in sequence, so adding,
 * removing or reordering a random layer changes the noise of the layers after it.
 */
#include "content/sounds/weapon_sounds.h"

#include <array>
#include <cmath>

#include "runtime/audio/synth.h"

namespace content::sounds {
namespace {

namespace synth = rt::synth;
using synth::FilterType;
using synth::NoiseColor;
using synth::Signal;
using synth::Waveform;

constexpr float kPeak = 0.9f;         // headroom for overlapping shots
constexpr float kDetune = 0.05f;      // fraction of pitch a take may move either way
constexpr float kEndFade = 0.004f;    // seconds

// A take: its own noise and a pitch factor every frequency of the recipe is multiplied by.
struct Take {
    // Declared before p because the constructor body draws p from it.
    synth::Rng rng;
    float p = 1.0f;
    // The salt fills the upper 32 bits of the seed and the variation the lower 32, so salt 1 with
    // variation 2 seeds 0x570100000002. Shots use salts 1 to 9 and moving parts 20 to 39. A new
    // recipe needs an unused salt, or it would share its noise and detuning with another sound.
    Take(uint32_t salt, uint32_t variation) : rng(static_cast<uint64_t>(0x5700 + salt) << 32 | variation) {
        // Variation 0 skips this draw and keeps p at 1. Otherwise p lies between 0.95 and 1.05, so
        // a 2200 Hz setting lands between 2090 and 2310 Hz.
        if (variation != 0) p = rng.range(1.0f - kDetune, 1.0f + kDetune);
    }
};

// Takes the signal by value and hands it back, so a layer can be scaled to full level inside a
// larger expression. The gain later given to mixInto is then the layer's real peak, however much a
// filter removed.
Signal normalized(Signal s) {
    synth::normalize(s, 1.0f);
    return s;
}

// Filtered noise with a near-instant attack and a decay set by tau. Normalising comes last because
// both the filter and the decay change the peak. The caller multiplies hz by the take's pitch;
// nothing here applies t.p.
Signal burst(Take& t, NoiseColor color, double seconds, FilterType type, float hz, float q, float tau) {
    Signal s = synth::noise(color, seconds, t.rng);
    synth::filter(s, type, hz, q);
    synth::applyDecay(s, 0.0003f, tau);
    return normalized(std::move(s));
}

// Gliding tone with a quick attack and a decay. It takes no Take, so it uses no random draws and
// callers scale both frequencies themselves. The glide may also rise: bubbleShot and bottleFill
// pass a toHz above fromHz. Unlike burst, the result is not normalised.
Signal falling(Waveform wave, double seconds, float fromHz, float toHz, float tau) {
    Signal s = synth::tone({.wave = wave, .seconds = seconds, .startHz = fromHz, .endHz = toHz});
    synth::applyDecay(s, 0.0008f, tau);
    return s;
}

// Struck metal or hard plastic: inharmonic partials and a tick of contact.
Signal knock(Take& t, float hz, float ring) {
    // The ratios are deliberately not whole multiples; 1, 2, 3, 4 would sound like a pitched note
    // rather than struck metal.
    constexpr std::array<float, 4> kRatios = {1.0f, 1.52f, 2.17f, 2.89f};
    Signal s = synth::silence(ring * 6.0f);
    for (size_t k = 0; k < kRatios.size(); ++k) {
        // Each partial is shifted by up to 2 percent and starts at a random phase, so two knocks
        // in one clip differ even at the same hz.
        Signal partial = synth::tone({.seconds = ring * 6.0f, .startHz = hz * kRatios[k] * t.rng.range(0.98f, 1.02f),
                                      .phase = t.rng.uniform()});
        // Higher partials die sooner and are mixed lower: the fourth (k = 3) decays with ring /
        // 3.1 at a quarter of the first one's level. The knock dulls as it fades.
        synth::applyDecay(partial, 0.0003f, ring / (1.0f + 0.7f * static_cast<float>(k)));
        synth::mixInto(s, partial, 1.0f / (1.0f + static_cast<float>(k)));
    }
    // The contact tick lasts 0.015 s whatever the ring. The shortest ring in use, 0.003, gives a
    // 0.018 s buffer, so the tick fits inside it.
    synth::mixInto(s, burst(t, NoiseColor::White, 0.015, FilterType::HighPass, 3000.0f, 0.7f, 0.0012f), 0.7f);
    return normalized(std::move(s));
}

// Scraping or sliding noise whose band moves from fromHz to toHz; a rising sweep and a falling one
// suggest opposite directions of travel.
Signal rub(Take& t, double seconds, float fromHz, float toHz) {
    Signal s = synth::noise(NoiseColor::White, seconds, t.rng);
    synth::filterSweep(s, FilterType::BandPass, fromHz, toHz, 2.0f);
    const auto len = static_cast<float>(seconds);
    // Points are time and level. A 0.12 s rub peaks at 0.024 s, sinks to 0.7 by 0.096 s and is
    // silent at the end. Recipes place the closing knock around that last fade so the stop covers
    // it.
    synth::applyEnvelope(s, {{0, 0}, {len * 0.2f, 1}, {len * 0.8f, 0.7f}, {len, 0}});
    return normalized(std::move(s));
}

// The parts every shot shares: the crack, the blast's body, the thump and a tail.
struct ShotShape {
    float crackHz = 1800;    // high-pass of the crack
    float crackTau = 0.005f; // seconds
    float bodyHz = 3000;     // low-pass of the blast
    float bodyTau = 0.03f;
    // The thump glides from thumpFrom down to thumpTo, both in Hz, and decays with thumpTau in
    // seconds.
    float thumpFrom = 150, thumpTo = 45, thumpTau = 0.05f;
    float tailTau = 0.1f;
    // Gain of the normalised tail, to be weighed against 1.0 for the crack and 0.85 for the body.
    float tailLevel = 0.35f;
    // Passed to softClip; the heavier shots raise it.
    float drive = 2.2f;
    float room = 0.5f, wet = 0.2f;
    // Length of the dry mix. The body and thump take 70 percent of it, 0.315 s at the default.
    double seconds = 0.45;
};

// Layers the parts, then saturates and reverberates the sum. The take's pitch scales the
// frequencies but not the times, so a detuned take keeps its rhythm. The result is not normalised;
// finish() does that after the recipe adds its extras.
Signal shot(Take& t, const ShotShape& s) {
    const float p = t.p;
    Signal out = synth::silence(s.seconds);
    synth::mixInto(out, burst(t, NoiseColor::White, 0.04, FilterType::HighPass, s.crackHz * p, 0.7f, s.crackTau), 1.0f);
    synth::mixInto(out, burst(t, NoiseColor::Pink, s.seconds * 0.7, FilterType::LowPass, s.bodyHz * p, 0.9f, s.bodyTau),
                   0.85f);
    synth::mixInto(out, falling(Waveform::Sine, s.seconds * 0.7, s.thumpFrom * p, s.thumpTo * p, s.thumpTau), 0.9f);
    // The tail runs the full length, longer than the body, and its slower 0.012 s attack and 0.005
    // s delay keep it from blurring the crack.
    Signal tail = synth::noise(NoiseColor::Brown, s.seconds, t.rng);
    synth::filter(tail, FilterType::LowPass, 700.0f * p, 0.7f);
    synth::applyDecay(tail, 0.012f, s.tailTau);
    synth::mixInto(out, normalized(std::move(tail)), s.tailLevel, 0.005);
    // Clipping the sum rather than each layer glues the parts together, since their gains can add
    // up to well above 1. It must come before the reverb, or the room's echo would be distorted
    // too.
    synth::softClip(out, s.drive);
    synth::reverb(out, {.roomSize = s.room, .damping = 0.6f, .wet = s.wet, .tailSeconds = 0.3f});
    return out;
}

// The last step of each recipe, and the order matters. The tail is trimmed first so that the fade
// falls on the real end of the clip. The high-pass then removes offset and rumble below hearing,
// which would otherwise eat into the peak. Normalising comes last because the earlier steps can
// change the peak.
AudioClipPtr finish(std::string_view name, Signal s) {
    synth::trimTail(s, 0.002f);
    synth::onePoleHighPass(s, 25.0f);
    synth::fadeOut(s, kEndFade);
    synth::normalize(s, kPeak);
    return rt::makeClip(std::string(name), std::move(s));
}

}  // namespace

// --- shots --------------------------------------------------------------------------------------

AudioClipPtr pistolShot(uint32_t v) {
    Take t(1, v);
    return finish("pistolShot", shot(t, {.crackHz = 2200, .bodyHz = 3600, .bodyTau = 0.025f, .thumpFrom = 170,
                                         .thumpTau = 0.04f, .tailTau = 0.08f, .room = 0.45f, .seconds = 0.4}));
}

AudioClipPtr heavyPistolShot(uint32_t v) {
    Take t(2, v);
    return finish("heavyPistolShot", shot(t, {.crackHz = 1600, .bodyHz = 2600, .bodyTau = 0.035f, .thumpFrom = 130,
                                              .thumpTo = 40, .thumpTau = 0.06f, .tailTau = 0.12f, .drive = 2.6f}));
}

// The ringing knock is mixed in after shot() returns, so it is neither clipped nor given the
// room's reverb.
AudioClipPtr revolverShot(uint32_t v) {
    Take t(3, v);
    Signal out = shot(t, {.crackHz = 1500, .bodyHz = 2400, .bodyTau = 0.045f, .thumpFrom = 120, .thumpTo = 36,
                          .thumpTau = 0.07f, .tailTau = 0.16f, .tailLevel = 0.45f, .drive = 2.8f, .room = 0.65f,
                          .wet = 0.28f, .seconds = 0.6});
    // The frame rings a moment after the boom.
    synth::mixInto(out, knock(t, 900.0f * t.p, 0.05f), 0.12f, 0.01);
    return finish("revolverShot", std::move(out));
}

// Pellets are added after shot(), which leaves them dry and undistorted on top of the blast. Each
// draws its own band, level and start time, so the scatter differs between variations.
AudioClipPtr shotgunShot(uint32_t v) {
    Take t(4, v);
    Signal out = shot(t, {.crackHz = 1200, .crackTau = 0.008f, .bodyHz = 1800, .bodyTau = 0.07f, .thumpFrom = 95,
                          .thumpTo = 30, .thumpTau = 0.1f, .tailTau = 0.25f, .tailLevel = 0.6f, .drive = 3.2f,
                          .room = 0.7f, .wet = 0.3f, .seconds = 0.9});
    // Pellets: a scatter of little cracks spreading out after the blast.
    for (int i = 0; i < 9; ++i)
        synth::mixInto(out, burst(t, NoiseColor::White, 0.02, FilterType::BandPass, t.rng.range(2000.0f, 4200.0f), 3.0f,
                                  0.003f),
                       t.rng.range(0.05f, 0.12f), 0.02 + 0.08 * t.rng.uniform());
    return finish("shotgunShot", std::move(out));
}

AudioClipPtr machinePistolShot(uint32_t v) {
    Take t(5, v);
    return finish("machinePistolShot", shot(t, {.crackHz = 2600, .crackTau = 0.004f, .bodyHz = 4200, .bodyTau = 0.018f,
                                                .thumpFrom = 190, .thumpTo = 60, .thumpTau = 0.025f, .tailTau = 0.05f,
                                                .tailLevel = 0.25f, .room = 0.35f, .wet = 0.15f, .seconds = 0.28}));
}

AudioClipPtr sniperShot(uint32_t v) {
    Take t(6, v);
    Signal out = shot(t, {.crackHz = 2800, .crackTau = 0.006f, .bodyHz = 3000, .bodyTau = 0.05f, .thumpFrom = 110,
                          .thumpTo = 32, .thumpTau = 0.08f, .tailTau = 0.2f, .tailLevel = 0.5f, .drive = 3.0f,
                          .room = 0.8f, .wet = 0.25f, .seconds = 0.8});
    // Echoing the finished shot means the repeats carry its saturation and room sound with them.
    synth::echo(out, 0.28f, 0.35f, 0.3f);
    return finish("sniperShot", std::move(out));
}

// Does not use shot(): there is no crack, tail or clipping, just light tonal layers in a small
// room.
AudioClipPtr plasticShot(uint32_t v) {
    Take t(7, v);
    const float p = t.p;
    Signal out = synth::silence(0.35);
    // A hollow toy pop, the spring's zip and a snap of the clear shell.
    synth::mixInto(out, falling(Waveform::Sine, 0.12, 520.0f * p, 140.0f * p, 0.03f), 0.9f);
    synth::mixInto(out, burst(t, NoiseColor::Pink, 0.15, FilterType::BandPass, 1400.0f * p, 1.5f, 0.02f), 0.7f);
    synth::mixInto(out, falling(Waveform::Square, 0.1, 2400.0f * p, 700.0f * p, 0.03f), 0.12f, 0.005);
    synth::mixInto(out, knock(t, 1700.0f * p, 0.012f), 0.5f);
    synth::reverb(out, {.roomSize = 0.35f, .damping = 0.5f, .wet = 0.15f, .tailSeconds = 0.15f});
    return finish("plasticShot", std::move(out));
}

AudioClipPtr wandShot(uint32_t v) {
    Take t(8, v);
    const float p = t.p;
    Signal out = synth::tone({.wave = Waveform::Triangle, .seconds = 0.4, .startHz = 1800.0f * p, .endHz = 300.0f * p,
                              .vibratoHz = 18, .vibratoSemitones = 0.6f});
    synth::applyDecay(out, 0.002f, 0.12f);
    constexpr std::array<float, 5> kPentatonic = {1.0f, 1.125f, 1.25f, 1.5f, 1.667f};
    for (int i = 0; i < 8; ++i) {
        // Picks one of five scale steps above 2093 Hz, so random pings still agree with each
        // other. A ratio of 1.5 gives 3139.5 Hz before detuning.
        const float hz = 2093.0f * p * kPentatonic[t.rng.next() % kPentatonic.size()];
        Signal ping = synth::tone({.seconds = 0.15, .startHz = hz});
        synth::applyDecay(ping, 0.002f, 0.03f);
        // Pings start 0.03 s apart plus up to 0.015 s of jitter. The jitter is smaller than the
        // step, so they stay in order, and the last one ends by 0.375 s, inside the 0.4 s tone.
        synth::mixInto(out, ping, t.rng.range(0.15f, 0.3f), 0.03 * i + t.rng.range(0.0f, 0.015f));
    }
    synth::mixInto(out, burst(t, NoiseColor::White, 0.3, FilterType::BandPass, 6000.0f * p, 1.2f, 0.06f), 0.2f);
    synth::reverb(out, {.roomSize = 0.8f, .damping = 0.3f, .wet = 0.3f, .tailSeconds = 0.4f});
    return finish("wandShot", std::move(out));
}

AudioClipPtr bubbleShot(uint32_t v) {
    Take t(9, v);
    const float p = t.p;
    Signal out = burst(t, NoiseColor::Pink, 0.25, FilterType::BandPass, 900.0f * p, 0.8f, 0.06f);
    // The burst arrives at full level; halving it makes it a bed under the bubbles.
    synth::gain(out, 0.5f);
    for (int i = 0; i < 7; ++i) {
        // The pitch factor goes into the start frequency alone. The end is a multiple of it, so
        // detuning is applied once: a start of 400 Hz rises to between 880 and 1280 Hz.
        const float from = t.rng.range(300.0f, 600.0f) * p;
        Signal bloop = falling(Waveform::Sine, 0.1, from, from * t.rng.range(2.2f, 3.2f), 0.03f);
        synth::mixInto(out, bloop, t.rng.range(0.3f, 0.6f), 0.02 + 0.045 * i);
    }
    return finish("bubbleShot", std::move(out));
}

// --- moving parts -------------------------------------------------------------------------------

AudioClipPtr triggerPull(uint32_t v) {
    Take t(20, v);
    Signal out = synth::silence(0.06);
    synth::mixInto(out, knock(t, 2600.0f * t.p, 0.006f), 0.6f);
    synth::mixInto(out, burst(t, NoiseColor::White, 0.02, FilterType::BandPass, 2200.0f * t.p, 4.0f, 0.003f), 0.5f,
                   0.01);
    return finish("triggerPull", std::move(out));
}

AudioClipPtr slideGrab(uint32_t v) {
    Take t(21, v);
    Signal out = burst(t, NoiseColor::White, 0.03, FilterType::BandPass, 3200.0f * t.p, 2.0f, 0.004f);
    synth::gain(out, 0.5f);
    return finish("slideGrab", std::move(out));
}

AudioClipPtr slideBack(uint32_t v) {
    Take t(22, v);
    Signal out = synth::silence(0.2);
    synth::mixInto(out, knock(t, 2100.0f * t.p, 0.012f), 0.6f);
    synth::mixInto(out, rub(t, 0.12, 2600.0f * t.p, 3800.0f * t.p), 0.25f, 0.015);
    // The stop lands at 0.12 s while the rub, which runs from 0.015 to 0.135 s, is fading out.
    synth::mixInto(out, knock(t, 1700.0f * t.p, 0.015f), 0.8f, 0.12);
    return finish("slideBack", std::move(out));
}

AudioClipPtr slideForward(uint32_t v) {
    Take t(23, v);
    Signal out = synth::silence(0.2);
    synth::mixInto(out, knock(t, 1350.0f * t.p, 0.02f), 1.0f);
    synth::mixInto(out, falling(Waveform::Sine, 0.08, 230.0f * t.p, 140.0f * t.p, 0.015f), 0.45f);
    synth::reverb(out, {.roomSize = 0.3f, .damping = 0.5f, .wet = 0.12f, .tailSeconds = 0.12f});
    return finish("slideForward", std::move(out));
}

AudioClipPtr slideReturn(uint32_t v) {
    Take t(24, v);
    Signal out = knock(t, 1500.0f * t.p, 0.01f);
    synth::gain(out, 0.35f);
    return finish("slideReturn", std::move(out));
}

AudioClipPtr pumpBack(uint32_t v) {
    Take t(25, v);
    Signal out = synth::silence(0.22);
    synth::mixInto(out, rub(t, 0.1, 1200.0f * t.p, 2200.0f * t.p), 0.5f);
    synth::mixInto(out, knock(t, 900.0f * t.p, 0.02f), 1.0f, 0.09);
    // Starts together with the knock at 0.09 s to give the stop some weight.
    synth::mixInto(out, falling(Waveform::Sine, 0.08, 160.0f * t.p, 100.0f * t.p, 0.02f), 0.5f, 0.09);
    return finish("pumpBack", std::move(out));
}

AudioClipPtr pumpForward(uint32_t v) {
    Take t(26, v);
    Signal out = synth::silence(0.22);
    // Sweeps downward, the reverse of pumpBack, so the two halves of the stroke can be told apart.
    synth::mixInto(out, rub(t, 0.08, 2200.0f * t.p, 1300.0f * t.p), 0.45f);
    synth::mixInto(out, knock(t, 1150.0f * t.p, 0.025f), 1.0f, 0.07);
    return finish("pumpForward", std::move(out));
}

AudioClipPtr boltOpen(uint32_t v) {
    Take t(27, v);
    Signal out = synth::silence(0.3);
    synth::mixInto(out, knock(t, 1900.0f * t.p, 0.01f), 0.6f);
    synth::mixInto(out, rub(t, 0.18, 1800.0f * t.p, 3000.0f * t.p), 0.35f, 0.04);
    synth::mixInto(out, knock(t, 1400.0f * t.p, 0.012f), 0.5f, 0.22);
    return finish("boltOpen", std::move(out));
}

AudioClipPtr boltClose(uint32_t v) {
    Take t(28, v);
    Signal out = synth::silence(0.3);
    synth::mixInto(out, rub(t, 0.15, 3000.0f * t.p, 1700.0f * t.p), 0.35f);
    synth::mixInto(out, knock(t, 1200.0f * t.p, 0.02f), 1.0f, 0.14);
    // A lighter, higher knock 0.08 s after the bolt hits home, heard as the handle locking.
    synth::mixInto(out, knock(t, 2300.0f * t.p, 0.008f), 0.45f, 0.22);
    return finish("boltClose", std::move(out));
}

AudioClipPtr safetyClick(uint32_t v) {
    Take t(29, v);
    Signal out = knock(t, 3100.0f * t.p, 0.005f);
    // The second knock follows after 12 ms, close enough to be heard as one two-part click.
    synth::mixInto(out, knock(t, 2400.0f * t.p, 0.004f), 0.5f, 0.012);
    return finish("safetyClick", std::move(out));
}

AudioClipPtr hammerCock(uint32_t v) {
    Take t(30, v);
    Signal out = synth::silence(0.16);
    synth::mixInto(out, knock(t, 2000.0f * t.p, 0.008f), 0.7f);
    synth::mixInto(out, knock(t, 1600.0f * t.p, 0.012f), 1.0f, 0.07);
    return finish("hammerCock", std::move(out));
}

AudioClipPtr cylinderOpen(uint32_t v) {
    Take t(31, v);
    Signal out = synth::silence(0.35);
    synth::mixInto(out, knock(t, 2200.0f * t.p, 0.008f), 0.7f);
    synth::mixInto(out, rub(t, 0.2, 1500.0f * t.p, 900.0f * t.p), 0.3f, 0.03);
    synth::mixInto(out, knock(t, 800.0f * t.p, 0.03f), 0.6f, 0.2);
    return finish("cylinderOpen", std::move(out));
}

AudioClipPtr cylinderClose(uint32_t v) {
    Take t(32, v);
    Signal out = synth::silence(0.5);
    // The ratchet: fast clicks slowing down as the spin dies, then the crane locking.
    double at = 0;
    for (int i = 0; i < 10; ++i) {
        synth::mixInto(out, knock(t, 2800.0f * t.p, 0.003f), 0.35f, at);
        // Gaps grow from 18 ms to 54 ms, putting the clicks at 0, 0.018, 0.040 s and so on up to
        // 0.306 s. After the loop `at` is 0.36 s, which is where the lock falls; changing the
        // count or the gaps moves it too.
        at += 0.018 + 0.004 * i;
    }
    synth::mixInto(out, knock(t, 1300.0f * t.p, 0.025f), 1.0f, at);
    return finish("cylinderClose", std::move(out));
}

AudioClipPtr loaderIn(uint32_t v) {
    Take t(33, v);
    Signal out = synth::silence(0.35);
    for (int i = 0; i < 6; ++i)
        synth::mixInto(out, knock(t, t.rng.range(2400.0f, 3200.0f) * t.p, 0.006f), 0.5f, 0.02 + 0.025 * i);
    // The six clicks start between 0.02 and 0.145 s, so this lower knock comes after them as the
    // rounds seat.
    synth::mixInto(out, knock(t, 1500.0f * t.p, 0.02f), 0.8f, 0.19);
    return finish("loaderIn", std::move(out));
}

AudioClipPtr stockSwing(uint32_t v) {
    Take t(34, v);
    Signal out = synth::silence(0.4);
    Signal air = rub(t, 0.2, 500.0f * t.p, 1800.0f * t.p);
    synth::mixInto(out, air, 0.3f);
    // Hits at 0.2 s, just as the swing's rub reaches silence.
    synth::mixInto(out, knock(t, 1100.0f * t.p, 0.03f), 1.0f, 0.2);
    return finish("stockSwing", std::move(out));
}

AudioClipPtr spellCharge(uint32_t v) {
    Take t(35, v);
    Signal out = synth::tone({.wave = Waveform::Triangle, .seconds = 0.9, .startHz = 330.0f * t.p,
                              .endHz = 1320.0f * t.p, .vibratoHz = 6, .vibratoSemitones = 0.3f});
    synth::applyAdsr(out, {.attack = 0.3f, .decay = 0.2f, .sustain = 0.7f, .release = 0.3f});
    Signal air = synth::noise(NoiseColor::White, 0.9, t.rng);
    synth::filterSweep(air, FilterType::BandPass, 1500.0f * t.p, 9000.0f * t.p, 2.0f);
    // The air takes 0.5 s to swell against 0.3 s for the tone, so the hiss builds behind the note.
    synth::applyAdsr(air, {.attack = 0.5f, .decay = 0.1f, .sustain = 0.6f, .release = 0.3f});
    // Normalised after the sweep and envelope, so 0.25 is the air's true peak in the mix.
    synth::mixInto(out, normalized(std::move(air)), 0.25f);
    synth::reverb(out, {.roomSize = 0.8f, .damping = 0.3f, .wet = 0.3f, .tailSeconds = 0.4f});
    return finish("spellCharge", std::move(out));
}

AudioClipPtr spellReady(uint32_t v) {
    Take t(36, v);
    Signal out = synth::silence(0.8);
    const float notes[] = {1318.5f, 1568.0f, 2093.0f};
    for (int i = 0; i < 3; ++i) {
        Signal note = synth::tone({.seconds = 0.6, .startHz = notes[i] * t.p});
        // Adds the octave above before the decay is applied, so both fade as one note.
        synth::mixInto(note, synth::tone({.seconds = 0.6, .startHz = notes[i] * 2 * t.p}), 0.3f);
        synth::applyDecay(note, 0.003f, 0.12f);
        synth::mixInto(out, note, 0.6f, 0.07 * i);
    }
    synth::reverb(out, {.roomSize = 0.7f, .damping = 0.3f, .wet = 0.3f, .tailSeconds = 0.3f});
    return finish("spellReady", std::move(out));
}

AudioClipPtr bottleFill(uint32_t v) {
    Take t(37, v);
    Signal out = synth::silence(0.6);
    // Each glug rises as the bottle fills: the air column above the liquid gets shorter.
    for (int i = 0; i < 6; ++i) {
        // Starts climb from 220 to 445 Hz over the six glugs, and each one rises to 1.8 times its
        // start: the first goes from 220 to 396 Hz.
        const float from = (220.0f + 45.0f * i) * t.p;
        synth::mixInto(out, falling(Waveform::Sine, 0.09, from, from * 1.8f, 0.025f), 0.7f, 0.08 * i);
    }
    synth::mixInto(out, burst(t, NoiseColor::Pink, 0.5, FilterType::LowPass, 800.0f * t.p, 0.7f, 0.2f), 0.15f);
    return finish("bottleFill", std::move(out));
}

AudioClipPtr bottleCap(uint32_t v) {
    Take t(38, v);
    Signal out = synth::silence(0.25);
    synth::mixInto(out, rub(t, 0.12, 1800.0f * t.p, 2600.0f * t.p), 0.3f);
    synth::mixInto(out, knock(t, 1400.0f * t.p, 0.012f), 0.9f, 0.12);
    return finish("bottleCap", std::move(out));
}

AudioClipPtr toggleClick(uint32_t v) {
    Take t(39, v);
    Signal out = falling(Waveform::Sine, 0.05, 1500.0f * t.p, 1000.0f * t.p, 0.01f);
    synth::mixInto(out, knock(t, 2800.0f * t.p, 0.004f), 0.4f);
    return finish("toggleClick", std::move(out));
}

// Lists the recipes by name. The name here and the one passed to finish() are separate literals,
// so renaming a sound means changing both. A new recipe is not in the list until it gets a row.
std::span<const WeaponSoundRecipe> weaponSoundRecipes() {
    // Static storage keeps the returned span valid after the function ends.
    static constexpr WeaponSoundRecipe kRecipes[] = {
        {"pistolShot", pistolShot},     {"heavyPistolShot", heavyPistolShot}, {"revolverShot", revolverShot},
        {"shotgunShot", shotgunShot},   {"machinePistolShot", machinePistolShot}, {"sniperShot", sniperShot},
        {"plasticShot", plasticShot},   {"wandShot", wandShot},             {"bubbleShot", bubbleShot},
        {"triggerPull", triggerPull},   {"slideGrab", slideGrab},           {"slideBack", slideBack},
        {"slideForward", slideForward}, {"slideReturn", slideReturn},       {"pumpBack", pumpBack},
        {"pumpForward", pumpForward},   {"boltOpen", boltOpen},             {"boltClose", boltClose},
        {"safetyClick", safetyClick},   {"hammerCock", hammerCock},         {"cylinderOpen", cylinderOpen},
        {"cylinderClose", cylinderClose}, {"loaderIn", loaderIn},           {"stockSwing", stockSwing},
        {"spellCharge", spellCharge},   {"spellReady", spellReady},         {"bottleFill", bottleFill},
        {"bottleCap", bottleCap},       {"toggleClick", toggleClick},
    };
    return kRecipes;
}

}  // namespace content::sounds
