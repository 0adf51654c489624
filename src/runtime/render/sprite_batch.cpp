/*
 * Added quads wait in quads_; sort() turns them into small keys in drawing order and builds four
 * vertices per key in that same order. drawSorted() walks a range of those positions, joins
 * neighbours sharing texture and blend, and sends one draw item per group. Once a view-projection
 * is set, orderRuns() first works out which groups may change places without changing the picture.
 * A range is valid only after sort(), because positions index the keys and vertices that call
 * built.
 */
#include "runtime/render/sprite_batch.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace rt {

namespace {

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
    // sort() pairs corner i with uv corner i, so this order, lower left and then around the
    // rectangle, must match the one there.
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
        // Farther sprites go first so nearer ones blend over them: orders 0, 0, -1 with depths 5,
        // 9, 2 draw as indices 2, 1, 0.
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });
}

void SpriteBatch::ensureQuadIndices(size_t quadCount) {
    // Six indices per quad. A quad's indices depend only on its number, so the table just grows
    // and only the new tail is filled in.
    const size_t have = quadIndices_.size() / 6;
    if (have >= quadCount) return;
    quadIndices_.resize(quadCount * 6);
    for (size_t q = have; q < quadCount; ++q) {
        // Indices count from the start of a draw item's vertices, since drawSorted() moves the
        // vertex pointer and not the index pointer; one table therefore serves every item.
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
    ensureQuadIndices(quads_.size());
    vertices_.resize(quads_.size() * 4);

    for (size_t k = 0; k < keys_.size(); ++k) {
        const SpriteQuad& q = quads_[keys_[k].index];
        const Rgba8 color = Rgba8::from(q.color);
        const float u0 = q.uv.x, v0 = q.uv.y, u1 = q.uv.x + q.uv.width, v1 = q.uv.y + q.uv.height;
        // The slot follows the sorted position k, not the order of adding, so a range of positions
        // is one contiguous block of vertices.
        Vertex* v = &vertices_[k * 4];
        v[0] = {q.corners[0], {u0, v0}, color};
        v[1] = {q.corners[1], {u1, v0}, color};
        v[2] = {q.corners[2], {u1, v1}, color};
        v[3] = {q.corners[3], {u0, v1}, color};
    }
}

void SpriteBatch::setViewProjection(const Mat4& viewProjection) {
    viewProjection_ = viewProjection;
    viewKnown_ = true;
}

namespace {
// Beyond this many runs the overlap test (every pair) would cost more than the draw calls it
// saves; such a range is drawn in plain order.
constexpr size_t largestReorder = 512;
}  // namespace

void SpriteBatch::orderRuns(size_t first, size_t last) {
    runs_.clear();
    for (size_t k = first; k < last;) {
        const SpriteQuad& head = quads_[keys_[k].index];
        // The box starts inside out, so the first corner projected sets both its low and high.
        Run run{k, 0, Vec2(INFINITY), Vec2(-INFINITY), 0};
        for (; k < last && sameRun(head, quads_[keys_[k].index]); ++k, ++run.count) {
            for (const Vec3& corner : quads_[keys_[k].index].corners) {
                const Vec4 clip = viewProjection_ * Vec4(corner, 1);
                if (clip.w <= 1e-6f) {
                    // Reaching behind the eye: it may cover anything.
                    run.low = Vec2(-INFINITY);
                    run.high = Vec2(INFINITY);
                    // Later corners cannot shrink the box again: min and max leave the infinities
                    // as they are.
                    continue;
                }
                const Vec2 p(clip.x / clip.w, clip.y / clip.w);
                run.low = glm::min(run.low, p);
                run.high = glm::max(run.high, p);
            }
        }
        runs_.push_back(run);
    }
    order_.resize(runs_.size());
    for (uint32_t r = 0; r < runs_.size(); ++r) order_[r] = r;
    // The order is still the identity here, so drawSorted() goes through the runs as sorted.
    if (runs_.size() > largestReorder) return;
    for (size_t r = 0; r < runs_.size(); ++r) {
        Run& run = runs_[r];
        const SpriteQuad& look = quads_[keys_[run.first].index];
        for (size_t e = 0; e < r; ++e) {
            const Run& earlier = runs_[e];
            // Boxes that merely touch count as overlapping, which at worst keeps an order that
            // could have changed.
            const bool overlaps = run.low.x <= earlier.high.x && earlier.low.x <= run.high.x &&
                                  run.low.y <= earlier.high.y && earlier.low.y <= run.high.y;
            if (!overlaps) continue;
            const bool sameLook = sameRun(look, quads_[keys_[earlier.first].index]);
            // A different look underneath forces a later layer; the same look may share one, as
            // the tie on run index keeps their order. Looks A, B, A that all overlap get layers 0,
            // 1, 2; if the last A overlaps neither, it gets 0 and lands beside the first.
            run.layer = std::max(run.layer, earlier.layer + (sameLook ? 0u : 1u));
        }
    }
    // Insertion sort: stable, allocation-free, and the order is nearly sorted already.
    auto before = [this](uint32_t a, uint32_t b) {
        const Run& x = runs_[a];
        const Run& y = runs_[b];
        if (x.layer != y.layer) return x.layer < y.layer;
        const SpriteQuad& qx = quads_[keys_[x.first].index];
        const SpriteQuad& qy = quads_[keys_[y.first].index];
        // Runs of different looks within one layer do not overlap, so sorting them by texture and
        // blend cannot show; it only brings equal looks together.
        if (qx.texture != qy.texture) return qx.texture < qy.texture;
        if (qx.blend != qy.blend) return qx.blend < qy.blend;
        return a < b;
    };
    for (size_t i = 1; i < order_.size(); ++i)
        for (size_t k = i; k > 0 && before(order_[k], order_[k - 1]); --k) std::swap(order_[k], order_[k - 1]);
}

void SpriteBatch::drawSorted(RenderDevice& device, size_t first, size_t last, bool depthTest) {
    // Sprites added since the last sort() have no key yet and fall outside the range.
    last = std::min(last, keys_.size());
    if (first >= last) return;
    const Vertex* vertices = &vertices_[first * 4];
    if (viewKnown_) {
        orderRuns(first, last);
        // The runs cover the range exactly once, so their counts add up to last - first and the
        // copy fills the buffer completely.
        reordered_.resize((last - first) * 4);
        size_t at = 0;
        for (uint32_t r : order_) {
            const Run& run = runs_[r];
            std::copy_n(&vertices_[run.first * 4], run.count * 4, &reordered_[at * 4]);
            at += run.count;
        }
        vertices = reordered_.data();
    } else {
        runs_.clear();
        order_.clear();
    }
    // Draw items over the (possibly reordered) quads: consecutive quads of one look go together.
    size_t position = 0, runIndex = 0;
    const size_t total = last - first;
    while (position < total) {
        const SpriteQuad* head = nullptr;
        size_t count = 0;
        if (viewKnown_) {
            head = &quads_[keys_[runs_[order_[runIndex]].first].index];
            // Neighbouring runs of one look merge here, so an order of A, A, B gives two draw
            // items.
            while (runIndex < order_.size() && sameRun(*head, quads_[keys_[runs_[order_[runIndex]].first].index]))
                count += runs_[order_[runIndex++]].count;
        } else {
            head = &quads_[keys_[first + position].index];
            count = 1;
            while (position + count < total && sameRun(*head, quads_[keys_[first + position + count].index])) ++count;
        }
        DrawItem item;
        // In both cases the vertices begin at the range's first quad, so position is relative to
        // the range, without first.
        item.vertices = vertices + position * 4;
        item.vertexCount = static_cast<uint32_t>(count * 4);
        item.indices32 = quadIndices_.data();
        item.indexCount = static_cast<uint32_t>(count * 6);
        item.texture = head->texture;
        item.blend = head->blend;
        item.depthTest = depthTest;
        device.draw(item);
        position += count;
    }
}

Rect uvRectFromPixels(int imageWidth, int imageHeight, int x, int yTop, int width, int height) {
    // An image without area would mean dividing by zero; the whole texture is returned instead.
    if (imageWidth <= 0 || imageHeight <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(imageWidth), h = static_cast<float>(imageHeight);
    // Rows count down but v counts up, so v starts at the area's bottom edge: in a 100 x 50 image,
    // x 10, yTop 5, size 20 x 10 gives 0.1, 0.7, 0.2, 0.2.
    return {x / w, (imageHeight - yTop - height) / h, width / w, height / h};
}

}  // namespace rt
