/*
 * Draws the small shapes that weapon definitions combine into parts, straight onto the brush's
 * canvas. Nothing is kept between calls; position, size and colour come in as arguments. Filled
 * pieces are laid back to front with slight overlaps so that no gap shows at the joins. Some
 * strokes and plates reach past the given size, so a part's area has to leave room for them.
 */
#include "content/weapons/weapon_part_art.h"

#include "content/kit/palette.h"

namespace content::weapon_part_art {

using namespace rt;
using palette::ink;
using weapon_drawing::dark;
using weapon_drawing::light;

// Both edges are curves that meet at a tip 10 pixels left of the pivot, with the right edge
// bulging to the muzzle side. With pivot (264, 154) and length 32 the tip is at (254, 186).
void triggerBlade(ToyBrush& b, Vec2 p, float length, Color color) {
    VectorPath blade;
    blade.moveTo({p.x - 6, p.y}).quadTo({p.x + 4, p.y + length * 0.5f}, {p.x - 10, p.y + length});
    blade.quadTo({p.x + 14, p.y + length * 0.75f}, {p.x + 10, p.y}).close();
    b.shape(blade, p.y, p.y + length, color);
}

// The path is left open at the top and at its right end. The 9 pixel stroke is centred on it, so
// ink reaches 4.5 pixels outside the given box.
void guardLoop(ToyBrush& b, float x, float y, float w, float h) {
    VectorPath loop;
    loop.moveTo({x, y}).lineTo({x, y + h * 0.55f}).quadTo({x, y + h}, {x + w * 0.45f, y + h});
    loop.lineTo({x + w, y + h});
    b.canvas().stroke(loop, ink, StrokeStyle{9, LineCap::Round, LineJoin::Round});
}

// The nose runs down to 45% of the height and the case starts at 42%, so the case, painted second,
// covers the seam.
void roundUp(ToyBrush& b, Vec2 at, float w, float h, Color tip) {
    auto& c = b.canvas();
    const float x = at.x - w * 0.5f, y = at.y - h * 0.5f;
    VectorPath nose;
    nose.moveTo({x, y + h * 0.45f}).quadTo({x, y}, {at.x, y}).quadTo({x + w, y}, {x + w, y + h * 0.45f}).close();
    c.fill(nose, Paint::linear({x, 0}, {x + w, 0}, light(tip), dark(tip)));
    c.stroke(nose, ink, StrokeStyle{2.5f, LineCap::Round, LineJoin::Round});
    c.fillRoundedRect(x, y + h * 0.42f, w, h * 0.58f, 2, Paint::linear({x, 0}, {x + w, 0}, light(gold), dark(gold)));
    c.strokeRoundedRect(x, y + h * 0.42f, w, h * 0.58f, 2, ink, 2.5f);
}

// Here the case is painted first and the nose overlaps it: at width 40 the case is 24 long and the
// nose starts at 23.2.
void roundSide(ToyBrush& b, Vec2 at, float w, float h, Color tip) {
    auto& c = b.canvas();
    const float x = at.x - w * 0.5f, y = at.y - h * 0.5f;
    c.fillRoundedRect(x, y, w * 0.6f, h, 2, Paint::linear({0, y}, {0, y + h}, light(gold), dark(gold)));
    c.strokeRoundedRect(x, y, w * 0.6f, h, 2, ink, 2.5f);
    VectorPath nose;
    nose.moveTo({x + w * 0.58f, y}).quadTo({x + w, y}, {x + w, at.y}).quadTo({x + w, y + h}, {x + w * 0.58f, y + h}).close();
    c.fill(nose, Paint::linear({0, y}, {0, y + h}, light(tip), dark(tip)));
    c.stroke(nose, ink, StrokeStyle{2.5f, LineCap::Round, LineJoin::Round});
}

// The brass end covers the hull's left edge and stands 1 pixel proud above and below. One outline
// round the whole length joins the two.
void shellSide(ToyBrush& b, Vec2 at, float w, float h, Color hull) {
    auto& c = b.canvas();
    const float x = at.x - w * 0.5f, y = at.y - h * 0.5f;
    c.fillRoundedRect(x + w * 0.22f, y, w * 0.78f, h, CornerRadii(0, 4, 4, 0),
                      Paint::linear({0, y}, {0, y + h}, light(hull), dark(hull)));
    c.fillRoundedRect(x, y - 1, w * 0.26f, h + 2, 3, Paint::linear({0, y}, {0, y + h}, light(gold), dark(gold)));
    c.strokeRoundedRect(x, y - 1, w, h + 2, 4, ink, 2.5f);
}

// The lean turns everything about the top centre, inside save and restore so later drawing is not
// tilted. The base plate is 12 wider than the box and ends 6 below it. The groove is h - 30 long,
// so h has to be above 30.
void magazine(ToyBrush& b, Vec2 top, float w, float h, float lean, Color body, Color base) {
    auto& c = b.canvas();
    c.save();
    c.rotateDegrees(lean, top);
    b.block(top.x - w * 0.5f, top.y, w, h, CornerRadii(4, 4, 6, 6), body);
    c.fillRoundedRect(top.x - w * 0.5f + 8, top.y + 12, 6, h - 30, 3, dark(body));
    b.block(top.x - w * 0.5f - 6, top.y + h - 14, w + 12, 20, 6, base);
    c.restore();
}

void socket(ToyBrush& b, float x, float y, float w, float h) {
    auto& c = b.canvas();
    c.fillRoundedRect(x, y, w, h, std::min(w, h) * 0.4f, ink.withAlpha(0.85f));
    c.fillRoundedRect(x + 3, y + h * 0.55f, w - 6, h * 0.3f, 3, Color::white().withAlpha(0.12f));
}

// The block starts half a thickness behind the pivot, which centres the rounded end on it. Length
// 28 and thickness 12 give a block from -6 to 34, with grip lines at 22, 16 and 10.
void lever(ToyBrush& b, Vec2 pivot, float length, float thickness, Color color) {
    b.block(pivot.x - thickness * 0.5f, pivot.y - thickness * 0.5f, length + thickness, thickness, thickness * 0.5f, color);
    auto& c = b.canvas();
    for (int i = 0; i < 3; ++i) {
        const float x = pivot.x + length - 6 - i * 6;
        c.drawLine({x, pivot.y - thickness * 0.3f}, {x, pivot.y + thickness * 0.3f}, dark(color), 2);
    }
    b.screw(pivot, thickness * 0.32f);
}

void fireDot(ToyBrush& b, Vec2 at, float radius) {
    b.canvas().fillCircle(at, radius, laserRed);
    b.canvas().strokeCircle(at, radius, ink, 2.5f);
}

// The pale strip sits near the upper edge and is 8 shorter than the groove, so length has to
// exceed 8.
void flute(ToyBrush& b, Vec2 at, float length, float width, Color metal) {
    auto& c = b.canvas();
    c.fillRoundedRect(at.x - length * 0.5f, at.y - width * 0.5f, length, width, width * 0.5f, dark(dark(metal)));
    c.fillRoundedRect(at.x - length * 0.5f + 4, at.y - width * 0.5f + 2, length - 8, width * 0.35f, width * 0.2f,
                      Color::white().withAlpha(0.18f));
}

}  // namespace content::weapon_part_art
