/*
 * Paints the knife game's sprites with vector shapes and gathers them in one atlas. draw() runs
 * the painters and files their images under the shared names; atlas() obtains the scene's held
 * copy and then sets the knife's pivot. The six round targets share one canvas size, centre and
 * radius, so they can replace one another without any change of scale. They are built from the
 * outside in, as smaller discs painted over larger ones.
 */
#include "content/minigames/knifehit/knife_hit_art.h"

#include <cmath>

#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::knife_hit_art {
namespace {

using namespace rt;
using namespace palette;

constexpr float pi = 3.14159265f;
constexpr int side = 360;             // pixels of a target picture
// Half of side in both directions; the two must change together or the targets go off centre.
constexpr Vec2 mid{180, 180};
// With half of the 8 pixel outline the target reaches 174, leaving 6 pixels free before the
// picture's edge.
constexpr float rim = 170;            // pixels: the target's radius
const StrokeStyle inkLine{6, LineCap::Round, LineJoin::Round};

// Colour changes only from top to bottom, so 64 pixels of width are enough and stretching sideways
// alters nothing.
Image backdrop() {
    Image image(64, 512);
    VectorCanvas c(image);
    c.fillRect(0, 0, 64, 512, Paint::linear({0, 0}, {0, 512}, {{0, Color::hex(0x2b2f4a)}, {0.5f, Color::hex(0x3b3356)},
                                                                 {1, Color::hex(0x1f2433)}}));
    return image;
}

Image glow() {
    Image image(256, 256);
    VectorCanvas c(image);
    // Both ends use the same colour and only the alpha falls, from 0.35 to 0, so the glow fades
    // without shifting in hue.
    c.fillCircle({128, 128}, 127, Paint::radial({128, 128}, 127, Color::hex(0xffd9a0).withAlpha(0.35f), Color::hex(0xffd9a0).withAlpha(0)));
    return image;
}

// Drawn point up, with the tip at y 2 and the handle ending at 198. The parts overlap on purpose:
// the guard starts at 106 and hides the blade's base at 110, and the handle starts at 118, under
// the guard's lower edge at 120.
Image knife() {
    Image image(44, 200);
    VectorCanvas c(image);
    VectorPath blade;
    blade.moveTo({22, 2}).quadTo({38, 40}, {36, 110}).lineTo({8, 110}).quadTo({8, 40}, {22, 2}).close();
    c.fill(blade, Paint::linear({8, 0}, {36, 0}, Color::hex(0xf4f7fb), Color::hex(0xa9b4c6)));
    c.drawLine({22, 14}, {22, 104}, Color::white().withAlpha(0.7f), 3);
    c.stroke(blade, ink, StrokeStyle{4, LineCap::Round, LineJoin::Round});
    c.fillRoundedRect(2, 106, 40, 14, 5, yellow);
    c.strokePolygon(std::vector<Vec2>{{2, 106}, {42, 106}, {42, 120}, {2, 120}}, ink, StrokeStyle{3, LineCap::Round, LineJoin::Round});
    c.fillRoundedRect(10, 118, 24, 80, 9, Paint::linear({10, 0}, {34, 0}, Color::hex(0x9a5b3a), Color::hex(0x5e3422)));
    for (int i = 0; i < 4; ++i) c.fillRect(10, 132 + i * 16, 24, 4, Color::black().withAlpha(0.25f));
    c.fillCircle({22, 190}, 4, yellow);
    return image;
}

// Called last by the six targets, so the ink covers the rim of the fills below; it spans radius
// 166 to 174.
void outline(VectorCanvas& c) { c.strokeCircle(mid, rim, ink, 8); }

Image logSlice() {
    Image image(side, side);
    VectorCanvas c(image);
    c.fillCircle(mid, rim, Color::hex(0x7a4a2a));
    c.fillCircle(mid, rim - 16, Paint::radial(mid, rim - 16, Color::hex(0xf2c48d), Color::hex(0xd99a63)));
    // Each ring's centre moves 2.5 pixels further up and right, for an uneven grain. The largest
    // has radius 125 and is 12.5 off centre, so it stays within the pale wood's 154.
    for (int i = 1; i < 6; ++i) c.strokeCircle(mid + Vec2(i * 2.0f, -i * 1.5f), i * 25.0f, Color::hex(0xb9794a).withAlpha(0.7f), 4);
    c.drawLine({120, 140}, {150, 170}, Color::hex(0x9a5b3a).withAlpha(0.6f), 5);
    outline(c);
    return image;
}

Image orangeSlice() {
    Image image(side, side);
    VectorCanvas c(image);
    c.fillCircle(mid, rim, orangeDark);
    c.fillCircle(mid, rim - 12, Color::hex(0xfff3d6));
    c.fillCircle(mid, rim - 24, orange);
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 10;
        const float b = a + 2 * pi / 10;
        // Both outer corners are pulled in by 0.04 radians, about 5.4 pixels at radius 136, which
        // leaves a strip of the darker orange some 11 pixels wide between segments.
        const Vec2 wedge[] = {mid + Vec2(std::cos(a), std::sin(a)) * 14.0f, mid + Vec2(std::cos(a + 0.04f), std::sin(a + 0.04f)) * 136.0f,
                              mid + Vec2(std::cos(b - 0.04f), std::sin(b - 0.04f)) * 136.0f};
        c.fillPolygon(wedge, Color::hex(0xffb347));
    }
    c.fillCircle(mid, 14, Color::hex(0xfff3d6));
    outline(c);
    return image;
}

Image melon() {
    Image image(side, side);
    VectorCanvas c(image);
    c.fillCircle(mid, rim, greenDark);
    c.fillCircle(mid, rim - 14, Color::hex(0xc8f2a8));
    c.fillCircle(mid, rim - 26, Paint::radial(mid, rim - 26, Color::hex(0xff7a8a), pink));
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 12;
        // Seeds sit 30 degrees apart and alternate between two circles, even ones at radius 100
        // and odd ones at 60.
        const float r = i % 2 ? 60.0f : 100.0f;
        c.fillEllipse(mid + Vec2(std::cos(a), std::sin(a)) * r, {6, 10}, ink);
    }
    outline(c);
    return image;
}

Image cheese() {
    Image image(side, side);
    VectorCanvas c(image);
    c.fillCircle(mid, rim, Color::hex(0xe0a526));
    c.fillCircle(mid, rim - 14, Paint::radial(mid, rim - 14, Color::hex(0xffe58a), yellow));
    const Vec2 holes[] = {{120, 120}, {230, 110}, {250, 220}, {150, 250}, {180, 175}, {100, 200}, {210, 280}};
    // Radii pair with the holes by index, so both arrays and the loop's count of 7 must change
    // together.
    const float sizes[] = {22, 16, 26, 18, 12, 14, 12};
    for (int i = 0; i < 7; ++i) {
        c.fillCircle(holes[i], sizes[i], Color::hex(0xe0a526));
        // The darker disc is smaller and shifted down and right, leaving a paler crescent at the
        // upper left that gives the hole depth.
        c.fillCircle(holes[i] + Vec2(2, 3), sizes[i] * 0.7f, Color::hex(0xc98c12));
    }
    outline(c);
    return image;
}

Image donut() {
    Image image(side, side);
    VectorCanvas c(image);
    c.fillCircle(mid, rim, Color::hex(0xd99a63));
    VectorPath icing;
    // Points every 15 degrees alternate between radius 146 and 158 for a wavy edge. Step 24 is
    // even like step 0, so it lands on the starting point and the outline closes without a jump.
    for (int i = 0; i <= 24; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 24;
        const float r = 150 + (i % 2 ? 8.0f : -4.0f);
        const Vec2 p = mid + Vec2(std::cos(a), std::sin(a)) * r;
        if (i == 0) icing.moveTo(p);
        else icing.lineTo(p);
    }
    icing.close();
    c.fill(icing, Color::hex(0xff8fb8));
    const Color sprinkles[] = {yellow, teal, Color::white(), blue};
    for (int i = 0; i < 28; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 28 + 0.3f * static_cast<float>(i % 3);
        // The remainder scatters sprinkles without a random source: i = 1 gives 70 + 37 = 107, and
        // i = 2 gives 70 + 74 % 60 = 84. The range 70 to 129 keeps them clear of the hole and
        // inside the icing.
        const float r = 70.0f + static_cast<float>((i * 37) % 60);
        const Vec2 p = mid + Vec2(std::cos(a), std::sin(a)) * r;
        const Vec2 d = Vec2(std::cos(a * 3), std::sin(a * 3)) * 7.0f;
        c.drawLine(p - d, p + d, sprinkles[i % 4], 6);
    }
    c.fillCircle(mid, 42, Color::hex(0xb9794a));
    // The hole is an opaque disc in the colour of the backdrop's top, not a transparent gap, so
    // nothing behind the donut shows through.
    c.fillCircle(mid, 32, Color::hex(0x2b2f4a));
    c.strokeCircle(mid, 32, ink, 5);
    outline(c);
    return image;
}

Image shield() {
    Image image(side, side);
    VectorCanvas c(image);
    c.fillCircle(mid, rim, Paint::linear({0, 0}, {0, side}, Color::hex(0xc9d3e6), greyDark));
    c.fillCircle(mid, rim - 22, pinkDark);
    c.fillCircle(mid, rim - 48, Color::hex(0xf4efe6));
    c.fillCircle(mid, rim - 76, pinkDark);
    c.fillCircle(mid, 40, Paint::radial(mid - Vec2(10, 10), 40, Color::hex(0xfff3b0), yellow));
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 8;
        // Rivets are centred at radius 159 and cover 153 to 165, which fits the metal band between
        // the red disc at 148 and the outline's inner edge at 166.
        c.fillCircle(mid + Vec2(std::cos(a), std::sin(a)) * (rim - 11), 6, Color::hex(0x8d99ae));
    }
    outline(c);
    return image;
}

Image chip() {
    Image image(24, 12);
    VectorCanvas c(image);
    c.fillRoundedRect(1, 1, 22, 10, 3, Color::hex(0xd99a63));
    return image;
}

Image spark() {
    Image image(32, 32);
    VectorCanvas c(image);
    // Fades from white to fully transparent yellow, so the spark warms in colour towards its edge.
    c.fillCircle({16, 16}, 15, Paint::radial({16, 16}, 15, Color::white(), yellow.withAlpha(0)));
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::backdrop, backdrop());
    builder.add(names::glow, glow());
    builder.add(names::knife, knife());
    Image (*const pictures[])() = {logSlice, orangeSlice, melon, cheese, donut, shield};
    // Picture i is stored under target name i, so reordering one list alone would put pictures
    // under the wrong names.
    for (int i = 0; i < 6; ++i) builder.add(names::targets[i], pictures[i]());
    builder.add(names::chip, chip());
    builder.add(names::spark, spark());
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) {
    SpriteAtlas& atlas = kit::heldAtlas(scene, "KnifeHitArt", "KnifeHitArt-v1", draw, pixelsPerUnit);
    // The pivot is set here and not while drawing; each call repeats it with the same value. It
    // lies halfway across the knife, at y 1.
    atlas.setPivot(names::knife, {0.5f, 1});
    return atlas;
}

}  // namespace content::knife_hit_art
