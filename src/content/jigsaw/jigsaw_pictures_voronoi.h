#pragma once
// Cells for the mosaic pictures: one jittered seed per square of a grid, each cell handed out as
// its outline, a convex polygon for the canvas to fill and stroke. Drawing cells as shapes is far
// cheaper than finding the nearest seed for every pixel.
#include <cstdint>
#include <vector>

#include "runtime/core/math.h"

namespace content::jigsaw_pictures {

class VoronoiGrid {
public:
    // Covers [0, extent) in both directions with cells `cellSize` wide; `jitter` in 0..1 says how
    // far seeds wander from their square's centre.
    VoronoiGrid(float extent, float cellSize, float jitter, uint32_t seed);

    // The outline of cell `id`, corners in order, into `out` (cleared first). Cells of the
    // border ring reach outside the extent; the canvas clips them.
    void cellPolygon(uint32_t id, std::vector<rt::Vec2>& out) const;
    float cellSize() const { return cell_; }
    // Ids run over [0, cellCount()), for tables of per-cell values.
    int cellCount() const { return count_ * count_; }
    rt::Vec2 seed(uint32_t id) const { return seeds_[id]; }

private:
    int count_;  // squares per side, plus a border ring so edge cells have all neighbours
    float cell_;
    std::vector<rt::Vec2> seeds_;
};

}  // namespace content::jigsaw_pictures
