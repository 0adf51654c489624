// Patterns with variation: a patchwork quilt, a mandala, a kaleidoscope and a prism. Each keeps
// the order of a pattern but lets colour drift across the picture, so every patch is its own.
#include <cmath>

#include "content/jigsaw/jigsaw_pictures_kit.h"
#include "content/jigsaw/jigsaw_pictures_painters.h"

namespace content::jigsaw_pictures::painters {
namespace {

using namespace kit;
using rt::Color;
using rt::Paint;
using rt::Vec2;

// A fabric: a ground colour with a small print of dots, stripes, checks or flowers.
struct Fabric {
    Color ground, print;
    // 0 is dots, 1 slanted stripes, 2 checks and 3 small flowers; any other value leaves the
    // ground plain. The quilt draws from range(0, 5), so 4 stands for plain cloth there.
    int kind = 0;
};

// The print is laid out from the patch's own corner, so neighbouring patches of the same fabric
// don't line up, as with separately cut pieces. The ground is filled first and the print drawn on
// top.
void fabricRect(DesignCanvas& c, float x, float y, float w, float h, const Fabric& f) {
    c.fillRect(x, y, w, h, f.ground);
    c.save();
    // The loops below place shapes that stick out past the patch, such as a flower centred just
    // inside its edge. The clip cuts them off, and the restore at the end must be reached in every
    // case so that it doesn't limit the next patch.
    c.clipDesign(x, y, w, h);
    switch (f.kind) {
        case 0:
            // Odd rows start at 13 instead of 6, which shifts them by half of the 14 unit pitch
            // and staggers the dots.
            for (float py = y + 6; py < y + h; py += 14)
                for (float px = x + (static_cast<int>((py - y) / 14) % 2 ? 13 : 6); px < x + w; px += 14) c.fillCircle({px, py}, 2.6f, f.print);
            break;
        case 1:
            // Each stripe moves h to the right while it climbs h, so it leans at 45 degrees.
            // Starting at x - h fills the upper left corner, which stripes beginning at x would
            // leave bare.
            for (float px = x - h; px < x + w; px += 14) c.drawLine({px, y + h}, {px + h, y}, f.print, 4, rt::LineCap::Butt);
            break;
        case 2:
            // Both passes are see-through, so the crossings get the print twice: 1 - 0.55 * 0.55
            // is about 0.7 coverage against 0.45 elsewhere. That gives the three tones of a woven
            // check.
            for (float px = x; px < x + w; px += 16) c.fillRect(px, y, 8, h, f.print.withAlpha(0.45f));
            for (float py = y; py < y + h; py += 16) c.fillRect(x, py, w, 8, f.print.withAlpha(0.45f));
            break;
        case 3:
            for (float py = y + 10; py < y + h; py += 24) {
                // Odd rows are moved by 12, half the flower pitch.
                for (float px = x + (static_cast<int>((py - y) / 24) % 2 ? 22 : 10); px < x + w; px += 24) {
                    for (int k = 0; k < 5; ++k) {
                        const float a = 2 * pi * static_cast<float>(k) / 5;
                        c.fillCircle({px + 4 * std::cos(a), py + 4 * std::sin(a)}, 3, f.print);
                    }
                    c.fillCircle({px, py}, 2, Color::hex(0xffe066));
                }
            }
            break;
        default: break;  // plain
    }
    c.restore();
}

void stitches(rt::VectorCanvas& c, Vec2 a, Vec2 b, Color colour) {
    const Vec2 d = b - a;
    const float len = glm::length(d);
    // The count is rounded down and the stitches are stretched to fill the line. A length of 140
    // gives 11 slots of about 12.7 units. Below 12 units the count is zero, the loop doesn't run
    // and nothing is divided by it.
    const int n = static_cast<int>(len / 12);
    for (int i = 0; i < n; ++i) {
        // A stitch fills the stretch from 0.2 to 0.7 of its slot, so thread and gap are equally
        // long and the line doesn't begin right in the corner.
        const float t0 = (static_cast<float>(i) + 0.2f) / static_cast<float>(n), t1 = (static_cast<float>(i) + 0.7f) / static_cast<float>(n);
        c.drawLine(a + d * t0, a + d * t1, colour, 1.6f, rt::LineCap::Round);
    }
}

// A petal ring: `count` pointed petals from r0 out to r1, hue turning with the angle so each side
// of the ring has its own colours.
void petalRing(rt::VectorCanvas& c, Vec2 centre, float r0, float r1, int count, float hue, float hueSwing, float width,
               float turn, Color ink) {
    for (int i = 0; i < count; ++i) {
        const float a = turn + 2 * pi * static_cast<float>(i) / static_cast<float>(count);
        const Vec2 dir = {std::cos(a), std::sin(a)}, side = {-dir.y, dir.x};
        // r1 * pi / count is half the arc that one petal has at the outer radius, and width scales
        // it. The curve goes only halfway to its control point, so the petal is narrower than
        // this: r1 445, 24 petals and width 0.8 give 46.6 here but about 23 to each side.
        const float half = width * r1 * pi / static_cast<float>(count);
        rt::VectorPath petal;
        // The outline goes out to the tip on one side and comes back on the other, with both
        // control points at 45 percent of the length. That makes the petal pointed at both ends.
        petal.moveTo(centre + dir * r0)
            .quadTo(centre + dir * (r0 + (r1 - r0) * 0.45f) + side * half, centre + dir * r1)
            .quadTo(centre + dir * (r0 + (r1 - r0) * 0.45f) - side * half, centre + dir * r0)
            .close();
        // The hue swings by hueSwing to both sides round the ring. A base of 330 with a swing of
        // 50 asks for 280 to 380, so hsv() has to accept hues beyond 360.
        const Color colour = hsv(hue + hueSwing * std::sin(a), 0.75f, 0.95f);
        c.fill(petal, Paint::linear(centre + dir * r0, centre + dir * r1, shade(colour, -0.25f), shade(colour, 0.2f)));
        c.stroke(petal, ink, {2, rt::LineCap::Round, rt::LineJoin::Round});
    }
}

}  // namespace

void patchworkQuilt(rt::Image& image) {
    constexpr int blocks = 6;
    constexpr float sash = 14;
    // This is the pitch, one patch plus one sash. Taking one sash off the span first leaves a
    // border on the far sides as well: 14 + 6 * 164.33 comes to 1000.
    constexpr float block = (span - sash) / blocks;
    DesignCanvas c(image);
    c.clear(Color::hex(0xf3e9d2));
    // One generator serves the whole quilt, so an extra draw in one block changes the blocks after
    // it.
    Rng rng(401);
    for (int bj = 0; bj < blocks; ++bj) {
        for (int bi = 0; bi < blocks; ++bi) {
            const float x = sash + bi * block, y = sash + bj * block, s = block - sash;
            // Warm reds and golds at the top left, through greens, to blues and violets.
            const float hue = std::fmod(350 + 45 * static_cast<float>(bi) + 30 * static_cast<float>(bj), 360.0f);
            // Each call draws a new cloth near the block's hue, with a pale print 160 degrees
            // away. The shared generator is captured by reference; a copy would repeat the same
            // draws.
            auto fabric = [&](float shift, float value) {
                return Fabric{hsv(hue + shift + rng.range(-10.0f, 10.0f), rng.range(0.45f, 0.8f), value),
                              hsv(hue + shift + 160, 0.3f, 0.98f), rng.range(0, 5)};
            };
            const Fabric main = fabric(0, 0.78f), accent = fabric(40, 0.9f), light = {hsv(hue, 0.1f, 0.98f), hsv(hue, 0.5f, 0.8f), rng.range(0, 5)};
            // Modulo 6 the pattern moves on by one kind per column and three per row, plus a
            // random 0 or 1. Blocks above one another therefore differ, since they are 2 to 4
            // kinds apart, while side by side two can match.
            const int kind = (bi * 7 + bj * 3 + rng.range(0, 2)) % 6;
            switch (kind) {
                case 0: {  // four patch
                    const float h = s * 0.5f;
                    fabricRect(c, x, y, h, h, main);
                    fabricRect(c, x + h, y + h, h, h, main);
                    fabricRect(c, x + h, y, h, h, light);
                    fabricRect(c, x, y + h, h, h, accent);
                    break;
                }
                case 1: {  // pinwheel of half-square triangles
                    fabricRect(c, x, y, s, s, light);
                    const Vec2 m = {x + s * 0.5f, y + s * 0.5f};
                    // Each triangle joins a corner, the middle of an edge and the centre, so it
                    // fills half a quarter of the block. Going round in one direction gives the
                    // blades their spin, and the light cloth shows between them.
                    const Vec2 tris[4][3] = {{{x, y}, {m.x, y}, m}, {{x + s, y}, {x + s, m.y}, m},
                                             {{x + s, y + s}, {m.x, y + s}, m}, {{x, y + s}, {x, m.y}, m}};
                    for (int k = 0; k < 4; ++k) c.fillPolygon(tris[k], k % 2 ? main.ground : accent.ground);
                    break;
                }
                case 2: {  // log cabin
                    float inset = 0;
                    int k = 0;
                    // Smaller and smaller squares are stacked, and the rim left visible of each
                    // becomes a ring of logs. The inset takes the values 0, 0.09, 0.18, 0.27 and
                    // 0.36 of s, coloured main, light, accent, light, main.
                    while (inset < s * 0.4f) {
                        fabricRect(c, x + inset, y + inset, s - 2 * inset, s - 2 * inset, k % 2 ? light : (k % 4 ? accent : main));
                        inset += s * 0.09f;
                        ++k;
                    }
                    c.fillRect(x + s * 0.4f, y + s * 0.4f, s * 0.2f, s * 0.2f, Color::hex(0xd62828));
                    break;
                }
                case 3: {  // star
                    fabricRect(c, x, y, s, s, light);
                    const Vec2 m = {x + s * 0.5f, y + s * 0.5f};
                    const float t = s / 3;
                    fabricRect(c, x + t, y + t, t, t, main);
                    // Each point stands on one side of the middle square, with its tip at the
                    // middle of the block's edge.
                    const Vec2 points[4][3] = {{{x + t, y + t}, {m.x, y}, {x + 2 * t, y + t}},
                                               {{x + 2 * t, y + t}, {x + s, m.y}, {x + 2 * t, y + 2 * t}},
                                               {{x + 2 * t, y + 2 * t}, {m.x, y + s}, {x + t, y + 2 * t}},
                                               {{x + t, y + 2 * t}, {x, m.y}, {x + t, y + t}}};
                    for (const auto& p : points) c.fillPolygon(p, accent.ground);
                    break;
                }
                case 4: {  // nine patch
                    const float t = s / 3;
                    // Odd cells are the four edge middles and get the light cloth, cell 4 is the
                    // centre with the accent, and the corners get the main one.
                    for (int k = 0; k < 9; ++k) fabricRect(c, x + (k % 3) * t, y + (k / 3) * t, t, t, k % 2 ? light : (k == 4 ? accent : main));
                    break;
                }
                default: {  // flying geese
                    const float t = s / 4;
                    for (int k = 0; k < 4; ++k) {
                        fabricRect(c, x, y + k * t, s, t, light);
                        const Vec2 goose[] = {{x, y + (k + 1) * t}, {x + s * 0.5f, y + k * t}, {x + s, y + (k + 1) * t}};
                        c.fillPolygon(goose, k % 2 ? main.ground : accent.ground);
                    }
                    break;
                }
            }
            const Color thread = hsv(hue + 180, 0.5f, 0.5f);
            stitches(c, {x + 5, y + 5}, {x + s - 5, y + 5}, thread);
            stitches(c, {x + s - 5, y + 5}, {x + s - 5, y + s - 5}, thread);
            stitches(c, {x + s - 5, y + s - 5}, {x + 5, y + s - 5}, thread);
            stitches(c, {x + 5, y + s - 5}, {x + 5, y + 5}, thread);
            // A button or an embroidered heart on some blocks.
            if (rng.chance(0.3f)) {
                // Staying between 0.2 and 0.8 of the patch keeps the button, 10 units in radius,
                // at least 20 units from the patch's edge and so off the stitching.
                const Vec2 p = {x + s * rng.range(0.2f, 0.8f), y + s * rng.range(0.2f, 0.8f)};
                c.fillCircle(p, 10, hsv(hue + 90, 0.6f, 0.9f));
                c.strokeCircle(p, 10, shade(hsv(hue + 90, 0.6f, 0.9f), -0.4f), 2);
                for (int k = 0; k < 4; ++k) c.fillCircle(p + Vec2(k % 2 ? 3.0f : -3.0f, k / 2 ? 3.0f : -3.0f), 1.4f, Color::hex(0x333333));
            }
        }
    }
    // Cornerstones where the sashing strips cross.
    for (int j = 0; j <= blocks; ++j)
        for (int i = 0; i <= blocks; ++i) c.fillRect(i * block, j * block, sash, sash, hsv(20.0f * static_cast<float>(i + j), 0.7f, 0.85f));
}

void mandala(rt::Image& image) {
    DesignCanvas c(image);
    const Vec2 centre = {500, 500};
    c.fillRect(0, 0, span, span, Paint::radial(centre, 720, Color::hex(0x3a1c6e), Color::hex(0x120a2a)));
    const Color ink = Color::hex(0x1a0f2e), gold = Color::hex(0xf6c453);
    // Each corner its own quarter rosette and colour.
    const float cornerHues[4] = {0, 90, 180, 270};
    for (int k = 0; k < 4; ++k) {
        // The two bits of k choose the side: 0 is top left, 1 top right, 2 bottom left and 3
        // bottom right. The rosettes are centred on the corners, so only a quarter of each falls
        // inside the picture.
        const Vec2 corner = {k % 2 ? span : 0.0f, k / 2 ? span : 0.0f};
        // A corner is about 707 units from the centre and the main disc has radius 470, which
        // leaves 237. An outer radius of 230 just keeps the petals clear of it.
        petalRing(c, corner, 40, 230, 14, cornerHues[k], 20, 0.5f, 0.1f, ink);
        petalRing(c, corner, 20, 120, 10, cornerHues[k] + 40, 20, 0.7f, 0.3f, ink);
        c.fillCircle(corner, 40, gold);
    }
    // A lattice of small diamonds outside the rings, coloured by where they sit.
    for (float y = 25; y < span; y += 50) {
        // Every other row is moved by half the pitch, so the diamonds interlock.
        for (float x = 25 + (static_cast<int>(y / 50) % 2 ? 25.0f : 0.0f); x < span; x += 50) {
            const Vec2 p = {x, y};
            const float r = glm::length(p - centre);
            // The limit is 20 units outside the disc, which leaves a dark margin round it.
            if (r < 490) continue;
            // atan2 returns radians; 57.3 turns them into degrees for hsv(). The distance is added
            // to the hue, so the colours spiral outwards instead of forming plain wedges.
            const float a = std::atan2(p.y - centre.y, p.x - centre.x);
            regularPolygon(c, p, 9 + (r - 490) * 0.02f, 4, hsv(a * 57.3f + r * 0.2f, 0.55f, 0.85f, 0.8f));
        }
    }
    // Rings from the outside in; the hue swings round each ring, so its sides differ.
    c.fillCircle(centre, 470, Paint::radial(centre, 470, Color::hex(0x4b2a8a), Color::hex(0x2a1456)));
    for (int i = 0; i < 48; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 48;
        c.fillCircle(centre + 455.0f * Vec2(std::cos(a), std::sin(a)), 11, hsv(a * 57.3f, 0.7f, 1.0f));
    }
    petalRing(c, centre, 330, 445, 24, 330, 50, 0.8f, 0, ink);
    // The turn of pi / 24 is half the angle between petals, which puts these tips between those of
    // the ring before. Being painted later, they lie on top of it.
    petalRing(c, centre, 300, 400, 24, 40, 40, 0.55f, pi / 24, ink);
    // The gold band ends at 300, where the inner tips of the last petals meet, and gives them a
    // clean edge. The beads that follow reach from 253 to 277, between this band and the petals
    // that end at 250.
    c.fillRing(centre, 280, 300, gold);
    for (int i = 0; i < 36; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 36;
        const Vec2 p = centre + 265.0f * Vec2(std::cos(a), std::sin(a));
        c.fillCircle(p, 12, hsv(180 + 60 * std::sin(a), 0.8f, 0.9f));
        c.strokeCircle(p, 12, ink, 2);
    }
    petalRing(c, centre, 150, 250, 16, 200, 60, 0.9f, 0, ink);
    petalRing(c, centre, 140, 215, 16, 280, 50, 0.5f, pi / 16, ink);
    c.fillRing(centre, 130, 142, gold);
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 12;
        const Vec2 d = {std::cos(a), std::sin(a)};
        // The lozenge runs from 60 to 128 along its spoke, just short of the gold ring at 130, and
        // is widest at 95. There the spokes are about 50 units apart and a lozenge 36 wide, so
        // neighbours don't touch.
        const Vec2 lozenge[] = {centre + d * 60.0f, centre + d * 95.0f + Vec2(-d.y, d.x) * 18.0f, centre + d * 128.0f,
                                centre + d * 95.0f - Vec2(-d.y, d.x) * 18.0f};
        c.fillPolygon(lozenge, hsv(30 + 40 * std::cos(a), 0.85f, 1.0f));
        c.strokePolygon(lozenge, ink, {2, rt::LineCap::Butt, rt::LineJoin::Round});
    }
    petalRing(c, centre, 20, 70, 8, 50, 30, 1.0f, 0, ink);
    // The disc covers the inner tips of the last petals, which start at 20. Its gradient is
    // centred 6 units up and to the left, which makes it look like a raised button.
    c.fillCircle(centre, 26, Paint::radial(centre - Vec2(6), 30, Color::hex(0xfff3b0), gold));
    c.strokeCircle(centre, 26, ink, 2.5f);
    c.strokeCircle(centre, 470, gold, 4);
}

void kaleidoscope(rt::Image& image) {
    DesignCanvas c(image);
    const Vec2 centre = {500, 500};
    c.clear(Color::hex(0x101020));
    // One wedge of shards, drawn twelve times, every other copy mirrored. The copies take turns
    // round the colour wheel, so the symmetry shows in the shapes but never in the colours.
    struct Shard {
        // Positions are relative to the middle of the picture, in an unturned wedge that has the x
        // axis as one seam. The turning and mirroring is left to the canvas for each copy.
        Vec2 at;
        float radius = 0, turn = 0;
        int sides = 3;  // 0: a round bead
        float hueShift = 0, value = 1, alpha = 1;
    };
    // Two layers of 3 pieces and four of 5 make exactly 26. If the layers change, the n < 26 test
    // below drops the surplus instead of writing past the array, so this size has to grow with
    // them.
    Shard shards[26];
    Rng rng(421);
    int n = 0;
    // Layers outwards, each a few chunky pieces, so the picture reads as rings of glass.
    for (int layer = 0; layer < 6; ++layer) {
        const int pieces = layer < 2 ? 3 : 5;
        for (int k = 0; k < pieces && n < 26; ++k, ++n) {
            Shard& s = shards[n];
            const float r = 70 + layer * 120.0f + rng.range(-30.0f, 30.0f);
            // The wedge is 30 degrees wide. The margin of 0.05 radians keeps a shard's centre off
            // the seams, but its body may still reach over them, and the next copy's ground then
            // cuts it off.
            const float a = rng.range(0.05f, pi / 6 - 0.05f);
            s.at = r * Vec2(std::cos(a), std::sin(a));
            // Pieces grow with their distance from the centre, as the wedge widens: the factor is
            // 0.8 at r = 70 and 1.7 at r = 700.
            s.radius = rng.range(28.0f, 60.0f) * (0.7f + r / 700);
            s.sides = rng.chance(0.2f) ? 0 : rng.range(3, 7);
            s.turn = rng.range(0.0f, 60.0f);
            s.hueShift = rng.range(-30.0f, 30.0f) + layer * 40.0f;
            s.value = rng.range(0.7f, 1.0f);
            s.alpha = rng.range(0.65f, 0.9f);
        }
    }
    for (int copy = 0; copy < 12; ++copy) {
        c.save();
        c.translate(centre);
        // Even copies fill the first half of each 60 degree sector. An odd copy is flipped below
        // the x axis and turned one sector further, so it fills the second half: copy 0 covers 0
        // to 30 degrees and copy 1 covers 30 to 60.
        c.rotateDegrees(60.0f * static_cast<float>(copy / 2) + (copy % 2 ? 60.0f : 0.0f));
        if (copy % 2) c.scale(Vec2(1, -1));
        const float hue = 30.0f * static_cast<float>(copy);
        // The wedge's own ground, so the corners are never empty.
        const Vec2 wedge[] = {{0, 0}, {760, 0}, {760, 760 * std::tan(pi / 6)}};
        // The wedge is 760 units long, more than the 707 from the centre to a corner, so the
        // twelve copies cover the whole picture.
        c.fillPolygon(wedge, Paint::linear({0, 0}, {720, 0}, hsv(hue + 200, 0.7f, 0.25f), hsv(hue + 240, 0.6f, 0.45f)));
        for (int k = 0; k < n; ++k) {
            const Shard& s = shards[k];
            const Color col = hsv(hue + s.hueShift, 0.8f, s.value, s.alpha);
            if (s.sides == 0) {
                c.fillCircle(s.at, s.radius * 0.6f, col);
                c.strokeCircle(s.at, s.radius * 0.6f, Color::white().withAlpha(0.6f), 2);
                // Beads have no corners to draw, and skipping the rest also avoids the division by
                // s.sides, which is zero for them.
                continue;
            }
            regularPolygon(c, s.at, s.radius, s.sides, col, s.turn);
            // The inner piece is turned by half the angle between corners, so its corners point at
            // the middles of the outer sides. For a triangle that is 60 degrees.
            regularPolygon(c, s.at, s.radius * 0.45f, s.sides, shade(col, 0.4f).withAlpha(0.8f), s.turn + 180.0f / s.sides);
        }
        // Mirror lines between the wedges, like the seams of the tube's mirrors.
        c.drawLine({0, 0}, {760, 0}, Color::white().withAlpha(0.25f), 2);
        c.restore();
    }
    // Rings of beads over the seams hold it together.
    for (float r : {120.0f, 300.0f, 470.0f}) {
        // One bead for every 10 units of radius gives the three rings the same spacing of about 63
        // units, with 12, 30 and 47 beads. This n hides the shard count outside the loop.
        const int n = static_cast<int>(r / 10);
        for (int i = 0; i < n; ++i) {
            const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(n);
            c.fillCircle(centre + r * Vec2(std::cos(a), std::sin(a)), 5, hsv(a * 57.3f + r, 0.5f, 1.0f));
        }
    }
    star(c, centre, 60, 25, 12, Color::hex(0xfff3b0));
    c.fillCircle(centre, 18, Color::hex(0xff5d8f));
}

void prismTriangles(rt::Image& image) {
    DesignCanvas c(image);
    // A field of triangles whose colours ramp from violet in one corner to teal in the other.
    constexpr float side = 66;
    // 0.866 is the height of an equilateral triangle with side 1.
    const float h = side * 0.866f;
    for (int row = -1; row * h < span + h; ++row) {
        for (int col = -2; col * side * 0.5f < span + side; ++col) {
            const float x0 = static_cast<float>(col) * side * 0.5f, y0 = static_cast<float>(row) * h;
            // Upright and inverted triangles alternate along a row, and the rows are offset
            // against each other. Comparing with 0 matters because row and col start below zero,
            // where an odd sum gives a remainder of -1 and not 1.
            const bool up = (row + col) % 2 == 0;
            const Vec2 tri[] = {up ? Vec2(x0, y0 + h) : Vec2(x0, y0), up ? Vec2(x0 + side * 0.5f, y0) : Vec2(x0 + side * 0.5f, y0 + h),
                                up ? Vec2(x0 + side, y0 + h) : Vec2(x0 + side, y0)};
            const Vec2 mid = (tri[0] + tri[1] + tri[2]) / 3.0f;
            // ramp goes from 0 at the top left to 1 at the bottom right, which moves the hue from
            // 270 to 160. The first hash then shifts it by up to 10 either way, and a second hash
            // made from the first varies the brightness independently.
            const float ramp = (mid.x + mid.y) / (2 * span);
            const float light = fbm(mid.x * 0.004f, mid.y * 0.004f, 431, 2);
            const uint32_t jitter = hash(row, col, 432);
            const Color colour = hsv(270 - ramp * 110 + (unitFloat(jitter) - 0.5f) * 20, 0.65f,
                                     0.25f + 0.45f * light + 0.15f * unitFloat(hash(jitter, 1u)));
            c.fillPolygon(tri, colour);
            c.strokePolygon(tri, shade(colour, 0.15f), {1.2f, rt::LineCap::Butt, rt::LineJoin::Round});
        }
    }
    // A glass prism in the middle: white light in, a rainbow out.
    const Vec2 top = {470, 300}, left = {300, 620}, right = {640, 620};
    // The light enters at the middle of the left side, (385, 460). It leaves from (545, 480),
    // about 20 units inside the right side, so the bands begin within the glass.
    const Vec2 hitIn = (top + left) * 0.5f, hitOut = (top + right) * 0.5f + Vec2(-10, 20);
    const Vec2 beam[] = {{0, 520}, {0, 545}, hitIn + Vec2(2, 6), hitIn - Vec2(2, 6)};
    c.fillPolygon(beam, Color::white().withAlpha(0.9f));
    const Color bands[] = {Color::hex(0xff3b3b), Color::hex(0xff9f1c), Color::hex(0xffe24a), Color::hex(0x3ddc6a),
                           Color::hex(0x3aa0ff), Color::hex(0x8a5cff)};
    for (int i = 0; i < 6; ++i) {
        // Neighbouring bands share their edges, 8 units apart at the prism and 70 at the right
        // border, so the fan has no gaps. It opens from 48 units to 420.
        const float y0 = 330 + i * 70.0f, y1 = y0 + 70;
        const Vec2 fan[] = {hitOut + Vec2(0, i * 8.0f), {span + 10, y0}, {span + 10, y1}, hitOut + Vec2(0, (i + 1) * 8.0f)};
        c.fillPolygon(fan, bands[i].withAlpha(0.85f));
    }
    // The glass is painted over the beam and the rainbow. It is see-through, so the start of the
    // bands shows tinted inside it, and the thick white outline covers the place where the beam
    // meets the side.
    const Vec2 prism[] = {top, right, left};
    c.fillPolygon(prism, Paint::linear(top, (left + right) * 0.5f, Color::hex(0xe8f4ff).withAlpha(0.55f), Color::hex(0x9ab8ff).withAlpha(0.35f)));
    c.strokePolygon(prism, Color::white(), {6, rt::LineCap::Butt, rt::LineJoin::Round});
    const Vec2 inner[] = {top + Vec2(0, 60), right + Vec2(-70, -30), left + Vec2(70, -30)};
    c.strokePolygon(inner, Color::white().withAlpha(0.4f), {2, rt::LineCap::Butt, rt::LineJoin::Round});
    // Sparks of light scattered over the field.
    Rng sparks(433);
    for (int i = 0; i < 30; ++i) {
        const Vec2 p = {sparks.range(0.0f, span), sparks.range(0.0f, span)};
        star(c, p, sparks.range(6.0f, 14.0f), 2, 4, Color::white().withAlpha(0.8f));
    }
}

}  // namespace content::jigsaw_pictures::painters
