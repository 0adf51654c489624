#pragma once
// The target of KnifeHit: while a run is in play it turns about the view axis by the base speed
// times its level's profile, per frame, going through the profile once every ten seconds. Stuck
// knives are its children and turn with it. A good hit jolts it for a moment.
#include "minigames/knifehit/speed_curve.h"
#include "runtime/core/component.h"

namespace minigames {

class KnifeTargetScript : public rt::Component {
public:
    float timer = 0;  // position in the speed cycle, 0 <= timer < 1
    SpeedCurve anim;  // the current level's profile
    void jolt();

protected:
    void update() override;

private:
    float jolt_ = 0;  // seconds of the jolt left
};

}  // namespace minigames
