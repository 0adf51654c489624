#pragma once
// The jigsaw scene's sounds: its music, and the effects (a click for every button, a piece picked
// up, a piece snapping home, the finished puzzle, its menu opening, the timer's tick, the wheel
// turning a stop). Effects play on one source, and only while `effectsEnabled`; the music on its
// own. One lives in the scene (class-wide Instance); its clips and sources are scene content, and
// every operation does nothing when its source is missing.
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/singleton.h"

namespace rt {
class AudioSource;
}

namespace jigsaw {

class AudioManager : public rt::Component, public rt::SingleInstance<AudioManager> {
public:
    rt::AudioSource* musicAsrc = nullptr;
    rt::AudioSource* effectsAsrc = nullptr;
    rt::AudioClipPtr clickSound, puzzleSelectedSound, puzzleInPlaceSound, puzzleDoneSound, timerTick, wheelSnap,
        puzzleDoneMenuOn;
    bool effectsEnabled = true;

    void MuteAudio();
    void EnableAudio();
    void MuteEffects();
    void EnableEffects();

    void PlayClickAudio() { play(clickSound); }
    void PlayPuzzleSelectedSound() { play(puzzleSelectedSound); }
    void PlayPuzzleInPlaceSound() { play(puzzleInPlaceSound); }
    void PlayPuzzleDonneSound() { play(puzzleDoneSound); }
    void PlayPuzzleDoneMenuOnSound() { play(puzzleDoneMenuOn); }
    void PlayTimerTickSound() { play(timerTick); }
    void PlayWheelSnapSound() { play(wheelSnap); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void play(const rt::AudioClipPtr& clip);
};

}  // namespace jigsaw
