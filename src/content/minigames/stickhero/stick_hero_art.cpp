/*
 * Paints the game's pictures from vector shapes and gathers them in one sprite atlas. The small
 * functions each return a finished Image, draw() files these under the header's names, and atlas()
 * is the way in: it gets the atlas from kit::heldAtlas, with draw as the painter, and then sets
 * the pivots. Canvas y grows downwards, while pivots count up from the bottom edge. A picture's
 * pixel size and the scale the scene gives it have to change together.
 */
#include "content/minigames/stickhero/stick_hero_art.h"

#include <cmath>

#include "content/kit/title_art.h"
#include "content/kit/palette.h"
#include "content/kit/atlas_holder.h"
#include "content/minigames/mini_game_ui_art.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/font.h"
#include "runtime/art/vector_canvas.h"
#include "runtime/core/log.h"
#include "runtime/core/resources.h"

namespace content::stick_hero_art {
namespace {

using namespace rt;
using namespace palette;

constexpr float pi = 3.14159265f;
const StrokeStyle inkLine{4, LineCap::Round, LineJoin::Round};

Image sky() {
    Image image(64, 512);
    VectorCanvas c(image);
    c.fillRect(0, 0, 64, 512, Paint::linear({0, 0}, {0, 512}, {{0, Color::hex(0x5fb8e8)}, {0.55f, Color::hex(0xa9dcf0)},
                                                                 {0.8f, Color::hex(0xffd9b0)}, {1, Color::hex(0xffc08a)}}));
    return image;
}

Image sun() {
    Image image(240, 240);
    VectorCanvas c(image);
    // The glow fades to nothing at radius 118, just inside the picture's half-width of 120, so no
    // square edge shows.
    c.fillCircle({120, 120}, 118, Paint::radial({120, 120}, 118, Color::hex(0xfff3b0).withAlpha(0.6f), Color::hex(0xffe08a).withAlpha(0)));
    c.fillCircle({120, 120}, 62, Paint::linear({0, 58}, {0, 182}, Color::hex(0xfff6c8), Color::hex(0xffc24d)));
    return image;
}

Image cloud() {
    Image image(360, 150);
    VectorCanvas c(image);
    VectorPath puff;
    puff.addCircle({90, 92}, 48).addCircle({160, 66}, 62).addCircle({236, 84}, 52).addCircle({290, 104}, 36);
    puff.addRoundedRect(60, 92, 260, 48, 24);
    c.fill(puff, Color::white().withAlpha(0.9f));
    // The shade refills the same outline inside a clip that starts at y 112, so it follows the
    // puffs' undersides.
    c.save();
    c.clipRect(0, 112, 360, 40);
    c.fill(puff, Color::hex(0xdbe9f5).withAlpha(0.9f));
    c.restore();
    return image;
}

Image hills() {
    // Tall enough to reach down to the sea from above the platforms' tops.
    Image image(800, 560);
    VectorCanvas c(image);
    VectorPath far;
    far.moveTo({0, 150}).quadTo({120, 60}, {260, 120}).quadTo({400, 180}, {520, 90}).quadTo({660, 10}, {800, 110});
    far.lineTo({800, 560}).lineTo({0, 560}).close();
    c.fill(far, Paint::linear({0, 40}, {0, 400}, Color::hex(0x8fd1c4), Color::hex(0x6bb8b0)));
    VectorPath near;
    // The near ridge begins and ends at y 250, so its outline carries on from one copy to the next
    // when two stand side by side.
    near.moveTo({0, 250}).quadTo({160, 170}, {330, 230}).quadTo({520, 290}, {640, 210}).quadTo({720, 170}, {800, 250});
    near.lineTo({800, 560}).lineTo({0, 560}).close();
    c.fill(near, Paint::linear({0, 170}, {0, 560}, Color::hex(0x4cc9a0), Color::hex(0x23705e)));
    for (const Vec2 at : {Vec2{120, 225}, Vec2{170, 216}, Vec2{560, 242}, Vec2{700, 196}}) {
        c.fillRect(at.x - 3, at.y, 6, 16, Color::hex(0x2a5f50));
        c.fillCircle(at, 16, Color::hex(0x2f8f48));
        c.fillCircle(at - Vec2(5, 5), 6, Color::white().withAlpha(0.2f));
    }
    return image;
}

Image sea() {
    Image image(800, 200);
    VectorCanvas c(image);
    VectorPath water;
    water.moveTo({0, 24});
    // A control point at y 6 lifts each crest to y 15, halfway up from the 24 of the troughs.
    // Eight curves of 100 pixels fill the width exactly.
    for (int i = 0; i < 8; ++i) water.quadTo({i * 100.0f + 50, 6}, {i * 100.0f + 100, 24});
    water.lineTo({800, 200}).lineTo({0, 200}).close();
    c.fill(water, Paint::linear({0, 0}, {0, 200}, Color::hex(0x3a86ff), Color::hex(0x1b3f8f)));
    for (int i = 0; i < 8; ++i) c.strokeArc({i * 100.0f + 50, 40}, 34, 225, 90, Color::white().withAlpha(0.55f), 5, LineCap::Round);
    // The remainder scatters the glints without a random source: i = 5 gives 865 mod 760 = 105, a
    // dash from x 115 to 155. The furthest, i = 13, ends at 779, still inside the 800.
    for (int i = 0; i < 14; ++i)
        c.drawLine({std::fmod(i * 173.0f, 760) + 10, 80.0f + (i % 4) * 28}, {std::fmod(i * 173.0f, 760) + 50, 80.0f + (i % 4) * 28},
                   Color::white().withAlpha(0.18f), 4);
    return image;
}

// The scene stretches this picture on x to the platform's width, so the cap is built from
// full-width bands, which look the same at any width. Its size has to agree with the header's
// constants: 64 / 200 = 0.32 and 1200 / 200 = 6.
Image column() {
    Image image(64, 1200);
    VectorCanvas c(image);
    c.fillRect(0, 0, 64, 1200, Paint::linear({0, 0}, {64, 0}, {{0, Color::hex(0x2b3246)}, {0.35f, Color::hex(0x343d55)},
                                                               {1, Color::hex(0x1a1e2b)}}));
    c.fillRect(0, 0, 64, 1200, Paint::linear({0, 0}, {0, 1200}, Color::clear(), Color::black().withAlpha(0.35f)));
    c.fillRect(0, 0, 64, 16, Color::hex(0x58647f));
    c.fillRect(0, 0, 64, 5, Color::hex(0x8d99ae));
    c.fillRect(0, 16, 64, 6, Color::black().withAlpha(0.3f));
    return image;
}

Image target() {
    Image image(48, 16);
    VectorCanvas c(image);
    c.fillRoundedRect(1, 1, 46, 14, 4, pink);
    c.fillRoundedRect(4, 2, 40, 5, 2, Color::white().withAlpha(0.45f));
    return image;
}

// Plain along its length, so it can be stretched on y. 16 / 200 = 0.08 and 128 / 200 = 0.64 are
// stickWidth and stickLength, from which the scene works out the scale.
Image stick() {
    Image image(16, 128);
    VectorCanvas c(image);
    c.fillRect(0, 0, 16, 128, Paint::linear({0, 0}, {16, 0}, Color::hex(0xb9794a), Color::hex(0x7a4a2a)));
    c.fillRect(3, 0, 3, 128, Color::hex(0xd99a63));
    return image;
}

// Faces right, with the eyes on that side and the tails on the left. The tails come first so that
// the body covers their roots, and the ink outline comes last so that it lies over the fills.
Image heroBody() {
    Image image(80, 112);
    VectorCanvas c(image);
    // The headband's tails stream out behind.
    const Vec2 tailA[] = {{16, 30}, {0, 22}, {4, 32}};
    const Vec2 tailB[] = {{16, 34}, {2, 40}, {8, 44}};
    c.fillPolygon(tailA, pinkDark);
    c.fillPolygon(tailB, pink);
    VectorPath body;
    body.addRoundedRect(12, 4, 60, 104, CornerRadii(28, 28, 12, 12));
    c.fill(body, Paint::linear({0, 4}, {0, 108}, Color::hex(0x34507e), Color::hex(0x1f2f4d)));
    c.fillRoundedRect(30, 30, 40, 17, 7, Color::hex(0xffd7b0));
    c.fillRoundedRect(50, 34, 6, 9, 3, ink);
    c.fillRoundedRect(61, 34, 6, 9, 3, ink);
    c.fillRect(12, 19, 60, 9, pink);
    c.fillRect(12, 74, 60, 8, pinkDark);
    c.fillRoundedRect(44, 56, 22, 12, 5, Color::white().withAlpha(0.12f));
    c.fillEllipse({30, 16}, {9, 5}, Color::white().withAlpha(0.25f));
    c.stroke(body, ink, inkLine);
    return image;
}

Image heroLeg() {
    Image image(16, 26);
    VectorCanvas c(image);
    c.fillRoundedRect(2, 0, 12, 24, 5, ink);
    return image;
}

Image perfect(const Font& bold) { return kit::outlinedText(bold, "PERFECT +2", 104, true); }

Image droplet() {
    Image image(24, 24);
    VectorCanvas c(image);
    c.fillCircle({12, 12}, 11, Paint::radial({12, 12}, 11, Color::white(), Color::hex(0x9fd8ff).withAlpha(0)));
    c.fillCircle({12, 12}, 6, Color::hex(0xe8f6ff));
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::sky, sky());
    builder.add(names::sun, sun());
    builder.add(names::cloud, cloud());
    builder.add(names::hills, hills());
    builder.add(names::sea, sea());
    builder.add(names::column, column());
    builder.add(names::target, target());
    builder.add(names::stick, stick());
    builder.add(names::heroBody, heroBody());
    builder.add(names::heroLeg, heroLeg());
    builder.add(names::diamond, mini_game_ui_art::diamondPicture(64));
    builder.add(names::droplet, droplet());
    const auto boldPath = resourcePath("fonts/DejaVuSans-Bold.ttf");
    // A missing path and a null font both end at the error, with the pictures above already added.
    if (const auto bold = boldPath ? Font::load(*boldPath, 104) : nullptr) builder.add(names::perfect, perfect(*bold));
    else logError("StickHero's font is missing: the centre target's burst has no picture");
}

// A pivot is the point a picture is placed and turned by, as fractions from its bottom left. The
// column's lets it hang from the platform's surface, the stick's makes it grow upwards from its
// foot, and the leg's lets it swing from the hip.
void pivots(SpriteAtlas& atlas) {
    atlas.setPivot(names::hills, {0.5f, 0});
    atlas.setPivot(names::sea, {0.5f, 1});
    atlas.setPivot(names::column, {0.5f, 1});
    atlas.setPivot(names::stick, {0, 0});
    atlas.setPivot(names::heroBody, {0.5f, 0});
    atlas.setPivot(names::heroLeg, {0.5f, 1});
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) {
    // Pivots set again on a kept atlas are the same pivots.
    SpriteAtlas& atlas = kit::heldAtlas(scene, "StickHeroArt", "StickHeroArt-v5", draw, pixelsPerUnit);
    pivots(atlas);
    return atlas;
}

}  // namespace content::stick_hero_art
