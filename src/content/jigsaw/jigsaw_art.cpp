/*
 * Draws the jigsaw scene's pictures in code: three table cloths, the wooden frame, the button
 * icons and a star. Each helper paints one image of a fixed pixel size and returns it, with no
 * state shared between them. The atlas function gathers the images under the constants in names,
 * and the HUD fetches them by those constants. The icons are mostly white with orange accents, and
 * the star is plain white so that its user can tint it.
 */
#include "content/jigsaw/jigsaw_art.h"

#include <cmath>
#include <memory>

#include "content/kit/art_shapes.h"
#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/core/app.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/core/scene.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/art/vector_canvas.h"

namespace content::jigsaw_art {
namespace {

using namespace rt;

// The green cloth, used when table() is called without colours. The blue and wine cloths pass
// their own light and dark pair.
constexpr Color felt = Color::hex(0x2f6d5a);
constexpr Color feltDark = Color::hex(0x24574a);
constexpr Color wood = Color::hex(0x9a6a3f);
constexpr Color woodDark = Color::hex(0x6e4526);
constexpr Color woodLight = Color::hex(0xc08a55);

// A soft felt: a vignette over a fine woven grain, so the table never looks like a flat fill.
Image table(Color light = felt, Color dark = feltDark) {
    Image image(640, 400);
    VectorCanvas canvas(image);
    // The corners lie about 377 pixels from the centre, so with a radius of 380 the dark colour is
    // reached just at the corners and the shading runs over the whole cloth.
    canvas.fillRect(0, 0, 640, 400, Paint::radial({320, 200}, 380, light, dark));
    // One faint dark row and one faint light column in each four pixels. The alphas stay at a few
    // hundredths so that the grain does not hide the gradient.
    for (int y = 0; y < 400; y += 4)
        canvas.fillRect(0, static_cast<float>(y), 640, 1, Color::black().withAlpha(0.035f));
    for (int x = 0; x < 640; x += 4)
        canvas.fillRect(static_cast<float>(x), 0, 1, 400, Color::white().withAlpha(0.025f));
    return image;
}

// A wooden frame with rounded inner corners; its middle is empty so the table shows through.
Image frame() {
    // With a border of 48, the nine-slice leaves a middle of 160 - 96 = 64 pixels to stretch.
    constexpr float size = 160, border = frameBorder;
    Image image(static_cast<int>(size), static_cast<int>(size));
    VectorCanvas canvas(image);
    VectorPath ring;
    ring.addRoundedRect(0, 0, size, size, 26);
    // The hole starts at 48 - 12 = 36 pixels and is 88 wide, so the wooden band is 36 pixels
    // thick.
    ring.addRoundedRect(border - 12, border - 12, size - 2 * (border - 12), size - 2 * (border - 12), 18);
    // Even-odd leaves the area inside both rectangles unpainted. The same two outlines under a
    // non-zero rule could fill the middle and cover the table.
    canvas.fill(ring, Paint::linear({0, 0}, {0, size}, woodLight, wood), FillRule::EvenOdd);
    // Five grain lines, at 6, 11.5, 17, 22.5 and 28 pixels from the edge, so the last one still
    // lies inside the 36-pixel band.
    for (int i = 0; i < 5; ++i) {
        const float at = 6 + i * 5.5f;
        canvas.strokeRoundedRect(at, at, size - 2 * at, size - 2 * at, 24 - i * 1.5f, woodDark.withAlpha(0.18f), 1.5f);
    }
    // Inset by half the stroke's width of 3, so the outline is not cut off at the image's edge.
    canvas.strokeRoundedRect(1.5f, 1.5f, size - 3, size - 3, 25, palette::ink, 3);
    // Repeats the numbers of the hole above; change both together or the outline leaves the wood's
    // inner edge.
    canvas.strokeRoundedRect(border - 12, border - 12, size - 2 * (border - 12), size - 2 * (border - 12), 18,
                             palette::ink, 3);
    return image;
}

// A light bulb: the hint.
Image iconHint() {
    Image image(96, 96);
    VectorCanvas canvas(image);
    canvas.fillCircle({48, 40}, 26, Color::white());
    // The neck starts at 58, above the glass circle's lowest point at 66, so the two join. The
    // base starts 2 pixels below the neck and reads as a separate part.
    canvas.fillRoundedRect(36, 58, 24, 18, 4, Color::white());
    canvas.fillRoundedRect(38, 78, 20, 8, 4, Color::white());
    canvas.drawLine({42, 44}, {48, 54}, palette::orange, 4);
    canvas.drawLine({54, 44}, {48, 54}, palette::orange, 4);
    return image;
}

// Four border pieces around an empty middle: show the border only.
Image iconEdges() {
    Image image(96, 96);
    VectorCanvas canvas(image);
    VectorPath path;
    path.addRoundedRect(10, 10, 76, 76, 10);
    path.addRoundedRect(30, 30, 36, 36, 6);
    // Even-odd again cuts out the middle, which leaves a band 20 pixels wide. The two orange knobs
    // sit on its inner edge.
    canvas.fill(path, Color::white(), FillRule::EvenOdd);
    canvas.fillCircle({48, 30}, 8, palette::orange);
    canvas.fillCircle({30, 48}, 8, palette::orange);
    return image;
}

Image star() {
    Image image(64, 64);
    VectorCanvas canvas(image);
    canvas.fillPolygon(art_shapes::starPoints({32, 32}, 30, 13), Color::white());
    return image;
}

// Three sliders: the game's options.
Image iconOptions() {
    Image image(96, 96);
    VectorCanvas canvas(image);
    for (int i = 0; i < 3; ++i) {
        const float y = 24.0f + 24.0f * i;
        canvas.drawLine({14, y}, {82, y}, Color::white(), 7);
        // The knobs stand at x = 34, 60 and 50 from top to bottom. The orange dot repeats the same
        // expression to stay centred in its knob.
        canvas.fillCircle({i == 1 ? 60.0f : 34.0f + 8.0f * i, y}, 11, Color::white());
        canvas.fillCircle({i == 1 ? 60.0f : 34.0f + 8.0f * i, y}, 5, palette::orange);
    }
    return image;
}

// A small picture in a frame: the sliding preview.
Image iconPreview() {
    Image image(96, 96);
    VectorCanvas canvas(image);
    canvas.fillRoundedRect(12, 18, 72, 60, 8, Color::white());
    // y grows downwards, so the peak at 44 is the higher of the two hills.
    const Vec2 hills[] = {{20, 70}, {40, 44}, {54, 60}, {64, 50}, {76, 70}};
    canvas.fillPolygon(hills, palette::orange);
    canvas.fillCircle({66, 32}, 7, palette::orange);
    return image;
}

// Squares pushed apart: spread the pieces.
Image iconSpread() {
    Image image(96, 96);
    VectorCanvas canvas(image);
    canvas.fillRoundedRect(34, 34, 28, 28, 5, palette::orange);
    // Squares of 22 pixels at 8 and 66 leave the same 8-pixel margin on each side and a gap of 4
    // to the middle square's corners.
    for (const Vec2 at : {Vec2{8, 8}, Vec2{66, 8}, Vec2{8, 66}, Vec2{66, 66}}) canvas.fillRoundedRect(at.x, at.y, 22, 22, 5, Color::white());
    return image;
}

// A turning arrow: the pieces turn.
Image iconRotate() {
    Image image(96, 96);
    VectorCanvas canvas(image);
    canvas.fillRingSector({48, 50}, 22, 32, 200, 280, Color::white());
    const Vec2 head[] = {{66, 10}, {82, 34}, {56, 36}};
    canvas.fillPolygon(head, Color::white());
    return image;
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) {
    return kit::heldAtlas(
        scene, "JigsawArt", "JigsawArt-v3",
        [](AtlasBuilder& builder) {
            builder.add(names::table, table());
            // The same weave and size with other colours, so changing the cloth does not change
            // the size of the table.
            builder.add(names::tableBlue, table(Color::hex(0x2f4f7d), Color::hex(0x213a5e)));
            builder.add(names::tableWine, table(Color::hex(0x7a3447), Color::hex(0x5a2433)));
            builder.add(names::frame, frame());
            builder.add(names::iconHint, iconHint());
            builder.add(names::iconEdges, iconEdges());
            builder.add(names::star, star());
            builder.add(names::iconOptions, iconOptions());
            builder.add(names::iconPreview, iconPreview());
            builder.add(names::iconSpread, iconSpread());
            builder.add(names::iconRotate, iconRotate());
        },
        tablePixelsPerUnit);
}

}  // namespace content::jigsaw_art
