#pragma once
// The maths types every module shares: GLM vectors and quaternions under short names.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// An axis-aligned rectangle: x, y is the lower-left corner (y up), in whatever units the owner says.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// A rotation of `degrees` around each axis, applied z, then x, then y (the usual Euler order of
// game editors, so content can say "rotated 90 degrees around z").
Quat eulerDegrees(Vec3 degrees);
Vec3 toEulerDegrees(Quat q);

}  // namespace rt
