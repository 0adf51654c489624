/*
 * Makes and reshapes mono float signals for sound clips. Generators size a new vector with
 * samplesFor and fill it; processors rewrite a vector in place, and echo, reverb, mixInto and
 * trimTail may also change its length. Filters and delay lines live inside a single call, so
 * nothing carries over between calls except the caller's Rng, whose draw order therefore shapes
 * the result. The order of processors matters too: applyAdsr and fadeOut measure from the end of
 * the signal, and a later echo or reverb moves that end.
 */
#include "runtime/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace rt::synth {
namespace {

constexpr double kRate = audio::kSampleRate;   // samples per second
constexpr float kMinHz = 10.0f;                 // below this a filter is just a DC blocker
constexpr float kMaxHzFraction = 0.45f;         // of the sample rate; biquads go unstable near Nyquist
constexpr size_t kSweepStep = 16;               // samples between filter coefficient updates
constexpr double kMaxEchoTail = 3.0;            // seconds

// A NaN would slip through std::clamp, so non-finite input is swapped for a plain 1000 Hz first.
// The filters here all take their cutoff through this.
float clampHz(float hz) {
    if (!std::isfinite(hz)) return 1000.0f;
    return std::clamp(hz, kMinHz, static_cast<float>(kRate) * kMaxHzFraction);
}

// Exponential interpolation from a to b as t goes 0..1 (both kept positive).
float expLerp(float a, float b, double t) {
    // The floors keep the ratio finite and positive, so a sweep to 0 Hz heads for 0.001 Hz.
    // Halfway from 100 to 400 gives 100 × 4^0.5 = 200, not 250.
    a = std::max(a, 1e-3f);
    b = std::max(b, 1e-3f);
    return static_cast<float>(a * std::pow(static_cast<double>(b) / a, t));
}

// Corrects the step at a waveform discontinuity; t is the phase in cycles, dt the phase step.
float polyBlep(float t, float dt) {
    // Just after the wrap this is -(1 - t/dt)², rising from -1 to 0 within one sample step; just
    // before it the other branch climbs from 0 to 1. With dt at 0 neither branch is taken for t in
    // [0, 1), so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Transposed direct form II biquad with RBJ cookbook coefficients.
class Biquad {
public:
    // Replaces only the coefficients and leaves z1_ and z2_ alone, so filterCurve can retune in
    // the middle of a signal without restarting the filter.
    void set(FilterType type, float hz, float q) {
        const double w0 = 2.0 * std::numbers::pi * clampHz(hz) / kRate;
        const double cosW = std::cos(w0);
        const double alpha = std::sin(w0) / (2.0 * std::clamp(q, 0.1f, 50.0f));
        double b0 = 0, b1 = 0, b2 = 0;
        switch (type) {
            case FilterType::LowPass:
                b0 = b2 = (1.0 - cosW) / 2.0;
                b1 = 1.0 - cosW;
                break;
            case FilterType::HighPass:
                b0 = b2 = (1.0 + cosW) / 2.0;
                b1 = -(1.0 + cosW);
                break;
            case FilterType::BandPass:
                b0 = alpha;
                b1 = 0.0;
                b2 = -alpha;
                break;
        }
        const double a0 = 1.0 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2.0 * cosW / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    float process(float x) {
        const double y = b0_ * x + z1_;
        // z1_ needs the previous z2_, so these two updates cannot swap places.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// The mean goes first because shifting the signal changes its peak; scaling before it could leave
// a peak other than 1.
void removeDcAndNormalize(Signal& s) {
    if (s.empty()) return;
    double mean = 0;
    for (float v : s) mean += v;
    mean /= static_cast<double>(s.size());
    for (float& v : s) v -= static_cast<float>(mean);
    normalize(s, 1.0f);
}

// A delay line that feeds back through a one-pole low-pass, so high frequencies die away sooner.
// The slot is read before it is overwritten, which makes the delay exactly the buffer length.
class Comb {
public:
    explicit Comb(size_t length) : buffer_(std::max<size_t>(length, 1), 0.0f) {}
    float process(float x, float feedback, float damp) {
        const float out = buffer_[index_];
        store_ = out * (1.0f - damp) + store_ * damp;
        buffer_[index_] = x + store_ * feedback;
        if (++index_ == buffer_.size()) index_ = 0;
        return out;
    }

private:
    std::vector<float> buffer_;
    size_t index_ = 0;
    float store_ = 0.0f;
};

// Feeds a single 1 through as -1 at once, then 1, 0.5, 0.25 and so on, one buffer length apart,
// which thickens the comb output into a denser tail.
class Allpass {
public:
    explicit Allpass(size_t length) : buffer_(std::max<size_t>(length, 1), 0.0f) {}
    float process(float x) {
        constexpr float kFeedback = 0.5f;
        const float delayed = buffer_[index_];
        buffer_[index_] = x + delayed * kFeedback;
        if (++index_ == buffer_.size()) index_ = 0;
        return delayed - x;
    }

private:
    std::vector<float> buffer_;
    size_t index_ = 0;
};

}  // namespace

size_t samplesFor(double seconds) {
    // The negated test also catches NaN, which would pass a check for seconds <= 0 and reach
    // lround.
    if (!(seconds > 0.0)) return 0;
    return static_cast<size_t>(std::lround(seconds * kRate));
}

double secondsOf(const Signal& signal) { return static_cast<double>(signal.size()) / kRate; }

Rng::Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // Zero is a fixed point of the shifts and xors in next(): the generator would return 0 for
    // good.
    if (state_ == 0) state_ = 0x2545F4914F6CDD1Dull;
    for (int i = 0; i < 4; ++i) next();  // nearby seeds start far apart
}

uint32_t Rng::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

// Keeps 24 bits, as many as a float holds exactly, so the largest result is 1 - 2^-24 and rounding
// cannot reach 1.
float Rng::uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

float Rng::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

Signal silence(double seconds) { return Signal(samplesFor(seconds), 0.0f); }

Signal noise(NoiseColor color, double seconds, Rng& rng) {
    Signal s(samplesFor(seconds));
    switch (color) {
        case NoiseColor::White:
            for (float& v : s) v = rng.bipolar();
            return s;
        case NoiseColor::Pink: {
            // Paul Kellet's three-pole approximation: within 0.5 dB of -3 dB/octave over the band.
            float b0 = 0, b1 = 0, b2 = 0;
            for (float& v : s) {
                const float w = rng.bipolar();
                b0 = 0.99765f * b0 + w * 0.0990460f;
                b1 = 0.96300f * b1 + w * 0.2965164f;
                b2 = 0.57000f * b2 + w * 1.0526913f;
                v = b0 + b1 + b2 + w * 0.1848f;
            }
            break;
        }
        case NoiseColor::Brown: {
            // Integrated white noise; the small leak keeps it from wandering off as DC.
            float b = 0;
            for (float& v : s) {
                b = (b + 0.02f * rng.bipolar()) * 0.998f;
                v = b;
            }
            break;
        }
    }
    removeDcAndNormalize(s);
    return s;
}

Signal tone(const ToneDef& def) {
    Signal s(samplesFor(def.seconds));
    const float startHz = std::max(def.startHz, 0.0f);
    const float endHz = def.endHz > 0.0f ? def.endHz : startHz;
    const float width = std::clamp(def.pulseWidth, 0.01f, 0.99f);
    const double n = static_cast<double>(std::max<size_t>(s.size(), 1));
    double phase = def.phase - std::floor(def.phase);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        float hz = startHz == endHz ? startHz : expLerp(startHz, endHz, static_cast<double>(i) / n);
        if (def.vibratoHz > 0.0f && def.vibratoSemitones != 0.0f) {
            const double wobble = std::sin(2.0 * std::numbers::pi * def.vibratoHz * t);
            hz *= static_cast<float>(std::exp2(def.vibratoSemitones * wobble / 12.0));
        }
        // Half a cycle per sample is the Nyquist limit. Capping there also keeps the two
        // correction zones of polyBlep from overlapping.
        const float dt = std::min(static_cast<float>(hz / kRate), 0.5f);
        const auto p = static_cast<float>(phase);
        float v = 0.0f;
        switch (def.wave) {
            case Waveform::Sine:
                v = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
                break;
            case Waveform::Saw:
                // The raw saw drops from 1 to -1 at the wrap. The correction is near 1 just before
                // and -1 just after, so both sides meet around 0.
                v = 2.0f * p - 1.0f - polyBlep(p, dt);
                break;
            case Waveform::Square: {
                v = p < width ? 1.0f : -1.0f;
                v += polyBlep(p, dt);
                // Phase counted from the falling edge, so the same correction serves it with the
                // sign turned. With width 0.5 and p 0.75 this is 1.25, wrapped to 0.25.
                float fall = p + 1.0f - width;
                fall -= std::floor(fall);
                v -= polyBlep(fall, dt);
                break;
            }
            case Waveform::Triangle: {
                // The quarter-cycle shift starts the triangle at 0 and rising, like the sine; p =
                // 0.25 then gives 1. The wave has no jumps, so polyBlep is not applied.
                float q = p + 0.25f;
                q -= std::floor(q);
                v = 1.0f - 4.0f * std::abs(q - 0.5f);
                break;
            }
        }
        s[i] = v;
        // Adding up steps, rather than computing phase from time, keeps the wave continuous while
        // the frequency moves.
        phase += dt;
        phase -= std::floor(phase);
    }
    return s;
}

Signal pluck(const PluckDef& def, Rng& rng) {
    Signal s(samplesFor(def.seconds));
    const float hz = std::clamp(def.hz, 20.0f, 5000.0f);
    const auto period = std::max<size_t>(2, static_cast<size_t>(std::lround(kRate / hz)));
    // The string starts bent into a triangle, as plucked a fifth of the way along: that gives a
    // firm fundamental and a natural series of overtones. Noise on top is the pick's scratch.
    constexpr double kPluckPoint = 0.2;  // fraction of the string length
    const float bright = std::clamp(def.brightness, 0.0f, 1.0f);
    std::vector<float> line(period);
    double mean = 0.0;
    for (size_t i = 0; i < period; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(period);
        const double bend = x < kPluckPoint ? x / kPluckPoint : (1.0 - x) / (1.0 - kPluckPoint);
        line[i] = static_cast<float>(bend) + bright * 0.6f * rng.bipolar();
        mean += line[i];
    }
    mean /= static_cast<double>(period);
    for (float& v : line) v -= static_cast<float>(mean);  // DC would ring on as a thump
    const float keep = std::clamp(def.sustain, 0.0f, 0.99999f);
    size_t at = 0;
    for (float& out : s) {
        const size_t nextIndex = (at + 1) % period;
        const float v = line[at];
        // Averaging neighbours is a mild low-pass: overtones fade faster than the fundamental, as
        // on a real string. The old value v goes out before its slot is replaced.
        line[at] = keep * 0.5f * (v + line[nextIndex]);
        out = v;
        at = nextIndex;
    }
    removeDcAndNormalize(s);
    return s;
}

void applyAdsr(Signal& signal, const Adsr& adsr) {
    const auto attack = static_cast<double>(samplesFor(adsr.attack));
    const auto decay = static_cast<double>(samplesFor(adsr.decay));
    const double n = static_cast<double>(signal.size());
    const double release = std::min(static_cast<double>(samplesFor(adsr.release)), n);
    const double releaseStart = n - release;
    const double sustain = std::clamp(adsr.sustain, 0.0f, 1.0f);
    // Zero attack or decay skips its branch, so neither division sees a zero.
    auto held = [&](double x) {
        if (x < attack) return x / attack;
        if (x < attack + decay) return 1.0 - (1.0 - sustain) * (x - attack) / decay;
        return sustain;
    };
    // The release starts from wherever the envelope is then, so a short clip never jumps.
    const double releaseFrom = held(releaseStart);
    for (size_t i = 0; i < signal.size(); ++i) {
        const auto x = static_cast<double>(i);
        // With 1000 samples, a release of 200 and a sustain of 0.5 already reached, sample 900
        // gets 0.5 × (1 - 100/200) = 0.25. A release of 0 puts releaseStart at the end, so the
        // dividing branch is not reached.
        const double level =
            x < releaseStart ? held(x) : releaseFrom * (1.0 - (x - releaseStart) / release);
        signal[i] *= static_cast<float>(level);
    }
}

void applyDecay(Signal& signal, float attackSeconds, float timeConstant, double startSeconds) {
    const double start = std::max(0.0, startSeconds) * kRate;
    const double attack = std::max(0.0f, attackSeconds) * kRate;
    const double tau = std::max(1e-4f, timeConstant) * kRate;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double x = static_cast<double>(i) - start;
        double level;
        if (x < 0) level = 0.0;
        else if (x < attack) level = x / attack;
        else level = std::exp(-(x - attack) / tau);
        signal[i] *= static_cast<float>(level);
    }
}

void applyEnvelope(Signal& signal, std::initializer_list<Breakpoint> points) {
    if (points.size() == 0) return;
    const Breakpoint* first = points.begin();
    const Breakpoint* last = points.end() - 1;
    // Moves only forward, which is why the points must be in time order. Two later points at the
    // same time make a jump, since the scan steps over both in one sample.
    const Breakpoint* segment = first;
    for (size_t i = 0; i < signal.size(); ++i) {
        const auto t = static_cast<float>(static_cast<double>(i) / kRate);
        while (segment != last && t >= (segment + 1)->seconds) ++segment;
        float level;
        if (t <= first->seconds) level = first->level;
        else if (segment == last) level = last->level;
        else {
            const Breakpoint& a = *segment;
            const Breakpoint& b = *(segment + 1);
            const float span = b.seconds - a.seconds;
            level = span > 0.0f ? a.level + (b.level - a.level) * (t - a.seconds) / span : b.level;
        }
        signal[i] *= level;
    }
}

// Starts at exactly 0 and stops one step short of full, where the untouched samples carry on: four
// samples get 0, 0.25, 0.5, 0.75. fadeOut is the mirror image and ends on 0.
void fadeIn(Signal& signal, float seconds) {
    const size_t n = std::min(samplesFor(seconds), signal.size());
    for (size_t i = 0; i < n; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void fadeOut(Signal& signal, float seconds) {
    const size_t n = std::min(samplesFor(seconds), signal.size());
    const size_t from = signal.size() - n;
    for (size_t i = 0; i < n; ++i) {
        signal[from + i] *= static_cast<float>(n - 1 - i) / static_cast<float>(n);
    }
}

void filter(Signal& signal, FilterType type, float hz, float q) {
    Biquad f;
    f.set(type, hz, q);
    for (float& v : signal) v = f.process(v);
}

void filterSweep(Signal& signal, FilterType type, float startHz, float endHz, float q) {
    const double seconds = std::max(secondsOf(signal), 1e-6);
    filterCurve(signal, type, q, [=](double t) { return expLerp(startHz, endHz, t / seconds); });
}

void filterCurve(Signal& signal, FilterType type, float q, const std::function<float(double)>& hzAt) {
    Biquad f;
    for (size_t i = 0; i < signal.size(); ++i) {
        // True at i = 0, so the coefficients are set before the first sample is filtered. hzAt
        // gets seconds from the start of the signal, and its result is limited by clampHz inside
        // set.
        if (i % kSweepStep == 0) f.set(type, hzAt(static_cast<double>(i) / kRate), q);
        signal[i] = f.process(signal[i]);
    }
}

void onePoleLowPass(Signal& signal, float hz) {
    const float a = static_cast<float>(std::exp(-2.0 * std::numbers::pi * clampHz(hz) / kRate));
    float y = 0.0f;
    for (float& v : signal) {
        y = (1.0f - a) * v + a * y;
        v = y;
    }
}

void onePoleHighPass(Signal& signal, float hz) {
    const float a = static_cast<float>(std::exp(-2.0 * std::numbers::pi * clampHz(hz) / kRate));
    float low = 0.0f;
    for (float& v : signal) {
        low = (1.0f - a) * v + a * low;
        v -= low;
    }
}

void softClip(Signal& signal, float drive) {
    // Keeps the scale finite, as tanh(0) is 0. At drive 2 an input of 1 stays 1 while 0.5 rises to
    // about 0.79, so quiet parts gain the most.
    drive = std::max(drive, 0.01f);
    const float scale = 1.0f / std::tanh(drive);
    for (float& v : signal) v = std::tanh(v * drive) * scale;
}

void gain(Signal& signal, float amount) {
    for (float& v : signal) v *= amount;
}

// A negative offset counts as 0, so src is moved to the start rather than cut. Sums are not
// limited and may pass full scale.
void mixInto(Signal& dst, const Signal& src, float gainAmount, double offsetSeconds) {
    const size_t offset = samplesFor(offsetSeconds);
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gainAmount;
}

void echo(Signal& signal, float delaySeconds, float feedback, float wet) {
    const size_t delay = samplesFor(delaySeconds);
    feedback = std::clamp(feedback, 0.0f, 0.95f);
    // Feedback 0 leaves the signal as it was, without even a first repeat, and keeps log(0) out of
    // the count below.
    if (delay == 0 || feedback <= 0.0f || signal.empty()) return;
    // Echo count until the repeats reach -60 dB.
    const double repeats = std::ceil(std::log(0.001) / std::log(static_cast<double>(feedback)));
    // Feedback 0.5 needs 10 repeats (0.5^10 is about 0.001), so a 0.2 s delay adds 2 s.
    const double tail = std::min(kMaxEchoTail, repeats * delaySeconds);
    const size_t dryLength = signal.size();
    signal.resize(dryLength + samplesFor(tail), 0.0f);
    std::vector<float> line(delay, 0.0f);
    size_t at = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float dry = i < dryLength ? signal[i] : 0.0f;
        const float delayed = line[at];
        line[at] = dry + delayed * feedback;
        at = (at + 1) % delay;
        signal[i] = dry + delayed * wet;
    }
}

void reverb(Signal& signal, const ReverbDef& def) {
    // Freeverb's tunings, which are in samples at 44.1 kHz.
    constexpr std::array<size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    constexpr std::array<size_t, 4> kAllpasses = {556, 441, 341, 225};
    constexpr float kInputGain = 0.015f;
    if (signal.empty()) return;
    std::vector<Comb> combs;
    for (size_t length : kCombs) combs.emplace_back(length);
    std::vector<Allpass> allpasses;
    for (size_t length : kAllpasses) allpasses.emplace_back(length);
    // From 0.7 to 0.98, always under 1, so the combs ring out instead of growing.
    const float feedback = 0.7f + 0.28f * std::clamp(def.roomSize, 0.0f, 1.0f);
    const float damp = 0.4f * std::clamp(def.damping, 0.0f, 1.0f);
    const size_t dryLength = signal.size();
    signal.resize(dryLength + samplesFor(def.tailSeconds), 0.0f);
    for (size_t i = 0; i < signal.size(); ++i) {
        const float dry = i < dryLength ? signal[i] : 0.0f;
        float wet = 0.0f;
        // The combs run side by side on the same input, the allpasses one after another on their
        // sum.
        for (Comb& c : combs) wet += c.process(dry * kInputGain, feedback, damp);
        for (Allpass& a : allpasses) wet = a.process(wet);
        signal[i] = dry + wet * def.wet;
    }
    // The tail has a fixed length and may still be sounding when it ends; this short fade hides
    // the cut.
    fadeOut(signal, std::min(def.tailSeconds, 0.05f));
}

float peakOf(const Signal& signal) {
    float p = 0.0f;
    for (float v : signal) p = std::max(p, std::abs(v));
    return p;
}

void normalize(Signal& signal, float peak) {
    const float current = peakOf(signal);
    if (current <= 1e-9f || !std::isfinite(current)) return;
    gain(signal, peak / current);
}

void trimTail(Signal& signal, float threshold) {
    constexpr float kFadeSeconds = 0.01f;
    size_t end = signal.size();
    while (end > 0 && std::abs(signal[end - 1]) < threshold) --end;
    // Keeps up to 10 ms past the last sample at or above the threshold, so the fade below falls on
    // the quiet part where there is one.
    end = std::min(signal.size(), end + samplesFor(kFadeSeconds));
    signal.resize(end);
    fadeOut(signal, kFadeSeconds);
}

}  // namespace rt::synth
