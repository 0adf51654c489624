// Daytime landscapes: hills, mountains, sea and desert under big skies.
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



// The mill scales from `height` alone, with y growing downwards and `foot` at the middle of the
// base. The hub sits at 0.8 of the height and each sail is 0.62 of it long, so a sail pointing
// straight down stops 0.18 of the height above the foot, about 31 units for a height of 170. Sails
// longer than 0.8 would reach into the ground.
void windmill(rt::VectorCanvas& c, Vec2 foot, float height, float turnDegrees) {
    const Color ink = Color::hex(0x2e2a3a);
    const float w = height * 0.34f;
    const Vec2 tower[] = {{foot.x - w * 0.5f, foot.y}, {foot.x - w * 0.3f, foot.y - height * 0.78f},
                          {foot.x + w * 0.3f, foot.y - height * 0.78f}, {foot.x + w * 0.5f, foot.y}};
    fillOutlined(c, tower, Paint::linear({foot.x - w, 0}, {foot.x + w, 0}, Color::hex(0xfff4e0), Color::hex(0xd9c3a0)),
                 ink, height * 0.018f);
    c.fillRoundedRect(foot.x - w * 0.12f, foot.y - height * 0.2f, w * 0.24f, height * 0.2f,
                      rt::CornerRadii(w * 0.12f, w * 0.12f, 0, 0), Color::hex(0x8a4b2d));
    c.fillRect(foot.x - w * 0.08f, foot.y - height * 0.52f, w * 0.16f, w * 0.16f, Color::hex(0x7ec8ff));
    const Vec2 cap = {foot.x, foot.y - height * 0.8f};
    c.fillEllipse(cap, {w * 0.38f, height * 0.1f}, Color::hex(0xc4453a));
    c.strokeEllipse(cap, {w * 0.38f, height * 0.1f}, ink, height * 0.015f);
    c.save();
    c.translate(cap);
    c.rotateDegrees(turnDegrees);
    for (int i = 0; i < 4; ++i) {
        // Each arm is drawn along local +y and then turned into place. The save and restore keep
        // the turns from adding up, so arm i stands at turnDegrees plus 90 * i.
        c.save();
        c.rotateDegrees(90.0f * static_cast<float>(i));
        const float len = height * 0.62f, bw = height * 0.11f;
        c.fillRect(-height * 0.012f, 0, height * 0.024f, len, ink);
        c.fillRect(height * 0.012f, len * 0.22f, bw, len * 0.78f, Color::hex(0xfdf6ea));
        for (int k = 1; k < 5; ++k) {
            // The cloth covers 0.22 to 1.0 of the arm, and k from 1 to 4 cuts it into five equal
            // bays: the first slat falls at 0.22 + 0.78 / 5 = 0.376. Both ends are left to the
            // outline below.
            const float y = len * (0.22f + 0.78f * static_cast<float>(k) / 5);
            c.drawLine({height * 0.012f, y}, {height * 0.012f + bw, y}, Color::hex(0xb89c7a), height * 0.008f,
                       rt::LineCap::Butt);
        }
        c.strokeRect(height * 0.012f, len * 0.22f, bw, len * 0.78f, ink, height * 0.01f);
        c.restore();
    }
    c.fillCircle({0, 0}, height * 0.04f, ink);
    c.restore();
}

// The fence follows a hill drawn elsewhere, so baseY, amplitude, wavelength and seed must repeat
// that ridge's values. The last ridgeY argument is fixed at 3 here, which fits ridges drawn with 3
// as well. A positive lift moves the fence down the slope: sunnyHills passes 40 to set it 40 units
// below the ridge line.
void fence(rt::VectorCanvas& c, float x0, float x1, float baseY, float amplitude, float wavelength, uint32_t seed,
           float lift) {
    const Color wood = Color::hex(0xf2e6d0), ink = Color::hex(0x6b5641);
    auto groundAt = [&](float x) { return ridgeY(x, baseY, amplitude, wavelength, seed, 3) + lift; };
    for (float rail : {0.35f, 0.75f}) {
        Vec2 pts[24];
        for (int i = 0; i < 24; ++i) {
            const float x = x0 + (x1 - x0) * static_cast<float>(i) / 23;
            pts[i] = {x, groundAt(x) - 46 * rail};
        }
        rt::StrokeStyle s;
        s.width = 9;
        s.join = rt::LineJoin::Round;
        c.strokePolyline(pts, ink, s);
        s.width = 6;
        c.strokePolyline(pts, wood, s);
    }
    // Posts go over the rails and reach 4 units below the ground line, which hides gaps on a
    // slope. The spacing is fixed, so a post stands at x1 only when the length divides by 42: from
    // 0 to 330 the last one is at 294.
    for (float x = x0; x <= x1; x += 42) {
        const float y = groundAt(x);
        const Vec2 post[] = {{x - 6, y + 4}, {x - 6, y - 50}, {x, y - 58}, {x + 6, y - 50}, {x + 6, y + 4}};
        fillOutlined(c, post, wood, ink, 2.5f);
    }
}

// A diamond kite on a sagging string, its tail tied with bows.
void kite(rt::VectorCanvas& c, Vec2 top, float size, Vec2 hand, Color a, Color b) {
    const Color ink = Color::hex(0x2e2a3a);
    const Vec2 left = top + Vec2(-size * 0.45f, size * 0.5f), right = top + Vec2(size * 0.45f, size * 0.5f);
    const Vec2 bottom = top + Vec2(0, size * 1.3f), centre = top + Vec2(0, size * 0.5f);
    rt::VectorPath string;
    // The control point lies 40 units below the lower of the two ends, so the string dips under
    // that end before it reaches it. For the kite in sunnyHills the ends are at y 391 and 760,
    // which puts the control point at 800.
    string.moveTo(bottom).quadTo({(bottom.x + hand.x) * 0.5f, std::max(bottom.y, hand.y) + 40}, hand);
    c.stroke(string, ink, {1.5f});
    rt::VectorPath tail;
    tail.moveTo(bottom).cubicTo(bottom + Vec2(-size * 0.4f, size * 0.6f), bottom + Vec2(size * 0.4f, size * 0.9f),
                                bottom + Vec2(-size * 0.1f, size * 1.6f));
    c.stroke(tail, ink, {2});
    for (int i = 1; i <= 3; ++i) {
        const Vec2 p = bottom + Vec2(size * (i == 2 ? 0.12f : -0.12f), size * 0.42f * static_cast<float>(i));
        // The corners are listed so that the outline crosses itself at p, giving two triangles
        // that meet in a knot. Listed in order round the edge they would make a plain rectangle.
        const Vec2 bow[] = {p + Vec2(-10, -7), p + Vec2(10, 7), p + Vec2(10, -7), p + Vec2(-10, 7)};
        c.fillPolygon(bow, i % 2 ? a : b);
    }
    const Vec2 q1[] = {top, right, centre}, q2[] = {right, bottom, centre}, q3[] = {bottom, left, centre},
               q4[] = {left, top, centre};
    c.fillPolygon(q1, a);
    c.fillPolygon(q2, b);
    c.fillPolygon(q3, a);
    c.fillPolygon(q4, b);
    const Vec2 outline[] = {top, right, bottom, left};
    c.strokePolygon(outline, ink, {2.5f, rt::LineCap::Butt, rt::LineJoin::Round});
    c.drawLine(top, bottom, ink, 1.5f);
    c.drawLine(left, right, ink, 1.5f);
}

// Soft lighter and darker patches over a hill, so a wide slope still has landmarks.
void patches(rt::VectorCanvas& c, float top, float bottom, int count, Color base, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // `top` and `bottom` bound the centres, not the ellipses: with r up to 70, a patch can
        // reach 24.5 units above `top`. Nothing is clipped to the hill, so the call belongs after
        // the ridge being patched and before the nearer ridge, which can then cover what spills
        // downwards.
        const Vec2 p = {rng.range(0.0f, span), rng.range(top, bottom)};
        const float r = rng.range(25.0f, 70.0f);
        c.fillEllipse(p, {r, r * 0.35f}, shade(base, rng.range(-0.25f, 0.3f)).withAlpha(0.35f));
    }
}



}  // namespace

// Paints from back to front: sky, sun and clouds, then three hills, each followed by what stands
// on it, and last the meadow. The sky goes straight into the image, so it has to come before the
// canvas drawing. Whatever stands on a hill calls ridgeY with the five numbers of that hill's
// ridge call. Change them in one place and the objects float or sink until the others follow.
void sunnyHills(rt::Image& image) {
    const Vec2 sunAt = {790, 150};
    sky(image, 520, Color::hex(0x2f8fe8), Color::hex(0xc9f0ff), sunAt, Color::hex(0xfff6c4), 190, 11);
    DesignCanvas c(image);
    sunWithRays(c, sunAt, 62, Color::hex(0xffc933), Color::hex(0xffe37a), 14);

    cloud(c, {170, 120}, 230, Color::hex(0xffffff), 1);
    cloud(c, {470, 70}, 150, Color::hex(0xf7fbff), 2);
    cloud(c, {560, 250}, 190, Color::hex(0xffffff), 3);
    cloud(c, {95, 330}, 130, Color::hex(0xf2f8ff), 4);
    cloud(c, {930, 330}, 150, Color::hex(0xffffff), 5);
    for (int i = 0; i < 5; ++i) bird(c, {300.0f + 36 * i, 210.0f + ((i * 37) % 50)}, 22.0f - 2 * i, Color::hex(0x2b3a55));
    for (int i = 0; i < 3; ++i) bird(c, {640.0f + 30 * i, 60.0f + 14 * (i % 2)}, 18, Color::hex(0x3b4a65));
    cloud(c, {760, 420}, 110, Color::hex(0xfdfdff), 8);
    cloud(c, {330, 420}, 90, Color::hex(0xf4f9ff), 9);

    // Distant hills fade towards the sky; nearer ones get richer.
    ridge(c, 470, 60, 260, 21, 3, Paint::linear({0, 380}, {0, 560}, Color::hex(0x9bc7c9), Color::hex(0x7fb3a6)),
          Color::hex(0x6a9c92), 2);
    Rng farTrees(7);
    for (int i = 0; i < 40; ++i) {
        const float x = farTrees.range(0.0f, span);
        const float y = ridgeY(x, 470, 60, 260, 21, 3) + farTrees.range(8.0f, 40.0f);
        c.fillEllipse({x, y}, {7, 10}, shade(Color::hex(0x5f9a7e), farTrees.range(-0.1f, 0.1f)));
    }
    ridge(c, 560, 55, 330, 22, 3, Paint::linear({0, 480}, {0, 700}, Color::hex(0x9fd35c), Color::hex(0x6cb347)),
          Color::hex(0x4e8a34), 3);
    // Rows of crops on the middle hill, each field its own colour.
    const Color crops[] = {Color::hex(0xf2d04b), Color::hex(0x5aa83b), Color::hex(0xc8e06a), Color::hex(0xe8a93c)};
    for (int field = 0; field < 4; ++field) {
        // Fields start at 40, 280, 520 and 760 and are 180 wide. The slant adds 14 per row, so the
        // fifth row of the first field ends at 220 + 56 = 276, just short of the next field. A
        // wider field or a steeper slant would make them overlap.
        const float fx0 = 40 + field * 240.0f, fx1 = fx0 + 180;
        for (int row = 0; row < 5; ++row) {
            Vec2 pts[12];
            for (int i = 0; i < 12; ++i) {
                const float x = fx0 + (fx1 - fx0) * static_cast<float>(i) / 11;
                // The height is read at the unshifted x, so each row is a copy of the first, moved
                // 14 right and 13 down per step. Reading it at the shifted x would bend the rows
                // differently and they would no longer run parallel.
                pts[i] = {x + row * 14.0f, ridgeY(x, 560, 55, 330, 22, 3) + 18 + row * 13.0f};
            }
            rt::StrokeStyle s;
            s.width = 6;
            s.cap = rt::LineCap::Round;
            c.strokePolyline(pts, shade(crops[field], -0.05f * row), s);
        }
    }
    patches(c, 560, 700, 30, Color::hex(0x8cc850), 24);
    const float hillY = ridgeY(190, 560, 55, 330, 22, 3);
    windmill(c, {190, hillY + 14}, 170, 18);
    house(c, 640, ridgeY(690, 560, 55, 330, 22, 3) + 30, 90, 85, Color::hex(0xfff1d6), Color::hex(0xe0533d), false, 3);
    roundTree(c, {770, ridgeY(770, 560, 55, 330, 22, 3) + 34}, 95, Color::hex(0x3f9e3a), 4);
    roundTree(c, {560, ridgeY(560, 560, 55, 330, 22, 3) + 30}, 75, Color::hex(0x4fae44), 5);

    sheep(c, {330, ridgeY(330, 560, 55, 330, 22, 3) + 95}, 44, false);
    sheep(c, {420, ridgeY(420, 560, 55, 330, 22, 3) + 112}, 40, true);
    sheep(c, {880, ridgeY(880, 560, 55, 330, 22, 3) + 60}, 30, true);

    ridge(c, 700, 45, 380, 23, 3, Paint::linear({0, 640}, {0, 860}, Color::hex(0x7fd04e), Color::hex(0x4fb03a)),
          Color::hex(0x3a8a2c), 3);
    patches(c, 700, 800, 26, Color::hex(0x6cc444), 25);
    kite(c, {640, 300}, 70, {720, 760}, Color::hex(0xff4d6d), Color::hex(0xffd23f));
    // A sandy path winding up towards the cottage.
    Vec2 path[42];
    for (int i = 0; i < 21; ++i) {
        const float t = static_cast<float>(i) / 20;
        // As t goes from 0 to 1 the path climbs from y 1010 to 680 and its half width shrinks from
        // 80 to 10. The sine's swing is halved by the far end, while t * 190 pulls to the right:
        // the centre starts at x 430 and ends near 559.
        const float y = 1010 - t * 330;
        const float x = 430 + 140 * std::sin(t * 4.2f) * (1 - t * 0.5f) + t * 190;
        const float half = 70 * (1 - t) + 10;
        // Both edges share one closed outline: entries 0 to 20 climb the left side and 21 to 41
        // come back down the right. So path[k] and path[41 - k] are the two edges at the same
        // height, a pairing that the pebbles, grass and flowers below depend on.
        path[i] = {x - half, y};
        path[41 - i] = {x + half, y};
    }
    fillOutlined(c, path, Paint::linear({0, 680}, {0, 1000}, Color::hex(0xf0d9a0), Color::hex(0xe2b46a)),
                 Color::hex(0xb98b4a), 3);
    Rng pebbles(31);
    for (int i = 0; i < 50; ++i) {
        const int k = pebbles.range(0, 21);
        const Vec2 mid = (path[k] + path[41 - k]) * 0.5f;
        // This is 0.4 of the full width, or 80% of the half width, which keeps the pebbles'
        // centres off the edges: 64 of 80 units at the near end, 8 of 10 at the far one.
        const float half = (path[41 - k].x - path[k].x) * 0.4f;
        c.fillEllipse(mid + Vec2(pebbles.range(-half, half), pebbles.range(-6.0f, 6.0f)),
                      Vec2(pebbles.range(2.0f, 6.0f) * (1.2f - k / 20.0f), 2.5f), Color::hex(0xc99d5c));
    }
    fence(c, 0, 330, 700, 45, 380, 23, 40);
    roundTree(c, {905, ridgeY(905, 700, 45, 380, 23, 3) + 60}, 230, Color::hex(0x2f8f3a), 6);

    // The meadow in front: flowers of every colour, bigger where they are near.
    Rng meadow(41);
    const Color petals[] = {Color::hex(0xff5d8f), Color::hex(0xffd23f), Color::hex(0xffffff), Color::hex(0xb46bff),
                            Color::hex(0xff8c42), Color::hex(0x5ab0ff)};
    for (int i = 0; i < 240; ++i) {
        const float x = meadow.range(0.0f, span);
        const float y = meadow.range(760.0f, 1000.0f);
        const float near = (y - 760) / 240;
        bool onPath = false;
        for (int k = 0; k < 21 && !onPath; ++k) {
            // The path is known at 21 heights, 16.5 units apart, so a blade on it is at most 8.25
            // from the nearest sample. The tolerance of 10 covers that. Below 8.25, grass would
            // grow in bands across the path.
            onPath = std::fabs(y - path[k].y) < 10 && x > path[k].x - 4 && x < path[41 - k].x + 4;
        }
        // A skipped blade has made two random draws and a planted one makes three. Moving the path
        // therefore also rearranges the later blades, and the flowers too, since they go on from
        // the same stream.
        if (onPath) continue;
        c.drawLine({x, y}, {x + meadow.range(-4.0f, 4.0f), y - 10 - 14 * near}, Color::hex(0x2f7d2a),
                   2 + 1.5f * near);
    }
    for (int i = 0; i < 110; ++i) {
        const float x = meadow.range(0.0f, span);
        const float y = meadow.range(770.0f, 1000.0f);
        const float near = (y - 770) / 230;
        const Vec2 p = {x, y};
        // Keep the path clear: it reads better as a path.
        bool onPath = false;
        for (int k = 0; k < 21 && !onPath; ++k) {
            onPath = std::fabs(p.y - path[k].y) < 12 && p.x > path[k].x - 8 && p.x < path[41 - k].x + 8;
        }
        if (onPath) continue;
        flower(c, p, 8 + 14 * near, meadow.range(5, 8), petals[meadow.range(0, 6)],
               meadow.chance(0.5f) ? Color::hex(0xffb627) : Color::hex(0x7a4a1a), meadow.range(0.0f, 60.0f));
    }
}


// The sky is kept as a function of position, skyAt, so that the lake can sample it a second time
// upside down. What is drawn later on the canvas, such as the sun's disc, the clouds and the
// peaks, is not part of skyAt and so has no reflection.
void mountainSunset(rt::Image& image) {
    constexpr float horizon = 700;
    const Vec2 sunAt = {520, 500};
    auto skyAt = [&](float u, float v) {
        // Two blends meet at a middle colour: v 155 is halfway through the first, v 310 is the
        // middle colour itself, and from 620 down the last colour holds. The clamp is needed
        // because the sky runs on to 700.
        const float t = clamp01(v / 620);
        Color c = t < 0.5f ? rt::lerp(Color::hex(0x2b1d5c), Color::hex(0xc2407a), t * 2)
                           : rt::lerp(Color::hex(0xc2407a), Color::hex(0xffb347), (t - 0.5f) * 2);
        const float dx = u - sunAt.x, dy = v - sunAt.y;
        // The weight of the glow falls with distance from the sun: 0.9 at its centre, 0.45 at 170
        // units and 0.18 at 340. The 1 in the divisor prevents a division by zero at the centre.
        c = rt::lerp(c, Color::hex(0xffe29a), 0.9f / (1 + (dx * dx + dy * dy) / (170.0f * 170.0f)));
        return shade(c, (valueNoise(u * 0.003f, v * 0.04f, 5) - 0.5f) * 0.16f);
    };
    shadeRows(image, 0, horizon, skyAt);
    // The lake mirrors the sky, squashed and broken by ripples.
    shadeRows(image, horizon, span, [&](float u, float v) {
        const float depth = v - horizon;
        const float ripple = std::sin(v * 0.35f + valueNoise(u * 0.02f, v * 0.05f, 9) * 6) * 8;
        // The factor 1.6 squeezes the reflection: v 825 is 125 below the horizon and reads the sky
        // at 700 - 200 = 500, the sun's own height. The ripple shifts the column that is read, by
        // up to 8 units either way.
        const Color mirrored = skyAt(u + ripple, horizon - depth * 1.6f);
        return rt::lerp(shade(mirrored, -0.1f), Color::hex(0x4a3a8a), clamp01(depth / 260) * 0.8f);
    });
    DesignCanvas c(image);
    // Stars still out in the high, dark sky.
    Rng stars(3);
    for (int i = 0; i < 60; ++i) {
        const Vec2 p = {stars.range(0.0f, span), stars.range(0.0f, 220.0f)};
        star(c, p, stars.range(2.0f, 5.0f), 1.2f, 4, Color::hex(0xfff4d8).withAlpha(1 - p.y / 260));
    }
    c.fillCircle(sunAt, 110, Paint::radial(sunAt, 110, Color::hex(0xfff3b0), Color::hex(0xffa23a)));
    // Long streaks of cloud lit from below.
    Rng streaks(4);
    for (int i = 0; i < 14; ++i) {
        const float y = streaks.range(140.0f, 400.0f);
        const float w = streaks.range(120.0f, 320.0f), x = streaks.range(-60.0f, span);
        const float h = streaks.range(10.0f, 22.0f);
        const Color base = rt::lerp(Color::hex(0x7b3f8c), Color::hex(0xff7a5c), y / 400);
        c.fillRoundedRect(x, y, w, h, h * 0.5f, Paint::linear({0, y}, {0, y + h}, base, Color::hex(0xffc07a)));
    }
    for (int i = 0; i < 4; ++i) bird(c, {230.0f + 34 * i, 300.0f + 18 * (i % 2)}, 24, Color::hex(0x3a1f4a));

    // Three ranges: the farthest hazy and violet, the nearest deep blue.
    Rng far(10);
    for (int i = 0; i < 7; ++i) {
        // A gap in the far range where the sun goes down.
        if (i == 3) continue;
        const float x = -40 + i * 170.0f + far.range(-30.0f, 30.0f);
        peak(c, {x, far.range(360.0f, 440.0f)}, far.range(130.0f, 190.0f), horizon, Color::hex(0xc88ab8),
             Color::hex(0x8a5a9a), 0.3f, 100 + i);
    }
    Rng mid(11);
    for (int i = 0; i < 6; ++i) {
        // From the fourth peak on, 160 is added. Before the random shift the peaks stand at 0,
        // 170, 340, 670, 840 and 1010, which leaves a wide opening around the sun at 520.
        const float x = (i < 3 ? 0 : 160) + i * 170.0f + mid.range(-40.0f, 40.0f);
        peak(c, {x, mid.range(470.0f, 540.0f)}, mid.range(150.0f, 210.0f), horizon, Color::hex(0x9a6aa8),
             Color::hex(0x5a3c7a), 0.22f, 200 + i);
    }
    ridge(c, 660, 30, 200, 12, 3, Paint::linear({0, 620}, {0, horizon}, Color::hex(0x3c2f6b), Color::hex(0x2a2152)),
          Color::hex(0x1c153a), 2, horizon);
    // Pines along the far shore, a comb of small dark spikes.
    Rng shore(19);
    for (float x = 0; x < span; x += shore.range(9.0f, 16.0f)) {
        const float y = ridgeY(x, 660, 30, 200, 12, 3);
        const float h = shore.range(14.0f, 34.0f);
        // The max puts the feet at the horizon or lower. Where the ridge line is higher they are
        // pulled down to 700, so no strip shows between a spike and the water, while the tip still
        // follows the ridge.
        const Vec2 spike[] = {{x - 6, std::max(y, horizon - 2) + 2}, {x, y - h}, {x + 6, std::max(y, horizon - 2) + 2}};
        c.fillPolygon(spike, Color::hex(0x221a45));
    }
    // Sun glints on the water.
    Rng glints(13);
    for (int i = 0; i < 34; ++i) {
        const float y = horizon + 8 + glints.range(0.0f, 250.0f);
        const float w = glints.range(20.0f, 90.0f) * (1 + (y - horizon) / 200);
        c.fillRoundedRect(sunAt.x - w * 0.5f + glints.range(-60.0f, 60.0f), y, w, 4, 2,
                          Color::hex(0xffe6a0).withAlpha(glints.range(0.5f, 0.95f)));
    }
    waveMarks(c, horizon + 30, 990, 70, Color::hex(0x9a7acc), 14);

    // The near shore: pines and a cabin with a lit window.
    ridge(c, 905, 25, 240, 15, 2, Paint::linear({0, 860}, {0, span}, Color::hex(0x2b2048), Color::hex(0x171029)),
          Color::hex(0x0f0a1c), 2);
    Rng pines(16);
    for (int i = 0; i < 16; ++i) {
        const float x = pines.range(0.0f, span);
        // Leaves a clearing for the cabin, which is placed at x 410. Skipped pines are not
        // replaced, so fewer than 16 may be drawn.
        if (x > 360 && x < 600) continue;
        pineTree(c, {x, ridgeY(x, 905, 25, 240, 15, 2) + 30}, pines.range(120.0f, 260.0f),
                 hsv(pines.range(200.0f, 250.0f), 0.5f, pines.range(0.3f, 0.42f)));
    }
    house(c, 410, ridgeY(450, 905, 25, 240, 15, 2) + 22, 110, 95, Color::hex(0x7a4b3a), Color::hex(0x3b2430), true, 17);
    Rng fireflies(18);
    for (int i = 0; i < 30; ++i) {
        const Vec2 p = {fireflies.range(0.0f, span), fireflies.range(870.0f, 990.0f)};
        c.fillCircle(p, 6, Color::hex(0xfff18a).withAlpha(0.25f));
        c.fillCircle(p, 2.2f, Color::hex(0xfffbd0));
    }
}

void islandSea(rt::Image& image) {
    constexpr float horizon = 380;
    sky(image, horizon, Color::hex(0x46a6f5), Color::hex(0xdaf4ff), {150, 90}, Color::hex(0xfffbe0), 160, 21);
    shadeRows(image, horizon, span, [&](float u, float v) {
        const float t = clamp01((v - horizon) / (span - horizon));
        Color c = rt::lerp(Color::hex(0x37c4d8), Color::hex(0x0b5fa8), std::pow(t, 0.7f));
        const float n = valueNoise(u * 0.01f, v * 0.02f, 22);
        const float band = std::sin(v * (0.25f - 0.15f * t) + n * 5 + u * 0.004f);
        // Two thresholds turn the smooth sine into flat marks: above 0.82 the water is lightened,
        // below -0.9 slightly darkened, and in between it keeps its plain colour. The noise inside
        // the sine bends the bands so that they do not run dead straight.
        return shade(c, band > 0.82f ? 0.22f : band < -0.9f ? -0.08f : 0.0f);
    });
    DesignCanvas c(image);
    sunWithRays(c, {150, 90}, 50, Color::hex(0xffd447), Color::hex(0xfff0a0), 12);
    cloud(c, {420, 90}, 200, Color::white(), 31);
    cloud(c, {760, 150}, 260, Color::white(), 32);
    cloud(c, {600, 300}, 130, Color::hex(0xf4fbff), 33);
    cloud(c, {250, 260}, 150, Color::hex(0xfbfdff), 34);
    for (int i = 0; i < 3; ++i) bird(c, {880.0f + 26 * i, 260.0f + 12 * (i % 2)}, 20, Color::hex(0x2b3a55));

    // Islands: a far one on the horizon, a big one with a hut, a small one with one palm.
    auto island = [&](Vec2 centre, float w, float h, Color hill, uint32_t seed) {
        // `centre` is the middle of the waterline. Shallows, sand and hill are stacked from wide
        // to narrow, which leaves a ring of each showing. For w 420 the sand reaches 231 to either
        // side, the hill 189 to the left and 176 to the right. The hill's curve stays below its
        // control points: with h 170 it peaks about 134 up.
        c.fillEllipse({centre.x, centre.y + 4}, {w * 0.62f, h * 0.16f}, Color::hex(0x9fe8e0));
        c.fillEllipse(centre, {w * 0.55f, h * 0.14f}, Color::hex(0xf5dc9a));
        rt::VectorPath mound;
        mound.moveTo({centre.x - w * 0.45f, centre.y})
            .cubicTo({centre.x - w * 0.3f, centre.y - h}, {centre.x + w * 0.1f, centre.y - h * 1.1f},
                     {centre.x + w * 0.42f, centre.y})
            .close();
        c.fill(mound, Paint::linear({centre.x - w * 0.4f, centre.y - h}, {centre.x + w * 0.4f, centre.y},
                                    shade(hill, 0.15f), shade(hill, -0.25f)));
        c.stroke(mound, shade(hill, -0.5f), {2.5f, rt::LineCap::Round, rt::LineJoin::Round});
        Rng bushes(seed);
        for (int i = 0; i < 8; ++i) {
            const float k = bushes.range(-0.3f, 0.3f);
            c.fillCircle({centre.x + k * w, centre.y - h * bushes.range(0.2f, 0.6f)}, w * bushes.range(0.03f, 0.06f),
                         shade(hill, bushes.range(-0.2f, 0.25f)));
        }
    };
    island({890, horizon + 6}, 220, 50, Color::hex(0x6f9f8f), 41);
    island({120, horizon + 14}, 260, 70, Color::hex(0x5a9f6a), 42);
    island({620, 560}, 420, 170, Color::hex(0x4caf50), 43);
    palmTree(c, {500, 555}, 180, -0.25f, 44);
    palmTree(c, {540, 560}, 150, 0.2f, 45);
    palmTree(c, {760, 560}, 200, 0.3f, 46);
    // A stilt hut at the water's edge.
    const Color ink = Color::hex(0x3d2a1a);
    for (float px : {640.0f, 670.0f, 700.0f}) c.fillRect(px, 530, 7, 50, Color::hex(0x7a5233));
    c.fillRect(625, 480, 95, 55, Color::hex(0xd9a066));
    c.strokeRect(625, 480, 95, 55, ink, 2.5f);
    for (int i = 0; i < 6; ++i) c.drawLine({630.0f + 16 * i, 484}, {630.0f + 16 * i, 532}, Color::hex(0xb37f45), 2);
    const Vec2 thatch[] = {{610, 485}, {672, 440}, {735, 485}};
    fillOutlined(c, thatch, Color::hex(0xe8c26a), ink, 2.5f);
    c.fillRect(660, 500, 22, 35, Color::hex(0x5a3a22));

    sailBoat(c, {330, 470}, 90, Color::hex(0xe63946), Color::hex(0xfffaf0), false);
    sailBoat(c, {900, 520}, 70, Color::hex(0xffb703), Color::hex(0xf1faee), true);
    sailBoat(c, {260, 640}, 150, Color::hex(0x1d3557), Color::hex(0xffd6e0), true);
    sailBoat(c, {840, 760}, 130, Color::hex(0x2a9d8f), Color::hex(0xfff3b0), false);
    sailBoat(c, {450, 405}, 40, Color::hex(0x6a4c93), Color::hex(0xffffff), false);
    waveMarks(c, horizon + 20, span, 140, Color::hex(0xd6fbff), 47);

    // The beach we stand on, with a towel, a parasol and shells.
    rt::VectorPath beach;
    beach.moveTo({-10, 760}).cubicTo({180, 770}, {380, 880}, {560, 1010}).lineTo({-10, 1010}).close();
    // The same path is filled twice. The pale fill stays in place and the sand is shifted 12 left
    // and 14 down over it, so a thin wet rim is left showing along the shore.
    c.fill(beach, Color::hex(0xbfe9e6));
    c.save();
    c.translate(-12, 14);
    c.fill(beach, Paint::linear({0, 760}, {300, 1000}, Color::hex(0xffe7a8), Color::hex(0xf2c36b)));
    c.restore();
    Rng sand(48);
    for (int i = 0; i < 60; ++i) {
        const Vec2 p = {sand.range(0.0f, 360.0f), sand.range(820.0f, 1000.0f)};
        // A straight line stands in for the curved shore: grains at y 820 are kept up to x 88, at
        // 900 up to 264, and from about 944 down the full range up to 360 passes.
        if (p.x > (p.y - 780) * 2.2f) continue;
        c.fillCircle(p, sand.range(1.5f, 3.5f), Color::hex(0xd9a54e));
    }
    c.save();
    // The pivot lies inside the towel, so it tilts in place and does not swing about the origin.
    // The border is drawn in the same turned frame, and six stripes of 20 fill its width of 120
    // exactly.
    c.rotateDegrees(-12, {120, 900});
    for (int i = 0; i < 6; ++i) {
        c.fillRect(60.0f + 20 * i, 860, 20, 110, i % 2 ? Color::hex(0xffffff) : Color::hex(0x3a86ff));
    }
    c.strokeRect(60, 860, 120, 110, ink, 2);
    c.restore();
    c.drawLine({250, 990}, {215, 770}, Color::hex(0x5a4632), 6);
    const Color canopy[] = {Color::hex(0xff595e), Color::hex(0xffca3a), Color::hex(0xff595e), Color::hex(0xffca3a),
                            Color::hex(0xff595e), Color::hex(0xffca3a)};
    for (int i = 0; i < 6; ++i) {
        // Six wedges of 26.7 degrees make 160.2, in step with the 160-degree rim stroked below.
        // Angles run clockwise from the right, so 190 to 350 is the upper side. Coming after the
        // pole, the canopy hides its top.
        c.fillPie({215, 790}, 130, 190.0f + 26.7f * i, 26.7f, canopy[i]);
    }
    c.strokeArc({215, 790}, 130, 190, 160, ink, 3);
    star(c, {70, 820}, 22, 9, 5, Color::hex(0xff7f50), 12);
    star(c, {310, 960}, 18, 7, 5, Color::hex(0xff9f1c), -10);
    c.fillPie({180, 990}, 22, 180, 180, Color::hex(0xffc8dd));
    for (int i = 0; i < 5; ++i) c.drawLine({180, 990}, {180 + 20 * std::cos(pi + i * pi / 4), 990 + 20 * std::sin(pi + i * pi / 4)}, Color::hex(0xd88aa8), 2);
}

void desertCacti(rt::Image& image) {
    constexpr float horizon = 650;
    sky(image, horizon, Color::hex(0x3d8fd8), Color::hex(0xffe9b8), {780, 140}, Color::hex(0xfffbe8), 150, 51);
    DesignCanvas c(image);
    sunWithRays(c, {780, 140}, 58, Color::hex(0xffd23f), Color::hex(0xfff1a8), 16);
    cloud(c, {200, 140}, 180, Color::hex(0xfffaf2), 52);
    cloud(c, {500, 230}, 120, Color::hex(0xfff6ea), 53);
    // A hawk circling high up.
    bird(c, {420, 120}, 46, Color::hex(0x4a3426));
    bird(c, {600, 90}, 30, Color::hex(0x4a3426));
    cloud(c, {880, 320}, 150, Color::hex(0xfff4e6), 54);
    cloud(c, {330, 330}, 100, Color::hex(0xfff2e0), 55);
    // Far, hazy buttes between the big mesas.
    Rng buttes(56);
    for (int i = 0; i < 9; ++i) {
        const float x = buttes.range(0.0f, span), w = buttes.range(50.0f, 120.0f), top = buttes.range(470.0f, 520.0f);
        const Vec2 shape[] = {{x - w, 580}, {x - w * 0.7f, top}, {x + w * 0.7f, top}, {x + w, 580}};
        c.fillPolygon(shape, hsv(buttes.range(5.0f, 30.0f), 0.3f, buttes.range(0.78f, 0.88f)));
    }
    // Flat-topped mesas with stripes of rock.
    auto mesa = [&](float x, float w, float top, float base, Color rock) {
        const Vec2 shape[] = {{x - w * 0.62f, base}, {x - w * 0.45f, top + 20}, {x - w * 0.4f, top},
                              {x + w * 0.38f, top}, {x + w * 0.44f, top + 24}, {x + w * 0.6f, base}};
        fillOutlined(c, shape, Paint::linear({x - w, top}, {x + w, base}, shade(rock, 0.15f), shade(rock, -0.2f)),
                     shade(rock, -0.5f), 2.5f);
        for (int i = 1; i < 5; ++i) {
            const float y = top + (base - top) * static_cast<float>(i) / 5;
            const float k = (y - top) / (base - top);
            // k runs from 0.2 to 0.8 and lengthens the stripes as the sides slope outwards: the
            // left end moves from 0.46 to 0.58 of w, just inside the silhouette. If the factors in
            // `shape` change, these must follow. Butt caps keep the ends from poking out.
            c.drawLine({x - w * (0.42f + 0.2f * k), y}, {x + w * (0.4f + 0.2f * k), y + 4},
                       shade(rock, i % 2 ? -0.18f : 0.12f), 5, rt::LineCap::Butt);
        }
    };
    mesa(150, 260, 390, 600, Color::hex(0xd98a5f));
    mesa(620, 200, 430, 600, Color::hex(0xc9735a));
    mesa(900, 300, 370, 600, Color::hex(0xe39a66));
    // Dunes, each a warmer sand, with wind ripples.
    const Color sands[] = {Color::hex(0xf3c47a), Color::hex(0xf0ae5e), Color::hex(0xe89a4f), Color::hex(0xf6c98a)};
    const float bases[] = {570, 660, 780, 900};
    // Each dune gets its ripples before the next dune is drawn, so nearer sand covers those that
    // lie too low. ridge and ridgeY must share the seed 60 + d and the final 2, or the ripples
    // would follow a different slope.
    for (int d = 0; d < 4; ++d) {
        ridge(c, bases[d], 40, 280, 60 + d, 2, Paint::linear({0, bases[d] - 60}, {0, bases[d] + 160}, shade(sands[d], 0.12f),
                                                        shade(sands[d], -0.12f)),
              shade(sands[d], -0.35f), 2.5f);
        Rng ripples(70 + d);
        for (int i = 0; i < 30; ++i) {
            const float x = ripples.range(0.0f, span);
            const float y = ridgeY(x, bases[d], 40, 280, 60 + d, 2) + ripples.range(15.0f, 90.0f);
            // A sweep of 50 degrees from 245 is centred on 270, straight up, so each ripple is the
            // top of a circle. The radius grows from 40 to 70, making the marks about 34 units
            // wide on the farthest dune and 59 on the nearest.
            c.strokeArc({x, y + 40}, 40 + d * 10.0f, 245, 50, shade(sands[d], -0.18f), 2.5f, rt::LineCap::Round);
        }
    }
    // Rocks first, so the cacti stand in front of them.
    Rng rocks(94);
    for (int i = 0; i < 12; ++i) {
        const Vec2 p = {rocks.range(0.0f, span), rocks.range(700.0f, 1000.0f)};
        const float r = rocks.range(10.0f, 32.0f);
        c.fillEllipse(p, {r, r * 0.6f}, Color::hex(0xa8694a));
        c.fillEllipse(p - Vec2(r * 0.25f, r * 0.2f), {r * 0.5f, r * 0.25f}, Color::hex(0xc98a66));
    }
    // Saguaros: a ribbed trunk with arms, a pink flower on top.
    auto saguaro = [&](Vec2 foot, float h, int arms, uint32_t seed) {
        Rng rng(seed);
        const Color green = hsv(rng.range(110.0f, 140.0f), 0.55f, rng.range(0.5f, 0.65f));
        const Color ink2 = shade(green, -0.6f);
        const float w = h * 0.16f;
        rt::VectorPath body;
        body.addRoundedRect(foot.x - w * 0.5f, foot.y - h, w, h, w * 0.5f);
        for (int i = 0; i < arms; ++i) {
            const float side = (i % 2) ? 1.0f : -1.0f;
            const float y = foot.y - h * rng.range(0.35f, 0.6f);
            const float reach = w * rng.range(1.0f, 1.5f), rise = h * rng.range(0.25f, 0.4f);
            body.addRoundedRect(side > 0 ? foot.x : foot.x - reach, y - w * 0.35f, reach, w * 0.7f, w * 0.35f);
            body.addRoundedRect(side > 0 ? foot.x + reach - w * 0.7f : foot.x - reach, y - rise, w * 0.7f,
                                rise + w * 0.35f, w * 0.35f);
        }
        // Trunk and arms are one path, stroked first and filled second. The fill hides the inner
        // half of the stroke and the lines where the pieces overlap, leaving a single outline
        // round the whole cactus, 3.3 units wide for a height of 330. Filling first would draw the
        // joints across it.
        c.stroke(body, ink2, {h * 0.02f, rt::LineCap::Butt, rt::LineJoin::Round});
        c.fill(body, Paint::linear({foot.x - w, 0}, {foot.x + w, 0}, shade(green, 0.2f), shade(green, -0.15f)));
        for (float k : {-0.22f, 0.0f, 0.22f}) {
            c.drawLine({foot.x + w * k, foot.y - h + w * 0.4f}, {foot.x + w * k, foot.y - h * 0.05f},
                       shade(green, -0.25f), h * 0.008f);
        }
        flower(c, {foot.x, foot.y - h + w * 0.1f}, w * 0.5f, 6, Color::hex(0xff6fa5), Color::hex(0xffe066));
    };
    saguaro({120, 880}, 330, 2, 81);
    saguaro({430, 720}, 170, 1, 82);
    saguaro({720, 960}, 400, 3, 83);
    saguaro({880, 700}, 140, 2, 84);
    saguaro({300, 640}, 90, 2, 85);
    // Prickly pears: stacked pads with spines and fruit.
    auto pear = [&](Vec2 foot, float s, uint32_t seed) {
        Rng rng(seed);
        const Color green = Color::hex(0x6aa84f);
        Vec2 pads[5] = {foot + Vec2(0, -s * 0.5f)};
        // The parent's index has to be below i, because later pads are not placed yet; the second
        // pad can grow from pad 0 alone. A rise of 0.75 * s is less than a pad's height of s, so a
        // pad straight above its parent overlaps it by a quarter.
        for (int i = 1; i < 5; ++i) pads[i] = pads[rng.range(0, i)] + Vec2(rng.range(-0.6f, 0.6f) * s, -s * 0.75f);
        for (int i = 0; i < 5; ++i) {
            c.fillEllipse(pads[i], {s * 0.36f, s * 0.5f}, shade(green, -0.55f));
            c.fillEllipse(pads[i], {s * 0.32f, s * 0.46f}, shade(green, 0.05f * i));
            for (int k = 0; k < 5; ++k) {
                c.fillCircle(pads[i] + Vec2(rng.range(-0.2f, 0.2f) * s, rng.range(-0.3f, 0.3f) * s), s * 0.025f,
                             Color::hex(0xfff2c4));
            }
        }
        for (int i = 2; i < 5; ++i) c.fillEllipse(pads[i] - Vec2(0, s * 0.52f), {s * 0.08f, s * 0.1f}, Color::hex(0xd6336c));
    };
    pear({560, 870}, 80, 91);
    pear({950, 850}, 60, 92);
    pear({260, 990}, 70, 93);
    c.save();
    // Moving the origin first and turning second tilts the animal about its own middle. Up to the
    // restore, coordinates are local, with the head at positive x and the tail at negative x.
    c.translate(480, 960);
    c.rotateDegrees(-8);
    c.fillEllipse({0, 0}, {46, 12}, Color::hex(0x3aa17e));
    c.fillEllipse({46, -4}, {16, 10}, Color::hex(0x3aa17e));
    rt::VectorPath tail;
    tail.moveTo({-40, 0}).quadTo({-90, 10}, {-110, -20});
    c.stroke(tail, Color::hex(0x3aa17e), {9, rt::LineCap::Round});
    for (float lx : {-25.0f, 25.0f}) {
        c.drawLine({lx, 6}, {lx - 10, 20}, Color::hex(0x2e7d63), 6);
        c.drawLine({lx, -6}, {lx + 8, -20}, Color::hex(0x2e7d63), 6);
    }
    c.fillCircle({52, -8}, 3, Color::hex(0x1a1a1a));
    for (int i = 0; i < 5; ++i) c.fillCircle({-24.0f + 12 * i, -2}, 3, Color::hex(0xf4d35e));
    c.restore();
}

}  // namespace content::jigsaw_pictures::painters
