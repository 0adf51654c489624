#pragma once
// The brush every carousel picture is drawn with, so the 22 toy weapons read as one set: flat
// shapes with a top-lit gradient, a glossy strip and a thick ink outline, on a soft floor shadow.
// Pictures are drawn in a fixed frame of weapon_drawing::width × height pixels, muzzle to the
// right.
#include <span>

#include "runtime/core/color.h"
#include "runtime/core/math.h"
#include "runtime/art/vector_canvas.h"

namespace content::weapon_drawing {

constexpr int width = 560;   // pixels of every weapon picture
constexpr int height = 320;  // pixels
constexpr float outline = 5;  // pixels of ink around each part

rt::Color light(rt::Color c);
rt::Color dark(rt::Color c);

class ToyBrush {
public:
    explicit ToyBrush(rt::VectorCanvas& canvas) : c_(canvas) {}
    rt::VectorCanvas& canvas() { return c_; }

    // A rounded box lit from the top with a gloss strip along it.
    void block(float x, float y, float w, float h, rt::CornerRadii radii, rt::Color base);
    // Any closed path, lit between `top` and `bottom` (pixels).
    void shape(const rt::VectorPath& path, float top, float bottom, rt::Color base);
    void polygon(std::span<const rt::Vec2> points, rt::Color base);
    void disc(rt::Vec2 centre, float radius, rt::Color base);
    // Dark slots across a part: `count` of them, `step` apart, starting at (x, y).
    void slots(float x, float y, int count, float step, float w, float h, rt::Color base);
    // A handle hanging from (x, y) with its bottom pushed back by `slant` pixels.
    void grip(float x, float y, float w, float h, float slant, rt::Color base);
    // A trigger guard loop hanging under the body from x to x + w, h deep, with its trigger.
    void guard(float x, float y, float w, float h);
    void screw(rt::Vec2 centre, float radius = 6);
    // The soft shadow the toy casts on the floor.
    void shadow(float cx, float cy, float rx);
    void sparkle(rt::Vec2 centre, float radius, rt::Color color);
    void line(rt::Vec2 from, rt::Vec2 to, float width, rt::Color color);

private:
    rt::VectorCanvas& c_;
};

}  // namespace content::weapon_drawing
