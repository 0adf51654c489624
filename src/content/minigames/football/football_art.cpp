/*
 * Draws Football's pictures with vector shapes and packs them into one atlas. Dimensions are kept
 * in world units and multiplied by the pixel density, so the pictures match the colliders the
 * scene builds from the same constants. The table is painted from back to front, while the
 * strikers share one routine that differs only in colours. The draw function files the results
 * under the names the scene looks up.
 */
#include "content/minigames/football/football_art.h"

#include <cmath>

#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::football_art {
namespace {

using namespace rt;
using namespace palette;

constexpr float ppu = pixelsPerUnit;
constexpr float pi = 3.14159265f;

// World units on the table picture (origin at its centre, y up) to its pixels.
Vec2 px(float x, float y) { return {(x + tableWidth / 2) * ppu, (tableHeight / 2 - y) * ppu}; }

Image table() {
    // 23.5 by 10.6 units at 60 pixels each make a picture of 1410 by 636 pixels.
    const int w = static_cast<int>(tableWidth * ppu), h = static_cast<int>(tableHeight * ppu);
    Image image(w, h);
    VectorCanvas c(image);
    // The wooden frame.
    c.fillRoundedRect(0, 0, w, h, 40, Paint::linear({0, 0}, {0, static_cast<float>(h)}, Color::hex(0xa8683a), Color::hex(0x6e3f1f)));
    c.strokeRoundedRect(3, 3, w - 6, h - 6, 38, ink, 6);
    // The goals' mouths and nets.
    for (const float side : {-1.0f, 1.0f}) {
        // The upper left corner of the mouth. Pixel y runs downwards, so the positive mouth value
        // gives the top edge: the left goal starts at (21, 210) and is 54 by 216 pixels, ending
        // just where the pitch begins at x 75.
        const Vec2 a = px(side < 0 ? -halfLength - goalDepth : halfLength, mouth);
        const float gw = goalDepth * ppu, gh = 2 * mouth * ppu;
        c.fillRect(a.x, a.y, gw, gh, Color::hex(0xe9f2ef));
        for (float y = a.y + 12; y < a.y + gh; y += 14) c.drawLine({a.x, y}, {a.x + gw, y}, Color::hex(0x9fb6b0), 2);
        for (float x = a.x + 10; x < a.x + gw; x += 14) c.drawLine({x, a.y}, {x, a.y + gh}, Color::hex(0x9fb6b0), 2);
        c.strokeRect(a.x, a.y, gw, gh, ink, 4);
    }
    // The pitch in stripes.
    const Vec2 top = px(-halfLength, halfWidth);
    const float pw = 2 * halfLength * ppu, ph = 2 * halfWidth * ppu;
    const int stripes = 10;
    // The extra pixel of width closes hairline gaps between stripes; the next stripe paints over
    // it.
    for (int i = 0; i < stripes; ++i)
        c.fillRect(top.x + i * pw / stripes, top.y, pw / stripes + 1, ph, i % 2 ? Color::hex(0x3fae5a) : Color::hex(0x4cc96b));
    // Its lines.
    const Color line = Color::white().withAlpha(0.85f);
    constexpr float lw = 5;
    c.strokeRect(top.x + 6, top.y + 6, pw - 12, ph - 12, line, lw);
    const Vec2 mid = px(0, 0);
    c.drawLine({mid.x, top.y + 6}, {mid.x, top.y + ph - 6}, line, lw);
    c.strokeCircle(mid, 1.6f * ppu, line, lw);
    c.fillCircle(mid, 8, line);
    for (const float side : {-1.0f, 1.0f}) {
        const float boxW = 2.2f * ppu, boxH = 5.2f * ppu;
        // The box starts on the touchline, which is inset by 6 pixels, so the right one is
        // measured back from the far edge by its own width.
        const float x = side < 0 ? top.x + 6 : top.x + pw - 6 - boxW;
        c.strokeRect(x, mid.y - boxH / 2, boxW, boxH, line, lw);
        // A half circle centred on the box's front line. Sweeping 180 degrees from -90 bulges to
        // the right, and from 90 to the left, so both arcs face midfield.
        c.strokeArc({side < 0 ? top.x + 6 + boxW : top.x + pw - 6 - boxW, mid.y}, 1.0f * ppu, side < 0 ? -90.0f : 90.0f, 180,
                    line, lw);
    }
    // The walls' inner edge, and the posts.
    c.strokeRect(top.x, top.y, pw, ph, ink.withAlpha(0.6f), 6);
    // The posts come last, so the edge line does not cut through them.
    for (const float side : {-1.0f, 1.0f})
        for (const float post : {-mouth, mouth}) c.fillCircle(px(side * halfLength, post), 9, Color::white());
    return image;
}

Image striker(Color face, Color dark) {
    // The diameter of 74.4 pixels is cut to 74 and 4 are added: 78 pixels, with a margin of 1.8
    // round the disc for its soft edge.
    const int size = static_cast<int>(2 * strikerRadius * ppu) + 4;
    Image image(size, size);
    VectorCanvas c(image);
    const Vec2 centre{size / 2.0f, size / 2.0f};
    const float r = strikerRadius * ppu;
    c.fillCircle(centre, r, Paint::radial(centre - Vec2(r * 0.3f, r * 0.3f), r * 1.3f, face, dark));
    c.strokeCircle(centre, r - 2, ink, 4);
    c.fillCircle(centre, r * 0.48f, dark);
    c.strokeCircle(centre, r * 0.48f, ink.withAlpha(0.6f), 3);
    c.fillCircle(centre - Vec2(r * 0.35f, r * 0.4f), r * 0.16f, Color::white().withAlpha(0.55f));
    return image;
}

Image ball() {
    const int size = static_cast<int>(2 * ballRadius * ppu) + 4;
    Image image(size, size);
    VectorCanvas c(image);
    const Vec2 centre{size / 2.0f, size / 2.0f};
    const float r = ballRadius * ppu;
    c.fillCircle(centre, r, Paint::radial(centre - Vec2(r * 0.3f, r * 0.3f), r * 1.4f, Color::white(), Color::hex(0xc9d2dc)));
    std::vector<Vec2> patch;
    for (int i = 0; i < 5; ++i) {
        // Begins at -90 degrees, which points up in pixel space, and goes round in steps of 72.
        const float a = -pi / 2 + i * 2 * pi / 5;
        patch.push_back(centre + Vec2(std::cos(a), std::sin(a)) * (r * 0.38f));
    }
    c.fillPolygon(patch, ink);
    for (int i = 0; i < 5; ++i) {
        // The same five angles as the patch, so the seams run from its corners out to the rim,
        // where the outline then covers their ends.
        const float a = -pi / 2 + i * 2 * pi / 5;
        c.drawLine(centre + Vec2(std::cos(a), std::sin(a)) * (r * 0.38f), centre + Vec2(std::cos(a), std::sin(a)) * r, ink, 2);
    }
    c.strokeCircle(centre, r - 1, ink, 3);
    return image;
}

Image spark() {
    Image image(16, 16);
    VectorCanvas c(image);
    c.fillCircle({8, 8}, 7, Paint::radial({8, 8}, 7, Color::white(), Color::white().withAlpha(0)));
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::table, table());
    // The qualified name is the atlas key; the plain yellow is the palette's colour.
    builder.add(names::yellow, striker(yellow, Color::hex(0xd99a00)));
    builder.add(names::blue, striker(Color::hex(0x7fb2ff), blueDark));
    builder.add(names::ball, ball());
    builder.add(names::spark, spark());
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) { return kit::heldAtlas(scene, "FootballArt", "FootballArt-v1", draw, pixelsPerUnit); }

}  // namespace content::football_art
