#pragma once
// Turns a part about its local x axis (the right axis of its mount) toward rotateBure degrees,
// rotateFloat of the remaining angle each frame: a bolt handle or a flip-up part that swings
// toward the viewer and back. The angle is set in the template or by an animation event
// "rotateBure" with the new angle as its argument.
#include "runtime/core/component.h"

namespace weapons {

class locklerp : public rt::Component {
public:
    float rotateBure = 0;     // degrees
    float rotateFloat = 0.2f; // blend factor per frame, 0..1

    void setAngle(float degrees) { rotateBure = degrees; }

protected:
    void awake() override;
    void update() override;
};

}  // namespace weapons
