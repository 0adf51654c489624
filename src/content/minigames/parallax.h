#pragma once
// A backdrop layer that drifts behind the main camera slower than the world: `follow` of the
// camera's x motion (1 sticks to the camera, 0 stays in the world). Its pictures repeat every
// `wrapWidth` world units (lay out two copies that far apart), so it never runs out.
#include <cmath>

#include "runtime/core/component.h"
#include "runtime/render/camera.h"

namespace content {

class Parallax : public rt::Component {
public:
    float follow = 0.85f;
    float wrapWidth = 8;  // world units

protected:
    void lateUpdate() override {
        const rt::Camera* camera = rt::Camera::main(scene());
        if (!camera) return;
        const float x = camera->transform().position().x;
        const float lag = std::fmod(x * (1 - follow), wrapWidth);
        const rt::Vec3 at = transform().position();
        transform().setPosition({x - lag, at.y, at.z});
    }
};

}  // namespace content
