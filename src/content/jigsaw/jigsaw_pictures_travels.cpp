// Places to go: a lighthouse cove, a harbour town, northern lights over a camp, a steam train.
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

constexpr Color ink = Color::hex(0x2a2533);

// Shades the rows from the horizon down to span and leaves the sky above alone. t is 0 at the
// horizon and 1 at the bottom, so horizon must be less than span or t would divide by zero.
void sea(rt::Image& image, float horizon, Color nearColour, Color farColour, uint32_t seed) {
    shadeRows(image, horizon, span, [&](float u, float v) {
        const float t = clamp01((v - horizon) / (span - horizon));
        // The square root moves the colour on quickly just below the horizon: a quarter of the way
        // down, at t = 0.25, it is already halfway to nearColour.
        const Color c = rt::lerp(farColour, nearColour, std::sqrt(t));
        const float n = valueNoise(u * 0.012f, v * 0.03f, seed);
        const float band = std::sin(v * (0.3f - 0.18f * t) + n * 4);
        return shade(c, band > 0.8f ? 0.16f : 0.0f);
    });
}

// at is the middle of the body and every offset and line width is a multiple of s, so the crab
// scales as a whole. The limbs are mirrored by side, and the body comes last to cover their inner
// ends.
void crab(rt::VectorCanvas& c, Vec2 at, float s) {
    const Color red = Color::hex(0xe8553e);
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            const Vec2 hip = at + Vec2(side * s * 0.35f, s * 0.05f * k);
            c.drawLine(hip, hip + Vec2(side * s * 0.3f, s * (0.2f + 0.1f * k)), red, s * 0.07f);
        }
        const Vec2 arm = at + Vec2(side * s * 0.3f, -s * 0.15f);
        c.drawLine(arm, arm + Vec2(side * s * 0.2f, -s * 0.3f), red, s * 0.08f);
        // A sweep of 300 degrees leaves 60 open as the mouth of the pincer, and the start angle
        // turns it: from 120 the pie runs to 420, which leaves 60 to 120 open.
        c.fillPie(arm + Vec2(side * s * 0.22f, -s * 0.38f), s * 0.16f, side > 0 ? 120.0f : 20.0f, 300, red);
        c.drawLine(at + Vec2(side * s * 0.1f, -s * 0.2f), at + Vec2(side * s * 0.12f, -s * 0.4f), red, s * 0.05f);
        c.fillCircle(at + Vec2(side * s * 0.12f, -s * 0.42f), s * 0.07f, Color::white());
        c.fillCircle(at + Vec2(side * s * 0.12f, -s * 0.42f), s * 0.035f, Color::hex(0x111111));
    }
    c.fillEllipse(at, {s * 0.42f, s * 0.26f}, red);
    c.fillEllipse(at - Vec2(0, s * 0.08f), {s * 0.25f, s * 0.1f}, shade(red, 0.3f));
}

// A narrow harbour house, its gable one of four kinds.
void canalHouse(rt::VectorCanvas& c, float x, float base, float w, float h, Color walls, int gable, uint32_t seed) {
    // The generator decides only which windows are lit, so a new seed never alters the size, gable
    // or colours of the walls.
    Rng rng(seed);
    const float top = base - h;
    c.fillRect(x, top, w, h, walls);
    const Color trim = shade(walls, -0.35f);
    // Cases 0 to 2 draw a pointed, a stepped and a round gable. Every other number ends at the
    // flat cornice, so gable needs no clamping.
    switch (gable) {
        case 0: {
            const Vec2 roof[] = {{x - 4, top}, {x + w * 0.5f, top - w * 0.6f}, {x + w + 4, top}};
            fillOutlined(c, roof, Color::hex(0x8a3b2e), ink, 2);
            break;
        }
        case 1: {
            for (int s = 0; s < 3; ++s) {
                const float inset = w * 0.14f * static_cast<float>(s);
                // Each step is 0.18 w high and loses 0.14 w on both sides: a house 100 wide gets
                // steps of 100, 72 and 44. The extra 1 of height overlaps the part below, so no
                // seam shows between them.
                c.fillRect(x + inset, top - w * 0.18f * static_cast<float>(s + 1), w - 2 * inset, w * 0.18f + 1, walls);
            }
            break;
        }
        case 2: c.fillPie({x + w * 0.5f, top + 1}, w * 0.42f, 180, 180, walls); break;
        default: c.fillRect(x - 3, top - 8, w + 6, 8, Color::hex(0x4a4a58)); break;
    }
    c.strokeRect(x, top, w, h, ink, 2);
    const int cols = w > 70 ? 3 : 2;
    // Windows, gaps and margins share one unit, and three columns need 6.5 of them. For w = 78
    // that is 12, so windows start at 9, 33 and 57, with gaps of 12 and a margin of 9 on both
    // sides.
    const float ww = w / (cols * 2.0f + 0.5f);
    // Rows come every 46 and none starts within 60 of the ground. A house 200 high gets them at
    // 16, 62 and 108 below its top. In other heights the lowest row can reach down behind the
    // door, which is drawn later and covers it.
    for (float wy = top + 16; wy < base - 60; wy += 46) {
        for (int i = 0; i < cols; ++i) {
            const float wx = x + ww * (0.75f + 2 * i);
            c.fillRect(wx - 2, wy - 2, ww + 4, 30, trim);
            c.fillRect(wx, wy, ww, 26, rng.chance(0.3f) ? Color::hex(0xffe08a) : Color::hex(0xcfe8ff));
            c.drawLine({wx + ww * 0.5f, wy}, {wx + ww * 0.5f, wy + 26}, Color::white(), 1.5f);
        }
    }
    c.fillRoundedRect(x + w * 0.35f, base - 46, w * 0.3f, 46, {w * 0.15f, w * 0.15f, 0, 0}, trim);
}

// A small moored fishing boat with a cabin and a mast.
void fishingBoat(rt::VectorCanvas& c, Vec2 at, float s, Color hull, bool facingLeft) {
    // The boat is drawn around its own origin, which sits at the bottom of the hull, with the bow
    // towards positive x. The save and restore pair keeps the shift and the mirroring from leaking
    // into whatever the caller draws next.
    c.save();
    c.translate(at);
    // Scaling after the translation flips the boat about at; the other way round it would be
    // flipped about the canvas origin and land elsewhere.
    if (facingLeft) c.scale(Vec2(-1, 1));
    const Vec2 body[] = {{-s * 0.5f, -s * 0.2f}, {s * 0.55f, -s * 0.28f}, {s * 0.4f, 0}, {-s * 0.42f, 0}};
    fillOutlined(c, body, hull, ink, s * 0.02f);
    c.drawLine({-s * 0.48f, -s * 0.14f}, {s * 0.5f, -s * 0.2f}, Color::white(), s * 0.025f);
    c.fillRect(-s * 0.25f, -s * 0.42f, s * 0.3f, s * 0.21f, Color::hex(0xf1f1f1));
    c.strokeRect(-s * 0.25f, -s * 0.42f, s * 0.3f, s * 0.21f, ink, s * 0.015f);
    c.fillRect(-s * 0.2f, -s * 0.38f, s * 0.09f, s * 0.08f, Color::hex(0x7ec8ff));
    c.fillRect(-s * 0.06f, -s * 0.38f, s * 0.09f, s * 0.08f, Color::hex(0x7ec8ff));
    c.drawLine({s * 0.2f, -s * 0.24f}, {s * 0.2f, -s * 0.9f}, ink, s * 0.02f);
    c.drawLine({s * 0.2f, -s * 0.9f}, {s * 0.52f, -s * 0.28f}, ink, s * 0.01f);
    c.drawLine({s * 0.2f, -s * 0.9f}, {-s * 0.45f, -s * 0.22f}, ink, s * 0.01f);
    c.restore();
}

}  // namespace

// Painted from back to front, since later shapes go over earlier ones. Sky and sea share the
// horizon value so that they meet without a gap. Every random part has a fixed seed of its own,
// 161 to 169, so altering one part's draws leaves the others as they were.
void lighthouseCove(rt::Image& image) {
    constexpr float horizon = 520;
    sky(image, horizon, Color::hex(0x3f94e0), Color::hex(0xffefd2), {190, 210}, Color::hex(0xfff4cc), 200, 161);
    sea(image, horizon, Color::hex(0x1f6fb0), Color::hex(0x5cc2d6), 162);
    DesignCanvas c(image);
    sunWithRays(c, {190, 210}, 52, Color::hex(0xffd23f), Color::hex(0xfff1a0), 12);
    cloud(c, {470, 120}, 220, Color::white(), 163);
    cloud(c, {850, 70}, 160, Color::hex(0xfcfdff), 164);
    cloud(c, {90, 400}, 130, Color::hex(0xfff8ee), 165);
    for (int i = 0; i < 6; ++i) bird(c, {360.0f + 40 * i, 260.0f + 25 * ((i * 7) % 3)}, 26.0f - i * 2, Color::hex(0x3a4660));

    // Sea stacks with foam, a boat, a buoy.
    auto rock = [&](Vec2 at, float w, float h) {
        const Vec2 shape[] = {{at.x - w, at.y}, {at.x - w * 0.6f, at.y - h}, {at.x + w * 0.2f, at.y - h * 1.1f},
                              {at.x + w * 0.7f, at.y - h * 0.6f}, {at.x + w, at.y}};
        fillOutlined(c, shape, Paint::linear({at.x - w, at.y - h}, {at.x + w, at.y}, Color::hex(0x9a8a80), Color::hex(0x5a4a48)),
                     ink, 2.5f);
        c.fillEllipse({at.x, at.y + 4}, {w * 1.3f, 10}, Color::white().withAlpha(0.85f));
    };
    rock({470, 800}, 70, 90);
    rock({400, 640}, 40, 50);
    sailBoat(c, {220, 610}, 110, Color::hex(0xffb703), Color::white(), false);
    sailBoat(c, {390, 545}, 50, Color::hex(0x2a9d8f), Color::hex(0xffe5ec), true);
    c.fillRect(110, 700, 20, 40, Color::hex(0xe63946));
    c.fillRect(110, 712, 20, 10, Color::white());
    c.fillEllipse({120, 742}, {24, 8}, Color::hex(0x9a2a2a));
    waveMarks(c, horizon + 15, 860, 110, Color::hex(0xe8fbff), 168);
    // The cliff: stacked slabs of rock, grass on top.
    const Vec2 cliff[] = {{520, 1010}, {560, 760}, {600, 640}, {640, 520}, {700, 470}, {800, 450},
                          {900, 440}, {1010, 430}, {1010, 1010}};
    c.fillPolygon(cliff, Paint::linear({560, 450}, {1000, 1000}, Color::hex(0xb08a6a), Color::hex(0x6e5444)));
    Rng slabs(166);
    for (int i = 0; i < 26; ++i) {
        const float y = slabs.range(490.0f, 1000.0f);
        // x0 follows the left slope of the cliff: 640 at y = 520, which is a corner of the
        // polygon, and about 534 at y = 1000, where the edge is near 522. The random amounts only
        // push slabs to the right, into the rock.
        const float x0 = 640 - (y - 520) * 0.22f + slabs.range(0.0f, 40.0f);
        const float w = slabs.range(60.0f, 200.0f);
        c.fillRoundedRect(x0 + slabs.range(0.0f, 260.0f), y, w, slabs.range(18.0f, 40.0f), 6,
                          shade(Color::hex(0x9a7a5e), slabs.range(-0.2f, 0.2f)));
    }
    // Only the first 8 of the 9 points are stroked, which leaves out the corner at the lower right
    // and the two edges that meet there. A point added to cliff has to be counted here too.
    c.strokePolyline(std::span<const Vec2>(cliff, 8), ink, {3, rt::LineCap::Round, rt::LineJoin::Round});
    rt::VectorPath grass;
    grass.moveTo({630, 540}).quadTo({660, 470}, {720, 462}).lineTo({1010, 420}).lineTo({1010, 500}).quadTo({820, 470}, {630, 540}).close();
    c.fill(grass, Paint::linear({0, 420}, {0, 520}, Color::hex(0x7ccf5a), Color::hex(0x4a9a3a)));
    c.stroke(grass, Color::hex(0x2f6b28), {2.5f});
    // The keeper's cottage and the lighthouse.
    house(c, 650, 490, 110, 90, Color::hex(0xfdf3e1), Color::hex(0x3d5a80), false, 167);
    const float lx = 860, base = 470, top = 170;
    for (int band = 0; band < 6; ++band) {
        const float y0 = base - (base - top) * band / 6.0f, y1 = base - (base - top) * (band + 1) / 6.0f;
        // Half the width of the tower at height y, falling evenly from 48 at the foot to 30 at the
        // top; halfway up, at 320, it is 39. The outline drawn after the loop repeats the 48 and
        // the 30, so both must change together.
        auto halfAt = [&](float y) { return 48 - (base - y) / (base - top) * 18; };
        const Vec2 ring[] = {{lx - halfAt(y0), y0}, {lx - halfAt(y1), y1}, {lx + halfAt(y1), y1}, {lx + halfAt(y0), y0}};
        // The gradient spans the full width of the foot for every band, not the band's own width,
        // so the shading lines up along the whole tower.
        c.fillPolygon(ring, Paint::linear({lx - 48, 0}, {lx + 48, 0}, band % 2 ? Color::hex(0xffffff) : Color::hex(0xe63946),
                                          band % 2 ? Color::hex(0xc8ccd8) : Color::hex(0x9e1f2b)));
    }
    const Vec2 tower[] = {{lx - 48, base}, {lx - 30, top}, {lx + 30, top}, {lx + 48, base}};
    c.strokePolygon(tower, ink, {3, rt::LineCap::Butt, rt::LineJoin::Round});
    c.fillRoundedRect(lx - 12, base - 60, 24, 60, {12, 12, 0, 0}, Color::hex(0x3a2a20));
    c.fillRect(lx - 10, 330, 20, 24, Color::hex(0x7ec8ff));
    // Beams from the lamp sweeping out over the sea.
    const Vec2 lamp = {lx, top - 35};
    const Vec2 beam[] = {lamp, {lamp.x - 760, lamp.y + 10}, {lamp.x - 760, lamp.y + 190}};
    // The light fades out 700 from the lamp, short of the beam's own end at 760, so the cut edge
    // is not seen. As the lamp room is drawn later, the beam seems to come from inside it.
    c.fillPolygon(beam, Paint::linear(lamp, {lamp.x - 700, lamp.y}, Color::hex(0xfff6b0).withAlpha(0.7f),
                                      Color::hex(0xfff6b0).withAlpha(0)));
    c.fillRect(lx - 44, top - 8, 88, 12, Color::hex(0x2f2f3a));
    for (int i = 0; i < 9; ++i) c.drawLine({lx - 40 + i * 10.0f, top - 8}, {lx - 40 + i * 10.0f, top - 24}, ink, 2);
    c.drawLine({lx - 42, top - 24}, {lx + 42, top - 24}, ink, 3);
    c.fillRect(lx - 24, top - 62, 48, 54, Color::hex(0xffe066));
    c.strokeRect(lx - 24, top - 62, 48, 54, ink, 3);
    c.drawLine({lx, top - 62}, {lx, top - 8}, ink, 2);
    c.fillPie({lx, top - 62}, 30, 180, 180, Color::hex(0xe63946));
    c.strokeArc({lx, top - 62}, 30, 180, 180, ink, 3);
    c.drawLine({lx, top - 92}, {lx, top - 115}, ink, 3);
    c.fillCircle({lx, top - 118}, 5, ink);
    // The beach in front, dune grass and a crab.
    rt::VectorPath beach;
    beach.moveTo({-10, 850}).cubicTo({200, 820}, {380, 880}, {600, 900}).lineTo({600, 1010}).lineTo({-10, 1010}).close();
    c.fill(beach, Color::hex(0xe9fbff));
    // The same shape is filled twice. The pale first fill stays visible as a strip of foam 14 high
    // along the top, where the sand, moved down by 14, no longer covers it.
    c.save();
    c.translate(0, 14);
    c.fill(beach, Paint::linear({0, 840}, {0, 1000}, Color::hex(0xffe3a3), Color::hex(0xf0c070)));
    c.restore();
    Rng dune(169);
    for (int i = 0; i < 40; ++i) {
        const Vec2 foot = {dune.range(0.0f, 500.0f), dune.range(930.0f, 1010.0f)};
        c.drawLine(foot, foot + Vec2(dune.range(-25.0f, 25.0f), -dune.range(40.0f, 90.0f)), Color::hex(0x8aa83a), 3.5f);
    }
    crab(c, {300, 930}, 60);
    star(c, {120, 905}, 20, 8, 5, Color::hex(0xff7f50), 15);
    c.fillPie({450, 960}, 20, 180, 180, Color::hex(0xffd6e0));
    c.fillRect(40, 940, 40, 45, Color::hex(0x3a86ff));
    c.strokeArc({60, 940}, 22, 180, 180, ink, 2.5f);
}

// Works down the picture from the sky to the quay, then shades the water straight into the image
// below the stone edge, and only after that adds the boats and the gull. The boats have to follow
// the water, which would otherwise paint over them.
void harbourTown(rt::Image& image) {
    constexpr float quay = 640;
    sky(image, 400, Color::hex(0x5aaef0), Color::hex(0xe6f6ff), {860, 90}, Color::hex(0xffffff), 150, 171);
    DesignCanvas c(image);
    cloud(c, {180, 80}, 210, Color::white(), 172);
    cloud(c, {620, 130}, 170, Color::hex(0xfcfdff), 173);
    // Hillside behind the town, dotted with more roofs.
    ridge(c, 300, 40, 260, 174, 3, Paint::linear({0, 250}, {0, 420}, Color::hex(0x8fcf7a), Color::hex(0x5fae5a)),
          Color::hex(0x3d8a44), 2.5f);
    Rng hill(175);
    for (int i = 0; i < 30; ++i) {
        // ridgeY is given the same five numbers as the ridge above, so it returns the height of
        // that very hillside; change both calls together. The added 20 to 120 keeps the houses
        // below the crest.
        const float x = hill.range(0.0f, span), y = ridgeY(x, 300, 40, 260, 174, 3) + hill.range(20.0f, 120.0f);
        c.fillRect(x - 12, y - 10, 24, 16, Color::hex(0xfdf0dc));
        const Vec2 roof[] = {{x - 15, y - 10}, {x, y - 22}, {x + 15, y - 10}};
        c.fillPolygon(roof, hsv(hill.range(0.0f, 30.0f), 0.6f, 0.75f));
    }
    // The row of houses along the quay.
    const Color walls[] = {Color::hex(0xf4a261), Color::hex(0xe76f51), Color::hex(0x2a9d8f), Color::hex(0xe9c46a),
                           Color::hex(0x8ecae6), Color::hex(0xf28482), Color::hex(0x84a59d), Color::hex(0xffd6a5),
                           Color::hex(0xb5838d), Color::hex(0x90be6d)};
    Rng row(176);
    // Starting at -20 and going on until x passes span lets the row run to both sides, with no gap
    // at the right. The width is at least 70, so the loop always moves on.
    float x = -20;
    int n = 0;
    while (x < span) {
        const float w = row.range(70.0f, 110.0f), h = row.range(200.0f, 300.0f);
        // n % 10 has to match the number of wall colours, as does the lookup for the water further
        // down.
        canalHouse(c, x, quay, w, h, walls[n % 10], row.range(0, 4), 177 + n);
        x += w;
        ++n;
    }
    // The quay's stone edge, bollards, crates, bunting.
    c.fillRect(-10, quay, span + 20, 30, Color::hex(0x9a9aa8));
    for (int i = 0; i < 20; ++i) c.strokeRect(-10 + i * 52.0f, quay, 52, 30, Color::hex(0x6e6e7e), 2);
    for (int i = 0; i < 7; ++i) {
        const float bx = 60 + i * 150.0f;
        c.fillRoundedRect(bx - 8, quay - 22, 16, 24, 6, Color::hex(0x3a3a48));
    }
    for (int i = 0; i < 4; ++i) {
        const float bx = 120 + i * 240.0f;
        c.fillRect(bx, quay - 36, 36, 36, Color::hex(0xc08850));
        c.strokeRect(bx, quay - 36, 36, 36, Color::hex(0x6a4420), 2);
        c.drawLine({bx, quay - 36}, {bx + 36, quay}, Color::hex(0x6a4420), 2);
    }
    rt::VectorPath line;
    line.moveTo({0, 380}).quadTo({250, 450}, {500, 390}).quadTo({750, 450}, {1000, 380});
    c.stroke(line, ink, {1.5f});
    const Color flags[] = {Color::hex(0xe63946), Color::hex(0xffb703), Color::hex(0x219ebc), Color::hex(0x8ac926),
                           Color::hex(0xffffff)};
    for (int i = 0; i < 26; ++i) {
        const float t = static_cast<float>(i % 13) / 13 + 0.03f;
        const float fx = (i < 13 ? 0 : 500) + t * 500;
        // Places the flag near the line without asking the path. Each half of the line is a curve
        // that moves evenly in x, so t * 500 is exact there. In y this is a close fit: at t = 0.5
        // the line is at 417.5 and the flag at 420.
        const float fy = 385 + 4 * t * (1 - t) * 35;
        const Vec2 f[] = {{fx - 10, fy}, {fx + 10, fy}, {fx, fy + 24}};
        c.fillPolygon(f, flags[i % 5]);
    }
    // The water, with the houses' colours wobbling in it.
    shadeRows(image, quay + 30, span, [&](float u, float v) {
        const float d = (v - quay - 30) / (span - quay - 30);
        const float wobble = std::sin(v * 0.4f) * 10 + valueNoise(u * 0.02f, v * 0.05f, 178) * 14;
        // Guesses the house above this column from the average width: 90 lies halfway between 70
        // and 110, and the 20 makes up for the row starting at -20. The real widths vary, so
        // reflections only roughly match the houses.
        const int house = static_cast<int>(std::floor((u + wobble + 20) / 90));
        // Going through unsigned keeps the index in range even for a column below zero: -1 becomes
        // 4294967295, whose remainder by 10 is 5.
        const Color mirrored = walls[static_cast<unsigned>(house) % 10];
        const Color water = rt::lerp(Color::hex(0x3a8fb7), Color::hex(0x1d4e89), d);
        return rt::lerp(water, mirrored, 0.35f * (1 - d) * (std::sin(v * 0.9f) > -0.3f ? 1.0f : 0.3f));
    });
    const Color hulls[] = {Color::hex(0xe63946), Color::hex(0x1d3557), Color::hex(0xffb703), Color::hex(0x2a9d8f),
                           Color::hex(0xf1faee)};
    fishingBoat(c, {180, 760}, 220, hulls[0], false);
    fishingBoat(c, {520, 740}, 170, hulls[3], true);
    fishingBoat(c, {820, 790}, 240, hulls[1], true);
    fishingBoat(c, {330, 900}, 260, hulls[2], false);
    fishingBoat(c, {760, 960}, 200, hulls[4], false);
    waveMarks(c, quay + 50, span, 80, Color::hex(0xdff4ff), 179);
    for (int i = 0; i < 5; ++i) bird(c, {300.0f + 90 * i, 200.0f + 30 * (i % 3)}, 26, Color::hex(0x4a5670));
    // A gull on a post in the corner.
    c.fillRect(930, 850, 30, 170, Color::hex(0x7a5230));
    c.strokeRect(930, 850, 30, 170, ink, 2);
    c.fillEllipse({945, 825}, {34, 18}, Color::white());
    c.fillCircle({968, 808}, 13, Color::white());
    const Vec2 beak[] = {{978, 806}, {996, 810}, {978, 814}};
    c.fillPolygon(beak, Color::hex(0xffb703));
    c.fillCircle({972, 804}, 2.5f, ink);
    c.fillEllipse({932, 822}, {22, 10}, Color::hex(0x9aa4b4));
}

// One function, aurora, gives the colour of the night at a point. The sky samples it directly and
// the lake samples it again at bent positions, so a change to the lights shows in both. Everything
// else is laid over those two on the canvas.
void northernLights(rt::Image& image) {
    constexpr float shore = 690;
    // Curtains of light: bright along a wavy lower edge, fading upwards in vertical rays.
    auto aurora = [](float u, float v) {
        // 690 is the value of shore written out, so the night gradient ends at the waterline; the
        // two have to be kept equal.
        Color c = rt::lerp(Color::hex(0x05081e), Color::hex(0x123a5a), clamp01(v / 690));
        const float edge1 = 360 + 70 * std::sin(u * 0.007f + 1) + 30 * std::sin(u * 0.019f);
        const float edge2 = 250 + 60 * std::sin(u * 0.009f + 3);
        const float rays = 0.55f + 0.45f * valueNoise(u * 0.06f, v * 0.002f, 181);
        auto curtain = [&](float edge, float height) {
            const float above = edge - v;
            // Below the edge the light dies away within 12 units: 6 under it, above is -6 and the
            // result 0.5. Over the edge it falls off across the whole height, and only there do
            // the rays dim it. At 130 up with a height of 260, half of the ray value is left.
            if (above < -12) return 0.0f;
            if (above < 0) return 1 + above / 12;
            return std::max(0.0f, 1 - above / height) * rays;
        };
        const float g = curtain(edge1, 260), m = curtain(edge2, 180) * (0.5f + 0.5f * std::sin(u * 0.004f));
        c = rt::lerp(c, Color::hex(0x3dffa8), g * 0.8f);
        c = rt::lerp(c, Color::hex(0xc05cff), m * 0.6f);
        return c;
    };
    shadeRows(image, 0, shore, aurora);
    // Lake rows read the sky from 500 upwards, 1.3 units for each row: the shore shows v = 500,
    // and v = 1000 shows 97. That stretch holds the lower edges of both curtains. The sine moves
    // each row up to 6 sideways as a ripple.
    shadeRows(image, shore, span, [&](float u, float v) {
        // Not a true mirror: the curtains are too high to show in so near a lake, and they are
        // what the water should carry.
        const Color mirrored = aurora(u + std::sin(v * 0.3f) * 6, 500 - (v - shore) * 1.3f);
        return rt::lerp(shade(mirrored, -0.25f), Color::hex(0x0a1a30), clamp01((v - shore) / 400) * 0.6f);
    });
    DesignCanvas c(image);
    Rng stars(182);
    for (int i = 0; i < 150; ++i) {
        const Vec2 p = {stars.range(0.0f, span), stars.range(0.0f, 600.0f)};
        const float r = stars.range(0.7f, 2.6f);
        c.fillCircle(p, r, Color::hex(0xfffbe8).withAlpha(0.6f + r * 0.15f));
    }
    star(c, {820, 90}, 14, 3, 4, Color::hex(0xffffff));
    // A shooting star under the curtains.
    const Vec2 streak[] = {{380, 440}, {180, 380}, {182, 374}};
    c.fillPolygon(streak, Paint::linear({380, 440}, {180, 377}, Color::white(), Color::white().withAlpha(0)));
    c.fillCircle({380, 440}, 4, Color::white());
    star(c, {140, 160}, 10, 2.5f, 4, Color::hex(0xfff8d0));
    Rng peaks(183);
    for (int i = 0; i < 6; ++i) {
        peak(c, {-20 + 200.0f * i + peaks.range(-40.0f, 40.0f), peaks.range(470.0f, 540.0f)}, peaks.range(140.0f, 200.0f),
             shore, Color::hex(0x4a6a90), Color::hex(0x2a3f60), 0.35f, 184 + i);
    }
    Rng pines(190);
    for (float x = 0; x < span; x += pines.range(14.0f, 30.0f)) {
        pineTree(c, {x, shore + 6}, pines.range(40.0f, 90.0f), Color::hex(0x173a3a), true);
    }
    // Ice on the lake, cracked into plates.
    Rng ice(191);
    for (int i = 0; i < 24; ++i) {
        const Vec2 p = {ice.range(0.0f, span), ice.range(shore + 30, 880.0f)};
        const float w = ice.range(30.0f, 90.0f);
        c.fillEllipse(p, {w, w * 0.12f}, Color::hex(0xbfe8ff).withAlpha(0.25f));
    }
    // The snowy shore we camp on: a tent lit from inside, a fire, pines.
    ridge(c, 880, 30, 300, 192, 2, Paint::linear({0, 840}, {0, span}, Color::hex(0xd8e8ff), Color::hex(0xa8c0e8)),
          Color::hex(0x7890c0), 2.5f);
    const Vec2 tent[] = {{380, 965}, {480, 820}, {580, 965}};
    c.fillPolygon(tent, Paint::linear({380, 820}, {580, 965}, Color::hex(0xff8c42), Color::hex(0xd9432b)));
    const Vec2 door[] = {{450, 965}, {480, 880}, {510, 965}};
    c.fillPolygon(door, Color::hex(0xffe08a));
    c.strokePolygon(tent, ink, {3, rt::LineCap::Butt, rt::LineJoin::Round});
    c.drawLine({480, 820}, {480, 800}, ink, 3);
    const Vec2 fire = {660, 960};
    for (int i = 0; i < 2; ++i) c.drawLine(fire + Vec2(-40, 10 - i * 4), fire + Vec2(40, -2 + i * 8), Color::hex(0x6b4226), 9);
    c.fillEllipse(fire + Vec2(0, 6), {70, 16}, Color::hex(0xffc46b).withAlpha(0.45f));
    const Vec2 flame[] = {fire + Vec2(-24, 0), fire + Vec2(-10, -40), fire + Vec2(0, -20), fire + Vec2(10, -58),
                          fire + Vec2(22, 0)};
    c.fillPolygon(flame, Color::hex(0xff7b25));
    const Vec2 inner[] = {fire + Vec2(-12, 0), fire + Vec2(0, -30), fire + Vec2(12, 0)};
    c.fillPolygon(inner, Color::hex(0xffe066));
    Rng sparks(193);
    for (int i = 0; i < 10; ++i) c.fillCircle(fire + Vec2(sparks.range(-30.0f, 30.0f), -sparks.range(50.0f, 130.0f)), 2.5f, Color::hex(0xffd166));
    pineTree(c, {90, 1010}, 300, Color::hex(0x1f4a44), true);
    pineTree(c, {230, 1000}, 200, Color::hex(0x24544c), true);
    pineTree(c, {900, 1010}, 280, Color::hex(0x1f4a44), true);
    // A fox watching the sky.
    c.save();
    // From here on the fox is drawn around the spot it sits on, with y = 0 at the ground and
    // everything above it negative. The tail comes first so that the body overlaps its root.
    c.translate(780, 970);
    const Color fox = Color::hex(0xe8772e);
    rt::VectorPath tail;
    tail.moveTo({-30, -10}).quadTo({-90, -10}, {-80, -60});
    c.stroke(tail, fox, {22, rt::LineCap::Round});
    c.fillCircle({-80, -62}, 10, Color::white());
    c.fillEllipse({0, -30}, {34, 30}, fox);
    c.fillEllipse({4, -22}, {16, 18}, Color::hex(0xfff1e0));
    c.fillCircle({8, -72}, 22, fox);
    const Vec2 ear1[] = {{-8, -84}, {-4, -112}, {10, -90}};
    const Vec2 ear2[] = {{10, -90}, {22, -112}, {26, -82}};
    c.fillPolygon(ear1, fox);
    c.fillPolygon(ear2, fox);
    c.restore();
}

// The far landscape comes first, then the river, banks, viaduct and train. The river is shaded
// straight into the image from row 760 down, over whatever the hills left there, so it has to stay
// after them and before the piers that stand in it.
void steamTrain(rt::Image& image) {
    sky(image, 500, Color::hex(0x58aef2), Color::hex(0xe4f6ff), {120, 120}, Color::hex(0xfffbe0), 180, 201);
    DesignCanvas c(image);
    sunWithRays(c, {120, 120}, 48, Color::hex(0xffd23f), Color::hex(0xfff0a0), 12);
    cloud(c, {420, 100}, 180, Color::white(), 202);
    cloud(c, {820, 170}, 230, Color::white(), 203);
    Rng peaks(204);
    for (int i = 0; i < 6; ++i) {
        peak(c, {-20 + 200.0f * i + peaks.range(-40.0f, 40.0f), peaks.range(240.0f, 320.0f)}, peaks.range(150.0f, 210.0f),
             520, Color::hex(0x9fb4d8), Color::hex(0x6c84b0), 0.3f, 205 + i);
    }
    ridge(c, 470, 40, 220, 211, 3, Paint::linear({0, 420}, {0, 600}, Color::hex(0x8ccf6a), Color::hex(0x5aa84a)),
          Color::hex(0x3d8a3a), 2.5f);
    Rng trees(212);
    for (int i = 0; i < 30; ++i) {
        const float x = trees.range(0.0f, span);
        // The five numbers repeat those of the ridge call so that the trees stand on that hill, 30
        // to 110 below its crest.
        pineTree(c, {x, ridgeY(x, 470, 40, 220, 211, 3) + trees.range(30.0f, 110.0f)}, trees.range(40.0f, 80.0f),
                 hsv(trees.range(120.0f, 160.0f), 0.6f, 0.45f));
    }
    // The river far below the viaduct.
    shadeRows(image, 760, span, [&](float u, float v) {
        const float d = (v - 760) / 240;
        const float ripple = std::sin(v * 0.5f + u * 0.02f + valueNoise(u * 0.02f, v * 0.05f, 213) * 4);
        return shade(rt::lerp(Color::hex(0x6cc4e8), Color::hex(0x2a7ab0), d), ripple > 0.8f ? 0.2f : 0.0f);
    });
    waveMarks(c, 770, span, 50, Color::hex(0xeaffff), 214);
    // River banks in front.
    ridge(c, 720, 30, 200, 215, 2, Paint::linear({0, 680}, {0, 780}, Color::hex(0x7ac25a), Color::hex(0x4e9a3e)),
          Color::hex(0x357a30), 2.5f, 780);
    // The stone viaduct: arches on piers.
    const Color stone = Color::hex(0xc9a27a);
    c.fillRect(-10, 560, span + 20, 40, stone);
    for (int i = 0; i < 6; ++i) {
        // Piers are 60 wide and 200 apart, which leaves openings of 140. The arches below start at
        // 20, the right side of the first pier, -40 + 60, and are 140 wide to fit.
        const float px = -40 + i * 200.0f;
        c.fillRect(px, 600, 60, 400, Paint::linear({px, 0}, {px + 60, 0}, shade(stone, 0.1f), shade(stone, -0.2f)));
        c.strokeRect(px, 600, 60, 400, ink, 2.5f);
        for (float by = 620; by < 1000; by += 30) c.drawLine({px, by}, {px + 60, by}, shade(stone, -0.25f), 2, rt::LineCap::Butt);
    }
    for (int i = 0; i < 5; ++i) {
        const float ax = 20 + i * 200.0f;
        rt::VectorPath spandrel;
        // The outline runs along the deck, down to y = 680 and back over the arch, as the negative
        // sweep goes from right to left across the top. What is filled is the stone above the
        // opening, 10 thick at the crown since 680 - 70 = 610.
        spandrel.moveTo({ax, 600}).lineTo({ax + 140, 600}).lineTo({ax + 140, 680}).arc({ax + 70, 680}, 70, 0, -180).close();
        c.fill(spandrel, stone);
        c.strokeArc({ax + 70, 680}, 70, 180, 180, ink, 2.5f);
    }
    c.strokeRect(-10, 560, span + 20, 40, ink, 2.5f);
    for (int i = 0; i < 40; ++i) c.drawLine({-10 + i * 26.0f, 560}, {-10 + i * 26.0f, 600}, shade(stone, -0.2f), 1.5f);
    // The train: engine, tender and three coaches on the deck.
    const float rail = 560;
    c.fillRect(-10, rail - 6, span + 20, 6, Color::hex(0x4a4a58));
    auto wheel = [&](Vec2 at, float r) {
        // Callers place the centre one radius above rail, 16 or 26, so wheels of both sizes stand
        // on the same line.
        c.fillCircle(at, r, Color::hex(0x2a2a34));
        c.fillCircle(at, r * 0.6f, Color::hex(0xc0392b));
        c.fillCircle(at, r * 0.2f, Color::hex(0xf1c40f));
    };
    const Color coachColours[] = {Color::hex(0x2a9d8f), Color::hex(0xe9c46a), Color::hex(0x6a4c93)};
    for (int k = 0; k < 3; ++k) {
        const float x0 = 30 + k * 170.0f;
        c.fillRoundedRect(x0, rail - 110, 155, 90, 10, coachColours[k]);
        c.strokeRoundedRect(x0, rail - 110, 155, 90, 10, ink, 3);
        c.fillRoundedRect(x0 - 6, rail - 122, 167, 16, 8, shade(coachColours[k], -0.35f));
        for (int w = 0; w < 4; ++w) {
            c.fillRoundedRect(x0 + 12 + w * 36.0f, rail - 96, 26, 32, 4, Color::hex(0xfff3c4));
            c.fillCircle({x0 + 25 + w * 36.0f, rail - 78}, 6, hsv(w * 80.0f + k * 30, 0.5f, 0.9f));
        }
        c.drawLine({x0 + 4, rail - 48}, {x0 + 151, rail - 48}, Color::hex(0xfff3c4), 3);
        wheel({x0 + 30, rail - 16}, 16);
        wheel({x0 + 125, rail - 16}, 16);
    }
    const float ex = 550;
    c.fillRect(ex, rail - 90, 110, 70, Color::hex(0x3a3a48));
    c.strokeRect(ex, rail - 90, 110, 70, ink, 3);
    c.fillRect(ex + 110, rail - 150, 90, 130, Color::hex(0xc0392b));
    c.strokeRect(ex + 110, rail - 150, 90, 130, ink, 3);
    c.fillRect(ex + 125, rail - 135, 60, 45, Color::hex(0xfff3c4));
    c.fillRect(ex + 100, rail - 165, 110, 18, Color::hex(0x2a2a34));
    c.fillRoundedRect(ex + 200, rail - 110, 190, 90, {10, 45, 45, 10}, Paint::linear({0, rail - 110}, {0, rail - 20}, Color::hex(0x4a4a5a), Color::hex(0x1e1e28)));
    c.strokeRoundedRect(ex + 200, rail - 110, 190, 90, {10, 45, 45, 10}, ink, 3);
    for (int b = 0; b < 3; ++b) c.drawLine({ex + 240 + b * 45.0f, rail - 110}, {ex + 240 + b * 45.0f, rail - 20}, Color::hex(0xf1c40f), 4);
    c.fillRect(ex + 320, rail - 170, 34, 62, Color::hex(0x2a2a34));
    c.fillRect(ex + 312, rail - 182, 50, 14, Color::hex(0x2a2a34));
    c.fillCircle({ex + 388, rail - 66}, 14, Color::hex(0xffe066));
    const Vec2 catcher[] = {{ex + 390, rail - 40}, {ex + 420, rail - 4}, {ex + 380, rail - 4}};
    c.fillPolygon(catcher, Color::hex(0xc0392b));
    for (float wx : {ex + 20.0f, ex + 90.0f}) wheel({wx, rail - 16}, 16);
    for (float wx : {ex + 150.0f, ex + 240.0f, ex + 330.0f}) wheel({wx, rail - 26}, 26);
    c.drawLine({ex + 150, rail - 26}, {ex + 330, rail - 26}, Color::hex(0xd0d0d8), 6);
    // Smoke trailing back over the coaches.
    for (int i = 0; i < 7; ++i) {
        const float t = static_cast<float>(i);
        // The first puff is centred over the chimney, 320 + 34 / 2 = 337. Each next one is 55
        // further left, 16 higher and 5 larger, with the sine making the trail uneven.
        const Vec2 p = {ex + 337 - t * 55, rail - 205 - t * 16 - std::sin(t * 1.3f) * 14};
        const float r = 20 + t * 5;
        c.fillCircle(p + Vec2(0, 5), r, Color::hex(0xc4cad8).withAlpha(1 - t * 0.1f));
        c.fillCircle(p, r, Color::hex(0xfbfcff).withAlpha(1 - t * 0.1f));
        c.fillCircle(p - Vec2(r * 0.3f), r * 0.35f, Color::white().withAlpha(1 - t * 0.1f));
    }
    // Bushes and flowers on the banks, a heron in the shallows.
    Rng bank(216);
    for (int i = 0; i < 24; ++i) {
        const float bx = bank.range(0.0f, span);
        const float by = bank.range(700.0f, 760.0f);
        c.fillCircle({bx, by}, bank.range(14.0f, 30.0f), hsv(bank.range(90.0f, 140.0f), 0.6f, bank.range(0.45f, 0.7f)));
        // A flower takes one more draw for its hue, so whether a bush has one also decides where
        // the later bushes land.
        if (bank.chance(0.5f)) c.fillCircle({bx + 5, by - 8}, 5, hsv(bank.range(0.0f, 360.0f), 0.6f, 1));
    }
    c.fillEllipse({860, 860}, {40, 20}, Color::hex(0xb8c4d8));
    c.drawLine({870, 875}, {870, 930}, Color::hex(0x5a5a68), 3);
    c.drawLine({850, 875}, {845, 930}, Color::hex(0x5a5a68), 3);
    rt::VectorPath neck;
    neck.moveTo({890, 850}).quadTo({910, 810}, {900, 790});
    c.stroke(neck, Color::hex(0xb8c4d8), {8, rt::LineCap::Round});
    c.fillCircle({900, 788}, 9, Color::hex(0xdfe6f0));
    const Vec2 beak[] = {{906, 784}, {940, 790}, {906, 794}};
    c.fillPolygon(beak, Color::hex(0xf4a261));
}

}  // namespace content::jigsaw_pictures::painters
