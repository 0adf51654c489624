#pragma once
// A BallJump obstacle: its first child (the part that bears the "Obs..." colliders) turns about
// the view axis.
#include "runtime/core/component.h"

namespace minigames {

class ObstacleScript : public rt::Component {
public:
    float rotationSpeed = 50;  // degrees per second, counter-clockwise

protected:
    void update() override;
};

}  // namespace minigames
