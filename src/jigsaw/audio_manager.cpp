#include "jigsaw/audio_manager.h"

#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/singleton.h"

namespace jigsaw {

AudioManager::Statics& AudioManager::statics(rt::App& app) { return app.shared().get<Statics>(); }

AudioManager* AudioManager::Instance() { return statics(*rt::App::current()).Instance; }

void AudioManager::awake() {
    if (!rt::claimInstance(*this, statics(app()).Instance)) return;
    bind("PlayPuzzleSelectedSound", &AudioManager::PlayPuzzleSelectedSound);
    bind("PlayPuzzleInPlaceSound", &AudioManager::PlayPuzzleInPlaceSound);
    bind("PlayPuzzleDonneSound", &AudioManager::PlayPuzzleDonneSound);
    bind("PlayClickSound", &AudioManager::PlayClickSound);
}

void AudioManager::onDestroy() { rt::releaseInstance(*this, statics(app()).Instance); }

void AudioManager::play(const rt::AudioClipPtr& clip) {
    if (clip && source && source->isActiveAndEnabled()) source->playOneShot(clip);
}

}  // namespace jigsaw
