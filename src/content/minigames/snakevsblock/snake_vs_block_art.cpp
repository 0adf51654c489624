/*
 * Paints the pictures of the snake game in pixels and packs them into one atlas for the scene.
 * Each painter returns a finished image, draw() files them under the shared names, and atlas()
 * passes draw() to the atlas holder as the recipe. Later shapes cover earlier ones, so outlines
 * come after the fills.
 */
#include "content/minigames/snakevsblock/snake_vs_block_art.h"

#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "content/minigames/mini_game_ui_art.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::snake_vs_block_art {
namespace {

using namespace rt;
using namespace palette;

Image field() {
    Image image(900, 900);
    VectorCanvas c(image);
    // Dots sit 90 pixels apart from y 45 to 855, leaving 45 at both ends, so the spacing carries
    // on unbroken where one tile meets the next.
    for (int lane = 1; lane < 5; ++lane)
        for (int dot = 0; dot < 10; ++dot)
            c.fillCircle({lane * 180.0f, dot * 90.0f + 45}, 5, Color::white().withAlpha(0.07f));
    // Remainders scatter the stars without a random generator: i = 4 gives x 92 and y 748. The
    // range 20 to 879 keeps them whole inside the tile.
    for (int i = 0; i < 9; ++i) {
        const float x = static_cast<float>((i * 233) % 860 + 20), y = static_cast<float>((i * 397) % 860 + 20);
        c.fillCircle({x, y}, 3, Color::white().withAlpha(0.12f));
    }
    return image;
}

Image block() {
    Image image(180, 180);
    VectorCanvas c(image);
    c.fillRoundedRect(5, 5, 170, 170, 26, Color::white());
    // The shade ends at 120 + 55 = 175, the block's own bottom, and repeats its corner radius of
    // 26 so that nothing sticks out.
    c.fillRoundedRect(5, 120, 170, 55, CornerRadii(0, 0, 26, 26), Color::black().withAlpha(0.16f));
    c.fillRoundedRect(20, 14, 140, 16, 8, Color::white().withAlpha(0.5f));
    c.strokeRoundedRect(5, 5, 170, 170, 26, ink.withAlpha(0.6f), 6);
    return image;
}

Image head() {
    Image image(64, 64);
    VectorCanvas c(image);
    c.fillCircle({32, 32}, 28, Paint::radial({26, 24}, 34, Color::hex(0xfff3b0), yellow));
    c.strokeCircle({32, 32}, 28, ink, 4);
    c.fillCircle({22, 26}, 7, Color::white());
    c.fillCircle({42, 26}, 7, Color::white());
    c.fillCircle({23, 24}, 3.5f, ink);
    c.fillCircle({43, 24}, 3.5f, ink);
    return image;
}

Image segment() {
    Image image(52, 52);
    VectorCanvas c(image);
    c.fillCircle({26, 26}, 22, Paint::radial({21, 19}, 28, Color::hex(0xfff3b0), yellow));
    c.strokeCircle({26, 26}, 22, ink, 3.5f);
    return image;
}

Image ball() {
    Image image(52, 52);
    VectorCanvas c(image);
    c.fillCircle({26, 26}, 22, Paint::radial({20, 18}, 28, Color::hex(0xd8fff6), teal));
    c.strokeCircle({26, 26}, 22, ink, 3.5f);
    c.fillCircle({19, 18}, 5, Color::white().withAlpha(0.7f));
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::field, field());
    builder.add(names::block, block());
    builder.add(names::head, head());
    builder.add(names::segment, segment());
    builder.add(names::ball, ball());
    builder.add(names::diamond, mini_game_ui_art::diamondPicture(64));
    builder.add(names::spark, mini_game_ui_art::sparkPicture());
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) { return kit::heldAtlas(scene, "SnakeVsBlockArt", "SnakeVsBlockArt-v2", draw, pixelsPerUnit); }

}  // namespace content::snake_vs_block_art
