// The table's zoom: the wheel's notches stay within the closest and farthest views, and the point
// under the pointer stays where it is on the screen.
#include "jigsaw/board_view.h"

#include <gtest/gtest.h>

namespace {

using namespace jigsaw;

TEST(BoardView, TheWheelZoomsWithinItsBounds) {
    struct Case {
        float zoom, notches, expected;
    };
    for (const Case c : {Case{5, 0, 5}, Case{5, 1, 5 * view_tuning::wheelStep}, Case{5, -1, 5 / view_tuning::wheelStep},
                         Case{2.1f, 3, 2}, Case{9, -10, 10}})
        EXPECT_NEAR(zoomAfterWheel(c.zoom, c.notches, 2, 10), c.expected, 1e-4f) << c.zoom << " " << c.notches;
}

TEST(BoardView, ZoomingKeepsThePointUnderThePointerInPlace) {
    // A point at a fraction f of the half view from the camera stays at that fraction.
    const rt::Vec2 camera{1, 2}, anchor{4, 0};
    const float before = 5, after = 2.5f;
    const rt::Vec2 moved = zoomAbout(camera, anchor, before, after);
    EXPECT_NEAR(glm::distance(moved, anchor) / after, glm::distance(camera, anchor) / before, 1e-5f);
    EXPECT_EQ(zoomAbout(camera, anchor, 0, 3), camera);
}

}  // namespace
