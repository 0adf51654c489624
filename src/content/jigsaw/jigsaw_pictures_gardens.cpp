// Gardens: a flower garden and a jungle full of parrots.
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

// Kept in the unnamed namespace because the indoor scenes define their own, different `ink` inside
// the same painters namespace. In the scenes here it colours the butterflies' bodies.
constexpr Color ink = Color::hex(0x22302a);

// A broad leaf from base to tip with a midrib and side veins.
void bigLeaf(rt::VectorCanvas& c, Vec2 base, Vec2 tip, float width, Color colour) {
    // `side` is the leaf's axis turned a quarter and cut to half the width: base (0,0), tip
    // (100,0) and width 40 give (0,20). The tip must differ from the base, because a zero-length
    // axis has no direction to normalise. The handles below sit 1.2 and 1.0 times `side` away, but
    // a cubic never reaches its handles, so the blade swells to about 0.83 of the requested width,
    // here roughly 33.
    const Vec2 axis = tip - base, side = glm::normalize(Vec2(-axis.y, axis.x)) * width * 0.5f;
    rt::VectorPath leaf;
    leaf.moveTo(base)
        .cubicTo(base + axis * 0.2f + side * 1.2f, base + axis * 0.75f + side, tip)
        .cubicTo(base + axis * 0.75f - side, base + axis * 0.2f - side * 1.2f, base)
        .close();
    // The gradient runs across the blade, not along it, so the halves on either side of the midrib
    // differ in tone.
    c.fill(leaf, Paint::linear(base + side, base - side, shade(colour, 0.15f), shade(colour, -0.15f)));
    c.stroke(leaf, shade(colour, -0.5f), {2, rt::LineCap::Round, rt::LineJoin::Round});
    c.drawLine(base, base + axis * 0.95f, shade(colour, 0.35f), 2.5f);
    // Starts at 1 and stops at 5 because t = 0 and t = 1 are the base and the tip, where the sine
    // below makes the veins vanish.
    for (int i = 1; i < 6; ++i) {
        const float t = static_cast<float>(i) / 6;
        const Vec2 p = base + axis * t;
        // The sine shapes the veins like the blade: 0.8 of the half width in the middle, 0.4 for
        // the first and last pair. The extra 0.08 of the axis sweeps their ends towards the tip.
        const float reach = std::sin(t * pi) * 0.8f;
        c.drawLine(p, p + side * reach + axis * 0.08f, shade(colour, 0.25f), 1.5f);
        c.drawLine(p, p - side * reach + axis * 0.08f, shade(colour, 0.25f), 1.5f);
    }
}

// `foot` is the point on the ground and `h` the stem's length, with y growing downwards, so up is
// minus. The cup rises another 0.22 h above the stem, which makes a tulip of h 70 about 85 tall.
void tulip(rt::VectorCanvas& c, Vec2 foot, float h, Color petals) {
    c.drawLine(foot, foot - Vec2(0, h), Color::hex(0x3f8f3a), h * 0.05f);
    {
        rt::VectorPath leaf;
        leaf.moveTo(foot).quadTo(foot + Vec2(h * 0.25f, -h * 0.3f), foot + Vec2(h * 0.18f, -h * 0.6f)).quadTo(foot + Vec2(h * 0.05f, -h * 0.3f), foot);
        c.fill(leaf, Color::hex(0x5aaf4a));
    }
    const Vec2 top = foot - Vec2(0, h);
    // The points walk once round the cup: three petal tips with two notches between them, then the
    // rounded bottom from right to left. Reordering them would make the outline cross itself.
    const Vec2 cup[] = {top + Vec2(-h * 0.14f, -h * 0.2f), top + Vec2(-h * 0.07f, -h * 0.1f), top + Vec2(0, -h * 0.22f),
                        top + Vec2(h * 0.07f, -h * 0.1f), top + Vec2(h * 0.14f, -h * 0.2f), top + Vec2(h * 0.13f, 0),
                        top + Vec2(0, h * 0.06f), top + Vec2(-h * 0.13f, 0)};
    c.fillPolygon(cup, Paint::linear(top - Vec2(0, h * 0.2f), top, shade(petals, 0.2f), shade(petals, -0.2f)));
    c.strokePolygon(cup, shade(petals, -0.5f), {1.5f, rt::LineCap::Butt, rt::LineJoin::Round});
}

void sunflower(rt::VectorCanvas& c, Vec2 foot, float h) {
    c.drawLine(foot, foot - Vec2(0, h), Color::hex(0x4a8a2a), h * 0.035f);
    // The negative x inside the subtraction sends this leaf to the right, rising from 0.4 to 0.5
    // of the stem. The next one goes left and sits higher.
    bigLeaf(c, foot - Vec2(0, h * 0.4f), foot - Vec2(-h * 0.22f, h * 0.5f), h * 0.12f, Color::hex(0x5aa83a));
    bigLeaf(c, foot - Vec2(0, h * 0.6f), foot - Vec2(h * 0.2f, h * 0.7f), h * 0.1f, Color::hex(0x5aa83a));
    const Vec2 head = foot - Vec2(0, h);
    // Sixteen steps of 22.5 degrees close the full circle. Each petal is drawn straight above the
    // origin after moving to the head and turning, and the save and restore pair keeps the turns
    // from adding up.
    for (int i = 0; i < 16; ++i) {
        c.save();
        c.translate(head);
        c.rotateDegrees(22.5f * static_cast<float>(i));
        c.fillEllipse({0, -h * 0.14f}, {h * 0.035f, h * 0.09f}, i % 2 ? Color::hex(0xffd23f) : Color::hex(0xffb627));
        c.restore();
    }
    // Has to follow the petals. They start 0.05 h from the centre, and this disc of 0.085 h covers
    // their inner ends.
    c.fillCircle(head, h * 0.085f, Color::hex(0x6a3a1a));
    for (int i = 0; i < 10; ++i) {
        // 2.4 radians is close to the golden angle, so successive seeds never line up in spokes.
        // The square root on the radius spreads them evenly over the area: seed 0 sits in the
        // centre and seed 9 at about 0.052 h, still inside the disc.
        const float a = 2.4f * static_cast<float>(i);
        c.fillCircle(head + h * 0.055f * std::sqrt(static_cast<float>(i) / 10) * Vec2(std::cos(a), std::sin(a)), h * 0.01f, Color::hex(0x3a2010));
    }
}

// Wings go first so that the body covers their roots. The head is on the right, 0.4 s from the
// centre, so a bee looks right.
void bee(rt::VectorCanvas& c, Vec2 at, float s) {
    c.fillEllipse(at + Vec2(-s * 0.1f, -s * 0.35f), {s * 0.22f, s * 0.3f}, Color::white().withAlpha(0.7f));
    c.fillEllipse(at + Vec2(s * 0.15f, -s * 0.3f), {s * 0.2f, s * 0.26f}, Color::white().withAlpha(0.7f));
    c.fillEllipse(at, {s * 0.4f, s * 0.26f}, Color::hex(0xffd23f));
    for (float k : {-0.12f, 0.1f}) c.fillRect(at.x + k * s, at.y - s * 0.25f, s * 0.1f, s * 0.5f, Color::hex(0x2a2a2a));
    c.fillCircle(at + Vec2(s * 0.4f, 0), s * 0.14f, Color::hex(0x2a2a2a));
}

// Works in a local frame with the perch at the origin and negative y upwards, so every measure is
// a fraction of `s`. Tail, body, wing, head, beak and feet are painted in that order, each
// overlapping the one before where they meet.
void parrot(rt::VectorCanvas& c, Vec2 perch, float s, Color body, Color wing, Color tip, bool facingLeft) {
    c.save();
    c.translate(perch);
    // The bird is drawn looking right and mirrored for the other direction. The flip must come
    // after the translate, or the perch position itself would be mirrored too.
    if (facingLeft) c.scale(Vec2(-1, 1));
    // Tail feathers hang below the perch.
    for (int i = 0; i < 3; ++i) {
        // `dx` is -0.06 s, 0 or 0.06 s. The lower corners use it twice, so the feathers fan out
        // towards their ends.
        const float dx = (static_cast<float>(i) - 1) * s * 0.06f;
        const Vec2 feather[] = {{-s * 0.05f + dx, 0}, {-s * 0.12f + dx * 2, s * 0.9f}, {s * 0.02f + dx * 2, s * 0.95f}, {s * 0.05f + dx, 0}};
        c.fillPolygon(feather, i == 1 ? tip : body);
    }
    // This inner save limits the 15 degree tilt to the body and wing. Head, beak and feet are
    // placed upright after the matching restore.
    c.save();
    c.rotateDegrees(-15);
    c.fillEllipse({0, -s * 0.3f}, {s * 0.18f, s * 0.34f}, body);
    // Wing in bands of colour.
    rt::VectorPath w;
    w.moveTo({-s * 0.05f, -s * 0.5f}).quadTo({-s * 0.3f, -s * 0.2f}, {-s * 0.12f, s * 0.12f}).quadTo({s * 0.05f, -s * 0.2f}, {-s * 0.05f, -s * 0.5f});
    c.fill(w, wing);
    c.stroke(w, shade(wing, -0.4f), {s * 0.015f});
    for (int i = 0; i < 3; ++i) c.drawLine({-s * 0.18f + i * s * 0.04f, -s * 0.1f + i * s * 0.06f}, {-s * 0.08f + i * s * 0.04f, -s * 0.3f + i * s * 0.06f}, tip, s * 0.03f);
    c.restore();
    c.fillCircle({s * 0.06f, -s * 0.68f}, s * 0.15f, body);
    c.fillEllipse({s * 0.12f, -s * 0.7f}, {s * 0.07f, s * 0.06f}, Color::white());
    c.fillCircle({s * 0.13f, -s * 0.7f}, s * 0.025f, Color::hex(0x1a1a1a));
    rt::VectorPath beak;
    beak.moveTo({s * 0.17f, -s * 0.75f}).quadTo({s * 0.32f, -s * 0.74f}, {s * 0.27f, -s * 0.56f}).quadTo({s * 0.22f, -s * 0.62f}, {s * 0.17f, -s * 0.6f}).close();
    c.fill(beak, Color::hex(0x3a3a3a));
    // The pale upper part starts at the same corner as the dark beak and is painted over it,
    // leaving the dark hook showing below and in front.
    c.fill(rt::VectorPath().moveTo({s * 0.17f, -s * 0.75f}).quadTo({s * 0.26f, -s * 0.74f}, {s * 0.26f, -s * 0.66f}).lineTo({s * 0.17f, -s * 0.66f}).close(),
           Color::hex(0xf0e8d8));
    // Feet round the perch.
    c.fillCircle({-s * 0.04f, 0}, s * 0.04f, Color::hex(0x5a5a5a));
    c.fillCircle({s * 0.06f, 0}, s * 0.04f, Color::hex(0x5a5a5a));
    // Closes the outer save and so undoes both the move to the perch and any mirroring. Without it
    // the next bird would be placed relative to this one.
    c.restore();
}

// Adds `perch` to each point instead of using a local frame, so there is no mirroring and the bill
// points right. The head is painted after the pale bib and hides the bib's top.
void toucan(rt::VectorCanvas& c, Vec2 perch, float s) {
    c.fillEllipse(perch + Vec2(0, -s * 0.35f), {s * 0.2f, s * 0.36f}, Color::hex(0x1a1a22));
    c.fillEllipse(perch + Vec2(s * 0.05f, -s * 0.55f), {s * 0.12f, s * 0.14f}, Color::hex(0xfff4c0));
    c.fillCircle(perch + Vec2(s * 0.05f, -s * 0.7f), s * 0.15f, Color::hex(0x1a1a22));
    rt::VectorPath bill;
    bill.moveTo(perch + Vec2(s * 0.14f, -s * 0.8f)).quadTo(perch + Vec2(s * 0.6f, -s * 0.85f), perch + Vec2(s * 0.62f, -s * 0.65f))
        .quadTo(perch + Vec2(s * 0.4f, -s * 0.62f), perch + Vec2(s * 0.14f, -s * 0.62f)).close();
    // Both gradient points share the same y, so the colour changes only along x, and 0.14 s to
    // 0.62 s matches the bill from root to end.
    c.fill(bill, Paint::linear(perch + Vec2(s * 0.14f, 0), perch + Vec2(s * 0.62f, 0), Color::hex(0x7ad04a), Color::hex(0xff8c1a)));
    c.stroke(bill, Color::hex(0x1a1a22), {2});
    c.fillCircle(perch + Vec2(s * 0.09f, -s * 0.73f), s * 0.045f, Color::hex(0x5ad0ff));
    c.fillCircle(perch + Vec2(s * 0.09f, -s * 0.73f), s * 0.02f, Color::hex(0x1a1a1a));
    const Vec2 tail[] = {perch + Vec2(-s * 0.08f, 0), perch + Vec2(-s * 0.12f, s * 0.35f), perch + Vec2(s * 0.06f, s * 0.35f), perch + Vec2(s * 0.08f, 0)};
    c.fillPolygon(tail, Color::hex(0x1a1a22));
}

// Five petals 72 degrees apart, each a circle of 0.5 r centred 0.5 r out, so it touches the centre
// on one side and reaches r on the other. `turn` is in radians and rotates the whole flower.
void hibiscus(rt::VectorCanvas& c, Vec2 at, float r, Color petals, float turn) {
    for (int i = 0; i < 5; ++i) {
        const float a = turn + 2 * pi * static_cast<float>(i) / 5;
        c.fillCircle(at + r * 0.5f * Vec2(std::cos(a), std::sin(a)), r * 0.5f, petals);
    }
    c.fillCircle(at, r * 0.35f, shade(petals, -0.3f));
    // Petal centres are about 1.26 radians apart, so 0.6 places the stamen near the gap between
    // the first two. Its end ball, 0.9 r out with radius 0.1 r, finishes level with the petals.
    c.drawLine(at, at + r * 0.9f * Vec2(std::cos(turn + 0.6f), std::sin(turn + 0.6f)), Color::hex(0xffe066), r * 0.08f);
    c.fillCircle(at + r * 0.9f * Vec2(std::cos(turn + 0.6f), std::sin(turn + 0.6f)), r * 0.1f, Color::hex(0xffd23f));
}

}  // namespace

// Painted from back to front, with nothing sorted later: the order of the statements is the depth.
// The sky goes straight into the image before the canvas starts drawing on it.
void flowerGarden(rt::Image& image) {
    sky(image, 420, Color::hex(0x62b4f4), Color::hex(0xe8f8ff), {860, 90}, Color::hex(0xfffbe0), 150, 801);
    DesignCanvas c(image);
    cloud(c, {200, 90}, 200, Color::white(), 802);
    cloud(c, {560, 150}, 150, Color::hex(0xfafcff), 803);
    // The garden shed behind the fence, and a tree.
    house(c, 640, 420, 200, 170, Color::hex(0xa8d8c8), Color::hex(0x5a6a8a), false, 804);
    roundTree(c, {140, 430}, 300, Color::hex(0x4aa84a), 805);
    // Coming after the shed and the tree, the lawn hides whatever part of them reaches below y
    // 400.
    c.fillRect(0, 400, span, 600, Paint::linear({0, 400}, {0, span}, Color::hex(0x8ad05a), Color::hex(0x5aa83a)));
    // A white picket fence.
    for (int i = 0; i < 26; ++i) {
        const float x = i * 40.0f;
        // A picket fills x + 6 to x + 30 of its 40 unit slot, leaving gaps of 16, with the point
        // in the middle at x + 18.
        const Vec2 picket[] = {{x + 6, 470}, {x + 6, 390}, {x + 18, 376}, {x + 30, 390}, {x + 30, 470}};
        fillOutlined(c, picket, Color::hex(0xfdfdf8), Color::hex(0xa8a8a0), 2);
    }
    // The two rails follow the pickets and so run across their fronts.
    c.fillRect(0, 405, span, 10, Color::hex(0xf0f0e8));
    c.fillRect(0, 445, span, 10, Color::hex(0xf0f0e8));
    // Sunflowers and hollyhocks along the fence.
    for (int i = 0; i < 6; ++i) sunflower(c, {60 + i * 170.0f, 520}, 230 + (i % 3) * 30.0f);
    // Beds of tulips in colour bands, one bed each side of the path.
    const Color tulips[] = {Color::hex(0xe63946), Color::hex(0xffb703), Color::hex(0xff70a6), Color::hex(0xb48cff), Color::hex(0xffffff)};
    // Later rows stand lower and taller, from 70 up to 100, so they overlap the rows behind them.
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 9; ++i) {
            const float y = 580 + row * 50.0f;
            const float x = 30 + i * 40.0f + (row % 2) * 20;
            // The integer division i / 3 gives bands of three: row 0 uses colours 0, 1 and 2, and
            // row 1 uses 1, 2 and 3, which makes the bands step diagonally.
            tulip(c, {x, y + 30}, 70 + row * 10.0f, tulips[(row + i / 3) % 5]);
            // Mirrors the left bed. Its x runs from 30 to 370, so this one covers 630 to 970 and
            // the middle stays free for the path. The added 2 shifts the colours so the beds
            // differ.
            tulip(c, {1000 - x, y + 30}, 70 + row * 10.0f, tulips[(row + i / 3 + 2) % 5]);
        }
    }
    // Stepping stones up the middle.
    for (int i = 0; i < 7; ++i) {
        // t goes from 0 at the front to 1 at the back. The stones climb from y 980 to 520 while r
        // shrinks from 55 to 25, which gives the depth, and the sine bends the path sideways.
        const float t = static_cast<float>(i) / 6;
        const Vec2 p = {500 + 40 * std::sin(t * 4), 980 - t * 460};
        const float r = 55 - t * 30;
        c.fillEllipse(p, {r * 1.2f, r * 0.5f}, Color::hex(0xb8b0a8));
        c.fillEllipse(p - Vec2(r * 0.2f, r * 0.1f), {r * 0.7f, r * 0.25f}, Color::hex(0xd0c8c0));
    }
    // A birdbath with a bird, a gnome, a watering can.
    c.fillRect(470, 560, 60, 20, Color::hex(0xc8c0d0));
    c.fillRoundedRect(488, 580, 24, 60, 6, Color::hex(0xb8b0c0));
    c.fillEllipse({500, 560}, {70, 14}, Color::hex(0x9ad8ff));
    c.strokeEllipse({500, 560}, {70, 14}, Color::hex(0x8a8298), 3);
    c.fillEllipse({470, 540}, {18, 12}, Color::hex(0x5a8ad0));
    c.fillCircle({484, 528}, 9, Color::hex(0x5a8ad0));
    const Vec2 gnome = {880, 960};
    const Vec2 hat[] = {{gnome.x - 34, gnome.y - 90}, {gnome.x, gnome.y - 170}, {gnome.x + 34, gnome.y - 90}};
    c.fillRoundedRect(gnome.x - 36, gnome.y - 70, 72, 70, 16, Color::hex(0x3a6ad0));
    c.fillCircle({gnome.x, gnome.y - 88}, 26, Color::hex(0xffd0b0));
    const Vec2 beard[] = {{gnome.x - 26, gnome.y - 86}, {gnome.x, gnome.y - 30}, {gnome.x + 26, gnome.y - 86}};
    c.fillPolygon(beard, Color::white());
    // The hat comes after the face and covers its upper half, down to 90 above the feet. The nose
    // straddles that edge, so it has to be painted last.
    c.fillPolygon(hat, Color::hex(0xe63946));
    c.fillCircle({gnome.x, gnome.y - 92}, 6, Color::hex(0xff9a8a));
    c.save();
    c.translate(130, 960);
    c.fillRoundedRect(-50, -70, 100, 70, 10, Color::hex(0x2ec4b6));
    c.drawLine({50, -50}, {110, -95}, Color::hex(0x2ec4b6), 12);
    c.fillEllipse({112, -97}, {12, 8}, Color::hex(0x1a9a8e));
    // Angles run clockwise on the screen from the right, so 180 plus a sweep of 180 is the upper
    // half circle: a handle over the can.
    c.strokeArc({0, -70}, 36, 180, 180, Color::hex(0x1a9a8e), 8);
    c.restore();
    // Daisies in the grass, butterflies and bees over everything.
    Rng lawn(806);
    for (int i = 0; i < 50; ++i) {
        const Vec2 p = {lawn.range(0.0f, span), lawn.range(780.0f, 1000.0f)};
        // Keeps x from 410 to 590 free for the stones. A skipped daisy has used up two draws
        // instead of three, so widening this gap also changes the flowers that follow.
        if (std::fabs(p.x - 500) < 90) continue;
        flower(c, p, lawn.range(8.0f, 14.0f), 8, Color::white(), Color::hex(0xffd23f));
    }
    const Color wings[] = {Color::hex(0xff70a6), Color::hex(0x70d6ff), Color::hex(0xffd670), Color::hex(0xb48cff)};
    for (int i = 0; i < 6; ++i) {
        const Vec2 p = {lawn.range(50.0f, 950.0f), lawn.range(230.0f, 760.0f)};
        c.save();
        c.translate(p);
        c.rotateDegrees(lawn.range(-30.0f, 30.0f));
        // The wing centres lie as far out as the wings are wide, so both sides meet in the middle,
        // where the body painted next covers the seam.
        for (float side : {-1.0f, 1.0f}) {
            c.fillEllipse({side * 14, -8}, {14, 12}, wings[i % 4]);
            c.fillEllipse({side * 10, 10}, {9, 8}, shade(wings[i % 4], -0.2f));
        }
        c.fillRoundedRect(-3, -14, 6, 30, 3, ink);
        c.restore();
    }
    for (int i = 0; i < 5; ++i) bee(c, {lawn.range(50.0f, 950.0f), lawn.range(480.0f, 800.0f)}, 26);
}

void jungleParrots(rt::Image& image) {
    // Deep green light, brighter up in the canopy gaps.
    shadeAll(image, [](float u, float v) {
        // Noise decides where light falls and the height fades it out. For a noise value of 0.5
        // the blend is 0.5 at the top, 0.3 halfway down and 0.1 at the bottom, whatever the noise
        // there.
        const float glow = valueNoise(u * 0.006f, v * 0.006f, 811);
        return rt::lerp(Color::hex(0x0f3a2a), Color::hex(0x7ad0a0), glow * (1 - v / span) * 0.8f + 0.1f);
    });
    DesignCanvas c(image);
    // Cliffs far back, a waterfall between them falling into a pool.
    peak(c, {330, 140}, 200, 700, Color::hex(0x3a7a5a), Color::hex(0x2a5a44), 0, 813);
    peak(c, {690, 120}, 220, 700, Color::hex(0x3a7a5a), Color::hex(0x2a5a44), 0, 814);

    c.fillRect(440, 120, 130, 560, Paint::linear({440, 0}, {570, 0}, Color::hex(0xc8f0ff), Color::hex(0x8ad0f0)));
    Rng falls(812);
    for (int i = 0; i < 20; ++i) {
        const float x = falls.range(445.0f, 565.0f);
        c.drawLine({x, falls.range(120.0f, 400.0f)}, {x, falls.range(420.0f, 680.0f)}, Color::white().withAlpha(0.7f), 3);
    }
    // The pool is centred under the fall, x 505 being the middle of 440 to 570. Its top edge at y
    // 650 covers the fall's last 30 units.
    c.fillEllipse({505, 720}, {230, 70}, Paint::linear({0, 660}, {0, 790}, Color::hex(0x8ad8e8), Color::hex(0x3a9ab8)));
    c.fillEllipse({505, 690}, {150, 32}, Color::hex(0xe8faff));
    for (int i = 0; i < 6; ++i) c.strokeArc({505, 720}, 60.0f + i * 28, 20, 140, Color::white().withAlpha(0.5f), 2.5f);
    for (int i = 0; i < 7; ++i) {
        const Vec2 p = {290 + i * 72.0f + falls.range(-10.0f, 10.0f), 770 + (i % 2) * 18.0f};
        c.fillEllipse(p, {36, 20}, Color::hex(0x6a7a7a));
        c.fillEllipse(p - Vec2(8, 6), {16, 8}, Color::hex(0x9aaaa8));
    }
    // Layers of leaves from the back forwards, each layer brighter.
    Rng leaves(815);
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < 18; ++i) {
            // Even leaves hang from the top edge and odd ones grow from the bottom, nine of each
            // per layer.
            const bool top = i % 2 == 0;
            const Vec2 base = {leaves.range(-50.0f, 1050.0f), top ? leaves.range(-60.0f, 60.0f) : leaves.range(900.0f, 1060.0f)};
            // With y pointing down, a positive angle leads into the picture from above and a
            // negative one from below: pi / 2 would hang straight down.
            const float angle = top ? leaves.range(0.3f, 2.8f) : -leaves.range(0.4f, 2.7f);
            // Nearer layers get shorter leaves, scaled by 1, 0.85 and 0.7.
            const float len = leaves.range(180.0f, 320.0f) * (1 - layer * 0.15f);
            const Color green = hsv(leaves.range(95.0f, 150.0f), 0.7f, 0.3f + layer * 0.15f + leaves.range(0.0f, 0.1f));
            bigLeaf(c, base, base + len * Vec2(std::cos(angle), std::sin(angle)), len * 0.35f, green);
        }
    }
    // Side fronds framing the picture.
    for (int i = 0; i < 8; ++i) {
        const float y = 120 + i * 110.0f;
        bigLeaf(c, {-20, y}, {180 + (i % 3) * 40.0f, y + 60}, 90, hsv(110 + i * 8.0f, 0.7f, 0.55f));
        bigLeaf(c, {1020, y + 50}, {800 - (i % 3) * 40.0f, y + 100}, 90, hsv(130 + i * 6.0f, 0.7f, 0.5f));
    }
    // Hanging vines.
    Rng vines(816);
    for (int i = 0; i < 7; ++i) {
        const float x = 80 + i * 140.0f + vines.range(-30.0f, 30.0f);
        rt::VectorPath vine;
        vine.moveTo({x, -10}).cubicTo({x + 40, 200}, {x - 40, 400}, {x + 10, vines.range(450.0f, 700.0f)});
        c.stroke(vine, Color::hex(0x4a7a2a), {6, rt::LineCap::Round});
        for (int k = 0; k < 6; ++k) {
            const float y = 60 + k * 80.0f;
            // The leaflets follow a sine of y that imitates the vine's bend to the right and then
            // left. They are not computed from the curve, so changing the vine's handles does not
            // move them.
            const float wobble = 30 * std::sin(y * 0.01f);
            c.fillEllipse({x + wobble, y}, {14, 7}, Color::hex(0x6ab84a));
        }
    }
    // Branches the birds sit on.
    const Color bark = Color::hex(0x6b4a2a);
    rt::VectorPath branchA;
    branchA.moveTo({-10, 430}).quadTo({200, 400}, {420, 460});
    c.stroke(branchA, bark, {26, rt::LineCap::Round});
    rt::VectorPath branchB;
    branchB.moveTo({1010, 560}).quadTo({800, 520}, {600, 590});
    c.stroke(branchB, bark, {24, rt::LineCap::Round});
    rt::VectorPath branchC;
    branchC.moveTo({-10, 800}).quadTo({150, 760}, {330, 800});
    c.stroke(branchC, bark, {20, rt::LineCap::Round});
    // Perch points are matched to the branches by hand. At x 180 the first branch's centre is near
    // y 421 and its stroke is 26 wide, covering about 408 to 434, so 415 lies on the bark. Moving
    // a branch means moving its birds.
    parrot(c, {180, 415}, 230, Color::hex(0xe8262a), Color::hex(0xffd23f), Color::hex(0x2a6ae0), false);
    parrot(c, {330, 440}, 180, Color::hex(0x2a8ae0), Color::hex(0x2ac0e0), Color::hex(0xffd23f), false);
    // Mirrored because this branch enters from the right edge, so the bird looks into the picture.
    parrot(c, {820, 535}, 210, Color::hex(0x3ac04a), Color::hex(0xffd23f), Color::hex(0xe8262a), true);
    toucan(c, {180, 785}, 170);
    // Flowers among the leaves, butterflies.
    Rng blooms(817);
    const Color petals[] = {Color::hex(0xff3b6b), Color::hex(0xff8c1a), Color::hex(0xffd23f), Color::hex(0xff5ad0)};
    for (int i = 0; i < 14; ++i) {
        const Vec2 p = {blooms.range(0.0f, span), blooms.range(600.0f, 1000.0f)};
        hibiscus(c, p, blooms.range(22.0f, 38.0f), petals[i % 4], blooms.range(0.0f, 2 * pi));
    }
    for (int i = 0; i < 5; ++i) {
        const Vec2 p = {blooms.range(0.0f, span), blooms.range(150.0f, 400.0f)};
        for (float side : {-1.0f, 1.0f}) {
            c.fillEllipse(p + Vec2(side * 16, -6), {16, 13}, Color::hex(0x3ad0ff));
            c.fillEllipse(p + Vec2(side * 11, 10), {10, 8}, Color::hex(0x2a8ae0));
        }
        c.fillRoundedRect(p.x - 3, p.y - 14, 6, 28, 3, ink);
    }
    // A monkey hanging from a vine on the right.
    const Vec2 monkey = {700, 300};
    const Color fur = Color::hex(0x7a4a2a);
    // The monkey has its own vine, separate from the random ones, so there is something to hold
    // wherever those fall. It ends at y -30, beyond the top edge.
    c.drawLine(monkey + Vec2(-10, -40), monkey + Vec2(-20, -330), Color::hex(0x4a7a2a), 6);
    c.drawLine(monkey + Vec2(-10, -30), monkey + Vec2(-20, -90), fur, 12);
    c.fillEllipse(monkey, {40, 50}, fur);
    c.fillCircle(monkey + Vec2(10, -60), 34, fur);
    c.fillEllipse(monkey + Vec2(16, -54), {24, 20}, Color::hex(0xe8c8a0));
    for (float side : {-1.0f, 1.0f}) {
        // The ears are centred 34 out, exactly the head's radius, so half of each stands clear of
        // it.
        c.fillCircle(monkey + Vec2(10 + side * 34, -66), 12, fur);
        c.fillCircle(monkey + Vec2(10 + side * 10, -62), 4, Color::hex(0x1a1a1a));
    }
    c.strokeArc(monkey + Vec2(14, -50), 10, 30, 120, Color::hex(0x5a3a1a), 2.5f);
    rt::VectorPath tail;
    tail.moveTo(monkey + Vec2(-30, 30)).cubicTo(monkey + Vec2(-90, 60), monkey + Vec2(-80, 140), monkey + Vec2(-40, 120));
    c.stroke(tail, fur, {10, rt::LineCap::Round});
}

}  // namespace content::jigsaw_pictures::painters
