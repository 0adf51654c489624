// Sprites made from an atlas whose pictures had their transparent borders cut away still stand
// for the whole picture: same size and pivot, with the kept part drawn where it lay.
#include "runtime/render/sprite_atlas.h"

#include <gtest/gtest.h>

#include "platform/null/null_render_device.h"

namespace rt {
namespace {

// A 10 x 8 picture whose only visible pixels are the 3 x 2 block at x 4..6, rows 3..4 (y down).
Image framedBlock() {
    Image image(10, 8, Color::clear());
    for (int y = 3; y < 5; ++y)
        for (int x = 4; x < 7; ++x) image.setPixel(x, y, Color{1, 0, 0, 1});
    return image;
}

void expectRect(const Rect& got, const Rect& want) {
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.width, want.width);
    EXPECT_FLOAT_EQ(got.height, want.height);
}

TEST(SpriteAtlas, ATrimmedPictureDrawsItsPartWhereItLayInTheWholeOne) {
    NullRenderDevice device;
    AtlasBuilder builder;
    builder.add("block", framedBlock(), SpriteCut::TrimTransparent);
    builder.add("whole", framedBlock());
    const SpriteAtlas atlas(device, builder.build(), 1);
    const SpriteRef trimmed = atlas.get("block");
    const SpriteRef whole = atlas.get("whole");
    ASSERT_TRUE(trimmed && whole);
    EXPECT_EQ(trimmed->pixelSize, whole->pixelSize);
    expectRect(trimmed->localRect(), whole->localRect());
    expectRect(whole->drawnPart(whole->localRect()), whole->localRect());

    // Kept: columns 3..7 and rows 2..5 counted down, so rows 2..5 counted up from the bottom of 8.
    const Rect local = trimmed->localRect();  // -5 .. 5 by -4 .. 4 around the centre pivot
    expectRect(trimmed->drawnPart(local), {-2, -2, 5, 4});
    // Flipped, the part is mirrored inside the whole picture, as the whole picture's pixels are.
    expectRect(trimmed->drawnPart(local, true, false), {-3, -2, 5, 4});
    expectRect(trimmed->drawnPart(local, false, true), {-2, -2, 5, 4});
}

}  // namespace
}  // namespace rt
