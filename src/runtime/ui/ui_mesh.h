#pragma once
// The triangles of the UI for one frame, in screen pixels (origin bottom left, y up), in drawing
// order: the canvases add their elements in the order they are drawn (canvas sortingOrder, then
// hierarchy), and every corner carries its own uv, so a radial fill can cut a sprite into a fan
// without stretching it.
//
// Batching: quads on one texture that follow each other are a run. A run may be drawn earlier
// than its place in the order, next to an earlier run on its texture, as long as it overlaps
// nothing drawn in between (bounding boxes): the picture is the same, and a panel of images
// and labels from two atlases costs two draw calls instead of one per change of texture.
//
// A triangle is a quad whose last two corners are the same point.
//
// Memory: the buffers keep their capacity across clear(); a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include <glm/mat3x3.hpp>

#include "runtime/core/color.h"
#include "runtime/core/math.h"
#include "runtime/render/render_device.h"

namespace rt {

struct UiQuad {
    // Corners in screen pixels: lower-left, lower-right, upper-right, upper-left as seen unrotated.
    Vec2 position[4] = {};
    Vec2 uv[4] = {};  // 0..1, origin lower left of the texture
    Rgba8 color;
    TextureId texture = TextureId::None;
};

class UiMesh {
public:
    void clear() { quads_.clear(); }

    void add(const UiQuad& quad) { quads_.push_back(quad); }
    // Corners in an element's local units placed by `toScreen` (a 2D affine map to screen pixels).
    void addQuad(const glm::mat3& toScreen, const Vec2 (&local)[4], const Vec2 (&uv)[4], Color color,
                 TextureId texture);
    // An axis-aligned local rectangle showing the `uv` area of the texture.
    void addRect(const glm::mat3& toScreen, const Rect& local, const Rect& uv, Color color, TextureId texture);
    void addTriangle(const glm::mat3& toScreen, Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Color color,
                     TextureId texture);

    const std::vector<UiQuad>& quads() const { return quads_; }
    size_t size() const { return quads_.size(); }
    bool empty() const { return quads_.empty(); }

    // Draws everything in order into the device's current pass, alpha blended, one draw item per
    // run of quads on the same texture.
    void submit(RenderDevice& device);

private:
    struct Run {
        uint32_t first = 0, count = 0;  // quads_
        TextureId texture = TextureId::None;
        Vec2 low{0}, high{0};  // bounding box, screen pixels
        uint32_t layer = 0;    // drawn after every overlapping run of a lower layer
    };

    void findRuns();

    std::vector<UiQuad> quads_;
    std::vector<Run> runs_;
    std::vector<uint32_t> order_;  // runs_ in drawing order
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> quadIndices_;  // 0 1 2 2 3 0, 4 5 6 6 7 4, ... for the longest run seen
};

// A point through a 2D affine map.
inline Vec2 applyAffine(const glm::mat3& m, Vec2 p) { return Vec2(m * glm::vec3(p, 1.0f)); }

}  // namespace rt
