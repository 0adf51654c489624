/*
 * Draws the BallShoot pictures in code and packs them into one atlas held for the scene. Each
 * function paints one image from back to front, and draw files it under its name. The wall, barrel
 * and ball get their pixel sizes from world sizes times pixelsPerUnit. Only the barrel needs more
 * than packing: atlas moves its pivot to the point it turns about, using the same margin that
 * barrel leaves around the tube.
 */
#include "content/minigames/ballshoot/ball_shoot_art.h"

#include <cmath>

#include "content/kit/art_shapes.h"
#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::ball_shoot_art {
namespace {

using namespace rt;
using namespace palette;

constexpr float ppu = pixelsPerUnit;

Image sky() {
    Image image(64, 512);
    VectorCanvas c(image);
    c.fillRect(0, 0, 64, 512, Paint::linear({0, 0}, {0, 512}, {{0, Color::hex(0x2a1a55)}, {0.45f, Color::hex(0x8a3f8f)},
                                                                 {0.8f, Color::hex(0xff8c6b)}, {1, Color::hex(0xffc08a)}}));
    return image;
}

Image stars() {
    Image image(360, 640);
    VectorCanvas c(image);
    for (int i = 0; i < 46; ++i) {
        // Scatters the stars without a random source, so each drawing gives the same sky. The
        // remainders keep x within 10 to 350 and y within 20 to 620, inside the image; star 4
        // lands at 389.2 - 340 + 10 = 59.2 and 246.8 + 20 = 266.8.
        const Vec2 at{std::fmod(i * 97.3f, 340.0f) + 10, std::fmod(i * 61.7f, 600.0f) + 20};
        c.fillCircle(at, (i % 3) * 0.7f + 1.1f, Color::white().withAlpha(0.25f + (i % 4) * 0.12f));
    }
    c.fillCircle({270, 110}, 34, Color::hex(0xfff3d0).withAlpha(0.9f));
    // A translucent disc in a sky tone, shifted off the moon's middle, dims most of it and leaves
    // a bright crescent.
    c.fillCircle({284, 100}, 30, Color::hex(0x5a2f7a).withAlpha(0.55f));
    return image;
}

Image wall() {
    const int w = static_cast<int>(wallWidth * ppu), h = static_cast<int>(10 * ppu);
    Image image(w, h);
    VectorCanvas c(image);
    c.fillRect(0, 0, static_cast<float>(w), static_cast<float>(h), Color::hex(0x6b3a5a));
    const float brick = 40;
    for (int row = 0; row * brick < h; ++row) {
        const float y = row * brick;
        // Bricks repeat every 72 pixels and odd rows start 36 to the left, half a brick, so the
        // joints are staggered and the left edge is still covered.
        const float shift = row % 2 ? brick * 0.9f : 0;
        for (float x = -shift; x < w; x += brick * 1.8f) {
            // Both 72 and 36 are multiples of 3, so x does not affect the remainder and the row
            // alone picks the tone: rows 0, 3, 6 and so on take the darker one.
            const Color tone = (row + static_cast<int>(x)) % 3 ? Color::hex(0xc2604f) : Color::hex(0xa84c45);
            c.fillRoundedRect(x + 3, y + 3, brick * 1.8f - 6, brick - 6, 5, tone);
            c.fillRoundedRect(x + 7, y + 6, brick * 1.8f - 14, 6, 3, Color::white().withAlpha(0.18f));
        }
    }
    c.fillRect(0, 0, 8, static_cast<float>(h), ink.withAlpha(0.35f));
    c.fillRect(static_cast<float>(w) - 8, 0, 8, static_cast<float>(h), ink.withAlpha(0.35f));
    return image;
}

Image barrel() {
    const float len = (barrelBack + barrelFront) * ppu, tall = barrelHalfHeight * 2 * ppu;
    Image image(static_cast<int>(len) + 8, static_cast<int>(tall) + 8);
    VectorCanvas c(image);
    // From here on coordinates start at the tube's corner, inside a margin of 4 pixels. The rim
    // reaches 2 pixels past the tube and its outline a little further, which the margin has to
    // hold; atlas counts the same 4 pixels.
    c.translate(4, 4);
    const float side = barrelSide * ppu;
    // The open tube: its dark inside, the steel around it and the rim at the mouth.
    VectorPath body;
    // The breech end gets the large radii and the mouth nearly square corners, which the rim then
    // covers.
    body.addRoundedRect(0, 0, len, tall, CornerRadii(tall * 0.45f, 10, 10, tall * 0.45f));
    c.fill(body, Paint::linear({0, 0}, {0, tall}, {{0, Color::hex(0x7c8aa6)}, {0.35f, Color::hex(0x4b5670)},
                                                   {1, Color::hex(0x252b3b)}}));
    c.fillRoundedRect(side, side, len - side - 2, tall - side * 2, 8, Paint::linear({side, 0}, {len, 0}, ink, Color::hex(0x3a4258)));
    c.fillRoundedRect(len - 22, -2, 22, tall + 4, 7, Paint::linear({0, 0}, {0, tall}, yellow, orangeDark));
    c.fillRect(len * 0.32f, 0, 12, tall, orange.withAlpha(0.85f));
    c.fillRoundedRect(10, 6, len * 0.55f, 8, 4, Color::white().withAlpha(0.3f));
    c.stroke(body, ink, StrokeStyle{4, LineCap::Round, LineJoin::Round});
    // Drawn after the tube's outline, which would otherwise run across the rim.
    c.strokeRoundedRect(len - 22, -2, 22, tall + 4, 7, ink, 3);
    return image;
}

Image ball() {
    const int d = static_cast<int>(ballRadius * 2 * ppu) + 6;
    Image image(d, d);
    VectorCanvas c(image);
    const Vec2 mid{d / 2.0f, d / 2.0f};
    const float r = ballRadius * ppu;
    c.fillCircle(mid, r, Paint::radial(mid - Vec2(r * 0.35f, r * 0.35f), r * 1.5f, Color::hex(0x9fc4ff), blueDark));
    c.strokeArc(mid, r * 0.62f, 200, 110, Color::white().withAlpha(0.35f), 4, LineCap::Round);
    c.fillEllipse(mid - Vec2(r * 0.35f, r * 0.4f), {r * 0.28f, r * 0.18f}, Color::white().withAlpha(0.7f));
    c.strokeCircle(mid, r, ink, 3.5f);
    return image;
}

Image dot() {
    Image image(28, 20);
    VectorCanvas c(image);
    // The dark ellipse is larger and one pixel lower than the white one, giving the dot an outline
    // that is heavier underneath.
    c.fillEllipse({14, 10}, {12, 7}, ink.withAlpha(0.45f));
    c.fillEllipse({14, 9}, {9, 5}, Color::white());
    return image;
}

Image puff() {
    Image image(160, 160);
    VectorCanvas c(image);
    const auto star = art_shapes::starPoints({80, 80}, 74, 40, 9);
    c.fillPolygon(star, Color::hex(0xfff3b0).withAlpha(0.95f));
    c.strokePolygon(star, ink, StrokeStyle{4, LineCap::Round, LineJoin::Round});
    // Three balls shrink from left to right, with radii 12, 10 and 8, the middle one 10 pixels
    // lower; the lighter ball drawn next overlaps them.
    for (int i = 0; i < 3; ++i) c.fillCircle({58.0f + i * 22, 80.0f + (i % 2) * 10}, 12 - i * 2.0f, blue);
    c.fillCircle({80, 70}, 16, Color::hex(0x9fc4ff));
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::sky, sky());
    builder.add(names::stars, stars());
    builder.add(names::wall, wall());
    builder.add(names::barrel, barrel());
    builder.add(names::ball, ball());
    builder.add(names::dot, dot());
    builder.add(names::puff, puff());
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) {
    SpriteAtlas& atlas = kit::heldAtlas(scene, "BallShootArt", "BallShootArt-v1", draw, pixelsPerUnit);
    // The barrel turns about the middle of its breech (the picture has a 4-pixel margin).
    const float len = (barrelBack + barrelFront) * ppu + 8;
    // The pivot is a fraction of the picture's size, so the margin counts on both sides of the
    // division. With 1 unit behind the pivot, 3 in front and 100 pixels per unit it would be 104 /
    // 408 = 0.255, not 0.25. Each call sets the same value again, so repeated calls change
    // nothing.
    atlas.setPivot(names::barrel, {(4 + barrelBack * ppu) / len, 0.5f});
    return atlas;
}

}  // namespace content::ball_shoot_art
