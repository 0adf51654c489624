#pragma once
// The CPU side of draw submission that every backend shares: draw items are copied into one
// vertex array and one 32-bit index array (indices rebased onto it), and consecutive items with
// the same state become one batch. A backend uploads the arrays once and issues one draw per batch.
//
// Memory: the arrays keep their capacity across clear(), so a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "runtime/render/render_device.h"

namespace rt {

struct DrawBatch {
    DrawItem state;  // texture, blend, depth, tint and uvOffset; the array pointers are null
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t vertexCount = 0;
};

class DrawList {
public:
    void clear();
    // The next item starts a new batch even if its state matches (a pass boundary).
    void breakBatch() { mergeAllowed_ = false; }

    // Copies the item in. False (and a log line) when its indices reach past its vertices or it
    // gives both index kinds; an item with no vertices or no whole triangle adds nothing.
    bool append(const DrawItem& item);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawBatch> batches_;
    bool mergeAllowed_ = false;
};

}  // namespace rt
