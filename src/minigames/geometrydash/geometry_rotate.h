#pragma once
// A moving part of a GeometryDash obstacle: each time its obstacle shows it plays the movement
// its switches pick ("ObstacleMoveLeftRight", "ObstacleMoveUpDown",
// "ObstacleMoveLeftRightInMiddle" or "ObstacleMoveUpDownWholeScreen", the first switch set
// wins) from a random point of its cycle on the Animator beside it, and spins
// `rotatingTransform` (a saw, a star) every frame. With no switch set the Animator is turned off.
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace minigames {

class GeometryRotate : public rt::Component {
public:
    // --- scene content ---
    rt::ObjectId rotatingTransform;  // spun 7.25 degrees a frame; none: nothing spins
    bool moveLeftRight = false;
    bool moveUpDown = false;
    bool moveLeftRightInMiddle = false;
    bool moveUpDownWholeScreen = false;

    // --- state ---
    bool rotate = false;

    // The animation state the switches pick, or null.
    const char* movement() const;

protected:
    void onEnable() override;
    void update() override;
};

}  // namespace minigames
