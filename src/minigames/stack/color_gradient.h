#pragma once
// A colour gradient: colours at positions 0..1, blended in a straight line between neighbours.
// Positions before the first key take the first colour, after the last the last one; a gradient
// without keys is white. Keys are kept in the order given and should rise.
#include <array>
#include <cstddef>

#include "runtime/core/color.h"

namespace minigames {

struct ColorKey {
    float at = 0;  // 0..1
    rt::Color color = rt::Color::white();
};

template <size_t N> struct ColorGradient {
    std::array<ColorKey, N> keys{};

    rt::Color evaluate(float t) const {
        if constexpr (N == 0) {
            return rt::Color::white();
        } else {
            if (!(t > keys[0].at)) return keys[0].color;  // NaN lands here too
            for (size_t i = 1; i < N; ++i) {
                if (t <= keys[i].at) {
                    const float span = keys[i].at - keys[i - 1].at;
                    const float f = span > 0 ? (t - keys[i - 1].at) / span : 1;
                    return rt::lerp(keys[i - 1].color, keys[i].color, f);
                }
            }
            return keys[N - 1].color;
        }
    }
};

}  // namespace minigames
