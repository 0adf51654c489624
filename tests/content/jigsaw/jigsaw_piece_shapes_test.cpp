#include "content/jigsaw/jigsaw_piece_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/core/runtime_test_helpers.h"

namespace content::piece_shapes {
namespace {

using rt::Vec2;
namespace sc = shape_constants;

struct Tri {
    Vec2 a, b, c;
};

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float twiceArea(const Tri& t) { return cross(t.b - t.a, t.c - t.a); }

std::vector<Tri> trianglesOf(const rt::Mesh& mesh, int side = side_index::top) {
    std::vector<Vec2> p;
    for (const rt::Vec3& v : mesh.vertices()) p.push_back(turned({v.x, v.y}, sideTurnDegrees[side]));
    const std::vector<uint32_t>& idx = mesh.triangles(0);
    std::vector<Tri> out;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) out.push_back({p[idx[i]], p[idx[i + 1]], p[idx[i + 2]]});
    return out;
}

// What the side adds beyond its straight edge (negative for a socket). The outline runs left to
// right and both ends lie on the edge, so closing it along the edge gives a polygon whose
// clockwise area is what sticks out.
double areaBeyondEdge(const std::vector<Vec2>& outline) {
    double twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    }
    return -twice * 0.5;
}

// The four sides of a piece, in side_index order.
using Sides = std::array<char, 4>;

std::vector<Tri> pieceTriangles(const Sides& sides) {
    std::vector<Tri> all;
    for (int s = 0; s < 4; ++s) {
        const std::vector<Tri> wedge = trianglesOf(*topFor(sides[s]), s);
        all.insert(all.end(), wedge.begin(), wedge.end());
    }
    return all;
}

// The closed outline of a whole piece: each side's outline turned onto its side joins the next
// one at the shared corner (top-left to top-right, then down the right, and so on).
std::vector<Vec2> pieceOutline(const Sides& sides) {
    std::vector<Vec2> ring;
    for (int s = 0; s < 4; ++s) {
        const std::vector<Vec2> side = topOutline(sides[s]);
        for (size_t i = 0; i + 1 < side.size(); ++i) ring.push_back(turned(side[i], sideTurnDegrees[s]));
    }
    return ring;
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + t * ab);
}

float distanceToPolyline(Vec2 p, const std::vector<Vec2>& line) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < line.size(); ++i) best = std::min(best, distanceToSegment(p, line[i], line[i + 1]));
    return best;
}

bool insideRing(Vec2 p, const std::vector<Vec2>& ring) {
    bool in = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Vec2 a = ring[i], b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

// A triangle made ready for many point tests: its box and its edges as unit-normal lines.
struct PreparedTri {
    float loX, loY, hiX, hiY;
    std::array<float, 3> nx, ny, c;  // signed distance of p from edge k: nx*p.x + ny*p.y + c

    PreparedTri(const Tri& t, float tolerance) {
        loX = std::min({t.a.x, t.b.x, t.c.x}) - tolerance;
        loY = std::min({t.a.y, t.b.y, t.c.y}) - tolerance;
        hiX = std::max({t.a.x, t.b.x, t.c.x}) + tolerance;
        hiY = std::max({t.a.y, t.b.y, t.c.y}) + tolerance;
        const std::array<std::pair<Vec2, Vec2>, 3> edges = {{{t.a, t.b}, {t.b, t.c}, {t.c, t.a}}};
        for (int k = 0; k < 3; ++k) {
            const auto [a, b] = edges[k];
            const Vec2 d = (b - a) / glm::length(b - a);
            nx[k] = -d.y;
            ny[k] = d.x;
            c[k] = -(nx[k] * a.x + ny[k] * a.y);
        }
    }

    // +1 clearly inside, -1 clearly outside, 0 within `tolerance` of an edge (too close to call).
    int sideOf(float x, float y, float tolerance) const {
        if (x < loX || y < loY || x > hiX || y > hiY) return -1;
        float nearest = 1e9f;
        for (int k = 0; k < 3; ++k) nearest = std::min(nearest, nx[k] * x + ny[k] * y + c[k]);
        if (nearest > tolerance) return 1;
        if (nearest < -tolerance) return -1;
        return 0;
    }
};

struct Coverage {
    int checked = 0;
    std::vector<std::string> faults;
};

// Counts, at every point of a grid that is not within `tolerance` of a triangle edge, how many
// triangles hold it, and compares with what `expected` says the point should have (0 or 1).
template <typename Expected>
Coverage coverage(const std::vector<Tri>& tris, Vec2 lo, Vec2 hi, Expected expected) {
    constexpr float tolerance = 1e-4f;  // world units
    constexpr int steps = 97;           // an odd count keeps grid lines off the 0.5 edges
    std::vector<PreparedTri> prepared;
    for (const Tri& t : tris) prepared.emplace_back(t, tolerance);
    Coverage out;
    for (int iy = 0; iy <= steps; ++iy) {
        for (int ix = 0; ix <= steps; ++ix) {
            const Vec2 p{lo.x + (hi.x - lo.x) * (ix + 0.37f) / (steps + 1), lo.y + (hi.y - lo.y) * (iy + 0.61f) / (steps + 1)};
            const int want = expected(p);
            if (want < 0) continue;
            int count = 0;
            bool ambiguous = false;
            for (const PreparedTri& t : prepared) {
                const int s = t.sideOf(p.x, p.y, tolerance);
                ambiguous = ambiguous || s == 0;
                count += s > 0;
            }
            if (ambiguous) continue;
            ++out.checked;
            if (count != want && out.faults.size() < 5)
                out.faults.push_back("(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") in " +
                                     std::to_string(count) + " triangles, expected " + std::to_string(want));
        }
    }
    return out;
}

std::string describe(const Sides& s) { return {s[0], s[1], s[2], s[3]}; }

TEST(JigsawPieceShapes, EachWedgeIsSoundAndFillsItsRegion) {
    const double knobArea = areaBeyondEdge(topOutline('U'));
    ASSERT_GT(knobArea, 0.02);
    struct Case {
        char kind;
        double area;  // square world units
    };
    for (const Case c : {Case{'R', 0.25}, Case{'U', 0.25 + knobArea}, Case{'I', 0.25 - knobArea}}) {
        SCOPED_TRACE(std::string("kind ") + c.kind);
        const rt::MeshPtr mesh = topFor(c.kind);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->subMeshCount(), 1);
        EXPECT_TRUE(mesh->uv().empty());
        EXPECT_EQ(mesh->colors().size(), mesh->vertexCount());
        for (const rt::Vec3& v : mesh->vertices()) EXPECT_EQ(v.z, 0.0f);

        const std::vector<Tri> tris = trianglesOf(*mesh);
        ASSERT_FALSE(tris.empty());
        double total = 0;
        for (const Tri& t : tris) {
            // Counter-clockwise and not a sliver: a real area, and no corner squeezed to nothing.
            EXPECT_GT(twiceArea(t), 1e-6f);
            const float longest = std::max({glm::distance(t.a, t.b), glm::distance(t.b, t.c), glm::distance(t.c, t.a)});
            EXPECT_GT(twiceArea(t) / longest, 1e-4f) << "a triangle thinner than 0.1 mm of a cell";
            total += twiceArea(t) * 0.5;
        }
        EXPECT_NEAR(total, c.area, 1e-5);
    }
}

TEST(JigsawPieceShapes, SocketIsTheKnobSeenAcrossTheEdge) {
    // The piece above carries the knob on its bottom (topU turned 180 and moved up one cell);
    // in this piece's frame its outline is (x, y) -> (-x, 1 - y) of topU's, run the other way.
    const std::vector<Vec2> knob = topOutline('U');
    const std::vector<Vec2> socket = topOutline('I');
    ASSERT_EQ(knob.size(), socket.size());
    for (size_t i = 0; i < knob.size(); ++i) {
        const Vec2 seen = turned(knob[knob.size() - 1 - i], 180.0f) + Vec2{0.0f, 1.0f};
        EXPECT_EQ(seen.x, socket[i].x) << "point " << i;
        EXPECT_EQ(seen.y, socket[i].y) << "point " << i;
    }
    EXPECT_NEAR(areaBeyondEdge(knob), -areaBeyondEdge(socket), 1e-7);
}

TEST(JigsawPieceShapes, KnobIsACentredTabWithANeckAndARoundHead) {
    const std::vector<Vec2> knob = topOutline('U');
    EXPECT_EQ(knob.front(), Vec2(-0.5f, 0.5f));
    EXPECT_EQ(knob.back(), Vec2(0.5f, 0.5f));
    // The part off the straight edge: smooth enough to look round, few enough for the CPU.
    const auto off = std::count_if(knob.begin(), knob.end(), [](Vec2 p) { return p.y > 0.5f; });
    EXPECT_GE(off, 22);
    EXPECT_LE(off, 32);

    float top = 0, head = 0;
    float topY = 0, headY = 0;
    for (Vec2 p : knob) {
        EXPECT_GE(p.y, 0.5f) << "a knob never cuts into its own cell";
        if (p.y > top) top = p.y, topY = p.x;
        if (std::abs(p.x) > head && p.y > 0.5f + 0.02f) head = std::abs(p.x), headY = p.y;
    }
    EXPECT_GE(top - 0.5f, 0.18f);
    EXPECT_LE(top - 0.5f, 0.22f);
    EXPECT_NEAR(topY, 0.0f, 0.02f) << "centred";
    EXPECT_NEAR(2 * head, 0.32f, 0.02f);

    // The neck: the narrowest the tab gets below its head, clear of the shoulders.
    float neck = 1;
    for (Vec2 p : knob)
        if (p.y > 0.5f + 0.03f && p.y < headY) neck = std::min(neck, std::abs(p.x));
    EXPECT_NEAR(2 * neck, 0.18f, 0.02f);
    EXPECT_LT(neck, head - 0.05f);

    // Symmetric about x = 0.
    for (size_t i = 0; i < knob.size(); ++i) {
        EXPECT_FLOAT_EQ(knob[i].x, -knob[knob.size() - 1 - i].x);
        EXPECT_FLOAT_EQ(knob[i].y, knob[knob.size() - 1 - i].y);
    }
}

TEST(JigsawPieceShapes, TurnsCarryTheTopOntoEachSideFacingOut) {
    struct Case {
        int side;
        Vec2 out;  // the side's outward direction
        const char* name;
    };
    const Case cases[] = {{side_index::top, {0, 1}, "top"},
                          {side_index::right, {1, 0}, "right"},
                          {side_index::bottom, {0, -1}, "bottom"},
                          {side_index::left, {-1, 0}, "left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rt::MeshPtr knob = topU();
        const rt::MeshPtr socket = topI();
        float knobReach = -1, socketReach = -1;
        for (const Tri& t : trianglesOf(*knob, c.side))
            for (Vec2 p : {t.a, t.b, t.c}) knobReach = std::max(knobReach, glm::dot(p, c.out));
        for (const Tri& t : trianglesOf(*socket, c.side))
            for (Vec2 p : {t.a, t.b, t.c}) socketReach = std::max(socketReach, glm::dot(p, c.out));
        EXPECT_NEAR(knobReach, 0.5f + sc::knobHeight, 0.01f) << "the knob sticks out of the cell";
        EXPECT_LE(socketReach, 0.5f + 1e-6f) << "the socket stays inside it";

        // The same through the point helper the generator may use.
        EXPECT_NEAR(glm::dot(turned({0.0f, 0.7f}, sideTurnDegrees[c.side]), c.out), 0.7f, 1e-6f);
    }
}

TEST(JigsawPieceShapes, StraightPieceIsExactlyTheCell) {
    const std::vector<Tri> tris = pieceTriangles({'R', 'R', 'R', 'R'});
    double total = 0;
    for (const Tri& t : tris) {
        total += twiceArea(t) * 0.5;
        for (Vec2 p : {t.a, t.b, t.c}) {
            EXPECT_LE(std::abs(p.x), 0.5f + 1e-6f);
            EXPECT_LE(std::abs(p.y), 0.5f + 1e-6f);
        }
    }
    EXPECT_NEAR(total, 1.0, 1e-5);
}

TEST(JigsawPieceShapes, EveryMixOfSidesStaysWithinReach) {
    const char kinds[] = {'R', 'U', 'I'};
    EXPECT_LE(shape_constants::reach, 0.75f);
    for (int code = 0; code < 81; ++code) {
        Sides s{};
        for (int i = 0, c = code; i < 4; ++i, c /= 3) s[i] = kinds[c % 3];
        SCOPED_TRACE(describe(s));
        for (const Tri& t : pieceTriangles(s))
            for (Vec2 p : {t.a, t.b, t.c}) {
                EXPECT_LE(std::abs(p.x), shape_constants::reach + 1e-6f);
                EXPECT_LE(std::abs(p.y), shape_constants::reach + 1e-6f);
            }
    }
}

TEST(JigsawPieceShapes, WedgesOfAPieceCoverItExactlyOnce) {
    const Sides pieces[] = {{'R', 'R', 'R', 'R'}, {'U', 'U', 'U', 'U'}, {'I', 'I', 'I', 'I'},
                            {'U', 'I', 'U', 'I'}, {'R', 'U', 'I', 'R'}, {'I', 'R', 'U', 'U'}};
    for (const Sides& s : pieces) {
        SCOPED_TRACE(describe(s));
        const std::vector<Vec2> outline = pieceOutline(s);
        // Points close to the outline are close to a triangle's edge too, so coverage skips them.
        const auto expected = [&](Vec2 p) { return insideRing(p, outline) ? 1 : 0; };
        const float r = sc::reach + 0.02f;
        const Coverage cov = coverage(pieceTriangles(s), {-r, -r}, {r, r}, expected);
        EXPECT_GT(cov.checked, 9000);
        EXPECT_TRUE(cov.faults.empty()) << ::testing::PrintToString(cov.faults);
    }
}

TEST(JigsawPieceShapes, NeighboursInterlockWithoutGapOrOverlap) {
    // A piece and the one above it, each way round. Between the two centres (the diamond the two
    // facing wedges span) every point belongs to exactly one of the two pieces.
    struct Case {
        char lowerTop, upperBottom;
    };
    for (const Case c : {Case{'U', 'I'}, Case{'I', 'U'}, Case{'R', 'R'}}) {
        SCOPED_TRACE((std::string{c.lowerTop, '/', c.upperBottom}));
        std::vector<Tri> tris = trianglesOf(*topFor(c.lowerTop), side_index::top);
        for (Tri t : trianglesOf(*topFor(c.upperBottom), side_index::bottom))
            tris.push_back({t.a + Vec2{0, 1}, t.b + Vec2{0, 1}, t.c + Vec2{0, 1}});
        const auto expected = [](Vec2 p) {
            const float margin = std::min(p.y, 1.0f - p.y) - std::abs(p.x);
            return margin > 1e-3f ? 1 : -1;
        };
        const Coverage cov = coverage(tris, {-0.5f, 0.0f}, {0.5f, 1.0f}, expected);
        EXPECT_GT(cov.checked, 4000);
        EXPECT_TRUE(cov.faults.empty()) << ::testing::PrintToString(cov.faults);
    }
}

TEST(JigsawPieceShapes, BandShadesOnlyTheOuterOutline) {
    constexpr float w = sc::bandWidth;
    const rt::Color dark{sc::bandShade, sc::bandShade, sc::bandShade, 1.0f};
    for (char kind : {'R', 'U', 'I'}) {
        SCOPED_TRACE(std::string("kind ") + kind);
        const rt::MeshPtr mesh = topFor(kind);
        const std::vector<Vec2> outline = topOutline(kind);
        int darkCount = 0;
        bool leftEnd = false, rightEnd = false;
        for (size_t i = 0; i < mesh->vertexCount(); ++i) {
            const Vec2 p{mesh->vertices()[i].x, mesh->vertices()[i].y};
            const rt::Color col = mesh->colors()[i];
            const bool onOutline = std::find(outline.begin(), outline.end(), p) != outline.end();
            if (onOutline) {
                ++darkCount;
                EXPECT_EQ(col, dark) << "outline vertex " << i;
                continue;
            }
            EXPECT_EQ(col, rt::Color::white()) << "vertex " << i << " at (" << p.x << ", " << p.y << ")";
            leftEnd = leftEnd || p == Vec2(-0.5f + w, 0.5f - w);
            rightEnd = rightEnd || p == Vec2(0.5f - w, 0.5f - w);
            // The band's inner edge keeps its width from the outline (the centre lies far inside).
            if (p != Vec2(0.0f, 0.0f)) {
                EXPECT_NEAR(distanceToPolyline(p, outline), w, 0.1f * w) << "vertex " << i;
            }
        }
        EXPECT_EQ(darkCount, static_cast<int>(outline.size()));
        EXPECT_TRUE(leftEnd && rightEnd) << "the band ends on the diagonals";
    }
}

TEST(JigsawPieceShapes, UnknownLetterIsLoggedAndDrawnStraight) {
    rt::coretest::LogCounter log;
    const rt::MeshPtr mesh = topFor('x');
    EXPECT_EQ(log.warnings, 1);
    EXPECT_EQ(mesh->vertices(), topR()->vertices());
    EXPECT_EQ(topOutline('?'), topOutline('R'));
    EXPECT_EQ(log.warnings, 2);
}

}  // namespace
}  // namespace content::piece_shapes
