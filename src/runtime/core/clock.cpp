#include "runtime/core/clock.h"

#include <algorithm>

namespace rt {

void Clock::beginFrame(double realSeconds) {
    const double real = std::clamp(realSeconds, 0.0, clock_limits::maxFrameTime);
    unscaledDeltaTime_ = real;
    deltaTime_ = real * timeScale_;
    unscaledTime_ += real;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    stepsThisFrame_ = 0;
    ++frameCount_;
}

bool Clock::takeFixedStep() {
    // A small tolerance keeps 50 steps a second from slipping a step to rounding.
    constexpr double tolerance = 1e-9;
    if (accumulator_ + tolerance < fixedStep_) {
        inFixedStep_ = false;
        return false;
    }
    if (stepsThisFrame_ >= clock_limits::maxFixedStepsPerFrame) {
        // Behind by more than we may catch up: drop the rest rather than run slower and slower.
        accumulator_ = 0;
        inFixedStep_ = false;
        return false;
    }
    accumulator_ -= fixedStep_;
    fixedTime_ += fixedStep_;
    ++stepsThisFrame_;
    inFixedStep_ = true;
    return true;
}

}  // namespace rt
