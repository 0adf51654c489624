/*
 * Each drawing function paints one sprite from vector shapes into its own transparent image, and
 * addStageArt packs them all under the names that sprites are later fetched by. weaponStageAtlas
 * is the way in: it looks through the scene's root objects for an atlas already made, and only if
 * there is none asks the asset cache for the packed images and hangs a new atlas on a root object.
 * The first call in a scene therefore does the work and later calls share the result. Shapes are
 * painted from back to front, so the order of calls within a drawing matters.
 */
#include "content/weapons/weapon_stage_art.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/kit/icon_art.h"
#include "content/kit/art_shapes.h"
#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/art/vector_canvas.h"
#include "runtime/core/app.h"
#include "runtime/render/sprite_atlas.h"

namespace content::weapon_stage_art {
namespace {

using namespace rt;
using namespace palette;

// Becomes part of the cache key, now "WeaponStageArt-v2". With an unchanged number, images cached
// under the old key could still be served after a drawing was edited.
constexpr int artVersion = 2;  // bump when any of these drawings change
// Serves twice: as the name of the root object that weaponStageAtlas searches for and as the start
// of the cache key.
constexpr const char* holderName = "WeaponStageArt";

// The first disc is the shadow: same radius, but centred 8 pixels lower, so only its lower edge
// shows. It reaches down to 72 + 58 = 130, which is why the image is 136 high and not 128.
Image chip() {
    Image image(128, 136);
    VectorCanvas c(image);
    c.fillCircle({64, 72}, 58, ink.withAlpha(0.55f));
    c.fillCircle({64, 64}, 58, Paint::linear({0, 6}, {0, 122}, Color::hex(0x4a5470), ink));
    c.fillCircle({64, 64}, 48, Paint::linear({0, 16}, {0, 112}, Color::hex(0x606c8c), Color::hex(0x394260)));
    c.fillRoundedRect(34, 22, 60, 12, 6, Color::white().withAlpha(0.18f));
    c.strokeCircle({64, 64}, 58, ink, 5);
    return image;
}

// The glow reaches zero alpha at radius 19, one pixel short of the image's edge, so no square
// border shows around the lamp.
Image lampOn() {
    Image image(40, 40);
    VectorCanvas c(image);
    c.fillCircle({20, 20}, 19, Paint::radial({20, 20}, 19, Color::hex(0xfff3b0), green.withAlpha(0)));
    c.fillCircle({20, 20}, 9, Color::hex(0x9cff9c));
    c.strokeCircle({20, 20}, 9, ink, 3);
    return image;
}

// The gradient is measured from the centre, not from the band's inner edge. At radius 56 it has
// already run 56/68 of its way, so the band is a faint haze around the solid line at radius 60.
Image ring() {
    Image image(140, 140);
    VectorCanvas c(image);
    c.fillRing({70, 70}, 56, 68, Paint::radial({70, 70}, 68, yellow.withAlpha(0.9f), yellow.withAlpha(0)));
    c.strokeCircle({70, 70}, 60, yellow, 6);
    return image;
}

Image iconVibrate() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        c.strokeRoundedRect(34, 14, 28, 66, 7, col, 6);
        c.fillRect(42, 68, 12, 5, col);
        // The angles are a start and a sweep. On the left, 150 plus 60 centres the arc on 180
        // degrees; on the right, -30 plus 60 centres it on 0. The outer pair, 155 or -25 plus 50,
        // keeps the same middles.
        for (float side : {-1.0f, 1.0f}) {
            c.strokeArc({48, 47}, 30, side < 0 ? 150 : -30, 60, col, 5, LineCap::Round);
            c.strokeArc({48, 47}, 40, side < 0 ? 155 : -25, 50, col, 5, LineCap::Round);
        }
    });
}

// Three rounds in a row with a looping arrow over them: fire goes on by itself.
Image iconAuto() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        for (int i = 0; i < 3; ++i) {
            // The rounds start at x 22, 42 and 62 and are 14 wide, which leaves gaps of 6. The top
            // corner radius of 7 is half the width, so the nose is a full half circle.
            const float x = 22.0f + i * 20;
            c.fillRoundedRect(x, 50, 14, 30, CornerRadii(7, 7, 2, 2), col);
        }
        c.strokeArc({48, 44}, 26, 200, 250, col, 6, LineCap::Round);
        const Vec2 head[] = {{68, 12}, {82, 30}, {62, 32}};
        c.fillPolygon(head, col);
    });
}

Image iconFlash() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        const Vec2 bolt[] = {{56, 6}, {22, 52}, {44, 52}, {36, 88}, {74, 38}, {52, 38}, {62, 6}};
        c.fillPolygon(bolt, col);
    });
}

// The four lines cross the circle but stop 16 pixels from its centre, which keeps a gap around the
// dot of radius 5.
Image iconBuild() {
    return kit::shadowedIcon([](VectorCanvas& c, Color col) {
        c.strokeCircle({48, 46}, 28, col, 7);
        c.drawLine({48, 8}, {48, 30}, col, 5);
        c.drawLine({48, 62}, {48, 84}, col, 5);
        c.drawLine({10, 46}, {32, 46}, col, 5);
        c.drawLine({64, 46}, {86, 46}, col, 5);
        c.fillCircle({48, 46}, 5, col);
    });
}

Image plate() {
    Image image(260, 110);
    VectorCanvas c(image);
    // The shadow ends at y 106 and the face at y 98, so 8 pixels of it show below the plate.
    c.fillRoundedRect(4, 10, 252, 96, 22, ink.withAlpha(0.5f));
    c.fillRoundedRect(4, 4, 252, 94, 22, Paint::linear({0, 4}, {0, 98}, Color::hex(0x3b445e), ink));
    c.fillRoundedRect(16, 14, 228, 74, 14, Color::hex(0x10241c));
    c.fillRoundedRect(24, 20, 212, 10, 5, Color::white().withAlpha(0.08f));
    c.strokeRoundedRect(4, 4, 252, 94, 22, ink, 5);
    return image;
}

Image bullet() {
    Image image(40, 84);
    VectorCanvas c(image);
    VectorPath tip;
    tip.moveTo({8, 36}).quadTo({8, 6}, {20, 4}).quadTo({32, 6}, {32, 36}).close();
    c.fill(tip, Paint::linear({0, 4}, {0, 36}, Color::hex(0xffe1a8), Color::hex(0xd08a3a)));
    c.stroke(tip, ink, StrokeStyle{3, LineCap::Round, LineJoin::Round});
    // Painted after the tip, and starting at y 34 while the tip ends at 36, so the case hides the
    // tip's lower outline and no gap opens at the joint.
    c.fillRoundedRect(6, 34, 28, 44, 4, Paint::linear({6, 0}, {34, 0}, Color::hex(0xf2b731), Color::hex(0xb8801c)));
    c.strokeRoundedRect(6, 34, 28, 44, 4, ink, 3);
    return image;
}

Image grenade() {
    Image image(64, 72);
    VectorCanvas c(image);
    c.fillEllipse({32, 42}, {24, 26}, Paint::linear({0, 16}, {0, 68}, Color::hex(0x7fbf6a), greenDark));
    c.strokeEllipse({32, 42}, {24, 26}, ink, 4);
    // The cap runs down to y 20 and the body begins at y 16; painting the cap last hides the top
    // of the body's outline behind it.
    c.fillRoundedRect(22, 6, 20, 14, 4, grey);
    c.strokeRoundedRect(22, 6, 20, 14, 4, ink, 3);
    return image;
}

// Four layers, back to front: a halo that fades out at radius 92, an orange star, a smaller white
// one and a solid core. All stay within 96 of the centre, so the sprite can be turned to any angle
// without a cut edge.
Image fireFlash() {
    Image image(192, 192);
    VectorCanvas c(image);
    const Vec2 centre{96, 96};
    c.fillCircle(centre, 92, Paint::radial(centre, 92, {{0, yellow.withAlpha(0.9f)}, {0.6f, orange.withAlpha(0.5f)},
                                                        {1, orange.withAlpha(0)}}));
    const auto outer = art_shapes::starPoints(centre, 90, 34, 8);
    c.fillPolygon(outer, Paint::radial(centre, 90, yellow, orange));
    const auto inner = art_shapes::starPoints(centre, 58, 26, 8);
    c.fillPolygon(inner, Paint::radial(centre, 58, Color::white(), yellow));
    c.fillCircle(centre, 20, Color::white());
    return image;
}

Image magicFlash() {
    Image image(192, 192);
    VectorCanvas c(image);
    const Vec2 centre{96, 96};
    c.fillCircle(centre, 94, Paint::radial(centre, 94, {{0, Color::white()}, {0.4f, pink.withAlpha(0.7f)},
                                                        {1, Color::hex(0xb388ff, 0)}}));
    const auto star = art_shapes::starPoints(centre, 88, 16, 4);
    c.fillPolygon(star, Color::white().withAlpha(0.9f));
    return image;
}

Image bubble() {
    Image image(96, 96);
    VectorCanvas c(image);
    // The fill is nearly clear in the middle and denser at the rim, so what lies behind the bubble
    // stays visible.
    c.fillCircle({48, 48}, 44, Paint::radial({48, 48}, 44, teal.withAlpha(0.05f), blue.withAlpha(0.4f)));
    c.strokeCircle({48, 48}, 43, Color::hex(0xd8f6ff), 3);
    c.fillEllipse({34, 32}, {10, 7}, Color::white().withAlpha(0.85f));
    return image;
}

Image brass() {
    Image image(44, 20);
    VectorCanvas c(image);
    c.fillRoundedRect(2, 3, 36, 14, 3, Paint::linear({0, 3}, {0, 17}, Color::hex(0xffe08a), Color::hex(0xb8801c)));
    c.fillRoundedRect(34, 1, 8, 18, 2, Color::hex(0xc9912a));
    c.strokeRoundedRect(2, 3, 36, 14, 3, ink, 2.5f);
    return image;
}

Image shotshell() {
    Image image(56, 24);
    VectorCanvas c(image);
    c.fillRoundedRect(2, 3, 40, 18, 4, Paint::linear({0, 3}, {0, 21}, Color::hex(0xff6b6b), Color::hex(0xa82828)));
    c.fillRoundedRect(38, 2, 16, 20, 3, Paint::linear({0, 2}, {0, 22}, Color::hex(0xffe08a), Color::hex(0xb8801c)));
    // One outline from x 2 to 54 goes round both the red hull and the metal base, which overlap
    // between 38 and 42, so they read as a single shell.
    c.strokeRoundedRect(2, 2, 52, 20, 4, ink, 2.5f);
    return image;
}

Image star() {
    Image image(64, 64);
    VectorCanvas c(image);
    const auto points = art_shapes::starPoints({32, 34}, 28, 12);
    c.fillPolygon(points, Paint::linear({0, 4}, {0, 60}, Color::hex(0xfff3b0), yellow));
    c.strokePolygon(points, ink, StrokeStyle{3, LineCap::Round, LineJoin::Round});
    return image;
}

Image droplet() {
    Image image(40, 56);
    VectorCanvas c(image);
    VectorPath drop;
    // The path runs clockwise from the point at the top, down the right side, along the bottom and
    // up the left; the next line carries on the same path and closes it.
    drop.moveTo({20, 4}).quadTo({36, 30}, {34, 38}).quadTo({32, 52}, {20, 52}).quadTo({8, 52}, {6, 38});
    drop.quadTo({4, 30}, {20, 4}).close();
    c.fill(drop, Paint::linear({0, 4}, {0, 52}, Color::hex(0xbfefff), blue));
    c.stroke(drop, ink, StrokeStyle{3, LineCap::Round, LineJoin::Round});
    c.fillEllipse({15, 34}, {4, 6}, Color::white().withAlpha(0.8f));
    return image;
}

}  // namespace

// Draws all the images at once when called, so it belongs inside the cache callback. A new sprite
// needs a constant in names and a line here, or a lookup by that name has nothing to find.
void addStageArt(AtlasBuilder& builder) {
    builder.add(names::chip, chip());
    builder.add(names::lampOn, lampOn());
    builder.add(names::ring, ring());
    builder.add(names::iconVibrate, iconVibrate());
    builder.add(names::iconAuto, iconAuto());
    builder.add(names::iconFlash, iconFlash());
    builder.add(names::iconBuild, iconBuild());
    builder.add(names::plate, plate());
    builder.add(names::bullet, bullet());
    builder.add(names::grenade, grenade());
    builder.add(names::fireFlash, fireFlash());
    builder.add(names::magicFlash, magicFlash());
    builder.add(names::bubble, bubble());
    builder.add(names::brass, brass());
    builder.add(names::shotshell, shotshell());
    builder.add(names::star, star());
    builder.add(names::droplet, droplet());
}

// The reference points into a component of the scene, so it must not be kept longer than that
// scene's holder object.
const SpriteAtlas& weaponStageAtlas(Scene& scene) {
    for (Transform* root : scene.roots()) {
        GameObject& object = root->gameObject();
        // An object marked as destroyed can still be listed among the roots; its atlas is about to
        // go, so it is passed over.
        if (object.name() != holderName || object.destroyed()) continue;
        if (auto* holder = object.getComponent<AtlasHolder>(); holder && holder->atlas) return *holder->atlas;
    }
    const Atlas packed = scene.app().assets().atlas(std::string(holderName) + "-v" + std::to_string(artVersion), [] {
        AtlasBuilder builder;
        addStageArt(builder);
        return builder.build();
    });
    // Created without a parent, which makes it a root; the search above looks only at roots, so
    // under a parent it would not be found and each call would build another atlas.
    auto& holder = scene.createObject(holderName).addComponent<AtlasHolder>();
    holder.atlas = std::make_unique<SpriteAtlas>(scene.app().graphics(), packed, pixelsPerUnit);
    return *holder.atlas;
}

}  // namespace content::weapon_stage_art
