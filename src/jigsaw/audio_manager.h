#pragma once
// The jigsaw scene's sounds: a piece picked up, a piece snapping home, the finished puzzle, and
// the click of every button. One lives in the scene (class-wide Instance); its clips and its
// source are scene content.
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/singleton.h"

namespace rt {
class AudioSource;
}

namespace jigsaw {

class AudioManager : public rt::Component, public rt::SingleInstance<AudioManager> {
public:
    rt::AudioSource* source = nullptr;
    rt::AudioClipPtr puzzleSelected, puzzleInPlace, puzzleDone, click;

    void PlayPuzzleSelectedSound() { play(puzzleSelected); }
    void PlayPuzzleInPlaceSound() { play(puzzleInPlace); }
    void PlayPuzzleDonneSound() { play(puzzleDone); }
    void PlayClickSound() { play(click); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void play(const rt::AudioClipPtr& clip);
};

}  // namespace jigsaw
