#pragma once
// A sound emitter on an object: one main voice (music, engine hum, a looping alarm) that play()
// restarts, and any number of overlapping one-shots (shots, clicks) fired with playOneShot().
// Everything goes through the App's AudioDevice; the source only keeps the ids of its voices.
//
// Fields vs setters: the plain fields are read by the next play(). The setters also change the
// main voice at once (and setMute the one-shots still sounding).
//
// Timing: sound runs on real time, so slow motion and time scale 0 do not bend it; the device
// notices a finished one-shot in the frame after its clip ran out (see audio_device.h).
//
// playOnAwake: the main voice starts when the source becomes active and enabled. A source added
// outside a build scope wakes before its clip can be assigned; it then starts in its first frame,
// unless play() or stop() was called, or playOnAwake turned off, in between.
//
// A clip on its way (setClip with a future, e.g. AssetCache::clipWhenReady): the source takes it
// in the first frame it is ready. A play() asked for before then, or playOnAwake, starts the main
// voice at that moment; stop() takes the request back. So a background tune that is still being
// made on a first run starts a little late instead of holding up the scene.
//
// Disabling the source, deactivating its object or destroying it stops all of its voices.
// play() and playOneShot() on a source that is not active and enabled are refused with a warning.
#include <array>
#include <future>

#include "runtime/audio/audio_clip.h"
#include "runtime/audio/audio_device.h"
#include "runtime/core/component.h"

namespace rt {

namespace audio_source {
constexpr int kOneShotSlots = 8;  // one-shots a source remembers for muting; older ones just play out
}  // namespace audio_source

class AudioSource : public Component {
public:
    AudioClipPtr clip;         // the main voice's clip
    float volume = 1.0f;       // 0..1, multiplied into every voice of this source
    float pitch = 1.0f;        // playback speed factor (2 = an octave up, half as long)
    bool mute = false;         // silences without stopping, so unmuting resumes in place
    bool loop = false;         // the main voice only; one-shots never loop
    bool playOnAwake = true;

    // The main voice's clip once `coming` is ready (at once when it already is).
    void setClip(std::shared_future<AudioClipPtr> coming);

    // Restarts the main voice with `clip`. Without a clip it only stops the main voice (or, while
    // a clip is on its way, asks for it to start when it comes).
    void play();
    // Starts `oneShotClip` on a voice of its own at volume × volumeScale and the current pitch;
    // it overlaps the main voice and earlier one-shots, and later volume/pitch changes leave it be.
    void playOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1.0f);
    // The main voice only; one-shots play out.
    void stop();
    // Whether the main voice is sounding.
    bool isPlaying() const;

    void setVolume(float v);
    void setPitch(float p);
    void setMute(bool m);
    void setLoop(bool l);

    VoiceId mainVoice() const { return mainVoice_; }

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale = 1.0f;
    };

    AudioDevice& device() const;
    float mainVolume() const { return mute ? 0.0f : volume; }
    bool canPlay(const char* what) const;
    void stopAll();
    // Takes the clip on its way if it is ready; true when there is none on its way any more.
    bool takeComingClip();

    VoiceId mainVoice_;
    std::array<OneShot, audio_source::kOneShotSlots> oneShots_{};
    int nextOneShot_ = 0;
    bool awakePlayPending_ = false;
    std::shared_future<AudioClipPtr> coming_;
    bool playWhenComing_ = false;
};

}  // namespace rt
