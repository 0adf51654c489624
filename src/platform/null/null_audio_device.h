#pragma once
// The device for headless runs and tests: nothing is heard, but every play is recorded, and each
// voice "plays" for its clip's duration divided by its pitch, counted in the time given to
// update(). Looping voices play until stopped.
#include <cstddef>
#include <string_view>
#include <vector>

#include "runtime/audio/audio_device.h"

namespace rt {

struct PlayRecord {
    AudioClipPtr clip;          // kept so that clipName stays valid
    std::string_view clipName;  // clip->name
    float volume = 1.0f;        // as applied (clamped to 0..1)
    float pitch = 1.0f;         // as applied (clamped)
    bool loop = false;
    double time = 0.0;          // seconds of update() time when play() was called
    VoiceId voice;
};

class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(int voiceCount = audio::kVoiceCount);
    ~NullAudioDevice() override;

    const char* backendName() const override { return "null"; }

    // Every play since the last clearPlays(), oldest first. A long headless run keeps only the
    // most recent ones (see kMaxRecords in the source).
    const std::vector<PlayRecord>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    size_t countPlays(std::string_view clipName) const;
    const PlayRecord* lastPlay() const { return plays_.empty() ? nullptr : &plays_.back(); }

    double time() const { return time_; }  // seconds advanced by update()
    size_t preparedClipCount() const { return prepared_.size(); }

    // What a voice is doing now, for tests; default values for a stale id.
    float voiceVolume(VoiceId voice) const;
    float voicePitch(VoiceId voice) const;
    double voicePosition(VoiceId voice) const;  // seconds into the clip

protected:
    void prepareClip(const AudioClipPtr& clip) override;
    bool startVoice(int slot, VoiceId voice, const AudioClipPtr& clip, float volume, float pitch,
                    bool loop) override;
    void stopVoice(int slot) override;
    void applyVolume(int slot, float volume) override;
    void applyPitch(int slot, float pitch) override;
    void applyLooping(int slot, bool loop) override;
    void applyMasterVolume(float) override {}
    void applyPaused(bool) override {}
    void beginUpdate(double dtSeconds) override;
    bool advanceVoice(int slot, double dtSeconds) override;

private:
    struct Slot {
        VoiceId voice;
        double duration = 0.0;  // seconds at pitch 1
        double position = 0.0;  // seconds into the clip
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };

    const Slot* slotFor(VoiceId voice) const;

    std::vector<Slot> slots_;
    std::vector<PlayRecord> plays_;
    std::vector<const AudioClip*> prepared_;
    double time_ = 0.0;
};

}  // namespace rt
