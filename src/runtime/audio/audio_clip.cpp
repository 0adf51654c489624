/*
 * Turns synthesised float samples into shared clips and exports them as 16-bit WAV files.
 * makeClip() cleans samples once as the clip is built; toInt16() cleans them again, since
 * AudioClip is a plain struct that can be filled directly. writeWav() assembles the whole file in
 * memory, low byte first on any host, before it opens the target.
 */
#include "runtime/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "runtime/core/log.h"

namespace rt {
namespace {

float safeSample(float s) {
    // Must come before the clamp, which would let NaN through. Infinities also become silence
    // rather than full scale.
    if (!std::isfinite(s)) return 0.0f;
    return std::clamp(s, -1.0f, 1.0f);
}

void putU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    // Low half first: 0x12345678 is stored as 78 56 34 12.
    putU16(out, v & 0xffff);
    putU16(out, v >> 16);
}

// Copies exactly four characters and no terminator, so the tag must have at least four.
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

double AudioClip::duration() const {
    if (sampleRate <= 0) return 0.0;
    return static_cast<double>(samples.size()) / sampleRate;
}

std::vector<int16_t> AudioClip::toInt16() const {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // 32767 on both sides keeps the mapping symmetric, so silence stays exactly 0.
        out[i] = static_cast<int16_t>(std::lround(safeSample(samples[i]) * 32767.0f));
    }
    return out;
}

AudioClipPtr makeClip(std::string name, std::vector<float> samples, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate > 0 ? sampleRate : audio::kSampleRate;
    for (float& s : samples) s = safeSample(s);
    clip->samples = std::move(samples);
    return clip;
}

bool writeWav(const AudioClip& clip, const std::string& path) {
    if (clip.sampleRate <= 0) {
        logError("writeWav: clip '", clip.name, "' has no valid sample rate");
        return false;
    }
    const std::vector<int16_t> pcm = clip.toInt16();
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    const auto rate = static_cast<uint32_t>(clip.sampleRate);

    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    putTag(bytes, "RIFF");
    // Counts everything after the first 8 bytes: the 44-byte header less 8, plus the data. One
    // second at 44100 Hz has 88200 data bytes, so this is 88236.
    putU32(bytes, 36 + dataBytes);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    putU32(bytes, 16);        // fmt chunk size
    putU16(bytes, 1);         // PCM
    putU16(bytes, 1);         // mono
    putU32(bytes, rate);
    putU32(bytes, rate * 2);  // bytes per second
    putU16(bytes, 2);         // bytes per frame
    putU16(bytes, 16);        // bits per sample
    putTag(bytes, "data");
    putU32(bytes, dataBytes);
    for (int16_t s : pcm) putU16(bytes, static_cast<uint16_t>(s));

    // An existing file is replaced; a clip with a bad rate has returned before reaching this.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        logError("writeWav: cannot open '", path, "' for writing");
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        logError("writeWav: failed writing '", path, "'");
        return false;
    }
    return true;
}

}  // namespace rt
