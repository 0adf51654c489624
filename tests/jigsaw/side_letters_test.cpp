#include "jigsaw/side_letters.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/core/random.h"

namespace {

using jigsaw::PieceSides;

// Every cell of a new n×n board, in the order the generator visits them.
std::vector<PieceSides> cut(int n, uint64_t seed) {
    rt::Random random(seed);
    jigsaw::ConnectorGrid top(n), right(n);
    std::vector<PieceSides> cells;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) cells.push_back(jigsaw::chooseSides(x, y, n, top, right, random));
    return cells;
}

TEST(SideLetters, ABoardOfThreeHasEightBorderPiecesAroundOneInner) {
    const auto cells = cut(3, 7);
    int edges = 0;
    for (const auto& cell : cells) edges += cell.isEdge() ? 1 : 0;
    EXPECT_EQ(edges, 8);
    // Cells are stored at y * n + x, so 4 is the middle (1, 1), 0 the bottom left corner and 8 the
    // top right.
    EXPECT_FALSE(cells[4].isEdge());
    EXPECT_EQ(cells[0].left, 'R');
    EXPECT_EQ(cells[0].bot, 'R');
    EXPECT_EQ(cells[8].right, 'R');
    EXPECT_EQ(cells[8].top, 'R');
}

TEST(SideLetters, FacingSidesAlwaysInterlock) {
    for (int n : {2, 3, 4, 7, 15}) {
        for (uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
            const auto cells = cut(n, seed);
            auto at = [&](int x, int y) { return cells[static_cast<size_t>(y * n + x)]; };
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    const PieceSides c = at(x, y);
                    EXPECT_EQ(c.left == 'R', x == 0) << n << " " << seed;
                    EXPECT_EQ(c.right == 'R', x == n - 1);
                    EXPECT_EQ(c.bot == 'R', y == 0);
                    EXPECT_EQ(c.top == 'R', y == n - 1);
                    // Both sides of this joint are inner ones, which the checks above keep from
                    // being R, so different letters mean a U against an I.
                    if (x + 1 < n) {
                        EXPECT_NE(c.right, at(x + 1, y).left) << "n " << n << " seed " << seed << " at " << x << "," << y;
                    }
                    if (y + 1 < n) {
                        EXPECT_NE(c.top, at(x, y + 1).bot) << "n " << n << " seed " << seed << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(SideLetters, DrawsTheRightSideBeforeTheTop) {
    // One inner cell of a 2×2 board's bottom-left: a draw for the right side, then one for the top.
    rt::Random expected(5);
    // Replays the generator from the same seed. Cell 0 is cut first, so its two draws open the
    // stream; swapping them in chooseSides would change the boards that existing seeds give.
    const bool rightKnob = expected.range(0, 2) == 1;
    const bool topKnob = expected.range(0, 2) == 1;
    const auto cells = cut(2, 5);
    EXPECT_EQ(cells[0].right, rightKnob ? 'U' : 'I');
    EXPECT_EQ(cells[0].top, topKnob ? 'U' : 'I');
}

}  // namespace
