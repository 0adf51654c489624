/*
 * Plays the scene's clips as one-shots through a single source; the four play methods can be
 * called directly or by their bound names.
 */
#include "jigsaw/audio_manager.h"

#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"

namespace jigsaw {

void AudioManager::awake() {
    if (!claimInstance()) return;
    bind("PlayPuzzleSelectedSound", &AudioManager::PlayPuzzleSelectedSound);
    bind("PlayPuzzleInPlaceSound", &AudioManager::PlayPuzzleInPlaceSound);
    bind("PlayPuzzleDonneSound", &AudioManager::PlayPuzzleDonneSound);
    bind("PlayClickSound", &AudioManager::PlayClickSound);
}

void AudioManager::onDestroy() { releaseInstance(); }

void AudioManager::play(const rt::AudioClipPtr& clip) {
    // A missing clip or source, or a disabled source, means silence and not an error.
    if (clip && source && source->isActiveAndEnabled()) source->playOneShot(clip);
}

}  // namespace jigsaw
