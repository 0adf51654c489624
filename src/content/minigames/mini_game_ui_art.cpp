/*
 * Paints the icons and pictures that the mini-games' menus share and collects them in one atlas
 * per scene. The plain white icons are drawn through kit::shadowedIcon, which calls their drawing
 * code with the colour to use; the trophy, diamond, burst and ring paint straight onto images of
 * their own. All of these are added by name in the callback that the atlas accessor hands to
 * kit::heldAtlas. The spark and the resizable diamond stay outside that atlas and are returned as
 * images for callers to use. Coordinates start at the top left, with y growing downward.
 */
#include "content/minigames/mini_game_ui_art.h"

#include <cmath>
#include <vector>

#include "content/kit/icon_art.h"
#include "content/kit/art_shapes.h"
#include "content/kit/palette.h"
#include "content/kit/atlas_holder.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::mini_game_ui_art {
namespace {

using namespace rt;
using namespace palette;

constexpr float pi = 3.14159265f;

Image play() {
    // The shape must use the colour it is given, since the same code draws both the shadow and the
    // icon; a fixed colour would show up in the shadow too.
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        const Vec2 tri[] = {{32, 18}, {78, 46}, {32, 74}};
        VectorPath path;
        path.addPolygon(tri);
        c.fill(path, col);
        // Stroking the filled shape's own edge rounds its corners and widens it by half the
        // stroke: the left side moves from x 32 to 28.
        c.stroke(path, col, StrokeStyle{8, LineCap::Round, LineJoin::Round});
    });
}

Image pause() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        // The bars cover x 24 to 41 and 55 to 72, mirrored about the middle at 48.
        c.fillRoundedRect(24, 18, 17, 56, 6, col);
        c.fillRoundedRect(55, 18, 17, 56, 6, col);
    });
}

Image home() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        // A single outline makes roof, walls and doorway: between x 38 and 58 it steps up to y 58.
        // The 6-wide stroke takes 3 from each side of that gap, leaving a door 14 wide.
        const Vec2 roof[] = {{48, 10}, {86, 44}, {76, 44}, {76, 80}, {58, 80}, {58, 58}, {38, 58}, {38, 80}, {20, 80}, {20, 44}, {10, 44}};
        VectorPath path;
        path.addPolygon(roof);
        c.fill(path, col);
        c.stroke(path, col, StrokeStyle{6, LineCap::Round, LineJoin::Round});
    });
}

Image replay() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        // The arc starts at -60 degrees and sweeps 290, which leaves a gap of 70 degrees for the
        // arrow.
        c.strokeArc({48, 48}, 28, -60, 290, col, 12, LineCap::Round);
        // The canvas takes degrees but std::cos and std::sin take radians. The arrowhead is built
        // around the arc's starting point, about (62, 23.8), so it follows if the radius or angle
        // here is changed along with the arc's.
        const float a = -60 * pi / 180;
        const Vec2 end{48 + 28 * std::cos(a), 48 + 28 * std::sin(a)};
        const Vec2 head[] = {end + Vec2(-18, -8), end + Vec2(10, -10), end + Vec2(2, 18)};
        c.fillPolygon(head, col);
    });
}

Image video() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        c.fillRoundedRect(8, 26, 58, 44, 10, col);
        const Vec2 lens[] = {{68, 40}, {88, 28}, {88, 68}, {68, 56}};
        c.fillPolygon(lens, col);
        const Vec2 tri[] = {{28, 36}, {48, 48}, {28, 60}};
        // The play mark in the button's own colour: the shadow pass keeps it dark.
        c.fillPolygon(tri, col == Color::white() ? orangeDark : col);
    });
}

Image trophy() {
    Image image(96, 96);
    VectorCanvas c(image);
    const Paint gold = Paint::linear({0, 10}, {0, 70}, Color::hex(0xffe680), Color::hex(0xe6a817));
    // The handles come before the cup, which then covers their inner ends. Yellow 6 wide over ink
    // 11 wide leaves an ink edge of 2.5 on either side.
    c.strokeArc({22, 34}, 12, 90, 180, ink, 11);
    c.strokeArc({74, 34}, 12, -90, 180, ink, 11);
    c.strokeArc({22, 34}, 12, 90, 180, yellow, 6);
    c.strokeArc({74, 34}, 12, -90, 180, yellow, 6);
    VectorPath cup;
    // Two curves run from the ends of the rim and meet at the bottom centre, (48, 62), mirrored
    // about x 48.
    cup.moveTo({20, 14}).lineTo({76, 14}).quadTo({76, 60}, {48, 62}).quadTo({20, 60}, {20, 14}).close();
    c.fill(cup, gold);
    c.stroke(cup, ink, StrokeStyle{4, LineCap::Round, LineJoin::Round});
    c.fillRect(42, 60, 12, 14, Color::hex(0xe6a817));
    c.fillRoundedRect(26, 72, 44, 14, 5, orangeDark);
    c.strokeRoundedRect(26, 72, 44, 14, 5, ink, 4);
    c.fillEllipse({38, 28}, {6, 10}, Color::white().withAlpha(0.5f));
    return image;
}

Image diamond() {
    Image image(96, 96);
    VectorCanvas c(image);
    const Vec2 outline[] = {{28, 18}, {68, 18}, {88, 40}, {48, 84}, {8, 40}};
    c.fillPolygon(outline, Paint::linear({0, 18}, {0, 84}, Color::hex(0x9ff3ff), Color::hex(0x1e9bd7)));
    // The facets reuse the outline's corners and its widest level, y 40; moving a corner of the
    // outline means moving it here as well. They are translucent, so the gradient shows through.
    const Vec2 table[] = {{28, 18}, {68, 18}, {58, 40}, {38, 40}};
    c.fillPolygon(table, Color::white().withAlpha(0.45f));
    const Vec2 side[] = {{58, 40}, {88, 40}, {48, 84}};
    c.fillPolygon(side, Color::hex(0x1577b0).withAlpha(0.6f));
    c.drawLine({8, 40}, {88, 40}, ink.withAlpha(0.5f), 2.5f);
    c.drawLine({38, 40}, {48, 84}, ink.withAlpha(0.35f), 2);
    c.drawLine({58, 40}, {48, 84}, ink.withAlpha(0.35f), 2);
    // Stroked last, so the ink covers the ends of the facet lines, which run right up to the
    // outline.
    c.strokePolygon(outline, ink, StrokeStyle{5, LineCap::Round, LineJoin::Round});
    return image;
}

Image burst() {
    Image image(256, 256);
    VectorCanvas c(image);
    const Vec2 centre{128, 128};
    for (int i = 0; i < 12; ++i) {
        // Each ray is 12 degrees wide and they stand 30 apart, leaving gaps of 18: ray 1 runs from
        // 24 to 36 degrees. Their length of 126 stays 2 pixels inside the picture's edge.
        const float a0 = (i * 30.0f - 6) * pi / 180, a1 = (i * 30.0f + 6) * pi / 180;
        const Vec2 ray[] = {centre, centre + 126.0f * Vec2(std::cos(a0), std::sin(a0)),
                            centre + 126.0f * Vec2(std::cos(a1), std::sin(a1))};
        c.fillPolygon(ray, Color::white().withAlpha(0.55f));
    }
    // The glow lies over the point where the rays meet and fades to nothing at 60 pixels, so it
    // has no visible rim.
    c.fillCircle(centre, 60, Paint::radial(centre, 60, Color::white().withAlpha(0.8f), Color::white().withAlpha(0)));
    return image;
}

Image ring() {
    Image image(128, 128);
    VectorCanvas c(image);
    c.fillRing({64, 64}, 44, 60, Color::white());
    return image;
}

// Fills the atlas when kit::heldAtlas has it drawn. Sprites are looked up by these names, so a
// constant added to names needs its picture added here.
void draw(AtlasBuilder& builder) {
    builder.add(names::iconPlay, play());
    builder.add(names::iconPause, pause());
    builder.add(names::iconHome, home());
    builder.add(names::iconReplay, replay());
    builder.add(names::iconVideo, video());
    builder.add(names::trophy, trophy());
    builder.add(names::diamond, diamond());
    builder.add(names::burst, burst());
    builder.add(names::ring, ring());
}

}  // namespace

Image sparkPicture() {
    Image image(24, 24);
    VectorCanvas c(image);
    // The radius of 11 keeps the fading edge one pixel inside the 24-pixel picture.
    c.fillCircle({12, 12}, 11, Paint::radial({12, 12}, 11, Color::white(), Color::white().withAlpha(0)));
    c.fillCircle({12, 12}, 5, Color::white());
    return image;
}

Image diamondPicture(int pixels) {
    Image image(pixels, pixels);
    VectorCanvas c(image);
    // The shape is laid out in a 64-unit square and scaled to the size asked for: at 128 pixels
    // the factor is 2 and the tip at (32, 58) lands on (64, 116).
    c.scale(static_cast<float>(pixels) / 64);
    const Vec2 outline[] = {{18, 10}, {46, 10}, {60, 26}, {32, 58}, {4, 26}};
    c.fillPolygon(outline, Paint::linear({0, 10}, {0, 58}, Color::hex(0x9ff3ff), Color::hex(0x1e9bd7)));
    const Vec2 table[] = {{18, 10}, {46, 10}, {40, 26}, {24, 26}};
    c.fillPolygon(table, Color::white().withAlpha(0.5f));
    const Vec2 side[] = {{40, 26}, {60, 26}, {32, 58}};
    c.fillPolygon(side, Color::hex(0x1577b0).withAlpha(0.6f));
    c.drawLine({4, 26}, {60, 26}, ink.withAlpha(0.45f), 2);
    c.strokePolygon(outline, ink, StrokeStyle{3.5f, LineCap::Round, LineJoin::Round});
    return image;
}

const SpriteAtlas& atlas(Scene& scene) { return kit::heldAtlas(scene, "MiniGameUiArt", "MiniGameUiArt-v1", draw, 100); }

}  // namespace content::mini_game_ui_art
