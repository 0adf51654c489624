#pragma once
// Steps that close in on a target by at most a given amount, landing on it exactly: the usual
// way game code moves something a bounded distance per frame.
#include <cmath>

#include "runtime/core/math.h"

namespace rt {

inline float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

template <typename V> V moveTowards(V current, V target, float maxDistance) {
    const V toTarget = target - current;
    const float distance = glm::length(toTarget);
    if (distance <= maxDistance || distance == 0) return target;
    return current + toTarget / distance * maxDistance;
}

}  // namespace rt
