// The spread of the loose pieces round big boards: a slot each, none on the board, none
// overlapping, all inside the view the camera zooms out to.
#include "jigsaw/board_spread.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace jigsaw;

TEST(BoardSpread, EveryLoosePieceGetsAFreeSlotInsideTheView) {
    struct Case {
        int side, loose;
        float aspect;
    };
    for (const Case c : {Case{8, 64, 16.0f / 9}, Case{15, 225, 16.0f / 9}, Case{15, 225, 4.0f / 3}, Case{10, 3, 2.2f},
                         Case{12, 0, 16.0f / 9}}) {
        const SpreadLayout layout = spreadLayout(c.side, c.loose, c.aspect);
        ASSERT_EQ(static_cast<int>(layout.slots.size()), c.loose) << c.side;
        const float board = 0.5f * static_cast<float>(c.side);
        for (size_t i = 0; i < layout.slots.size(); ++i) {
            const rt::Vec2 a = layout.slots[i];
            // Off the board by half a piece at least, and inside the view's edges.
            EXPECT_TRUE(std::abs(a.x) >= board + 0.5f || std::abs(a.y) >= board + 0.5f) << a.x << "," << a.y;
            EXPECT_LE(std::abs(a.y) + 0.5f * spread_tuning::pitch, layout.zoom) << c.side;
            EXPECT_LE(std::abs(a.x) + 0.5f * spread_tuning::pitch, layout.zoom * c.aspect) << c.side;
            for (size_t j = i + 1; j < layout.slots.size(); ++j)
                EXPECT_GE(glm::distance(a, layout.slots[j]), spread_tuning::pitch - 1e-4f);
        }
    }
}

TEST(BoardSpread, NearerSlotsComeFirstAndAWiderScreenNeedsLessZoom) {
    const SpreadLayout wide = spreadLayout(15, 225, 21.0f / 9);
    const SpreadLayout narrow = spreadLayout(15, 225, 4.0f / 3);
    EXPECT_LT(wide.zoom, narrow.zoom);
    auto ring = [](rt::Vec2 a) { return std::max(std::abs(a.x), std::abs(a.y)); };
    for (size_t i = 1; i < wide.slots.size(); ++i) EXPECT_LE(ring(wide.slots[i - 1]), ring(wide.slots[i]));
}

}  // namespace
