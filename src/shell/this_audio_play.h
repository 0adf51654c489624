#pragma once
// Two clips an animation or a button can play on the object: audio1() / audio2() play sound1 /
// sound2 when set. The source is added to the object at the first run and never plays by itself.
//
// Operations by name: "audio1", "audio2".
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"

namespace rt {
class AudioSource;
}

namespace shell {

class thisAudioPlay : public rt::Component {
public:
    rt::AudioClipPtr sound1, sound2;
    rt::AudioSource* myAudio = nullptr;  // made at the first run; owned by the object

    void audio1();
    void audio2();

protected:
    void awake() override;
    void start() override;

private:
    void play(const rt::AudioClipPtr& clip);
};

}  // namespace shell
