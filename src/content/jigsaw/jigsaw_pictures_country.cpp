// The countryside: a farm, a castle on a hill, a meadow under a rainbow, an autumn park.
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

constexpr Color ink = Color::hex(0x2a2230);

// Every measure is a multiple of `s`, taken from `foot`, with y growing downward: the hooves stand
// at 0 and the body lies above at negative y. The head is on the +x side, so the cow looks right
// unless it is mirrored.
void cow(rt::VectorCanvas& c, Vec2 foot, float s, bool facingLeft, uint32_t seed) {
    Rng rng(seed);
    c.save();
    c.translate(foot);
    // Mirroring comes after the move to the foot, so the cow flips about its own middle and stays
    // where it was put. restore() at the end keeps the flip from reaching whatever is drawn next.
    if (facingLeft) c.scale(Vec2(-1, 1));
    for (float lx : {-0.35f, -0.2f, 0.2f, 0.35f}) c.fillRect(s * lx - s * 0.04f, -s * 0.3f, s * 0.08f, s * 0.3f, Color::hex(0xe8e0d8));
    c.fillRoundedRect(-s * 0.45f, -s * 0.62f, s * 0.9f, s * 0.38f, s * 0.15f, Color::white());
    // The ranges keep the patches on the body: the farthest left reaches -0.3 - 0.14 = -0.44 and
    // the body ends at -0.45. Drawing them before the outline lets the outline stay whole.
    for (int i = 0; i < 3; ++i) {
        c.fillEllipse({rng.range(-0.3f, 0.25f) * s, -s * rng.range(0.38f, 0.52f)}, {s * rng.range(0.08f, 0.14f), s * 0.08f}, Color::hex(0x2a2a30));
    }
    c.strokeRoundedRect(-s * 0.45f, -s * 0.62f, s * 0.9f, s * 0.38f, s * 0.15f, ink, s * 0.02f);
    c.fillEllipse({s * 0.52f, -s * 0.62f}, {s * 0.15f, s * 0.13f}, Color::white());
    c.fillEllipse({s * 0.6f, -s * 0.55f}, {s * 0.1f, s * 0.07f}, Color::hex(0xffb8c0));
    c.fillCircle({s * 0.5f, -s * 0.68f}, s * 0.025f, Color::hex(0x1a1a1a));
    c.fillEllipse({s * 0.4f, -s * 0.74f}, {s * 0.06f, s * 0.03f}, Color::hex(0x2a2a30));
    c.drawLine({s * 0.5f, -s * 0.74f}, {s * 0.48f, -s * 0.84f}, Color::hex(0xf0e0b0), s * 0.03f);
    c.drawLine({-s * 0.45f, -s * 0.55f}, {-s * 0.55f, -s * 0.35f}, ink, s * 0.02f);
    c.restore();
}

// Built like the cow, from the foot upward and facing +x. The legs come first so that the body's
// ellipse hides their square tops.
void pig(rt::VectorCanvas& c, Vec2 foot, float s, bool facingLeft) {
    c.save();
    c.translate(foot);
    if (facingLeft) c.scale(Vec2(-1, 1));
    const Color pink = Color::hex(0xffa8b8);
    for (float lx : {-0.25f, 0.2f}) c.fillRect(s * lx, -s * 0.2f, s * 0.1f, s * 0.2f, shade(pink, -0.1f));
    c.fillEllipse({0, -s * 0.38f}, {s * 0.42f, s * 0.26f}, pink);
    c.fillCircle({s * 0.38f, -s * 0.45f}, s * 0.18f, pink);
    c.fillEllipse({s * 0.55f, -s * 0.42f}, {s * 0.06f, s * 0.08f}, shade(pink, -0.15f));
    c.fillCircle({s * 0.4f, -s * 0.52f}, s * 0.025f, Color::hex(0x1a1a1a));
    const Vec2 ear[] = {{s * 0.3f, -s * 0.6f}, {s * 0.36f, -s * 0.75f}, {s * 0.44f, -s * 0.6f}};
    c.fillPolygon(ear, shade(pink, -0.1f));
    // A start of 90 and a sweep of 270 degrees leave a three-quarter ring behind the body, which
    // reads as a curly tail.
    c.strokeArc({-s * 0.46f, -s * 0.42f}, s * 0.06f, 90, 270, shade(pink, -0.3f), s * 0.025f);
    c.restore();
}

// Adds `foot` to each point instead of moving the canvas, so there is nothing to save or restore,
// but also no mirrored form: a chicken looks right wherever it stands. `feathers` colours the
// body, head and wing, while comb, beak and legs keep fixed colours.
void chicken(rt::VectorCanvas& c, Vec2 foot, float s, Color feathers) {
    c.drawLine(foot + Vec2(-s * 0.1f, 0), foot + Vec2(-s * 0.1f, -s * 0.25f), Color::hex(0xff9f1c), s * 0.05f);
    c.drawLine(foot + Vec2(s * 0.1f, 0), foot + Vec2(s * 0.1f, -s * 0.25f), Color::hex(0xff9f1c), s * 0.05f);
    c.fillEllipse(foot + Vec2(0, -s * 0.45f), {s * 0.35f, s * 0.25f}, feathers);
    c.fillCircle(foot + Vec2(s * 0.3f, -s * 0.72f), s * 0.15f, feathers);
    c.fillCircle(foot + Vec2(s * 0.3f, -s * 0.9f), s * 0.07f, Color::hex(0xe63946));
    const Vec2 beak[] = {foot + Vec2(s * 0.43f, -s * 0.75f), foot + Vec2(s * 0.56f, -s * 0.7f), foot + Vec2(s * 0.43f, -s * 0.66f)};
    c.fillPolygon(beak, Color::hex(0xffb627));
    c.fillCircle(foot + Vec2(s * 0.33f, -s * 0.75f), s * 0.025f, Color::hex(0x1a1a1a));
    c.fillEllipse(foot + Vec2(-s * 0.08f, -s * 0.45f), {s * 0.15f, s * 0.1f}, shade(feathers, -0.15f));
}

// Turns about the leaf's own centre, because the move to `at` comes before the rotation. At 0
// degrees the longest tip points up and the stem hangs down.
void mapleLeaf(rt::VectorCanvas& c, Vec2 at, float s, float turnDegrees, Color colour) {
    c.save();
    c.translate(at);
    c.rotateDegrees(turnDegrees);
    // One radius per corner, going round in steps of 36 degrees. Even entries are tips and odd
    // ones the notches between them. The list reads the same both ways from entry 0 (1 matches 9,
    // 2 matches 8), which makes the leaf symmetric; keep that when changing a value.
    constexpr float radii[] = {1.0f, 0.45f, 0.8f, 0.35f, 0.55f, 0.3f, 0.55f, 0.35f, 0.8f, 0.45f};
    Vec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        // The angle starts at -90 degrees, which is straight up with y growing downward. Corner 5
        // therefore points straight down with radius 0.3, just where the stem begins.
        const float a = -pi / 2 + 2 * pi * static_cast<float>(i) / 10;
        pts[i] = s * radii[i] * Vec2(std::cos(a), std::sin(a));
    }
    c.fillPolygon(pts, colour);
    c.strokePolygon(pts, shade(colour, -0.4f), {s * 0.05f, rt::LineCap::Butt, rt::LineJoin::Round});
    c.drawLine({0, s * 0.3f}, {0, s * 0.75f}, shade(colour, -0.4f), s * 0.06f);
    c.restore();
}

// The stem rises to 0.5 `s` while the cap's flat side lies at 0.45, so the cap, drawn second,
// covers the joint.
void mushroom(rt::VectorCanvas& c, Vec2 foot, float s) {
    c.fillRoundedRect(foot.x - s * 0.15f, foot.y - s * 0.5f, s * 0.3f, s * 0.5f, s * 0.08f, Color::hex(0xfff4e0));
    // With y growing downward, a half turn starting at 180 degrees is the upper half of the
    // circle, hence a dome. The outline arc below uses the same centre, radius and angles and must
    // change along with it.
    c.fillPie({foot.x, foot.y - s * 0.45f}, s * 0.45f, 180, 180, Color::hex(0xe63946));
    // The dots step 0.16 `s` to the right and alternate between heights 0.6 and 0.7, which keeps
    // all four within the cap.
    for (int i = 0; i < 4; ++i) c.fillCircle({foot.x - s * 0.25f + i * s * 0.16f, foot.y - s * (0.6f + 0.1f * (i % 2))}, s * 0.05f, Color::white());
    c.strokeArc({foot.x, foot.y - s * 0.45f}, s * 0.45f, 180, 180, Color::hex(0x7a1a20), s * 0.03f);
}

void butterfly(rt::VectorCanvas& c, Vec2 at, float s, Color wings, float turnDegrees) {
    c.save();
    c.translate(at);
    c.rotateDegrees(turnDegrees);
    // One pass for each side: the sign of `side` mirrors the wings. The inner ends meet near the
    // middle, where the body drawn afterwards covers them.
    for (float side : {-1.0f, 1.0f}) {
        c.fillEllipse({side * s * 0.3f, -s * 0.2f}, {s * 0.3f, s * 0.25f}, wings);
        c.fillEllipse({side * s * 0.22f, s * 0.2f}, {s * 0.2f, s * 0.18f}, shade(wings, -0.15f));
        c.fillCircle({side * s * 0.32f, -s * 0.22f}, s * 0.08f, Color::white().withAlpha(0.8f));
    }
    c.fillRoundedRect(-s * 0.05f, -s * 0.35f, s * 0.1f, s * 0.65f, s * 0.05f, ink);
    c.drawLine({0, -s * 0.35f}, {-s * 0.15f, -s * 0.55f}, ink, s * 0.03f);
    c.drawLine({0, -s * 0.35f}, {s * 0.15f, -s * 0.55f}, ink, s * 0.03f);
    c.restore();
}

// Has no mirrored form: the tail is at the left and the nose at the right. The ears reach down to
// 0.78 `s`, slightly into the head, so they do not float above it.
void bunny(rt::VectorCanvas& c, Vec2 foot, float s, Color fur) {
    c.fillEllipse(foot + Vec2(0, -s * 0.3f), {s * 0.35f, s * 0.3f}, fur);
    c.fillCircle(foot + Vec2(-s * 0.33f, -s * 0.3f), s * 0.1f, Color::white());
    c.fillCircle(foot + Vec2(s * 0.28f, -s * 0.62f), s * 0.2f, fur);
    for (float k : {0.18f, 0.34f}) {
        // The pink inner ear shares the outer ear's centre and is smaller both ways, so a rim of
        // fur stays visible around it.
        c.fillEllipse(foot + Vec2(s * k, -s * 1.0f), {s * 0.06f, s * 0.22f}, fur);
        c.fillEllipse(foot + Vec2(s * k, -s * 1.0f), {s * 0.03f, s * 0.15f}, Color::hex(0xffc0cc));
    }
    c.fillCircle(foot + Vec2(s * 0.36f, -s * 0.66f), s * 0.03f, Color::hex(0x1a1a1a));
    c.fillCircle(foot + Vec2(s * 0.47f, -s * 0.6f), s * 0.03f, Color::hex(0xff8fab));
}

}  // namespace

// Painted from back to front, so the order of the calls is the depth of the scene. sky() works on
// the image itself and has to come before anything the canvas draws. The fixed seeds decide the
// random details, and changing one changes the picture's pixels, which calls for a new `version`
// in the pictures header.
void redBarnFarm(rt::Image& image) {
    sky(image, 480, Color::hex(0x4aa4f0), Color::hex(0xd8f2ff), {140, 120}, Color::hex(0xfffbe0), 170, 701);
    DesignCanvas c(image);
    sunWithRays(c, {140, 120}, 50, Color::hex(0xffd23f), Color::hex(0xfff0a0), 12);
    cloud(c, {420, 110}, 200, Color::white(), 702);
    cloud(c, {800, 80}, 170, Color::white(), 703);
    cloud(c, {640, 250}, 120, Color::hex(0xf4faff), 704);
    cloud(c, {90, 320}, 110, Color::hex(0xf8fcff), 747);
    for (int i = 0; i < 4; ++i) bird(c, {200.0f + i * 30, 250.0f + (i % 2) * 14}, 20, Color::hex(0x3a4660));
    ridge(c, 430, 40, 260, 705, 3, Paint::linear({0, 380}, {0, 520}, Color::hex(0x9ccf6a), Color::hex(0x7ab85a)), Color::hex(0x5a9a4a), 2);
    Rng far(706);
    for (int i = 0; i < 12; ++i) {
        const float x = far.range(0.0f, span);
        // ridgeY gets the same shape numbers as the ridge call above (430, 40, 260, 705, 3), so
        // each tree finds the crest at its own x. Change both together, or the trees will float or
        // sink. The extra 25 plants the foot a little below the crest line.
        roundTree(c, {x, ridgeY(x, 430, 40, 260, 705, 3) + 25}, far.range(40.0f, 60.0f), hsv(far.range(95.0f, 130.0f), 0.6f, 0.6f), 707 + i);
    }
    ridge(c, 520, 25, 400, 708, 2, Paint::linear({0, 480}, {0, 700}, Color::hex(0x8ad05a), Color::hex(0x5aa83a)), Color::hex(0x3a8a2a), 2.5f);
    // The silo and the barn.
    const Color red = Color::hex(0xc8302a), trim = Color::hex(0xfff8f0);
    c.fillRect(620, 250, 100, 300, Paint::linear({620, 0}, {720, 0}, Color::hex(0xd0d0d8), Color::hex(0x8a8a98)));
    for (int i = 0; i < 8; ++i) c.drawLine({620, 280 + i * 35.0f}, {720, 280 + i * 35.0f}, Color::hex(0x7a7a88), 2);
    // The dome's centre lies 2 units below the silo's top edge, so no sky shows between them.
    c.fillPie({670, 252}, 50, 180, 180, Color::hex(0x5a6a8a));
    c.strokeRect(620, 250, 100, 300, ink, 3);
    // The barn is laid out from its left edge, width and ground line, and heights are subtracted
    // from `base`: the ridge at base - 300 is y = 260. The roof, doors, windows and weathervane
    // use the same values and move with them; the silo has its own coordinates.
    const float bx = 300, bw = 300, base = 560;
    const Vec2 barn[] = {{bx, base}, {bx, base - 170}, {bx + 40, base - 260}, {bx + bw * 0.5f, base - 300}, {bx + bw - 40, base - 260},
                         {bx + bw, base - 170}, {bx + bw, base}};
    fillOutlined(c, barn, Paint::linear({bx, 0}, {bx + bw, 0}, shade(red, 0.1f), shade(red, -0.15f)), ink, 3);
    for (int i = 1; i < 10; ++i) c.drawLine({bx + i * 30.0f, base - 160}, {bx + i * 30.0f, base}, shade(red, -0.25f), 2);
    // Follows the top of the barn outline but reaches 10 units past each wall, so the thick
    // round-ended stroke forms eaves and hides the wall's upper edge.
    const Vec2 roofLine[] = {{bx - 10, base - 165}, {bx + 36, base - 265}, {bx + bw * 0.5f, base - 310}, {bx + bw - 36, base - 265}, {bx + bw + 10, base - 165}};
    c.strokePolyline(roofLine, Color::hex(0x5a3a3a), {16, rt::LineCap::Round, rt::LineJoin::Round});
    c.fillRect(bx + 95, base - 130, 110, 130, red);
    c.strokeRect(bx + 95, base - 130, 110, 130, trim, 8);
    c.drawLine({bx + 95, base - 130}, {bx + 205, base}, trim, 7);
    c.drawLine({bx + 205, base - 130}, {bx + 95, base}, trim, 7);
    c.drawLine({bx + 150, base - 130}, {bx + 150, base}, trim, 5);
    c.fillRect(bx + 120, base - 240, 60, 55, Color::hex(0xf2d060));
    c.strokeRect(bx + 120, base - 240, 60, 55, trim, 7);
    // The tops are spaced 12 apart and the bottoms 14, so the straws lean less from left to right:
    // by 10 units for the first and 4 for the last.
    for (int i = 0; i < 4; ++i) c.drawLine({bx + 125 + i * 14.0f, base - 190}, {bx + 135 + i * 12.0f, base - 215}, Color::hex(0xc8a030), 3);
    // Both windows are 40 wide and sit 25 units from their wall, since 300 - 235 - 40 = 25.
    for (float wx : {bx + 25.0f, bx + 235.0f}) {
        c.fillRect(wx, base - 150, 40, 40, Color::hex(0xfff0c0));
        c.strokeRect(wx, base - 150, 40, 40, trim, 6);
    }
    // A weathervane rooster.
    c.drawLine({bx + bw * 0.5f, base - 305}, {bx + bw * 0.5f, base - 360}, ink, 3);
    // The feet stand 8 units below the tip of the pole, so the pole runs up between the legs and
    // meets the body.
    chicken(c, {bx + bw * 0.5f - 5, base - 352}, 34, Color::hex(0x3a3a48));
    // Tufts, clover and daisies on the yard, so the grass is never bare.
    Rng yard(745);
    // This loop and the next draw from the same `yard` generator, so one more or one fewer random
    // value here moves all the tufts, flowers and patches that follow.
    for (int i = 0; i < 160; ++i) {
        const Vec2 p = {yard.range(0.0f, span), yard.range(560.0f, 880.0f)};
        c.drawLine(p, p + Vec2(yard.range(-5.0f, 5.0f), -12), Color::hex(0x3f8f2a), 2.5f);
        // Every fourth tuft gets a flower. Where i is also a multiple of 8 it is yellow, otherwise
        // white: 0 yellow, 4 white, 8 yellow.
        if (i % 4 == 0) flower(c, p, yard.range(6.0f, 10.0f), 5, i % 8 ? Color::white() : Color::hex(0xffd23f), Color::hex(0xffb627));
    }
    for (int i = 0; i < 14; ++i) {
        const Vec2 p = {yard.range(0.0f, span), yard.range(580.0f, 860.0f)};
        c.fillEllipse(p, {yard.range(40.0f, 80.0f), 12}, Color::hex(0x9ade6a).withAlpha(0.5f));
    }
    // Fences, a tractor, hay, animals, a pond, the vegetable patch.
    for (float y : {640.0f, 670.0f}) c.drawLine({0, y}, {280, y + 20}, Color::hex(0xfff4e0), 7);
    // The rails fall 20 units over 280. Each post stands 38 further right and 2.8 lower, which is
    // nearly the same slope, so the posts keep in step with the rails.
    for (int i = 0; i < 8; ++i) c.fillRect(10 + i * 38.0f, 620 + i * 2.8f, 10, 80, Color::hex(0xfff4e0));
    Rng hay(709);
    // Bales are 60 wide but only about 36 apart, so each one overlaps the last and they read as a
    // heap.
    for (int i = 0; i < 5; ++i) {
        const Vec2 p = {660 + i * 36.0f + hay.range(-5.0f, 5.0f), 580 + (i % 2) * 12.0f};
        c.fillRoundedRect(p.x - 30, p.y - 26, 60, 40, 8, Color::hex(0xe8c050));
        for (int k = 0; k < 4; ++k) c.drawLine({p.x - 24 + k * 14.0f, p.y - 22}, {p.x - 20 + k * 14.0f, p.y + 10}, Color::hex(0xc09a30), 2);
    }
    // Anchor for the whole tractor. The big wheel reaches 45 - 30 = 15 below it and the small one
    // 28 - 14 = 14, so both stand on nearly the same ground.
    const Vec2 tractor = {820, 650};
    c.fillRect(tractor.x - 70, tractor.y - 80, 110, 50, Color::hex(0x2a9d3a));
    c.fillRect(tractor.x - 30, tractor.y - 140, 60, 62, Color::hex(0x2a9d3a));
    c.fillRect(tractor.x - 22, tractor.y - 132, 44, 36, Color::hex(0xbfe6ff));
    c.drawLine({tractor.x + 20, tractor.y - 80}, {tractor.x + 20, tractor.y - 130}, Color::hex(0x3a3a48), 8);
    c.strokeRect(tractor.x - 70, tractor.y - 80, 110, 50, ink, 3);
    c.fillCircle({tractor.x - 40, tractor.y - 30}, 45, Color::hex(0x2a2a34));
    c.fillCircle({tractor.x - 40, tractor.y - 30}, 22, Color::hex(0xffd23f));
    c.fillCircle({tractor.x + 40, tractor.y - 14}, 28, Color::hex(0x2a2a34));
    c.fillCircle({tractor.x + 40, tractor.y - 14}, 13, Color::hex(0xffd23f));
    // The cow lower in the picture is the larger one (160 against 110), which makes it look
    // nearer.
    cow(c, {150, 780}, 160, false, 710);
    cow(c, {420, 700}, 110, true, 711);
    pig(c, {620, 760}, 110, false);
    pig(c, {720, 800}, 80, true);
    sheep(c, {250, 660}, 70, false);
    c.fillEllipse({880, 860}, {140, 50}, Color::hex(0x5ab8e8));
    c.fillEllipse({850, 850}, {60, 14}, Color::white().withAlpha(0.4f));
    for (int i = 0; i < 3; ++i) {
        const Vec2 d = {820.0f + i * 50, 860.0f + (i % 2) * 10};
        c.fillEllipse(d, {20, 11}, Color::white());
        c.fillCircle(d + Vec2(14, -12), 8, Color::white());
        const Vec2 beak[] = {d + Vec2(20, -13), d + Vec2(30, -10), d + Vec2(20, -8)};
        c.fillPolygon(beak, Color::hex(0xff9f1c));
    }
    // Rows of the vegetable patch: pumpkins, cabbages, carrots.
    for (int row = 0; row < 3; ++row) {
        const float y = 900 + row * 40.0f;
        c.fillRect(0, y - 14, 640, 22, Color::hex(0x8a5a34));
        for (int i = 0; i < 9; ++i) {
            const Vec2 p = {30 + i * 68.0f + row * 20, y - 12};
            if (row == 0) {
                c.fillEllipse(p, {26, 20}, Color::hex(0xff8c1a));
                c.strokeEllipse(p, {10, 20}, Color::hex(0xd06a10), 2);
                c.fillRect(p.x - 3, p.y - 28, 6, 10, Color::hex(0x4a7a2a));
            } else if (row == 1) {
                c.fillCircle(p, 20, Color::hex(0x8ad05a));
                c.fillCircle(p, 12, Color::hex(0xc0f08a));
            } else {
                // Three leaves fan out from one point at offsets of -8, 0 and 8. Only the crown of
                // the carrot is drawn, as if the rest were in the soil.
                for (int k = -1; k <= 1; ++k) c.drawLine(p, p + Vec2(k * 8.0f, -24), Color::hex(0x3a9a3a), 4);
                c.fillCircle(p + Vec2(0, 2), 6, Color::hex(0xff7b25));
            }
        }
    }
    chicken(c, {700, 960}, 60, Color::white());
    chicken(c, {770, 990}, 50, Color::hex(0xc87a3a));
    chicken(c, {940, 975}, 56, Color::white());
}

// Painted from back to front: sky, dragon, far ridge, hill, castle, road, then the village and
// plants. The hill's crest, the castle's ground line and the start of the road all depend on one
// another, so move them together.
void hilltopCastle(rt::Image& image) {
    sky(image, 600, Color::hex(0x6a8ff0), Color::hex(0xffd8e8), {820, 500}, Color::hex(0xfff0c8), 260, 721);
    DesignCanvas c(image);
    cloud(c, {150, 160}, 220, Color::hex(0xfff8fc), 722);
    cloud(c, {850, 240}, 180, Color::hex(0xfff4f8), 723);
    cloud(c, {520, 90}, 140, Color::white(), 724);
    for (int i = 0; i < 4; ++i) bird(c, {300.0f + i * 30, 300.0f + (i % 2) * 12}, 20, Color::hex(0x3a3a5a));
    // A friendly dragon circling the towers.
    c.save();
    // The dragon is drawn around its own middle at (0, 0), so this one line places all of it. Tail
    // and wing come before the body, which hides where they join.
    c.translate(180, 360);
    const Color scales = Color::hex(0x5ac85a);
    rt::VectorPath tail;
    tail.moveTo({-30, 10}).quadTo({-100, 40}, {-140, -10});
    c.stroke(tail, scales, {14, rt::LineCap::Round});
    const Vec2 spade[] = {{-140, -10}, {-165, -30}, {-150, 5}};
    c.fillPolygon(spade, Color::hex(0xffb627));
    const Vec2 wing[] = {{-10, -10}, {-40, -90}, {10, -60}, {40, -100}, {30, -10}};
    fillOutlined(c, wing, Color::hex(0xffb627), ink, 2.5f);
    c.fillEllipse({0, 0}, {50, 26}, scales);
    c.fillEllipse({0, 8}, {36, 12}, Color::hex(0xc8f08a));
    c.fillCircle({52, -22}, 22, scales);
    c.fillCircle({60, -28}, 5, Color::white());
    c.fillCircle({62, -28}, 2.5f, ink);
    c.fillEllipse({72, -16}, {12, 8}, scales);
    c.restore();
    // Hills, the road up, the castle.
    ridge(c, 560, 40, 300, 725, 3, Paint::linear({0, 500}, {0, 700}, Color::hex(0x9ac8b0), Color::hex(0x7ab090)), Color::hex(0x5a907a), 2);
    rt::VectorPath hill;
    // The handles on both sides of the crest (420 and 640) have the same y as the crest at (520,
    // 560), so the two curves meet level and the top has no corner.
    hill.moveTo({120, 1010}).cubicTo({250, 620}, {420, 560}, {520, 560}).cubicTo({640, 560}, {780, 640}, {900, 1010}).close();
    c.fill(hill, Paint::linear({0, 560}, {0, 1000}, Color::hex(0x8ad05a), Color::hex(0x4a9a3a)));
    c.stroke(hill, Color::hex(0x3a7a2a), {3});
    Rng slope(746);
    for (int i = 0; i < 120; ++i) {
        const float y = slope.range(620.0f, 1000.0f);
        // Runs from 0 at the crest to 1 at y = 1000. The square root below widens the band quickly
        // at first, much like the hill: y = 670 gives 0.25, its root 0.5, and so up to 60 + 165 =
        // 225 units to either side. Starting at y = 620 keeps the value under the root positive.
        const float reach = (y - 560) / 440;
        const float x = 520 + slope.range(-1.0f, 1.0f) * (60 + 330 * std::sqrt(reach));
        c.drawLine({x, y}, {x + slope.range(-4.0f, 4.0f), y - 12}, Color::hex(0x3f8f2a), 2.5f);
    }
    for (int i = 0; i < 10; ++i) {
        const float y = slope.range(640.0f, 900.0f), reach = (y - 560) / 440;
        // Bushes take turns on the right and left. The lower bound of 100 in the range keeps them
        // away from the middle line of the hill.
        const float x = 520 + (i % 2 ? 1.0f : -1.0f) * slope.range(100.0f, 320.0f) * std::sqrt(reach);
        c.fillCircle({x, y}, slope.range(14.0f, 24.0f), Color::hex(0x4a9a3a));
        c.fillCircle({x - 5, y - 6}, 8, Color::hex(0x8ad05a));
        if (i % 3 == 0) sheep(c, {x + 30, y + 20}, 40, i % 2 == 0);
    }
    const Color wall = Color::hex(0xe8dcc8), wallDark = Color::hex(0xc8b8a0);
    // The foot of walls and towers, 20 units below the crest so that the castle sits in the hill.
    // Heights are subtracted from it, and the road starts here too.
    const float ground = 580;
    c.fillRect(330, ground - 160, 340, 160, Paint::linear({330, 0}, {670, 0}, wall, wallDark));
    // Each block reaches 2 units into the wall, so no gap shows under the battlements.
    for (int i = 0; i < 12; ++i) c.fillRect(330 + i * 29.0f, ground - 180, 18, 22, wall);
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 9; ++i) c.strokeRect(330 + i * 38.0f + (r % 2) * 19, ground - 160 + r * 32.0f, 38, 32, wallDark, 1.5f);
    c.strokeRect(330, ground - 160, 340, 160, ink, 3);
    // The upper corners are rounded by 45, half the width of 90, which turns the top into a full
    // arch. The tower windows do the same with 10 of 20.
    c.fillRoundedRect(455, ground - 110, 90, 110, {45, 45, 0, 0}, Color::hex(0x5a3a2a));
    for (int i = 0; i < 5; ++i) c.drawLine({465 + i * 18.0f, ground - 100}, {465 + i * 18.0f, ground}, Color::hex(0x3a2418), 3);
    // Towers with pointed roofs and flags, each roof a colour of its own.
    struct Tower { float x, w, h; Color roof; };
    // `x` is the tower's middle and `h` its height above `ground`, without the roof. The roof adds
    // 1.3 times the width: the first tower has its top at 580 - 300 = 280 and its point at 280 -
    // 104 = 176.
    const Tower towers[] = {{300, 80, 300, Color::hex(0x5a6ad0)}, {420, 70, 380, Color::hex(0xd05a8a)},
                            {560, 90, 460, Color::hex(0x7a4ad0)}, {680, 80, 320, Color::hex(0x3a9ad0)}};
    for (const Tower& t : towers) {
        const float top = ground - t.h;
        c.fillRect(t.x - t.w * 0.5f, top, t.w, t.h, Paint::linear({t.x - t.w * 0.5f, 0}, {t.x + t.w * 0.5f, 0}, shade(wall, 0.1f), wallDark));
        c.strokeRect(t.x - t.w * 0.5f, top, t.w, t.h, ink, 3);
        const Vec2 roof[] = {{t.x - t.w * 0.65f, top}, {t.x, top - t.w * 1.3f}, {t.x + t.w * 0.65f, top}};
        fillOutlined(c, roof, Paint::linear(roof[0], roof[2], shade(t.roof, 0.2f), shade(t.roof, -0.2f)), ink, 3);
        c.drawLine({t.x, top - t.w * 1.3f}, {t.x, top - t.w * 1.3f - 40}, ink, 3);
        const Vec2 flag[] = {{t.x, top - t.w * 1.3f - 40}, {t.x + 34, top - t.w * 1.3f - 30}, {t.x, top - t.w * 1.3f - 20}};
        // The hue comes from the position, so each flag differs: x = 300 gives 150 and x = 420
        // gives 210.
        c.fillPolygon(flag, hsv(t.x * 0.5f, 0.8f, 1.0f));
        // Taller towers get more windows. A height of 300 gives y = 320, 400 and 480, three in
        // all, and a height of 460 gives five. The limit keeps the lowest window clear of the
        // ground.
        for (float wy = top + 40; wy < ground - 60; wy += 80) {
            c.fillRoundedRect(t.x - 10, wy, 20, 34, {10, 10, 0, 0}, Color::hex(0xffe08a));
            c.strokeRoundedRect(t.x - 10, wy, 20, 34, {10, 10, 0, 0}, ink, 2);
        }
    }
    // The road winding down, the village at the foot, trees.
    Vec2 road[40];
    for (int i = 0; i < 20; ++i) {
        const float t = static_cast<float>(i) / 19;
        const float y = ground + t * (1010 - ground);
        // The swing is multiplied by t, so the road leaves the castle exactly at x = 500 and bends
        // more the further it comes down. The half width grows with it, from 16 to 76.
        const float x = 500 + 130 * std::sin(t * 5.0f) * t;
        const float half = 16 + 60 * t;
        road[i] = {x - half, y};
        road[39 - i] = {x + half, y};
    }
    c.fillPolygon(road, Paint::linear({0, ground}, {0, 1000}, Color::hex(0xe8d0a0), Color::hex(0xd0a868)));
    c.strokePolygon(road, Color::hex(0xa8804a), {2.5f, rt::LineCap::Butt, rt::LineJoin::Round});
    Rng village(726);
    const Color walls[] = {Color::hex(0xfff0dc), Color::hex(0xffe0b0), Color::hex(0xf0d0e0), Color::hex(0xd8ecff)};
    for (int i = 0; i < 5; ++i) {
        // Two houses start at x = 20 and 130, the other three at 700, 800 and 900, which leaves
        // the middle free.
        const float x = i < 2 ? 20 + i * 110.0f : 700 + (i - 2) * 100.0f;
        house(c, x, 960 - (i % 2) * 40.0f, 90, 85, walls[i % 4], hsv(village.range(0.0f, 40.0f), 0.6f, 0.7f), false, 727 + i);
    }
    Rng trees(732);
    for (int i = 0; i < 16; ++i) {
        const float x = trees.range(0.0f, span), y = trees.range(680.0f, 900.0f);
        // Trees within 140 units of x = 500 are dropped, so 16 is the most that can appear, not a
        // fixed number. A dropped tree has already used its two position values.
        if (std::fabs(x - 500) < 140) continue;
        if (i % 2) pineTree(c, {x, y}, trees.range(70.0f, 120.0f), hsv(trees.range(110.0f, 150.0f), 0.6f, 0.5f));
        else roundTree(c, {x, y}, trees.range(70.0f, 110.0f), hsv(trees.range(90.0f, 130.0f), 0.6f, 0.6f), 733 + i);
    }
    Rng blooms(740);
    for (int i = 0; i < 40; ++i) {
        const Vec2 p = {blooms.range(0.0f, span), blooms.range(900.0f, 1000.0f)};
        if (std::fabs(p.x - 500) < 120) continue;
        flower(c, p, blooms.range(8.0f, 14.0f), 5, hsv(blooms.range(0.0f, 360.0f), 0.5f, 1.0f), Color::hex(0xffe066));
    }
}

// Painted from back to front: the rainbow goes behind the rain and clouds, the hills cover its
// ends, and puddles, grass, flowers and animals follow on top.
void rainbowMeadow(rt::Image& image) {
    sky(image, 620, Color::hex(0x5aa8f0), Color::hex(0xe8f8ff), {820, 130}, Color::hex(0xfffbe0), 170, 751);
    DesignCanvas c(image);
    sunWithRays(c, {820, 130}, 55, Color::hex(0xffd23f), Color::hex(0xfff0a0), 14);
    const Color arcs[] = {Color::hex(0xff4d4d), Color::hex(0xff9f1c), Color::hex(0xffe24a), Color::hex(0x5ad05a),
                          Color::hex(0x3aa0ff), Color::hex(0x5a5ad8), Color::hex(0xa05ae0)};
    // Each band is 34 wide and its outer radius equals the inner radius of the band before (520
    // for the second), so they touch without gaps. Red is outermost at 520 to 554 and violet
    // innermost at 316 to 350. The centre at y = 720 is below the hill line, so the arc comes down
    // behind the hills.
    for (int i = 0; i < 7; ++i) c.fillRingSector({480, 720}, 520 - i * 34.0f, 554 - i * 34.0f, 180, 180, arcs[i].withAlpha(0.9f));
    // Grey rain clouds on the left, still raining.
    Rng rain(752);
    // Rain is drawn before the clouds, so they cover the upper ends of the highest streaks and the
    // drops seem to fall out of them.
    for (int i = 0; i < 50; ++i) {
        const Vec2 p = {rain.range(0.0f, 330.0f), rain.range(190.0f, 520.0f)};
        c.drawLine(p, p + Vec2(-8, 26), Color::hex(0x7ab0e0), 3);
    }
    cloud(c, {150, 150}, 260, Color::hex(0xc8d0e0), 753);
    cloud(c, {300, 200}, 180, Color::hex(0xb8c0d4), 754);
    cloud(c, {600, 90}, 150, Color::white(), 755);
    cloud(c, {930, 330}, 130, Color::white(), 756);
    ridge(c, 620, 40, 300, 757, 3, Paint::linear({0, 560}, {0, 760}, Color::hex(0x9ad86a), Color::hex(0x6abf4a)), Color::hex(0x4a9a3a), 2.5f);
    ridge(c, 760, 35, 380, 758, 2, Paint::linear({0, 720}, {0, span}, Color::hex(0x7acd4e), Color::hex(0x4ea83a)), Color::hex(0x3a8a2c), 2.5f);
    // Puddles with the sky in them.
    for (Vec2 p : {Vec2(260, 830), Vec2(720, 900), Vec2(480, 780)}) {
        c.fillEllipse(p, {90, 22}, Color::hex(0x9ad8ff));
        c.fillEllipse(p + Vec2(-20, -4), {40, 6}, Color::white().withAlpha(0.6f));
        c.strokeEllipse(p, {90, 22}, Color::hex(0x3a8a2c), 2.5f);
    }
    Rng meadow(759);
    for (int i = 0; i < 180; ++i) {
        const Vec2 p = {meadow.range(0.0f, span), meadow.range(660.0f, 1000.0f)};
        c.drawLine(p, p + Vec2(meadow.range(-5.0f, 5.0f), -14), Color::hex(0x2f7d2a), 2.5f);
    }
    for (int i = 0; i < 70; ++i) {
        const Vec2 p = {meadow.range(0.0f, span), meadow.range(680.0f, 1000.0f)};
        // Nearness, from 0 at y = 680 to 1 at y = 1000. It makes flowers larger towards the
        // viewer: size 7 at the back, 13 at y = 840 and 19 at the front.
        const float near = (p.y - 680) / 320;
        flower(c, p, 7 + 12 * near, meadow.range(5, 8), hsv(meadow.range(0.0f, 360.0f), 0.55f, 1.0f), Color::hex(0xffd23f));
    }
    mushroom(c, {120, 960}, 90);
    mushroom(c, {190, 980}, 60);
    mushroom(c, {880, 760}, 50);
    bunny(c, {600, 870}, 110, Color::hex(0xf4f0ea));
    bunny(c, {380, 960}, 80, Color::hex(0xc8a080));
    butterfly(c, {420, 620}, 40, Color::hex(0xff7ab8), -15);
    butterfly(c, {700, 560}, 34, Color::hex(0x7ad0ff), 20);
    butterfly(c, {900, 680}, 30, Color::hex(0xffd23f), 10);
    butterfly(c, {150, 640}, 28, Color::hex(0xb48cff), -25);
}

// Painted from back to front, with two separate sets of leaves: those on the ground go under the
// big trees, and those in the air go over everything at the end.
void autumnTrees(rt::Image& image) {
    sky(image, 560, Color::hex(0x6aa8e0), Color::hex(0xffe0c0), {500, 420}, Color::hex(0xfff0d0), 260, 761);
    DesignCanvas c(image);
    cloud(c, {200, 110}, 200, Color::hex(0xfff8f0), 762);
    cloud(c, {760, 150}, 240, Color::hex(0xfff4ec), 763);
    // The distance from 2.5 sets the height: the offsets are 35, 21, 7, 7, 21 and 35, so the
    // middle pair flies highest and the flock forms an arrow.
    for (int i = 0; i < 6; ++i) bird(c, {420.0f + i * 28, 230.0f + std::fabs(i - 2.5f) * 14}, 22, Color::hex(0x4a3a4a));
    // Random picks from this list use range(0, 6), which relies on the upper end being left out so
    // that the index stays within 0 to 5. If the number of colours changes, change the 6 in each
    // of those calls.
    const Color autumn[] = {Color::hex(0xe8552a), Color::hex(0xf2a23a), Color::hex(0xd83a2a), Color::hex(0xf4c842),
                            Color::hex(0xb8562a), Color::hex(0x9ab83a)};
    ridge(c, 520, 35, 260, 764, 3, Paint::linear({0, 470}, {0, 640}, Color::hex(0xd8b880), Color::hex(0xc09a60)), Color::hex(0xa07a4a), 2);
    Rng far(765);
    for (int i = 0; i < 22; ++i) {
        const float x = far.range(0.0f, span);
        // The ridge numbers repeat those of the ridge call above, so the trees stand on its crest;
        // keep the two in step.
        roundTree(c, {x, ridgeY(x, 520, 35, 260, 764, 3) + 30}, far.range(60.0f, 90.0f), autumn[far.range(0, 6)], 766 + i);
    }
    ridge(c, 640, 25, 340, 767, 2, Paint::linear({0, 600}, {0, span}, Color::hex(0xc8a050), Color::hex(0x9a7a3a)), Color::hex(0x7a5a2a), 2.5f);
    // The path through the park.
    Vec2 path[40];
    for (int i = 0; i < 20; ++i) {
        const float t = static_cast<float>(i) / 19;
        // Here t runs from the front to the distance, from y = 1010 up to 630. Both the bend and
        // the width shrink on the way, the half width from 124 to 14, which gives the path its
        // depth. The array is filled as one edge out and the other back, so the outline does not
        // cross itself.
        const float y = 1010 - t * 380;
        const float x = 480 + 160 * std::sin(t * 3.2f + 0.5f) * (1 - t * 0.6f);
        const float half = 110 * (1 - t) + 14;
        path[i] = {x - half, y};
        path[39 - i] = {x + half, y};
    }
    c.fillPolygon(path, Paint::linear({0, 630}, {0, 1000}, Color::hex(0xe0c8a0), Color::hex(0xc8a478)));
    c.strokePolygon(path, Color::hex(0x8a6a40), {2.5f, rt::LineCap::Butt, rt::LineJoin::Round});
    // Fallen leaves thick on the ground.
    Rng fallen(785);
    for (int i = 0; i < 160; ++i) {
        const Vec2 p = {fallen.range(0.0f, span), fallen.range(650.0f, 1000.0f)};
        // The factor with p.y makes leaves lower in the picture larger, as nearer ones would look.
        mapleLeaf(c, p, fallen.range(7.0f, 13.0f) * (0.5f + p.y / span), fallen.range(0.0f, 360.0f),
                  shade(autumn[fallen.range(0, 6)], fallen.range(-0.2f, 0.1f)));
    }
    // Big trees on both sides, a bench and a lamp post.
    roundTree(c, {110, 880}, 420, autumn[0], 780);
    roundTree(c, {880, 860}, 380, autumn[1], 781);
    roundTree(c, {300, 700}, 200, autumn[3], 782);
    roundTree(c, {700, 690}, 190, autumn[2], 783);
    const Color wood = Color::hex(0x8a5a34);
    c.fillRect(640, 800, 170, 14, wood);
    // Back slats are 12 high and 18 apart, leaving gaps of 6. The lowest ends at 788, above the
    // seat at 800.
    for (int i = 0; i < 3; ++i) c.fillRect(640, 740 + i * 18.0f, 170, 12, wood);
    c.fillRect(650, 800, 10, 50, Color::hex(0x3a3a48));
    c.fillRect(790, 800, 10, 50, Color::hex(0x3a3a48));
    c.fillRect(385, 560, 12, 300, Color::hex(0x2a2a38));
    c.fillRect(370, 540, 42, 30, Color::hex(0x2a2a38));
    c.fillRect(376, 546, 30, 20, Color::hex(0xffe08a));
    // Post, lamp head, glass and glow share the middle line x = 391. The glow is drawn last and is
    // mostly transparent, so it tints the lamp head as well as the air around it.
    c.fillCircle({391, 556}, 34, Color::hex(0xffe08a).withAlpha(0.25f));
    // Pumpkins and a squirrel with an acorn.
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = {180.0f + i * 70, 960.0f - (i % 2) * 14};
        const float r = 40 - i * 6.0f;
        c.fillEllipse(p, {r * 1.2f, r}, Color::hex(0xff8c1a));
        // A narrower ellipse of the same height inside the outline suggests the pumpkin's ribs.
        // Both use `r`, so they shrink together over the radii 40, 34 and 28.
        c.strokeEllipse(p, {r * 0.45f, r}, Color::hex(0xd06a10), 3);
        c.strokeEllipse(p, {r * 1.2f, r}, Color::hex(0x9a4a10), 2.5f);
        c.fillRect(p.x - 4, p.y - r - 12, 8, 16, Color::hex(0x4a7a2a));
    }
    // The squirrel is placed by this one point. Its tail is a single curve with a very thick
    // round-ended stroke, drawn first so that the body overlaps its root.
    const Vec2 sq = {600, 940};
    const Color fur = Color::hex(0xc0622a);
    rt::VectorPath tail;
    tail.moveTo(sq + Vec2(-20, 0)).cubicTo(sq + Vec2(-90, -10), sq + Vec2(-90, -110), sq + Vec2(-40, -100));
    c.stroke(tail, fur, {34, rt::LineCap::Round});
    c.fillEllipse(sq + Vec2(0, -30), {30, 38}, fur);
    c.fillCircle(sq + Vec2(16, -76), 22, fur);
    const Vec2 ear[] = {sq + Vec2(8, -92), sq + Vec2(12, -114), sq + Vec2(22, -94)};
    c.fillPolygon(ear, fur);
    c.fillCircle(sq + Vec2(26, -80), 4, Color::hex(0x1a1a1a));
    c.fillEllipse(sq + Vec2(24, -42), {12, 14}, Color::hex(0x8a5a2a));
    c.fillPie(sq + Vec2(24, -52), 12, 180, 180, Color::hex(0x5a3a1a));
    // More leaves still in the air.
    Rng leaves(784);
    for (int i = 0; i < 90; ++i) {
        const Vec2 p = {leaves.range(0.0f, span), leaves.range(0.0f, span)};
        // Size grows from top to bottom by a factor of 0.6 to 1.6, so a leaf can measure from 4.8
        // to 28.8 units.
        mapleLeaf(c, p, leaves.range(8.0f, 18.0f) * (0.6f + p.y / span), leaves.range(0.0f, 360.0f), autumn[leaves.range(0, 6)]);
    }
}

}  // namespace content::jigsaw_pictures::painters
