/*
 * Switches the scene's music and plays its one-shot effects, with play() as the single gate for
 * each effect. awake() binds the operations by name once this object has claimed the instance; a
 * duplicate binds nothing.
 */
#include "jigsaw/audio_manager.h"

#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"

namespace jigsaw {

void AudioManager::awake() {
    if (!claimInstance()) return;
    bind("MuteAudio", &AudioManager::MuteAudio);
    bind("EnableAudio", &AudioManager::EnableAudio);
    bind("MuteEffects", &AudioManager::MuteEffects);
    bind("EnableEffects", &AudioManager::EnableEffects);
    bind("PlayClickAudio", &AudioManager::PlayClickAudio);
    bind("PlayPuzzleSelectedSound", &AudioManager::PlayPuzzleSelectedSound);
    bind("PlayPuzzleInPlaceSound", &AudioManager::PlayPuzzleInPlaceSound);
    bind("PlayPuzzleDonneSound", &AudioManager::PlayPuzzleDonneSound);
    bind("PlayPuzzleDoneMenuOnSound", &AudioManager::PlayPuzzleDoneMenuOnSound);
    bind("PlayTimerTickSound", &AudioManager::PlayTimerTickSound);
    bind("PlayWheelSnapSound", &AudioManager::PlayWheelSnapSound);
}

void AudioManager::onDestroy() { releaseInstance(); }

void AudioManager::MuteAudio() {
    if (musicAsrc) musicAsrc->stop();
}

void AudioManager::EnableAudio() {
    // A repeated call leaves music that is already playing alone instead of starting it over.
    if (musicAsrc && !musicAsrc->isPlaying()) musicAsrc->play();
}

void AudioManager::MuteEffects() {
    if (!effectsAsrc) return;
    // The mute acts on the source itself, while the flag makes play() drop new clips;
    // EnableEffects() has to undo both.
    effectsAsrc->setMute(true);
    effectsEnabled = false;
}

void AudioManager::EnableEffects() {
    if (!effectsAsrc) return;
    effectsAsrc->setMute(false);
    effectsEnabled = true;
}

void AudioManager::play(const rt::AudioClipPtr& clip) {
    if (clip && effectsEnabled && effectsAsrc && effectsAsrc->isActiveAndEnabled()) effectsAsrc->playOneShot(clip);
}

}  // namespace jigsaw
