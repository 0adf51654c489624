#pragma once
// The real sound output: one OpenAL Soft source per voice, one buffer per clip (uploaded the
// first time the clip is preloaded or played, freed once the clip is gone). Sound is flat 2D:
// sources sit on the listener and do not fade with distance.
//
// One instance at a time per process: it owns the OpenAL context and makes it current.
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio/audio_device.h"

namespace rt {

class OpenAlAudioDevice final : public AudioDevice {
public:
    // Opens the default output (deviceName null) or the named one. Returns nullptr, after logging
    // why, when there is no usable device.
    static std::unique_ptr<OpenAlAudioDevice> open(const char* deviceName = nullptr,
                                                   int voiceCount = audio::kVoiceCount);
    ~OpenAlAudioDevice() override;

    const char* backendName() const override { return "openal"; }
    const std::string& deviceName() const { return deviceName_; }
    size_t uploadedClipCount() const { return uploads_.size(); }

protected:
    void prepareClip(const AudioClipPtr& clip) override;
    bool startVoice(int slot, VoiceId voice, const AudioClipPtr& clip, float volume, float pitch,
                    bool loop) override;
    void stopVoice(int slot) override;
    void applyVolume(int slot, float volume) override;
    void applyPitch(int slot, float pitch) override;
    void applyLooping(int slot, bool loop) override;
    void applyMasterVolume(float volume) override;
    void applyPaused(bool paused) override;
    void beginUpdate(double dtSeconds) override;
    bool advanceVoice(int slot, double dtSeconds) override;

private:
    struct Upload {
        std::weak_ptr<const AudioClip> clip;  // an expired clip's buffer can be freed
        ALuint buffer = 0;
    };

    OpenAlAudioDevice(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources,
                      int voiceCount);
    void bind() const;
    ALuint bufferFor(const AudioClipPtr& clip);  // 0 when the upload failed
    void freeExpiredUploads();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<ALuint> sources_;  // one per voice slot
    std::unordered_map<const AudioClip*, Upload> uploads_;
    std::string deviceName_;
    bool canDetectDisconnect_ = false;
    bool warnedDisconnected_ = false;
};

}  // namespace rt
