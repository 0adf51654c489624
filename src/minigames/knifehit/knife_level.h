#pragma once
// One level of KnifeHit, as the scene lists them: the knives already stuck when it starts, the
// knives to throw, the target's speed profile and its picture.
#include "minigames/knifehit/speed_curve.h"
#include "runtime/render/sprite.h"

namespace minigames {

struct KnifeLevel {
    float knivesAtStart = 0;  // stuck in the target, evenly round it
    int knivesNo = 5;         // to stick to clear the level
    SpeedCurve anim;          // × the base speed over the target's 10-second cycle
    rt::SpriteRef targetSprite;
};

}  // namespace minigames
