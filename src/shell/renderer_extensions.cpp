#include "shell/renderer_extensions.h"

#include <glm/geometric.hpp>

#include "runtime/render/camera.h"
#include "runtime/render/renderer.h"

namespace shell {

std::array<glm::vec4, 6> RendererExtensions::frustumPlanes(const rt::Mat4& m) {
    // Rows of the matrix combined as the clip-space inequalities -w <= x, y, z <= w ask.
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    std::array<glm::vec4, 6> planes{row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (auto& p : planes) {
        const float length = glm::length(glm::vec3(p));
        if (length > 0) p /= length;
    }
    return planes;
}

bool RendererExtensions::boxInside(const std::array<glm::vec4, 6>& planes, const rt::Bounds& box) {
    for (const auto& p : planes) {
        // The box corner furthest along the plane's normal; if even it is outside, all are.
        const rt::Vec3 far{p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                           p.z >= 0 ? box.max.z : box.min.z};
        if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
    }
    return true;
}

bool RendererExtensions::IsVisibleFrom(const rt::Renderer& renderer, const rt::Camera& camera) {
    return boxInside(frustumPlanes(camera.viewProjection()), renderer.worldBounds());
}

}  // namespace shell
