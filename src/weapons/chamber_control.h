#pragma once
// A revolver's cylinder: turns about its long axis (the local x axis, the right axis of its
// mount) to follow the bullet count, a tenth of a turn per bullet, easing 9.9 % of the way each
// frame. When it first runs it gives one quick spin. Sits on the cylinder's object; its mount
// carries it when the cylinder swings out and when the body rolls.
#include "runtime/core/component.h"

namespace weapons {

namespace chamber_tuning {
constexpr float blend = 0.099f;         // of the remaining angle per frame
constexpr float degreesPerBullet = 36;
constexpr int spinSteps = 30;
constexpr double spinStepSeconds = 0.018;
}  // namespace chamber_tuning

class ChamberControl : public rt::Component {
public:
    float rotateFloat = chamber_tuning::blend;  // blend factor per frame
    float spinFloat = 0;                        // degrees the cylinder turns toward
    int test = 0;                               // the last bullet count seen

protected:
    void start() override;
    void update() override;

private:
    rt::Sequence openingSpin();
};

}  // namespace weapons
