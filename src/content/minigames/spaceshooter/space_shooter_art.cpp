/*
 * Paints the space shooter's pictures and packs them into the scene's atlas, apart from the star
 * tile, which is returned as an image of its own because a picture packed among others cannot
 * repeat. Each painter works in pixels with y pointing down and layers its shapes from back to
 * front. Random shapes use fixed seeds, so they come out alike on each run. atlas() hands draw()
 * to the atlas holder and then adjusts the flame's pivot.
 */
#include "content/minigames/spaceshooter/space_shooter_art.h"

#include <cmath>
#include <random>

#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::space_shooter_art {
namespace {

using namespace rt;
using namespace palette;

constexpr float pi = 3.14159265f;
const StrokeStyle inkLine{5, LineCap::Round, LineJoin::Round};

Image backdrop() {
    Image image(64, 512);
    VectorCanvas c(image);
    // The colour changes along y alone, so the narrow picture can be stretched sideways without
    // any visible change.
    c.fillRect(0, 0, 64, 512, Paint::linear({0, 0}, {0, 512}, {{0, Color::hex(0x0b1030)}, {0.55f, Color::hex(0x1b1748)},
                                                                 {1, Color::hex(0x3a1d5c)}}));
    return image;
}

Image planet() {
    Image image(320, 240);
    VectorCanvas c(image);
    c.fillEllipse({160, 120}, {150, 34}, Color::hex(0xffb86b).withAlpha(0.35f));
    c.fillCircle({160, 120}, 78, Paint::linear({100, 50}, {220, 200}, Color::hex(0xff8fb8), Color::hex(0x7a3a8f)));
    c.fillEllipse({130, 92}, {30, 16}, Color::white().withAlpha(0.18f));
    VectorPath ring;
    ring.addEllipse({160, 128}, {140, 26});
    c.stroke(ring, Color::hex(0xffd9a0).withAlpha(0.8f), StrokeStyle{6, LineCap::Round, LineJoin::Round});
    // The ring passes behind the planet's top half: the planet is drawn again over it there.
    c.save();
    // The clip ends at 122, a little above the ring's centre line at 128. The ring's upper arc is
    // covered where it crosses the disc, while its front arc and both ends stay visible.
    c.clipRect(0, 0, 320, 122);
    // Has to repeat the first disc and its highlight exactly, gradient points included, or a seam
    // would show along the clip's edge.
    c.fillCircle({160, 120}, 78, Paint::linear({100, 50}, {220, 200}, Color::hex(0xff8fb8), Color::hex(0x7a3a8f)));
    c.fillEllipse({130, 92}, {30, 16}, Color::white().withAlpha(0.18f));
    c.restore();
    return image;
}

Image ship() {
    Image image(160, 180);
    VectorCanvas c(image);
    // The points mirror each other about x = 80, the middle of the picture: 150 pairs with 10, and
    // 96 with 64. Move them in pairs to keep the ship symmetrical.
    const Vec2 wings[] = {{80, 60}, {150, 130}, {146, 156}, {96, 140}, {64, 140}, {14, 156}, {10, 130}};
    c.fillPolygon(wings, Paint::linear({0, 60}, {0, 160}, pink, pinkDark));
    c.strokePolygon(wings, ink, inkLine);
    VectorPath body;
    body.moveTo({80, 6}).quadTo({118, 50}, {110, 150}).lineTo({50, 150}).quadTo({42, 50}, {80, 6}).close();
    c.fill(body, Paint::linear({50, 0}, {110, 0}, Color::hex(0xf4efe6), Color::hex(0xc9d3e6)));
    c.stroke(body, ink, inkLine);
    c.fillCircle({80, 70}, 17, Paint::linear({0, 53}, {0, 87}, Color::hex(0x9ff3ff), blue));
    c.strokeCircle({80, 70}, 17, ink, 4);
    c.fillEllipse({74, 64}, {6, 4}, Color::white().withAlpha(0.7f));
    c.fillRoundedRect(60, 148, 40, 14, 5, greyDark);
    c.fillRect(54, 110, 52, 8, orange);
    return image;
}

Image flame() {
    Image image(48, 80);
    VectorCanvas c(image);
    VectorPath outer;
    // Both flames begin flat at y = 0, the edge that the pivot is set to, and narrow to a tip
    // below. Their gradients end transparent, so the tips dissolve.
    outer.moveTo({6, 0}).quadTo({4, 40}, {24, 78}).quadTo({44, 40}, {42, 0}).close();
    c.fill(outer, Paint::linear({0, 0}, {0, 80}, orange, Color::hex(0xff5d5d).withAlpha(0)));
    VectorPath inner;
    inner.moveTo({15, 0}).quadTo({14, 26}, {24, 48}).quadTo({34, 26}, {33, 0}).close();
    c.fill(inner, Paint::linear({0, 0}, {0, 48}, Color::hex(0xfff6c8), yellow.withAlpha(0)));
    return image;
}

Image bullet() {
    Image image(28, 84);
    VectorCanvas c(image);
    c.fillRoundedRect(2, 2, 24, 80, 12, Paint::linear({0, 0}, {0, 84}, teal.withAlpha(0.2f), teal.withAlpha(0.75f)));
    c.fillRoundedRect(8, 6, 12, 72, 6, Color::hex(0xe8fffb));
    return image;
}

// look has to be 0, 1 or 2, as it picks a row of the colour table. It also sets the seed and the
// number of corners: look 1 uses seed 701 and 12 corners, 30 degrees apart.
Image meteor(int look) {
    Image image(300, 300);
    VectorCanvas c(image);
    std::mt19937 rng(700 + look);
    // Shortens each corner's radius to between about 122 and 142 pixels. The largest, with half of
    // the 9 pixel outline added, is 146.5 and still fits the 150 from the centre to the edge.
    std::uniform_real_distribution<float> wobble(0.86f, 1.0f);
    std::vector<Vec2> outline;
    const int points = 11 + look;
    for (int i = 0; i < points; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(points);
        const float r = 142 * wobble(rng);
        outline.push_back({150 + r * std::cos(a), 150 + r * std::sin(a)});
    }
    const Color tones[3][2] = {{Color::hex(0xa3917f), Color::hex(0x5f4f45)},
                               {Color::hex(0x9aa3b5), Color::hex(0x4f566b)},
                               {Color::hex(0xb88a6a), Color::hex(0x6b4433)}};
    c.fillPolygon(outline, Paint::linear({50, 30}, {250, 270}, tones[look][0], tones[look][1]));
    std::uniform_real_distribution<float> spot(70, 230);
    std::uniform_real_distribution<float> size(14, 32);
    for (int i = 0; i < 5; ++i) {
        // Braces evaluate from left to right, so x takes the first random number and y the second.
        // Function-call parentheses would leave that order open and could change the picture.
        const Vec2 at{spot(rng), spot(rng)};
        const float r = size(rng);
        c.fillCircle(at, r, tones[look][1].withAlpha(0.8f));
        // The lighter disc is smaller and shifted up and left, leaving a dark crescent at the
        // lower right. For r = 20 it has a radius of 14 and a shift of 5 each way.
        c.fillCircle(at - Vec2(r * 0.25f, r * 0.25f), r * 0.7f, tones[look][0].withAlpha(0.35f));
    }
    c.fillEllipse({105, 95}, {40, 22}, Color::white().withAlpha(0.15f));
    c.strokePolygon(outline, ink, StrokeStyle{9, LineCap::Round, LineJoin::Round});
    return image;
}

Image diamond() {
    Image image(320, 300);
    VectorCanvas c(image);
    c.fillCircle({160, 150}, 148, Paint::radial({160, 150}, 148, Color::hex(0x9ff3ff).withAlpha(0.55f), Color::hex(0x9ff3ff).withAlpha(0)));
    const Vec2 outline[] = {{98, 50}, {222, 50}, {280, 120}, {160, 268}, {40, 120}};
    c.fillPolygon(outline, Paint::linear({0, 50}, {0, 268}, Color::hex(0x9ff3ff), Color::hex(0x1e9bd7)));
    // The facets reuse corners of the outline, such as {98, 50} and {280, 120}, so moving an
    // outline point means moving the same point here. The ink drawn last covers the joints.
    const Vec2 table[] = {{98, 50}, {222, 50}, {196, 120}, {124, 120}};
    c.fillPolygon(table, Color::white().withAlpha(0.5f));
    const Vec2 side[] = {{196, 120}, {280, 120}, {160, 268}};
    c.fillPolygon(side, Color::hex(0x1577b0).withAlpha(0.6f));
    c.strokePolygon(outline, ink, StrokeStyle{11, LineCap::Round, LineJoin::Round});
    return image;
}

Image puff(Color inner, Color outer) {
    Image image(64, 64);
    VectorCanvas c(image);
    // The outer colour is solid to its own alpha at 0.55 of the radius, about 17 pixels, then
    // fades to the same colour at alpha 0, so the rim does not darken.
    c.fillCircle({32, 32}, 31, Paint::radial({32, 32}, 31, {{0, inner}, {0.55f, outer}, {1, outer.withAlpha(0)}}));
    return image;
}

Image heart() {
    Image image(72, 64);
    VectorCanvas c(image);
    VectorPath shape;
    // The two curves mirror each other about x = 36: control points at -10 and 10 pair with 82 and
    // 62.
    shape.moveTo({36, 60}).cubicTo({-10, 28}, {10, -8}, {36, 16}).cubicTo({62, -8}, {82, 28}, {36, 60}).close();
    c.fill(shape, Paint::linear({0, 0}, {0, 64}, Color::hex(0xff8fb0), pinkDark));
    c.stroke(shape, ink, StrokeStyle{4, LineCap::Round, LineJoin::Round});
    c.fillEllipse({24, 20}, {7, 5}, Color::white().withAlpha(0.5f));
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::backdrop, backdrop());
    builder.add(names::planet, planet());
    builder.add(names::ship, ship());
    builder.add(names::flame, flame());
    builder.add(names::bullet, bullet());
    // The count has to match both the names in the header and the colour rows in meteor().
    for (int i = 0; i < 3; ++i) builder.add(names::meteors[i], meteor(i));
    builder.add(names::diamond, diamond());
    builder.add(names::puff, puff(Color::hex(0xfff6c8), orange));
    builder.add(names::smoke, puff(Color::hex(0x8d99ae).withAlpha(0.8f), greyDark.withAlpha(0.6f)));
    builder.add(names::heart, heart());
}

}  // namespace

Image starTile() {
    Image image(512, 256);
    VectorCanvas c(image);
    std::mt19937 rng(733);
    std::uniform_real_distribution<float> x(0, 512), y(0, 256), bright(0.35f, 1);
    // One value in ten, the 0, makes a large star.
    std::uniform_int_distribution<int> big(0, 9);
    for (int i = 0; i < 140; ++i) {
        const Vec2 at{x(rng), y(rng)};
        const float r = big(rng) == 0 ? 2.6f : 1.3f;
        // Halo and core each draw their own brightness, so the glow does not follow the star
        // exactly. Adding or removing a draw here shifts every later star.
        c.fillCircle(at, r * 2.2f, Color::white().withAlpha(0.12f * bright(rng)));
        c.fillCircle(at, r, Color::white().withAlpha(bright(rng)));
    }
    return image;
}

const SpriteAtlas& atlas(Scene& scene) {
    SpriteAtlas& atlas = kit::heldAtlas(scene, "SpaceShooterArt", "SpaceShooterArt-v2", draw, pixelsPerUnit);
    // Runs on every call, not just when the atlas is first made, and sets the same value each
    // time. With the pivot at the top edge, a flame scaled in height grows away from its anchor.
    atlas.setPivot(names::flame, {0.5f, 1});
    return atlas;
}

}  // namespace content::space_shooter_art
