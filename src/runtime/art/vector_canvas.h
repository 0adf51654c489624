#pragma once
// The art toolkit's brush: anti-aliased shapes, strokes, gradients, images and text drawn into an
// rt::Image on the CPU at start-up (sprites for the atlases). Coordinates are pixels with the
// origin at the image's top-left and y down; angles are degrees, 0 along +x, positive towards +y
// (clockwise on screen). Anti-aliasing is exact area coverage per pixel, and every shape is
// composited once, "over" the image, so a translucent shape never darkens where its parts overlap.
//
// The canvas draws into an image it does not own; the image must outlive it and keep its size.
// A transform stack (translate / rotate / scale) maps local coordinates to pixels, so a composite
// sprite can be drawn in its own units. Stroke widths scale with the transform (by the square
// root of its area factor), gradients follow it.
#include <span>
#include <string_view>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/art/coverage_rasterizer.h"
#include "runtime/art/font.h"
#include "runtime/art/image.h"
#include "runtime/art/path_stroker.h"
#include "runtime/art/vector_path.h"

namespace rt {

struct GradientStop {
    float offset = 0;  // 0..1 along the gradient
    Color color;
};

// What fills a shape: one colour, or a gradient given in the local coordinates of the shape.
// Gradients clamp (the end colours continue past the ends) and blend stops in premultiplied alpha.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color = Color::black();    // Solid only
    Vec2 start{0, 0};                // Linear: where offset 0 lies; Radial: the centre
    Vec2 end{0, 0};                  // Linear: where offset 1 lies
    float radius = 0;                // Radial: distance of offset 1 from the centre, local pixels
    std::vector<GradientStop> stops; // Linear and Radial; sorted by offset when drawn

    Paint() = default;
    Paint(Color c) : color(c) {}  // NOLINT: a colour is used wherever a paint is wanted
    static Paint solid(Color c) { return Paint(c); }
    static Paint linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    static Paint linear(Vec2 from, Vec2 to, Color first, Color last) { return linear(from, to, {{0, first}, {1, last}}); }
    static Paint radial(Vec2 centre, float radius, std::vector<GradientStop> stops);
    static Paint radial(Vec2 centre, float radius, Color inner, Color outer) {
        return radial(centre, radius, {{0, inner}, {1, outer}});
    }
};

class VectorCanvas {
public:
    explicit VectorCanvas(Image& target);

    Image& target() { return *target_; }

    // --- state: transform, clip and opacity; save/restore nest ---
    void save();
    void restore();  // ignored (and logged) without a matching save
    void translate(Vec2 offset);
    void translate(float x, float y) { translate(Vec2(x, y)); }
    void rotateDegrees(float degrees);
    void rotateDegrees(float degrees, Vec2 pivot);  // about a local point
    void scale(float factor) { scale(Vec2(factor)); }
    void scale(Vec2 factors);
    void setTransform(const Affine2& transform) { state_.transform = transform; }
    const Affine2& transform() const { return state_.transform; }
    // Narrows drawing to the intersection with this rectangle of device pixels.
    void clipRect(int x, int y, int w, int h);
    // Multiplies the alpha of everything drawn from now on (until restore).
    void setOpacity(float alpha) { state_.opacity = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }

    // Sets every pixel inside the clip to `c` (no blending).
    void clear(Color c = Color::clear());

    // --- paths ---
    void fill(const VectorPath& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    void stroke(const VectorPath& path, const Paint& paint, const StrokeStyle& style);

    // --- shapes; strokes are centred on the outline, `width` in local pixels ---
    void fillRect(float x, float y, float w, float h, const Paint& paint);
    void strokeRect(float x, float y, float w, float h, const Paint& paint, float width);
    void fillRoundedRect(float x, float y, float w, float h, CornerRadii radii, const Paint& paint);
    void strokeRoundedRect(float x, float y, float w, float h, CornerRadii radii, const Paint& paint, float width);
    void fillCircle(Vec2 centre, float radius, const Paint& paint);
    void strokeCircle(Vec2 centre, float radius, const Paint& paint, float width);
    void fillEllipse(Vec2 centre, Vec2 radii, const Paint& paint);
    void strokeEllipse(Vec2 centre, Vec2 radii, const Paint& paint, float width);
    // The band between two circles, and a slice of it.
    void fillRing(Vec2 centre, float innerRadius, float outerRadius, const Paint& paint);
    void fillRingSector(Vec2 centre, float innerRadius, float outerRadius, float startDegrees, float sweepDegrees,
                        const Paint& paint);
    void fillPie(Vec2 centre, float radius, float startDegrees, float sweepDegrees, const Paint& paint);
    void strokeArc(Vec2 centre, float radius, float startDegrees, float sweepDegrees, const Paint& paint, float width,
                   LineCap cap = LineCap::Butt);
    // Any number of vertices, convex or not, self-crossing allowed.
    void fillPolygon(std::span<const Vec2> points, const Paint& paint, FillRule rule = FillRule::NonZero);
    void strokePolygon(std::span<const Vec2> points, const Paint& paint, const StrokeStyle& style);
    void strokePolyline(std::span<const Vec2> points, const Paint& paint, const StrokeStyle& style);
    void drawLine(Vec2 from, Vec2 to, const Paint& paint, float width, LineCap cap = LineCap::Round);

    // --- pictures and text ---
    // Draws the pixels [srcX, srcX+srcW) x [srcY, srcY+srcH) of `src` stretched over the local
    // rectangle (x, y, w, h), filtered bilinearly, multiplied by `tint`. `src` may not be the
    // canvas' own target.
    void drawImage(const Image& src, int srcX, int srcY, int srcW, int srcH, float x, float y, float w, float h,
                   Color tint = Color::white());
    void drawImage(const Image& src, float x, float y, Color tint = Color::white()) {
        drawImage(src, 0, 0, src.width, src.height, x, y, static_cast<float>(src.width),
                  static_cast<float>(src.height), tint);
    }
    // Lays out `text` with font.layout and draws it with its text box's top-left at `topLeft`.
    void drawText(const Font& font, std::string_view text, Vec2 topLeft, float pixelSize, Color color,
                  TextAlign align = TextAlign::Left, float maxWidth = 0, float lineSpacing = 1);

private:
    struct State {
        Affine2 transform;
        PixelBox clip;
        float opacity = 1;
    };

    void fillFlat(const FlatPath& path, const Paint& paint, FillRule rule);
    float tolerance() const;

    Image* target_;
    State state_;
    std::vector<State> stack_;
    CoverageRasterizer rasterizer_;
    PathStroker stroker_;
    FlatPath flat_, outline_;
    VectorPath scratch_;
};

}  // namespace rt
