// Mosaics: stained glass, gem cells and painted tiles. Each piece of glass, gem or tile gets its
// own shade, and the colours drift across the picture, so no two patches match.
#include <cmath>
#include <vector>

#include "content/jigsaw/jigsaw_pictures_kit.h"
#include "content/jigsaw/jigsaw_pictures_painters.h"
#include "content/jigsaw/jigsaw_pictures_voronoi.h"

namespace content::jigsaw_pictures::painters {
namespace {

using namespace kit;
using rt::Color;
using rt::Paint;
using rt::Vec2;

constexpr Color lead = Color::hex(0x1d1a24);

// The window's picture, as regions a pixel can be tested against: a sun with rays and two
// clouds over hills, a river and two tulips, inside a border of coloured panes.
struct GlassScene {
    // colourAt paints the regions, and stainedGlass draws lead round them from the same constants
    // and curve functions, so a change here moves colour and outline together. The clouds are the
    // exception: the radii and offsets in inCloud are repeated as plain numbers in stainedGlass
    // and have to be changed in both places.
    static constexpr float border = 55;
    static constexpr Vec2 sun{500, 330};
    static constexpr float sunRadius = 120, rayInner = 150, rayOuter = 290;
    static constexpr int rays = 16;
    static constexpr Vec2 tulips[2] = {{210, 640}, {790, 630}};
    static constexpr float cupX = 70, cupY = 78;  // tulip cup radii
    static constexpr Vec2 clouds[2] = {{190, 190}, {820, 150}};

    // Stays between 610 and 710, while hillB stays between 750 and 830. The far hill's line is
    // thus above the near one's at any x, which lets colourAt test the near hill first and treat
    // what is left below `a` as far hill.
    static float hillA(float x) { return 660 + 50 * std::sin(x * 0.006f + 0.5f); }
    static float hillB(float x) { return 790 + 40 * std::sin(x * 0.008f + 2.5f); }
    static float riverX(float y) { return 500 + 90 * std::sin(y * 0.012f) + (y - 640) * 0.3f; }
    // Half the width is 12 at y 640 and grows by 0.22 per unit. It turns negative above about y
    // 585, but the hills begin at 610 or lower, so the river test is not reached there.
    static float riverHalf(float y) { return 12 + (y - 640) * 0.22f; }

    static bool inCloud(Vec2 d) {
        auto blob = [&](float x, float y, float r) { return (d.x - x) * (d.x - x) + (d.y - y) * (d.y - y) < r * r; };
        return blob(0, 0, 55) || blob(-60, 20, 40) || blob(60, 18, 42) || (std::fabs(d.y - 30) < 25 && std::fabs(d.x) < 95);
    }

    // Base colour of the region under p, before the glass's own variation. `a` and `b` are the
    // hill lines at p.x, `river` and `half` the river at p.y: the caller works them out once per
    // column and row.
    static Color colourAt(Vec2 p, float a, float b, float river, float half) {
        // The first region that matches wins, so the order of the tests is the stacking order:
        // border, tulips, sun, near hill, far hill, rays, clouds, sky. The river is tested within
        // each hill and gets a different blue on each. Moving a test changes what covers what.
        if (p.x < border || p.y < border || p.x > span - border || p.y > span - border) {
            // The border panes run round the window through the rainbow.
            const float along = p.y < border ? p.x : p.x > span - border ? span + p.y : p.y > span - border ? 3 * span - p.x : 4 * span - p.y;
            // `along` is the distance clockwise from the top left corner, one span per side. The
            // hue comes full circle where the left side meets the top only if 4 * span * 0.09 is a
            // multiple of 360, as it is for a span of 1000.
            return hsv(along * 0.09f, 0.75f, 0.9f);
        }
        for (const Vec2& t : tulips) {
            const Vec2 d = p - t;
            // A cheap box test that spares most pixels the shape tests below. Stem, leaf and cup
            // must fit inside it: a leaf or cup made larger would be cut off at these limits, and
            // 400 is what ends the stem.
            if (std::fabs(d.x) > 130 || d.y < -cupY || d.y > 400) continue;
            if (d.y > 20 && std::fabs(d.x + std::sin(d.y * 0.02f) * 10) < 11) return Color::hex(0x8fe04a);
            const float lx = d.x - 45, ly = d.y - 200;
            const float along = (lx + ly) * 0.7f, across = (lx - ly) * 0.7f;
            if (along * along / 3600 + across * across / 400 < 1) return Color::hex(0xb0f060);
            // A triangle wave of period 46 cuts the petal tips: zig is -78 at d.x = -1, where the
            // cup keeps its full height, and -52 at d.x = 22, the bottom of a notch. Adding 300
            // keeps the argument of fmod positive, as d.x is at least -130; a negative one would
            // break the pattern.
            const float zig = -cupY + 26 * std::fabs(std::fmod(d.x + 300, 46.0f) / 23 - 1);
            if (d.x * d.x / (cupX * cupX) + d.y * d.y / (cupY * cupY) < 1 && d.y > zig)
                return rt::lerp(t.x < 500 ? Color::hex(0xff3a5f) : Color::hex(0xb04fe6), Color::hex(0x7a1040), clamp01(d.y / 160 + 0.3f));
        }
        const Vec2 fromSun = p - sun;
        const float r2 = glm::dot(fromSun, fromSun);
        if (r2 < sunRadius * sunRadius) return rt::lerp(Color::hex(0xfff07a), Color::hex(0xffb020), std::sqrt(r2) / sunRadius);
        if (p.y > b) {
            if (std::fabs(p.x - river) < half) return Color::hex(0x3fa9f5);
            return rt::lerp(Color::hex(0x2f8f3f), Color::hex(0x1f6a34), (p.y - 760) / 240);
        }
        if (p.y > a) {
            if (std::fabs(p.x - river) < half) return Color::hex(0x5fc4ff);
            return rt::lerp(Color::hex(0x5fb84a), Color::hex(0x3f9a3f), (p.y - 640) / 160);
        }
        if (r2 > rayInner * rayInner && r2 < rayOuter * rayOuter) {
            const float r = std::sqrt(r2);
            const float k = std::atan2(fromSun.y, fromSun.x) / (2 * pi) * rays;
            const float f = k - std::floor(k);
            const float width = 0.5f * (1 - (r - rayInner) / (rayOuter - rayInner));
            // k counts rays round the circle and f is the position within one, with 0.5 on its
            // centre line. The limit shrinks from 0.3 at the inner radius to 0.05 at the outer, so
            // a ray fills 60% of its slot near the sun and 10% at its tip. An even ray count keeps
            // the two colours alternating across the seam of atan2.
            if (std::fabs(f - 0.5f) < width * 0.5f + 0.05f) {
                return static_cast<int>(std::floor(k)) % 2 ? Color::hex(0xffd23f) : Color::hex(0xff8c2a);
            }
        }
        for (const Vec2& cl : clouds) {
            if (inCloud(p - cl)) return rt::lerp(Color::hex(0xf4f0ff), Color::hex(0xc8c0f0), clamp01((p.y - cl.y + 50) / 110));
        }
        // Sky: deep blue at the top, turquoise down by the hills.
        return rt::lerp(Color::hex(0x1f3fa8), Color::hex(0x46c6e0), clamp01((p.y - border) / 600));
    }
};

}  // namespace

void stainedGlass(rt::Image& image) {
    const float toDesign = span / static_cast<float>(image.width);
    std::vector<float> hillAt(static_cast<size_t>(image.width)), hillBt(hillAt.size());
    for (int x = 0; x < image.width; ++x) {
        hillAt[x] = GlassScene::hillA((static_cast<float>(x) + 0.5f) * toDesign);
        hillBt[x] = GlassScene::hillB((static_cast<float>(x) + 0.5f) * toDesign);
    }
    // The river depends on v alone, so it is worked out again only when v changes; -1 stands for
    // no row yet. The lambda's calls share these variables, so they must come one at a time, and
    // the caching pays off when pixels arrive row by row.
    float rowV = -1, river = 0, half = 0;
    shadeAll(image, [&](float u, float v) {
        if (v != rowV) {
            rowV = v;
            river = GlassScene::riverX(v);
            half = GlassScene::riverHalf(v);
        }
        // Turns u back into a pixel column, dropping the half pixel. The min guards the last
        // column in case rounding carries the result up to the image width.
        const size_t column = std::min(hillAt.size() - 1, static_cast<size_t>(u / toDesign));
        return GlassScene::colourAt({u, v}, hillAt[column], hillBt[column], river, half);
    });
    DesignCanvas c(image);
    // Each pane its own pour of glass: a little lighter or darker, brightest at its heart, and
    // held in lead.
    const VoronoiGrid cells(span, 50, 0.85f, 301);
    std::vector<Vec2> pane;
    for (int id = 0; id < cells.cellCount(); ++id) {
        cells.cellPolygon(static_cast<uint32_t>(id), pane);
        if (pane.empty()) continue;
        const uint32_t h = hash(static_cast<uint32_t>(id), 302u);
        const float tint = unitFloat(h) - 0.5f;
        // tint lies between -0.5 and 0.5 and its sign picks white or black. The opacity is at most
        // 0.175; a tint of 0.3 gives white at 0.105. Hashing the id makes the result independent
        // of drawing order.
        const Color wash = (tint > 0 ? Color::white() : Color::black()).withAlpha(std::fabs(tint) * 0.35f);
        const Vec2 heart = cells.seed(static_cast<uint32_t>(id));
        c.fillPolygon(pane, Paint::linear(heart - Vec2(24), heart + Vec2(24), Color::white().withAlpha(0.3f), wash));
    }
    // A second pass over the panes, because a neighbour filled later would otherwise cover half
    // the width of the lead already drawn.
    for (int id = 0; id < cells.cellCount(); ++id) {
        cells.cellPolygon(static_cast<uint32_t>(id), pane);
        if (!pane.empty()) c.strokePolygon(pane, lead, {4, rt::LineCap::Butt, rt::LineJoin::Round});
    }
    // Heavier lead along the outlines of the picture in the glass, kept inside the border.
    const float w = 8;
    // The clip is given in image pixels while the strokes use design units, hence the division. At
    // two design units per pixel, the border of 55 becomes 27 after truncation.
    const int inset = static_cast<int>(GlassScene::border / toDesign);
    c.save();
    c.clipRect(inset, inset, image.width - 2 * inset, image.height - 2 * inset);
    c.strokeCircle(GlassScene::sun, GlassScene::sunRadius, lead, w);
    Vec2 hillA[41], hillB[41];
    for (int i = 0; i <= 40; ++i) {
        const float x = -5 + (span + 10) * static_cast<float>(i) / 40;
        hillA[i] = {x, GlassScene::hillA(x)};
        hillB[i] = {x, GlassScene::hillB(x)};
    }
    rt::StrokeStyle style{w, rt::LineCap::Round, rt::LineJoin::Round};
    c.strokePolyline(hillA, lead, style);
    c.strokePolyline(hillB, lead, style);
    Vec2 bankL[24], bankR[24];
    for (int i = 0; i < 24; ++i) {
        const float y = GlassScene::hillA(500) + (span - GlassScene::hillA(500)) * static_cast<float>(i) / 23;
        bankL[i] = {GlassScene::riverX(y) - GlassScene::riverHalf(y), y};
        bankR[i] = {GlassScene::riverX(y) + GlassScene::riverHalf(y), y};
    }
    c.strokePolyline(bankL, lead, {6, rt::LineCap::Round, rt::LineJoin::Round});
    c.strokePolyline(bankR, lead, {6, rt::LineCap::Round, rt::LineJoin::Round});
    for (const Vec2& t : GlassScene::tulips) c.strokeEllipse(t, {GlassScene::cupX, GlassScene::cupY}, lead, 6);
    for (const Vec2& cl : GlassScene::clouds) {
        // These circles repeat the three blobs in inCloud and must be kept equal to them.
        c.strokeCircle(cl, 55, lead, 5);
        c.strokeCircle(cl + Vec2(-60, 20), 40, lead, 5);
        c.strokeCircle(cl + Vec2(60, 18), 42, lead, 5);
    }
    c.restore();
    const float b = GlassScene::border;
    c.strokeRect(b, b, span - 2 * b, span - 2 * b, lead, 10);
    c.strokeRect(4, 4, span - 8, span - 8, lead, 8);
}

void gemCells(rt::Image& image) {
    DesignCanvas c(image);
    c.clear(Color::hex(0x2a2030));
    const VoronoiGrid cells(span, 64, 0.9f, 311);
    const Vec2 light = glm::normalize(Vec2(-0.6f, -0.8f));
    const Color gold = Color::hex(0xf2d27a);
    std::vector<Vec2> outline, table;
    Vec2 facet[4];
    for (int id = 0; id < cells.cellCount(); ++id) {
        cells.cellPolygon(static_cast<uint32_t>(id), outline);
        if (outline.empty()) continue;
        const Vec2 s = cells.seed(static_cast<uint32_t>(id));
        const uint32_t h = hash(static_cast<uint32_t>(id), 312u);
        // Hue drifts over the picture in broad swirls; each gem picks a neighbour of it.
        const float field = fbm(s.x * 0.0025f, s.y * 0.0025f, 313, 3);
        const float hue = field * 520 + s.x * 0.12f + (unitFloat(h) - 0.5f) * 40;
        const Color base = hsv(hue, 0.55f + 0.4f * unitFloat(hash(h, 1u)), 0.55f + 0.35f * unitFloat(hash(h, 2u)));
        // Cut like a gem: a table in the middle and a ring of facets, each lit by how it faces.
        const float tableSize = 0.38f + 0.2f * unitFloat(hash(h, 3u));
        table.resize(outline.size());
        // The table is the outline shrunk towards the seed, to between 0.38 and 0.58 of its size.
        // Corner k of one belongs to corner k of the other, which the facets and the ridge lines
        // below depend on.
        for (size_t k = 0; k < outline.size(); ++k) table[k] = s + (outline[k] - s) * tableSize;
        for (size_t k = 0; k < outline.size(); ++k) {
            const size_t n = (k + 1) % outline.size();
            facet[0] = outline[k];
            facet[1] = outline[n];
            facet[2] = table[n];
            facet[3] = table[k];
            const Vec2 edge = outline[n] - outline[k];
            // Turns the edge by 90 degrees. Which side the normal points to depends on the winding
            // of `outline`, so reversing the polygon would swap the lit and the shaded facets. The
            // dot product limits the shading to 0.45 either way.
            const Vec2 normal = glm::normalize(Vec2(edge.y, -edge.x));
            c.fillPolygon(facet, shade(base, glm::dot(normal, -light) * 0.45f));
        }
        c.fillPolygon(table, Paint::linear(s + light * 20.0f, s - light * 20.0f, shade(base, 0.45f), shade(base, 0.05f)));
        c.strokePolygon(table, shade(base, 0.6f).withAlpha(0.7f), {1.5f, rt::LineCap::Butt, rt::LineJoin::Round});
        for (size_t k = 0; k < outline.size(); ++k) c.drawLine(outline[k], table[k], shade(base, 0.5f).withAlpha(0.5f), 1.2f);
        // One pass is enough here, unlike in stainedGlass: a neighbour drawn later covers half of
        // this line but then strokes the shared edge again in the same gold.
        c.strokePolygon(outline, gold, {3.5f, rt::LineCap::Butt, rt::LineJoin::Round});
    }
    Rng sparkle(314);
    for (int i = 0; i < 40; ++i) {
        const Vec2 p = {sparkle.range(0.0f, span), sparkle.range(0.0f, span)};
        const float r = sparkle.range(6.0f, 16.0f);
        star(c, p, r, r * 0.18f, 4, Color::white().withAlpha(0.9f), sparkle.range(0.0f, 45.0f));
    }
}

void paintedTiles(rt::Image& image) {
    constexpr int tiles = 8;
    constexpr float tile = span / tiles;
    DesignCanvas c(image);
    c.clear(Color::hex(0xe8e0d0));
    Rng rng(321);
    // `size` is the full width of the motif's box. a and b paint the main shapes and d the
    // accents, so a caller can swap colours to vary a motif, as the medallion does below.
    auto motif = [&](Vec2 centre, float size, int kind, Color a, Color b, Color d) {
        const float r = size * 0.5f;
        switch (kind) {
            case 0:
                for (int k = 0; k < 8; ++k) {
                    c.save();
                    c.translate(centre);
                    c.rotateDegrees(45.0f * static_cast<float>(k));
                    c.fillEllipse({0, -r * 0.5f}, {r * 0.16f, r * 0.36f}, k % 2 ? a : b);
                    c.restore();
                }
                c.fillCircle(centre, r * 0.2f, d);
                break;
            case 1:
                c.fillCircle(centre, r * 0.85f, a);
                star(c, centre, r * 0.8f, r * 0.35f, 8, b);
                c.fillCircle(centre, r * 0.18f, d);
                break;
            case 2:
                for (int k = 0; k < 4; ++k) {
                    const float ang = pi * 0.5f * static_cast<float>(k);
                    c.fillCircle(centre + r * 0.38f * Vec2(std::cos(ang), std::sin(ang)), r * 0.36f, a);
                }
                regularPolygon(c, centre, r * 0.42f, 4, b, 45);
                c.fillCircle(centre, r * 0.14f, d);
                break;
            case 3:
                // Discs go from large to small, each leaving a ring 0.2 * r wide of the one
                // beneath. Counting upwards would end with a single plain disc.
                for (int k = 4; k > 0; --k) c.fillCircle(centre, r * 0.2f * static_cast<float>(k), k % 2 ? a : b);
                c.fillCircle(centre, r * 0.1f, d);
                break;
            case 4:
                for (int k = 0; k < 4; ++k) {
                    c.save();
                    c.translate(centre);
                    c.rotateDegrees(45 + 90.0f * static_cast<float>(k));
                    rt::VectorPath leaf;
                    leaf.moveTo({0, -r * 0.1f}).quadTo({r * 0.35f, -r * 0.55f}, {0, -r * 0.95f}).quadTo({-r * 0.35f, -r * 0.55f}, {0, -r * 0.1f});
                    c.fill(leaf, a);
                    c.drawLine({0, -r * 0.15f}, {0, -r * 0.8f}, b, r * 0.05f);
                    c.restore();
                }
                c.fillCircle(centre, r * 0.22f, d);
                regularPolygon(c, centre, r * 0.12f, 4, b, 45);
                break;
            default:
                for (int k = 0; k < 4; ++k) {
                    const float sx = k % 2 ? 1.0f : -1.0f, sy = k / 2 ? 1.0f : -1.0f;
                    c.fillRect(centre.x + (sx < 0 ? -r * 0.8f : 0), centre.y + (sy < 0 ? -r * 0.8f : 0), r * 0.8f, r * 0.8f,
                               (k == 0 || k == 3) ? a : b);
                    c.fillCircle(centre + Vec2(sx, sy) * r * 0.4f, r * 0.14f, d);
                }
                break;
        }
    };
    for (int j = 0; j < tiles; ++j) {
        for (int i = 0; i < tiles; ++i) {
            const bool medallion = (i == 3 || i == 4) && (j == 3 || j == 4);
            // The four middle tiles merge into one, drawn from i = j = 3 at twice the size, so 61
            // tiles are painted. The other three are skipped before they draw random numbers;
            // giving them any would change the later tiles.
            if (medallion && !(i == 3 && j == 3)) continue;
            const float x = i * tile, y = j * tile, s = medallion ? 2 * tile : tile;
            // The glaze colours sweep from teal in one corner to coral in the other; every other
            // tile is dark with light paint on it.
            const float hue = 170 + 160 * (static_cast<float>(i) + static_cast<float>(j) * 0.6f) / 12 + rng.range(-12.0f, 12.0f);
            const bool dark = (i + j) % 2 == 1 && !medallion;
            const Color ground = dark ? hsv(hue + 20, rng.range(0.55f, 0.75f), rng.range(0.45f, 0.6f))
                                      : hsv(hue, rng.range(0.25f, 0.45f), 0.95f);
            const Color a = hsv(hue + 180 + rng.range(-30.0f, 30.0f), 0.7f, dark ? 0.95f : 0.8f);
            const Color b = dark ? hsv(hue + rng.range(-20.0f, 20.0f), 0.35f, 1.0f) : hsv(hue + rng.range(-20.0f, 20.0f), 0.75f, 0.55f);
            const Color d = hsv(hue + 90, 0.8f, 0.95f);
            c.fillRect(x + 4, y + 4, s - 8, s - 8, Paint::linear({x, y}, {x + s, y + s}, shade(ground, 0.25f), shade(ground, -0.12f)));
            // A painted frame, its corners marked, a ring of dots, then the motif.
            c.strokeRect(x + s * 0.07f, y + s * 0.07f, s * 0.86f, s * 0.86f, b, s * 0.025f);
            for (int k = 0; k < 4; ++k) {
                const Vec2 corner = {x + (k % 2 ? s - 4 : 4), y + (k / 2 ? s - 4 : 4)};
                // Corners are numbered left to right, then top to bottom, but the quarter turns go
                // clockwise, hence the reordering. Top left starts at 0 degrees, top right at 90,
                // bottom right at 180 and bottom left at 270, so each wedge opens into its tile.
                c.fillPie(corner, s * 0.13f, 90.0f * static_cast<float>(k == 0 ? 0 : k == 1 ? 1 : k == 3 ? 2 : 3), 90, a);
            }
            const Vec2 centre = {x + s * 0.5f, y + s * 0.5f};
            const int dots = rng.range(8, 17);
            for (int k = 0; k < dots; ++k) {
                const float ang = 2 * pi * static_cast<float>(k) / static_cast<float>(dots);
                c.fillCircle(centre + s * 0.4f * Vec2(std::cos(ang), std::sin(ang)), s * 0.022f, d);
            }
            const int kind = medallion ? 0 : rng.range(0, 6);
            motif(centre, s * 0.74f, kind, a, b, d);
            if (medallion) motif(centre, s * 0.4f, 1, d, a, b);
            // The glaze catches the light differently on every tile.
            c.fillEllipse({x + s * rng.range(0.25f, 0.4f), y + s * rng.range(0.18f, 0.26f)}, {s * 0.16f, s * 0.05f},
                          Color::white().withAlpha(rng.range(0.2f, 0.4f)));
        }
    }
    // Grout between the tiles.
    for (int k = 0; k <= tiles; ++k) {
        const float t = k * tile;
        for (int m = 0; m < tiles; ++m) {
            const float s0 = m * tile, s1 = s0 + tile;
            const bool inMedallion = (k == 4) && (m == 3 || m == 4);
            if (inMedallion) continue;
            c.drawLine({t, s0}, {t, s1}, Color::hex(0xb8ad9a), 8, rt::LineCap::Butt);
            c.drawLine({s0, t}, {s1, t}, Color::hex(0xb8ad9a), 8, rt::LineCap::Butt);
        }
    }
}

}  // namespace content::jigsaw_pictures::painters
