#pragma once
// A sound clip: mono float samples at a fixed rate. Clips are synthesised once at start-up and
// then shared, read-only, by every source that plays them, so they travel as AudioClipPtr.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

namespace audio {
constexpr int kSampleRate = 44100;  // samples per second, for every clip the game makes
}  // namespace audio

struct AudioClip {
    std::string name;                     // what the null device records for each play
    int sampleRate = audio::kSampleRate;  // samples per second
    std::vector<float> samples;           // mono, each in [-1, 1]

    size_t sampleCount() const { return samples.size(); }
    // Seconds; 0 for an empty clip or a clip with no valid rate.
    double duration() const;
    // Samples scaled to the full 16-bit range; values outside [-1, 1] (and NaN) are clamped.
    std::vector<int16_t> toInt16() const;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Builds a shareable clip from freshly synthesised samples. Samples that are NaN or infinite
// become 0 and the rest are clamped to [-1, 1], so whatever a synth chain produced is safe to
// hand to a device.
AudioClipPtr makeClip(std::string name, std::vector<float> samples,
                      int sampleRate = audio::kSampleRate);

// Writes the clip as a 16-bit PCM mono WAV file (for listening to the synth's output).
// Returns false and logs when the file cannot be written.
bool writeWav(const AudioClip& clip, const std::string& path);

}  // namespace rt
