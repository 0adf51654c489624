#pragma once
// Three clicks for animation events: ZSoundClick1..3 play Anim_1..3 on _audioSrc at volume 0.7,
// the first at pitch1, the other two at pitch2. A missing clip or source makes the call silent.
//
// Operations by name: "ZSoundClick1", "ZSoundClick2", "ZSoundClick3".
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"

namespace rt {
class AudioSource;
}

namespace shell {

namespace z_sound_tuning {
constexpr float volume = 0.7f;  // 0..1
}

class ZSound : public rt::Component {
public:
    rt::AudioClipPtr Anim_1, Anim_2, Anim_3;
    rt::AudioSource* _audioSrc = nullptr;
    float pitch1 = 1;  // playback speed factor
    float pitch2 = 1;

    void ZSoundClick1();
    void ZSoundClick2();
    void ZSoundClick3();

protected:
    void awake() override;

private:
    void play(const rt::AudioClipPtr& clip, float pitch);
};

}  // namespace shell
