/*
 * Simulates playback with arithmetic alone. Starting a voice fills its slot and adds a play
 * record; each advance then moves the slot's position until it reaches the clip's duration, where
 * the voice ends or wraps. Callers address slots by index, while the queries search them by voice
 * id.
 */
#include "platform/null/null_audio_device.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// A bot firing for an hour would otherwise grow the record without bound; tests never get near.
constexpr size_t kMaxRecords = 8192;
constexpr size_t kReservedRecords = 256;

}  // namespace

// The qualified call reads the base class's count rather than the parameter of the same name, so
// the slots match what the base settled on.
NullAudioDevice::NullAudioDevice(int voiceCount)
    : AudioDevice(voiceCount), slots_(static_cast<size_t>(this->voiceCount())) {
    plays_.reserve(kReservedRecords);
}

NullAudioDevice::~NullAudioDevice() = default;

size_t NullAudioDevice::countPlays(std::string_view clipName) const {
    return static_cast<size_t>(std::count_if(plays_.begin(), plays_.end(),
                                             [&](const PlayRecord& r) { return r.clipName == clipName; }));
}

const NullAudioDevice::Slot* NullAudioDevice::slotFor(VoiceId voice) const {
    // A voice that runs out in advanceVoice leaves its slot filled, so a matching id alone does
    // not prove that it still plays.
    if (!isPlaying(voice)) return nullptr;
    for (const Slot& s : slots_) {
        if (s.voice == voice) return &s;
    }
    return nullptr;
}

float NullAudioDevice::voiceVolume(VoiceId voice) const {
    const Slot* s = slotFor(voice);
    return s ? s->volume : 0.0f;
}

float NullAudioDevice::voicePitch(VoiceId voice) const {
    const Slot* s = slotFor(voice);
    return s ? s->pitch : 1.0f;
}

double NullAudioDevice::voicePosition(VoiceId voice) const {
    const Slot* s = slotFor(voice);
    return s ? s->position : 0.0;
}

void NullAudioDevice::prepareClip(const AudioClipPtr& clip) {
    // Only counted, so tests can see that preloading happened; the pointer is never followed.
    if (std::find(prepared_.begin(), prepared_.end(), clip.get()) == prepared_.end()) {
        prepared_.push_back(clip.get());
    }
}

bool NullAudioDevice::startVoice(int slot, VoiceId voice, const AudioClipPtr& clip, float volume,
                                 float pitch, bool loop) {
    slots_[static_cast<size_t>(slot)] =
        Slot{.voice = voice, .duration = clip->duration(), .volume = volume, .pitch = pitch, .loop = loop};
    // At 8192 records the oldest 4096 go in one erase, so the survivors are shifted once per 4096
    // plays, not on each one.
    if (plays_.size() >= kMaxRecords) {
        plays_.erase(plays_.begin(), plays_.begin() + static_cast<std::ptrdiff_t>(kMaxRecords / 2));
    }
    plays_.push_back(PlayRecord{.clip = clip, .clipName = clip->name, .volume = volume,
                                .pitch = pitch, .loop = loop, .time = time_, .voice = voice});
    return true;
}

void NullAudioDevice::stopVoice(int slot) { slots_[static_cast<size_t>(slot)] = Slot{}; }

void NullAudioDevice::applyVolume(int slot, float volume) { slots_[static_cast<size_t>(slot)].volume = volume; }

void NullAudioDevice::applyPitch(int slot, float pitch) { slots_[static_cast<size_t>(slot)].pitch = pitch; }

void NullAudioDevice::applyLooping(int slot, bool loop) { slots_[static_cast<size_t>(slot)].loop = loop; }

void NullAudioDevice::beginUpdate(double dtSeconds) { time_ += dtSeconds; }

bool NullAudioDevice::advanceVoice(int slot, double dtSeconds) {
    Slot& s = slots_[static_cast<size_t>(slot)];
    // Pitch scales the step: 0.5 s at pitch 2 moves 1 s into the clip.
    s.position += dtSeconds * s.pitch;
    if (s.position < s.duration) return true;
    if (!s.loop) return false;
    // One step may span several loops: position 5 in a 2 s clip wraps to 1. A zero duration would
    // make fmod return NaN, so it restarts at 0.
    s.position = s.duration > 0.0 ? std::fmod(s.position, s.duration) : 0.0;
    return true;
}

}  // namespace rt
