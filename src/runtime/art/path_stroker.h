#pragma once
// Turns polylines into the outline of their stroke, for the canvas. Every outline winds the same
// way (the left side forwards, the right side backwards), so filling the result with the
// non-zero rule gives the union of all stroke pieces: self-crossings and overlaps stay solid.
#include <vector>

#include "runtime/art/vector_path.h"

namespace rt {

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct StrokeStyle {
    float width = 1;                  // local pixels (scaled with the canvas transform)
    LineCap cap = LineCap::Butt;      // ends of open contours
    LineJoin join = LineJoin::Miter;  // corners
    float miterLimit = 4;             // miter length / width beyond which a miter becomes a bevel
};

class PathStroker {
public:
    // Appends to `out` the closed outlines of `in` stroked `width` device pixels wide. Round
    // parts stay within `tolerance` device pixels of a true circle.
    void stroke(const FlatPath& in, const StrokeStyle& style, float width, float tolerance, FlatPath& out);

private:
    void strokeContour(const Vec2* points, size_t count, bool closed, FlatPath& out);
    // One side (the left) of the polyline, joins included.
    void addSide(const std::vector<Vec2>& points, bool closed, FlatPath& out);
    void addJoin(Vec2 pivot, Vec2 dirIn, Vec2 dirOut, float lenIn, float lenOut, FlatPath& out);
    void addCap(Vec2 end, Vec2 dirOut, FlatPath& out);
    void addArc(Vec2 centre, Vec2 from, float sweep, FlatPath& out);

    StrokeStyle style_;
    float halfWidth_ = 0.5f;
    float tolerance_ = 0.1f;
    std::vector<Vec2> forward_, backward_;
};

}  // namespace rt
