#pragma once
// Measurements for checking synthesised sound without listening to it: loudness over a stretch of
// time, the strongest pitch, and how bright a stretch is. Times in seconds at audio::kSampleRate.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/audio/audio_clip.h"

namespace rt::test {

inline size_t sampleAt(const std::vector<float>& s, double seconds) {
    const double at = std::max(0.0, seconds) * audio::kSampleRate;
    return std::min(s.size(), static_cast<size_t>(at));
}

// Root-mean-square level over [from, to); 0 for an empty stretch.
inline double rms(const std::vector<float>& s, double from, double to) {
    const size_t a = sampleAt(s, from);
    const size_t b = sampleAt(s, to);
    if (b <= a) return 0.0;
    double sum = 0.0;
    for (size_t i = a; i < b; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(b - a));
}

// Strength of one frequency in a Hann-windowed stretch (Goertzel, any frequency, not just bins).
inline double magnitudeAt(const std::vector<float>& s, size_t start, size_t length, double hz) {
    const double w = 2.0 * std::numbers::pi * hz / audio::kSampleRate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (size_t i = 0; i < length && start + i < s.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (length - 1));
        const double s0 = s[start + i] * hann + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coeff * s1 * s2));
}

// The frequency with the most energy in [from, from + length), searched over [loHz, hiHz].
inline double dominantHz(const std::vector<float>& s, double from, double length, double loHz = 60.0,
                         double hiHz = 5000.0) {
    const size_t start = sampleAt(s, from);
    const size_t n = std::max<size_t>(16, static_cast<size_t>(length * audio::kSampleRate));
    double best = loHz, bestMag = -1.0;
    for (double hz = loHz; hz <= hiHz; hz += 8.0) {
        const double m = magnitudeAt(s, start, n, hz);
        if (m > bestMag) bestMag = m, best = hz;
    }
    for (double hz = best - 8.0; hz <= best + 8.0; hz += 0.5) {
        const double m = magnitudeAt(s, start, n, hz);
        if (m > bestMag) bestMag = m, best = hz;
    }
    return best;
}

// Magnitude-weighted mean frequency of [from, from + length): higher is brighter.
inline double spectralCentroid(const std::vector<float>& s, double from, double length) {
    const size_t start = sampleAt(s, from);
    const size_t n = std::max<size_t>(16, static_cast<size_t>(length * audio::kSampleRate));
    double weighted = 0.0, total = 0.0;
    for (double hz = 50.0; hz < 16000.0; hz += 50.0) {
        const double m = magnitudeAt(s, start, n, hz);
        weighted += m * hz;
        total += m;
    }
    return total > 0.0 ? weighted / total : 0.0;
}

}  // namespace rt::test
