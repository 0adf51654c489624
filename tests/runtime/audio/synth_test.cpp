/*
 * Checks the synthesiser by running one operation on a short signal and measuring what comes out:
 * levels, pitch and brightness, not stored reference sound. Envelope tests start from a flat
 * signal, where the output is the gain curve itself; filter tests compare a tone's level before
 * and after; echo and reverb tests start from a single loud sample. Signals are edited in place,
 * so a level needed for comparison has to be read before the operation runs.
 */
#include "runtime/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "runtime/audio/audio_test_helpers.h"

namespace rt::synth {
namespace {

using test::dominantHz;
using test::rms;
using test::spectralCentroid;

Signal constant(double seconds, float value = 1.0f) { return Signal(samplesFor(seconds), value); }

// A time at or past the end reads the last sample. The signal must not be empty, as size() - 1
// would wrap round and index 0 would not exist.
float at(const Signal& s, double seconds) { return s[std::min(test::sampleAt(s, seconds), s.size() - 1)]; }

// Steady-state level of a sine after filtering, relative to before.
double filteredGain(void (*apply)(Signal&), float hz) {
    // The first 0.2 s are left out so the filter's start-up transient has died down. The remaining
    // 0.3 s hold whole cycles of the test tones, 6 of them at 20 Hz, so the level does not depend
    // on where a cycle is cut.
    Signal s = tone({.seconds = 0.5, .startHz = hz});
    const double before = rms(s, 0.2, 0.5);
    apply(s);
    return rms(s, 0.2, 0.5) / before;
}

TEST(SynthTest, SamplesForRoundsAndNeverGoesNegative) {
    EXPECT_EQ(samplesFor(1.0), 44100u);
    EXPECT_EQ(samplesFor(0.5), 22050u);
    EXPECT_EQ(samplesFor(0.0), 0u);
    EXPECT_EQ(samplesFor(-2.0), 0u);
    // Converting NaN to an integer is undefined in C++, so it has to be caught and counted as no
    // length.
    EXPECT_EQ(samplesFor(std::nan("")), 0u);
    EXPECT_DOUBLE_EQ(secondsOf(constant(0.25)), 0.25);
}

TEST(SynthTest, RngIsRepeatablePerSeedAndStaysInRange) {
    Rng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const float x = a.uniform();
        EXPECT_EQ(x, b.uniform());
        differs |= x != c.uniform();
        EXPECT_GE(x, 0.0f);
        EXPECT_LT(x, 1.0f);
        // All three generators draw here, though only one result is checked. Skipping b would
        // leave it behind a, and the next equality check would compare different draws.
        const float r = a.range(-3.0f, 5.0f);
        b.range(-3.0f, 5.0f);
        c.range(-3.0f, 5.0f);
        EXPECT_GE(r, -3.0f);
        EXPECT_LT(r, 5.0f);
    }
    EXPECT_TRUE(differs);
}

TEST(SynthTest, NoiseColoursHaveUnitPeakNoDcAndFallingBrightness) {
    Rng rng(7);
    const Signal white = noise(NoiseColor::White, 0.5, rng);
    const Signal pink = noise(NoiseColor::Pink, 0.5, rng);
    const Signal brown = noise(NoiseColor::Brown, 0.5, rng);
    for (const Signal* s : {&white, &pink, &brown}) {
        ASSERT_EQ(s->size(), samplesFor(0.5));
        EXPECT_NEAR(peakOf(*s), 1.0f, 0.05f);
        const double mean = std::accumulate(s->begin(), s->end(), 0.0) / static_cast<double>(s->size());
        EXPECT_NEAR(mean, 0.0, 0.01);
    }
    const double w = spectralCentroid(white, 0.1, 0.1);
    const double p = spectralCentroid(pink, 0.1, 0.1);
    const double b = spectralCentroid(brown, 0.1, 0.1);
    EXPECT_GT(w, p * 1.2);
    EXPECT_GT(p, b * 1.4);
}

TEST(SynthTest, EveryWaveformSoundsAtItsFrequencyWithinFullScale) {
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const Signal s = tone({.wave = wave, .seconds = 0.2, .startHz = 440.0f});
        EXPECT_EQ(s.size(), samplesFor(0.2));
        // The square, saw and triangle waves have overtones, but the fundamental is the strongest
        // part of each. The search tries 436 and 444 Hz, then closes in on 440 in half-hertz
        // steps.
        EXPECT_NEAR(dominantHz(s, 0.05, 0.1), 440.0, 3.0);
        EXPECT_LE(peakOf(s), 1.1f);  // band-limiting may overshoot a little at the edges
        EXPECT_GT(peakOf(s), 0.9f);
    }
}

TEST(SynthTest, ToneSweepsExponentially) {
    const Signal s = tone({.seconds = 1.0, .startHz = 200.0f, .endHz = 800.0f});
    EXPECT_NEAR(dominantHz(s, 0.0, 0.03), 200.0, 15.0);
    EXPECT_NEAR(dominantHz(s, 0.97, 0.03), 800.0, 30.0);
    // Half way is the geometric mean (400 Hz), not the arithmetic one (500 Hz).
    EXPECT_NEAR(dominantHz(s, 0.485, 0.03), 400.0, 20.0);
}

TEST(SynthTest, VibratoWobblesAroundTheNote) {
    // At 2 Hz one wobble lasts 0.5 s, so its top is at 0.125 s and its bottom at 0.375 s. Both
    // windows are 20 ms long and centred on those moments.
    const Signal s = tone({.seconds = 1.0, .startHz = 440.0f, .vibratoHz = 2.0f, .vibratoSemitones = 1.0f});
    // A quarter cycle in the pitch is a semitone up; three quarters, a semitone down.
    EXPECT_NEAR(dominantHz(s, 0.115, 0.02), 466.2, 12.0);
    EXPECT_NEAR(dominantHz(s, 0.365, 0.02), 415.3, 12.0);
}

TEST(SynthTest, PluckRingsAtItsPitchAndDiesAway) {
    Rng rng(3);
    const Signal s = pluck({.hz = 220.0f, .seconds = 1.0, .sustain = 0.99f}, rng);
    EXPECT_NEAR(dominantHz(s, 0.05, 0.1), 220.0, 6.0);
    EXPECT_GT(rms(s, 0.0, 0.1), 5.0 * rms(s, 0.8, 1.0));
}

TEST(SynthTest, AdsrShapesAttackDecaySustainAndRelease) {
    Signal s = constant(1.0);
    // On a 1 s clip the stages end at 0.1 s, 0.3 s and 0.7 s: the release is counted back from the
    // end and the sustain fills what is left. At 0.2 s the decay is half done, giving 0.75; at
    // 0.85 s the release has halved 0.5 to 0.25.
    applyAdsr(s, {.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.3f});
    EXPECT_NEAR(s.front(), 0.0f, 1e-6f);
    EXPECT_NEAR(at(s, 0.05), 0.5f, 0.01f);
    EXPECT_NEAR(at(s, 0.1), 1.0f, 0.01f);
    EXPECT_NEAR(at(s, 0.2), 0.75f, 0.01f);
    EXPECT_NEAR(at(s, 0.5), 0.5f, 0.01f);
    EXPECT_NEAR(at(s, 0.85), 0.25f, 0.01f);
    EXPECT_NEAR(s.back(), 0.0f, 0.01f);
}

TEST(SynthTest, AdsrOnAClipShorterThanItsStagesReleasesWithoutAJump) {
    Signal s = constant(0.1);
    // Attack and decay alone need 0.18 s of a 0.1 s clip, so the release cuts in early: 0.05 /
    // 0.08 of the attack gives 0.625.
    applyAdsr(s, {.attack = 0.08f, .decay = 0.1f, .sustain = 0.5f, .release = 0.05f});
    // The release starts at 0.05 s, mid-attack (level 0.625), and falls from there.
    float previous = s[samplesFor(0.05)];
    for (size_t i = samplesFor(0.05) + 1; i < s.size(); ++i) {
        EXPECT_LE(s[i], previous + 1e-4f);
        previous = s[i];
    }
    EXPECT_NEAR(at(s, 0.05), 0.625f, 0.01f);
    EXPECT_NEAR(s.back(), 0.0f, 0.01f);
}

TEST(SynthTest, DecayAttacksLinearlyThenFallsByOneOverEPerTimeConstant) {
    Signal s = constant(1.0);
    applyDecay(s, 0.01f, 0.1f, 0.2);
    EXPECT_EQ(at(s, 0.1), 0.0f);                         // not started yet
    EXPECT_NEAR(at(s, 0.205), 0.5f, 0.01f);              // half way up the attack
    EXPECT_NEAR(at(s, 0.21), 1.0f, 0.01f);
    EXPECT_NEAR(at(s, 0.31), std::exp(-1.0f), 0.01f);
    EXPECT_NEAR(at(s, 0.41), std::exp(-2.0f), 0.01f);
}

TEST(SynthTest, EnvelopeInterpolatesBreakpointsAndHoldsTheEnds) {
    Signal s = constant(1.0);
    applyEnvelope(s, {{0.2f, 0.5f}, {0.4f, 1.0f}, {0.6f, 0.0f}});
    EXPECT_NEAR(at(s, 0.1), 0.5f, 1e-3f);
    EXPECT_NEAR(at(s, 0.3), 0.75f, 1e-3f);
    EXPECT_NEAR(at(s, 0.5), 0.5f, 1e-3f);
    EXPECT_NEAR(at(s, 0.8), 0.0f, 1e-3f);
}

TEST(SynthTest, FadesReachSilenceAtTheEdges) {
    Signal s = constant(1.0, 0.5f);
    fadeIn(s, 0.1f);
    fadeOut(s, 0.1f);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    EXPECT_NEAR(at(s, 0.05), 0.25f, 0.01f);
    EXPECT_EQ(at(s, 0.5), 0.5f);
}

TEST(SynthTest, FiltersPassAndStopTheRightFrequencies) {
    struct Case {
        const char* name;
        void (*apply)(Signal&);
        float passHz;
        float stopHz;
    };
    // One-pole filters fall by only 6 dB per octave, so their stop tones sit far from the cutoff:
    // 12000 Hz is 40 times 300 Hz. The band-pass is listed twice to test a tone on each side.
    const Case cases[] = {
        {"low-pass", [](Signal& s) { filter(s, FilterType::LowPass, 1000.0f); }, 200.0f, 8000.0f},
        {"high-pass", [](Signal& s) { filter(s, FilterType::HighPass, 1000.0f); }, 8000.0f, 150.0f},
        {"band-pass", [](Signal& s) { filter(s, FilterType::BandPass, 1000.0f, 4.0f); }, 1000.0f, 200.0f},
        {"band-pass (above)", [](Signal& s) { filter(s, FilterType::BandPass, 1000.0f, 4.0f); }, 1000.0f,
         5000.0f},
        {"one-pole low-pass", [](Signal& s) { onePoleLowPass(s, 300.0f); }, 30.0f, 12000.0f},
        {"one-pole high-pass", [](Signal& s) { onePoleHighPass(s, 300.0f); }, 12000.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GT(filteredGain(c.apply, c.passHz), 0.85);
        EXPECT_LT(filteredGain(c.apply, c.stopHz), 0.1);
    }
}

TEST(SynthTest, ResonanceBoostsTheCutoff) {
    const double flat = filteredGain([](Signal& s) { filter(s, FilterType::LowPass, 1000.0f, 0.707f); }, 1000.0f);
    const double peaky = filteredGain([](Signal& s) { filter(s, FilterType::LowPass, 1000.0f, 4.0f); }, 1000.0f);
    // For a second-order low-pass the gain at the cutoff equals the resonance value, so 0.707 and
    // 4 come back as the measured levels.
    EXPECT_NEAR(flat, 0.707, 0.05);
    EXPECT_NEAR(peaky, 4.0, 0.3);
}

TEST(SynthTest, FilterSweepAndCurveMoveTheCutoffOverTime) {
    Rng rng(11);
    Signal up = noise(NoiseColor::White, 1.0, rng);
    filterSweep(up, FilterType::LowPass, 200.0f, 8000.0f, 0.707f);
    EXPECT_GT(spectralCentroid(up, 0.85, 0.1), 3.0 * spectralCentroid(up, 0.05, 0.1));

    Signal bump = noise(NoiseColor::White, 1.0, rng);
    filterCurve(bump, FilterType::BandPass, 6.0f, [](double t) { return t < 0.5 ? 500.0f : 3000.0f; });
    // Noise has no fixed pitch, so the peak can land anywhere in the band. With a resonance of 6
    // the band is about 83 Hz wide at 500 Hz and 500 Hz wide at 3000 Hz, hence the uneven margins.
    EXPECT_NEAR(dominantHz(bump, 0.2, 0.1, 100.0, 6000.0), 500.0, 100.0);
    EXPECT_NEAR(dominantHz(bump, 0.7, 0.1, 100.0, 6000.0), 3000.0, 300.0);
}

TEST(SynthTest, FiltersStayStableAtExtremeSettings) {
    Rng rng(5);
    // Covers cutoffs at and below zero, one far above half the sample rate, and NaN, which fails
    // ordered comparisons and so can slip through a plain range check.
    for (float hz : {0.0f, -50.0f, 1.0f, 21000.0f, 100000.0f, std::nanf("")}) {
        for (FilterType type : {FilterType::LowPass, FilterType::HighPass, FilterType::BandPass}) {
            Signal s = noise(NoiseColor::White, 0.2, rng);
            filter(s, type, hz, 50.0f);
            onePoleLowPass(s, hz);
            for (float v : s) ASSERT_TRUE(std::isfinite(v)) << "hz " << hz;
            EXPECT_LT(peakOf(s), 100.0f);
        }
    }
}

TEST(SynthTest, SoftClipKeepsFullScaleAndSquashesLoudParts) {
    Signal s = {-1.0f, -0.5f, 0.0f, 0.1f, 0.5f, 1.0f};
    softClip(s, 3.0f);
    EXPECT_NEAR(s.front(), -1.0f, 1e-6f);
    EXPECT_NEAR(s.back(), 1.0f, 1e-6f);
    EXPECT_EQ(s[2], 0.0f);
    EXPECT_GT(s[3], 0.25f);  // quiet detail comes up ...
    EXPECT_GT(s[4], 0.9f);   // ... loud parts flatten against the top
    for (size_t i = 1; i < s.size(); ++i) EXPECT_GT(s[i], s[i - 1]);
}

TEST(SynthTest, MixIntoAddsAtTheOffsetAndGrowsTheDestination) {
    Signal dst = constant(0.1, 0.25f);
    const Signal src = constant(0.1, 1.0f);
    // The source covers 0.05 s to 0.15 s. At 0.07 s both sound: 0.25 + 0.5 * 1 = 0.75; at 0.12 s
    // only the scaled source is left.
    mixInto(dst, src, 0.5f, 0.05);
    EXPECT_EQ(dst.size(), samplesFor(0.15));
    EXPECT_FLOAT_EQ(at(dst, 0.02), 0.25f);
    EXPECT_FLOAT_EQ(at(dst, 0.07), 0.75f);
    EXPECT_FLOAT_EQ(at(dst, 0.12), 0.5f);
}

TEST(SynthTest, EchoRepeatsAtTheDelayWithFallingLevels) {
    Signal s = silence(0.1);
    s[0] = 1.0f;
    echo(s, 0.1f, 0.5f, 0.8f);
    // Repeats until -60 dB: 10 halvings at 0.1 s each.
    EXPECT_NEAR(secondsOf(s), 1.1, 0.01);
    const size_t d = samplesFor(0.1);
    EXPECT_FLOAT_EQ(s[0], 1.0f);
    // The first repeat is scaled by 0.8 alone; the 0.5 feedback applies from the second on, giving
    // 0.4 and 0.2.
    EXPECT_FLOAT_EQ(s[d], 0.8f);
    EXPECT_FLOAT_EQ(s[2 * d], 0.4f);
    EXPECT_FLOAT_EQ(s[3 * d], 0.2f);
    EXPECT_FLOAT_EQ(s[d / 2], 0.0f);
}

TEST(SynthTest, ReverbAddsADecayingTailAfterTheDrySound) {
    Signal s = silence(0.05);
    s[0] = 1.0f;
    reverb(s, {.roomSize = 0.7f, .wet = 0.5f, .tailSeconds = 1.0f});
    EXPECT_NEAR(secondsOf(s), 1.05, 0.001);
    const double early = rms(s, 0.05, 0.25);
    const double late = rms(s, 0.7, 0.9);
    EXPECT_GT(early, 0.0);
    EXPECT_GT(early, 2.0 * late);
    for (float v : s) ASSERT_TRUE(std::isfinite(v));
}

TEST(SynthTest, NormalizeSetsThePeakAndLeavesSilenceAlone) {
    Signal s = {0.1f, -0.4f, 0.2f};
    normalize(s, 0.8f);
    EXPECT_FLOAT_EQ(peakOf(s), 0.8f);
    EXPECT_FLOAT_EQ(s[0], 0.2f);
    Signal quiet = silence(0.01);
    // A peak of 0 gives no usable gain; dividing by it would fill the clip with NaN.
    normalize(quiet, 0.8f);
    EXPECT_EQ(peakOf(quiet), 0.0f);
}

TEST(SynthTest, TrimTailCutsTheSilentEndButKeepsAShortFade) {
    Signal s = constant(0.2, 0.5f);
    s.resize(samplesFor(1.0), 0.0f);
    trimTail(s, 0.001f);
    // That is the 0.2 s of sound and about 10 ms kept after it, out of the full second.
    EXPECT_NEAR(secondsOf(s), 0.21, 0.002);
    EXPECT_EQ(s.back(), 0.0f);
    EXPECT_FLOAT_EQ(at(s, 0.1), 0.5f);
}

}  // namespace
}  // namespace rt::synth
