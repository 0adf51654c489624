#include "content/minigames/cubeescape/cube_escape_art.h"

#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"

namespace content::cube_escape_art {
namespace {

using namespace rt;
using namespace palette;

// Drawn larger than a unit and scaled down, so the small pictures stay crisp.
constexpr int detail = 4;  // pixelsPerUnit / 32

Image square() {
    Image image(32 * detail, 32 * detail);
    VectorCanvas c(image);
    c.fillRect(0, 0, 32 * detail, 32 * detail, Color::white());
    return image;
}

Image diamond() {
    Image image(32 * detail, 32 * detail);
    VectorCanvas c(image);
    c.scale(detail);
    const Vec2 outline[] = {{9, 5}, {23, 5}, {30, 13}, {16, 29}, {2, 13}};
    c.fillPolygon(outline, Paint::linear({0, 5}, {0, 29}, Color::hex(0x9ff3ff), Color::hex(0x1e9bd7)));
    const Vec2 table[] = {{9, 5}, {23, 5}, {20, 13}, {12, 13}};
    c.fillPolygon(table, Color::white().withAlpha(0.5f));
    const Vec2 side[] = {{20, 13}, {30, 13}, {16, 29}};
    c.fillPolygon(side, Color::hex(0x1577b0).withAlpha(0.6f));
    c.strokePolygon(outline, ink, StrokeStyle{1.5f, LineCap::Round, LineJoin::Round});
    return image;
}

Image ring() {
    Image image(32 * detail, 32 * detail);
    VectorCanvas c(image);
    c.scale(detail);
    c.fillRing({16, 16}, 11, 15, Paint::radial({16, 16}, 16, Color::white().withAlpha(0.2f), Color::white()));
    c.fillRing({16, 16}, 6, 8, yellow.withAlpha(0.8f));
    return image;
}

Image spark() {
    Image image(16, 16);
    VectorCanvas c(image);
    c.fillRoundedRect(2, 2, 12, 12, 2, Color::white());
    return image;
}

void draw(AtlasBuilder& builder) {
    builder.add(names::square, square());
    builder.add(names::diamond, diamond());
    builder.add(names::ring, ring());
    builder.add(names::spark, spark());
}

}  // namespace

const SpriteAtlas& atlas(Scene& scene) {
    SpriteAtlas& atlas = kit::heldAtlas(scene, "CubeEscapeArt", "CubeEscapeArt-v1", draw, pixelsPerUnit);
    return atlas;
}

}  // namespace content::cube_escape_art
