// The screen's safe area: what is left of it once the host's views have taken their edges.
#include "runtime/core/screen.h"

#include <gtest/gtest.h>

#include <limits>

namespace rt {
namespace {

// Insets are given as left, bottom, right, top, and y counts up from the bottom edge. For the
// notch and bar, x is 60, the width is 1560 - 60 - 30 = 1470 and the height is 720 - 20 = 700.
TEST(ScreenSafeArea, IsTheScreenLessTheCoveredEdges) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // The last two rows overlap their insets. A bottom of 900 is held to the height of 720 with no
    // height left. Sides of 1000 each keep x at 1000, and the width stops at 0 instead of going
    // negative.
    const struct {
        const char* name;
        int width, height;
        ScreenInsets insets;
        Rect expected;
    } cases[] = {
        {"nothing covered", 1280, 720, {}, {0, 0, 1280, 720}},
        {"a banner along the bottom", 2340, 1080, {0, 86, 0, 0}, {0, 86, 2340, 994}},
        {"a notch and a bar", 1560, 720, {60, 0, 30, 20}, {60, 0, 1470, 700}},
        {"every edge", 1024, 768, {10, 20, 30, 40}, {10, 20, 984, 708}},
        {"negative and NaN insets count as none", 1280, 720, {-5, nan, -1, 0}, {0, 0, 1280, 720}},
        {"a cover taller than the screen leaves a line at the top", 1280, 720, {0, 900, 0, 50}, {0, 720, 1280, 0}},
        {"sides that cross leave no width", 1280, 720, {1000, 0, 1000, 0}, {1000, 0, 0, 720}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(c.width, c.height);
        screen.setSafeInsets(c.insets);
        const Rect r = screen.safeArea();
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

}  // namespace
}  // namespace rt
