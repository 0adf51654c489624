// Indoor scenes: a kitchen table with a fruit bowl, a toy shop's shelves.
#include <cmath>

#include "content/jigsaw/jigsaw_pictures_kit.h"
#include "content/jigsaw/jigsaw_pictures_motifs.h"
#include "content/jigsaw/jigsaw_pictures_painters.h"

namespace content::jigsaw_pictures::painters {
namespace {

using namespace kit;
using namespace motifs;
using rt::Color;
using rt::Paint;
using rt::Vec2;

// Belongs to the indoor scenes alone. The garden scenes have an `ink` of another shade, and the
// unnamed namespaces keep the two apart.
constexpr Color ink = Color::hex(0x2a2233);

// A round fruit shaded from the upper left, with a highlight.
void roundFruit(rt::VectorCanvas& c, Vec2 at, float r, Color colour) {
    // A slightly larger dark disc under the fruit serves as its outline. The margin is a fixed
    // 2.5, so a grape of radius 15 and a fruit of 70 get the same line.
    c.fillCircle(at, r + 2.5f, shade(colour, -0.55f));
    // The one-value Vec2 shifts the light by the same amount left and up. The farthest rim point
    // is then about 1.495 r from the gradient's centre, so a radius of 1.5 r reaches its darkest
    // colour just at the lower right.
    c.fillCircle(at, r, Paint::radial(at - Vec2(r * 0.35f), r * 1.5f, shade(colour, 0.35f), shade(colour, -0.3f)));
    c.fillEllipse(at - Vec2(r * 0.38f, r * 0.45f), {r * 0.22f, r * 0.13f}, Color::white().withAlpha(0.55f));
}

// The leaf is drawn along positive x from its base and then turned, clockwise for positive angles
// because y points down. So 0 points right and -90 straight up.
void leaf(rt::VectorCanvas& c, Vec2 base, float len, float angleDegrees, Color colour) {
    c.save();
    c.translate(base);
    c.rotateDegrees(angleDegrees);
    rt::VectorPath shape;
    // A quadratic goes only halfway to its handle, so handles at 0.35 of the length give a leaf
    // 0.35 as wide as it is long, half on each side.
    shape.moveTo({0, 0}).quadTo({len * 0.5f, -len * 0.35f}, {len, 0}).quadTo({len * 0.5f, len * 0.35f}, {0, 0});
    c.fill(shape, colour);
    c.stroke(shape, shade(colour, -0.45f), {1.8f, rt::LineCap::Round, rt::LineJoin::Round});
    c.drawLine({len * 0.1f, 0}, {len * 0.85f, 0}, shade(colour, -0.3f), 1.5f);
    c.restore();
}

// `foot` is the point on the shelf below the middle. The ears reach 1.08 s above it, so a bear of
// s 190 needs about 205 of free height.
void teddy(rt::VectorCanvas& c, Vec2 foot, float s, Color fur) {
    const Color dark = shade(fur, -0.35f);
    c.fillEllipse({foot.x, foot.y - s * 0.35f}, {s * 0.33f, s * 0.35f}, fur);
    c.fillEllipse({foot.x, foot.y - s * 0.3f}, {s * 0.18f, s * 0.22f}, shade(fur, 0.3f));
    // Feet, arms and ears are mirrored in one pass. It must run before the head, which covers the
    // inner edges of the ears.
    for (float side : {-1.0f, 1.0f}) {
        c.fillCircle({foot.x + side * s * 0.25f, foot.y - s * 0.06f}, s * 0.13f, fur);
        c.fillCircle({foot.x + side * s * 0.34f, foot.y - s * 0.42f}, s * 0.1f, fur);
        c.fillCircle({foot.x + side * s * 0.2f, foot.y - s * 0.98f}, s * 0.1f, fur);
        c.fillCircle({foot.x + side * s * 0.2f, foot.y - s * 0.98f}, s * 0.05f, dark);
    }
    c.fillCircle({foot.x, foot.y - s * 0.8f}, s * 0.24f, fur);
    c.fillEllipse({foot.x, foot.y - s * 0.72f}, {s * 0.1f, s * 0.07f}, shade(fur, 0.35f));
    c.fillCircle({foot.x, foot.y - s * 0.75f}, s * 0.035f, Color::hex(0x2a1a10));
    for (float side : {-1.0f, 1.0f}) c.fillCircle({foot.x + side * s * 0.09f, foot.y - s * 0.85f}, s * 0.03f, Color::hex(0x1a1a1a));
    // The corners are deliberately listed crosswise: upper left, lower right, upper right, lower
    // left. The outline crosses in the middle and gives two triangles, where walking round the
    // corners would give a plain rectangle.
    const Vec2 bow[] = {{foot.x - s * 0.12f, foot.y - s * 0.62f}, {foot.x + s * 0.12f, foot.y - s * 0.55f},
                        {foot.x + s * 0.12f, foot.y - s * 0.62f}, {foot.x - s * 0.12f, foot.y - s * 0.55f}};
    c.fillPolygon(bow, Color::hex(0xe63946));
}

// The wheels' centres are 0.12 s up with a radius of 0.12 s, so they rest exactly on `foot`. The
// cabin reaches 0.04 s down into the body, which closes the joint between them.
void toyCar(rt::VectorCanvas& c, Vec2 foot, float s, Color body) {
    c.fillRoundedRect(foot.x - s * 0.5f, foot.y - s * 0.38f, s, s * 0.24f, s * 0.08f, body);
    c.fillRoundedRect(foot.x - s * 0.28f, foot.y - s * 0.58f, s * 0.5f, s * 0.24f, {s * 0.1f, s * 0.1f, 0, 0}, body);
    c.fillRect(foot.x - s * 0.22f, foot.y - s * 0.53f, s * 0.17f, s * 0.15f, Color::hex(0xbfe6ff));
    c.fillRect(foot.x - s * 0.01f, foot.y - s * 0.53f, s * 0.17f, s * 0.15f, Color::hex(0xbfe6ff));
    c.strokeRoundedRect(foot.x - s * 0.5f, foot.y - s * 0.38f, s, s * 0.24f, s * 0.08f, ink, 2);
    for (float k : {-0.3f, 0.3f}) {
        c.fillCircle({foot.x + k * s, foot.y - s * 0.12f}, s * 0.12f, Color::hex(0x2a2a34));
        c.fillCircle({foot.x + k * s, foot.y - s * 0.12f}, s * 0.05f, Color::hex(0xd0d0d8));
    }
}

// The legs come first so that the torso overlaps their tops by 0.02 s. With the antenna ball the
// robot is 1.11 s tall: 222 for s 200.
void robot(rt::VectorCanvas& c, Vec2 foot, float s, Color body) {
    c.fillRect(foot.x - s * 0.18f, foot.y - s * 0.2f, s * 0.12f, s * 0.2f, shade(body, -0.2f));
    c.fillRect(foot.x + s * 0.06f, foot.y - s * 0.2f, s * 0.12f, s * 0.2f, shade(body, -0.2f));
    c.fillRoundedRect(foot.x - s * 0.26f, foot.y - s * 0.6f, s * 0.52f, s * 0.42f, s * 0.05f, body);
    c.fillRect(foot.x - s * 0.14f, foot.y - s * 0.5f, s * 0.28f, s * 0.16f, Color::hex(0x2a2a34));
    for (int i = 0; i < 3; ++i) c.fillCircle({foot.x - s * 0.08f + i * s * 0.08f, foot.y - s * 0.42f}, s * 0.025f, hsv(i * 110.0f, 0.8f, 1.0f));
    c.fillRoundedRect(foot.x - s * 0.2f, foot.y - s * 0.92f, s * 0.4f, s * 0.3f, s * 0.06f, shade(body, 0.15f));
    for (float side : {-1.0f, 1.0f}) {
        c.fillCircle({foot.x + side * s * 0.09f, foot.y - s * 0.8f}, s * 0.05f, Color::hex(0xfff07a));
        c.fillRect(foot.x + side * s * 0.3f - s * 0.05f, foot.y - s * 0.56f, s * 0.1f, s * 0.3f, shade(body, -0.1f));
    }
    c.drawLine({foot.x, foot.y - s * 0.92f}, {foot.x, foot.y - s * 1.05f}, ink, 2.5f);
    c.fillCircle({foot.x, foot.y - s * 1.07f}, s * 0.04f, Color::hex(0xff4d4d));
}

}  // namespace

// Depth comes from the order of painting: wall and window, shelf and counter, cloth, pineapple,
// bowl with fruit, then the loose berries in front.
void fruitBowl(rt::Image& image) {
    DesignCanvas c(image);
    // The kitchen wall: soft tiles, a window with a curtain.
    c.fillRect(0, 0, span, 600, Paint::linear({0, 0}, {0, 600}, Color::hex(0xfff3dc), Color::hex(0xf6dcb4)));
    // Odd rows are shifted by half a tile, like brickwork. The tiles are outlines only, so the
    // wall's gradient shows through.
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 10; ++i) c.strokeRect(i * 100.0f + (j % 2) * 50 - 50, j * 100.0f, 100, 100, Color::hex(0xe8c898), 2);
    c.fillRect(600, 60, 320, 300, Paint::linear({600, 60}, {600, 360}, Color::hex(0x8ad0ff), Color::hex(0xd8f2ff)));
    cloud(c, {700, 140}, 110, Color::white(), 631);
    roundTree(c, {860, 360}, 160, Color::hex(0x5fbf5a), 632);
    // Frame and bars come after the cloud and the tree, so the view appears to lie behind them and
    // anything near the edge is covered by the frame.
    c.strokeRect(600, 60, 320, 300, Color::hex(0xffffff), 14);
    c.drawLine({760, 60}, {760, 360}, Color::white(), 10);
    c.drawLine({600, 210}, {920, 210}, Color::white(), 10);
    for (int k = 0; k < 2; ++k) {
        const float x0 = k ? 880.0f : 570.0f;
        rt::VectorPath curtain;
        curtain.moveTo({x0, 40}).lineTo({x0 + 70, 40}).quadTo({x0 + (k ? 20.0f : 50.0f), 200}, {x0 + (k ? 60.0f : 10.0f), 380}).lineTo({x0, 380}).close();
        c.fill(curtain, Color::hex(0xff7a8a));
        for (int i = 0; i < 5; ++i) c.fillCircle({x0 + 15 + (i % 2) * 25.0f, 80.0f + i * 60}, 6, Color::white());
    }
    // Painted after the curtains so that the rod, y 30 to 44, covers their top edges at 40.
    c.fillRect(560, 30, 400, 14, Color::hex(0x8a5a3a));
    // A shelf with jars.
    c.fillRect(60, 200, 420, 20, Color::hex(0xa06a3e));
    const Color jars[] = {Color::hex(0xff9f1c), Color::hex(0xe63946), Color::hex(0x7ae582), Color::hex(0x8a5cff)};
    for (int i = 0; i < 4; ++i) {
        const float x = 80 + i * 100.0f, h = 80.0f + (i % 2) * 30;
        c.fillRoundedRect(x, 200 - h, 70, h, 10, Color::hex(0xe8f4ff).withAlpha(0.85f));
        // The contents fill the lower 70 percent of the jar and stop 6 short of the shelf, leaving
        // a glass floor. For h 80 they run from y 144 to 194 in a jar from 120 to 200.
        c.fillRoundedRect(x + 6, 200 - h * 0.7f, 58, h * 0.7f - 6, 8, jars[i]);
        // The lid is 16 high but starts 14 above the jar, so it overlaps the glass by 2 and leaves
        // no gap.
        c.fillRect(x - 4, 200 - h - 14, 78, 16, hsv(i * 90.0f, 0.5f, 0.8f));
        c.fillRect(x + 14, 200 - h * 0.5f, 42, 22, Color::white());
    }
    // A teapot on the counter and a clock on the wall.
    const Vec2 pot = {110, 500};
    rt::VectorPath spout;
    spout.moveTo(pot + Vec2(50, 10)).quadTo(pot + Vec2(100, 0), pot + Vec2(110, -50));
    c.stroke(spout, Color::hex(0x2ec4b6), {16, rt::LineCap::Round});
    // Starting at 90, straight down, and sweeping 180 clockwise goes round the left side, which
    // makes this the handle. Spout and handle precede the pot's body so that it covers where they
    // join.
    c.strokeArc(pot - Vec2(60, 0), 30, 90, 180, Color::hex(0x2ec4b6), 12);
    c.fillEllipse(pot, {70, 58}, Paint::radial(pot - Vec2(20, 20), 90, Color::hex(0x7ae8dc), Color::hex(0x1a9a8e)));
    c.fillEllipse(pot - Vec2(0, 55), {34, 10}, Color::hex(0x1a9a8e));
    c.fillCircle(pot - Vec2(0, 68), 9, Color::hex(0xffd23f));
    flower(c, pot + Vec2(0, 5), 24, 6, Color::hex(0xffffff), Color::hex(0xff5d8f));
    c.fillRect(20, 556, 200, 10, Color::hex(0xa06a3e));
    const Vec2 clock = {880, 470};
    c.fillCircle(clock, 62, Color::hex(0xe63946));
    c.fillCircle(clock, 50, Color::hex(0xfffaf0));
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 12;
        // Marks are 30 degrees apart starting at the right, so multiples of 3 fall on the quarter
        // hours and get the larger dots.
        c.fillCircle(clock + 40.0f * Vec2(std::cos(a), std::sin(a)), i % 3 == 0 ? 4.5f : 2.5f, ink);
    }
    c.drawLine(clock, clock + Vec2(0, -34), ink, 5);
    c.drawLine(clock, clock + Vec2(24, 10), ink, 5);
    c.fillCircle(clock, 6, Color::hex(0xe63946));
    // The table with a gingham cloth, rows narrowing away from us.
    c.fillRect(0, 560, span, 440, Color::hex(0xffffff));
    for (int row = 0; row < 10; ++row) {
        // The exponent 1.3 makes rows deeper towards the viewer: the first is about 22 high and
        // the last about 56. At row 10 the power is 1, so the cloth ends exactly at 560 + 440.
        const float y0 = 560 + 440 * std::pow(static_cast<float>(row) / 10, 1.3f);
        const float y1 = 560 + 440 * std::pow(static_cast<float>(row + 1) / 10, 1.3f);
        // Starts left of the picture and ends right of it because the far edge is squeezed towards
        // x 500. There the columns still run from -186 to 1046.
        for (int col = -6; col < 16; ++col) {
            // Width grows from 0.7 at the far edge to 1 at the near one. A row's `spread1` equals
            // the next row's `spread0`, so the cells join without gaps.
            const float spread0 = 0.7f + 0.3f * (y0 - 560) / 440, spread1 = 0.7f + 0.3f * (y1 - 560) / 440;
            const float xa = 500 + (col * 80.0f - 500) * spread0, xb = 500 + ((col + 1) * 80.0f - 500) * spread0;
            const float xc = 500 + ((col + 1) * 80.0f - 500) * spread1, xd = 500 + (col * 80.0f - 500) * spread1;
            // Counts how many of the two crossing stripes cover the cell: 0 stays white, 1 is
            // pink, 2 is red. Row 0, column 1 gives 0 and row 1, column 0 gives 2. Comparing with
            // 0 matters because col % 2 is -1 for negative odd columns.
            const int tone = (row % 2) + (col % 2 == 0 ? 1 : 0);
            if (tone == 0) continue;
            const Vec2 cell[] = {{xa, y0}, {xb, y0}, {xc, y1}, {xd, y1}};
            c.fillPolygon(cell, tone == 2 ? Color::hex(0xd62839) : Color::hex(0xf08a98));
        }
    }
    // A pineapple behind the bowl.
    const Vec2 pine = {300, 470};
    // Seven leaves fan from -144 to -36 degrees round straight up. Their shared base lies inside
    // the fruit's outline, so painting the fruit next hides it.
    for (int i = 0; i < 7; ++i) leaf(c, pine + Vec2(0, -70), 110, -90 + (i - 3) * 18.0f, Color::hex(0x4a9a3a));
    c.fillEllipse(pine, {70, 95}, Color::hex(0xe8a030));
    // Its scales: little crosses on a diamond lattice inside the fruit.
    for (float dy = -84; dy <= 84; dy += 21) {
        // The row number (dy + 84) / 21 runs from 0 to 8, and odd rows move half a step to the
        // right, which turns the grid into diamonds.
        for (float dx = -63 + (static_cast<int>((dy + 84) / 21) % 2 ? 10.5f : 0.0f); dx <= 63; dx += 21) {
            // Tests against an ellipse somewhat smaller than the fruit, so the crosses' arms stay
            // off its edge. The first and last rows drop out entirely: 84² / 90² is already 0.87.
            // At dy 63 about 39 remains to either side.
            if ((dx * dx) / (66.0f * 66.0f) + (dy * dy) / (90.0f * 90.0f) > 0.85f) continue;
            const Vec2 p = pine + Vec2(dx, dy);
            c.drawLine(p - Vec2(6, 6), p + Vec2(6, 6), Color::hex(0xb07018), 2.5f);
            c.drawLine(p + Vec2(-6, 6), p + Vec2(6, -6), Color::hex(0xb07018), 2.5f);
        }
    }
    // The bowl's back rim, the fruit, then the bowl's front.
    const Vec2 bowl = {500, 700};
    // Fruit must be painted between this ellipse and the bowl's body: it then covers the inside
    // and is itself cut off by the front wall.
    c.fillEllipse(bowl, {300, 60}, Color::hex(0x2a6a9a));
    for (int i = 0; i < 5; ++i) {
        rt::VectorPath banana;
        const Vec2 b0 = {330.0f + i * 8, 610.0f - i * 12};
        // Two curves between the same ends, the outer handle raised more than the inner one, leave
        // a crescent between them. Each banana is moved 8 right and 12 up from the last.
        banana.moveTo(b0).quadTo({b0.x + 120, b0.y - 110}, {b0.x + 260, b0.y - 40}).quadTo({b0.x + 130, b0.y - 70}, b0).close();
        c.fill(banana, Paint::linear(b0, {b0.x + 260, b0.y}, Color::hex(0xffe066), Color::hex(0xf2c230)));
        c.stroke(banana, Color::hex(0x8a6a10), {2.5f, rt::LineCap::Round, rt::LineJoin::Round});
    }
    // Grapes: a bunch of small purple spheres.
    Rng grape(633);
    for (int i = 0; i < 26; ++i) {
        // The integer division happens before the cast, so this is a whole row number from 0 to 5.
        // The last row holds a single grape, number 25, which gives the bunch its tip.
        const float row = static_cast<float>(i / 5);
        // Neighbours are 24 apart with a radius of 15, so they overlap even before the jitter.
        // Each row moves 6 left and 22 down.
        roundFruit(c, {680 + (i % 5) * 24.0f - row * 6 + grape.range(-4.0f, 4.0f), 560 + row * 22}, 15, Color::hex(0x7a3a9a));
    }
    leaf(c, {720, 550}, 70, -120, Color::hex(0x5aa83a));
    roundFruit(c, {380, 640}, 70, Color::hex(0xe63946));
    c.drawLine({380, 575}, {390, 545}, Color::hex(0x6a4020), 6);
    leaf(c, {390, 555}, 50, -30, Color::hex(0x5aa83a));
    roundFruit(c, {520, 620}, 75, Color::hex(0xff9f1c));
    for (int i = 0; i < 12; ++i) c.fillCircle({480.0f + (i % 4) * 25, 590.0f + (i / 4) * 25}, 2, Color::hex(0xd07a10));
    roundFruit(c, {650, 650}, 62, Color::hex(0x8ac926));
    c.drawLine({650, 592}, {655, 565}, Color::hex(0x6a4020), 5);
    c.fillEllipse({300, 680}, {60, 40}, Color::hex(0xffe45a));
    c.fillEllipse({285, 668}, {20, 8}, Color::white().withAlpha(0.5f));
    // The bowl's body, patterned.
    rt::VectorPath body;
    // The corners at x 200 and 800 are the ends of the rim ellipse, 500 plus and minus 300.
    // Centre, radii and this path have to change together.
    body.moveTo({200, 700}).cubicTo({220, 860}, {780, 860}, {800, 700}).close();
    c.fill(body, Paint::linear({200, 700}, {800, 860}, Color::hex(0x3a8ac0), Color::hex(0x1a4a7a)));
    c.stroke(body, ink, {3, rt::LineCap::Round, rt::LineJoin::Round});
    for (int i = 0; i < 9; ++i) {
        const float x = 250 + i * 62.0f;
        const float y = 760 + 20 * std::sin(static_cast<float>(i));
        flower(c, {x, y}, 20, 6, Color::hex(0xffffff), Color::hex(0xffd23f), i * 10.0f);
    }
    c.strokeEllipse(bowl, {300, 60}, Color::hex(0xe8f4ff), 6);
    c.fillRoundedRect(430, 830, 140, 30, 10, Color::hex(0x1a4a7a));
    // Strawberries and cherries on the cloth.
    auto strawberry = [&](Vec2 at, float s) {
        rt::VectorPath berry;
        // The second handle coincides with the end of the curve, so the sides run into a point at
        // the bottom instead of rounding off. Closing the path leaves a flat top, which the leaves
        // cover.
        berry.moveTo({at.x - s, at.y - s * 0.6f}).cubicTo({at.x - s, at.y + s * 0.6f}, {at.x, at.y + s * 1.3f}, {at.x, at.y + s * 1.3f})
            .cubicTo({at.x, at.y + s * 1.3f}, {at.x + s, at.y + s * 0.6f}, {at.x + s, at.y - s * 0.6f}).close();
        c.fill(berry, Color::hex(0xe8203a));
        c.stroke(berry, Color::hex(0x7a0a1a), {2});
        // The remainders scatter the seeds without a random generator: k = 0 lands at -0.72 s, 0
        // and k = 1 at 0.6 s, 0.8 s. The pattern is the same in all three berries.
        for (int k = 0; k < 7; ++k) c.fillEllipse({at.x + ((k * 37) % 13 - 6) * s * 0.12f, at.y + ((k * 17) % 9) * s * 0.1f}, {2, 3}, Color::hex(0xffe066));
        // Five leaves at 45 degree steps from -180 to 0 fan over the upper half.
        for (int k = 0; k < 5; ++k) leaf(c, {at.x, at.y - s * 0.6f}, s * 0.7f, -180 + k * 45.0f, Color::hex(0x3a9a3a));
    };
    strawberry({160, 880}, 36);
    strawberry({860, 900}, 40);
    strawberry({760, 960}, 30);
    for (int k = 0; k < 2; ++k) {
        const Vec2 cherry = {230.0f + k * 40, 960.0f - k * 10};
        // Both stems end at the same point, where the leaf painted after the loop hides the join.
        // The fruit covers the lower end.
        c.drawLine(cherry, {260, 880}, Color::hex(0x4a7a2a), 4);
        roundFruit(c, cherry, 24, Color::hex(0xb0102a));
    }
    leaf(c, {260, 880}, 50, -20, Color::hex(0x5aa83a));
}

void toyShop(rt::Image& image) {
    DesignCanvas c(image);
    c.fillRect(0, 0, span, span, Paint::linear({0, 0}, {span, span}, Color::hex(0xfff0d8), Color::hex(0xf8d8b0)));
    // Bunting across the top.
    rt::VectorPath line;
    line.moveTo({0, 40}).quadTo({250, 90}, {500, 40}).quadTo({750, 90}, {1000, 40});
    c.stroke(line, ink, {2});
    for (int i = 0; i < 20; ++i) {
        // Ten flags per swag, with 0.05 added so that they sit mid-slot and none lands on the
        // points where the line is pinned.
        const float t = static_cast<float>(i % 10) / 10 + 0.05f;
        // This is the bunting's own curve: with its ends at 40 and its handle at 90, the line's
        // height is 40 + 100 t (1 - t) and x is linear in t. The flags hang exactly on it, 25 down
        // in the middle, so a change to the line must be repeated here.
        const float x = (i < 10 ? 0 : 500) + t * 500, y = 40 + 4 * t * (1 - t) * 25;
        const Vec2 flag[] = {{x - 18, y}, {x + 18, y}, {x, y + 40}};
        c.fillPolygon(flag, hsv(i * 36.0f, 0.7f, 0.95f));
    }
    // Three shelves, each with a row of different toys.
    const float shelves[] = {330, 620, 910};
    for (float y : shelves) {
        c.fillRect(0, y, span, 28, Paint::linear({0, y}, {0, y + 28}, Color::hex(0xb07a4a), Color::hex(0x7a4a24)));
        c.fillRect(0, y + 28, span, 8, Color::hex(0x5a341a).withAlpha(0.4f));
    }
    // Top shelf: teddies, a robot, a rocket, a drum.
    teddy(c, {110, 330}, 190, Color::hex(0xc88a50));
    teddy(c, {300, 330}, 150, Color::hex(0xf0c0d0));
    robot(c, {470, 330}, 200, Color::hex(0x7ab8e0));
    c.save();
    // The rocket is drawn with its base at the origin, standing on the shelf. The fins come first
    // and the body overlaps their upper part.
    c.translate(640, 330);
    const Vec2 fins[] = {{-40, 0}, {-25, -60}, {25, -60}, {40, 0}};
    c.fillPolygon(fins, Color::hex(0xe63946));
    c.fillRoundedRect(-25, -220, 50, 190, {25, 25, 6, 6}, Color::hex(0xf1faee));
    c.fillCircle({0, -150}, 14, Color::hex(0x3a86ff));
    c.strokeRoundedRect(-25, -220, 50, 190, {25, 25, 6, 6}, ink, 2.5f);
    c.restore();
    c.fillRect(760, 230, 180, 100, Color::hex(0xe63946));
    for (int i = 0; i < 7; ++i) c.drawLine({760 + i * 30.0f, 230}, {775 + i * 30.0f, 330}, Color::hex(0xffe066), 4);
    c.fillEllipse({850, 230}, {90, 22}, Color::hex(0xf4f0e8));
    c.strokeEllipse({850, 230}, {90, 22}, ink, 3);
    c.drawLine({800, 200}, {870, 150}, Color::hex(0x8a5a2a), 6);
    c.fillCircle({870, 150}, 10, Color::hex(0xffd23f));
    // Middle shelf: letter blocks, balls, a toy car, a spinning top.
    for (int i = 0; i < 6; ++i) {
        // Blocks 0 to 2 form the lower row and 3 to 5 the upper, 80 higher and shifted by half a
        // block. Block 4 lands at x 160, y 460.
        const float x = 40 + (i % 3) * 80.0f + (i / 3) * 40, y = 620 - 80 - (i / 3) * 80.0f;
        const Color face = hsv(i * 60.0f, 0.7f, 0.95f);
        c.fillRect(x, y, 78, 78, face);
        c.strokeRect(x, y, 78, 78, ink, 3);
        c.strokeRect(x + 10, y + 10, 58, 58, shade(face, 0.5f), 4);
        // Each block shows a shape instead of a letter.
        if (i % 3 == 0) c.fillCircle({x + 39, y + 39}, 18, Color::white());
        else if (i % 3 == 1) star(c, {x + 39, y + 39}, 22, 9, 5, Color::white());
        else regularPolygon(c, {x + 39, y + 42}, 22, 3, Color::white());
    }
    for (int i = 0; i < 3; ++i) {
        // The centre rises by 5 per ball just as the radius grows from 40 to 50, so the balls all
        // touch the shelf at y 620.
        const Vec2 ball = {400.0f + i * 90, 620.0f - 40 - i * 5};
        c.fillCircle(ball, 40 + i * 5.0f, hsv(200 + i * 70.0f, 0.7f, 0.95f));
        discBand(c, ball, 40 + i * 5.0f, ball.y - 10, ball.y + 10, Color::white());
        c.strokeCircle(ball, 40 + i * 5.0f, ink, 2.5f);
    }
    toyCar(c, {760, 620}, 170, Color::hex(0x2ec4b6));
    const Vec2 top[] = {{900, 620}, {850, 560}, {900, 500}, {950, 560}};
    c.fillPolygon(top, Color::hex(0xff8c42));
    c.drawLine({900, 500}, {900, 470}, ink, 5);
    c.drawLine({855, 560}, {945, 560}, Color::hex(0xffe066), 8);
    // Bottom shelf: a train, a rubber duck, a xylophone, a doll.
    const Color wagons[] = {Color::hex(0xe63946), Color::hex(0x3a86ff), Color::hex(0x8ac926)};
    for (int i = 0; i < 3; ++i) {
        const float x = 40 + i * 110.0f;
        c.fillRoundedRect(x, 910 - 100, 100, 70, 8, wagons[i]);
        c.strokeRoundedRect(x, 910 - 100, 100, 70, 8, ink, 2.5f);
        // The wheels are placed symmetrically, 22 in from either end of a 100 wide wagon, and
        // painted over its lower edge.
        for (float wx : {x + 22.0f, x + 78.0f}) {
            c.fillCircle({wx, 910 - 22}, 20, Color::hex(0x2a2a34));
            c.fillCircle({wx, 910 - 22}, 8, Color::hex(0xffd23f));
        }
    }
    c.fillRect(70, 910 - 150, 30, 50, Color::hex(0x2a2a34));
    const Vec2 duck = {450, 870};
    c.fillEllipse(duck, {60, 38}, Color::hex(0xffd23f));
    c.fillCircle(duck + Vec2(30, -45), 30, Color::hex(0xffd23f));
    const Vec2 beak[] = {duck + Vec2(55, -50), duck + Vec2(85, -40), duck + Vec2(55, -32)};
    c.fillPolygon(beak, Color::hex(0xff8c1a));
    c.fillCircle(duck + Vec2(38, -52), 5, ink);
    c.strokeEllipse(duck, {60, 38}, Color::hex(0xc09010), 2.5f);
    for (int i = 0; i < 7; ++i) {
        const float h = 100 - i * 9.0f;
        // The bars shrink from 100 to 46 but stay centred on y 870, so they taper at both ends.
        // The strip painted afterwards crosses in front of them at that height.
        c.fillRoundedRect(560 + i * 32.0f, 910 - 40 - h * 0.5f, 26, h, 4, hsv(i * 50.0f, 0.75f, 0.95f));
        c.fillCircle({573 + i * 32.0f, 910 - 40 - h * 0.5f + 10}, 3.5f, Color::hex(0xd0d0d8));
    }
    c.fillRect(550, 870, 240, 12, Color::hex(0x8a5a2a));
    c.drawLine({600, 800}, {640, 760}, Color::hex(0x8a5a2a), 5);
    c.fillCircle({640, 760}, 10, Color::hex(0xe63946));
    // A doll with a striped dress.
    const Vec2 doll = {880, 910};
    const Vec2 dress[] = {{doll.x - 50, doll.y}, {doll.x - 20, doll.y - 120}, {doll.x + 20, doll.y - 120}, {doll.x + 50, doll.y}};
    c.fillPolygon(dress, Color::hex(0xb48cff));
    // The stripes shorten along with the dress, 6 per side for a rise of 25. At 20 above the hem
    // both dress and stripe are 45 to each side; at 95 the dress is about 26 and the stripe 27.
    for (int i = 0; i < 4; ++i) c.drawLine({doll.x - 45 + i * 6.0f, doll.y - 20 - i * 25.0f}, {doll.x + 45 - i * 6.0f, doll.y - 20 - i * 25.0f}, Color::white(), 5);
    c.fillCircle({doll.x, doll.y - 150}, 34, Color::hex(0xffd8b8));
    // Sweeping 180 from the left covers the upper half only. With a centre 5 higher and a radius 4
    // larger than the head's, it frames the face and leaves the lower part free.
    c.fillPie({doll.x, doll.y - 155}, 38, 180, 180, Color::hex(0x8a4a1a));
    for (float side : {-1.0f, 1.0f}) c.fillCircle({doll.x + side * 12, doll.y - 150}, 4, ink);
    c.strokeArc({doll.x, doll.y - 145}, 14, 30, 120, Color::hex(0xd0405a), 3);
    // The floor in front with a ball and a kite leaning on the shelf.
    c.fillRect(0, 946, span, 60, Color::hex(0xc89060));
    for (int i = 0; i < 10; ++i) c.drawLine({i * 110.0f, 946}, {i * 110.0f - 40, 1000}, Color::hex(0xa06a3e), 3);
    const Vec2 kite[] = {{960, 380}, {1000, 450}, {960, 560}, {920, 450}};
    c.fillPolygon(kite, Color::hex(0x2ec4b6));
    c.strokePolygon(kite, ink, {2.5f, rt::LineCap::Butt, rt::LineJoin::Round});
    c.drawLine({960, 380}, {960, 560}, ink, 2);
    c.drawLine({920, 450}, {1000, 450}, ink, 2);
    // Price tags dangling from the shelves.
    for (int s = 0; s < 3; ++s) {
        for (int i = 0; i < 4; ++i) {
            // Adding 36 passes the 28 of the board and the 8 of its shadow, and the string starts
            // 8 higher, at the board's underside. The lowest tags hang in front of the floor, so
            // this loop has to come after it. The 30 per shelf keeps the tags out of straight
            // columns.
            const float x = 180 + i * 220.0f + s * 30, y = shelves[s] + 36;
            c.drawLine({x, y - 8}, {x, y + 6}, ink, 1.5f);
            c.fillRoundedRect(x - 18, y + 6, 36, 22, 4, hsv(s * 120.0f + i * 30, 0.4f, 1.0f));
            c.fillCircle({x - 10, y + 17}, 3, ink);
        }
    }
}

}  // namespace content::jigsaw_pictures::painters
