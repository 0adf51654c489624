#pragma once
// The sound output the whole game plays through: a fixed pool of voices, each playing one clip
// with its own volume, pitch and looping. One device per App, used from the main thread only.
//
// The pool bookkeeping lives here, the same for every backend: VoiceIds, stealing when the pool
// is full, clamping, pause. A backend (OpenAL, null) fills in the protected hooks below.
//
// Timing: play/stop/set* take effect at once. A one-shot that reaches its end is noticed, and its
// voice freed, by the next update(); until then isPlaying() still says true.
//
// Allocation: the pool is made once. A clip is prepared for the backend (uploaded) the first
// time it is played or preloaded; later plays of it allocate nothing.
#include <cstdint>
#include <vector>

#include "runtime/audio/audio_clip.h"

namespace rt {

namespace audio {
constexpr int kVoiceCount = 32;      // sounds that can play at the same time
constexpr float kMinPitch = 0.05f;   // playback speed factor; lower pitches are raised to this
constexpr float kMaxPitch = 8.0f;    // playback speed factor; higher pitches are lowered to this
}  // namespace audio

// Names one play of a clip. It goes stale when that play ends or is stopped: a stale or default
// id is ignored by every call and never reports playing, even after its voice is reused.
struct VoiceId {
    uint32_t value = 0;  // 0 = no voice

    explicit operator bool() const { return value != 0; }
    friend bool operator==(VoiceId, VoiceId) = default;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    virtual const char* backendName() const = 0;

    // Readies a clip for playing now, so its first play() costs nothing. Optional.
    void preload(const AudioClipPtr& clip);

    // Starts the clip on a free voice. volume is 0..1 (scaled by the master volume), pitch is a
    // playback speed factor (2 = an octave up and half as long), a looping voice plays until
    // stopped. When every voice is busy the oldest one-shot is cut off to make room; when all are
    // looping, nothing plays. Returns the new voice, or a default id when nothing plays (no or
    // empty clip, no voice free, backend failure).
    VoiceId play(const AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false);

    void stop(VoiceId voice);
    void setVolume(VoiceId voice, float volume);
    void setPitch(VoiceId voice, float pitch);
    // Turning looping off lets the voice finish its current pass and end.
    void setLooping(VoiceId voice, bool loop);
    bool isPlaying(VoiceId voice) const;

    // Once a frame: frees the voices whose clips have ended. dtSeconds is real (unscaled) time,
    // since sound keeps its speed in slow motion; negative or non-finite values count as 0.
    void update(double dtSeconds);

    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    // Holds every voice where it is (the app went to the background) or lets them go on.
    // While paused, voices do not end and new plays start when the device resumes.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    void stopAll();
    int playingCount() const;
    int voiceCount() const { return static_cast<int>(voices_.size()); }

protected:
    explicit AudioDevice(int voiceCount = audio::kVoiceCount);

    // Backend hooks. `slot` is in [0, voiceCount()); values arrive already clamped.
    virtual void prepareClip(const AudioClipPtr& clip) = 0;
    // Starts (or, while paused(), readies) the clip on the slot; false when the backend failed.
    virtual bool startVoice(int slot, VoiceId voice, const AudioClipPtr& clip, float volume,
                            float pitch, bool loop) = 0;
    // Silences the slot and lets go of its clip; also called for voices that ended by themselves.
    virtual void stopVoice(int slot) = 0;
    virtual void applyVolume(int slot, float volume) = 0;
    virtual void applyPitch(int slot, float pitch) = 0;
    virtual void applyLooping(int slot, bool loop) = 0;
    virtual void applyMasterVolume(float volume) = 0;
    virtual void applyPaused(bool paused) = 0;
    // Called first in every update(), paused or not.
    virtual void beginUpdate(double /*dtSeconds*/) {}
    // Moves a playing voice on by dtSeconds; returns whether it is still sounding. Not called
    // while paused.
    virtual bool advanceVoice(int slot, double dtSeconds) = 0;

private:
    struct Voice {
        AudioClipPtr clip;        // held while playing, so the clip outlives its voice
        uint32_t generation = 0;  // bumped on every reuse, so old VoiceIds go stale
        uint64_t startOrder = 0;  // for finding the oldest one-shot to steal
        bool loop = false;
        bool active = false;
    };

    int slotOf(VoiceId voice) const;  // -1 for a stale or default id
    int findSlotForNewVoice();
    void release(int slot);

    std::vector<Voice> voices_;
    uint64_t playCounter_ = 0;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
    bool warnedAllLooping_ = false;
};

}  // namespace rt
