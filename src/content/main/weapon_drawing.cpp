/*
 * Turns simple geometry into shaded toy parts on a vector canvas. Blocks, paths, polygons, discs
 * and screws are filled first and inked second, so the outline covers the edge of the fill.
 * Blocks, paths and polygons share one vertical gradient, while discs use a radial one. The brush
 * keeps nothing but the canvas reference, so parts land in call order and later ones cover earlier
 * ones.
 */
#include "content/main/weapon_drawing.h"

#include <algorithm>
#include <cmath>

#include "content/kit/palette.h"

namespace content::weapon_drawing {
namespace {
using namespace rt;

const StrokeStyle inkStroke{outline, LineCap::Round, LineJoin::Round};

// Pixel y grows downwards, so offset 0 is the lit upper edge. For a part from y 100 to 200 the
// plain base colour sits at 145.
Paint litPaint(float top, float bottom, Color base) {
    return Paint::linear({0, top}, {0, bottom}, {{0, light(base)}, {0.45f, base}, {1, dark(base)}});
}
}  // namespace

Color light(Color c) { return lerp(c, Color::white(), 0.35f); }
Color dark(Color c) { return lerp(c, palette::ink, 0.35f); }

void ToyBrush::block(float x, float y, float w, float h, CornerRadii radii, Color base) {
    c_.fillRoundedRect(x, y, w, h, radii, litPaint(y, y + h, base));
    // A 100 by 50 block gets inset 10 and gloss 8, so its strip is 80 by 8. Blocks 14 pixels high
    // or less get no strip.
    const float inset = std::min(10.0f, w * 0.15f);
    const float gloss = std::max(3.0f, h * 0.16f);
    if (w > 2 * inset + 4 && h > 14)
        c_.fillRoundedRect(x + inset, y + 5, w - 2 * inset, gloss, gloss * 0.5f, Color::white().withAlpha(0.35f));
    c_.strokeRoundedRect(x, y, w, h, radii, palette::ink, outline);
}

void ToyBrush::shape(const VectorPath& path, float top, float bottom, Color base) {
    c_.fill(path, litPaint(top, bottom, base));
    c_.stroke(path, palette::ink, inkStroke);
}

void ToyBrush::polygon(std::span<const Vec2> points, Color base) {
    // The bounds below start from the first point, so an empty span must leave here.
    if (points.empty()) return;
    float top = points[0].y, bottom = points[0].y;
    for (Vec2 p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    c_.fillPolygon(points, litPaint(top, bottom, base));
    c_.strokePolygon(points, palette::ink, inkStroke);
}

void ToyBrush::disc(Vec2 centre, float radius, Color base) {
    // The highlight sits up and to the left: at radius 20 it is 7 pixels off centre on both axes,
    // and the gradient ends 28 pixels from it.
    c_.fillCircle(centre, radius, Paint::radial(centre - Vec2(radius * 0.35f), radius * 1.4f, light(base), dark(base)));
    c_.strokeCircle(centre, radius, palette::ink, outline);
}

void ToyBrush::slots(float x, float y, int count, float step, float w, float h, Color base) {
    for (int i = 0; i < count; ++i) c_.fillRoundedRect(x + i * step, y, w, h, std::min(w, h) * 0.5f, dark(base));
}

// A positive slant moves the bottom to the left, which is backwards with the muzzle on the right.
void ToyBrush::grip(float x, float y, float w, float h, float slant, Color base) {
    VectorPath path;
    path.moveTo({x, y}).lineTo({x + w, y}).lineTo({x + w - slant, y + h - 10});
    path.quadTo({x + w - slant - 2, y + h}, {x + w - slant - 16, y + h});
    path.lineTo({x - slant + 12, y + h}).quadTo({x - slant - 4, y + h}, {x - slant, y + h - 14}).close();
    shape(path, y, y + h, base);
    // Ridges lie at 1/4, 1/2 and 3/4 of the height, shifted by the same share of the slant to
    // follow the leaning sides: slant 20 gives 5, 10 and 15.
    for (int i = 0; i < 3; ++i) {
        const float t = (i + 1) / 4.0f;
        const float gy = y + h * t;
        const float shift = slant * t;
        c_.drawLine({x - shift + 12, gy}, {x + w - shift - 12, gy}, dark(base), 4);
    }
}

// The loop is stroked as an open path, while the trigger is closed and filled.
void ToyBrush::guard(float x, float y, float w, float h) {
    VectorPath loop;
    loop.moveTo({x, y}).lineTo({x, y + h * 0.55f}).quadTo({x, y + h}, {x + w * 0.45f, y + h});
    loop.lineTo({x + w, y + h});
    c_.stroke(loop, palette::ink, StrokeStyle{8, LineCap::Round, LineJoin::Round});
    VectorPath trigger;
    trigger.moveTo({x + w * 0.5f, y}).quadTo({x + w * 0.58f, y + h * 0.45f}, {x + w * 0.38f, y + h * 0.7f});
    trigger.quadTo({x + w * 0.72f, y + h * 0.5f}, {x + w * 0.72f, y}).close();
    c_.fill(trigger, palette::ink);
}

void ToyBrush::screw(Vec2 centre, float radius) {
    c_.fillCircle(centre, radius, palette::yellow);
    c_.strokeCircle(centre, radius, palette::ink, 2.5f);
    c_.drawLine(centre - Vec2(radius * 0.55f, 0), centre + Vec2(radius * 0.55f, 0), palette::ink, 2);
}

void ToyBrush::shadow(float cx, float cy, float rx) {
    c_.fillEllipse({cx, cy}, {rx, 14}, Color::black().withAlpha(0.22f));
}

void ToyBrush::sparkle(Vec2 centre, float radius, Color color) {
    const float r = radius, k = radius * 0.28f;
    // Tips and inner corners alternate around the centre: radius 10 puts the tips 10 pixels out
    // and the corners at 2.8 on both axes.
    const Vec2 star[] = {centre + Vec2(0, -r), centre + Vec2(k, -k), centre + Vec2(r, 0), centre + Vec2(k, k),
                         centre + Vec2(0, r),  centre + Vec2(-k, k), centre + Vec2(-r, 0), centre + Vec2(-k, -k)};
    c_.fillPolygon(star, color);
}

void ToyBrush::line(Vec2 from, Vec2 to, float width, Color color) { c_.drawLine(from, to, color, width); }

}  // namespace content::weapon_drawing
