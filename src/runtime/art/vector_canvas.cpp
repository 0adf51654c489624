/*
 * Draws shapes, pictures and text into an Image through a transform, a clip box and an opacity.
 * The shape helpers build a path in scratch_; fill and stroke flatten it into device pixels in
 * flat_, the rasteriser turns that into a coverage mask within the clip, and composite blends the
 * paint through the mask. A stroke takes one more step, becoming an outline in outline_ that is
 * filled like any shape. These three buffers are reused by later calls, so nothing in them
 * outlasts a draw. save and restore stack the drawing state, but not the pixels.
 */
#include "runtime/art/vector_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "runtime/core/log.h"

namespace rt {
namespace {

namespace drawing {
// Measured after the transform, so an enlarged curve gets as fine a polyline as a small one.
constexpr float curveTolerance = 0.1f;  // device pixels between a curve and its polyline
constexpr int gradientSteps = 256;      // entries in a gradient's colour table
}  // namespace drawing

// Colour already multiplied by its alpha: half-transparent red is (0.5, 0, 0, 0.5). In this form,
// colours can be averaged, interpolated and scaled by coverage with plain arithmetic on all four
// components.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// The colour is clamped here but `opacity` is not; the drawing calls return early when it is 0 or
// less.
Premultiplied premultiply(Color c, float opacity) {
    const float a = std::clamp(c.a, 0.0f, 1.0f) * opacity;
    return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a, std::clamp(c.b, 0.0f, 1.0f) * a, a};
}

using GradientTable = std::array<Premultiplied, drawing::gradientSteps>;

// Takes the stops by value because it cleans and sorts them. No stops at all give a fully
// transparent table.
void buildGradientTable(std::vector<GradientStop> stops, float opacity, GradientTable& table) {
    if (stops.empty()) stops.push_back({0, Color::clear()});
    // A NaN would break the ordering the sort relies on, so offsets that are not finite become 0.
    for (auto& s : stops) s.offset = std::isfinite(s.offset) ? std::clamp(s.offset, 0.0f, 1.0f) : 0.0f;
    // Stable, so stops sharing an offset keep the caller's order, which makes a hard edge between
    // their colours.
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    // Index of the first stop at or after t. Since t only grows, it never has to move back. Before
    // the first stop and after the last, the end colours continue flat.
    size_t next = 0;
    for (int i = 0; i < drawing::gradientSteps; ++i) {
        const float t = static_cast<float>(i) / (drawing::gradientSteps - 1);
        while (next < stops.size() && stops[next].offset < t) ++next;
        Premultiplied c;
        if (next == 0) c = premultiply(stops.front().color, opacity);
        else if (next == stops.size()) c = premultiply(stops.back().color, opacity);
        else {
            // With stops at 0 and 0.4, entry 51 has t = 51 / 255 = 0.2, so next is 1 and f is 0.5.
            const GradientStop& a = stops[next - 1];
            const GradientStop& b = stops[next];
            const float span = b.offset - a.offset;
            const float f = span > 0 ? (t - a.offset) / span : 1.0f;
            // Premultiplied before mixing, so red fading to transparent black passes through (0.5,
            // 0, 0, 0.5), still pure red and not a darker one.
            const Premultiplied pa = premultiply(a.color, opacity), pb = premultiply(b.color, opacity);
            c = {pa.r + (pb.r - pa.r) * f, pa.g + (pb.g - pa.g) * f, pa.b + (pb.b - pa.b) * f, pa.a + (pb.a - pa.a) * f};
        }
        table[i] = c;
    }
}

// Blends `shade(x, y)` (premultiplied) scaled by the mask's coverage into the image. The shader
// is a template argument so each paint kind gets its own tight loop.
template <typename Shade>
void composite(Image& image, const CoverageRasterizer::Mask& mask, Shade&& shade) {
    // The mask's box must lie inside the image, since at() checks nothing; callers get it by
    // rasterising against the clip.
    for (int y = mask.box.y0; y < mask.box.y1; ++y) {
        // Coverage rows start at the top of the box, not of the image, and lie `stride` floats
        // apart.
        const float* cov = mask.coverage + static_cast<size_t>(y - mask.box.y0) * mask.stride;
        uint8_t* px = image.at(mask.box.x0, y);
        for (int x = mask.box.x0; x < mask.box.x1; ++x, ++cov, px += 4) {
            const float c = *cov;
            // Too little to show: opaque white at 1/512 over opaque black would add 0.498 of a
            // byte step, which rounds to nothing. Skipping also saves the shader call.
            if (c <= 1.0f / 512.0f) continue;
            const Premultiplied s = shade(x, y);
            blendPremultiplied(px, s.r * c, s.g * c, s.b * c, s.a * c);
        }
    }
}

// Reads one position, in source pixels, as a weighted mean of up to four texels, premultiplied.
// minX to maxY are the first and last texel indices allowed, both inclusive.
Premultiplied sampleBilinear(const Image& img, float sx, float sy, float minX, float minY, float maxX, float maxY) {
    // Texel centres sit at +0.5; clamping to the source rectangle keeps neighbours (atlas
    // cells) from bleeding in.
    sx = std::clamp(sx - 0.5f, minX, maxX);
    sy = std::clamp(sy - 0.5f, minY, maxY);
    // Position 3.25 has become 2.75 here, so texel 2 weighs a quarter and texel 3 three quarters.
    const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
    const float fx = sx - x0, fy = sy - y0;
    // At the far edge x0 is already maxX, so the second texel must be held back to stay inside the
    // rectangle.
    const int x1 = std::min(x0 + 1, static_cast<int>(maxX)), y1 = std::min(y0 + 1, static_cast<int>(maxY));
    auto texel = [&](int x, int y, float weight, Premultiplied& acc) {
        // Whole positions give three of the four texels no weight, and those are not read.
        if (weight <= 0) return;
        const uint8_t* p = img.at(x, y);
        // Colour is weighted by alpha as well, so whatever colour a transparent texel holds does
        // not leak into the edge.
        const float a = p[3] * (1.0f / 255.0f) * weight;
        acc.r += p[0] * (1.0f / 255.0f) * a;
        acc.g += p[1] * (1.0f / 255.0f) * a;
        acc.b += p[2] * (1.0f / 255.0f) * a;
        acc.a += a;
    };
    Premultiplied acc;
    texel(x0, y0, (1 - fx) * (1 - fy), acc);
    texel(x1, y0, fx * (1 - fy), acc);
    texel(x0, y1, (1 - fx) * fy, acc);
    texel(x1, y1, fx * fy, acc);
    return acc;
}

}  // namespace

// The gradient runs from t = 0 at `from` to t = 1 at `to`, both in the local space of the shape it
// fills.
Paint Paint::linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.start = from;
    p.end = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::radial(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    // The centre shares the field a linear gradient uses for its start, and fillFlat measures
    // distances from it.
    p.start = centre;
    p.radius = radius;
    p.stops = std::move(stops);
    return p;
}

// Keeps a pointer, so the target must outlive the canvas. Its size is read only here: shrinking
// the image later would leave the clip reaching outside it.
VectorCanvas::VectorCanvas(Image& target) : target_(&target) {
    state_.clip = {0, 0, target.width, target.height};
}

void VectorCanvas::save() { stack_.push_back(state_); }

void VectorCanvas::restore() {
    // A surplus restore keeps the current state, since there is nothing to go back to.
    if (stack_.empty()) {
        logWarning("VectorCanvas: restore without save");
        return;
    }
    state_ = stack_.back();
    stack_.pop_back();
}

// Multiplied on the right, so the newest change acts on points first and the offset is measured
// along axes already rotated and scaled.
void VectorCanvas::translate(Vec2 offset) { state_.transform = state_.transform * Affine2::translation(offset); }

void VectorCanvas::rotateDegrees(float degrees) {
    state_.transform = state_.transform * Affine2::rotationDegrees(degrees);
}

// Points meet these steps in reverse: the pivot moves to the origin, the turn happens there, and
// the pivot moves back. A pivot of (10, 0) therefore stays at (10, 0).
void VectorCanvas::rotateDegrees(float degrees, Vec2 pivot) {
    translate(pivot);
    rotateDegrees(degrees);
    translate(-pivot);
}

void VectorCanvas::scale(Vec2 factors) { state_.transform = state_.transform * Affine2::scaling(factors); }

// Works in device pixels, regardless of the transform, and only ever narrows the clip: 0..100 cut
// by x = 80, w = 50 leaves 80..100. Getting a wider clip back takes a restore to an earlier save.
void VectorCanvas::clipRect(int x, int y, int w, int h) {
    PixelBox& c = state_.clip;
    c = {std::max(c.x0, x), std::max(c.y0, y), std::min(c.x1, x + w), std::min(c.y1, y + h)};
}

// Overwrites instead of blending, and ignores the transform and opacity; only the clip limits it.
void VectorCanvas::clear(Color color) {
    const PixelBox& c = state_.clip;
    if (c.empty()) return;
    // Lets setPixel do the conversion to bytes once; the loops then repeat the result.
    target_->setPixel(c.x0, c.y0, color);
    const uint8_t* first = target_->at(c.x0, c.y0);
    // Red goes into the lowest bits, so on a little-endian machine the word is copied out as R, G,
    // B, A again.
    const uint32_t pattern = uint32_t(first[0]) | uint32_t(first[1]) << 8 | uint32_t(first[2]) << 16 | uint32_t(first[3]) << 24;
    for (int y = c.y0; y < c.y1; ++y) {
        uint8_t* row = target_->at(c.x0, y);
        for (int x = c.x0; x < c.x1; ++x, row += 4) std::memcpy(row, &pattern, 4);
    }
}

float VectorCanvas::tolerance() const { return drawing::curveTolerance; }

// The helpers pass scratch_ itself as `path`, so nothing here may clear it before it has been
// flattened.
void VectorCanvas::fill(const VectorPath& path, const Paint& paint, FillRule rule) {
    flat_.clear();
    path.flatten(state_.transform, tolerance(), flat_);
    fillFlat(flat_, paint, rule);
}

void VectorCanvas::stroke(const VectorPath& path, const Paint& paint, const StrokeStyle& style) {
    flat_.clear();
    outline_.clear();
    path.flatten(state_.transform, tolerance(), flat_);
    // The outline is made after the transform, so the width has to be scaled separately: 2 with a
    // mean scale of 3 becomes 6 device pixels. One mean value keeps the line evenly thick even
    // under uneven scaling.
    stroker_.stroke(flat_, style, style.width * state_.transform.meanScale(), tolerance(), outline_);
    // The even-odd rule would leave holes where pieces of the outline overlap.
    fillFlat(outline_, paint, FillRule::NonZero);
}

// The common end of fill and stroke. `path` is already in device pixels, while the paint's points
// are still local.
void VectorCanvas::fillFlat(const FlatPath& path, const Paint& paint, FillRule rule) {
    if (state_.opacity <= 0 || state_.clip.empty()) return;
    const auto mask = rasterizer_.rasterize(path, rule, state_.clip);
    if (mask.empty()) return;
    Image& img = *target_;
    if (paint.kind == Paint::Kind::Solid) {
        const Premultiplied c = premultiply(paint.color, state_.opacity);
        if (c.a <= 0) return;
        composite(img, mask, [c](int, int) { return c; });
        return;
    }
    GradientTable table;
    // Opacity goes into the table, so a pixel costs only a lookup. Solid paints have returned by
    // now and do not pay for building it.
    buildGradientTable(paint.stops, state_.opacity, table);
    constexpr float last = drawing::gradientSteps - 1;
    // Gradients live in local space: map each pixel centre back through the transform.
    const Affine2 toLocal = state_.transform.inverse();
    if (paint.kind == Paint::Kind::Linear) {
        const Vec2 axis = paint.end - paint.start;
        const float len2 = glm::dot(axis, axis);
        // Dividing by the squared length makes the dot product 0 at the start and 1 at the end:
        // from x = 10 to x = 30, g.x is 0.05 and x = 20 gives 0.5. If both points coincide, t is 0
        // everywhere.
        const Vec2 g = len2 > 0 ? axis / len2 : Vec2(0);
        // t(x, y) is affine in the pixel position: t = tx * x + ty * y + t0.
        const float tx = g.x * toLocal.a + g.y * toLocal.b;
        const float ty = g.x * toLocal.c + g.y * toLocal.d;
        // The last term moves the sample from the pixel's corner to its centre.
        const float t0 = glm::dot(g, Vec2(toLocal.e, toLocal.f) - paint.start) + 0.5f * (tx + ty);
        composite(img, mask, [&](int x, int y) {
            const float t = std::clamp(tx * x + ty * y + t0, 0.0f, 1.0f);
            // Rounds to the nearest entry; t = 1 gives 255.5, which is cut to 255, the last one.
            return table[static_cast<int>(t * last + 0.5f)];
        });
        return;
    }
    // A radius of 0 or less paints the last colour everywhere.
    const float invRadius = paint.radius > 0 ? 1.0f / paint.radius : 0.0f;
    composite(img, mask, [&](int x, int y) {
        const Vec2 local = toLocal.apply(Vec2(x + 0.5f, y + 0.5f)) - paint.start;
        const float t = invRadius > 0 ? std::min(glm::length(local) * invRadius, 1.0f) : 1.0f;
        return table[static_cast<int>(t * last + 0.5f)];
    });
}

// The path is built in the shared scratch_, which must be cleared first or the previous shape
// would be drawn again.
void VectorCanvas::fillRect(float x, float y, float w, float h, const Paint& paint) {
    scratch_.clear();
    fill(scratch_.addRect(x, y, w, h), paint);
}

// The line straddles the edge: a rectangle 10 wide with width 2 measures 12 outside and 8 inside.
// The default miter join keeps its corners square.
void VectorCanvas::strokeRect(float x, float y, float w, float h, const Paint& paint, float width) {
    scratch_.clear();
    StrokeStyle style;
    style.width = width;
    stroke(scratch_.addRect(x, y, w, h), paint, style);
}

void VectorCanvas::fillRoundedRect(float x, float y, float w, float h, CornerRadii radii, const Paint& paint) {
    scratch_.clear();
    fill(scratch_.addRoundedRect(x, y, w, h, radii), paint);
}

void VectorCanvas::strokeRoundedRect(float x, float y, float w, float h, CornerRadii radii, const Paint& paint,
                                     float width) {
    scratch_.clear();
    StrokeStyle style;
    style.width = width;
    // A flattened curve is a chain of short segments, and round joins keep its outer side smooth.
    style.join = LineJoin::Round;
    stroke(scratch_.addRoundedRect(x, y, w, h, radii), paint, style);
}

void VectorCanvas::fillCircle(Vec2 centre, float radius, const Paint& paint) {
    fillEllipse(centre, Vec2(radius), paint);
}

void VectorCanvas::strokeCircle(Vec2 centre, float radius, const Paint& paint, float width) {
    strokeEllipse(centre, Vec2(radius), paint, width);
}

void VectorCanvas::fillEllipse(Vec2 centre, Vec2 radii, const Paint& paint) {
    scratch_.clear();
    fill(scratch_.addEllipse(centre, radii), paint);
}

void VectorCanvas::strokeEllipse(Vec2 centre, Vec2 radii, const Paint& paint, float width) {
    scratch_.clear();
    StrokeStyle style;
    style.width = width;
    style.join = LineJoin::Round;
    stroke(scratch_.addEllipse(centre, radii), paint, style);
}

void VectorCanvas::fillRing(Vec2 centre, float innerRadius, float outerRadius, const Paint& paint) {
    scratch_.clear();
    scratch_.addCircle(centre, outerRadius);
    if (innerRadius > 0) scratch_.addCircle(centre, innerRadius);
    // The hole lies inside both circles, an even count, so it stays empty whichever way they wind.
    fill(scratch_, paint, FillRule::EvenOdd);
}

// One contour runs out along the outer arc and back along the inner one. For start 0 and sweep 90,
// the inner arc starts at 90 and sweeps -90, and close() joins the ends. Without an inner radius
// it returns through the centre, making the pie slice fillPie needs.
void VectorCanvas::fillRingSector(Vec2 centre, float innerRadius, float outerRadius, float startDegrees,
                                  float sweepDegrees, const Paint& paint) {
    scratch_.clear();
    scratch_.arc(centre, outerRadius, startDegrees, sweepDegrees);
    if (innerRadius > 0) scratch_.arc(centre, innerRadius, startDegrees + sweepDegrees, -sweepDegrees);
    else scratch_.lineTo(centre);
    fill(scratch_.close(), paint);
}

void VectorCanvas::fillPie(Vec2 centre, float radius, float startDegrees, float sweepDegrees, const Paint& paint) {
    fillRingSector(centre, 0, radius, startDegrees, sweepDegrees, paint);
}

// The arc is not closed, so `cap` shapes both of its ends.
void VectorCanvas::strokeArc(Vec2 centre, float radius, float startDegrees, float sweepDegrees, const Paint& paint,
                             float width, LineCap cap) {
    scratch_.clear();
    StrokeStyle style;
    style.width = width;
    style.cap = cap;
    style.join = LineJoin::Round;
    stroke(scratch_.arc(centre, radius, startDegrees, sweepDegrees), paint, style);
}

void VectorCanvas::fillPolygon(std::span<const Vec2> points, const Paint& paint, FillRule rule) {
    scratch_.clear();
    fill(scratch_.addPolygon(points, true), paint, rule);
}

void VectorCanvas::strokePolygon(std::span<const Vec2> points, const Paint& paint, const StrokeStyle& style) {
    scratch_.clear();
    stroke(scratch_.addPolygon(points, true), paint, style);
}

// The contour stays open, so the style's cap applies at both ends; strokePolygon closes it and has
// joins there instead.
void VectorCanvas::strokePolyline(std::span<const Vec2> points, const Paint& paint, const StrokeStyle& style) {
    scratch_.clear();
    stroke(scratch_.addPolygon(points, false), paint, style);
}

// If both points coincide, the stroker merges them and only the cap shows: a dot for Round, a
// square for Square, nothing for Butt.
void VectorCanvas::drawLine(Vec2 from, Vec2 to, const Paint& paint, float width, LineCap cap) {
    scratch_.clear();
    StrokeStyle style;
    style.width = width;
    style.cap = cap;
    stroke(scratch_.moveTo(from).lineTo(to), paint, style);
}

void VectorCanvas::drawImage(const Image& src, int srcX, int srcY, int srcW, int srcH, float x, float y, float w,
                             float h, Color tint) {
    // Pixels already drawn would be read again as source while the loop is still running.
    if (&src == target_) {
        logWarning("VectorCanvas: drawImage of the canvas' own target ignored");
        return;
    }
    // Keep the source rectangle inside the picture, whatever the caller asked for.
    const int sx0 = std::clamp(srcX, 0, src.width), sy0 = std::clamp(srcY, 0, src.height);
    // Asking for 20 columns from -5 in a picture 10 wide leaves 0 to 10. The destination is not
    // cut to match: what remains is stretched over the whole w by h.
    const int sx1 = std::clamp(srcX + srcW, 0, src.width), sy1 = std::clamp(srcY + srcH, 0, src.height);
    if (src.empty() || src.pixels.size() != static_cast<size_t>(src.width) * src.height * 4) return;
    // Written as !(w > 0) so that NaN is refused too; w and h are divisors below.
    if (sx1 <= sx0 || sy1 <= sy0 || !(w > 0) || !(h > 0) || state_.opacity <= 0) return;
    scratch_.clear();
    flat_.clear();
    scratch_.addRect(x, y, w, h).flatten(state_.transform, tolerance(), flat_);
    const auto mask = rasterizer_.rasterize(flat_, FillRule::NonZero, state_.clip);
    if (mask.empty()) return;
    // Opacity joins the tint here; opaque white at full opacity leaves the source unchanged.
    const Premultiplied tinted = premultiply(tint, state_.opacity);
    const Affine2 toLocal = state_.transform.inverse();
    // Local position -> source pixel position.
    const float kx = (sx1 - sx0) / w, ky = (sy1 - sy0) / h;
    const float minX = static_cast<float>(sx0), minY = static_cast<float>(sy0);
    const float maxX = static_cast<float>(sx1 - 1), maxY = static_cast<float>(sy1 - 1);
    // Shrinking by more than half would skip source pixels with one bilinear tap: average a grid
    // of taps over the pixel's footprint instead (up to 4 x 4).
    const Vec2 stepX = toLocal.applyLinear({1, 0}) * Vec2(kx, ky), stepY = toLocal.applyLinear({0, 1}) * Vec2(kx, ky);
    // One step right or down moves the source position by stepX or stepY, and the larger sets the
    // number of taps. Unrotated, 64 source pixels drawn 16 wide step by 4 and take 4 taps; any
    // enlargement takes 1.
    const int tapsX = std::clamp(static_cast<int>(std::ceil(std::max(std::abs(stepX.x), std::abs(stepY.x)))), 1, 4);
    const int tapsY = std::clamp(static_cast<int>(std::ceil(std::max(std::abs(stepX.y), std::abs(stepY.y)))), 1, 4);
    const float tapWeight = 1.0f / static_cast<float>(tapsX * tapsY);
    composite(*target_, mask, [&](int px, int py) {
        const Vec2 local = toLocal.apply(Vec2(px + 0.5f, py + 0.5f));
        // Drawn unscaled at a whole position, pixel centres fall on texel centres, so the copy is
        // exact and not blurred.
        const Vec2 centre(sx0 + (local.x - x) * kx, sy0 + (local.y - y) * ky);
        Premultiplied s;
        if (tapsX == 1 && tapsY == 1) {
            s = sampleBilinear(src, centre.x, centre.y, minX, minY, maxX, maxY);
        } else {
            for (int j = 0; j < tapsY; ++j) {
                for (int i = 0; i < tapsX; ++i) {
                    // Spreads the taps evenly around the pixel's centre: two sit at -0.25 and 0.25
                    // of a pixel, four at -0.375, -0.125, 0.125 and 0.375.
                    const float fx = (i + 0.5f) / tapsX - 0.5f, fy = (j + 0.5f) / tapsY - 0.5f;
                    const Vec2 p = centre + stepX * fx + stepY * fy;
                    const Premultiplied tap = sampleBilinear(src, p.x, p.y, minX, minY, maxX, maxY);
                    s.r += tap.r * tapWeight;
                    s.g += tap.g * tapWeight;
                    s.b += tap.b * tapWeight;
                    s.a += tap.a * tapWeight;
                }
            }
        }
        // Both premultiplied: straight colours multiply and so do alphas.
        return Premultiplied{s.r * tinted.r, s.g * tinted.g, s.b * tinted.b, s.a * tinted.a};
    });
}

void VectorCanvas::drawText(const Font& font, std::string_view text, Vec2 topLeft, float pixelSize, Color color,
                            TextAlign align, float maxWidth, float lineSpacing) {
    // Glyphs are copied from the sheet's pixels in memory, so an empty sheet leaves nothing to
    // draw from.
    if (font.atlas().empty()) {
        logWarning("VectorCanvas: drawText with a font whose glyph sheet went to a texture; nothing drawn");
        return;
    }
    const TextLayout layout = font.layout(text, pixelSize, align, maxWidth, lineSpacing);
    for (const GlyphQuad& q : layout.quads) {
        // Quads are relative to `topLeft`. Each goes through drawImage, so text follows the
        // transform, clip and opacity, and sampling stays within the glyph's own cell.
        drawImage(font.atlas(), q.atlasX, q.atlasY, q.atlasW, q.atlasH, topLeft.x + q.x0, topLeft.y + q.y0, q.x1 - q.x0,
                  q.y1 - q.y0, color);
    }
}

}  // namespace rt
