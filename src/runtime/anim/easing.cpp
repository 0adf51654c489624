#include "runtime/anim/easing.h"

#include <cmath>
#include <numbers>

namespace rt {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;  // the classic 10% overshoot of "back"
constexpr float backInOutOvershoot = backOvershoot * 1.525f;

float outBounce(float t) {
    // Four parabolic hops, each lower than the one before.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float spring(float t) {
    // A sine whose frequency rises as it goes, damped by (1-t)^2.2 and scaled up early on, so the
    // value shoots past the end, swings back a little and comes to rest on it.
    return (std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

}  // namespace

float ease(Easing easing, float t) {
    // The ends are exact whatever the curve's arithmetic gives there.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::EaseInQuad: return t * t;
    case Easing::EaseOutQuad: return t * (2 - t);
    case Easing::EaseInOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::EaseInCubic: return t * t * t;
    case Easing::EaseOutCubic: {
        const float u = 1 - t;
        return 1 - u * u * u;
    }
    case Easing::EaseInOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        const float u = 1 - t;
        return 1 - 4 * u * u * u;
    }
    case Easing::EaseInSine: return 1 - std::cos(t * pi / 2);
    case Easing::EaseOutSine: return std::sin(t * pi / 2);
    case Easing::EaseInOutSine: return 0.5f * (1 - std::cos(t * pi));
    case Easing::EaseInExpo: return std::exp2(10 * (t - 1));
    case Easing::EaseOutExpo: return 1 - std::exp2(-10 * t);
    case Easing::EaseInOutExpo: return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(-20 * t + 10);
    case Easing::EaseInBack: return t * t * ((backOvershoot + 1) * t - backOvershoot);
    case Easing::EaseOutBack: {
        const float u = t - 1;
        return 1 + u * u * ((backOvershoot + 1) * u + backOvershoot);
    }
    case Easing::EaseInOutBack: {
        constexpr float c = backInOutOvershoot;
        if (t < 0.5f) {
            const float u = 2 * t;
            return 0.5f * u * u * ((c + 1) * u - c);
        }
        const float u = 2 * t - 2;
        return 0.5f * (u * u * ((c + 1) * u + c) + 2);
    }
    case Easing::EaseInBounce: return 1 - outBounce(1 - t);
    case Easing::EaseOutBounce: return outBounce(t);
    case Easing::EaseInOutBounce:
        return t < 0.5f ? 0.5f * (1 - outBounce(1 - 2 * t)) : 0.5f * (1 + outBounce(2 * t - 1));
    case Easing::Spring: return spring(t);
    }
    return t;
}

}  // namespace rt
