/*
 * Cuts an outline in a chain of steps, each leaning on the one before: check the numbers, derive
 * tolerances, drop useless points, turn the outline counter-clockwise, refuse crossings, then clip
 * triangles and merge them. From clipping on, pieces are indices into the cleaned outline, so a
 * shared edge is found by comparing integers; coordinates return at the very end. A refusal at any
 * step fills `error` and leaves `pieces` empty.
 */
#include "runtime/physics/polygon_decomposition.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rt {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// > 0 when a → b → c turns left (counter-clockwise).
float turn(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - b); }

// Tolerances scale with the outline, so a polygon in pixels and one in world units cut alike.
struct Tolerance {
    float length;  // points closer than this are one point
    float area;    // |turn| at or below this is a straight line
};

// Needs at least one point. An outline 100 wide and 50 high has extent 100, which gives a length
// tolerance of 0.001 and an area tolerance of 0.001; one of extent 1 gets 1e-5 and 1e-7.
Tolerance toleranceFor(std::span<const Vec2> points) {
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The floor of 1e-6 keeps both tolerances above zero when the points coincide.
    const float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-6f});
    return {extent * 1e-5f, extent * extent * 1e-7f};
}

std::vector<Vec2> cleaned(std::span<const Vec2> outline, const Tolerance& tol) {
    std::vector<Vec2> pts;
    pts.reserve(outline.size());
    // Compares with the last point kept, not the last one seen, so a run of tiny steps still
    // yields a point once it has moved far enough.
    for (Vec2 p : outline)
        if (pts.empty() || glm::distance(p, pts.back()) > tol.length) pts.push_back(p);
    while (pts.size() > 1 && glm::distance(pts.front(), pts.back()) <= tol.length) pts.pop_back();
    // A point on a straight edge (or the tip of a spike of no width) adds nothing.
    for (bool changed = true; changed && pts.size() >= 3;) {
        changed = false;
        // After an erase `i` stays, because the next point has slid into its place. Removing a
        // point also changes the turn at neighbours already passed, hence the repeated passes
        // until one removes nothing.
        for (size_t i = 0; i < pts.size() && pts.size() >= 3;) {
            const size_t n = pts.size();
            const Vec2 prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
            if (std::abs(turn(prev, pts[i], next)) <= tol.area) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    return pts;
}

// Shoelace sum, positive for counter-clockwise. The unit square (0,0), (1,0), (1,1), (0,1) adds 0
// + 1 + 1 + 0 = 2, so its area is 1.
float signedArea(const std::vector<Vec2>& p) {
    float twice = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) twice += cross(p[i], p[(i + 1) % n]);
    return twice * 0.5f;
}

int sign(float v, float eps) { return v > eps ? 1 : (v < -eps ? -1 : 0); }

// Tests the bounding box of a-b alone, so the answer means something once `p` is known to lie on
// the line through a and b.
bool onSegment(Vec2 a, Vec2 b, Vec2 p, float eps) {
    return p.x >= std::min(a.x, b.x) - eps && p.x <= std::max(a.x, b.x) + eps &&
           p.y >= std::min(a.y, b.y) - eps && p.y <= std::max(a.y, b.y) + eps;
}

bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d, const Tolerance& tol) {
    const int d1 = sign(cross(d - c, a - c), tol.area), d2 = sign(cross(d - c, b - c), tol.area);
    const int d3 = sign(cross(b - a, c - a), tol.area), d4 = sign(cross(b - a, d - a), tol.area);
    // A proper crossing: a and b lie on opposite sides of c-d, and c and d on opposite sides of
    // a-b. The return below adds the touching and overlapping cases, where an end lies on the
    // other segment.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && onSegment(c, d, a, tol.length)) || (d2 == 0 && onSegment(c, d, b, tol.length)) ||
           (d3 == 0 && onSegment(a, b, c, tol.length)) || (d4 == 0 && onSegment(a, b, d, tol.length));
}

bool selfIntersects(const std::vector<Vec2>& p, const Tolerance& tol) {
    const size_t n = p.size();
    // Starts `j` at i + 2, since adjacent edges share a point and would count as meeting. Edges
    // that merely touch do count, so an outline that pinches itself at a point is refused.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (segmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n], tol)) return true;
        }
    return false;
}

// Needs a counter-clockwise outline that does not cross itself: a five-pointed star drawn in one
// stroke turns left at every corner and would pass here.
bool isConvex(const std::vector<Vec2>& p, const Tolerance& tol) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (turn(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) <= tol.area) return false;
    return true;
}

// Expects a, b, c counter-clockwise. A positive `eps` widens the triangle, a negative one shrinks
// it.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float eps) {
    return turn(a, b, p) >= -eps && turn(b, c, p) >= -eps && turn(c, a, p) >= -eps;
}

using Piece = std::vector<int>;  // indices into the cleaned outline, counter-clockwise

// Ear clipping. With `strictness` -1 a point on an ear's edge blocks the ear; with 1 it does not,
// which unblocks outlines with a point exactly on a would-be diagonal.
bool triangulate(const std::vector<Vec2>& p, const Tolerance& tol, float strictness, std::vector<Piece>& out) {
    std::vector<int> ring(p.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    // Drops what a failed earlier attempt left behind.
    out.clear();
    while (ring.size() > 3) {
        const size_t m = ring.size();
        bool clipped = false;
        for (size_t k = 0; k < m && !clipped; ++k) {
            const int i0 = ring[(k + m - 1) % m], i1 = ring[k], i2 = ring[(k + 1) % m];
            if (turn(p[i0], p[i1], p[i2]) <= tol.area) continue;  // reflex or flat: no ear
            bool empty = true;
            for (int j : ring) {
                if (j == i0 || j == i1 || j == i2) continue;
                // Strictness -1 makes `eps` positive, so points on the edge count as inside; 1
                // makes it negative, so a point must be inside by more than the tolerance.
                if (inTriangle(p[j], p[i0], p[i1], p[i2], -strictness * tol.area)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.push_back({i0, i1, i2});
            // Clipping ends the loop over `k`, so `m` is not used after the ring has shrunk.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        if (!clipped) return false;
    }
    // A flat last triangle is left out, and the cut still succeeds.
    if (turn(p[ring[0]], p[ring[1]], p[ring[2]]) > tol.area) out.push_back({ring[0], ring[1], ring[2]});
    return true;
}

// The union of two pieces sharing the edge a[i]→a[i+1] (= b[j+1]→b[j]), or empty when it would
// not be convex or too big.
Piece mergeAcross(const Piece& a, size_t i, const Piece& b, size_t j, const std::vector<Vec2>& p,
                  const Tolerance& tol) {
    Piece joined;
    const size_t na = a.size(), nb = b.size();
    // With a = {0,1,2}, b = {0,2,3}, i = 2 and j = 0, the shared edge is 2→0: this loop gives 0,
    // 1, 2 and the next adds 3.
    for (size_t k = 0; k < na; ++k) joined.push_back(a[(i + 1 + k) % na]);   // a[i+1] .. a[i]
    for (size_t k = 2; k < nb; ++k) joined.push_back(b[(j + k) % nb]);       // b[j+2] .. b[j-1]
    Piece kept;
    for (size_t k = 0, n = joined.size(); k < n; ++k) {
        const float t = turn(p[joined[(k + n - 1) % n]], p[joined[k]], p[joined[(k + 1) % n]]);
        if (t < -tol.area) return {};
        if (t > tol.area) kept.push_back(joined[k]);  // straight points go
    }
    // Counted after straight points are gone: a pentagon and a hexagon join to 5 + 6 - 2 = 9
    // points, which fit if one of them is straight.
    if (kept.size() > static_cast<size_t>(polygon_limits::maxPieceVertices)) return {};
    return kept;
}

void mergeNeighbours(std::vector<Piece>& pieces, const std::vector<Vec2>& p, const Tolerance& tol) {
    // Starts over after each merge, because `pa` and `pb` refer into the vector that was just
    // changed; `merged` ends the four inner loops together. It terminates since every merge
    // removes one piece.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t a = 0; a < pieces.size() && !merged; ++a)
            for (size_t b = a + 1; b < pieces.size() && !merged; ++b) {
                const Piece& pa = pieces[a];
                const Piece& pb = pieces[b];
                for (size_t i = 0; i < pa.size() && !merged; ++i)
                    for (size_t j = 0; j < pb.size() && !merged; ++j) {
                        // Both pieces run counter-clockwise, so they pass along a shared edge in
                        // opposite directions.
                        if (pa[i] != pb[(j + 1) % pb.size()] || pa[(i + 1) % pa.size()] != pb[j]) continue;
                        Piece joined = mergeAcross(pa, i, pb, j, p, tol);
                        if (joined.empty()) continue;
                        pieces[a] = std::move(joined);
                        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(b));
                        merged = true;
                    }
            }
    }
}

}  // namespace

PolygonPieces decomposeConvex(std::span<const Vec2> outline) {
    PolygonPieces result;
    if (outline.size() < 3) {
        result.error = "fewer than 3 points";
        return result;
    }
    // Must come before the tolerance tests: comparisons with NaN are false, so those would let it
    // through. Infinities are refused here as well.
    for (Vec2 v : outline)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            result.error = "a point is not a number";
            return result;
        }
    const Tolerance tol = toleranceFor(outline);
    std::vector<Vec2> p = cleaned(outline, tol);
    // Opposite loops cancel: the bow tie (0,0), (1,1), (1,0), (0,1) sums to zero and is reported
    // as having no area, not as crossing.
    if (p.size() < 3 || std::abs(signedArea(p)) <= tol.area) {
        result.error = "no area";
        return result;
    }
    // The convexity and ear tests below read a left turn as a convex corner, which holds for
    // counter-clockwise order.
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (selfIntersects(p, tol)) {
        result.error = "edges cross";
        return result;
    }
    // A convex outline with too many points goes on to be cut like a concave one.
    if (isConvex(p, tol) && p.size() <= static_cast<size_t>(polygon_limits::maxPieceVertices)) {
        result.pieces.push_back(std::move(p));
        return result;
    }
    std::vector<Piece> pieces;
    // The cautious pass goes first; the lenient one runs if it finds no ear at some point.
    if (!triangulate(p, tol, -1, pieces) && !triangulate(p, tol, 1, pieces)) {
        result.error = "could not be cut into convex pieces";
        return result;
    }
    mergeNeighbours(pieces, p, tol);
    for (const Piece& piece : pieces) {
        auto& points = result.pieces.emplace_back();
        for (int i : piece) points.push_back(p[i]);
    }
    return result;
}

}  // namespace rt
