/*
 * Fits an orthographic camera to a fixed artwork width by recomputing its half-height from the
 * screen's shape every frame.
 */
#include "shell/scale_width_camera.h"

#include <cmath>

#include "runtime/core/app.h"
#include "runtime/render/camera.h"

namespace shell {

float ScaleWidthCamera::halfHeight(int targetWidth, float pixelsToUnits, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || pixelsToUnits <= 0) return 0;
    // Rounds to whole artwork pixels: 640 on 1136 × 640 gives 360.56, so 361 and a half-height of
    // 1.805.
    const float h = std::round(static_cast<float>(targetWidth) / static_cast<float>(screenWidth) *
                               static_cast<float>(screenHeight));
    return h / pixelsToUnits * 0.5f;
}

void ScaleWidthCamera::update() {
    auto* camera = getComponent<rt::Camera>();
    if (!camera) return;
    const float size = halfHeight(targetWidth, pixelsToUnits, app().screen().width(), app().screen().height());
    // Zero means the screen or scale was unusable; the camera then keeps its last size.
    if (size > 0) camera->orthographicSize = size;
}

}  // namespace shell
