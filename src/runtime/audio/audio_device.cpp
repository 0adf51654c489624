/*
 * Manages the voice pool between callers and the backend hooks. play() picks a slot, gives it a
 * new generation and packs both into the VoiceId; later calls on that id go through slotOf(),
 * which yields the slot only while that same play is active. Stopping, stealing and natural
 * endings all go through release(), which frees the slot for another play.
 */
#include "runtime/audio/audio_device.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "runtime/core/log.h"

namespace rt {
namespace {

constexpr int kSlotBits = 8;  // low bits of a VoiceId hold the slot
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
// The slot takes 8 bits, leaving 24 for the generation: at most 16777215.
constexpr uint32_t kMaxGeneration = (1u << (32 - kSlotBits)) - 1;
constexpr int kMaxVoices = 1 << kSlotBits;

float cleanVolume(float volume) {
    if (!std::isfinite(volume)) return 0.0f;  // silence is the safe reading of nonsense
    return std::clamp(volume, 0.0f, 1.0f);
}

float cleanPitch(float pitch) {
    // NaN would pass through the clamp, so nonsense falls back to normal speed.
    if (!std::isfinite(pitch)) return 1.0f;
    return std::clamp(pitch, audio::kMinPitch, audio::kMaxPitch);
}

}  // namespace

// The clamp still bounds the pool in builds where the assert is compiled out. More than 256 slots
// would not fit in a VoiceId.
AudioDevice::AudioDevice(int voiceCount) : voices_(std::clamp(voiceCount, 1, kMaxVoices)) {
    assert(voiceCount > 0 && voiceCount <= kMaxVoices);
}

void AudioDevice::preload(const AudioClipPtr& clip) {
    if (clip && !clip->samples.empty()) prepareClip(clip);
}

VoiceId AudioDevice::play(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    if (!clip || clip->samples.empty()) {
        logWarning("audio: play() without a clip to play (", clip ? clip->name : "null", ")");
        return {};
    }
    const int slot = findSlotForNewVoice();
    if (slot < 0) {
        // Warns once per overflow; release() rearms the warning.
        if (!warnedAllLooping_) {
            logWarning("audio: all ", voices_.size(), " voices are looping; '", clip->name,
                       "' and later sounds are dropped until one stops");
            warnedAllLooping_ = true;
        }
        return {};
    }
    Voice& v = voices_[static_cast<size_t>(slot)];
    if (v.active) release(slot);  // stealing the oldest one-shot

    // Wraps to 1, not 0: generation 0 in slot 0 would make an id of 0, which means no voice.
    v.generation = v.generation >= kMaxGeneration ? 1 : v.generation + 1;
    // Slot 5 with generation 3 gives 3 * 256 + 5 = 773; slotOf() gets 5 back from the low bits and
    // 3 from the shift.
    const VoiceId id{v.generation << kSlotBits | static_cast<uint32_t>(slot)};
    prepareClip(clip);
    if (!startVoice(slot, id, clip, cleanVolume(volume), cleanPitch(pitch), loop)) {
        // The voice was never marked active, so the slot stays free. The backend still gets
        // stopVoice() to let go of anything it had set up.
        stopVoice(slot);
        return {};
    }
    v.clip = clip;
    v.loop = loop;
    v.active = true;
    v.startOrder = ++playCounter_;
    return id;
}

void AudioDevice::stop(VoiceId voice) {
    const int slot = slotOf(voice);
    if (slot >= 0) release(slot);
}

void AudioDevice::setVolume(VoiceId voice, float volume) {
    const int slot = slotOf(voice);
    if (slot >= 0) applyVolume(slot, cleanVolume(volume));
}

void AudioDevice::setPitch(VoiceId voice, float pitch) {
    const int slot = slotOf(voice);
    if (slot >= 0) applyPitch(slot, cleanPitch(pitch));
}

void AudioDevice::setLooping(VoiceId voice, bool loop) {
    const int slot = slotOf(voice);
    if (slot < 0) return;
    // Kept here as well as in the backend because it decides stealing: once looping is off, the
    // voice may be cut off for a new sound.
    voices_[static_cast<size_t>(slot)].loop = loop;
    applyLooping(slot, loop);
}

bool AudioDevice::isPlaying(VoiceId voice) const { return slotOf(voice) >= 0; }

void AudioDevice::update(double dtSeconds) {
    if (!std::isfinite(dtSeconds) || dtSeconds < 0.0) dtSeconds = 0.0;
    beginUpdate(dtSeconds);
    if (paused_) return;
    for (size_t i = 0; i < voices_.size(); ++i) {
        const int slot = static_cast<int>(i);
        if (voices_[i].active && !advanceVoice(slot, dtSeconds)) release(slot);
    }
}

void AudioDevice::setMasterVolume(float volume) {
    masterVolume_ = cleanVolume(volume);
    applyMasterVolume(masterVolume_);
}

void AudioDevice::setPaused(bool paused) {
    if (paused == paused_) return;
    // Set before the hook runs, so a backend that asks paused() sees the new state.
    paused_ = paused;
    applyPaused(paused);
}

void AudioDevice::stopAll() {
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].active) release(static_cast<int>(i));
    }
}

int AudioDevice::playingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.active; }));
}

int AudioDevice::slotOf(VoiceId voice) const {
    if (!voice) return -1;
    const uint32_t slot = voice.value & kSlotMask;
    // The slot bits can hold up to 255 while the pool may be smaller, so this must precede the
    // indexing.
    if (slot >= voices_.size()) return -1;
    const Voice& v = voices_[slot];
    // Both tests matter: an ended voice keeps its generation until the slot is reused.
    if (!v.active || v.generation != voice.value >> kSlotBits) return -1;
    return static_cast<int>(slot);
}

// The first idle slot wins; failing that, the one-shot with the lowest startOrder. Looping voices
// are passed over, so -1 means that all of them loop.
int AudioDevice::findSlotForNewVoice() {
    int oldest = -1;
    for (size_t i = 0; i < voices_.size(); ++i) {
        const Voice& v = voices_[i];
        if (!v.active) return static_cast<int>(i);
        if (!v.loop && (oldest < 0 || v.startOrder < voices_[static_cast<size_t>(oldest)].startOrder)) {
            oldest = static_cast<int>(i);
        }
    }
    return oldest;
}

void AudioDevice::release(int slot) {
    Voice& v = voices_[static_cast<size_t>(slot)];
    // Comes before the clip is reset, so the samples are still held while the backend lets go of
    // them.
    stopVoice(slot);
    v.clip.reset();
    v.active = false;
    warnedAllLooping_ = false;  // a voice is free again: a later overflow is worth a new warning
}

}  // namespace rt
