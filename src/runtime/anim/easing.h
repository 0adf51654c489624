#pragma once
// Easing curves for tweens: each maps a progress of 0..1 to an eased progress, with 0 giving
// exactly 0 and 1 exactly 1 (so a tween lands on its target). Back, elastic-like spring and
// bounce curves leave 0..1 on the way; the others stay inside it.
#include <cstdint>

namespace rt {

enum class Easing : uint8_t {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    Spring,  // runs past the end, swings back and settles on it
};

// The eased progress for progress `t`; `t` is clamped to 0..1 first.
float ease(Easing easing, float t);

}  // namespace rt
