/*
 * Paints every picture of the game in code and packs them into one atlas that the scene holds.
 * Each picture function returns its own Image, drawn back to front on a canvas whose y runs down;
 * draw adds them under their names, and atlas then sets the pivots that differ from the default.
 * Sizes are pixels at 100 to the world unit, and the scene's colliders and scales are worked out
 * from them, so resizing a shape here means checking its collider there.
 */
#include "content/minigames/geometrydash/geometry_dash_art.h"

#include <cmath>
#include <vector>

#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "content/minigames/mini_game_ui_art.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::geometry_dash_art {
namespace {

using namespace rt;
using namespace palette;

constexpr float pi = 3.14159265f;
const StrokeStyle inkLine{5, LineCap::Round, LineJoin::Round};

Image sky() {
    Image image(64, 512);
    VectorCanvas c(image);
    // The colours change only from top to bottom, so this narrow strip can be stretched sideways
    // without showing it.
    c.fillRect(0, 0, 64, 512, Paint::linear({0, 0}, {0, 512}, {{0, Color::hex(0x2a1b5e)}, {0.5f, Color::hex(0x5b2f9e)},
                                                               {0.85f, Color::hex(0xc2569b)}, {1, Color::hex(0xff8c6b)}}));
    return image;
}

Image grid() {
    Image image(800, 800);
    VectorCanvas c(image);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Each 176-pixel square sits 12 pixels inside its 200-pixel cell. The gap of 24 pixels
            // therefore also holds across the picture's edges, and copies laid side by side join
            // without a seam.
            const float x = col * 200.0f + 12, y = row * 200.0f + 12;
            // Gives four faint levels from 0.04 to 0.115. Row 1, column 2 makes 13, which leaves 1
            // after dividing by 4, so its alpha is 0.065.
            const float alpha = ((row * 3 + col * 5) % 4) * 0.025f + 0.04f;
            c.strokeRoundedRect(x, y, 176, 176, 14, Color::white().withAlpha(alpha), 5);
        }
    return image;
}

Image towers() {
    Image image(1600, 500);
    VectorCanvas c(image);
    const float heights[] = {220, 320, 260, 410, 180, 300, 360, 240, 280, 420, 200, 330};
    for (int i = 0; i < 12; ++i) {
        // Twelve towers at a pitch of 133 end at pixel 1583 of 1600, so no tower is cut at the
        // edge where the next copy begins. Heights must stay below the picture's 500.
        const float w = 110, x = i * 133.0f + 10, h = heights[i];
        c.fillRoundedRect(x, 500 - h, w, h + 10, CornerRadii(10, 10, 0, 0), Paint::linear({0, 500 - h}, {0, 500},
                          Color::hex(0x3b2a7a).withAlpha(0.85f), Color::hex(0x24184f).withAlpha(0.9f)));
        // Which windows are lit follows from their position alone, so the pattern is the same each
        // time. In the first tower the window at (28, 310) sums to 338, giving 48 and a lit
        // window; its neighbour at x 62 gives 53 and stays dim.
        for (float wy = 500 - h + 30; wy < 480; wy += 46)
            for (float wx = x + 18; wx < x + w - 20; wx += 34)
                c.fillRoundedRect(wx, wy, 16, 20, 3, Color::hex(0xffd23f).withAlpha(((int(wx + wy) / 7) % 3 == 0) ? 0.5f : 0.12f));
    }
    return image;
}

Image ground() {
    Image image(64, 400);
    VectorCanvas c(image);
    c.fillRect(0, 0, 64, 400, Paint::linear({0, 0}, {0, 400}, Color::hex(0x3a86ff), Color::hex(0x14235c)));
    // This bright edge is the line the runner appears to stand on: with the pivot at the top, it
    // lies just under the floor's height.
    c.fillRect(0, 0, 64, 10, Color::white());
    c.fillRect(0, 10, 64, 14, Paint::linear({0, 10}, {0, 24}, Color::hex(0x9fd8ff).withAlpha(0.8f), Color::clear()));
    c.fillRect(0, 60, 64, 3, Color::white().withAlpha(0.12f));
    c.fillRect(0, 160, 64, 3, Color::white().withAlpha(0.08f));
    return image;
}

Image runner() {
    Image image(104, 104);
    VectorCanvas c(image);
    c.fillRoundedRect(4, 4, 96, 96, 10, Paint::linear({0, 4}, {0, 100}, yellow, orange));
    c.fillRoundedRect(22, 22, 60, 60, 6, Color::hex(0xfff3b0).withAlpha(0.35f));
    c.fillRoundedRect(28, 34, 14, 16, 3, ink);
    c.fillRoundedRect(62, 34, 14, 16, 3, ink);
    c.fillRoundedRect(31, 36, 5, 5, 2, Color::white());
    c.fillRoundedRect(65, 36, 5, 5, 2, Color::white());
    c.fillRoundedRect(30, 62, 44, 10, 4, ink);
    // The outline goes on last to cover the edges of the fills. At 6 wide it reaches from pixel 1
    // to 103, just inside the picture.
    c.strokeRoundedRect(4, 4, 96, 96, 10, ink, 6);
    return image;
}

Image block() {
    Image image(104, 104);
    VectorCanvas c(image);
    // The fill is exactly 100 pixels, one world unit, so blocks set one unit apart close up into a
    // solid column.
    c.fillRoundedRect(2, 2, 100, 100, 6, Paint::linear({0, 2}, {0, 102}, Color::hex(0x2a2f55), Color::hex(0x161a33)));
    c.strokeRoundedRect(5, 5, 94, 94, 6, Color::hex(0x6ee7ff), 5);
    c.strokeRoundedRect(26, 26, 52, 52, 4, Color::hex(0x6ee7ff).withAlpha(0.35f), 4);
    return image;
}

Image spike() {
    Image image(104, 104);
    VectorCanvas c(image);
    const Vec2 outline[] = {{52, 6}, {98, 100}, {6, 100}};
    c.fillPolygon(outline, Paint::linear({0, 6}, {0, 100}, Color::hex(0x3b3f6b), Color::hex(0x161a33)));
    const Vec2 inner[] = {{52, 38}, {74, 88}, {30, 88}};
    c.fillPolygon(inner, Color::hex(0xff5d8f).withAlpha(0.5f));
    c.strokePolygon(outline, Color::white(), StrokeStyle{4, LineCap::Round, LineJoin::Round});
    return image;
}

Image saw() {
    Image image(168, 168);
    VectorCanvas c(image);
    const Vec2 centre{84, 84};
    std::vector<Vec2> teeth;
    // Points stand 15 degrees apart and alternate between radius 80 and 62, which makes twelve
    // teeth. The tips at 80 pixels match sawRadius, so the two have to change together.
    for (int i = 0; i < 24; ++i) {
        const float a = i * pi / 12;
        const float r = (i % 2 == 0) ? 80.0f : 62.0f;
        teeth.push_back(centre + Vec2(std::cos(a), std::sin(a)) * r);
    }
    c.fillPolygon(teeth, Paint::radial(centre, 80, Color::hex(0xe8ecf5), Color::hex(0x8d99ae)));
    c.strokePolygon(teeth, ink, inkLine);
    c.fillCircle(centre, 34, pink);
    c.strokeCircle(centre, 34, ink, 5);
    c.fillCircle(centre, 10, ink);
    return image;
}

Image bar() {
    Image image(54, 204);
    VectorCanvas c(image);
    c.fillRoundedRect(4, 4, 46, 196, 18, Paint::linear({4, 0}, {50, 0}, pinkDark, pink));
    c.fillRoundedRect(14, 14, 10, 170, 5, Color::white().withAlpha(0.45f));
    c.strokeRoundedRect(4, 4, 46, 196, 18, ink, 5);
    return image;
}

Image shine() {
    Image image(160, 160);
    VectorCanvas c(image);
    const Vec2 centre{80, 80};
    // The rim keeps the centre's colour and loses only its alpha, so the glow fades without a dark
    // ring.
    c.fillCircle(centre, 70, Paint::radial(centre, 70, Color::hex(0xbff6ff).withAlpha(0.55f), Color::hex(0xbff6ff).withAlpha(0)));
    for (int i = 0; i < 8; ++i) {
        const float a = i * pi / 4;
        const Vec2 ray[] = {centre + Vec2(std::cos(a - 0.12f), std::sin(a - 0.12f)) * 18.0f,
                            centre + Vec2(std::cos(a), std::sin(a)) * 78.0f,
                            centre + Vec2(std::cos(a + 0.12f), std::sin(a + 0.12f)) * 18.0f};
        c.fillPolygon(ray, Color::white().withAlpha(0.35f));
    }
    return image;
}

Image bit() {
    Image image(20, 20);
    VectorCanvas c(image);
    // White, because the particle systems that use it bring their own colours.
    c.fillRoundedRect(2, 2, 16, 16, 3, Color::white());
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::sky, sky());
    builder.add(names::grid, grid());
    builder.add(names::towers, towers());
    builder.add(names::ground, ground());
    builder.add(names::runner, runner());
    builder.add(names::block, block());
    builder.add(names::spike, spike());
    builder.add(names::saw, saw());
    builder.add(names::bar, bar());
    builder.add(names::diamond, mini_game_ui_art::diamondPicture(64));
    builder.add(names::shine, shine());
    builder.add(names::bit, bit());
}

// Pivots count upwards from the bottom, unlike the canvas: y 0 stands towers and spikes on their
// base, and y 1 hangs the floor from its top edge.
void pivots(SpriteAtlas& atlas) {
    atlas.setPivot(names::towers, {0.5f, 0});
    atlas.setPivot(names::ground, {0.5f, 1});
    atlas.setPivot(names::spike, {0.5f, 0});
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) {
    SpriteAtlas& atlas = kit::heldAtlas(scene, "GeometryDashArt", "GeometryDashArt-v2", draw, pixelsPerUnit);
    // Runs on every call, whether or not the atlas was already there. Setting the same pivots
    // again changes nothing.
    pivots(atlas);
    return atlas;
}

}  // namespace content::geometry_dash_art
