/*
 * Checks that decomposeConvex cuts a polygon outline into convex, counterclockwise pieces, or
 * refuses it and returns none. The small geometry helpers build outlines and measure results
 * independently of the code under test. Good outlines run through a table with a range of piece
 * counts; each piece is checked for corner count and convexity, and the summed areas are compared
 * with the outline's. Bad outlines run through a second table that expects failure with no pieces
 * left over.
 */
#include "runtime/physics/polygon_decomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace rt {
namespace {

// Positive when b lies counterclockwise of a, negative when clockwise, and 0 when they are
// parallel. The area and convexity checks both rest on this sign.
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Signed: counterclockwise outlines come out positive, clockwise ones negative. The modulo closes
// the ring from the last point to the first. For the unit square the cross products are 0, 1, 1,
// 0, so twice is 2 and the area 1.
float area(const std::vector<Vec2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) twice += cross(p[i], p[(i + 1) % p.size()]);
    return twice * 0.5f;
}

// Each corner must turn strictly left. A turn of 0 fails too, so a piece may not keep a point in
// the middle of a straight edge or a repeated point.
bool convexCcw(const std::vector<Vec2>& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) <= 0) return false;
    return true;
}

std::vector<Vec2> regular(int n, float radius) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / n;
        p.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return p;
}

// Takes its argument by value, so the outline passed in keeps its own order.
std::vector<Vec2> reversed(std::vector<Vec2> p) {
    std::reverse(p.begin(), p.end());
    return p;
}

// Counterclockwise, with inward corners at (1, 0.5) and (-1, 0.5).
const std::vector<Vec2> uShape{{-2, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 0.5f}, {-1, 0.5f}, {-1, 2}, {-2, 2}};
// A five-pointed star: ten points, five of them reflex.
std::vector<Vec2> star() {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) {
        // The odd points at 0.4 lie inside the line between their outer neighbours, which passes
        // the centre at cos 36 degrees, about 0.81. That makes them reflex.
        const float a = std::numbers::pi_v<float> * i / 5, r = i % 2 ? 0.4f : 1.0f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

struct GoodCase {
    const char* name;
    std::vector<Vec2> outline;
    int minPieces, maxPieces;
};

class PolygonDecompositionGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(PolygonDecompositionGood, CoversTheOutlineWithConvexPiecesBox2DTakes) {
    const GoodCase& c = GetParam();
    const PolygonPieces cut = decomposeConvex(c.outline);
    ASSERT_TRUE(cut.ok()) << cut.error;
    EXPECT_GE(static_cast<int>(cut.pieces.size()), c.minPieces);
    EXPECT_LE(static_cast<int>(cut.pieces.size()), c.maxPieces);
    float total = 0;
    for (const auto& piece : cut.pieces) {
        EXPECT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), static_cast<size_t>(polygon_limits::maxPieceVertices));
        EXPECT_TRUE(convexCcw(piece));
        // The pieces are counterclockwise, so their areas add up as positive numbers even for a
        // clockwise outline; only the outline's own area needs the absolute value below.
        total += area(piece);
    }
    // Pieces that neither overlap nor leave gaps add up to the outline's area.
    EXPECT_NEAR(total, std::abs(area(c.outline)), 1e-4f);
}

// A range is given where more than one cutting is acceptable. L has one inward corner, so one cut
// makes two pieces; U has two and makes three. RepeatsAndStraightPoints must shrink from seven
// points to the four of a square, or the strict convexity check fails.
INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonDecompositionGood,
    ::testing::Values(GoodCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
                      GoodCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
                      GoodCase{"RepeatsAndStraightPoints", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, 1},
                      GoodCase{"Octagon", regular(8, 1), 1, 1},
                      GoodCase{"TwentyGon", regular(20, 1), 3, 6},
                      GoodCase{"U", uShape, 3, 3},
                      GoodCase{"ClockwiseU", reversed(uShape), 3, 3},
                      GoodCase{"Star", star(), 5, 6},
                      GoodCase{"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::vector<Vec2> outline;
};

class PolygonDecompositionBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(PolygonDecompositionBad, IsRefusedWithAReason) {
    const PolygonPieces cut = decomposeConvex(GetParam().outline);
    EXPECT_FALSE(cut.ok());
    EXPECT_TRUE(cut.pieces.empty());
}

// BowTie encloses a signed area of 0, but CrossedEdges has 12, so a test of area alone wouldn't
// refuse it: its edge from (0, 4) to (2, -2) cuts through the bottom edge.
INSTANTIATE_TEST_SUITE_P(Outlines, PolygonDecompositionBad,
                         ::testing::Values(BadCase{"Empty", {}}, BadCase{"TwoPoints", {{0, 0}, {1, 1}}},
                                           BadCase{"Line", {{0, 0}, {1, 0}, {2, 0}}},
                                           BadCase{"SamePoint", {{1, 1}, {1, 1}, {1, 1}}},
                                           BadCase{"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}},
                                           BadCase{"NotANumber", {{0, 0}, {1, 0}, {NAN, 1}}},
                                           BadCase{"CrossedEdges", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, -2}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt
