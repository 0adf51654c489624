/*
 * Gathers UI quads in screen pixels and turns them into few draw calls. The add methods all append
 * to quads_ in call order, and that order decides what covers what. On submit, findRuns groups the
 * quads into runs and works out a drawing order, vertices are written in that order, and
 * neighbouring runs on one texture go out as a single draw item. quads_ itself is not rearranged;
 * the new order lives in order_, as indices into runs_.
 */
#include "runtime/ui/ui_mesh.h"

#include <algorithm>

#include <glm/common.hpp>

namespace rt {

void UiMesh::addQuad(const glm::mat3& toScreen, const Vec2 (&local)[4], const Vec2 (&uv)[4], Color color,
                     TextureId texture) {
    UiQuad& q = quads_.emplace_back();
    for (int i = 0; i < 4; ++i) {
        q.position[i] = applyAffine(toScreen, local[i]);
        q.uv[i] = uv[i];
    }
    q.color = Rgba8::from(color);
    q.texture = texture;
}

void UiMesh::addRect(const glm::mat3& toScreen, const Rect& local, const Rect& uv, Color color, TextureId texture) {
    const float x0 = local.x, y0 = local.y, x1 = local.x + local.width, y1 = local.y + local.height;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    addQuad(toScreen, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, color,
            texture);
}

void UiMesh::addTriangle(const glm::mat3& toScreen, Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC,
                         Color color, TextureId texture) {
    // With c given twice, the index pattern 0 1 2, 2 3 0 yields the triangle a b c and then c c a,
    // which has no area and draws nothing.
    addQuad(toScreen, {a, b, c, c}, {uvA, uvB, uvC, uvC}, color, texture);
}

namespace {
// Beyond this many runs the overlap test (every pair) would cost more than the draw calls it
// saves; such a frame is drawn in plain order.
constexpr size_t largestReorder = 512;
}  // namespace

void UiMesh::findRuns() {
    runs_.clear();
    for (uint32_t i = 0; i < quads_.size(); ++i) {
        const UiQuad& q = quads_[i];
        // The box starts collapsed on the quad's first corner. Starting from the default zero
        // would stretch it to the screen's origin and report overlaps that are not there.
        if (runs_.empty() || runs_.back().texture != q.texture) runs_.push_back({i, 0, q.texture, q.position[0], q.position[0], 0});
        Run& run = runs_.back();
        ++run.count;
        for (const Vec2& p : q.position) {
            run.low = glm::min(run.low, p);
            run.high = glm::max(run.high, p);
        }
    }
    order_.resize(runs_.size());
    for (uint32_t r = 0; r < runs_.size(); ++r) order_[r] = r;
    // Leaves every layer at 0 and order_ as the identity, which is a valid drawing order. It also
    // bounds the quadratic sort below.
    if (runs_.size() > largestReorder) return;
    // A run goes on the lowest layer that keeps it after every earlier run it overlaps: the same
    // layer as one on its own texture (that run comes first inside the layer), one above any other.
    for (size_t r = 0; r < runs_.size(); ++r) {
        Run& run = runs_[r];
        for (size_t e = 0; e < r; ++e) {
            const Run& earlier = runs_[e];
            const bool overlaps = run.low.x <= earlier.high.x && earlier.low.x <= run.high.x &&
                                  run.low.y <= earlier.high.y && earlier.low.y <= run.high.y;
            // Earlier runs already have their final layer, so one pass is enough. Example: run 0
            // on texture A gets layer 0, run 1 on B over it gets 1, and run 2 on A gets 2 if it
            // overlaps run 1, but 0 if it overlaps neither or just run 0, and is then drawn next
            // to run 0.
            if (overlaps) run.layer = std::max(run.layer, earlier.layer + (earlier.texture == run.texture ? 0u : 1u));
        }
    }
    // Insertion sort: stable, allocation-free, and the order is nearly sorted already.
    auto before = [this](uint32_t a, uint32_t b) {
        const Run& x = runs_[a];
        const Run& y = runs_[b];
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.texture != y.texture) return x.texture < y.texture;
        // Overlapping runs on one texture can share a layer, so the original index must decide
        // between them or the later one could end up underneath.
        return a < b;
    };
    for (size_t i = 1; i < order_.size(); ++i)
        for (size_t k = i; k > 0 && before(order_[k], order_[k - 1]); --k) std::swap(order_[k], order_[k - 1]);
}

void UiMesh::submit(RenderDevice& device) {
    if (quads_.empty()) return;
    findRuns();
    vertices_.resize(quads_.size() * 4);
    size_t written = 0;
    for (uint32_t r : order_) {
        const Run& run = runs_[r];
        for (uint32_t i = run.first; i < run.first + run.count; ++i, ++written) {
            const UiQuad& q = quads_[i];
            for (int k = 0; k < 4; ++k) vertices_[written * 4 + k] = {Vec3(q.position[k], 0.0f), q.uv[k], q.color};
        }
    }
    size_t runStart = 0, at = 0;  // in order_, and in quads as written
    while (runStart < order_.size()) {
        const TextureId texture = runs_[order_[runStart]].texture;
        // The stretch may cross from one layer into the next when the texture stays the same.
        size_t runEnd = runStart, count = 0;
        while (runEnd < order_.size() && runs_[order_[runEnd]].texture == texture) count += runs_[order_[runEnd++]].count;
        // Indices count from the draw item's own first vertex, so one list serves every item and
        // just its tail is ever added. Growing from 2 quads to 5 writes k = 2 to 4, beginning with
        // 8 9 10 10 11 8.
        if (quadIndices_.size() < count * 6) {
            const size_t have = quadIndices_.size() / 6;
            quadIndices_.resize(count * 6);
            for (size_t k = have; k < count; ++k) {
                const auto base = static_cast<uint32_t>(k * 4);
                const uint32_t pattern[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
                for (int j = 0; j < 6; ++j) quadIndices_[k * 6 + j] = pattern[j];
            }
        }
        DrawItem item;
        item.vertices = &vertices_[at * 4];
        item.vertexCount = static_cast<uint32_t>(count * 4);
        item.indices32 = quadIndices_.data();
        item.indexCount = static_cast<uint32_t>(count * 6);
        item.texture = texture;
        item.blend = BlendMode::Alpha;
        device.draw(item);
        at += count;
        runStart = runEnd;
    }
}

}  // namespace rt
