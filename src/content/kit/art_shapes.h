#pragma once
// Outlines the drawn sprites share.
#include <cmath>
#include <vector>

#include "runtime/core/math.h"

namespace content::art_shapes {

// A star of `points` tips around `centre`, the first tip straight up on a y-down canvas: tips at
// `outer`, the notches between them at `inner` (pixels).
inline std::vector<rt::Vec2> starPoints(rt::Vec2 centre, float outer, float inner, int points = 5) {
    constexpr float pi = 3.14159265f;
    std::vector<rt::Vec2> out;
    out.reserve(static_cast<size_t>(points) * 2);
    for (int i = 0; i < points * 2; ++i) {
        const float a = -pi / 2 + pi * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 ? inner : outer;
        out.push_back(centre + r * rt::Vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

}  // namespace content::art_shapes
