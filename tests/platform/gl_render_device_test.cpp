// Render tests: real frames drawn offscreen by the GL device and read back pixel by pixel.
#include "platform/gl/gl_render_device.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "gl_test_context.h"
#include "platform/gl/gl_shader_sources.h"
#include "runtime/render/sprite_batch.h"

namespace rt::test {
namespace {

using GlRenderDeviceTest = GlTest;
using gl_test::screenHeight;
using gl_test::screenWidth;

// Compared with EXPECT_EQ, so they suit draws whose channels end at exactly 0 or 255. Results of
// half-transparent blending go through near() with a tolerance instead.
constexpr Rgba8 red{255, 0, 0, 255};
constexpr Rgba8 green{0, 255, 0, 255};
constexpr Rgba8 blue{0, 0, 255, 255};
constexpr Rgba8 black{0, 0, 0, 255};
constexpr Rgba8 white{255, 255, 255, 255};

TEST_F(GlRenderDeviceTest, ClearFillsOnlyTheViewportAndReadBackIsTopDown) {
    device->beginFrame(screenWidth, screenHeight);
    PassDesc all;
    all.clearColor = Color{0, 0, 1, 1};
    device->beginPass(all);
    device->endPass();
    PassDesc corner;  // the lower-left quarter, y up
    // The second pass clears 64x48 pixels from the lower-left corner while the rest keeps the
    // first pass's blue. So (63, 47) is the last red pixel, and (64, 47) and (2, 48) are just
    // outside it on the right and above.
    corner.viewport = {0, 0, screenWidth / 2.0f, screenHeight / 2.0f};
    corner.clearColor = Color{1, 0, 0, 1};
    device->beginPass(corner);
    device->endPass();
    device->endFrame();
    const Image image = device->readPixels(RenderTargetId::Screen);

    ASSERT_EQ(image.width, screenWidth);
    ASSERT_EQ(image.height, screenHeight);
    EXPECT_EQ(pixelUp(image, 2, 2), red);
    EXPECT_EQ(pixelUp(image, screenWidth / 2 - 1, screenHeight / 2 - 1), red);
    EXPECT_EQ(pixelUp(image, screenWidth / 2, screenHeight / 2 - 1), blue);
    EXPECT_EQ(pixelUp(image, 2, screenHeight / 2), blue);
    // Row 0 of the image is the top of the screen, which the red corner does not reach.
    const uint8_t* topLeft = image.at(0, 0);
    EXPECT_EQ(Rgba8(topLeft[0], topLeft[1], topLeft[2], topLeft[3]), blue);
}

// One row of the table below: a quad in world units goes through viewProjection and then the
// viewport, and has to fill exactly the pixel box given.
struct PlacementCase {
    const char* name;
    Mat4 viewProjection;
    Rect viewport;  // pixels; empty = whole screen
    Rect world;     // the quad drawn
    int px0, py0, px1, py1;  // the pixels it must cover, inclusive, y up
};

TEST_F(GlRenderDeviceTest, QuadLandsWhereTheViewProjectionSays) {
    // Floats on purpose: 2 * w / h is 2.667 here, while the same sum in integers would give 2 and
    // squeeze the camera's width.
    const float w = screenWidth, h = screenHeight;
    // A camera centred on (5, 0) showing 4 world units of height (orthographic size 2).
    const float halfH = 2, halfW = 2 * w / h;
    // The centred camera shows 4 units over 96 pixels, so a unit is 24 pixels and world (5, 0) is
    // the screen centre (64, 48): a 1x1 quad covers 64..87 by 48..71. In the offset case a unit is
    // one pixel and the viewport adds (64, 48), so 0..8 becomes 64..71 by 48..55.
    const PlacementCase cases[] = {
        {"pixel space", pixelProjection(screenWidth, screenHeight), {}, {10, 20, 10, 8}, 10, 20, 19, 27},
        {"centred camera", glm::ortho(5 - halfW, 5 + halfW, -halfH, halfH, -10.0f, 10.0f), {},
         {5, 0, 1, 1}, 64, 48, 87, 71},
        {"viewport offset", pixelProjection(64, 48), {64, 48, 64, 48}, {0, 0, 8, 8}, 64, 48, 71, 55},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        device->beginFrame(screenWidth, screenHeight);
        // The whole screen is cleared in a pass of its own because the drawing pass sets no clear
        // colour and may cover just a part. In the offset case the left neighbour checked, x = 63,
        // lies outside the drawing pass's viewport.
        PassDesc clear;
        clear.clearColor = Color::black();
        device->beginPass(clear);
        device->endPass();
        PassDesc pass;
        pass.viewport = c.viewport;
        pass.viewProjection = c.viewProjection;
        device->beginPass(pass);
        drawRect(c.world.x, c.world.y, c.world.x + c.world.width, c.world.y + c.world.height, Color{0, 1, 0, 1});
        const Image image = endScreenFrame();
        EXPECT_EQ(pixelUp(image, c.px0, c.py0), green);
        EXPECT_EQ(pixelUp(image, c.px1, c.py1), green);
        // The two opposite corners must be green and their neighbours one pixel further out black,
        // so a quad shifted or resized by a single pixel on any side fails.
        EXPECT_EQ(pixelUp(image, c.px0 - 1, c.py0), black);
        EXPECT_EQ(pixelUp(image, c.px1 + 1, c.py1), black);
        EXPECT_EQ(pixelUp(image, c.px0, c.py0 - 1), black);
        EXPECT_EQ(pixelUp(image, c.px1, c.py1 + 1), black);
    }
}

TEST_F(GlRenderDeviceTest, DrawingIsClippedToThePassViewport) {
    device->beginFrame(screenWidth, screenHeight);
    PassDesc clear;
    clear.clearColor = Color::black();
    device->beginPass(clear);
    device->endPass();
    PassDesc pass;
    // The projection has the viewport's size, so a unit is a pixel and the quad reaches from -100
    // to 100 in a space that ends at 32. Pixel 31 is the last one inside and 32 the first that
    // must stay black.
    pass.viewport = {0, 0, 32, 32};
    pass.viewProjection = pixelProjection(32, 32);
    device->beginPass(pass);
    drawRect(-100, -100, 100, 100, Color{0, 1, 0, 1});  // far past the viewport on every side
    const Image image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, 31, 31), green);
    EXPECT_EQ(pixelUp(image, 32, 10), black);
    EXPECT_EQ(pixelUp(image, 10, 32), black);
}

TEST_F(GlRenderDeviceTest, TexturesShowTheImageUprightAndUvRectsPickAreas) {
    // 4x4: top half red, bottom half green; the bottom-right 2x2 is blue.
    Image art(4, 4, Color{1, 0, 0, 1});
    for (int y = 2; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) art.setPixel(x, y, x >= 2 ? Color{0, 0, 1, 1} : Color{0, 1, 0, 1});
    }
    // Nearest keeps the texel colours unmixed when four texels are stretched over 40 pixels, which
    // the exact compares below rely on.
    const TextureId texture = device->createTexture(art, TextureFilter::Nearest);
    ASSERT_NE(texture, TextureId::None);
    EXPECT_EQ(device->textureSize(texture), (PixelSize{4, 4}));

    SpriteBatch batch;
    SpriteQuad whole;
    whole.texture = texture;
    // The sprite's rect is the unit square, and the matrix makes it 40x40 pixels, 10 for each
    // texel of the art.
    batch.add(glm::scale(Mat4(1), Vec3(40, 40, 1)), {0, 0, 1, 1}, whole);
    SpriteQuad corner = whole;
    corner.uv = uvRectFromPixels(4, 4, 2, 2, 2, 2);  // the blue block
    // Scale applies first, then the move, which puts a 20x20 quad at x = 60. The other way round
    // the offset would be scaled too, to 1200, far off the 128-pixel screen.
    batch.add(glm::translate(Mat4(1), Vec3(60, 0, 0)) * glm::scale(Mat4(1), Vec3(20, 20, 1)), {0, 0, 1, 1}, corner);

    beginScreenFrame();
    batch.submit(*device);
    const Image image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, 20, 35), red);    // upper part of the quad: the image's top rows
    EXPECT_EQ(pixelUp(image, 5, 5), green);    // lower left
    EXPECT_EQ(pixelUp(image, 35, 5), blue);    // lower right
    // These two points sit just inside opposite corners of the quad. A uv rect reaching one texel
    // too far left would show green at the first, one too far up would show red at the second.
    EXPECT_EQ(pixelUp(image, 61, 1), blue);    // the uv rect shows the blue block only
    EXPECT_EQ(pixelUp(image, 78, 18), blue);
}

// A glyph sheet kept as coverage draws as the white picture it came from, upright, and keeps
// its form when updated.
TEST_F(GlRenderDeviceTest, ACoverageTextureDrawsAsItsWhitePicture) {
    // All pixels are white and differ in alpha alone, so the alpha is what carries the picture
    // into the coverage texture.
    Image glyphs(4, 4, Color{1, 1, 1, 0});
    for (int x = 0; x < 4; ++x) glyphs.setPixel(x, 0, Color{1, 1, 1, 1});  // the top row shows
    const TextureId texture = device->createTexture(glyphs, TextureFilter::Nearest, TextureWrap::Clamp,
                                                    TextureFormat::Coverage);
    ASSERT_NE(texture, TextureId::None);
    // Draws the sheet with its present content, so the same steps run before and after the update.
    // The blue background tells a transparent texel from one drawn as black.
    auto draw = [&] {
        SpriteBatch batch;
        SpriteQuad quad;
        quad.texture = texture;
        quad.color = Color{1, 0, 0, 1};
        batch.add(glm::scale(Mat4(1), Vec3(40, 40, 1)), {0, 0, 1, 1}, quad);
        beginScreenFrame(Color{0, 0, 1, 1});
        batch.submit(*device);
        return endScreenFrame();
    };
    Image image = draw();
    EXPECT_EQ(pixelUp(image, 20, 35), red);   // the sheet's top row, tinted
    EXPECT_EQ(pixelUp(image, 20, 5), blue);   // clear coverage lets the clear colour through

    Image moved(4, 4, Color{1, 1, 1, 0});
    for (int x = 0; x < 4; ++x) moved.setPixel(x, 3, Color{1, 1, 1, 1});  // now the bottom row
    // The id stays the same and no format is passed, so the texture has to remember that it holds
    // coverage. The visible row moves from top to bottom, and the two expected colours swap.
    ASSERT_TRUE(device->updateTexture(texture, moved));
    image = draw();
    EXPECT_EQ(pixelUp(image, 20, 35), blue);
    EXPECT_EQ(pixelUp(image, 20, 5), red);
}

TEST_F(GlRenderDeviceTest, SortingOrderDecidesOverlapThroughTheSpriteBatch) {
    SpriteBatch batch;
    SpriteQuad top;
    top.color = Color{1, 0, 0, 1};
    top.sortingOrder = 5;
    SpriteQuad bottom;
    bottom.color = Color{0, 1, 0, 1};
    bottom.sortingOrder = -1;
    // The one added first is drawn last because of its higher order.
    batch.add(glm::scale(Mat4(1), Vec3(30, 30, 1)), {0, 0, 1, 1}, top);
    batch.add(glm::translate(Mat4(1), Vec3(10, 10, 0)) * glm::scale(Mat4(1), Vec3(30, 30, 1)), {0, 0, 1, 1}, bottom);
    beginScreenFrame();
    batch.submit(*device);
    const Image image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, 20, 20), red);     // the overlap
    EXPECT_EQ(pixelUp(image, 35, 35), green);   // only the lower-order quad
    EXPECT_EQ(pixelUp(image, 5, 5), red);
}

struct BlendCase {
    const char* name;
    BlendMode blend;
    Color source;
    Rgba8 expected;  // over a background of (0, 0, 255)
};

TEST_F(GlRenderDeviceTest, BlendModesCombineAsDocumented) {
    // Half of 255 is 127.5, so alpha gives red 127.5 and leaves 127.5 of the blue, while additive
    // adds the same red and keeps blue at 255. Opaque ignores the source alpha. The result's alpha
    // is 255 in all four cases, although the source has 0.5.
    const BlendCase cases[] = {
        {"alpha", BlendMode::Alpha, {1, 0, 0, 0.5f}, {128, 0, 128, 255}},
        {"additive", BlendMode::Additive, {1, 0, 0, 0.5f}, {128, 0, 255, 255}},
        // Straight colour in, premultiplied on the way: half-transparent red lands like alpha.
        {"premultiplied", BlendMode::Premultiplied, {1, 0, 0, 0.5f}, {128, 0, 128, 255}},
        {"opaque", BlendMode::Opaque, {1, 0, 0, 0.5f}, {255, 0, 0, 255}},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        beginScreenFrame(Color{0, 0, 1, 1});
        DrawItem look;
        look.blend = c.blend;
        // drawRect takes its own copy of the item and fills in the geometry, so the blend mode set
        // here is kept.
        drawRect(0, 0, 16, 16, c.source, look);
        const Image image = endScreenFrame();
        // The tolerance absorbs 127.5 landing on 127 or 128. It has to be written out because near
        // is passed as a function, and default arguments do not apply to such a call.
        EXPECT_PRED3(near, pixelUp(image, 8, 8), c.expected, 2) << pixelUp(image, 8, 8);
    }
}

TEST_F(GlRenderDeviceTest, TintAndUvOffsetApplyPerItem) {
    Image stripes(2, 1);
    stripes.setPixel(0, 0, Color{1, 1, 1, 1});
    stripes.setPixel(1, 0, Color{0, 0, 1, 1});
    // Repeat is needed for the shifted quad: its u runs from 0.5 to 1.5, and the part past 1 must
    // wrap to the white texel. Clamped, the right half would stay blue.
    const TextureId texture = device->createTexture(stripes, TextureFilter::Nearest, TextureWrap::Repeat);
    beginScreenFrame();
    DrawItem tinted;
    tinted.tint = Color{1, 0, 0, 1};
    // The vertices are white, so the red seen at (5, 5) can come from the tint alone.
    drawRect(0, 0, 10, 10, Color::white(), tinted);
    DrawItem shifted;
    shifted.texture = texture;
    shifted.uvOffset = {0.5f, 0};  // the left half now reads the right texel
    drawRect(20, 0, 40, 10, Color::white(), shifted);
    const Image image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, 5, 5), red);
    EXPECT_EQ(pixelUp(image, 25, 5), blue);
    EXPECT_EQ(pixelUp(image, 35, 5), white);  // wrapped round to texel 0
}

TEST_F(GlRenderDeviceTest, DepthTestLetsTheNearerQuadWinWhateverTheOrder) {
    device->beginFrame(screenWidth, screenHeight);
    PassDesc pass;
    pass.clearColor = Color::black();
    // pixelProjection passes z through unscaled, so quads at z = 5 and -5 would fall outside the
    // clip range of -1 to 1. This projection makes room for them, mapping 5 to -0.5 and -5 to 0.5.
    pass.viewProjection = glm::ortho(0.0f, float(screenWidth), 0.0f, float(screenHeight), -10.0f, 10.0f);
    device->beginPass(pass);
    DrawItem depth;
    depth.depthTest = true;
    // Writing matters as much as testing: the red quad must leave its depth behind for the green
    // one to fail against. Red is drawn first because without a depth test the later green would
    // win the overlap, and the check would notice.
    depth.depthWrite = true;
    drawRect(0, 0, 20, 20, Color{1, 0, 0, 1}, depth, 5);   // ortho looks down -z: z = 5 is nearer
    drawRect(10, 10, 30, 30, Color{0, 1, 0, 1}, depth, -5);
    const Image image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, 15, 15), red);
    EXPECT_EQ(pixelUp(image, 25, 25), green);
}

TEST_F(GlRenderDeviceTest, RenderTargetRoundTrip) {
    const RenderTargetId target = device->createRenderTarget(32, 16);
    // Screen doubles as the failure value of createRenderTarget, so getting it back would mean
    // that nothing was made.
    ASSERT_NE(target, RenderTargetId::Screen);
    EXPECT_EQ(device->renderTargetSize(target), (PixelSize{32, 16}));
    const TextureId texture = device->renderTargetTexture(target);
    EXPECT_EQ(device->textureSize(texture), (PixelSize{32, 16}));

    device->beginFrame(screenWidth, screenHeight);
    PassDesc offscreen;
    offscreen.target = target;
    offscreen.clearColor = Color::clear();
    offscreen.viewProjection = pixelProjection(32, 16);
    device->beginPass(offscreen);
    drawRect(0, 0, 16, 16, Color{1, 0, 0, 1});           // left half red
    drawRect(16, 0, 32, 16, Color{0, 1, 0, 0.5f});       // right half half-transparent green
    device->endPass();

    // Read between two passes of the same frame: the offscreen pass has ended, and the screen pass
    // that samples the target has not begun.
    const Image inTarget = device->readPixels(target);
    ASSERT_EQ(inTarget.width, 32);
    EXPECT_EQ(pixelUp(inTarget, 4, 4), red);
    EXPECT_PRED3(near, pixelUp(inTarget, 24, 4), (Rgba8{0, 128, 0, 128}), 2);  // premultiplied

    PassDesc onScreen;
    onScreen.clearColor = Color{0, 0, 1, 1};
    onScreen.viewProjection = pixelProjection(screenWidth, screenHeight);
    device->beginPass(onScreen);
    DrawItem look;
    look.texture = texture;
    // The target already holds colour multiplied by alpha. Plain alpha blending would multiply it
    // again and give green near 64, while this mode keeps 128 and adds half of the blue
    // background, 127. The quad is twice the target's size, so x = 50 reads target column 25, in
    // the green half.
    look.blend = BlendMode::Premultiplied;
    drawRect(0, 0, 64, 32, Color::white(), look);
    const Image image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, 10, 10), red);
    EXPECT_PRED3(near, pixelUp(image, 50, 10), (Rgba8{0, 128, 127, 255}), 2) << pixelUp(image, 50, 10);
    // The target's texture is upright: its top row shows at the top of the quad.
    EXPECT_EQ(pixelUp(image, 10, 31), red);

    device->destroyTexture(texture);  // refused: the target owns it
    EXPECT_EQ(device->textureSize(texture), (PixelSize{32, 16}));
    // Destroying the target takes its texture along. The old ids then answer with an empty size
    // and an empty image.
    device->destroyRenderTarget(target);
    EXPECT_EQ(device->textureSize(texture), (PixelSize{}));
    EXPECT_TRUE(device->readPixels(target).empty());
}

TEST_F(GlRenderDeviceTest, ConsecutiveItemsSharingStateMergeIntoOneDrawCall) {
    beginScreenFrame();
    // These ten share their state and go out as one call. The tinted quad needs a second, and the
    // white one after it a third, since it is not moved back to join the first run. Twelve quads
    // of four vertices make the 48.
    for (int i = 0; i < 10; ++i) drawRect(i * 4.0f, 0, i * 4.0f + 3, 3, Color::white());
    DrawItem tinted;
    tinted.tint = Color{1, 0, 0, 1};
    drawRect(0, 10, 3, 13, Color::white(), tinted);
    drawRect(4, 10, 7, 13, Color::white());
    const Image image = endScreenFrame();
    EXPECT_EQ(device->lastFrameStats().drawCalls, 3u);
    EXPECT_EQ(device->lastFrameStats().vertices, 48u);
    EXPECT_EQ(device->lastFrameStats().effectDrawCalls, 0u);
    // Each quad brings indices 0 to 3, so merging has to shift them by the vertices already
    // collected. Without that the later quads would repeat the first, and this pixel, inside the
    // quad at x = 36..39, would stay black.
    EXPECT_EQ(pixelUp(image, 37, 1), white);  // the tenth quad of the merged run was drawn
    EXPECT_EQ(pixelUp(image, 1, 11), red);
}

TEST_F(GlRenderDeviceTest, FiveThousandAtlasSpritesGoOutInFewDrawCalls) {
    const TextureId atlas = device->createTexture(Image(64, 64, Color::white()));
    SpriteBatch batch;
    // Orders and depths give 91 different sort keys, and the uv rects vary as well, but texture
    // and other state are the same for all, so sorting must not break the batch into many calls.
    for (int i = 0; i < 5000; ++i) {
        SpriteQuad quad;
        quad.texture = atlas;
        quad.sortingOrder = i % 7;
        quad.depth = float(i % 13);
        quad.uv = uvRectFromPixels(64, 64, (i % 4) * 16, 0, 16, 16);
        const float x = float(i % screenWidth), y = float((i / screenWidth) % screenHeight);
        batch.add(glm::translate(Mat4(1), Vec3(x, y, 0)), {0, 0, 2, 2}, quad);
    }
    beginScreenFrame();
    batch.submit(*device);
    endScreenFrame();
    // An upper bound, not an exact count, leaves the batch free to split. The vertex count, 5000
    // times 4, shows that no sprite was dropped.
    EXPECT_LT(device->lastFrameStats().drawCalls, 10u);
    EXPECT_EQ(device->lastFrameStats().vertices, 20000u);
}

// The vertex and index buffers outgrow their first size in one pass and are written over by the
// next, smaller one: both frames show exactly what they drew, nothing of the other.
TEST_F(GlRenderDeviceTest, ABigPassGrowsTheBuffersAndASmallOneAfterItDrawsOnlyItsOwn) {
    constexpr int quads = 6000;  // 24,000 vertices and 36,000 indices: past the buffers' first size
    beginScreenFrame();
    for (int i = 0; i < quads; ++i) {
        // One-pixel quads fill the screen row by row from the bottom. The last, number 5999, lands
        // on (111, 46), so (112, 46) is the first pixel that must still be black.
        const float x = float(i % screenWidth), y = float(i / screenWidth);
        drawRect(x, y, x + 1, y + 1, Color{0, 1, 0, 1});
    }
    Image image = endScreenFrame();
    EXPECT_EQ(device->lastFrameStats().vertices, 4u * quads);
    EXPECT_EQ(pixelUp(image, 0, 0), green);
    EXPECT_EQ(pixelUp(image, (quads - 1) % screenWidth, (quads - 1) / screenWidth), green);
    EXPECT_EQ(pixelUp(image, quads % screenWidth, quads / screenWidth), black);

    beginScreenFrame();
    // Placed above row 46, where the big pass ended, so the red cannot be mixed up with anything
    // from it. Stale vertices drawn again would turn the first and last of the old pixels green.
    drawRect(10, 60, 12, 62, Color{1, 0, 0, 1});
    image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, 10, 60), red);
    EXPECT_EQ(pixelUp(image, 11, 61), red);
    EXPECT_EQ(pixelUp(image, 0, 0), black);
    EXPECT_EQ(pixelUp(image, (quads - 1) % screenWidth, (quads - 1) / screenWidth), black);
}

TEST_F(GlRenderDeviceTest, BadInputIsRejectedAndKeepsWhatWasThere) {
    EXPECT_EQ(device->createTexture(Image()), TextureId::None);
    const TextureId texture = device->createTexture(Image(2, 2, Color::white()));
    EXPECT_FALSE(device->updateTexture(texture, Image()));
    EXPECT_EQ(device->textureSize(texture), (PixelSize{2, 2}));
    // An update may change the size, and textureSize follows it. The refused update before it left
    // the old 2x2 in place.
    EXPECT_TRUE(device->updateTexture(texture, Image(8, 4, Color::white())));
    EXPECT_EQ(device->textureSize(texture), (PixelSize{8, 4}));
    EXPECT_FALSE(device->updateTexture(TextureId{999}, Image(1, 1)));
    EXPECT_EQ(device->createRenderTarget(0, 10), RenderTargetId::Screen);

    beginScreenFrame();
    const Vertex v[3] = {{{0, 0, 0}, {}, {}}, {{50, 0, 0}, {}, {}}, {{0, 50, 0}, {}, {}}};
    // One index out of range rejects the whole item, even though the other two are valid: nothing
    // is drawn, and the call is not counted.
    const uint16_t wild[3] = {0, 1, 7};  // past the three vertices
    DrawItem item;
    item.vertices = v;
    item.vertexCount = 3;
    item.indices16 = wild;
    item.indexCount = 3;
    device->draw(item);
    const Image image = endScreenFrame();
    EXPECT_EQ(pixelUp(image, 5, 5), black);
    EXPECT_EQ(device->lastFrameStats().drawCalls, 0u);

    // A pass on a target that does not exist draws nowhere rather than on the screen.
    device->beginFrame(screenWidth, screenHeight);
    // No other pass runs in this frame, so white at (5, 5) could come only from this pass's clear
    // or its quad reaching the screen.
    PassDesc ghost;
    ghost.target = RenderTargetId{12345};
    ghost.clearColor = Color::white();
    device->beginPass(ghost);
    drawRect(0, 0, 50, 50, Color::white());
    device->endPass();
    device->endFrame();
    EXPECT_EQ(pixelUp(device->readPixels(RenderTargetId::Screen), 5, 5), black);
}

TEST_F(GlRenderDeviceTest, LeavesGlAtRestAfterPassesAndFrames) {
    auto integer = [](GLenum name) {
        // A GL query that fails writes nothing, so starting from -1 makes it fail the compare with
        // 0 instead of passing by chance.
        GLint value = -1;
        gl::getIntegerv(name, &value);
        return value;
    };
    // An enabled effect gives endFrame drawing of its own to do, so the second round of checks
    // covers more than the pass did.
    device->effects().vignette.enabled = true;
    beginScreenFrame();
    DrawItem look;
    look.depthTest = true;
    look.blend = BlendMode::Additive;
    drawRect(0, 0, 10, 10, Color::white(), look);
    // The pass is ended by hand, not through endScreenFrame, so that the state can be read before
    // endFrame runs.
    device->endPass();
    // Zero means switched off for the first three and nothing bound for the rest, with framebuffer
    // 0 being the default one.
    for (GLenum name : {GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_CURRENT_PROGRAM, GL_VERTEX_ARRAY_BINDING,
                        GL_FRAMEBUFFER_BINDING, GL_TEXTURE_BINDING_2D, GL_ARRAY_BUFFER_BINDING}) {
        EXPECT_EQ(integer(name), 0) << "GL enum 0x" << std::hex << name << " after a pass";
    }
    // Depth clears obey this mask, so leaving it off would make a later clear of the depth buffer
    // do nothing.
    EXPECT_EQ(integer(GL_DEPTH_WRITEMASK), GL_TRUE);
    device->endFrame();
    for (GLenum name : {GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_CURRENT_PROGRAM, GL_VERTEX_ARRAY_BINDING,
                        GL_FRAMEBUFFER_BINDING, GL_TEXTURE_BINDING_2D}) {
        EXPECT_EQ(integer(name), 0) << "GL enum 0x" << std::hex << name << " after the effects";
    }
    // GL_TEXTURE_BINDING_2D reports on the active unit, so this also settles that the zero read
    // above was for unit 0.
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
}

TEST_F(GlRenderDeviceTest, EveryShaderBuildsAsDesktopGlslAndAsGlslEs) {
    // Mesa's desktop contexts also take "#version 300 es", which checks the phone dialect here.
    using namespace gl_shaders;
    const struct {
        const char* name;
        std::string_view vertex, fragment;
    } shaders[] = {
        {"sprite", spriteVertex, spriteFragment},
        {"copy", fullscreenVertex, copyFragment},
        {"color ramp", fullscreenVertex, colorRampFragment},
        {"noise", fullscreenVertex, noiseFragment},
        {"vignette", fullscreenVertex, vignetteFragment},
    };
    for (const auto& shader : shaders) {
        for (GlslDialect dialect : {GlslDialect::Desktop330, GlslDialect::Es300}) {
            // A new program object for each build, so no dialect or shader depends on what an
            // earlier round left in it.
            GlProgram program;
            EXPECT_TRUE(program.build(dialect, shader.name, shader.vertex, shader.fragment))
                << shader.name << (dialect == GlslDialect::Es300 ? " as ES 3.00" : " as 3.30 core");
        }
    }
}

TEST_F(GlRenderDeviceTest, FrameCaptureKeepsTheFinalPicture) {
    // The request comes before the frame it is meant for, and the picture is collected once that
    // frame has ended.
    device->requestFrameCapture();
    beginScreenFrame(Color{0, 1, 0, 1});
    endScreenFrame();
    std::optional<Image> capture = device->takeFrameCapture();
    ASSERT_TRUE(capture.has_value());
    EXPECT_EQ(pixelUp(*capture, 3, 3), green);
    // Taking the capture hands it over, so a second take without a new request finds nothing.
    EXPECT_FALSE(device->takeFrameCapture().has_value());
}

}  // namespace
}  // namespace rt::test
