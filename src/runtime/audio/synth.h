#pragma once
// Building blocks for making the game's sounds in code: noise, oscillators, envelopes, filters and
// effects over mono float signals at audio::kSampleRate. Generators return a new signal;
// processors change a signal in place. This is start-up work (each clip is built once and cached),
// never audio-thread or per-frame work, so the functions allocate freely.
//
// Conventions: times in seconds, frequencies in Hz, levels linear (1 = full scale). Sweeps are
// exponential, i.e. they move by equal musical intervals per second, which is how pitch and
// cutoff sweeps are heard.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "runtime/audio/audio_clip.h"

namespace rt::synth {

using Signal = std::vector<float>;

// Number of samples in `seconds` (rounded, never negative).
size_t samplesFor(double seconds);
double secondsOf(const Signal& signal);

// A small deterministic generator (xorshift*), so a preset built with the same variation sounds
// the same on every run and every platform.
class Rng {
public:
    explicit Rng(uint64_t seed = 1);
    uint32_t next();
    float uniform();                   // [0, 1)
    float range(float lo, float hi);   // [lo, hi)
    float bipolar() { return range(-1.0f, 1.0f); }

private:
    uint64_t state_;
};

// ---- generators ----

enum class NoiseColor {
    White,  // flat spectrum: hiss, cracks, sparkle
    Pink,   // -3 dB per octave: natural air and rumble
    Brown,  // -6 dB per octave: deep rumble, thunder, explosions
};

// Noise with a peak of about 1 and no DC offset.
Signal noise(NoiseColor color, double seconds, Rng& rng);

enum class Waveform { Sine, Square, Saw, Triangle };

struct ToneDef {
    Waveform wave = Waveform::Sine;
    double seconds = 0.1;           // length of the tone
    float startHz = 440.0f;         // frequency at the start
    float endHz = 0.0f;             // frequency at the end (exponential sweep); 0 = no sweep
    float vibratoHz = 0.0f;         // rate of the pitch wobble; 0 = none
    float vibratoSemitones = 0.0f;  // depth of the wobble each way
    float pulseWidth = 0.5f;        // fraction of a square cycle spent high, (0, 1)
    float phase = 0.0f;             // start phase in cycles, [0, 1)
};

// A band-limited (PolyBLEP) oscillator at peak 1, so high square and saw tones stay clean.
Signal tone(const ToneDef& def);

struct PluckDef {
    float hz = 110.0f;         // string pitch
    double seconds = 0.5;      // length of the signal
    float sustain = 0.995f;    // fraction of energy a wave keeps per trip along the string, (0, 1)
    float brightness = 0.5f;   // 0 = dull thud, 1 = bright twang
};

// A plucked string (Karplus-Strong): noise through a tuned, lossy delay line.
Signal pluck(const PluckDef& def, Rng& rng);

// A signal of zeros, for building a clip up out of parts with mixInto.
Signal silence(double seconds);

// ---- envelopes ----

struct Adsr {
    float attack = 0.01f;   // seconds from 0 to full
    float decay = 0.1f;     // seconds from full down to the sustain level
    float sustain = 0.7f;   // level held until the release, [0, 1]
    float release = 0.1f;   // seconds to 0, ending on the last sample
};

void applyAdsr(Signal& signal, const Adsr& adsr);

// A linear attack, then an exponential fall that loses 1/e (about 8.7 dB) every `timeConstant`
// seconds. The envelope starts `startSeconds` into the signal; before that it is silent.
void applyDecay(Signal& signal, float attackSeconds, float timeConstant, double startSeconds = 0.0);

struct Breakpoint {
    float seconds;  // time of the point
    float level;    // envelope level there
};

// A piecewise-linear envelope through the points (in time order). Before the first point the
// first level holds, after the last the last level.
void applyEnvelope(Signal& signal, std::initializer_list<Breakpoint> points);

void fadeIn(Signal& signal, float seconds);
void fadeOut(Signal& signal, float seconds);

// ---- filters ----

enum class FilterType { LowPass, HighPass, BandPass };

// Resonant biquads. `q` is the resonance: 0.707 is flat, higher rings at the cutoff (a band-pass
// gets narrower). The band-pass keeps a 0 dB peak, so a high q does not blow up the level.
void filter(Signal& signal, FilterType type, float hz, float q = 0.707f);
void filterSweep(Signal& signal, FilterType type, float startHz, float endHz, float q = 0.707f);
// Cutoff follows any path: `hzAt(seconds)` is asked every few samples.
void filterCurve(Signal& signal, FilterType type, float q, const std::function<float(double)>& hzAt);

// Gentle 6 dB-per-octave filters, good for taking the edge off noise or removing rumble.
void onePoleLowPass(Signal& signal, float hz);
void onePoleHighPass(Signal& signal, float hz);

// ---- effects and mixing ----

// tanh saturation, scaled so that full scale stays full scale. drive 1 is warm, 4+ is crunchy.
void softClip(Signal& signal, float drive);
void gain(Signal& signal, float amount);

// Adds `src * gain` into `dst` starting `offsetSeconds` in; `dst` grows to fit.
void mixInto(Signal& dst, const Signal& src, float gain = 1.0f, double offsetSeconds = 0.0);

// Repeating echoes `delaySeconds` apart, each `feedback` times the last (< 1). The signal grows
// until the echoes fall below -60 dB (at most 3 s more).
void echo(Signal& signal, float delaySeconds, float feedback, float wet);

struct ReverbDef {
    float roomSize = 0.5f;     // 0 = small room, 1 = hall
    float damping = 0.5f;      // 0 = bright reflections, 1 = dull
    float wet = 0.25f;         // level of the reverb added to the dry signal
    float tailSeconds = 0.4f;  // the signal grows by this much to let the reverb ring out
};

// A small Freeverb-style room (parallel damped combs into allpasses).
void reverb(Signal& signal, const ReverbDef& def);

float peakOf(const Signal& signal);
// Scales so the loudest sample is `peak`; a silent signal is left alone.
void normalize(Signal& signal, float peak = 0.95f);
// Drops the quiet end (below `threshold`), keeping a short fade so the cut is not heard.
void trimTail(Signal& signal, float threshold = 0.001f);

}  // namespace rt::synth
