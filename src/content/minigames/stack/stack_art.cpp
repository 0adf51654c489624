/*
 * Paints Stack's three pictures with the vector canvas and packs them into one atlas. atlas()
 * passes draw() on as the callback that fills the builder, and the scene then fetches each sprite
 * by its name.
 */
#include "content/minigames/stack/stack_art.h"

#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::stack_art {
namespace {

using namespace rt;

// The colour changes only along y, so the narrow 64-pixel strip can be stretched sideways without
// showing it.
Image backdrop() {
    Image image(64, 512);
    VectorCanvas c(image);
    c.fillRect(0, 0, 64, 512, Paint::linear({0, 0}, {0, 512}, {{0, Color::hex(0xb9c6f2)}, {0.45f, Color::hex(0xe3d6f2)},
                                                                 {0.8f, Color::hex(0xf8dccb)}, {1, Color::hex(0xf6c9b0)}}));
    return image;
}

Image glow() {
    Image image(128, 128);
    VectorCanvas c(image);
    // The light fades to nothing at radius 63, one pixel inside the 128-pixel image, so no rim or
    // cut edge shows.
    c.fillCircle({64, 64}, 63, Paint::radial({64, 64}, 63, Color::white().withAlpha(0.55f), Color::white().withAlpha(0)));
    return image;
}

Image sparkle() {
    Image image(64, 64);
    VectorCanvas c(image);
    c.fillCircle({32, 32}, 30, Paint::radial({32, 32}, 30, Color::white().withAlpha(0.7f), Color::white().withAlpha(0)));
    // The tips lie 30 pixels from the centre, level with the halo's edge. The inner corners are 5
    // pixels off on both axes, about 7 out, so the yellow dot of radius 6 stops short of them.
    const Vec2 star[] = {{32, 2}, {37, 27}, {62, 32}, {37, 37}, {32, 62}, {27, 37}, {2, 32}, {27, 27}};
    c.fillPolygon(star, Color::white());
    c.fillCircle({32, 32}, 6, palette::yellow);
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::backdrop, backdrop());
    builder.add(names::glow, glow());
    builder.add(names::sparkle, sparkle());
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) { return kit::heldAtlas(scene, "StackArt", "StackArt-v1", draw, pixelsPerUnit); }

}  // namespace content::stack_art
