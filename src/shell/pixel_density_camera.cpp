/*
 * Resizes an orthographic camera from the current screen height every frame, so a changed screen
 * takes effect at the next update.
 */
#include "shell/pixel_density_camera.h"

#include "runtime/core/app.h"
#include "runtime/render/camera.h"

namespace shell {

float PixelDensityCamera::halfHeight(int screenHeight, float pixelsToUnits) {
    return static_cast<float>(screenHeight) / pixelsToUnits * 0.5f;
}

void PixelDensityCamera::update() {
    auto* camera = getComponent<rt::Camera>();
    // A zero or negative scale leaves the camera's size as it was.
    if (!camera || pixelsToUnits <= 0) return;
    camera->orthographicSize = halfHeight(app().screen().height(), pixelsToUnits);
}

}  // namespace shell
