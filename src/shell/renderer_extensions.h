#pragma once
// Whether a renderer can be seen by a camera: its world bounding box against the six planes of
// the camera's view volume (taken from its view-projection matrix). A box touching a plane
// counts as seen.
#include <array>

#include "runtime/core/math.h"

namespace rt {
class Camera;
class Renderer;
struct Bounds;
}  // namespace rt

namespace shell {

class RendererExtensions {
public:
    RendererExtensions() = delete;

    static bool IsVisibleFrom(const rt::Renderer& renderer, const rt::Camera& camera);

    // A plane as (normal, distance): points p with dot(normal, p) + distance >= 0 are inside.
    // Order: left, right, bottom, top, near, far.
    static std::array<glm::vec4, 6> frustumPlanes(const rt::Mat4& viewProjection);
    static bool boxInside(const std::array<glm::vec4, 6>& planes, const rt::Bounds& box);
};

}  // namespace shell
