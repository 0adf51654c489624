#pragma once
// Sizes the orthographic camera on its object so that one world unit is pixelsToUnits screen
// pixels: each frame the half-height becomes screen height / pixelsToUnits / 2.
#include "runtime/core/component.h"

namespace shell {

class PixelDensityCamera : public rt::Component {
public:
    float pixelsToUnits = 100;  // screen pixels per world unit

    // The half-height for a screen `screenHeight` pixels high, world units.
    static float halfHeight(int screenHeight, float pixelsToUnits);

protected:
    void update() override;
};

}  // namespace shell
