/*
 * Scatters one seed point per grid square and works out a cell's outline on demand, by clipping a
 * starting square against the bisectors to nearby seeds. The constructor fills the seed table,
 * which cellPolygon then only reads, so cells may be requested in any order. Column and row
 * combine into one id as j * count_ + i in both places.
 */
#include "content/jigsaw/jigsaw_pictures_voronoi.h"

#include <cmath>

#include "content/jigsaw/jigsaw_pictures_kit.h"

namespace content::jigsaw_pictures {

VoronoiGrid::VoronoiGrid(float extent, float cellSize, float jitter, uint32_t seed)
    : count_(static_cast<int>(std::ceil(extent / cellSize)) + 2), cell_(cellSize) {
    seeds_.resize(static_cast<size_t>(count_) * count_);
    for (int j = 0; j < count_; ++j) {
        for (int i = 0; i < count_; ++i) {
            const float jx = kit::unitFloat(kit::hash(i, j, seed)) - 0.5f;
            const float jy = kit::unitFloat(kit::hash(i, j, seed ^ 0x5bd1e995u)) - 0.5f;
            // Subtracting 1 shifts the grid by one square, so index 0 lies in the ring before the
            // origin: with no jitter and a cellSize of 40 its centre is at -20.
            seeds_[static_cast<size_t>(j) * count_ + i] = {(static_cast<float>(i - 1) + 0.5f + jx * jitter) * cellSize,
                                                           (static_cast<float>(j - 1) + 0.5f + jy * jitter) * cellSize};
        }
    }
}

void VoronoiGrid::cellPolygon(uint32_t id, std::vector<rt::Vec2>& out) const {
    out.clear();
    if (id >= seeds_.size()) return;
    const int ci = static_cast<int>(id) % count_, cj = static_cast<int>(id) / count_;
    const rt::Vec2 s = seeds_[id];
    const float reach = cell_ * 2;
    out = {{s.x - reach, s.y - reach}, {s.x + reach, s.y - reach}, {s.x + reach, s.y + reach}, {s.x - reach, s.y + reach}};
    std::vector<rt::Vec2> next;
    next.reserve(16);
    // Jittered seeds keep every neighbour of a cell within two squares of it.
    for (int dj = -2; dj <= 2; ++dj) {
        for (int di = -2; di <= 2; ++di) {
            const int i = ci + di, j = cj + dj;
            if ((di == 0 && dj == 0) || i < 0 || j < 0 || i >= count_ || j >= count_) continue;
            const rt::Vec2 o = seeds_[static_cast<size_t>(j) * count_ + i];
            // Keep the side of the bisector nearer to s: dot(p - mid, o - s) <= 0.
            const rt::Vec2 n = o - s, mid = (o + s) * 0.5f;
            next.clear();
            for (size_t k = 0; k < out.size(); ++k) {
                const rt::Vec2 a = out[k], b = out[(k + 1) % out.size()];
                const float da = glm::dot(a - mid, n), db = glm::dot(b - mid, n);
                if (da <= 0) next.push_back(a);
                // The signs differ where the edge crosses the bisector: da = 3 and db = -1 put the
                // crossing three quarters of the way from a to b.
                if ((da < 0) != (db < 0)) next.push_back(a + (b - a) * (da / (da - db)));
            }
            out.swap(next);
            if (out.size() < 3) {
                out.clear();
                return;
            }
        }
    }
}

}  // namespace content::jigsaw_pictures
