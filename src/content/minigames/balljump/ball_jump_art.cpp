/*
 * Draws the eight pictures of the BallJump game in code and packs them into one atlas. Each
 * picture function sizes an image, paints it through a VectorCanvas from back to front and returns
 * it; draw files the results under the names the scene asks for. The wall, ball, bar and spike
 * take their pixel sizes from the header's world sizes times pixelsPerUnit, and the scene builds
 * its colliders from the same constants, so picture and collider change together.
 */
#include "content/minigames/balljump/ball_jump_art.h"

#include <cmath>

#include "content/kit/art_shapes.h"
#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::ball_jump_art {
namespace {

using namespace rt;
using namespace palette;

constexpr float ppu = pixelsPerUnit;

Image sky() {
    Image image(64, 512);
    VectorCanvas c(image);
    c.fillRect(0, 0, 64, 512, Paint::linear({0, 0}, {0, 512}, {{0, Color::hex(0x3fa7e0)}, {0.6f, Color::hex(0x8fd6f2)},
                                                                 {1, Color::hex(0xd8f3ff)}}));
    return image;
}

Image cloud() {
    Image image(300, 130);
    VectorCanvas c(image);
    VectorPath puff;
    // The puffs and the flat base share one path and one fill; filled one by one at 0.85 alpha
    // they would show denser patches where they overlap.
    puff.addCircle({80, 78}, 42).addCircle({140, 56}, 52).addCircle({206, 74}, 44).addRoundedRect(50, 78, 200, 40, 20);
    c.fill(puff, Color::white().withAlpha(0.85f));
    return image;
}

Image wall() {
    const int w = static_cast<int>(wallWidth * ppu), h = static_cast<int>(10 * ppu);
    Image image(w, h);
    VectorCanvas c(image);
    c.fillRect(0, 0, static_cast<float>(w), static_cast<float>(h), Paint::linear({0, 0}, {static_cast<float>(w), 0},
                                                                                 Color::hex(0x4a5fc1), Color::hex(0x2a3a8a)));
    // A band starts at every 100th pixel and is 50 tall, with a stud at its middle. The height of
    // 1000 pixels holds ten whole periods, so pictures stacked end to end continue the pattern
    // without a seam.
    for (float y = 0; y < h; y += 100) {
        c.fillRect(0, y, static_cast<float>(w), 50, Color::white().withAlpha(0.08f));
        c.fillCircle({w / 2.0f, y + 25}, 7, Color::white().withAlpha(0.35f));
    }
    c.fillRect(0, 0, 6, static_cast<float>(h), ink.withAlpha(0.4f));
    c.fillRect(static_cast<float>(w) - 6, 0, 6, static_cast<float>(h), ink.withAlpha(0.4f));
    return image;
}

Image floor() {
    Image image(512, 80);
    VectorCanvas c(image);
    c.fillRoundedRect(2, 2, 508, 76, 18, Paint::linear({0, 0}, {0, 80}, green, greenDark));
    c.fillRoundedRect(12, 8, 488, 14, 7, Color::white().withAlpha(0.3f));
    c.strokeRoundedRect(2, 2, 508, 76, 18, ink, 4);
    return image;
}

Image ball() {
    // A radius of 0.35 units gives a 70-pixel ball; the 6 extra pixels leave 3 on each side for
    // the outline.
    const int d = static_cast<int>(ballRadius * 2 * ppu) + 6;
    Image image(d, d);
    VectorCanvas c(image);
    const Vec2 mid{d / 2.0f, d / 2.0f};
    const float r = ballRadius * ppu;
    c.fillCircle(mid, r, Paint::radial(mid - Vec2(r * 0.35f, r * 0.35f), r * 1.5f, Color::hex(0xffd08a), orangeDark));
    c.fillEllipse(mid - Vec2(r * 0.35f, r * 0.4f), {r * 0.3f, r * 0.2f}, Color::white().withAlpha(0.7f));
    c.strokeCircle(mid, r, ink, 4);
    return image;
}

Image bar() {
    const float w = barLength * ppu, h = barThickness * ppu;
    Image image(static_cast<int>(w), static_cast<int>(h));
    VectorCanvas c(image);
    c.fillRoundedRect(2, 2, w - 4, h - 4, h / 2 - 2, Color::white());
    c.save();
    c.clipRect(6, 0, static_cast<int>(w) - 12, static_cast<int>(h));
    // Each slanted stripe is 18 pixels wide and the step is 36, so pink and white alternate
    // evenly. Starting at -40 covers the left end, and the clip keeps the stripes off the rounded
    // tips.
    for (float x = -h; x < w; x += 36) {
        const Vec2 stripe[] = {{x, h - 4}, {x + 18, 4}, {x + 36, 4}, {x + 18, h - 4}};
        c.fillPolygon(stripe, pink);
    }
    c.restore();
    c.fillRoundedRect(8, 6, w - 16, 7, 3, Color::white().withAlpha(0.45f));
    c.strokeRoundedRect(2, 2, w - 4, h - 4, h / 2 - 2, ink, 4);
    return image;
}

Image hub() {
    Image image(72, 72);
    VectorCanvas c(image);
    c.fillCircle({36, 36}, 32, yellow);
    c.fillCircle({36, 36}, 12, orangeDark);
    c.strokeCircle({36, 36}, 32, ink, 4);
    return image;
}

Image spike() {
    const float body = spikeRadius * ppu;
    const int d = static_cast<int>(body * 2.6f);
    Image image(d, d);
    VectorCanvas c(image);
    const Vec2 mid{d / 2.0f, d / 2.0f};
    // The valleys at 0.8 of the body radius disappear under the disc at 0.85, so only the tips
    // show. In pixels the disc ends at 35.7 and the tips at 53.8; the scene's collider of 42 lies
    // between them.
    const auto star = art_shapes::starPoints(mid, body * 1.28f, body * 0.8f, 10);
    c.fillPolygon(star, Color::hex(0xdfe7f5));
    c.strokePolygon(star, ink, StrokeStyle{3, LineCap::Round, LineJoin::Round});
    c.fillCircle(mid, body * 0.85f, Paint::radial(mid - Vec2(body * 0.3f, body * 0.3f), body, Color::hex(0x8f7dd9), Color::hex(0x4b3a8f)));
    c.strokeCircle(mid, body * 0.85f, ink, 3.5f);
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::sky, sky());
    builder.add(names::cloud, cloud());
    builder.add(names::wall, wall());
    builder.add(names::floor, floor());
    builder.add(names::ball, ball());
    builder.add(names::bar, bar());
    builder.add(names::hub, hub());
    builder.add(names::spike, spike());
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) { return kit::heldAtlas(scene, "BallJumpArt", "BallJumpArt-v1", draw, pixelsPerUnit); }

}  // namespace content::ball_jump_art
