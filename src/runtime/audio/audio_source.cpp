/*
 * Plays one main voice and a ring of overlapping one-shots through the app's shared device,
 * holding only VoiceIds, which the device ignores once they go stale. The clip may arrive later
 * through a future, which is polled without blocking. A play asked for too early is kept as a
 * flag, and update() starts it once the clip is there.
 */
#include "runtime/audio/audio_source.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "runtime/core/app.h"
#include "runtime/core/log.h"

namespace rt {

AudioDevice& AudioSource::device() const { return app().audio(); }

bool AudioSource::canPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    logWarning("AudioSource on '", gameObject().name(), "': ", what, " refused, the source is not active");
    return false;
}

// Tries the future at once, so a clip that is ready can be played without waiting for update().
// Until it arrives, the previous clip stays in place.
void AudioSource::setClip(std::shared_future<AudioClipPtr> coming) {
    coming_ = std::move(coming);
    playWhenComing_ = false;
    takeComingClip();
}

// False only while the future is unready; true does not promise a clip, since the result may be
// null.
bool AudioSource::takeComingClip() {
    if (!coming_.valid()) return true;
    if (coming_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    clip = coming_.get();
    coming_ = {};
    if (!clip) logWarning("AudioSource on '", gameObject().name(), "': the clip it waited for did not come");
    return true;
}

void AudioSource::play() {
    awakePlayPending_ = false;
    if (!canPlay("play")) return;
    // While the new clip is on its way, an old one still plays below, and update() then calls
    // play() again to replace it.
    playWhenComing_ = !takeComingClip();
    AudioDevice& out = device();
    out.stop(mainVoice_);
    mainVoice_ = {};
    if (!clip) return;
    mainVoice_ = out.play(clip, mainVolume(), pitch, loop);
}

void AudioSource::playOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        logWarning("AudioSource on '", gameObject().name(), "': playOneShot without a clip");
        return;
    }
    if (!canPlay("playOneShot")) return;
    if (!std::isfinite(volumeScale) || volumeScale < 0.0f) volumeScale = 0.0f;
    const VoiceId voice = device().play(oneShotClip, mainVolume() * volumeScale, pitch, false);
    if (!voice) return;
    // The ring forgets the oldest one-shot first; by then it has usually finished anyway.
    oneShots_[static_cast<size_t>(nextOneShot_)] = {voice, volumeScale};
    nextOneShot_ = (nextOneShot_ + 1) % audio_source::kOneShotSlots;
}

void AudioSource::stop() {
    awakePlayPending_ = false;
    playWhenComing_ = false;
    device().stop(mainVoice_);
    mainVoice_ = {};
}

bool AudioSource::isPlaying() const { return device().isPlaying(mainVoice_); }

void AudioSource::setVolume(float v) {
    if (!std::isfinite(v)) {
        logWarning("AudioSource on '", gameObject().name(), "': volume ", v, " ignored");
        return;
    }
    volume = std::clamp(v, 0.0f, 1.0f);
    // One-shots already sounding keep their level until setMute() reapplies it.
    device().setVolume(mainVoice_, mainVolume());
}

void AudioSource::setPitch(float p) {
    if (!std::isfinite(p)) {
        logWarning("AudioSource on '", gameObject().name(), "': pitch ", p, " ignored");
        return;
    }
    // Stored as given; the device limits what is heard, so 10 stays 10 here but plays at 8.
    pitch = p;
    device().setPitch(mainVoice_, pitch);
}

void AudioSource::setMute(bool m) {
    mute = m;
    AudioDevice& out = device();
    out.setVolume(mainVoice_, mainVolume());
    // A stale id is ignored by the device, so finished one-shots need no bookkeeping here.
    for (const OneShot& shot : oneShots_) out.setVolume(shot.voice, mainVolume() * shot.volumeScale);
}

void AudioSource::setLoop(bool l) {
    loop = l;
    device().setLooping(mainVoice_, loop);
}

void AudioSource::onEnable() {
    if (!playOnAwake) return;
    if (clip) play();
    else awakePlayPending_ = true;
}

void AudioSource::update() {
    if (coming_.valid()) {
        // Still on its way: an awake play waits for it too.
        if (!takeComingClip()) return;
        // play() also clears awakePlayPending_, so the check below cannot start the clip twice.
        if (playWhenComing_) play();
    }
    if (!awakePlayPending_) return;
    // Cleared before the test, so a missing clip drops the awake play instead of retrying each
    // frame.
    awakePlayPending_ = false;
    if (clip && playOnAwake) play();
}

void AudioSource::onDisable() { stopAll(); }

void AudioSource::onDestroy() { stopAll(); }

// Unlike stop(), this also ends the remembered one-shots.
void AudioSource::stopAll() {
    awakePlayPending_ = false;
    playWhenComing_ = false;
    AudioDevice& out = device();
    out.stop(mainVoice_);
    mainVoice_ = {};
    for (OneShot& shot : oneShots_) {
        out.stop(shot.voice);
        shot = {};
    }
}

}  // namespace rt
