// Under and on the water: a coral reef, an aquarium, a koi pond.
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

constexpr Color ink = Color::hex(0x1f2a3a);

// Open water lit from above: shafts of light fanning down, bluer and darker with depth.
void underwater(rt::Image& image, Color top, Color deep, uint32_t seed) {
    shadeRows(image, 0, span, [&](float u, float v) {
        const float d = v / span;
        Color c = rt::lerp(top, deep, d);
        // Rays lean a little, as if the sun stood to the left.
        const float ray = valueNoise((u - v * 0.35f) * 0.012f, 0.5f, seed);
        // The noise above is read at a fixed second coordinate, so it depends only on u - 0.35 v
        // and stays the same along slanting lines: that makes straight shafts. smoothstep keeps
        // just its upper values, and the factor 1 - d lets the light run out at the bottom.
        c = rt::lerp(c, Color::hex(0xe8ffff), smoothstep(0.55f, 0.9f, ray) * 0.35f * (1 - d));
        return c;
    });
}

// Each bubble starts from the one before, so the chain wanders sideways by up to spread at every
// step rather than staying within spread of from. It climbs 20 to 45 a time: 8 bubbles end 160 to
// 360 above the start. A count of zero or less draws nothing.
void bubbles(rt::VectorCanvas& c, Vec2 from, int count, float spread, uint32_t seed) {
    Rng rng(seed);
    Vec2 p = from;
    for (int i = 0; i < count; ++i) {
        p += Vec2(rng.range(-spread, spread), -rng.range(20.0f, 45.0f));
        const float r = rng.range(4.0f, 11.0f);
        c.strokeCircle(p, r, Color::white().withAlpha(0.8f), 2);
        c.fillCircle(p - Vec2(r * 0.35f), r * 0.25f, Color::white().withAlpha(0.8f));
    }
}

// A branching coral: each branch splits in two until it is a twig.
void branchCoral(rt::VectorCanvas& c, Vec2 base, float length, float angle, float width, Color colour, Rng& rng,
                 int depth) {
    // y grows downwards, so an angle of -pi / 2 points straight up.
    const Vec2 tip = base + length * Vec2(std::cos(angle), std::sin(angle));
    c.drawLine(base, tip, colour, width, rt::LineCap::Round);
    // The only way out of the recursion, so depth must not be negative. A depth of 4 gives 1 + 2 +
    // 4 + 8 + 16 = 31 branches, of which the last 16 end in a dot.
    if (depth == 0) {
        c.fillCircle(tip, width * 0.6f, shade(colour, 0.3f));
        return;
    }
    for (float side : {-1.0f, 1.0f}) {
        // rng is shared by reference, so each branch goes on in the random sequence where the one
        // before stopped, and an extra draw in one branch changes all that follow it.
        branchCoral(c, tip, length * rng.range(0.65f, 0.85f), angle + side * rng.range(0.25f, 0.6f), width * 0.75f, colour,
                    rng, depth - 1);
    }
}

// Builds the blade as one closed outline: four curves up the left side, then four down the right.
// The sign of sway sets which way it leans and its size how far the bends swing, so two plants can
// lean towards each other. The 5, 6 and 8 are scaled by 1 - t, which narrows the blade to a point
// at the tip.
void seaweed(rt::VectorCanvas& c, Vec2 foot, float height, Color colour, float sway) {
    rt::VectorPath blade;
    const int waves = 4;
    blade.moveTo(foot + Vec2(-8, 0));
    for (int i = 1; i <= waves; ++i) {
        const float t = static_cast<float>(i) / waves;
        blade.quadTo(foot + Vec2((i % 2 ? -1 : 1) * 30.0f * sway - 6 * (1 - t), -height * (t - 0.12f)),
                     foot + Vec2(sway * 10 * t - 5 * (1 - t), -height * t));
    }
    for (int i = waves; i >= 1; --i) {
        const float t = static_cast<float>(i - 1) / waves;
        // For the same i both loops use the same side for the control point and nearly the same
        // height, 0.13 and 0.12 of height for the lowest bend, so the two edges run along
        // together.
        blade.quadTo(foot + Vec2((i % 2 ? -1 : 1) * 30.0f * sway + 6 * (1 - t), -height * (t + 0.12f)),
                     foot + Vec2(sway * 10 * t + 8 * (1 - t), -height * t));
    }
    blade.close();
    c.fill(blade, Paint::linear(foot, foot - Vec2(0, height), shade(colour, -0.2f), shade(colour, 0.2f)));
    c.stroke(blade, shade(colour, -0.5f), {2, rt::LineCap::Round, rt::LineJoin::Round});
}

// Drawn around its own centre with everything in multiples of s, and tilted by 12 degrees.
// Flippers and head come before the shell, which covers where they join.
void turtle(rt::VectorCanvas& c, Vec2 at, float s) {
    c.save();
    c.translate(at);
    c.rotateDegrees(-12);
    const Color skin = Color::hex(0x7fbf6a), shell = Color::hex(0x6b8e3a);
    for (int k = 0; k < 4; ++k) {
        // The two bits of k pick the quarter: 0 is left and up, 1 right and up, 2 left and down, 3
        // right and down. The product sx * sy turns flippers that mirror each other in opposite
        // directions.
        const float sx = k % 2 ? 1.0f : -1.0f, sy = k / 2 ? 1.0f : -1.0f;
        c.save();
        c.translate(sx * s * 0.35f, sy * s * 0.3f);
        c.rotateDegrees(sx * sy * 35);
        c.fillEllipse({sx * s * 0.15f, 0}, {s * 0.28f, s * 0.1f}, skin);
        c.restore();
    }
    c.fillEllipse({s * 0.62f, -s * 0.02f}, {s * 0.17f, s * 0.13f}, skin);
    c.fillCircle({s * 0.7f, -s * 0.06f}, s * 0.03f, Color::hex(0x1a1a1a));
    c.fillEllipse({0, 0}, {s * 0.5f, s * 0.38f}, Paint::radial({-s * 0.1f, -s * 0.1f}, s * 0.6f, shade(shell, 0.25f), shell));
    c.strokeEllipse({0, 0}, {s * 0.5f, s * 0.38f}, shade(shell, -0.5f), s * 0.03f);
    regularPolygon(c, {0, 0}, s * 0.16f, 6, shade(shell, 0.35f), 30);
    for (int k = 0; k < 6; ++k) {
        const float a = pi / 3 * static_cast<float>(k);
        regularPolygon(c, {s * 0.3f * std::cos(a), s * 0.24f * std::sin(a)}, s * 0.1f, 6, shade(shell, 0.2f), 30);
    }
    c.restore();
}

// A koi seen from above along a curved spine: a tapering body with patches, fins and a tail.
void koi(rt::VectorCanvas& c, Vec2 head, Vec2 bend, Vec2 tail, float width, Color body, Color patch, uint32_t seed) {
    Rng rng(seed);
    constexpr int steps = 16;
    Vec2 spine[steps + 1], normal[steps + 1];
    float half[steps + 1];
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        spine[i] = (1 - t) * (1 - t) * head + 2 * (1 - t) * t * bend + t * t * tail;
        // d is the direction of the curve, and turning it by a right angle gives the normal. At
        // the ends it has no length if bend equals head or tail, and it could not be normalised
        // then, so bend must differ from both.
        const Vec2 d = 2 * (1 - t) * (bend - head) + 2 * t * (tail - bend);
        normal[i] = glm::normalize(Vec2(-d.y, d.x));
        // The half width grows from 0.55 to 1 over the first quarter and then falls to 0.1 at the
        // tail, all times width / 2. For a width of 80 this gives 22, 40 and 4. Index 4 is the
        // widest point, and that is where the fins are attached.
        half[i] = width * (t < 0.25f ? 0.55f + 1.8f * t : 1.0f - (t - 0.25f) * 1.2f) * 0.5f;
    }
    // Fins and tail go under the body.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 root = spine[4] + normal[4] * half[4] * side;
        const Vec2 fin[] = {root, root + normal[4] * side * width * 0.5f + (spine[6] - spine[4]) * 0.8f,
                            spine[6] + normal[6] * half[6] * side * 0.8f};
        c.fillPolygon(fin, body.withAlpha(0.75f));
        const Vec2 fan[] = {spine[steps], spine[steps] + normal[steps] * side * width * 0.6f + (spine[steps] - spine[steps - 2]) * 1.4f,
                            spine[steps] + (spine[steps] - spine[steps - 2]) * 1.1f};
        c.fillPolygon(fan, body.withAlpha(0.8f));
    }
    Vec2 outline[2 * (steps + 1)];
    for (int i = 0; i <= steps; ++i) {
        outline[i] = spine[i] + normal[i] * half[i];
        // The second side is written from the end of the array backwards: with 16 steps, i = 16
        // lands at 17, right after 16, and i = 0 at 33. The points thus go down one side of the
        // body and back up the other.
        outline[2 * steps + 1 - i] = spine[i] - normal[i] * half[i];
    }
    c.fillPolygon(outline, body);
    // Patches: stretches of the spine, narrower than the body and pushed to one side.
    for (int k = 0; k < 3; ++k) {
        // The limits keep the patch on the spine: at most 10 + 6 = 16, the last index. It has at
        // least 4 points a side, so n - 1 below is never zero, and at most 7, so its 14 points fit
        // in the 16 of blot.
        const int from = rng.range(1, steps - 6), to = from + rng.range(3, 6);
        const float offset = rng.range(-0.35f, 0.35f), scale = rng.range(0.45f, 0.7f);
        Vec2 blot[2 * 8];
        const int n = to - from + 1;
        for (int i = 0; i < n; ++i) {
            const int s = from + i;
            const float taper = std::sin(pi * static_cast<float>(i) / static_cast<float>(n - 1)) * 0.7f + 0.3f;
            blot[i] = spine[s] + normal[s] * half[s] * (offset + scale * taper);
            blot[2 * n - 1 - i] = spine[s] + normal[s] * half[s] * (offset - scale * taper);
        }
        c.fillPolygon(std::span<const Vec2>(blot, static_cast<size_t>(2 * n)), patch);
    }
    c.strokePolygon(outline, shade(body, -0.45f).withAlpha(0.6f), {2, rt::LineCap::Butt, rt::LineJoin::Round});
    for (float side : {-1.0f, 1.0f}) c.fillCircle(spine[1] + normal[1] * half[1] * 0.6f * side, width * 0.06f, Color::hex(0x1a1a1a));
}

}  // namespace

void coralReef(rt::Image& image) {
    underwater(image, Color::hex(0x4fd6e8), Color::hex(0x0d4f8a), 501);
    DesignCanvas c(image);
    // The surface far above, rippling.
    Rng ripples(502);
    for (int i = 0; i < 30; ++i) {
        const Vec2 p = {ripples.range(0.0f, span), ripples.range(0.0f, 60.0f)};
        c.fillEllipse(p, {ripples.range(30.0f, 80.0f), 6}, Color::hex(0xdfffff).withAlpha(0.5f));
    }
    // Far reef silhouettes.
    ridge(c, 640, 60, 200, 503, 3, Color::hex(0x2a7aa8), Color::hex(0x2a7aa8), 0);
    Rng far(504);
    for (int i = 0; i < 14; ++i) {
        const float x = far.range(0.0f, span);
        Rng branch(505 + i);
        branchCoral(c, {x, ridgeY(x, 640, 60, 200, 503, 3) + 10}, far.range(30.0f, 50.0f), -pi / 2, 8, Color::hex(0x3a8ab8), branch, 3);
    }
    // A school of small fish crossing the open water.
    Rng school(506);
    for (int i = 0; i < 26; ++i) {
        const Vec2 p = {560 + school.range(-180.0f, 180.0f) + static_cast<float>(i % 5) * 20, 200 + school.range(-70.0f, 70.0f)};
        fish(c, p, school.range(26.0f, 36.0f), Color::hex(0xbfe3ff), Color::hex(0x5aa0e0), true, 507 + i);
    }
    turtle(c, {220, 260}, 150);
    // The sand and the near reef.
    ridge(c, 820, 40, 300, 508, 2, Paint::linear({0, 780}, {0, span}, Color::hex(0xf4dca0), Color::hex(0xd9b070)),
          Color::hex(0xb08a50), 2.5f);
    Rng sand(509);
    for (int i = 0; i < 30; ++i) {
        const float x = sand.range(0.0f, span), y = sand.range(860.0f, 1000.0f);
        // Only the 60 degrees around the top of each circle are drawn, so a ripple is a flat arch
        // whose crest is at y + 30 - 34, that is y - 4.
        c.strokeArc({x, y + 30}, 34, 240, 60, Color::hex(0xc8a060), 2.5f, rt::LineCap::Round);
    }
    seaweed(c, {60, 900}, 330, Color::hex(0x3fae5a), 1);
    seaweed(c, {110, 920}, 250, Color::hex(0x5fc46a), -0.8f);
    seaweed(c, {930, 900}, 360, Color::hex(0x2f9a5a), -1);
    seaweed(c, {460, 880}, 200, Color::hex(0x6ad07a), 0.7f);
    Rng coral(510);
    const Color corals[] = {Color::hex(0xff6f91), Color::hex(0xff9671), Color::hex(0xffc75f), Color::hex(0xd65db1),
                            Color::hex(0xf9f871)};
    // The three corals share one generator and depend on their order: a change to the first
    // reshapes the other two.
    branchCoral(c, {250, 850}, 90, -pi / 2, 20, corals[0], coral, 4);
    branchCoral(c, {760, 860}, 80, -pi / 2 - 0.2f, 18, corals[3], coral, 4);
    branchCoral(c, {610, 890}, 60, -pi / 2 + 0.2f, 14, corals[2], coral, 3);
    // Brain coral and a fan.
    c.fillEllipse({400, 880}, {90, 60}, Color::hex(0xe8a04a));
    for (int i = 0; i < 5; ++i) c.strokeArc({400, 900}, 20 + i * 14.0f, 200, 140, Color::hex(0xb86a2a), 4, rt::LineCap::Round);
    for (int i = 0; i < 11; ++i) {
        // Ribs spread from 27 to 153 degrees above the horizontal. The two arcs after the loop
        // sweep 126 degrees from 207, which is the same opening, so they end on the outer ribs.
        const float a = -pi * (0.15f + 0.7f * static_cast<float>(i) / 10);
        c.drawLine({870, 890}, Vec2(870, 890) + 170.0f * Vec2(std::cos(a), std::sin(a)), Color::hex(0xb35ad6), 5);
    }
    c.strokeArc({870, 890}, 120, 207, 126, Color::hex(0xd07ae8), 4);
    c.strokeArc({870, 890}, 70, 207, 126, Color::hex(0xd07ae8), 4);
    // Anemone with its clownfish.
    for (int i = 0; i < 14; ++i) {
        const float a = -pi * (0.1f + 0.8f * static_cast<float>(i) / 13);
        rt::VectorPath arm;
        const Vec2 base = {540, 960};
        // The control point is moved 0.3 * 60 = 18 to the left for every arm, so they all bend the
        // same way, as if in a current.
        arm.moveTo(base).quadTo(base + 60.0f * Vec2(std::cos(a) - 0.3f, std::sin(a)), base + 95.0f * Vec2(std::cos(a), std::sin(a)));
        c.stroke(arm, Color::hex(0xff7eb6), {12, rt::LineCap::Round});
        c.fillCircle(base + 95.0f * Vec2(std::cos(a), std::sin(a)), 8, Color::hex(0xffc2dc));
    }
    fish(c, {560, 820}, 80, Color::hex(0xff7a1a), Color::hex(0x1a1a1a), false, 511);
    // Bigger fish about the reef.
    fish(c, {760, 560}, 130, Color::hex(0xffd23f), Color::hex(0x3a86ff), true, 512);
    fish(c, {330, 620}, 110, Color::hex(0x8a5cff), Color::hex(0xffd23f), false, 513);
    fish(c, {880, 340}, 90, Color::hex(0xff5d8f), Color::hex(0xfff0a0), true, 514);
    fish(c, {150, 480}, 70, Color::hex(0x2ec4b6), Color::hex(0xff9f1c), false, 515);
    fish(c, {620, 700}, 60, Color::hex(0xff3b3b), Color::hex(0xffffff), false, 516);
    star(c, {180, 960}, 32, 13, 5, Color::hex(0xff5a36), 10);
    star(c, {700, 975}, 24, 10, 5, Color::hex(0xffb627), -20);
    // A jellyfish drifting in the open water.
    const Vec2 jelly = {110, 400};
    for (int i = 0; i < 6; ++i) {
        rt::VectorPath strand;
        const float x = jelly.x - 40 + i * 16.0f;
        strand.moveTo({x, jelly.y}).cubicTo({x - 15, jelly.y + 40}, {x + 15, jelly.y + 80}, {x - 5, jelly.y + 130});
        c.stroke(strand, Color::hex(0xf0b0ff).withAlpha(0.8f), {4, rt::LineCap::Round});
    }
    // The bell comes after the strands and hides where they start; they begin within 40 of its
    // centre, under its radius of 55.
    c.fillPie(jelly, 55, 180, 180, Color::hex(0xe59cff).withAlpha(0.85f));
    c.fillPie(jelly - Vec2(12, 10), 22, 180, 180, Color::white().withAlpha(0.4f));
    bubbles(c, {660, 520}, 8, 12, 517);
    bubbles(c, {300, 180}, 5, 10, 518);
    bubbles(c, {900, 700}, 7, 10, 519);
}

// The water is shaded by whole rows, which also repaints the wall beside the tank. That is why the
// wallpaper is drawn first, worked out again inside the shading and given its dots a second time.
// Then the tank is filled from back to front before glass and frame close it off.
void aquarium(rt::Image& image) {
    DesignCanvas c(image);
    // The room: striped wallpaper and a wooden floor.
    for (int i = 0; i < 20; ++i) {
        c.fillRect(i * 50.0f, 0, 50, 820, i % 2 ? Color::hex(0xf6e7c8) : Color::hex(0xefd9b0));
        for (int k = 0; k < 8; ++k) c.fillCircle({i * 50.0f + 25, 50.0f + k * 100 + (i % 2) * 50}, 6, Color::hex(0xe2b880));
    }
    for (int i = 0; i < 12; ++i) {
        c.fillRect(i * 90.0f - 20, 820, 90, 200, i % 2 ? Color::hex(0xb07a4a) : Color::hex(0xa06a3e));
        c.drawLine({i * 90.0f - 20, 820}, {i * 90.0f - 20, 1000}, Color::hex(0x6e4424), 2);
    }
    // The cabinet, the tank and its lid.
    c.fillRect(80, 760, 840, 110, Paint::linear({0, 760}, {0, 870}, Color::hex(0x5a3a2a), Color::hex(0x3a2418)));
    c.strokeRect(80, 760, 840, 110, ink, 3);
    for (int i = 0; i < 3; ++i) {
        c.strokeRect(110 + i * 270.0f, 780, 240, 70, Color::hex(0x2a180e), 3);
        c.fillCircle({230 + i * 270.0f, 815}, 7, Color::hex(0xe0b050));
    }
    // The tank's rectangle. Its lower edge, 130 + 630 = 760, is the top of the cabinet, and the
    // castle, chest and plants have fixed coordinates, so moving the tank means moving them too.
    const float tx = 100, ty = 130, tw = 800, th = 630;
    shadeRows(image, ty, ty + th, [&](float u, float v) {
        if (u < tx || u > tx + tw) {
            const int stripe = static_cast<int>(u / 50);
            // Has to agree with the first loop in the stripe width of 50 and in which colour is
            // odd, or the wall would shift beside the tank.
            return stripe % 2 ? Color::hex(0xf6e7c8) : Color::hex(0xefd9b0);
        }
        const float d = (v - ty) / th;
        const Color water = rt::lerp(Color::hex(0x7fe0f0), Color::hex(0x2a8ac0), d);
        const float ray = valueNoise((u - v * 0.2f) * 0.015f, 0.3f, 521);
        return rt::lerp(water, Color::white(), smoothstep(0.6f, 0.9f, ray) * 0.25f);
    });
    // Dots of the wallpaper again where the tank's shading went past it.
    for (int i = 0; i < 20; ++i) {
        for (int k = 0; k < 8; ++k) {
            const Vec2 p = {i * 50.0f + 25, 50.0f + k * 100 + (i % 2) * 50};
            // Repeats only the dots that the shading wiped out: those centred within its rows and
            // outside the glass. The loops and positions must match the ones at the top.
            if (p.y > ty && p.y < ty + th && (p.x < tx || p.x > tx + tw)) c.fillCircle(p, 6, Color::hex(0xe2b880));
        }
    }
    // Gravel of many colours.
    Rng gravel(522);
    c.fillRect(tx, ty + th - 70, tw, 70, Color::hex(0xc8b8a0));
    for (int i = 0; i < 260; ++i) {
        const Vec2 p = {gravel.range(tx, tx + tw), gravel.range(ty + th - 75, ty + th - 4)};
        c.fillEllipse(p, {gravel.range(6.0f, 12.0f), gravel.range(4.0f, 8.0f)}, hsv(gravel.range(0.0f, 360.0f), 0.45f, gravel.range(0.7f, 0.95f)));
    }
    // A little castle, a treasure chest and plants.
    const Color stone = Color::hex(0xa8a8c0);
    // Castle and chest reach down to 700 while the gravel starts at 690, so both stand a little
    // way in it.
    c.fillRect(560, 500, 170, 200, stone);
    c.fillRect(530, 430, 60, 270, shade(stone, 0.1f));
    c.fillRect(700, 450, 60, 250, shade(stone, -0.05f));
    for (float x0 : {530.0f, 700.0f}) {
        // Three blocks of 16 every 22 fill the tower's width of 60 exactly, 2 * 22 + 16. Each
        // reaches 2 into the tower, so no gap shows.
        for (int k = 0; k < 3; ++k) c.fillRect(x0 + k * 22.0f, x0 < 600 ? 410 : 430, 16, 22, shade(stone, 0.1f));
    }
    c.fillRoundedRect(615, 600, 60, 100, {30, 30, 0, 0}, Color::hex(0x2a2a48));
    c.fillRect(548, 470, 22, 30, Color::hex(0x2a2a48));
    c.fillRect(718, 490, 22, 30, Color::hex(0x2a2a48));
    c.strokeRect(560, 500, 170, 200, ink, 2.5f);
    const Vec2 flag[] = {{560, 360}, {600, 375}, {560, 390}};
    c.drawLine({560, 410}, {560, 355}, ink, 3);
    c.fillPolygon(flag, Color::hex(0xff4d6d));
    c.fillRoundedRect(250, 640, 110, 60, 6, Color::hex(0x9a5a2a));
    c.fillRoundedRect(245, 615, 120, 35, {18, 18, 4, 4}, Color::hex(0xb06a32));
    c.strokeRect(250, 640, 110, 60, ink, 2.5f);
    c.fillRect(295, 640, 20, 22, Color::hex(0xf0c040));
    for (int i = 0; i < 6; ++i) c.fillCircle({262.0f + i * 17, 612}, 7, Color::hex(0xffd84a));
    bubbles(c, {300, 600}, 6, 8, 523);
    seaweed(c, {150, 720}, 420, Color::hex(0x3fae5a), 0.8f);
    seaweed(c, {200, 720}, 300, Color::hex(0x6ad07a), -0.6f);
    seaweed(c, {840, 720}, 460, Color::hex(0x2f9a5a), -0.9f);
    seaweed(c, {460, 720}, 180, Color::hex(0x8ae07a), 0.5f);
    // Fish: goldfish, a pair of angelfish, a row of neons.
    fish(c, {420, 300}, 120, Color::hex(0xff8c1a), Color::hex(0xffd0a0), false, 524);
    fish(c, {700, 250}, 90, Color::hex(0xffb347), Color::hex(0xfff0c0), true, 525);
    fish(c, {320, 480}, 80, Color::hex(0xf0f0ff), Color::hex(0x3a3a5a), true, 526);
    fish(c, {800, 600}, 70, Color::hex(0xff5d8f), Color::hex(0xffe0ef), true, 527);
    for (int i = 0; i < 8; ++i) fish(c, {470.0f + i * 38, 420.0f + (i % 3) * 14}, 30, Color::hex(0x3ad0ff), Color::hex(0xff3b5c), false, 528 + i);
    // The air stone's stream.
    bubbles(c, {780, 700}, 14, 10, 540);
    // Glass, frame and lamp lid.
    c.fillRect(tx + 10, ty + 10, 30, th - 90, Color::white().withAlpha(0.18f));
    c.strokeRect(tx, ty, tw, th, Color::hex(0x2a2a34), 10);
    c.fillRect(tx - 20, ty - 60, tw + 40, 60, Paint::linear({0, ty - 60}, {0, ty}, Color::hex(0x4a4a5a), Color::hex(0x2a2a34)));
    c.fillRect(tx + 300, ty - 80, 200, 24, Color::hex(0x3a3a48));
    for (int i = 0; i < 10; ++i) c.fillRoundedRect(tx + 30 + i * 24.0f, ty - 40, 12, 24, 5, Color::hex(0x1e1e28));
    for (int i = 0; i < 3; ++i) c.fillCircle({tx + tw - 60 - i * 40.0f, ty - 30}, 8, i == 0 ? Color::hex(0x6cff6c) : Color::hex(0xffc04a));
    c.fillRoundedRect(tx + tw - 260, ty - 44, 100, 28, 6, Color::hex(0x7ec8ff));
    // A cat watching the fish, and a potted plant.
    const Color cat = Color::hex(0x505060);
    c.fillEllipse({120, 910}, {80, 70}, cat);
    c.fillCircle({140, 820}, 52, cat);
    const Vec2 ear1[] = {{100, 790}, {105, 740}, {135, 775}};
    const Vec2 ear2[] = {{150, 772}, {180, 742}, {182, 790}};
    c.fillPolygon(ear1, cat);
    c.fillPolygon(ear2, cat);
    c.fillEllipse({125, 815}, {10, 13}, Color::hex(0xc8f07a));
    c.fillEllipse({160, 815}, {10, 13}, Color::hex(0xc8f07a));
    c.fillEllipse({125, 817}, {3, 10}, Color::hex(0x1a1a1a));
    c.fillEllipse({160, 817}, {3, 10}, Color::hex(0x1a1a1a));
    const Vec2 nose[] = {{136, 835}, {150, 835}, {143, 843}};
    c.fillPolygon(nose, Color::hex(0xff9fb0));
    rt::VectorPath tail;
    tail.moveTo({190, 960}).quadTo({290, 980}, {270, 900});
    c.stroke(tail, cat, {18, rt::LineCap::Round});
    c.fillRoundedRect(800, 880, 120, 110, {6, 6, 20, 20}, Color::hex(0xd9643a));
    c.fillRect(790, 870, 140, 24, Color::hex(0xe87a4a));
    for (int i = 0; i < 7; ++i) {
        const float a = -pi * (0.1f + 0.8f * static_cast<float>(i) / 6);
        rt::VectorPath leaf;
        const Vec2 base = {860, 870};
        const Vec2 tip = base + 130.0f * Vec2(std::cos(a), std::sin(a));
        // Both sides of the leaf are bent by the same fixed offset, once added and once taken
        // away, and not by one square to the leaf. Leaves that point along that offset, to the
        // upper right, therefore come out narrower.
        leaf.moveTo(base).quadTo(base + (tip - base) * 0.5f + Vec2(20, -10), tip).quadTo(base + (tip - base) * 0.5f - Vec2(20, -10), base);
        c.fill(leaf, hsv(120 + i * 5.0f, 0.6f, 0.6f));
    }
}

// Shades the water over the whole image, then lays stones, lawn, pads, fish, petals and bridge
// over it in that order. The pond has no outline of its own: the ring of stones and the lawn in
// the corners mark where it ends.
void koiPond(rt::Image& image) {
    // Looking down into the pond: deep in the middle, shallow and greener at the rim.
    const Vec2 centre = {500, 520};
    shadeAll(image, [&](float u, float v) {
        const float d = glm::length(Vec2(u, v) - centre) / 520;
        Color c = rt::lerp(Color::hex(0x0f4a5a), Color::hex(0x3a9a8a), smoothstep(0.2f, 1.0f, d));
        // The ripples are rings around (300, 300), off the pond's centre, bent by noise. Only sine
        // values above 0.9 show, about a seventh of each cycle.
        const float ripple = std::sin(glm::length(Vec2(u, v) - Vec2(300, 300)) * 0.08f + valueNoise(u * 0.01f, v * 0.01f, 551) * 6);
        return shade(c, ripple > 0.9f ? 0.12f : 0.0f);
    });
    DesignCanvas c(image);
    // Stones and moss round the edge, outside an irregular rim.
    Rng rim(552);
    for (int i = 0; i < 70; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 70 + rim.range(-0.03f, 0.03f);
        // Stones lie 440 to 520 from the centre, before the widening in x, with three bulges to a
        // turn. The jitter in the angle is less than half the step of about 0.09, so they stay in
        // order round the rim.
        const float r = 470 + 30 * std::sin(a * 3 + 1) + rim.range(0.0f, 20.0f);
        const Vec2 p = centre + r * Vec2(std::cos(a) * 1.08f, std::sin(a));
        c.fillEllipse(p, {rim.range(30.0f, 50.0f), rim.range(22.0f, 34.0f)}, hsv(rim.range(20.0f, 40.0f), 0.12f, rim.range(0.55f, 0.8f)));
    }
    // The lawn in the corners beyond the stones.
    const Color lawn = Color::hex(0x6cbf4a);
    for (int k = 0; k < 4; ++k) {
        const Vec2 corner = {k % 2 ? span : 0.0f, k / 2 ? span : 0.0f};
        c.fillCircle(corner, 250, Paint::radial(corner, 250, shade(lawn, -0.1f), lawn));
        Rng tufts(553 + k);
        for (int i = 0; i < 40; ++i) {
            const float a = tufts.range(0.0f, 2 * pi);
            const Vec2 p = corner + tufts.range(20.0f, 240.0f) * Vec2(std::cos(a), std::sin(a));
            c.drawLine(p, p + Vec2(tufts.range(-6.0f, 6.0f), -16), shade(lawn, -0.35f), 3);
            c.drawLine(p, p + Vec2(tufts.range(4.0f, 10.0f), -12), shade(lawn, -0.25f), 3);
        }
        for (int i = 0; i < 3; ++i) {
            const float a = tufts.range(0.0f, 2 * pi);
            const Vec2 p = corner + tufts.range(60.0f, 180.0f) * Vec2(std::cos(a), std::sin(a));
            c.fillCircle(p, 34, shade(lawn, -0.2f));
            c.fillCircle(p + Vec2(-8, -8), 24, shade(lawn, 0.05f));
        }
        for (int i = 0; i < 22; ++i) {
            const float a = tufts.range(0.0f, 2 * pi);
            const Vec2 p = corner + tufts.range(40.0f, 220.0f) * Vec2(std::cos(a), std::sin(a));
            // The angle takes in the full circle, of which about a quarter falls inside the
            // picture, so some 5 or 6 of the 22 flowers remain. Skipped ones draw no size or hue.
            if (p.x < 0 || p.y < 0 || p.x > span || p.y > span) continue;
            flower(c, p, tufts.range(10.0f, 18.0f), 5, hsv(tufts.range(0.0f, 60.0f) + k * 80, 0.6f, 1.0f), Color::hex(0xffe066));
        }
    }
    // Lily pads and a lotus or two.
    Rng pads(554);
    for (int i = 0; i < 14; ++i) {
        const float a = pads.range(0.0f, 2 * pi), r = pads.range(200.0f, 420.0f);
        const Vec2 p = centre + r * Vec2(std::cos(a), std::sin(a));
        const float size = pads.range(30.0f, 60.0f);
        // The missing 35 degrees are the notch in the pad.
        c.fillPie(p, size, pads.range(0.0f, 360.0f), 325, Color::hex(0x4caf50));
        c.strokeCircle(p, size * 0.6f, Color::hex(0x6fcf60).withAlpha(0.6f), 2);
        if (i % 3 == 0) flower(c, p, size * 0.55f, 8, Color::hex(0xffb3d1), Color::hex(0xffe066), pads.range(0.0f, 45.0f));
    }
    // The koi themselves, each marked differently.
    koi(c, {250, 350}, {420, 250}, {560, 380}, 70, Color::white(), Color::hex(0xff5a1f), 555);
    koi(c, {700, 300}, {820, 450}, {700, 560}, 80, Color::hex(0xff8c1a), Color::white(), 556);
    koi(c, {560, 760}, {380, 700}, {300, 560}, 75, Color::hex(0xffd23f), Color::hex(0xff8c1a), 557);
    koi(c, {430, 520}, {520, 600}, {640, 560}, 50, Color::white(), Color::hex(0x2a2a34), 558);
    koi(c, {780, 720}, {660, 820}, {520, 860}, 55, Color::hex(0xe63946), Color::white(), 559);
    // Rings where something touched the water, and petals floating.
    Rng rings(560);
    for (int i = 0; i < 6; ++i) {
        const Vec2 p = centre + Vec2(rings.range(-300.0f, 300.0f), rings.range(-300.0f, 300.0f));
        for (int k = 1; k <= 3; ++k) c.strokeCircle(p, k * 16.0f, Color::white().withAlpha(0.4f - k * 0.1f), 2);
    }
    for (int i = 0; i < 24; ++i) {
        const Vec2 p = centre + Vec2(rings.range(-380.0f, 380.0f), rings.range(-380.0f, 380.0f));
        c.save();
        // Moving first and turning second spins the petal on the spot; the reverse would swing it
        // round the canvas origin.
        c.translate(p);
        c.rotateDegrees(rings.range(0.0f, 180.0f));
        c.fillEllipse({0, 0}, {9, 5}, Color::hex(0xffc8dd));
        c.restore();
    }
    // A wooden bridge across one side.
    c.save();
    // The bridge is laid out flat around its middle and turned as one piece, so planks, rails and
    // posts can use plain numbers. Its 14 joints run from -210 to 180, and the last plank ends at
    // the deck's edge at 210.
    c.translate(830, 860);
    c.rotateDegrees(-35);
    c.fillRect(-210, -50, 420, 100, Color::hex(0xb5834f));
    for (int i = 0; i < 14; ++i) c.drawLine({-210 + i * 30.0f, -50}, {-210 + i * 30.0f, 50}, Color::hex(0x7a5230), 3);
    c.fillRect(-215, -60, 430, 12, Color::hex(0xc0392b));
    c.fillRect(-215, 48, 430, 12, Color::hex(0xc0392b));
    for (int i = 0; i < 6; ++i) {
        c.fillRect(-210 + i * 80.0f, -66, 14, 24, Color::hex(0x8a1f1f));
        c.fillRect(-210 + i * 80.0f, 42, 14, 24, Color::hex(0x8a1f1f));
    }
    c.restore();
}

}  // namespace content::jigsaw_pictures::painters
