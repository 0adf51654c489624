#pragma once
// Sizes the orthographic camera on its object so that targetWidth pixels of the artwork span the
// screen's width whatever its shape: each frame h = targetWidth / screen width × screen height,
// rounded, and the half-height = h / pixelsToUnits / 2 (640 on 1280 × 720 gives 1.8).
#include "runtime/core/component.h"

namespace shell {

class ScaleWidthCamera : public rt::Component {
public:
    int targetWidth = 640;      // artwork pixels across the screen
    float pixelsToUnits = 100;  // artwork pixels per world unit

    // The half-height for that screen, world units.
    static float halfHeight(int targetWidth, float pixelsToUnits, int screenWidth, int screenHeight);

protected:
    void update() override;
};

}  // namespace shell
