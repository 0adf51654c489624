/*
 * Draws integers and floats from the seeded engine, so the same seed and calls repeat the same
 * sequence on a given build.
 */
#include "runtime/core/random.h"

#include <algorithm>

namespace rt {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
    const float lo = std::min(minInclusive, maxInclusive);
    const float hi = std::max(minInclusive, maxInclusive);
    // 24 bits of the engine over [0, 2^24], so both ends come up.
    constexpr uint64_t steps = 1u << 24;
    const uint64_t k = engine_() % (steps + 1);
    return lo + (hi - lo) * (static_cast<float>(k) / static_cast<float>(steps));
}

}  // namespace rt
