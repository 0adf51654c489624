// The window's frame pacing, on a clock the test moves: without vsync a frame that draws fast
// waits out its share of the second, so game time keeps up with the wall clock at the set rate.
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

struct FakeTime {
    Clock::time_point t{};
    Clock::duration slept{};

    FramePacer::Time time() {
        return {[this] { return t; },
                [this](Clock::time_point until) {
                    if (until > t) {
                        slept += until - t;
                        t = until;
                    }
                }};
    }
};

struct PaceCase {
    const char* name;
    int fps;
    bool displayPaces;
    Clock::duration work;  // what drawing a frame takes
    double seconds;        // wall seconds the frames should take, in all
};

class FramePacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacing, SixtyFramesTakeTheirShareOfTheWallClock) {
    const PaceCase& c = GetParam();
    FakeTime fake;
    FramePacer pacer(c.fps, c.displayPaces, fake.time());
    pacer.nextFrame();
    double gameTime = 0;
    for (int i = 0; i < 60; ++i) {
        fake.t += c.work;
        gameTime += pacer.nextFrame();
    }
    const double wall = std::chrono::duration<double>(fake.t.time_since_epoch()).count();
    EXPECT_NEAR(wall, c.seconds, 0.002);
    EXPECT_NEAR(gameTime, wall, 1e-9) << "the frame times handed to the game add up to the wall clock";
}

INSTANTIATE_TEST_SUITE_P(
    Rates, FramePacing,
    ::testing::Values(PaceCase{"no_vsync_fast_frames_cap_at_60", 0, false, 500us, 1.0},
                      PaceCase{"fps_option_sets_the_rate", 30, false, 1ms, 2.0},
                      PaceCase{"fps_option_overrides_vsync", 120, true, 1ms, 0.5},
                      PaceCase{"vsync_paces_without_sleeping", 0, true, 16ms, 0.96},
                      PaceCase{"slow_frames_are_not_slowed_further", 60, false, 25ms, 1.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacing, ALongStallStartsANewScheduleInsteadOfRushing) {
    FakeTime fake;
    FramePacer pacer(60, false, fake.time());
    pacer.nextFrame();
    fake.t += 500ms;  // a scene load
    pacer.nextFrame();
    const auto before = fake.slept;
    fake.t += 1ms;
    EXPECT_GT(pacer.nextFrame(), 0.015) << "the next frame still waits its share";
    EXPECT_GT(fake.slept, before);
}

}  // namespace
}  // namespace app
