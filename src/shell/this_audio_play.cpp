/*
 * Plays either of two clips on demand: awake() binds the two calls by name, start() adds the
 * source, and a call made before start() or without its clip is silent.
 */
#include "shell/this_audio_play.h"

#include "runtime/audio/audio_source.h"
#include "runtime/core/game_object.h"

namespace shell {

void thisAudioPlay::awake() {
    bind("audio1", &thisAudioPlay::audio1);
    bind("audio2", &thisAudioPlay::audio2);
}

void thisAudioPlay::start() {
    myAudio = &gameObject().addComponent<rt::AudioSource>();
    myAudio->playOnAwake = false;
}

void thisAudioPlay::audio1() { play(sound1); }
void thisAudioPlay::audio2() { play(sound2); }

void thisAudioPlay::play(const rt::AudioClipPtr& clip) {
    if (myAudio && clip) myAudio->playOneShot(clip);
}

}  // namespace shell
