/*
 * Checks each draw item and folds it into the growing vertex, index and batch arrays. append tests
 * the whole item before it copies anything, so a refused item leaves no half-written data. Only
 * the last batch can still grow, and mergeAllowed_ decides whether it may: clear and breakBatch
 * switch that off until the next batch starts.
 */
#include "runtime/render/draw_list.h"

#include "runtime/core/log.h"

namespace rt {

namespace {

template <typename Index>
bool indicesInRange(const Index* indices, uint32_t count, uint32_t vertexCount) {
    for (uint32_t i = 0; i < count; ++i) {
        if (indices[i] >= vertexCount) return false;
    }
    return true;
}

}  // namespace

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    mergeAllowed_ = false;
}

bool DrawList::append(const DrawItem& item) {
    if (item.vertices == nullptr || item.vertexCount == 0) return true;
    if (item.indices16 != nullptr && item.indices32 != nullptr) {
        logWarning("draw: an item gave both 16- and 32-bit indices; dropped");
        return false;
    }
    const bool indexed = item.indices16 != nullptr || item.indices32 != nullptr;
    if (indexed) {
        const bool inRange = item.indices16 != nullptr
                                 ? indicesInRange(item.indices16, item.indexCount, item.vertexCount)
                                 : indicesInRange(item.indices32, item.indexCount, item.vertexCount);
        if (!inRange) {
            logWarning("draw: indices reach past the item's ", item.vertexCount, " vertices; dropped");
            return false;
        }
    }
    // Leftovers that make no whole triangle are cut off: 8 indices give 6. Without indices, 7
    // vertices also give 6, though all 7 are copied.
    const uint32_t indexCount = indexed ? item.indexCount - item.indexCount % 3 : item.vertexCount - item.vertexCount % 3;
    if (indexCount == 0) return true;

    // Read before the insert, so it is where this item's vertices begin: with 4 already stored,
    // the item's index 2 becomes 6.
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), item.vertices, item.vertices + item.vertexCount);

    const size_t firstIndex = indices_.size();
    indices_.resize(firstIndex + indexCount);
    uint32_t* out = indices_.data() + firstIndex;
    if (item.indices16 != nullptr) {
        for (uint32_t i = 0; i < indexCount; ++i) out[i] = base + item.indices16[i];
    } else if (item.indices32 != nullptr) {
        for (uint32_t i = 0; i < indexCount; ++i) out[i] = base + item.indices32[i];
    } else {
        for (uint32_t i = 0; i < indexCount; ++i) out[i] = base + i;
    }

    // Longer counts are enough to merge, because the new indices directly follow the batch's own
    // and are already rebased.
    if (mergeAllowed_ && !batches_.empty() && sameDrawState(batches_.back().state, item)) {
        batches_.back().indexCount += indexCount;
        batches_.back().vertexCount += item.vertexCount;
        return true;
    }
    DrawBatch& batch = batches_.emplace_back();
    batch.state = item;
    // The item's arrays need not outlive this call, so the kept state must not point at them.
    batch.state.vertices = nullptr;
    batch.state.indices16 = nullptr;
    batch.state.indices32 = nullptr;
    batch.state.vertexCount = 0;
    batch.state.indexCount = 0;
    batch.firstIndex = static_cast<uint32_t>(firstIndex);
    batch.indexCount = indexCount;
    batch.vertexCount = item.vertexCount;
    mergeAllowed_ = true;
    return true;
}

}  // namespace rt
