#pragma once
// Keeps a window's frames in real time: measures each frame on the steady clock and, unless the
// display already paces them (vsync), sleeps out the rest of the frame's share of a second.
// Oversleeping is paid back on the next frame, so the average rate holds at the target.
#include <chrono>
#include <functional>
#include <thread>

namespace app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // The clock and the sleep it uses; the real ones unless a test gives its own.
    struct Time {
        std::function<Clock::time_point()> now = [] { return Clock::now(); };
        std::function<void(Clock::time_point)> sleepUntil = [](Clock::time_point t) { std::this_thread::sleep_until(t); };
    };

    // `fps` frames a second; 0 lets the display pace (with `displayPaces`) or caps at 60.
    FramePacer(int fps, bool displayPaces);
    FramePacer(int fps, bool displayPaces, Time time);

    // Waits as needed and returns the real seconds since the last call (0 on the first).
    double nextFrame();

private:
    Time time_;
    Clock::duration period_{};  // zero: the display paces
    Clock::time_point deadline_{};
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace app
