#pragma once
// The one clock of the game. Every timer, sequence and delayed call reads it; nothing reads the
// wall clock. Times are in seconds.
#include <cstdint>

namespace rt {

namespace clock_limits {
constexpr double maxFrameTime = 1.0 / 3.0;  // seconds: a stall never turns into a burst
constexpr double fixedStep = 0.02;          // seconds of scaled time per physics step
constexpr int maxFixedStepsPerFrame = 5;
}  // namespace clock_limits

class Clock {
public:
    // Starts a frame that took `realSeconds` (capped). Called by the App only.
    void beginFrame(double realSeconds);

    // Scaled seconds of this frame; inside a fixed step, the fixed step.
    double deltaTime() const { return inFixedStep_ ? fixedStep_ : deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds since the start (the time of this frame).
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    double fixedDeltaTime() const { return fixedStep_; }
    uint64_t frameCount() const { return frameCount_; }

    double timeScale() const { return timeScale_; }
    // 0 stops scaled waits, delayed calls and physics; negative values are taken as 0.
    void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Fixed steps: call takeFixedStep() until it returns false; each true is one step.
    bool takeFixedStep();
    void endFixedSteps() { inFixedStep_ = false; }
    // How far this frame is into the next fixed step, 0..1: what drawing between steps blends by.
    double fixedStepFraction() const {
        const double f = accumulator_ / fixedStep_;
        return f < 0 ? 0 : (f > 1 ? 1 : f);
    }

private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double fixedStep_ = clock_limits::fixedStep;
    double accumulator_ = 0;
    double timeScale_ = 1;
    int stepsThisFrame_ = 0;
    bool inFixedStep_ = false;
    uint64_t frameCount_ = 0;
};

}  // namespace rt
