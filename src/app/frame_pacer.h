#pragma once
// Keeps a window's frames in real time: measures each frame on the steady clock and, unless the
// display already paces them (vsync), sleeps out the rest of the frame's share of a second.
// Oversleeping is paid back on the next frame, so the average rate holds at the target.
#include <chrono>

namespace app {

class FramePacer {
public:
    // `fps` frames a second; 0 lets the display pace (with `displayPaces`) or caps at 60.
    FramePacer(int fps, bool displayPaces);

    // Waits as needed and returns the real seconds since the last call (0 on the first).
    double nextFrame();

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_{};  // zero: the display paces
    Clock::time_point deadline_{};
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace app
