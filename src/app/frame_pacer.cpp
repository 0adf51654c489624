#include "app/frame_pacer.h"

namespace app {
namespace {
constexpr int fallbackFps = 60;  // without vsync: a phone's display rate
// A frame this late starts a new schedule instead of rushing frames to catch up.
constexpr auto giveUpLag = std::chrono::milliseconds(100);
}  // namespace

FramePacer::FramePacer(int fps, bool displayPaces) : FramePacer(fps, displayPaces, Time{}) {}

FramePacer::FramePacer(int fps, bool displayPaces, Time time) : time_(std::move(time)) {
    const int rate = fps > 0 ? fps : (displayPaces ? 0 : fallbackFps);
    if (rate > 0) period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

double FramePacer::nextFrame() {
    if (!started_) {
        started_ = true;
        last_ = time_.now();
        deadline_ = last_ + period_;
        return 0;
    }
    if (period_ != Clock::duration::zero()) {
        const auto now = time_.now();
        if (now < deadline_) time_.sleepUntil(deadline_);
        deadline_ = now - deadline_ > giveUpLag ? now + period_ : deadline_ + period_;
    }
    const auto now = time_.now();
    const double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return dt;
}

}  // namespace app
