/*
 * Plays three clips through one source: play() sets pitch and volume again before each clip, as
 * the source keeps the values the last click or other code left on it.
 */
#include "shell/z_sound.h"

#include "runtime/audio/audio_source.h"

namespace shell {

void ZSound::awake() {
    bind("ZSoundClick1", &ZSound::ZSoundClick1);
    bind("ZSoundClick2", &ZSound::ZSoundClick2);
    bind("ZSoundClick3", &ZSound::ZSoundClick3);
}

void ZSound::ZSoundClick1() { play(Anim_1, pitch1); }
void ZSound::ZSoundClick2() { play(Anim_2, pitch2); }
void ZSound::ZSoundClick3() { play(Anim_3, pitch2); }

void ZSound::play(const rt::AudioClipPtr& clip, float pitch) {
    if (!_audioSrc || !clip) return;
    _audioSrc->setPitch(pitch);
    _audioSrc->setVolume(z_sound_tuning::volume);
    _audioSrc->playOneShot(clip);
}

}  // namespace shell
