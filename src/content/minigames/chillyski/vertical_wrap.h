#pragma once
// Keeps a layer of repeating pictures under the main camera as it goes down a long slope: the
// layer snaps to the camera's height in steps of `wrapHeight`, so copies laid out that far apart
// seem to stream past for ever while each stays put in the world between snaps.
#include <cmath>

#include "runtime/core/component.h"
#include "runtime/render/camera.h"

namespace content {

class VerticalWrap : public rt::Component {
public:
    float wrapHeight = 4;  // world units

protected:
    void lateUpdate() override {
        const rt::Camera* camera = rt::Camera::main(scene());
        if (!camera || wrapHeight <= 0) return;
        const float y = camera->transform().position().y;
        const rt::Vec3 at = transform().position();
        transform().setPosition({at.x, y - std::fmod(y, wrapHeight), at.z});
    }
};

}  // namespace content
