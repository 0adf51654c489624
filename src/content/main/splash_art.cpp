/*
 * Draws the splash screen's pictures in code: backdrop layers, the title lettering, a ribbon,
 * round icons and frames. Each public function makes a new image, paints on it through a vector
 * canvas and returns it, so no state is shared and calls may come in any order. Within a picture
 * the order does matter, because later shapes cover earlier ones: shadow first, then fill, then
 * highlight, with ink outlines over the fills they border. Coordinates are pixels with y growing
 * downwards, so adding to y moves a shape down.
 */
#include "content/main/splash_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/kit/art_shapes.h"
#include "content/kit/palette.h"
#include "runtime/art/font.h"
#include "runtime/art/vector_canvas.h"

namespace content::splash_art {
namespace {

using namespace rt;
using namespace palette;

constexpr float outline = 5;  // pixels of ink around every shape
constexpr float pi = std::numbers::pi_v<float>;

// A shape the flat way: a shadow below, the fill, the ink outline.
void flat(VectorCanvas& c, std::span<const Vec2> points, const Paint& fill) {
    // The shift is saved and undone so that it moves only the shadow; without the restore, the
    // fill and outline would land 4 pixels lower too.
    c.save();
    c.translate(0, 4);
    c.fillPolygon(points, Color::black().withAlpha(0.25f));
    c.restore();
    c.fillPolygon(points, fill);
    c.strokePolygon(points, ink, {.width = outline, .join = LineJoin::Round});
}

void flatRect(VectorCanvas& c, float x, float y, float w, float h, float r, Color fill, Color dark) {
    c.fillRoundedRect(x, y + 4, w, h, r, Color::black().withAlpha(0.25f));
    c.fillRoundedRect(x, y, w, h, r, Paint::linear({0, y}, {0, y + h}, fill, dark));
    // The highlight is inset by 5 at each side, so w has to be more than 10. It covers the top 28%
    // of the height, about 25 pixels for a band 88 high, and never less than 3.
    c.fillRoundedRect(x + 5, y + 4, w - 10, std::max(3.0f, h * 0.28f), r * 0.6f, Color::white().withAlpha(0.28f));
    c.strokeRoundedRect(x, y, w, h, r, ink, outline);
}

// Heights of a hill tile: whole sine periods over the width, so tiles meet seamlessly.
float hillHeight(int layer, float x) {
    // u runs from 0 to one full turn across the tile, and the factors 2, 3 and 5 must stay whole
    // numbers or the two ends no longer match. The three weights add up to 0.87, which bounds the
    // result both ways. The layer shifts the first two waves only.
    const float u = x / hillsWidth * 2 * pi;
    const float phase = layer * 1.3f;
    return std::sin(u * 2 + phase) * 0.45f + std::sin(u * 3 + phase * 2) * 0.3f + std::sin(u * 5 + 0.7f) * 0.12f;
}

void arrowGlyph(VectorCanvas& c, Vec2 centre, float size, bool right) {
    // The sign mirrors every x offset, so one list of points serves both directions. At size 70
    // the tip lies 42 pixels from the centre and the tail 35.
    const float s = right ? 1.0f : -1.0f;
    const Vec2 points[] = {centre + Vec2(-0.5f * s * size, -0.2f * size), centre + Vec2(0.05f * s * size, -0.2f * size),
                           centre + Vec2(0.05f * s * size, -0.5f * size), centre + Vec2(0.6f * s * size, 0),
                           centre + Vec2(0.05f * s * size, 0.5f * size),  centre + Vec2(0.05f * s * size, 0.2f * size),
                           centre + Vec2(-0.5f * s * size, 0.2f * size)};
    c.fillPolygon(points, Color::white());
    c.strokePolygon(points, ink, {.width = 4, .join = LineJoin::Round});
}

}  // namespace

Image sky() {
    Image image(256, 256);
    VectorCanvas c(image);
    // The stops are uneven: the blues take the upper 55%, and the warm tone comes in only over the
    // last 15%, at the bottom edge.
    c.fillRect(0, 0, 256, 256,
               Paint::linear({0, 0}, {0, 256}, {{0, blueDark}, {0.55f, blue}, {0.85f, Color::hex(0x8fb8ff)}, {1, Color::hex(0xffd9a8)}}));
    return image;
}

Image hills(int layer) {
    const int heights[] = {300, 260, 220};
    const Color fills[] = {Color::hex(0x5f7fd1), tealDark, Color::hex(0x155e57)};
    const Color tops[] = {Color::hex(0x7d99e0), teal, green};
    // A layer outside 0 to 2 is pulled to the nearest end, so -1 draws layer 0 and 5 draws layer
    // 2, and the three tables are never read out of range.
    layer = layer < 0 ? 0 : layer > 2 ? 2 : layer;
    const int h = heights[layer];
    Image image(hillsWidth, h);
    VectorCanvas c(image);
    std::vector<Vec2> ridge;
    // The ridge swings around 45% of the height by at most 0.87 of amp. For layer 0, 300 high,
    // that is 135 plus or minus about 73, so it stays between rows 62 and 208 and inside the
    // picture.
    const float base = h * 0.45f;
    const float amp = h * 0.28f;
    // Height is subtracted because y grows downwards. The last point falls on the right edge only
    // if hillsWidth is a multiple of 8; the seam depends on that.
    for (int x = 0; x <= hillsWidth; x += 8) ridge.push_back({static_cast<float>(x), base - hillHeight(layer, static_cast<float>(x)) * amp});
    std::vector<Vec2> body = ridge;
    // The two bottom corners, right and then left, close the ridge into a solid shape. The ridge
    // itself is kept apart so that the rim is not drawn along the sides and bottom.
    body.push_back({static_cast<float>(hillsWidth), static_cast<float>(h)});
    body.push_back({0, static_cast<float>(h)});
    c.fillPolygon(body, Paint::linear({0, base - amp}, {0, static_cast<float>(h)}, tops[layer], fills[layer]));
    // A lit rim along the ridge; its ends stay inside the tile so the seam stays clean.
    c.strokePolyline(ridge, Color::white().withAlpha(0.22f), {.width = 6, .cap = LineCap::Butt});
    if (layer == 2) {
        // Grass tufts on the near hills, on whole-tile spacing.
        for (int i = 0; i < 16; ++i) {
            // The half step keeps the first and last tuft equally far from the tile's edges, so
            // none is cut by the seam.
            const float x = (i + 0.5f) * hillsWidth / 16.0f;
            // The tuft is sunk 10 pixels so that its foot is buried in the hill: its base ends 16
            // below the ridge height at its centre, while the tallest blade rises 8 above it.
            const float y = base - hillHeight(layer, x) * amp + 10;
            const Vec2 tuft[] = {{x - 10, y + 6}, {x - 4, y - 14}, {x, y + 2}, {x + 5, y - 18}, {x + 10, y + 6}};
            c.fillPolygon(tuft, greenDark);
        }
    }
    return image;
}

Image title(const Font& bold, std::string_view text) {
    constexpr float size = 110;
    const TextLayout layout = bold.layout(text, size, TextAlign::Center, 0);
    // The 60 extra pixels are a margin of 30 on each side, room for the outline and the shadow.
    // The same 60 comes off again for the box the text is centred in, so the two numbers must
    // change together.
    const int w = static_cast<int>(std::ceil(layout.size.x)) + 60;
    const int h = static_cast<int>(std::ceil(layout.size.y)) + 60;
    Image image(w, h);
    VectorCanvas c(image);
    const float box = static_cast<float>(w - 60);
    // A drop shadow, a thick ink outline from offset copies, then the face with a lit top half.
    c.drawText(bold, text, {30, 42}, size, Color::black().withAlpha(0.35f), TextAlign::Center, box);
    // Fifteen copies: dx takes -7, 0 and 7, and dy takes -7, -3, 1, 5 and 9. The outline thus
    // reaches 9 pixels down but only 7 up, which makes the letters look heavier at the foot.
    for (int dx = -7; dx <= 7; dx += 7)
        for (int dy = -7; dy <= 9; dy += 4)
            c.drawText(bold, text, {30.0f + dx, 30.0f + dy}, size, ink, TextAlign::Center, box);
    c.drawText(bold, text, {30, 30}, size, orange, TextAlign::Center, box);
    // The same text is drawn again in the same place under a clip, which recolours the letters
    // without moving them: pale above row 63, yellow down to row 98, orange below. The rows come
    // from the type size and not from the layout's height, so the bands suit a single line.
    c.save();
    c.clipRect(0, 0, w, static_cast<int>(30 + size * 0.62f));
    c.drawText(bold, text, {30, 30}, size, yellow, TextAlign::Center, box);
    c.restore();
    c.save();
    c.clipRect(0, 0, w, static_cast<int>(30 + size * 0.3f));
    c.drawText(bold, text, {30, 30}, size, Color::hex(0xfff3b0), TextAlign::Center, box);
    c.restore();
    return image;
}

Image burst() {
    constexpr int size = 720;
    Image image(size, size);
    VectorCanvas c(image);
    const Vec2 centre{size * 0.5f, size * 0.5f};
    for (int i = 0; i < 18; ++i) {
        const float a0 = i * 2 * pi / 18;
        // Rays start every 20 degrees and are 6 degrees wide. They reach 360 pixels, half the
        // picture, and their colour has faded to nothing there, so no hard edge shows.
        const float a1 = a0 + pi / 30;
        const Vec2 ray[] = {centre, centre + Vec2(std::cos(a0), std::sin(a0)) * 360.0f,
                            centre + Vec2(std::cos(a1), std::sin(a1)) * 360.0f};
        c.fillPolygon(ray, Paint::radial(centre, 360, yellow.withAlpha(0.35f), yellow.withAlpha(0)));
    }
    c.fillCircle(centre, 260, Paint::radial(centre, 260, Color::hex(0xfff3b0, 0.45f), yellow.withAlpha(0)));
    return image;
}

Image ribbon() {
    constexpr float w = 560, h = 96;
    Image image(static_cast<int>(w) + 20, static_cast<int>(h) + 20);
    VectorCanvas c(image);
    // Leaves room on the left and top for the outline, which would otherwise be cut at the
    // picture's edge.
    c.translate(10, 6);
    // Folded tails behind the band.
    const Vec2 tailL[] = {{0, 22}, {60, 22}, {60, h + 6}, {0, h + 6}, {22, h * 0.5f + 14}};
    const Vec2 tailR[] = {{w, 22}, {w - 60, 22}, {w - 60, h + 6}, {w, h + 6}, {w - 22, h * 0.5f + 14}};
    flat(c, tailL, pinkDark);
    flat(c, tailR, pinkDark);
    // Drawn after the tails so that it covers their inner ends: it starts at 36 and they reach 60,
    // an overlap of 24. It ends at 88, so they hang 14 pixels below it.
    flatRect(c, 36, 0, w - 72, h - 8, 22, pink, pinkDark);
    return image;
}

Image icon(Icon which) {
    constexpr int size = 150;
    Image image(size, size);
    VectorCanvas c(image);
    // The centre is 4 pixels above the picture's own, which makes room for the shadow: the disc
    // spans rows 7 to 135 and its shadow reaches 140 of 150.
    const Vec2 centre{75, 71};
    const Color fills[] = {teal, yellow, orange, green, pink, blue, blue, pink, blue, teal};
    const Color darks[] = {tealDark, orangeDark, orangeDark, greenDark, pinkDark, blueDark, blueDark, pinkDark, blueDark,
                           tealDark};
    // The enum's value picks the colours, so both tables must follow the order of Icon and gain an
    // entry with each new one.
    const int index = static_cast<int>(which);
    c.fillCircle(centre + Vec2(0, 5), 64, Color::black().withAlpha(0.3f));
    c.fillCircle(centre, 64, Paint::linear({0, 8}, {0, 136}, fills[index], darks[index]));
    c.fillEllipse(centre + Vec2(0, -30), {42, 20}, Color::white().withAlpha(0.25f));
    c.strokeCircle(centre, 64, ink, outline);
    switch (which) {
    case Icon::Share: {
        const Vec2 a = centre + Vec2(-22, 0), b = centre + Vec2(22, -24), d = centre + Vec2(22, 24);
        // Both ink lines come before both white ones; otherwise the second line's ink would cut
        // across the first where they meet. Widths of 14 and 7 leave a rim of 3.5 on each side.
        c.drawLine(a, b, ink, 14);
        c.drawLine(a, d, ink, 14);
        c.drawLine(a, b, Color::white(), 7);
        c.drawLine(a, d, Color::white(), 7);
        for (Vec2 p : {a, b, d}) {
            c.fillCircle(p, 15, Color::white());
            c.strokeCircle(p, 15, ink, 4);
        }
        break;
    }
    case Icon::Rate: {
        const auto points = art_shapes::starPoints(centre + Vec2(0, 3), 42, 19);
        c.fillPolygon(points, Color::white());
        c.strokePolygon(points, ink, {.width = 4, .join = LineJoin::Round});
        break;
    }
    case Icon::More:
        for (int i = 0; i < 4; ++i) {
            // The remainder gives the column and the quotient the row, so i = 3 is the lower right
            // tile. Steps of 38 with tiles of 30 leave gaps of 8, and the block runs from -34 to
            // +34 around the centre.
            const float x = centre.x - 34 + (i % 2) * 38, y = centre.y - 34 + (i / 2) * 38;
            c.fillRoundedRect(x, y, 30, 30, 8, Color::white());
            c.strokeRoundedRect(x, y, 30, 30, 8, ink, 4);
        }
        break;
    case Icon::Menu:
        for (int i = 0; i < 3; ++i) {
            const float y = centre.y - 30 + i * 24;
            c.fillRoundedRect(centre.x - 36, y, 72, 14, 7, Color::white());
            c.strokeRoundedRect(centre.x - 36, y, 72, 14, 7, ink, 4);
        }
        break;
    case Icon::Back: {
        c.strokeArc(centre + Vec2(6, 6), 28, -90, 200, ink, 18, LineCap::Round);
        c.strokeArc(centre + Vec2(6, 6), 28, -90, 200, Color::white(), 9, LineCap::Round);
        const Vec2 head[] = {centre + Vec2(-12, -48), centre + Vec2(-12, -8), centre + Vec2(-40, -28)};
        c.fillPolygon(head, Color::white());
        c.strokePolygon(head, ink, {.width = 4, .join = LineJoin::Round});
        break;
    }
    case Icon::Left:
    case Icon::Right: arrowGlyph(c, centre, 70, which == Icon::Right); break;
    case Icon::Exit: {
        // A door standing open, the way out.
        c.fillRoundedRect(centre.x - 30, centre.y - 38, 50, 78, 6, ink);
        c.fillRoundedRect(centre.x - 25, centre.y - 33, 40, 68, 4, Color::hex(0xffe6a8));
        // The leaf's free edge is 10 pixels lower than its hinged edge, which makes it look swung
        // open. It covers the left part of the doorway and leaves the warm strip at the right in
        // view.
        const Vec2 leaf[] = {centre + Vec2(-30, -38), centre + Vec2(2, -28), centre + Vec2(2, 50), centre + Vec2(-30, 40)};
        c.fillPolygon(leaf, Color::white());
        c.strokePolygon(leaf, ink, {.width = 4, .join = LineJoin::Round});
        c.fillCircle(centre + Vec2(-6, 8), 4.5f, ink);
        const Vec2 arrow[] = {centre + Vec2(26, -14), centre + Vec2(44, 0), centre + Vec2(26, 14)};
        c.drawLine(centre + Vec2(12, 0), centre + Vec2(32, 0), ink, 14);
        c.drawLine(centre + Vec2(12, 0), centre + Vec2(32, 0), Color::white(), 6);
        // The head is painted over the shaft's end: the shaft runs to 32 and the head starts at
        // 26, so no gap shows between them.
        c.fillPolygon(arrow, Color::white());
        c.strokePolygon(arrow, ink, {.width = 4, .join = LineJoin::Round});
        break;
    }
    case Icon::Info:
        c.fillCircle(centre + Vec2(0, -30), 11, Color::white());
        c.strokeCircle(centre + Vec2(0, -30), 11, ink, 4);
        c.fillRoundedRect(centre.x - 10, centre.y - 12, 20, 52, 6, Color::white());
        c.strokeRoundedRect(centre.x - 10, centre.y - 12, 20, 52, 6, ink, 4);
        break;
    case Icon::Games: {
        // A gamepad.
        c.fillRoundedRect(centre.x - 46, centre.y - 22, 92, 48, 24, Color::white());
        c.strokeRoundedRect(centre.x - 46, centre.y - 22, 92, 48, 24, ink, 4);
        // The two bars share one centre, 21 left of and 2 below the icon's, and so form an even
        // cross.
        c.fillRect(centre.x - 32, centre.y - 2, 22, 8, ink);
        c.fillRect(centre.x - 25, centre.y - 9, 8, 22, ink);
        c.fillCircle(centre + Vec2(20, -4), 6, pink);
        c.fillCircle(centre + Vec2(32, 8), 6, blue);
        break;
    }
    }
    return image;
}

Image hexagon() {
    Image image(64, 64);
    VectorCanvas c(image);
    std::vector<Vec2> points;
    // Corners are 60 degrees apart, starting at the right, so the hexagon stands on a flat side. A
    // radius of 26 leaves 6 pixels to the edge for the outline.
    for (int i = 0; i < 6; ++i) points.push_back(Vec2(32, 32) + Vec2(std::cos(i * pi / 3), std::sin(i * pi / 3)) * 26.0f);
    c.fillPolygon(points, Color::white().withAlpha(0.35f));
    c.strokePolygon(points, Color::white(), {.width = 5, .join = LineJoin::Round});
    return image;
}

Image holderFrame() {
    constexpr float w = 300, h = 210;
    Image image(static_cast<int>(w) + 12, static_cast<int>(h) + 16);
    VectorCanvas c(image);
    c.translate(6, 4);
    c.fillRoundedRect(0, 6, w, h, 28, Color::black().withAlpha(0.3f));
    c.fillRoundedRect(0, 0, w, h, 28, Paint::linear({0, 0}, {0, h}, paper, Color::hex(0xd9d2c5)));
    // The dark window keeps 12 pixels from the top and sides but ends at row 166 of 210, which
    // leaves a strip of 44 free below it.
    c.fillRoundedRect(12, 12, w - 24, h - 56, 18, Paint::radial({w * 0.5f, h * 0.4f}, w * 0.5f, Color::hex(0x3d4a6b), night));
    c.strokeRoundedRect(0, 0, w, h, 28, ink, outline);
    return image;
}

Image corner() {
    constexpr int size = 260;
    Image image(size, size);
    VectorCanvas c(image);
    const Vec2 origin{0, static_cast<float>(size)};  // the lower-left corner of the picture
    for (int i = 0; i < 6; ++i) {
        // Rays start 15 degrees apart from straight up and are 7.5 wide. The last one ends 7.5
        // degrees short of level, so all six stay in the quarter turn the picture can show.
        const float a0 = -pi / 2 + i * pi / 12, a1 = a0 + pi / 24;
        const Vec2 ray[] = {origin, origin + Vec2(std::cos(a0), std::sin(a0)) * 250.0f,
                            origin + Vec2(std::cos(a1), std::sin(a1)) * 250.0f};
        c.fillPolygon(ray, yellow.withAlpha(0.25f));
    }
    c.fillPie(origin, 120, -90, 90, orange);
    // The smaller disc is painted over the larger one, which leaves an orange ring 36 pixels wide.
    c.fillPie(origin, 84, -90, 90, yellow);
    c.strokeArc(origin, 120, -90, 90, ink, outline);
    c.strokeArc(origin, 84, -90, 90, ink, 4);
    for (int i = 0; i < 3; ++i) {
        // The dots sit at 67.5, 45 and 22.5 degrees above level, evenly spread between the two
        // edges. At 160 from the corner they clear the ring, which ends at 120.
        const float a = -pi / 2 + (i + 1) * pi / 8;
        c.fillCircle(origin + Vec2(std::cos(a), std::sin(a)) * 160.0f, 12, pink);
        c.strokeCircle(origin + Vec2(std::cos(a), std::sin(a)) * 160.0f, 12, ink, 4);
    }
    return image;
}

}  // namespace content::splash_art
