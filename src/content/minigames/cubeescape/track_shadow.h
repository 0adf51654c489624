#pragma once
// Keeps a stretched square's drop shadow (its child "Shadow", drawn behind it) the same fixed
// offset down and to the right in the world, however the square is stretched or cut.
#include <algorithm>
#include <cmath>

#include "runtime/core/component.h"
#include "runtime/core/transform.h"

namespace content {

class TrackShadow : public rt::Component {
public:
    float offset = 0.1f;  // world units down and to the right

protected:
    void lateUpdate() override {
        rt::Transform* shadow = transform().find("Shadow");
        if (!shadow) return;
        const rt::Vec3 s = transform().lossyScale();
        const float sx = std::max(std::abs(s.x), 1e-6f), sy = std::max(std::abs(s.y), 1e-6f);
        shadow->setLocalPosition({offset / sx, -offset / sy, 0.01f});
    }
};

}  // namespace content
