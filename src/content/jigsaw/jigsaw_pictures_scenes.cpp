// Scenes: space and candy land.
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

// Outlines the rocket's fins, hull and porthole. The other outlined shapes use their own darker
// tints.
constexpr Color ink = Color::hex(0x2a2233);

// Paints a ball in three layers: flat disc, random bands, then one shading gradient over both.
// Each band takes three numbers from the generator in a fixed order (top edge, thickness, tint),
// so an extra draw inside the loop changes the bands after it. With bands at 0 the loop is
// skipped, the seed has no effect and a plain shaded ball is left.
void planet(rt::VectorCanvas& c, Vec2 at, float r, Color base, int bands, uint32_t seed) {
    Rng rng(seed);
    c.fillCircle(at, r, base);
    for (int i = 0; i < bands; ++i) {
        const float y0 = at.y - r + 2 * r * rng.uniform(), h = r * rng.range(0.05f, 0.2f);
        discBand(c, at, r, y0, y0 + h, shade(base, rng.range(-0.3f, 0.3f)));
    }
    // Night side.
    c.fillCircle(at, r, Paint::radial(at - Vec2(r * 0.4f), r * 1.8f, Color::white().withAlpha(0.25f), Color::black().withAlpha(0.55f)));
}

// The lighter floor is pushed down and right, which leaves a dark crescent on the upper left wall.
// It stays inside the outer circle: the shift is about 0.21r and the floor radius 0.75r, together
// 0.96r. Pass the colour of the surface below, since both tones are derived from it.
void crater(rt::VectorCanvas& c, Vec2 at, float r, Color ground) {
    c.fillCircle(at, r, shade(ground, -0.25f));
    c.fillCircle(at + Vec2(r * 0.15f), r * 0.75f, shade(ground, -0.1f));
}

// The height h runs from the foot to the centre of the sweet, not to its top. With h = 230 the
// disc radius is 69, so the whole lollipop stands 299 tall. The stick stays 8 wide at any size.
void lollipop(rt::VectorCanvas& c, Vec2 foot, float h, Color a, Color b) {
    c.fillRect(foot.x - 4, foot.y - h, 8, h, Color::hex(0xfff8f0));
    const Vec2 centre = {foot.x, foot.y - h};
    const float r = h * 0.3f;
    c.fillCircle(centre, r, a);
    for (int k = 0; k < 3; ++k) {
        rt::VectorPath swirl;
        // The arcs have radii of 0.3r, 0.52r and 0.74r, each starting 120 degrees after the last.
        // Strokes 0.12r wide leave gaps of 0.1r between them and end at 0.8r, inside the rim.
        swirl.arc(centre, r * (0.3f + 0.22f * k), 120.0f * k, 260);
        c.stroke(swirl, b, {r * 0.12f, rt::LineCap::Round});
    }
    c.strokeCircle(centre, r, shade(a, -0.4f), 3);
    c.fillEllipse(centre - Vec2(r * 0.4f, r * 0.45f), {r * 0.2f, r * 0.1f}, Color::white().withAlpha(0.6f));
}

// Here lean is the sideways shift of the shaft's top relative to the foot, and negative values
// tilt it left. The hook opens to the right either way and rises 0.15h above the shaft.
void candyCane(rt::VectorCanvas& c, Vec2 foot, float h, float lean) {
    rt::VectorPath cane;
    const Vec2 top = foot + Vec2(lean, -h);
    // The arc's centre is one radius to the right of top, so its start angle of 180 degrees falls
    // exactly on top and the hook continues the shaft without a gap.
    cane.moveTo(foot).lineTo(top).arc(top + Vec2(h * 0.15f, 0), h * 0.15f, 180, 180);
    // The same path is stroked twice, dark and then narrower white, so a border of 0.01h remains
    // on each side. For h = 180 the widths are 18 and 14.4, leaving 1.8 per side.
    c.stroke(cane, Color::hex(0x8a1a2a), {h * 0.1f, rt::LineCap::Round, rt::LineJoin::Round});
    c.stroke(cane, Color::white(), {h * 0.08f, rt::LineCap::Round, rt::LineJoin::Round});
    for (int i = 0; i < 8; ++i) {
        // The half step centres each stripe in its eighth of the shaft, from t = 0.0625 to 0.9375.
        // Only the straight part is striped, so the hook stays white.
        const float t = (static_cast<float>(i) + 0.5f) / 8;
        const Vec2 p = foot + (top - foot) * t;
        c.drawLine(p + Vec2(-h * 0.04f, h * 0.02f), p + Vec2(h * 0.04f, -h * 0.03f), Color::hex(0xe63946), h * 0.035f);
    }
}

// The foot is the middle of the flat base. Both curve handles sit 0.9w above it, but the curve
// peaks at three quarters of that, so a drop 80 wide is 54 tall. The seed only affects the sugar
// dots.
void gumdrop(rt::VectorCanvas& c, Vec2 foot, float w, Color colour, uint32_t seed) {
    rt::VectorPath dome;
    dome.moveTo({foot.x - w * 0.5f, foot.y}).cubicTo({foot.x - w * 0.5f, foot.y - w * 0.9f}, {foot.x + w * 0.5f, foot.y - w * 0.9f},
                                                     {foot.x + w * 0.5f, foot.y}).close();
    c.fill(dome, Paint::linear({foot.x - w * 0.5f, foot.y - w}, {foot.x + w * 0.5f, foot.y}, shade(colour, 0.3f), shade(colour, -0.2f)));
    c.stroke(dome, shade(colour, -0.45f), {2.5f, rt::LineCap::Round, rt::LineJoin::Round});
    Rng rng(seed);
    for (int i = 0; i < 8; ++i) {
        c.fillCircle({foot.x + rng.range(-0.35f, 0.35f) * w, foot.y - rng.range(0.1f, 0.55f) * w}, 2.2f, Color::white().withAlpha(0.8f));
    }
}




}  // namespace

// Paints back to front, so the order of the blocks decides what covers what: sky, stars, planets,
// satellite, comet, asteroids, rocket. The seeds are constants, and most groups have their own
// generator, so adding a rock does not move the stars.
void spaceVoyage(rt::Image& image) {
    const SampledField nebula(96, [](float u, float v) { return fbm(u * 0.004f, v * 0.004f, 601, 4); });
    // Sampled at half the nebula's frequency and with another seed, so the colour drifts across
    // wider areas than the glow and does not follow its shape.
    const SampledField tint(48, [](float u, float v) { return fbm(u * 0.002f + 7, v * 0.002f, 602, 2); });
    shadeAll(image, [&](float u, float v) {
        // Noise below 0.42 leaves bare sky and noise above 0.72 gives full glow. A value of 0.57
        // gives n = 0.5, a glow weight of 0.375. The weight stops at 0.75, so the sky still tints
        // the brightest parts.
        const float n = smoothstep(0.42f, 0.72f, nebula.at(u, v));
        // Stretches the middle of the noise range over the whole blend: about 0.14 is already pure
        // pink and 0.86 pure blue.
        const Color glow = rt::lerp(Color::hex(0xd63a9a), Color::hex(0x3a7ad6), tint.at(u, v) * 1.4f - 0.2f);
        const Color space = rt::lerp(Color::hex(0x0a0620), Color::hex(0x1a1040), v / span);
        return rt::lerp(space, glow, n * 0.75f);
    });
    DesignCanvas c(image);
    // Both star loops draw from this one generator, so changing the number of small stars also
    // moves the large ones.
    Rng stars(603);
    for (int i = 0; i < 460; ++i) {
        const Vec2 p = {stars.range(0.0f, span), stars.range(0.0f, span)};
        const float r = stars.range(0.6f, 2.4f);
        // Bigger stars are also more opaque, from 0.69 at radius 0.6 to 0.96 at radius 2.4.
        c.fillCircle(p, r, hsv(stars.range(180.0f, 260.0f), 0.2f, 1.0f, 0.6f + r * 0.15f));
    }
    for (int i = 0; i < 16; ++i) {
        const Vec2 p = {stars.range(0.0f, span), stars.range(0.0f, span)};
        star(c, p, stars.range(8.0f, 16.0f), 2, 4, Color::white());
    }
    // The ringed giant: the far half of its rings behind it, the near half in front.
    const Vec2 giant = {640, 380};
    const float gr = 190;
    // Draws half of the rings, starting at the given angle. Shapes are flattened first, then
    // tilted, then moved to the giant, because the transform set last acts first. Flattened, the
    // rings reach at most 0.49gr from their long axis and so cross the disc, which is why planet()
    // has to run between the two halves: 180 is the upper, far half and 0 the lower, near one.
    auto ring = [&](float from) {
        c.save();
        c.translate(giant);
        c.rotateDegrees(-16);
        c.scale(Vec2(1, 0.28f));
        c.fillRingSector({0, 0}, gr * 1.3f, gr * 1.75f, from, 180, Color::hex(0xe8c890).withAlpha(0.9f));
        c.fillRingSector({0, 0}, gr * 1.42f, gr * 1.5f, from, 180, Color::hex(0xa8784a).withAlpha(0.9f));
        c.fillRingSector({0, 0}, gr * 1.6f, gr * 1.64f, from, 180, Color::hex(0xfff0c8).withAlpha(0.9f));
        c.restore();
    };
    ring(180);
    planet(c, giant, gr, Color::hex(0xe0a060), 9, 604);
    ring(0);
    planet(c, {160, 180}, 80, Color::hex(0x4a90e2), 0, 605);
    // Continents on the blue planet.
    Rng land(606);
    for (int i = 0; i < 5; ++i) {
        c.fillCircle({160 + land.range(-45.0f, 45.0f), 180 + land.range(-45.0f, 45.0f)}, land.range(12.0f, 24.0f), Color::hex(0x5fbf5a));
    }
    // The land was painted over the shading from planet(), so a second pass is needed to darken
    // the continents along with the sea.
    c.fillCircle({160, 180}, 80, Paint::radial({130, 150}, 150, Color::white().withAlpha(0.15f), Color::black().withAlpha(0.5f)));
    c.strokeCircle({160, 180}, 86, Color::hex(0x9ad0ff).withAlpha(0.4f), 6);
    planet(c, {170, 760}, 120, Color::hex(0xc0503a), 5, 607);
    // Remainder and integer division by 3 lay the craters out as two rows of three. For i = 4 that
    // is column 1, row 1: position (170, 780), radius 10.
    for (int i = 0; i < 6; ++i) crater(c, {130.0f + (i % 3) * 40, 720.0f + (i / 3) * 60}, 10.0f + (i % 2) * 6, Color::hex(0xc0503a));
    const Vec2 moon = {880, 120};
    c.fillCircle(moon, 50, Color::hex(0xd8d8e0));
    crater(c, moon + Vec2(-15, -10), 12, Color::hex(0xd8d8e0));
    crater(c, moon + Vec2(18, 14), 9, Color::hex(0xd8d8e0));
    crater(c, moon + Vec2(-5, 24), 6, Color::hex(0xd8d8e0));
    // A satellite with its solar panels out, between the planets.
    c.save();
    c.translate(330, 330);
    c.rotateDegrees(-25);
    // The panels mirror each other, from -82 to -22 and from 22 to 82, so they meet the body's
    // edges at 22 on either side. Lines every 15 units split each panel into four cells.
    for (float side : {-1.0f, 1.0f}) {
        c.fillRect(side > 0 ? 22.0f : -82.0f, -16, 60, 32, Color::hex(0x2a5ab8));
        for (int k = 1; k < 4; ++k) c.drawLine({(side > 0 ? 22.0f : -82.0f) + k * 15, -16}, {(side > 0 ? 22.0f : -82.0f) + k * 15, 16}, Color::hex(0x9ac0ff), 1.5f);
        c.strokeRect(side > 0 ? 22.0f : -82.0f, -16, 60, 32, Color::hex(0xd0d8e8), 2);
    }
    c.fillRoundedRect(-22, -22, 44, 44, 6, Color::hex(0xe0c060));
    c.strokeRoundedRect(-22, -22, 44, 44, 6, Color::hex(0x8a6a20), 2);
    c.drawLine({0, -22}, {0, -50}, Color::hex(0xd0d8e8), 3);
    c.fillCircle({0, -52}, 6, Color::hex(0xff4d4d));
    c.restore();
    // A comet streaking down the left.
    const Vec2 head = {420, 120};
    // The corners go round the outline: one side of the head, the two far ends, then the other
    // side. Swapping the far ends would make the edges cross.
    const Vec2 tail[] = {head + Vec2(-6, -10), {150, -20}, {120, 20}, head + Vec2(6, 10)};
    c.fillPolygon(tail, Paint::linear(head, {130, 0}, Color::hex(0xbff6ff).withAlpha(0.9f), Color::hex(0xbff6ff).withAlpha(0)));
    c.fillCircle(head, 14, Color::white());
    // Asteroids tumbling past.
    Rng rocks(608);
    for (int i = 0; i < 12; ++i) {
        const Vec2 p = {rocks.range(350.0f, 1000.0f), rocks.range(620.0f, 980.0f)};
        const float r = rocks.range(10.0f, 34.0f);
        Vec2 shape[7];
        for (int k = 0; k < 7; ++k) {
            // Evenly spaced angles with a random radius of 0.7r to 1.1r give a jagged outline that
            // cannot cross itself. The crater reaches about 0.52r from the centre, while the
            // outline never comes nearer than about 0.63r, so it stays on the rock.
            const float a = 2 * pi * static_cast<float>(k) / 7;
            shape[k] = p + r * rocks.range(0.7f, 1.1f) * Vec2(std::cos(a), std::sin(a));
        }
        fillOutlined(c, shape, Color::hex(0x8a7a70), Color::hex(0x3a302a), 2);
        crater(c, p + Vec2(r * 0.2f, -r * 0.1f), r * 0.3f, Color::hex(0x8a7a70));
    }
    // The rocket, flame first.
    c.save();
    // From here the rocket is drawn upright around its own origin, nose towards negative y, and
    // the canvas tilts it. Flame and fins come before the hull, which then hides their inner
    // edges.
    c.translate(520, 760);
    c.rotateDegrees(35);
    const Vec2 flame[] = {{-30, 110}, {0, 230}, {30, 110}};
    c.fillPolygon(flame, Paint::linear({0, 110}, {0, 230}, Color::hex(0xffe066), Color::hex(0xff5a1f).withAlpha(0)));
    const Vec2 finL[] = {{-40, 40}, {-80, 120}, {-40, 100}}, finR[] = {{40, 40}, {80, 120}, {40, 100}};
    fillOutlined(c, finL, Color::hex(0xe63946), ink, 3);
    fillOutlined(c, finR, Color::hex(0xe63946), ink, 3);
    rt::VectorPath hull;
    hull.moveTo({0, -150}).cubicTo({50, -100}, {50, 50}, {40, 110}).lineTo({-40, 110}).cubicTo({-50, 50}, {-50, -100}, {0, -150}).close();
    c.fill(hull, Paint::linear({-45, 0}, {45, 0}, Color::hex(0xffffff), Color::hex(0xb8c0d0)));
    c.stroke(hull, ink, {3, rt::LineCap::Round, rt::LineJoin::Round});
    c.fillCircle({0, -30}, 24, Color::hex(0x3a86ff));
    c.strokeCircle({0, -30}, 24, ink, 5);
    c.fillCircle({-8, -38}, 7, Color::white().withAlpha(0.7f));
    c.fillRect(-40, 70, 80, 14, Color::hex(0xe63946));
    c.restore();
}

// Works from the sky forward to the near hill. Objects standing on a hill find the ground by
// calling ridgeY() with the same numbers given to iced(), so a change to either hill must be
// repeated where the cones and the house are placed.
void candyLand(rt::Image& image) {
    sky(image, 560, Color::hex(0xff9ed2), Color::hex(0xfff0f8), {760, 160}, Color::hex(0xffffe0), 170, 611);
    DesignCanvas c(image);
    // A donut for a sun.
    c.fillCircle({760, 160}, 80, Color::hex(0xf2b46a));
    c.fillCircle({760, 160}, 66, Color::hex(0xff6fb5));
    c.fillCircle({760, 160}, 26, Color::hex(0xfff0f8));
    // Used again at the very end for the sprinkles on the hill, so a change to the donut's loop
    // rearranges those too.
    Rng sprinkles(612);
    for (int i = 0; i < 24; ++i) {
        // Sprinkles start 32 to 62 from the centre, on the icing between the hole at 26 and the
        // edge at 66. The extra 1.3 radians turns them mostly across the radius.
        const float a = sprinkles.range(0.0f, 2 * pi), r = sprinkles.range(32.0f, 62.0f);
        const Vec2 p = Vec2(760, 160) + r * Vec2(std::cos(a), std::sin(a));
        c.drawLine(p, p + 8.0f * Vec2(std::cos(a + 1.3f), std::sin(a + 1.3f)), hsv(sprinkles.range(0.0f, 360.0f), 0.7f, 1.0f), 4);
    }
    // A rainbow behind the hills, and pastel hearts drifting up.
    const Color arcs[] = {Color::hex(0xff8fab), Color::hex(0xffc58f), Color::hex(0xfff08f), Color::hex(0xa8f0a8),
                          Color::hex(0x9fd8ff), Color::hex(0xc8a8ff)};
    // Each band is 26 wide and steps in by 26, so the inner edge of one is the outer edge of the
    // next: band 0 covers 430 to 456, band 1 covers 404 to 430.
    for (int i = 0; i < 6; ++i) c.fillRingSector({330, 620}, 430 - i * 26.0f, 456 - i * 26.0f, 180, 180, arcs[i]);
    Rng hearts(621);
    for (int i = 0; i < 14; ++i) {
        const Vec2 p = {hearts.range(0.0f, span), hearts.range(260.0f, 470.0f)};
        const float r = hearts.range(8.0f, 16.0f);
        // The range runs past 360 so that pinks, reds and oranges form one unbroken interval. The
        // hues above 360 have to wrap round to 0 to 40.
        const Color col = hsv(hearts.range(300.0f, 400.0f), 0.4f, 1.0f);
        c.fillCircle(p + Vec2(-r * 0.5f, 0), r * 0.55f, col);
        c.fillCircle(p + Vec2(r * 0.5f, 0), r * 0.55f, col);
        // The triangle's upper corners sit just inside the outer edges of the two circles, 1.02r
        // against 1.05r, so the three shapes merge into one heart.
        const Vec2 tip[] = {p + Vec2(-r * 1.02f, r * 0.15f), p + Vec2(r * 1.02f, r * 0.15f), p + Vec2(0, r * 1.2f)};
        c.fillPolygon(tip, col);
    }
    // Cotton candy clouds.
    cloud(c, {200, 120}, 220, Color::hex(0xffd6ec), 613);
    cloud(c, {480, 220}, 160, Color::hex(0xd6e8ff), 614);
    cloud(c, {900, 330}, 140, Color::hex(0xe8d6ff), 615);
    // Chocolate and strawberry hills with drips of icing.
    auto iced = [&](float base, float amp, float wl, uint32_t seed, Color hill, Color icing) {
        ridge(c, base, amp, wl, seed, 3, Paint::linear({0, base - amp}, {0, base + 200}, hill, shade(hill, -0.2f)), shade(hill, -0.45f), 3);
        for (float x = -10; x < span + 10; x += 28) {
            const float y = ridgeY(x, base, amp, wl, seed, 3);
            // The length, 14 to 34, comes from a hash of the position instead of a running
            // generator, so each drip keeps its length whatever happens to the others.
            const float drop = 14 + 20 * unitFloat(hash(static_cast<int>(x), static_cast<int>(base), seed));
            c.fillRoundedRect(x - 12, y - 4, 24, drop, 12, icing);
        }
        Vec2 line[60];
        for (int i = 0; i < 60; ++i) {
            // Dividing by 59 puts the first of the 60 points at -10 and the last at span + 10, so
            // the rounded ends fall outside the picture.
            const float x = -10 + (span + 20) * static_cast<float>(i) / 59;
            line[i] = {x, ridgeY(x, base, amp, wl, seed, 3) - 2};
        }
        c.strokePolyline(line, icing, {12, rt::LineCap::Round, rt::LineJoin::Round});
    };
    iced(520, 60, 240, 616, Color::hex(0x8a5a3a), Color::hex(0xfff4f8));
    // Ice cream cone trees on the far hill.
    Rng cones(617);
    for (int i = 0; i < 7; ++i) {
        // Uses the far hill's own numbers. The added 30 plants the cone in front of the crest: its
        // point ends 40 below the ridge line and its mouth 30 above.
        const float x = 60 + i * 140.0f + cones.range(-20.0f, 20.0f), y = ridgeY(x, 520, 60, 240, 616, 3) + 30;
        const Vec2 cone[] = {{x - 22, y - 60}, {x + 22, y - 60}, {x, y + 10}};
        c.fillPolygon(cone, Color::hex(0xe8b060));
        c.drawLine({x - 16, y - 50}, {x + 6, y - 5}, Color::hex(0xc08840), 2);
        c.drawLine({x + 16, y - 50}, {x - 6, y - 5}, Color::hex(0xc08840), 2);
        const Color scoop = hsv(cones.range(0.0f, 360.0f), 0.45f, 1.0f);
        // The scoop's lower edge is at y - 46, 14 below the cone's mouth, so no gap shows between
        // them.
        c.fillCircle({x, y - 76}, 30, scoop);
        c.fillCircle({x - 10, y - 86}, 8, shade(scoop, 0.5f));
        c.fillCircle({x, y - 108}, 8, Color::hex(0xe63946));
    }
    iced(680, 50, 300, 618, Color::hex(0xff8fab), Color::hex(0xffffff));
    // The gingerbread house.
    const float hx = 560, hy = ridgeY(640, 680, 50, 300, 618, 3) + 40;
    c.fillRect(hx, hy - 150, 180, 150, Color::hex(0xb8733a));
    c.strokeRect(hx, hy - 150, 180, 150, Color::hex(0x5a3018), 3);
    const Vec2 roof[] = {{hx - 25, hy - 145}, {hx + 90, hy - 250}, {hx + 205, hy - 145}};
    fillOutlined(c, roof, Color::hex(0xfff4f8), Color::hex(0xd0a0b0), 3);
    for (int i = 0; i < 7; ++i) c.fillCircle({hx - 10 + i * 33.0f, hy - 145}, 9, hsv(i * 50.0f, 0.7f, 1.0f));
    c.fillRoundedRect(hx + 70, hy - 80, 40, 80, {20, 20, 0, 0}, Color::hex(0xff6fb5));
    for (float wx : {hx + 18.0f, hx + 128.0f}) {
        c.fillRect(wx, hy - 120, 36, 36, Color::hex(0xfff07a));
        c.strokeRect(wx, hy - 120, 36, 36, Color::white(), 5);
    }
    for (int i = 0; i < 8; ++i) c.drawLine({hx + i * 22.0f, hy - 6}, {hx + 11 + i * 22.0f, hy - 16}, Color::white(), 4);
    // Lollipops, candy canes, gumdrops.
    lollipop(c, {120, 820}, 230, Color::hex(0xff5d8f), Color::hex(0xfff0f8));
    lollipop(c, {400, 760}, 160, Color::hex(0x5ad0ff), Color::hex(0xffffff));
    lollipop(c, {920, 800}, 200, Color::hex(0xffd23f), Color::hex(0xff7b25));
    candyCane(c, {290, 860}, 180, 10);
    candyCane(c, {820, 870}, 150, -12);
    // A rainbow path of stripes winding to the house.
    Vec2 path[40];
    for (int i = 0; i < 20; ++i) {
        const float t = static_cast<float>(i) / 19;
        const float y = 1010 - t * (1010 - hy);
        const float x = 520 + 120 * std::sin(t * 3.5f) + t * 110;
        // The half width shrinks from 108 at the front to 18 at the house, which gives the path
        // its depth.
        const float half = 90 * (1 - t) + 18;
        path[i] = {x - half, y};
        path[39 - i] = {x + half, y};
    }
    c.fillPolygon(path, Color::hex(0xfff4f8));
    const Color stripes[] = {Color::hex(0xff5d8f), Color::hex(0xffb347), Color::hex(0xffe066), Color::hex(0x7ae582),
                             Color::hex(0x5ad0ff), Color::hex(0xb48cff)};
    for (int i = 0; i < 19; ++i) {
        // Joins two neighbouring steps on both edges. For i = 0 the corners are 0, 1, 38 and 39,
        // for i = 18 they are 18, 19, 20 and 21, so 19 stripes fill the 20 steps.
        const Vec2 quad[] = {path[i], path[i + 1], path[38 - i], path[39 - i]};
        c.fillPolygon(quad, stripes[i % 6]);
    }
    Rng drops(619);
    const Color gums[] = {Color::hex(0xff3b5c), Color::hex(0x3ae07a), Color::hex(0xffb627), Color::hex(0x7a5cff),
                          Color::hex(0x2ad0e0)};
    for (int i = 0; i < 12; ++i) {
        const float x = drops.range(0.0f, span), y = drops.range(860.0f, 1000.0f);
        // Keeps the drops off the path. A skipped one is not replaced, so fewer than twelve may
        // appear, and its width is not drawn from the generator, which shifts the numbers used by
        // later drops.
        if (x > 380 && x < 760) continue;
        gumdrop(c, {x, y}, drops.range(50.0f, 80.0f), gums[i % 5], 620 + i);
    }
    // Sprinkles over the near hill.
    for (int i = 0; i < 140; ++i) {
        const Vec2 p = {sprinkles.range(0.0f, span), sprinkles.range(720.0f, 1000.0f)};
        // Half a turn is enough, because a line looks the same from either end.
        const float a = sprinkles.range(0.0f, pi);
        c.drawLine(p, p + 10.0f * Vec2(std::cos(a), std::sin(a)), hsv(sprinkles.range(0.0f, 360.0f), 0.7f, 1.0f), 4);
    }
}


}  // namespace content::jigsaw_pictures::painters
