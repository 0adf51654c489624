#pragma once
// Cuts a simple polygon into convex pieces small enough for Box2D (at most 8 points each):
// ear clipping into triangles, then merging neighbours while the union stays convex.
#include <span>
#include <string>
#include <vector>

#include "runtime/core/math.h"

namespace rt {

namespace polygon_limits {
constexpr int maxPieceVertices = 8;   // Box2D's b2_maxPolygonVertices
}

struct PolygonPieces {
    std::vector<std::vector<Vec2>> pieces;  // counter-clockwise
    std::string error;                      // why the outline was refused; empty when it was not
    bool ok() const { return error.empty(); }
};

// `outline` in order, either winding. Repeated points and points on a straight edge are
// dropped first. Refuses fewer than 3 points, no area and edges that cross.
PolygonPieces decomposeConvex(std::span<const Vec2> outline);

}  // namespace rt
