// More landscapes: a forest lake, a snowy village, a city at night, balloons and a lighthouse.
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

// A band of pine tops along a shore line: a dark comb that reads as a forest from afar.
void forestBand(rt::VectorCanvas& c, float baseY, float amplitude, float minH, float maxH, Color colour, uint32_t seed) {
    // Positions, heights and tints all come from this local generator, so the same arguments give
    // the same comb again. forestLake relies on that: it repeats the seed and sizes of its near
    // band to paint a matching reflection.
    Rng rng(seed);
    // A tree's base is 0.6 of its height, so one 40 units tall is 24 wide, more than the longest
    // step of 20, and the comb closes up. Starting and ending 10 units outside the picture keeps
    // the sides covered.
    for (float x = -10; x < span + 10; x += rng.range(10.0f, 20.0f)) {
        const float y = baseY + amplitude * (valueNoise(x * 0.01f, 0, seed) - 0.5f);
        const float h = rng.range(minH, maxH), w = h * 0.3f;
        const Vec2 tri[] = {{x - w, y + 4}, {x, y - h}, {x + w, y + 4}};
        c.fillPolygon(tri, shade(colour, rng.range(-0.12f, 0.12f)));
    }
    // The strip goes on after the trees to hide their feet. It runs from half the amplitude above
    // baseY to amplitude + 8 below it: baseY 530 with amplitude 20 gives 520 to 558. While the
    // noise stays between 0 and 1, the feet at y + 4 fall inside it.
    c.fillRect(-10, baseY - amplitude * 0.5f, span + 20, amplitude * 1.5f + 8, colour);
}

// Everything scales with h, and bend is the sideways lean as a fraction of h. The curve's control
// point sits straight above the foot, so the stem leaves the ground upright and leans only higher
// up.
void cattail(rt::VectorCanvas& c, Vec2 foot, float h, float bend) {
    rt::VectorPath stem;
    const Vec2 top = foot + Vec2(bend * h, -h);
    stem.moveTo(foot).quadTo(foot + Vec2(0, -h * 0.6f), top);
    c.stroke(stem, Color::hex(0x4d7a2a), {h * 0.03f, rt::LineCap::Round});
    // The head sits a little below the tip and follows the lean: for h 200 and bend 0.1 the tip is
    // at (20, -200) from the foot and the head at (16, -164), tilted 4 degrees. Its rectangle is
    // centred on the origin so that it turns about its own middle.
    const Vec2 head = foot + Vec2(bend * h * 0.8f, -h * 0.82f);
    c.save();
    c.translate(head);
    c.rotateDegrees(bend * 40);
    c.fillRoundedRect(-h * 0.04f, -h * 0.1f, h * 0.08f, h * 0.2f, h * 0.04f, Color::hex(0x7a4a24));
    c.restore();
}

// The bird is laid out facing right around its body's centre, in fractions of s. Facing left is
// the same drawing with x negated, so a new part needs coordinates for the right-facing pose only.
void duck(rt::VectorCanvas& c, Vec2 at, float s, bool facingLeft, Color body) {
    c.save();
    c.translate(at);
    if (facingLeft) c.scale(Vec2(-1, 1));
    c.fillEllipse({0, 0}, {s * 0.5f, s * 0.25f}, body);
    const Vec2 tail[] = {{-s * 0.45f, -s * 0.05f}, {-s * 0.65f, -s * 0.25f}, {-s * 0.35f, -s * 0.15f}};
    c.fillPolygon(tail, body);
    c.fillCircle({s * 0.32f, -s * 0.35f}, s * 0.18f, body);
    const Vec2 beak[] = {{s * 0.45f, -s * 0.38f}, {s * 0.7f, -s * 0.32f}, {s * 0.45f, -s * 0.28f}};
    c.fillPolygon(beak, Color::hex(0xff9f1c));
    c.fillCircle({s * 0.36f, -s * 0.39f}, s * 0.035f, Color::hex(0x1a1a1a));
    c.strokeArc({-s * 0.05f, -s * 0.02f}, s * 0.2f, 200, 120, shade(body, -0.3f), s * 0.05f);
    c.restore();
    // The glint on the water is placed after the restore, in the caller's coordinates, at the
    // body's lower edge. It is symmetrical, so it needs no mirroring.
    c.fillEllipse(at + Vec2(0, s * 0.25f), {s * 0.6f, s * 0.06f}, Color::hex(0xffffff).withAlpha(0.35f));
}

// A house with snow on its roof and a curl of smoke from the chimney.
void snowyHouse(rt::VectorCanvas& c, float x, float groundY, float w, float h, Color walls, Color roof, uint32_t seed) {
    // The house goes first because the snow and smoke are laid over it. The seed is used twice:
    // house() receives it, and a separate generator below takes it for the smoke.
    house(c, x, groundY, w, h, walls, roof, true, seed);
    // The snow is placed as if the walls took the lower 60 percent of h and the roof the rest. If
    // the proportions in house() differ from this, the cap no longer sits on the roof.
    const float wallTop = groundY - h * 0.6f;
    // The outline runs from the left eave over the peak to the right eave, overhanging the walls
    // by a tenth of w on both sides. It then returns through points alternately above and below
    // wallTop, which makes the uneven lower edge of the snow.
    const Vec2 cap[] = {{x - w * 0.1f, wallTop + 2},   {x + w * 0.5f, groundY - h - 6}, {x + w * 1.1f, wallTop + 2},
                        {x + w * 0.95f, wallTop - 6}, {x + w * 0.8f, wallTop + 4},      {x + w * 0.6f, wallTop - 4},
                        {x + w * 0.3f, wallTop + 5},  {x + w * 0.1f, wallTop - 5}};
    c.fillPolygon(cap, Color::hex(0xf7fbff));
    c.strokePolygon(cap, Color::hex(0xb8c8e8), {2, rt::LineCap::Butt, rt::LineJoin::Round});
    c.fillRect(x + w * 0.66f, wallTop - h * 0.42f, w * 0.16f, h * 0.06f, Color::hex(0xf7fbff));
    Rng rng(seed);
    // Puffs climb 22 units at a time while growing and fading: the first has radius 6 to 9 and
    // alpha 0.8, the last 18 to 21 and 0.35. They start over 0.74 of the width, the middle of the
    // small snow patch drawn just before.
    for (int i = 0; i < 4; ++i) {
        const float k = static_cast<float>(i);
        c.fillCircle({x + w * 0.74f + std::sin(k * 1.7f) * 8 + k * 6, wallTop - h * 0.5f - k * 22},
                     6 + k * 4 + rng.range(0.0f, 3.0f), Color::hex(0xd8dcef).withAlpha(0.8f - k * 0.15f));
    }
}

// A balloon envelope of gores seen side-on: each gore is the strip between two meridians, so the
// stripes bend round like the real thing.
void balloon(rt::VectorCanvas& c, Vec2 centre, float radius, std::span<const Color> colours, uint32_t seed) {
    // The seed decides only which colour the first gore gets; the shape depends on centre and
    // radius alone.
    Rng rng(seed);
    constexpr int gores = 8;
    constexpr int steps = 24;
    const Color ink = Color::hex(0x2e2a3a);
    // Half-width of the envelope at height t: round on top, tapering to the mouth.
    auto halfWidth = [&](float t) {
        // The upper part is a quarter ellipse, from zero width at t = 0 to the full radius at t =
        // 0.55. The max() keeps a rounding error from handing sqrt a negative number. The lower
        // part starts at the same full radius, so the sides join without a step, and narrows in a
        // straight line to 0.22 of it at t = 1.
        if (t < 0.55f) return radius * std::sqrt(std::max(0.0f, 1 - std::pow((0.55f - t) / 0.55f, 2.0f)));
        const float k = (t - 0.55f) / 0.45f;
        return radius * (1 - k * 0.78f);
    };
    // The widest point lies 0.55 * 2 = 1.1 radii below the top, so this offset puts it exactly at
    // centre.y. The mouth ends up 0.9 radii below the centre and the basket reaches down to 1.65,
    // which matters when placing a balloon near an edge.
    const float top = centre.y - radius * 1.1f, height = radius * 2.0f;
    const int offset = rng.range(0, 8);
    for (int g = 0; g < gores; ++g) {
        // The visible half turn is cut into eight equal angles, and the sine flattens them. The
        // outermost gore spans -90 to -67.5 degrees and covers about 0.08 of the half-width, while
        // one beside the middle covers 0.38.
        const float p0 = -pi / 2 + pi * static_cast<float>(g) / gores, p1 = -pi / 2 + pi * static_cast<float>(g + 1) / gores;
        Vec2 pts[2 * (steps + 1)];
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            const float y = top + t * height, w = halfWidth(t);
            pts[i] = {centre.x + w * std::sin(p0), y};
            // The second meridian is stored backwards, from index 49 down to 25, so the 50 points
            // run down one side and up the other. Stored in the same direction, the polygon would
            // cross itself.
            pts[2 * steps + 1 - i] = {centre.x + w * std::sin(p1), y};
        }
        // The modulo repeats short colour lists over the eight gores, so colours must hold at
        // least one entry. With three colours and an offset of 5, gore 0 takes entry 2 and gore 1
        // takes entry 0.
        const Color col = colours[(g + offset) % colours.size()];
        // Gores towards the edge turn away from the light.
        const float facing = std::cos((p0 + p1) * 0.5f);
        // A facing of 0.8 leaves the colour as it is. The gores beside the middle reach 0.98 and
        // are lightened by 0.09; the outermost have 0.2 and are darkened by 0.3.
        c.fillPolygon(pts, shade(col, (facing - 0.8f) * 0.5f));
    }
    // A band of zigzags round the belly.
    Vec2 zig[2 * 17];
    // Seventeen points run along the upper edge, alternating between t = 0.55 and 0.60 for the
    // teeth, and seventeen return along the straight edge at t = 0.68. Both edges take their width
    // from halfWidth, so the ends stay on the silhouette.
    for (int i = 0; i <= 16; ++i) {
        const float s = -1 + 2 * static_cast<float>(i) / 16;
        const float t = 0.55f + (i % 2 ? 0.05f : 0.0f);
        const float w = halfWidth(t);
        zig[i] = {centre.x + w * s, top + t * height};
        zig[33 - i] = {centre.x + halfWidth(0.68f) * s, top + 0.68f * height};
    }
    c.fillPolygon(zig, Color::white().withAlpha(0.85f));
    // Outline and the basket on its ropes.
    Vec2 outline[2 * (steps + 1)];
    // The silhouette uses the same steps as the gores, so the line lies exactly on their outer
    // edges. It comes after the zigzag band to cover the band's ends too.
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        outline[i] = {centre.x - halfWidth(t), top + t * height};
        outline[2 * steps + 1 - i] = {centre.x + halfWidth(t), top + t * height};
    }
    c.strokePolygon(outline, ink, {radius * 0.025f, rt::LineCap::Butt, rt::LineJoin::Round});
    c.fillEllipse({centre.x - radius * 0.35f, centre.y - radius * 0.5f}, {radius * 0.16f, radius * 0.3f},
                  Color::white().withAlpha(0.3f));
    // The mouth is 0.22 radii to each side and the ropes meet the basket at 0.8 * 0.28 = 0.224, so
    // they hang almost straight down. Here bw is half the basket's width.
    const float mouthY = top + height, mouthW = halfWidth(1);
    const float basketY = mouthY + radius * 0.45f, bw = radius * 0.28f;
    c.drawLine({centre.x - mouthW, mouthY}, {centre.x - bw * 0.8f, basketY}, ink, radius * 0.02f);
    c.drawLine({centre.x + mouthW, mouthY}, {centre.x + bw * 0.8f, basketY}, ink, radius * 0.02f);
    c.fillRoundedRect(centre.x - bw, basketY, bw * 2, radius * 0.3f, radius * 0.05f, Color::hex(0xa8703c));
    c.drawLine({centre.x - bw, basketY + radius * 0.1f}, {centre.x + bw, basketY + radius * 0.1f},
               Color::hex(0x7a4e26), radius * 0.03f, rt::LineCap::Butt);
    c.strokeRoundedRect(centre.x - bw, basketY, bw * 2, radius * 0.3f, radius * 0.05f, ink, radius * 0.02f);
}

}  // namespace

// The picture is built from back to front, so the order of calls is the depth. The sky and the
// water are computed on the image itself, and the rest is drawn through the canvas between and
// after them.
void forestLake(rt::Image& image) {
    constexpr float shore = 560;
    sky(image, shore, Color::hex(0x6cb8f0), Color::hex(0xffe5c4), {260, 330}, Color::hex(0xfff6d8), 220, 61);
    DesignCanvas c(image);
    cloud(c, {700, 110}, 240, Color::white(), 62);
    cloud(c, {300, 160}, 170, Color::hex(0xfff8f0), 63);
    cloud(c, {880, 280}, 120, Color::hex(0xfff4ec), 64);
    Rng peaks(65);
    // Summits are spread 200 units apart and shifted by up to 40. The slopes end at y = 500,
    // behind the first forest band, whose solid strip covers 475 to 528.
    for (int i = 0; i < 6; ++i) {
        peak(c, {-30 + 200.0f * i + peaks.range(-40.0f, 40.0f), peaks.range(250.0f, 340.0f)}, peaks.range(150.0f, 220.0f),
             shore - 60, Color::hex(0xa3b8d8), Color::hex(0x6f86b0), 0.3f, 66 + i);
    }
    // The far band is filled down to 528 and the near one starts its fill at 520, so no mountain
    // shows between them. The near trees are taller and darker to bring them forward.
    forestBand(c, shore - 70, 30, 30, 70, Color::hex(0x2f6f5a), 67);
    forestBand(c, shore - 30, 20, 40, 90, Color::hex(0x245c44), 68);
    // The lake: the sky upside down, darker and greener towards us.
    shadeRows(image, shore, span, [&](float u, float v) {
        // d runs from 0 at the shore to 1 at the bottom edge. Its square root makes the water
        // darken quickly at first: a quarter of the way down, the blend is already half done.
        const float d = (v - shore) / (span - shore);
        // Crests lie about 12.6 units apart, and the noise bends them so that they don't form
        // ruled lines. Only sines above 0.85 are lightened, a little under a fifth of each wave.
        const float ripple = std::sin(v * 0.5f + valueNoise(u * 0.015f, v * 0.04f, 69) * 5);
        Color water = rt::lerp(Color::hex(0x9fd0e8), Color::hex(0x2c6e7a), std::sqrt(d));
        return shade(water, ripple > 0.85f ? 0.18f : 0.0f);
    });
    // The forest mirrored in the water, faint.
    c.save();
    // The shift and the flip together send y to 1120 - y, so the band's base line at 530 lands at
    // 590. The band call below must keep the same position, sizes and seed as the near bank's;
    // only its colour differs.
    c.setOpacity(0.35f);
    c.translate(0, 2 * shore);
    c.scale(Vec2(1, -1));
    forestBand(c, shore - 30, 20, 40, 90, Color::hex(0x1f4d3a), 68);
    c.restore();
    // The bank's fill ends at 558 and its mirror image begins at 562. This strip from 558 to 563
    // covers the seam.
    c.fillRect(0, shore - 2, span, 5, Color::hex(0x1d4a36));
    waveMarks(c, shore + 20, span, 90, Color::hex(0xe4f6ff), 70);
    // Lily pads with flowers, ducks, a canoe.
    Rng lilies(71);
    for (int i = 0; i < 16; ++i) {
        const Vec2 p = {lilies.range(0.0f, span), lilies.range(700.0f, 980.0f)};
        // Pads that would lie in the dock's way are dropped after their position is drawn. A
        // skipped pad uses up no further random numbers, so moving these limits also rearranges
        // the pads that follow.
        if (p.x > 380 && p.x < 620) continue;
        // Pads grow towards the viewer, from radius 14 at y = 700 to about 39 at 980. The 320
        // degree pie leaves a notch of 40 degrees.
        const float r = 14 + (p.y - 700) * 0.09f;
        c.fillPie(p, r, lilies.range(0.0f, 360.0f), 320, Color::hex(0x4caf50));
        c.fillPie(p, r * 0.9f, 0, 360, Color::hex(0x66c05a).withAlpha(0.5f));
        if (lilies.chance(0.5f)) flower(c, p + Vec2(r * 0.2f, -r * 0.3f), r * 0.6f, 6, Color::hex(0xffb3d1), Color::hex(0xffe066));
    }
    duck(c, {240, 640}, 46, false, Color::hex(0xffffff));
    duck(c, {180, 660}, 26, false, Color::hex(0xffe58a));
    duck(c, {140, 672}, 24, false, Color::hex(0xffe58a));
    duck(c, {800, 700}, 50, true, Color::hex(0x8b6b4a));
    c.save();
    c.translate(760, 860);
    c.rotateDegrees(-8);
    rt::VectorPath canoe;
    // Both edges of the hull share their end points. A quadratic passes halfway to its control
    // point, so the lower edge dips to y = 15 in the middle and the upper one to 0, leaving a hull
    // 15 units deep there.
    canoe.moveTo({-150, -10}).quadTo({0, 40}, {150, -10}).quadTo({0, 10}, {-150, -10}).close();
    c.fill(canoe, Color::hex(0xe63946));
    c.stroke(canoe, Color::hex(0x6a1420), {3, rt::LineCap::Round, rt::LineJoin::Round});
    c.drawLine({-140, -8}, {140, -8}, Color::hex(0xffd6a0), 4);
    c.drawLine({-60, 40}, {40, -60}, Color::hex(0x8a5a2b), 6);
    c.fillEllipse({-62, 42}, {10, 20}, Color::hex(0x8a5a2b));
    c.restore();
    // The dock from our feet into the lake.
    const Color plank = Color::hex(0xb5834f), ink = Color::hex(0x4a2f1a);
    // Boards are 34 units deep on a pitch of 38, which leaves a gap of 4 with water in it. The far
    // edge is narrowed by 0.9 of a step because 34 / 38 is about 0.9; that keeps the sides of all
    // boards on one straight taper, from 120 at our feet to about 49.
    for (int i = 0; i < 9; ++i) {
        const float y0 = 1000 - i * 38.0f, y1 = y0 - 34;
        const float half0 = 120 - i * 8.0f, half1 = 120 - (i + 0.9f) * 8.0f;
        const Vec2 board[] = {{500 - half0, y0}, {500 - half1, y1}, {500 + half1, y1}, {500 + half0, y0}};
        fillOutlined(c, board, shade(plank, (i % 3) * 0.06f - 0.06f), ink, 2.5f);
        c.fillCircle({500 - half0 + 12, y0 - 16}, 2.5f, ink);
        c.fillCircle({500 + half0 - 12, y0 - 16}, 2.5f, ink);
    }
    for (float px : {-118.0f, 118.0f}) c.fillRect(500 + px - 8, 700, 16, 60, Color::hex(0x7a5230));
    // Reeds and cattails on both banks, rocks at the water.
    Rng reeds(72);
    for (int i = 0; i < 40; ++i) {
        // Even numbers go to the left bank and odd ones to the right, while i % 4 picks the plant.
        // Numbers 0 and 1 are cattails, 2 and 3 plain blades, so both banks get ten of each.
        const bool left = i % 2 == 0;
        const float x = left ? reeds.range(-10.0f, 160.0f) : reeds.range(860.0f, 1010.0f);
        const float foot = reeds.range(900.0f, 1010.0f);
        if (i % 4 < 2) cattail(c, {x, foot}, reeds.range(120.0f, 220.0f), reeds.range(-0.15f, 0.15f));
        else c.drawLine({x, foot}, {x + reeds.range(-20.0f, 20.0f), foot - reeds.range(80.0f, 160.0f)}, Color::hex(0x5f9a32), 4);
    }
    for (int i = 0; i < 6; ++i) {
        const float x = i < 3 ? 40.0f + i * 50 : 820.0f + (i - 3) * 60, y = 985;
        c.fillEllipse({x, y}, {40, 24}, Color::hex(0x7d8596));
        c.fillEllipse({x - 10, y - 8}, {20, 10}, Color::hex(0xa2aabb));
    }
}

void snowyVillage(rt::Image& image) {
    constexpr float horizon = 560;
    sky(image, horizon, Color::hex(0x1d2b64), Color::hex(0x8fa6d8), {780, 150}, Color::hex(0xe8ecff), 120, 81);
    DesignCanvas c(image);
    Rng stars(82);
    // Stars are scattered without regard to the moon, whose disc is painted afterwards and hides
    // those behind it. The disc shares its centre with the glow given to sky().
    for (int i = 0; i < 70; ++i) {
        star(c, {stars.range(0.0f, span), stars.range(0.0f, 380.0f)}, stars.range(2.0f, 5.0f), 1.2f, 4,
             Color::hex(0xfff8d8));
    }
    c.fillCircle({780, 150}, 62, Color::hex(0xfffbe8));
    c.fillCircle({760, 135}, 12, Color::hex(0xe8e2c8));
    c.fillCircle({800, 170}, 8, Color::hex(0xe8e2c8));
    c.fillCircle({795, 125}, 6, Color::hex(0xe8e2c8));
    ridge(c, 470, 50, 260, 83, 3, Paint::linear({0, 400}, {0, 560}, Color::hex(0xc9d6f2), Color::hex(0xa9b8e0)),
          Color::hex(0x8797c8), 2);
    Rng farPines(84);
    for (int i = 0; i < 30; ++i) {
        const float x = farPines.range(0.0f, span);
        // ridgeY has to be given the same shape numbers as the ridge() call above, or the trees
        // leave the hill. The extra 30 sets them below the crest line.
        pineTree(c, {x, ridgeY(x, 470, 50, 260, 83, 3) + 30}, farPines.range(40.0f, 70.0f), Color::hex(0x3f6f7a), true);
    }
    ridge(c, 600, 40, 320, 85, 3, Paint::linear({0, 540}, {0, 700}, Color::hex(0xf4f8ff), Color::hex(0xd4def4)),
          Color::hex(0xa8b8dc), 2.5f);
    // The church on the hill, then the houses in two rows.
    {
        // The whole church stands on one level, sampled from the hill at x = 500. The tower covers
        // x = 470 to 540 and the nave continues to 650.
        const float x = 470, g = ridgeY(500, 600, 40, 320, 85, 3) + 20;
        const Color ink = Color::hex(0x2a2230);
        c.fillRect(x, g - 130, 70, 130, Color::hex(0xe9d8c0));
        c.strokeRect(x, g - 130, 70, 130, ink, 2.5f);
        const Vec2 spire[] = {{x - 8, g - 130}, {x + 35, g - 250}, {x + 78, g - 130}};
        fillOutlined(c, spire, Color::hex(0x5a6fa8), ink, 2.5f);
        c.drawLine({x + 35, g - 250}, {x + 35, g - 285}, Color::hex(0xffd166), 4);
        c.drawLine({x + 24, g - 272}, {x + 46, g - 272}, Color::hex(0xffd166), 4);
        c.fillRoundedRect(x + 22, g - 115, 26, 40, {13, 13, 0, 0}, Color::hex(0xffd75e));
        c.fillCircle({x + 35, g - 160}, 12, Color::hex(0xffd75e));
        c.fillRect(x + 70, g - 80, 110, 80, Color::hex(0xe0ccb0));
        c.strokeRect(x + 70, g - 80, 110, 80, ink, 2.5f);
        const Vec2 roof[] = {{x + 70, g - 80}, {x + 70, g - 120}, {x + 190, g - 80}};
        fillOutlined(c, roof, Color::hex(0x5a6fa8), ink, 2.5f);
        for (int i = 0; i < 3; ++i) c.fillRoundedRect(x + 85 + i * 32.0f, g - 60, 16, 30, {8, 8, 0, 0}, Color::hex(0xffd75e));
    }
    const Color walls[] = {Color::hex(0xe76f51), Color::hex(0xf4a261), Color::hex(0x2a9d8f), Color::hex(0xe9c46a),
                           Color::hex(0x8ab17d), Color::hex(0xd08bbf)};
    const Color roofs[] = {Color::hex(0x6d2e46), Color::hex(0x264653), Color::hex(0x7b3f2a), Color::hex(0x3d405b)};
    Rng town(86);
    for (int i = 0; i < 4; ++i) {
        // The last two houses are moved 230 units to the right, so the row starts near 40, 155,
        // 500 and 615. The later pair is drawn over part of the church.
        const float x = 40 + i * 115.0f + (i > 1 ? 230 : 0) + town.range(-10.0f, 10.0f);
        const float w = town.range(80.0f, 110.0f);
        // The ground is sampled under the middle of the house and lowered by 40, so a sloping
        // crest doesn't leave a corner in the air. The indexes rely on integer range() excluding
        // its upper bound: range(0, 6) must stop at 5 for the six walls.
        snowyHouse(c, x, ridgeY(x + w * 0.5f, 600, 40, 320, 85, 3) + 40, w, w * 0.95f, walls[town.range(0, 6)],
                   roofs[town.range(0, 4)], 200 + i);
    }
    ridge(c, 780, 30, 400, 87, 2, Paint::linear({0, 740}, {0, span}, Color::hex(0xffffff), Color::hex(0xdce6f8)),
          Color::hex(0xb4c4e4), 2.5f);
    for (int i = 0; i < 4; ++i) {
        // Front houses can't collide: the first ends at 70 + 150 = 220 at the latest, and the
        // second starts at 270 or later. Both rows draw from the same generator, so a change to
        // the back row alters this one too.
        const float x = 10 + i * 260.0f + town.range(0.0f, 60.0f);
        const float w = town.range(120.0f, 150.0f);
        snowyHouse(c, x, ridgeY(x + w * 0.5f, 780, 30, 400, 87, 2) + 50, w, w * 0.9f, walls[town.range(0, 6)],
                   roofs[town.range(0, 4)], 300 + i);
    }
    // String lights between the front houses.
    rt::VectorPath wire;
    wire.moveTo({0, 700}).quadTo({250, 770}, {500, 700}).quadTo({750, 770}, {1000, 700});
    c.stroke(wire, Color::hex(0x2a2a3a), {2});
    const Color bulbs[] = {Color::hex(0xff595e), Color::hex(0xffca3a), Color::hex(0x8ac926), Color::hex(0x1982c4),
                           Color::hex(0xc77dff)};
    for (int i = 0; i < 24; ++i) {
        // t is the position along one of the two swags, twelve bulbs to each. The 0.04 keeps the
        // first bulb off the end of the wire.
        const float t = static_cast<float>(i % 12) / 12 + 0.04f;
        const float x = (i < 12 ? 0 : 500) + t * 500;
        // This is the wire's own curve, 140 * t * (1 - t) below 700, plus 8 so that the bulbs hang
        // under it. At t = 0.5 the wire is at 735 and a bulb at 743. Changing the wire's control
        // points means changing this line.
        const float y = 700 + 70 * 4 * t * (1 - t) * 0.5f + 8;
        c.fillCircle({x, y}, 11, bulbs[i % 5].withAlpha(0.3f));
        c.fillCircle({x, y}, 5, bulbs[i % 5]);
    }
    // A snowman, a sled and the pines in front.
    const Vec2 sm = {560, 945};
    // sm is the centre of the lowest ball, and the snowman's other parts are placed from it. The
    // balls overlap by 10 and 8 units, since their centres are 88 and 62 apart with radii of 58,
    // 40 and 30.
    c.fillCircle(sm, 58, Color::hex(0xffffff));
    c.strokeCircle(sm, 58, Color::hex(0x9fb2d8), 3);
    c.fillCircle(sm - Vec2(0, 88), 40, Color::hex(0xffffff));
    c.strokeCircle(sm - Vec2(0, 88), 40, Color::hex(0x9fb2d8), 3);
    c.fillCircle(sm - Vec2(0, 150), 30, Color::hex(0xffffff));
    c.strokeCircle(sm - Vec2(0, 150), 30, Color::hex(0x9fb2d8), 3);
    c.fillRect(sm.x - 24, sm.y - 196, 48, 14, Color::hex(0x2a2a3a));
    c.fillRect(sm.x - 16, sm.y - 230, 32, 36, Color::hex(0x2a2a3a));
    c.fillRect(sm.x - 16, sm.y - 208, 32, 7, Color::hex(0xe63946));
    const Vec2 nose[] = {{sm.x, sm.y - 152}, {sm.x + 34, sm.y - 146}, {sm.x, sm.y - 142}};
    c.fillPolygon(nose, Color::hex(0xff8c42));
    for (float ex : {-10.0f, 10.0f}) c.fillCircle({sm.x + ex, sm.y - 160}, 4, Color::hex(0x1a1a1a));
    for (int i = 0; i < 3; ++i) c.fillCircle({sm.x, sm.y - 100 + i * 20.0f}, 5, Color::hex(0x1a1a1a));
    // The scarf covers the joint between head and body: the head's lower edge is 120 above sm and
    // the middle ball's top 128, and this band spans 110 to 124.
    c.fillRoundedRect(sm.x - 42, sm.y - 124, 84, 14, 7, Color::hex(0xe63946));
    c.fillRect(sm.x + 20, sm.y - 118, 14, 44, Color::hex(0xe63946));
    c.drawLine({sm.x - 38, sm.y - 90}, {sm.x - 95, sm.y - 130}, Color::hex(0x6b4226), 5);
    c.drawLine({sm.x + 38, sm.y - 90}, {sm.x + 95, sm.y - 120}, Color::hex(0x6b4226), 5);
    c.fillRoundedRect(700, 950, 160, 22, 8, Color::hex(0xc0392b));
    c.strokeArc({860, 940}, 22, -90, 120, Color::hex(0x6b4226), 6);
    c.drawLine({710, 985}, {860, 985}, Color::hex(0x6b4226), 6);
    pineTree(c, {80, 1010}, 280, Color::hex(0x2e6b4f), true);
    pineTree(c, {940, 1010}, 240, Color::hex(0x35775a), true);
    // Falling snow over everything, the nearest flakes the biggest.
    Rng snow(88);
    for (int i = 0; i < 260; ++i) {
        // The radius also sets the opacity, so small flakes look farther away: radius 1.5 gives
        // alpha 0.64 and 6.5 gives 0.94. The factor keeps the largest below 1.
        const float r = snow.range(1.5f, 6.5f);
        c.fillCircle({snow.range(0.0f, span), snow.range(0.0f, span)}, r, Color::white().withAlpha(0.55f + r * 0.06f));
    }
}

void cityLights(rt::Image& image) {
    constexpr float water = 800;
    sky(image, water, Color::hex(0x0b1030), Color::hex(0x5a3a8a), {500, 800}, Color::hex(0xff8ab0), 420, 91);
    DesignCanvas c(image);
    Rng stars(92);
    for (int i = 0; i < 110; ++i) {
        const Vec2 p = {stars.range(0.0f, span), stars.range(0.0f, 450.0f)};
        // Stars fade towards the horizon. The divisor is larger than the lowest star's y of 450,
        // so alpha stays above zero, at about 0.13 there.
        c.fillCircle(p, stars.range(0.8f, 2.4f), Color::hex(0xfff6e0).withAlpha(1 - p.y / 520));
    }
    // A plane crossing with its lights on.
    c.fillRoundedRect(40, 300, 70, 12, 6, Color::hex(0x8a90b0));
    const Vec2 wing[] = {{70, 306}, {60, 330}, {82, 306}};
    c.fillPolygon(wing, Color::hex(0x8a90b0));
    c.fillCircle({40, 306}, 4, Color::hex(0xff4d4d));
    c.fillCircle({110, 306}, 4, Color::hex(0x4dff7a));
    c.fillCircle({75, 300}, 6, Color::white().withAlpha(0.6f));
    for (int i = 0; i < 8; ++i) c.fillCircle({130.0f + i * 14, 306}, 1.5f, Color::white().withAlpha(0.5f - i * 0.05f));
    c.fillCircle({160, 130}, 56, Color::hex(0xfff3c8));
    // The crescent is a full moon partly covered by a dark disc. That disc reaches about 20 units
    // beyond the moon at the upper right, so its colour has to stay close to the sky around it.
    c.fillCircle({182, 116}, 50, Color::hex(0x121a40));
    // Fireworks over the towers.
    auto firework = [&](Vec2 at, float r, Color col, int rays) {
        // The spokes are spread evenly and start at 0.3 of the radius, clear of the core. For r 90
        // a spoke runs from 27 to 90 and its spark sits at about 97, so a burst takes more room
        // than r.
        for (int i = 0; i < rays; ++i) {
            const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(rays);
            const Vec2 d = {std::cos(a), std::sin(a)};
            c.drawLine(at + d * r * 0.3f, at + d * r, col, 3);
            c.fillCircle(at + d * r * 1.08f, 4, shade(col, 0.5f));
        }
        c.fillCircle(at, r * 0.12f, shade(col, 0.6f));
    };
    firework({700, 150}, 90, Color::hex(0xff5d8f), 18);
    firework({880, 260}, 60, Color::hex(0x5ef2ff), 14);
    firework({420, 110}, 50, Color::hex(0xffd23f), 12);
    // Two rows of towers: the far ones dimmer, the near ones with more lit windows.
    const Color lights[] = {Color::hex(0xffd75e), Color::hex(0xffb347), Color::hex(0xfff3b0), Color::hex(0x8ef0ff)};
    for (int row = 0; row < 2; ++row) {
        // Each row has its own seed, so one can be changed without disturbing the other. Far
        // towers are 198 to 506 units tall and near ones 144 to 368, which lets the far skyline
        // show above.
        Rng rng(93 + row);
        float x = -20;
        while (x < span) {
            const float w = rng.range(60.0f, 130.0f), h = rng.range(180.0f, 460.0f) * (row == 0 ? 1.1f : 0.8f);
            const float base = water;
            const float top = base - h;
            const Color body = hsv(rng.range(220.0f, 290.0f), 0.45f, row == 0 ? 0.28f : rng.range(0.2f, 0.4f));
            c.fillRect(x, top, w, h, Paint::linear({x, top}, {x + w, base}, shade(body, 0.15f), shade(body, -0.2f)));
            c.strokeRect(x, top, w, h, Color::hex(0x0a0a1e), 2);
            // Values 0 to 2 choose a mast, a spire or a raised block; 3 leaves the roof flat.
            const int roof = rng.range(0, 4);
            if (roof == 0) {
                c.drawLine({x + w * 0.5f, top}, {x + w * 0.5f, top - 60}, body, 4);
                c.fillCircle({x + w * 0.5f, top - 60}, 5, Color::hex(0xff3b3b));
            } else if (roof == 1) {
                const Vec2 spire[] = {{x + w * 0.2f, top}, {x + w * 0.5f, top - w * 0.7f}, {x + w * 0.8f, top}};
                c.fillPolygon(spire, shade(body, 0.2f));
            } else if (roof == 2) {
                c.fillRect(x + w * 0.25f, top - 30, w * 0.5f, 30, shade(body, 0.1f));
            }
            const float winW = 9, winH = 13, gapX = 7, gapY = 10;
            const Color lit = lights[rng.range(0, 4)];
            // Windows repeat every 16 units across and 23 down, and one that would come too near
            // the far edge is left out. A tower 60 wide and 144 tall gets three columns and five
            // rows.
            for (float wy = top + 14; wy + winH < base - 10; wy += winH + gapY) {
                for (float wx = x + 10; wx + winW < x + w - 6; wx += winW + gapX) {
                    // The choice of lit windows comes from a hash of the position and not from
                    // rng. The number of windows therefore has no effect on the towers that
                    // follow.
                    const uint32_t h2 = hash(static_cast<int>(wx), static_cast<int>(wy), 95 + row);
                    if (unitFloat(h2) < (row == 0 ? 0.35f : 0.55f)) {
                        c.fillRect(wx, wy, winW, winH, lit.withAlpha(row == 0 ? 0.7f : 1));
                    } else {
                        c.fillRect(wx, wy, winW, winH, shade(body, -0.3f));
                    }
                }
            }
            // The next tower may overlap this one by up to 10 units or leave a gap of up to 20.
            // With a width of at least 60, x moves on by 50 or more, so the loop ends.
            x += w + rng.range(-10.0f, 20.0f);
        }
    }
    // The river, streaked with the lights above it.
    shadeRows(image, water, span, [&](float u, float v) {
        const float d = (v - water) / (span - water);
        const Color base = rt::lerp(Color::hex(0x3a2a6a), Color::hex(0x0c0f2a), d);
        // The noise changes twenty times faster across than down, which stretches it into upright
        // streaks like reflections.
        const float streak = valueNoise(u * 0.08f, v * 0.004f, 96);
        const float band = std::sin(v * 0.6f + u * 0.01f) > 0.6f ? 1.0f : 0.0f;
        // A streak starts to show above 0.62 and is full at 0.9. Ripple bands raise its strength
        // from 0.3 to 0.7, and the last factor fades it to nothing at the bottom edge. A full
        // streak on a band halfway down is mixed in at 0.35.
        return rt::lerp(base, Color::hex(0xffc870), smoothstep(0.62f, 0.9f, streak) * (0.3f + 0.4f * band) * (1 - d));
    });
    // A lit bridge across it.
    const Color steel = Color::hex(0x2a2f4a);
    c.fillRect(-10, 860, span + 20, 18, steel);
    for (int i = 0; i < 3; ++i) {
        const float x0 = -50 + i * 380.0f;
        rt::VectorPath arch;
        arch.moveTo({x0, 860}).quadTo({x0 + 190, 680}, {x0 + 380, 860});
        c.stroke(arch, steel, {10});
        // The ends are left out because the arch meets the deck there and a hanger would have no
        // length. At t = 0.5 the curve is at 770, halfway between the deck at 860 and the control
        // point at 680.
        for (int k = 1; k < 10; ++k) {
            const float t = static_cast<float>(k) / 10;
            // On the arch's curve: a quadratic from (x0, 860) over (x0 + 190, 680).
            const float ax = x0 + 380 * t, ay = 860 - 360 * t * (1 - t);
            c.drawLine({ax, ay}, {ax, 860}, steel, 3);
            c.fillCircle({ax, ay}, 5, Color::hex(0xfff0a0));
        }
    }
    for (int i = 0; i < 20; ++i) c.fillCircle({25.0f + i * 50, 869}, 3.5f, Color::hex(0xffe08a));
    for (int i = 0; i < 8; ++i) {
        const float x = 60.0f + i * 125;
        c.fillRect(x - 3, 878, 6, 140, Color::hex(0x1a1e34));
        c.fillRect(x - 2, 900, 4, 110, Color::hex(0xffd070).withAlpha(0.25f));
    }
    // A little boat with lanterns.
    c.fillRoundedRect(620, 940, 180, 26, 12, Color::hex(0x1e1a3a));
    c.fillRect(660, 912, 90, 28, Color::hex(0x3a3260));
    for (int i = 0; i < 4; ++i) c.fillRect(668.0f + i * 21, 918, 12, 12, Color::hex(0xffd75e));
    for (int i = 0; i < 5; ++i) c.fillCircle({630.0f + i * 40, 935}, 4, lights[i % 4]);
}

void hotAirBalloons(rt::Image& image) {
    constexpr float horizon = 720;
    sky(image, horizon, Color::hex(0x3e9be9), Color::hex(0xffe3c8), {820, 620}, Color::hex(0xfff3d0), 260, 101);
    DesignCanvas c(image);
    cloud(c, {140, 90}, 200, Color::white(), 102);
    cloud(c, {560, 60}, 150, Color::hex(0xfafcff), 103);
    cloud(c, {880, 210}, 180, Color::white(), 104);
    cloud(c, {330, 330}, 140, Color::hex(0xf6faff), 105);
    cloud(c, {690, 470}, 160, Color::hex(0xfff8f2), 106);
    ridge(c, 650, 60, 220, 107, 3, Paint::linear({0, 560}, {0, 720}, Color::hex(0xa7b5e0), Color::hex(0x8d9ed6)),
          Color::hex(0x7282b8), 2);
    ridge(c, 730, 40, 300, 108, 3, Paint::linear({0, 680}, {0, 820}, Color::hex(0x8fcf6a), Color::hex(0x66b04c)),
          Color::hex(0x4a8a38), 2.5f);
    // Fields in strips on the near slope.
    const Color fields[] = {Color::hex(0xf4d35e), Color::hex(0x9bd05f), Color::hex(0xee964b), Color::hex(0x6fbf73),
                            Color::hex(0xd8e36a)};
    for (int i = 0; i < 5; ++i) {
        // Strips start 42 units below one another and are painted from far to near, so each new
        // one covers the lower part of the last.
        const float base = 800 + i * 42.0f;
        ridge(c, base, 25, 360, 109 + i, 2, Paint::linear({0, base - 30}, {0, base + 60}, fields[i], shade(fields[i], -0.15f)),
              shade(fields[i], -0.4f), 2);
        Rng rows(120 + i);
        for (int k = 0; k < 14; ++k) {
            const float x = rows.range(0.0f, span);
            const float y = ridgeY(x, base, 25, 360, 109 + i, 2) + 18;
            c.drawLine({x, y}, {x + 40, y + 4}, shade(fields[i], -0.25f), 4);
        }
    }
    // Farmhouses, hay bales and hedges across the fields.
    Rng farm(135);
    for (int i = 0; i < 18; ++i) {
        const float x = farm.range(0.0f, span);
        const int strip = farm.range(0, 5);
        // The numbers 25, 360, 109 + strip and 2 repeat those of the field's ridge() call; they
        // must change together or the bales leave their strip.
        const float y = ridgeY(x, 800 + strip * 42.0f, 25, 360, 109 + strip, 2) + farm.range(22.0f, 34.0f);
        c.fillCircle({x, y}, 11, Color::hex(0xe9b44c));
        c.strokeCircle({x, y}, 11, Color::hex(0x9a6a20), 2);
        c.strokeCircle({x, y}, 5, Color::hex(0xb8862e), 1.5f);
    }
    const Color roofs[] = {Color::hex(0xc0392b), Color::hex(0x3d5a80), Color::hex(0x6d597a), Color::hex(0xe07a5f)};
    for (int i = 0; i < 4; ++i) {
        const float x = 60 + i * 250.0f + farm.range(-30.0f, 30.0f);
        // Only the four farther strips are used, so the nearest field has no house. The ground is
        // sampled at x + 40, close to the middle of the 70 unit wide house.
        const int strip = farm.range(0, 4);
        const float g = ridgeY(x + 40, 800 + strip * 42.0f, 25, 360, 109 + strip, 2) + 30;
        house(c, x, g, 70, 64, Color::hex(0xfff1e0), roofs[i],
              false, 136 + i);
    }
    Rng trees(130);
    for (int i = 0; i < 14; ++i) {
        const float x = trees.range(0.0f, span);
        roundTree(c, {x, ridgeY(x, 730, 40, 300, 108, 3) + 40}, trees.range(40.0f, 70.0f),
                  hsv(trees.range(90.0f, 130.0f), 0.6f, 0.6f), 131 + i);
    }
    // Balloons, far and hazy to near and bright.
    const Color setA[] = {Color::hex(0xff595e), Color::hex(0xffca3a)};
    const Color setB[] = {Color::hex(0x1982c4), Color::hex(0x8ac926), Color::hex(0xffffff)};
    const Color setC[] = {Color::hex(0x6a4c93), Color::hex(0xff924c), Color::hex(0xffca3a)};
    const Color setD[] = {Color::hex(0x06d6a0), Color::hex(0xef476f)};
    const Color setE[] = {Color::hex(0xff70a6), Color::hex(0xffd670), Color::hex(0x70d6ff), Color::hex(0xe9ff70)};
    const Color setF[] = {Color::hex(0xf94144), Color::hex(0xf3722c), Color::hex(0xf8961e), Color::hex(0xf9c74f),
                          Color::hex(0x90be6d), Color::hex(0x43aa8b), Color::hex(0x577590)};
    // Later balloons cover earlier ones where they meet. The lists are shorter than the eight
    // gores and wrap round; even setF, with seven colours, gives the first and last gore the same
    // one.
    balloon(c, {880, 420}, 30, setD, 141);
    balloon(c, {90, 470}, 36, setE, 142);
    balloon(c, {480, 200}, 44, setC, 143);
    balloon(c, {790, 90}, 50, setB, 144);
    balloon(c, {250, 230}, 80, setA, 145);
    balloon(c, {640, 330}, 110, setF, 146);
    balloon(c, {150, 620}, 70, setB, 147);
    balloon(c, {880, 640}, 95, setE, 148);
    balloon(c, {430, 560}, 60, setD, 149);
    balloon(c, {60, 300}, 24, setC, 150);
    balloon(c, {960, 540}, 20, setA, 151);
    balloon(c, {350, 40}, 22, setF, 152);
    for (int i = 0; i < 4; ++i) bird(c, {360.0f + 30 * i, 420.0f + 12 * (i % 2)}, 20, Color::hex(0x3b4a65));
}

}  // namespace content::jigsaw_pictures::painters
