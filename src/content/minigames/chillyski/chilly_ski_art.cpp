/*
 * Draws ChillySki's pictures from vector shapes and packs them into the scene's atlas. atlas()
 * asks kit::heldAtlas for it, passing draw as the function that fills it, and then sets the
 * pivots. The picture functions return an Image in pixels, with y growing downward, and draw adds
 * it under the name the scene looks it up by. World sizes follow from 160 pixels per unit. Shapes
 * are painted back to front, since later ones cover earlier ones.
 */
#include "content/minigames/chillyski/chilly_ski_art.h"

#include <cmath>

#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "content/kit/title_art.h"
#include "content/minigames/mini_game_ui_art.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/font.h"
#include "runtime/art/vector_canvas.h"
#include "runtime/core/log.h"
#include "runtime/core/resources.h"

namespace content::chilly_ski_art {
namespace {

using namespace rt;
using namespace palette;

const StrokeStyle inkLine{4, LineCap::Round, LineJoin::Round};
constexpr Color snowWhite = Color::hex(0xf7fbff);
constexpr Color snowShade = Color::hex(0xcfe3f5);
constexpr Color ice = Color::hex(0x9cc7e8);

Image snow() {
    Image image(64, 512);
    VectorCanvas c(image);
    // The colour changes only from top to bottom, so the wide sideways stretch this picture gets
    // leaves no mark.
    c.fillRect(0, 0, 64, 512, Paint::linear({0, 0}, {0, 512}, {{0, Color::hex(0xdcecfa)}, {0.35f, snowWhite},
                                                                 {1, Color::hex(0xe9f3fc)}}));
    return image;
}

Image drift() {
    Image image(160, 56);
    VectorCanvas c(image);
    c.fillEllipse({80, 30}, {76, 22}, Paint::linear({0, 8}, {0, 52}, snowWhite, snowShade));
    c.fillEllipse({64, 22}, {40, 9}, Color::white().withAlpha(0.8f));
    return image;
}

// A pine of `tiers` layers, snow on its branches when `snowy`.
Image pine(int tiers, Color needles, bool snowy) {
    Image image(128, 176);
    VectorCanvas c(image);
    c.fillRoundedRect(56, 140, 16, 34, 4, Color::hex(0x7a4a2a));
    c.strokeRoundedRect(56, 140, 16, 34, 4, ink, 3);
    // Worked for 3 tiers: step is 142 / 4 = 35.5, the lowest layer runs from y 71.9 to 142.9 with
    // a half width of 58, the top one from 8 to 79 with 36.7. The lowest layer ends just below
    // 140, where the trunk starts, so no gap shows between them.
    const float top = 8, bottom = 150, step = (bottom - top) / static_cast<float>(tiers + 1);
    // Counts down so the lowest layer is painted first and the ones above overlap it.
    for (int i = tiers - 1; i >= 0; --i) {
        const float y0 = top + step * static_cast<float>(i) * 0.9f;
        const float y1 = y0 + step * 2;
        const float half = 26 + 32 * static_cast<float>(i + 1) / static_cast<float>(tiers);
        const Vec2 tier[] = {{64, y0}, {64 + half, y1}, {64 - half, y1}};
        c.fillPolygon(tier, Paint::linear({64 - half, 0}, {64 + half, 0}, needles, lerp(needles, ink, 0.3f)));
        if (snowy) {
            const Vec2 cap[] = {{64, y0}, {64 + half * 0.45f, y0 + step * 0.9f}, {64, y0 + step * 0.7f},
                                {64 - half * 0.45f, y0 + step * 0.9f}};
            c.fillPolygon(cap, snowWhite);
        }
        // Outlined after the snow cap, so the ink stays on top of both fills.
        c.strokePolygon(tier, ink, inkLine);
    }
    return image;
}

Image shadow() {
    Image image(128, 40);
    VectorCanvas c(image);
    c.fillEllipse({64, 20}, {60, 16}, Paint::radial({64, 20}, 60, Color::hex(0x7fa6c9).withAlpha(0.55f),
                                                   Color::hex(0x7fa6c9).withAlpha(0)));
    return image;
}

Image bank() {
    const int w = static_cast<int>(bankWidth * pixelsPerUnit), h = static_cast<int>(bankHeight * pixelsPerUnit);
    Image image(w, h);
    VectorCanvas c(image);
    // The bank's inner side is its right side: left banks show as drawn, right ones mirrored.
    // Its bumps meet the next copy's at the top and bottom, so only the bumpy side is outlined.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    VectorPath edge;
    edge.moveTo({fw - 18, 0});
    // The picture is 80 x 640 pixels, so a bump is 80 high. Its curve starts and ends at x 62, and
    // the control point at 80 pulls the middle out to 71. The first and last points share the same
    // x, which lets stacked copies join without a step.
    for (int i = 0; i < 8; ++i) {
        const float y0 = fh * static_cast<float>(i) / 8, y1 = fh * static_cast<float>(i + 1) / 8;
        edge.quadTo({fw, (y0 + y1) * 0.5f}, {fw - 18, y1});
    }
    // Copied while edge is still open: the copy is closed along the left for the fill, and edge
    // itself stays a bare bumpy line for the stroke.
    VectorPath side = edge;
    side.lineTo({0, fh}).lineTo({0, 0}).close();
    c.fill(side, Paint::linear({0, 0}, {fw, 0}, snowShade, snowWhite));
    c.stroke(edge, ice, StrokeStyle{4, LineCap::Round, LineJoin::Round});
    // Slalom poles stuck in the bank, red and white in turn.
    for (int i = 0; i < 4; ++i) {
        // Poles stand at 80, 240, 400 and 560, and the next copy's first one follows after the
        // same 160. An even count also keeps the two flag colours alternating across the join.
        const float y = static_cast<float>(h) * (static_cast<float>(i) + 0.5f) / 4;
        const Color flag = i % 2 ? Color::hex(0xe63946) : blue;
        c.fillRoundedRect(24, y - 44, 8, 60, 3, Color::white());
        c.fillRect(24, y - 44, 8, 12, flag);
        c.fillRect(24, y - 20, 8, 12, flag);
        c.strokeRoundedRect(24, y - 44, 8, 60, 3, ink, 2.5f);
        const Vec2 pennant[] = {{32, y - 44}, {62, y - 34}, {32, y - 24}};
        c.fillPolygon(pennant, flag);
        c.strokePolygon(pennant, ink, StrokeStyle{2.5f, LineCap::Round, LineJoin::Round});
    }
    return image;
}

Image skier() {
    Image image(128, 128);
    VectorCanvas c(image);
    // Skis pointing down the hill to the left, the poles trailing.
    c.save();
    // The turn is meant for the skis alone; restore must come before the poles and the body, or
    // they would tilt too.
    c.rotateDegrees(-24, {64, 104});
    c.fillRoundedRect(10, 98, 108, 9, 4.5f, orange);
    c.fillRoundedRect(16, 110, 108, 9, 4.5f, orange);
    c.strokeRoundedRect(10, 98, 108, 9, 4.5f, ink, 3);
    c.strokeRoundedRect(16, 110, 108, 9, 4.5f, ink, 3);
    c.restore();
    c.drawLine({86, 64}, {116, 96}, ink, 4);
    c.drawLine({52, 64}, {100, 104}, ink, 4);
    // Legs, body, scarf and the bobble hat.
    c.fillRoundedRect(50, 70, 16, 30, 7, blueDark);
    c.fillRoundedRect(66, 72, 16, 28, 7, blueDark);
    VectorPath coat;
    coat.addRoundedRect(40, 34, 50, 44, CornerRadii(20, 20, 10, 10));
    c.fill(coat, Paint::linear({0, 34}, {0, 78}, pink, pinkDark));
    c.stroke(coat, ink, inkLine);
    c.fillRect(42, 44, 46, 8, yellow);
    c.fillCircle({62, 24}, 16, Color::hex(0xffd7b0));
    c.fillRoundedRect(44, 18, 20, 9, 4, ink);  // goggles
    c.fillRoundedRect(47, 20, 14, 5, 2, Color::hex(0x9ff3ff));
    VectorPath hat;
    hat.moveTo({46, 18}).quadTo({62, -2}, {80, 18}).close();
    c.fill(hat, teal);
    c.fillCircle({66, 6}, 6, Color::white());
    c.strokeCircle({62, 24}, 16, ink, 3.5f);
    return image;
}

Image plusOne(const Font& bold) { return kit::outlinedText(bold, "+1", 120, false); }

Image crevasse() {
    Image image(960, 200);
    VectorCanvas c(image);
    VectorPath crack;
    crack.moveTo({0, 60});
    // The upper lip zigzags between 78 and 40 and the lower one, walked back from right to left,
    // between 128 and 164. At the same x both bend outward or both inward, so the gap swings
    // between 50 and 124 pixels.
    for (int i = 0; i < 12; ++i) crack.lineTo({40.0f + i * 80.0f, i % 2 ? 40.0f : 78.0f});
    crack.lineTo({960, 150});
    for (int i = 11; i >= 0; --i) crack.lineTo({40.0f + i * 80.0f, i % 2 ? 164.0f : 128.0f});
    crack.lineTo({0, 140}).close();
    c.fill(crack, Paint::linear({0, 40}, {0, 164}, Color::hex(0x4a7fb5), Color::hex(0x10203f)));
    c.stroke(crack, ink, StrokeStyle{5, LineCap::Round, LineJoin::Round});
    for (int i = 0; i < 12; ++i)
        c.drawLine({40.0f + i * 80.0f, i % 2 ? 46.0f : 84.0f}, {60.0f + i * 80.0f, i % 2 ? 70.0f : 100.0f},
                   Color::white().withAlpha(0.6f), 4);
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::snow, snow());
    builder.add(names::drift, drift());
    builder.add(names::pines[0], pine(3, green, false));
    builder.add(names::pines[1], pine(3, greenDark, true));
    builder.add(names::pines[2], pine(4, Color::hex(0x1f7a5a), true));
    builder.add(names::shadow, shadow());
    builder.add(names::bank, bank());
    builder.add(names::skier, skier());
    builder.add(names::diamond, mini_game_ui_art::diamondPicture(64));
    builder.add(names::crevasse, crevasse());
    builder.add(names::flake, mini_game_ui_art::sparkPicture());
    const auto boldPath = resourcePath("fonts/DejaVuSans-Bold.ttf");
    // Without the font the rest of the atlas is still built; just names::plusOne is left out.
    if (const auto bold = boldPath ? Font::load(*boldPath, 120) : nullptr) builder.add(names::plusOne, plusOne(*bold));
    else logError("ChillySki's font is missing: the markers' popup has no picture");
}

void pivots(SpriteAtlas& atlas) {
    for (const char* pine : names::pines) atlas.setPivot(pine, {0.5f, 0.04f});
    atlas.setPivot(names::bank, {1, 0.5f});
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) {
    SpriteAtlas& atlas = kit::heldAtlas(scene, "ChillySkiArt", "ChillySkiArt-v5", draw, pixelsPerUnit);
    // Set on each call rather than in draw, so the pivots also hold when the atlas was already
    // there.
    pivots(atlas);
    return atlas;
}

}  // namespace content::chilly_ski_art
