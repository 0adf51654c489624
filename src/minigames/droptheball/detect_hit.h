#pragma once
// A knock of scenery in DropTheBall: on a contact with an object tagged "Ball" it plays its own
// source at pitch 0.87, with one tagged "reflect" at pitch 1.5.
#include "runtime/core/component.h"

namespace rt {
class AudioSource;
}

namespace minigames {

namespace drop_the_ball_tuning {
constexpr float ballPitch = 0.87f, reflectPitch = 1.5f;
}

class detectHit : public rt::Component {
public:
    rt::AudioSource* effectsAsrc = nullptr;  // its clip is the knock

protected:
    void onCollisionEnter2D(const rt::Collision2D& collision) override;
};

}  // namespace minigames
