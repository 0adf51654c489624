#pragma once
// Turns closed polylines into per-pixel coverage by exact signed area: every edge adds the area it
// sweeps to the cells it crosses, and a running sum along each row gives the winding number
// averaged over each pixel. That is anti-aliasing without supersampling, and it costs one pass
// over the shape's bounding box.
//
// Interiors and single edges are exact. Where two contours overlap, their windings add and are
// clamped, so an edge pixel lying on two coinciding edges at once comes out a little too covered;
// outlines that merely cross are unaffected.
//
// The canvas owns one rasteriser and reuses its buffers; results stay valid until the next call.
#include <vector>

#include "runtime/art/vector_path.h"

namespace rt {

enum class FillRule { NonZero, EvenOdd };

// Pixel-aligned clip box, [x0, x1) x [y0, y1) in device pixels.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

class CoverageRasterizer {
public:
    // Coverage in 0..1 for the pixels of box, row-major, box width per row.
    struct Mask {
        PixelBox box;
        const float* coverage = nullptr;
        int stride = 0;  // floats per row
        bool empty() const { return box.empty(); }
        float at(int x, int y) const { return coverage[(y - box.y0) * stride + (x - box.x0)]; }
    };

    // Every contour counts as closed (open ones are closed by a straight edge). Pixel (x, y)
    // covers [x, x+1) x [y, y+1), so its centre is (x + 0.5, y + 0.5).
    Mask rasterize(const FlatPath& path, FillRule rule, PixelBox clip);

private:
    void addEdge(Vec2 p0, Vec2 p1);
    void accumulateEdge(Vec2 p0, Vec2 p1);

    std::vector<float> cells_;
    int width_ = 0, height_ = 0, stride_ = 0;
};

}  // namespace rt
