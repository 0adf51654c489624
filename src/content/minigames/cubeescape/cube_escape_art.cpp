/*
 * Draws CubeEscape's small pictures and gathers them into a scene's atlas under the names that the
 * scene builder looks up. The square and the spark are plain white so that a tint or a particle
 * colour decides how they look.
 */
#include "content/minigames/cubeescape/cube_escape_art.h"

#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "content/minigames/mini_game_ui_art.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::cube_escape_art {
namespace {

using namespace rt;
using namespace palette;

// Drawn larger than a unit and scaled down, so the small pictures stay crisp.
constexpr int detail = 4;  // pixelsPerUnit / 32

// Filled right to the image's edges, with no margin or outline, so a sprite's scale is its exact
// size in world units and stretching distorts nothing.
Image square() {
    Image image(32 * detail, 32 * detail);
    VectorCanvas c(image);
    c.fillRect(0, 0, 32 * detail, 32 * detail, Color::white());
    return image;
}

Image ring() {
    Image image(32 * detail, 32 * detail);
    VectorCanvas c(image);
    // From here on, coordinates are on a 32-unit grid: the outer radius 15 becomes 60 pixels, in
    // an image 128 pixels wide.
    c.scale(detail);
    c.fillRing({16, 16}, 11, 15, Paint::radial({16, 16}, 16, Color::white().withAlpha(0.2f), Color::white()));
    c.fillRing({16, 16}, 6, 8, yellow.withAlpha(0.8f));
    return image;
}

Image spark() {
    // Drawn directly in pixels, without detail: 16 pixels at 128 to the unit is an eighth of a
    // world unit.
    Image image(16, 16);
    VectorCanvas c(image);
    c.fillRoundedRect(2, 2, 12, 12, 2, Color::white());
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::square, square());
    builder.add(names::diamond, mini_game_ui_art::diamondPicture(32 * detail));
    builder.add(names::ring, ring());
    builder.add(names::spark, spark());
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) {
    SpriteAtlas& atlas = kit::heldAtlas(scene, "CubeEscapeArt", "CubeEscapeArt-v2", draw, pixelsPerUnit);
    return atlas;
}

}  // namespace content::cube_escape_art
