#pragma once
// Collects the sprites of one camera's pass, puts them in drawing order and hands them to a
// RenderDevice as few draw items as the order allows. Backend-agnostic.
//
// Drawing order: ascending sortingOrder; within one sortingOrder, descending depth (farther
// first); sprites with equal keys keep the order they were added in. `depth` is the sprite's
// distance from the camera along the camera's viewing direction, in world units (for the usual
// 2D camera at z = -10 looking towards +z it is spriteZ + 10), so larger means farther away.
//
// Sprites that follow each other in that order and share texture and blend mode go out as one
// draw item, so a frame drawn from one atlas is one or a few draw calls. Given the camera's
// view-projection, a run of such sprites may also be drawn next to an earlier run of the same
// look when on screen it overlaps nothing drawn between them (bounding boxes): the picture is the
// same, and sprites of two atlases at alternating orders cost two draw calls, not one per change.
//
// Memory: the buffers grow to the largest frame seen and are reused; after warm-up, clear / add /
// submit allocate nothing.
#include <cstdint>
#include <vector>

#include "runtime/render/render_device.h"

namespace rt {

struct SpriteQuad {
    // World-space corners: lower-left, lower-right, upper-right, upper-left (as seen unrotated).
    Vec3 corners[4] = {};
    // The texture area shown, in uv units (0..1, origin lower-left of the texture).
    Rect uv{0, 0, 1, 1};
    Color color = Color::white();
    TextureId texture = TextureId::None;
    BlendMode blend = BlendMode::Alpha;
    int sortingOrder = 0;
    float depth = 0.0f;  // world units from the camera, larger = farther
};

class SpriteBatch {
public:
    void clear();
    // Where the sprites are seen from (world -> clip space), for drawing apart runs together;
    // until it is set, the order is kept as it is.
    void setViewProjection(const Mat4& viewProjection);

    void add(const SpriteQuad& quad);
    // A rectangle in the sprite's local space (x, y lower-left, local units) placed by `transform`
    // (local -> world); the rest as in SpriteQuad, whose corners are ignored.
    void add(const Mat4& transform, const Rect& localRect, const SpriteQuad& look);

    // Sorts and draws everything added since clear() into the device's current pass. The sprites
    // stay, so the same batch can be submitted to another pass.
    void submit(RenderDevice& device);

    size_t size() const { return quads_.size(); }
    bool empty() const { return quads_.empty(); }

    // --- for a caller that draws other things between the sprites (RenderQueue) ---------------
    // submit() is sort() then drawSorted(device, 0, size()).
    struct SortKey {
        int sortingOrder;
        float depth;
        uint32_t index;  // the order it was added in
    };
    // Puts the sprites in drawing order and builds their vertices. Adding afterwards needs another
    // sort() before drawing.
    void sort();
    // The sprite at `position` (0 .. size()-1) of the drawing order; after sort().
    const SortKey& sortedKey(size_t position) const { return keys_[position]; }
    // Draws positions [first, last) of the drawing order, after sort(). With depthTest the sprites
    // hide behind what wrote depth earlier in the pass (they never write depth themselves).
    void drawSorted(RenderDevice& device, size_t first, size_t last, bool depthTest = false);

private:
    struct Run {
        size_t first = 0, count = 0;  // positions in keys_
        Vec2 low{0}, high{0};         // on screen (normalised device coordinates)
        uint32_t layer = 0;           // drawn after every overlapping run of a lower layer
    };

    void sortKeys();
    void ensureQuadIndices(size_t quadCount);
    // Fills runs_ and order_ for positions [first, last) of the drawing order.
    void orderRuns(size_t first, size_t last);

    std::vector<SpriteQuad> quads_;
    std::vector<SortKey> keys_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> quadIndices_;  // 0 1 2 2 3 0, 4 5 6 6 7 4, ... for the largest run seen
    Mat4 viewProjection_{1.0f};
    bool viewKnown_ = false;
    std::vector<Run> runs_;
    std::vector<uint32_t> order_;      // runs_ in drawing order
    std::vector<Vertex> reordered_;    // the vertices of [first, last) in that order
};

// The uv rect of a pixel area given with its top-left corner (x, yTop) in an image of
// imageWidth x imageHeight (rows top-down, as rt::Image and atlas packers count them).
Rect uvRectFromPixels(int imageWidth, int imageHeight, int x, int yTop, int width, int height);

}  // namespace rt
