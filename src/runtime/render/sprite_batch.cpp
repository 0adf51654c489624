/*
 * Turns a list of quads into sorted, merged draw items. add stores quads in call order; sort
 * orders small keys instead of the quads and writes vertices in that order; drawSorted cuts a
 * range of positions into runs of equal state and issues one item per run. Keys and vertices are
 * valid only until the next add or clear, so sort has to be repeated before drawing again.
 */
#include "runtime/render/sprite_batch.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Compares just the state that a draw item takes from its quads; colour and uv sit in the vertices
// and may differ within a run.
bool sameRun(const SpriteQuad& a, const SpriteQuad& b) {
    return a.texture == b.texture && a.blend == b.blend;
}

}  // namespace

void SpriteBatch::clear() {
    quads_.clear();
    keys_.clear();  // drawSorted after clear() draws nothing rather than stale sprites
}

void SpriteBatch::add(const SpriteQuad& quad) {
    quads_.push_back(quad);
    // A NaN depth would break the strict ordering std::sort needs; treat it as "at the camera".
    if (std::isnan(quads_.back().depth)) quads_.back().depth = 0.0f;
}

void SpriteBatch::add(const Mat4& transform, const Rect& localRect, const SpriteQuad& look) {
    SpriteQuad& quad = quads_.emplace_back(look);
    const float x0 = localRect.x, y0 = localRect.y;
    const float x1 = localRect.x + localRect.width, y1 = localRect.y + localRect.height;
    // Corners run lower-left, lower-right, upper-right, upper-left, the order in which sort pairs
    // them with uv corners and the index pattern joins them.
    quad.corners[0] = Vec3(transform * Vec4(x0, y0, 0, 1));
    quad.corners[1] = Vec3(transform * Vec4(x1, y0, 0, 1));
    quad.corners[2] = Vec3(transform * Vec4(x1, y1, 0, 1));
    quad.corners[3] = Vec3(transform * Vec4(x0, y1, 0, 1));
    if (std::isnan(quad.depth)) quad.depth = 0.0f;
}

void SpriteBatch::sortKeys() {
    keys_.resize(quads_.size());
    for (size_t i = 0; i < quads_.size(); ++i) {
        keys_[i] = {quads_[i].sortingOrder, quads_[i].depth, static_cast<uint32_t>(i)};
    }
    // The index as the last key makes std::sort stable without std::stable_sort's scratch buffer,
    // which would be a heap allocation every frame.
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });
}

void SpriteBatch::ensureQuadIndices(size_t quadCount) {
    // The pattern for a quad depends only on its number, so existing entries stay valid and just
    // the missing ones are appended.
    const size_t have = quadIndices_.size() / 6;
    if (have >= quadCount) return;
    quadIndices_.resize(quadCount * 6);
    for (size_t q = have; q < quadCount; ++q) {
        const auto base = static_cast<uint32_t>(q * 4);
        uint32_t* out = &quadIndices_[q * 6];
        out[0] = base;
        out[1] = base + 1;
        out[2] = base + 2;
        out[3] = base + 2;
        out[4] = base + 3;
        out[5] = base;
    }
}

void SpriteBatch::submit(RenderDevice& device) {
    sort();
    drawSorted(device, 0, quads_.size());
}

void SpriteBatch::sort() {
    if (quads_.empty()) {
        keys_.clear();
        return;
    }
    sortKeys();
    // Sized for the whole batch, so even a single run of all quads has enough indices.
    ensureQuadIndices(quads_.size());
    vertices_.resize(quads_.size() * 4);

    for (size_t k = 0; k < keys_.size(); ++k) {
        const SpriteQuad& q = quads_[keys_[k].index];
        const Rgba8 color = Rgba8::from(q.color);
        const float u0 = q.uv.x, v0 = q.uv.y, u1 = q.uv.x + q.uv.width, v1 = q.uv.y + q.uv.height;
        // Vertices are placed by sorted position k, not by add order, so that neighbours in
        // drawing order are contiguous in memory.
        Vertex* v = &vertices_[k * 4];
        v[0] = {q.corners[0], {u0, v0}, color};
        v[1] = {q.corners[1], {u1, v0}, color};
        v[2] = {q.corners[2], {u1, v1}, color};
        v[3] = {q.corners[3], {u0, v1}, color};
    }
}

void SpriteBatch::drawSorted(RenderDevice& device, size_t first, size_t last, bool depthTest) {
    // Limits the range to what was sorted, so quads added since the last sort are not reached.
    last = std::min(last, keys_.size());
    size_t runStart = first;
    while (runStart < last) {
        const SpriteQuad& head = quads_[keys_[runStart].index];
        // Only adjacent quads merge, since reordering would change the blending: textures A A B A
        // give three items, of two, one and one quads.
        size_t runEnd = runStart + 1;
        while (runEnd < last && sameRun(head, quads_[keys_[runEnd].index])) ++runEnd;

        const size_t quadCount = runEnd - runStart;
        DrawItem item;
        // Starting the vertices at the run lets each item use the index list from its beginning. A
        // run of two quads at position 5 starts at vertex 20 and uses 8 vertices and 12 indices,
        // with values 0 to 7.
        item.vertices = &vertices_[runStart * 4];
        item.vertexCount = static_cast<uint32_t>(quadCount * 4);
        item.indices32 = quadIndices_.data();
        item.indexCount = static_cast<uint32_t>(quadCount * 6);
        item.texture = head.texture;
        item.blend = head.blend;
        item.depthTest = depthTest;
        device.draw(item);
        runStart = runEnd;
    }
}

Rect uvRectFromPixels(int imageWidth, int imageHeight, int x, int yTop, int width, int height) {
    // An image without area falls back to the full uv range and avoids a division by zero.
    if (imageWidth <= 0 || imageHeight <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(imageWidth), h = static_cast<float>(imageHeight);
    // Flips the vertical axis: in a 100 x 200 image, x 10, yTop 20, width 30, height 40 gives v =
    // (200 - 20 - 40) / 200 = 0.7 and the rectangle {0.1, 0.7, 0.3, 0.2}.
    return {x / w, (imageHeight - yTop - height) / h, width / w, height / h};
}

}  // namespace rt
