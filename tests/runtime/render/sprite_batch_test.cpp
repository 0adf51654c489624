// SpriteBatch ordering and batching, checked through what the null device records.
#include "runtime/render/sprite_batch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/null/null_render_device.h"

namespace rt {
namespace {

// Sprites are told apart by their red channel: sprite i has red = i.
SpriteQuad tagged(int tag, int sortingOrder, float depth, TextureId texture = TextureId{1}) {
    // The corners keep their defaults, so quads from here differ only in tag, sort keys and
    // texture. A tag must be 0 to 255, since it comes back as one byte: 3 goes in as 3 / 255 and
    // is read as 3.
    SpriteQuad quad;
    quad.color = Color{tag / 255.0f, 0, 0, 1};
    quad.sortingOrder = sortingOrder;
    quad.depth = depth;
    quad.texture = texture;
    return quad;
}

// The tags in the order the device received them (four vertices per sprite).
std::vector<int> drawnTags(const NullRenderDevice& device) {
    std::vector<int> tags;
    const auto& vertices = device.vertices();
    // The first vertex speaks for its quad, as all four carry the quad's colour.
    for (size_t i = 0; i < vertices.size(); i += 4) tags.push_back(vertices[i].color.r);
    return tags;
}

class SpriteBatchTest : public ::testing::Test {
protected:
    // Leaves the batch filled, so a test that draws several cases clears it between them. The
    // device's record is read after the frame ends and is expected to hold that frame only.
    void submitFrame() {
        device.beginFrame(1280, 720);
        device.beginPass(PassDesc{});
        batch.submit(device);
        device.endPass();
        device.endFrame();
    }

    NullRenderDevice device;
    SpriteBatch batch;
};

// A larger depth is farther and is drawn earlier, so -1 comes before -3. NaN compares false with
// every number and would give a sort no consistent order; taken as zero it falls between depths 1
// and -1, hence 2, 1, 3.
TEST_F(SpriteBatchTest, OrdersBySortingOrderThenFartherFirstAndKeepsTiesInAddOrder) {
    struct Case {
        const char* name;
        std::vector<SpriteQuad> sprites;
        std::vector<int> expected;
    } cases[] = {
        {"sorting order ascending", {tagged(1, 3, 0), tagged(2, -2, 0), tagged(3, 0, 0)}, {2, 3, 1}},
        {"farther first within an order", {tagged(1, 0, 1), tagged(2, 0, 10), tagged(3, 0, 5)}, {2, 3, 1}},
        {"order beats depth", {tagged(1, 1, 100), tagged(2, 0, 0)}, {2, 1}},
        {"equal keys keep add order", {tagged(5, 0, 2), tagged(4, 0, 2), tagged(6, 0, 2), tagged(3, 0, 2)},
         {5, 4, 6, 3}},
        {"negative depths", {tagged(1, 0, -3), tagged(2, 0, -1)}, {2, 1}},
        {"NaN depth counts as zero", {tagged(1, 0, std::numeric_limits<float>::quiet_NaN()), tagged(2, 0, 1),
                                      tagged(3, 0, -1)}, {2, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        batch.clear();
        for (const SpriteQuad& s : c.sprites) batch.add(s);
        submitFrame();
        EXPECT_EQ(drawnTags(device), c.expected);
    }
}

// A sprite of `texture` covering [x, x + 0.1] x [0, 0.1] on screen (identity view-projection).
SpriteQuad at(int tag, int sortingOrder, float x, TextureId texture) {
    // All at depth 0, so the sorting order alone sets the starting sequence. The corners run
    // counter-clockwise from the lower left.
    SpriteQuad quad = tagged(tag, sortingOrder, 0, texture);
    quad.corners[0] = {x, 0, 0};
    quad.corners[1] = {x + 0.1f, 0, 0};
    quad.corners[2] = {x + 0.1f, 0.1f, 0};
    quad.corners[3] = {x, 0.1f, 0};
    return quad;
}

// In "pairs apart" icon 3 starts at x = 0.5, clear of word 2, which ends at 0.15, so it may join
// icon 1; word 4 then joins word 2, leaving two calls. In the chain, icon 3 starts at 0.1, under
// the end of word 2, and moving it would change what covers what.
TEST_F(SpriteBatchTest, SeenFromACameraApartRunsOfOneLookShareADrawCall) {
    constexpr TextureId icons{1}, words{2};
    struct Case {
        const char* name;
        std::vector<SpriteQuad> sprites;
        std::vector<int> drawn;
        size_t drawCalls;
    } cases[] = {
        // Icons and their words at alternating orders, each pair apart from the others.
        {"pairs apart",
         {at(1, 0, 0.0f, icons), at(2, 1, 0.05f, words), at(3, 2, 0.5f, icons), at(4, 3, 0.55f, words)},
         {1, 3, 2, 4},
         2},
        // A word between two icons that it overlaps keeps them apart.
        {"overlapping chain",
         {at(1, 0, 0.0f, icons), at(2, 1, 0.05f, words), at(3, 2, 0.1f, icons)},
         {1, 2, 3},
         3},
        // Behind the eye (w <= 0) a sprite may cover anything: nothing moves past it.
        {"behind the eye", {at(1, 0, 0.0f, icons), at(2, 1, 0.5f, words), at(3, 2, 0.9f, icons)}, {1, 2, 3}, 3},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the word goes behind the eye: z = 2 gives it w = -1, while the icons stay at z = 0
        // with w = 1. By x alone, icon 3 at 0.9 would be clear of the word at 0.5 and free to
        // move.
        if (std::string(c.name) == "behind the eye")
            for (Vec3& corner : c.sprites[1].corners) corner.z = 2;  // w = 1 - z < 0 below
        batch.clear();
        Mat4 view(1.0f);
        if (std::string(c.name) == "behind the eye") view[2][3] = -1;  // w = 1 - z
        batch.setViewProjection(view);
        for (const SpriteQuad& s : c.sprites) batch.add(s);
        submitFrame();
        EXPECT_EQ(drawnTags(device), c.drawn);
        EXPECT_EQ(device.batches().size(), c.drawCalls);
    }
}

TEST_F(SpriteBatchTest, StableOrderHoldsForManyEqualKeys) {
    // Enough sprites that std::sort switches away from insertion sort.
    for (int i = 0; i < 200; ++i) batch.add(tagged(i, i % 2, 0));
    // Even tags have order 0 and odd ones order 1, so the result should be 0, 2 ... 198 and then
    // 1, 3 ... 199.
    submitFrame();
    const std::vector<int> tags = drawnTags(device);
    ASSERT_EQ(tags.size(), 200u);
    // Checks each half of 100 by itself, because the tags drop from 198 to 1 where the halves
    // meet.
    for (size_t i = 1; i < 100; ++i) {
        EXPECT_LT(tags[i - 1], tags[i]);
        EXPECT_LT(tags[100 + i - 1], tags[100 + i]);
    }
    EXPECT_EQ(tags[0] % 2, 0);
    EXPECT_EQ(tags[100] % 2, 1);
}

// These quads all lie at the same default corners, so none is clear of another. A draw call is
// saved only where sorting leaves equal looks next to each other: with b at order 1 the sequence
// becomes a, a, b, which takes two calls.
TEST_F(SpriteBatchTest, MergesNeighboursThatShareTextureAndBlend) {
    const TextureId a{1}, b{2};
    struct Case {
        const char* name;
        std::vector<SpriteQuad> sprites;
        size_t drawCalls;
    } cases[] = {
        {"one texture", {tagged(1, 0, 0, a), tagged(2, 0, 0, a), tagged(3, 0, 0, a)}, 1},
        {"alternating textures in one order", {tagged(1, 0, 0, a), tagged(2, 0, 0, b), tagged(3, 0, 0, a)}, 3},
        {"sorting brings a texture together", {tagged(1, 0, 0, a), tagged(2, 1, 0, b), tagged(3, 0, 0, a)}, 2},
        {"an empty batch", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        batch.clear();
        for (const SpriteQuad& s : c.sprites) batch.add(s);
        submitFrame();
        EXPECT_EQ(device.batches().size(), c.drawCalls);
        EXPECT_EQ(device.lastFrameStats().drawCalls, c.drawCalls);
    }

    // Same texture, order and depth, so the blend mode is the only thing that can split these two.
    batch.clear();
    SpriteQuad additive = tagged(2, 0, 0, a);
    additive.blend = BlendMode::Additive;
    batch.add(tagged(1, 0, 0, a));
    batch.add(additive);
    submitFrame();
    ASSERT_EQ(device.batches().size(), 2u);
    EXPECT_EQ(device.batches()[1].state.blend, BlendMode::Additive);
    EXPECT_EQ(device.batches()[1].state.texture, a);
}

TEST_F(SpriteBatchTest, FiveThousandSpritesFromOneAtlasAreUnderTenDrawCalls) {
    // The orders run from -5 to 5, eleven values, so a batch that broke at each change of order
    // would already miss the limit of ten. The tag wraps at 256 to stay within its byte.
    for (int i = 0; i < 5000; ++i) batch.add(tagged(i % 256, i % 11 - 5, float(i % 17)));
    submitFrame();
    EXPECT_LT(device.lastFrameStats().drawCalls, 10u);
    // Four vertices and six indices for each of the 5000 quads.
    EXPECT_EQ(device.lastFrameStats().vertices, 20000u);
    EXPECT_EQ(device.indices().size(), 30000u);
}

TEST_F(SpriteBatchTest, TransformPlacesTheLocalRectAndUvsFollowTheCorners) {
    SpriteQuad look;
    look.uv = {0.25f, 0.5f, 0.25f, 0.5f};
    // The product applies the rotation first and then the move. The rect's corner (2, 1) turns to
    // (-1, 2) and lands at (9, 22, 3).
    const Mat4 transform = glm::rotate(glm::translate(Mat4(1), Vec3(10, 20, 3)), glm::radians(90.0f), Vec3(0, 0, 1));
    batch.add(transform, {0, 0, 2, 1}, look);
    submitFrame();
    const auto& v = device.vertices();
    ASSERT_EQ(v.size(), 4u);
    // Rotated a quarter turn counter-clockwise: local +x points along world +y.
    const Vec3 expected[4] = {{10, 20, 3}, {10, 22, 3}, {9, 22, 3}, {9, 20, 3}};
    // The uv rect is x, y, width and height, so it spans 0.25 to 0.5 by 0.5 to 1. These fractions
    // are exact in binary and are compared for equality, while the rotated positions need a
    // tolerance.
    const Vec2 uvs[4] = {{0.25f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.0f}, {0.25f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].position.x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(v[i].position.y, expected[i].y, 1e-5f) << i;
        EXPECT_NEAR(v[i].position.z, expected[i].z, 1e-5f) << i;
        EXPECT_EQ(v[i].uv, uvs[i]) << i;
    }
    // Two counter-clockwise triangles over the four corners.
    const std::vector<uint32_t> quadIndices{0, 1, 2, 2, 3, 0};
    EXPECT_EQ(device.indices(), quadIndices);
}

// submit() must leave the sprites in the batch, so that a second pass can draw them again. The
// frame is written out here because submitFrame() has only one pass.
TEST_F(SpriteBatchTest, SubmittingTwiceDrawsTheSameSpritesInBothPasses) {
    batch.add(tagged(1, 1, 0));
    batch.add(tagged(2, 0, 0));
    device.beginFrame(100, 100);
    device.beginPass(PassDesc{});
    batch.submit(device);
    device.endPass();
    device.beginPass(PassDesc{});
    batch.submit(device);
    device.endPass();
    device.endFrame();
    // Tag 2 has the lower sorting order and leads in both passes.
    EXPECT_EQ(drawnTags(device), (std::vector<int>{2, 1, 2, 1}));
    ASSERT_EQ(device.passes().size(), 2u);
    EXPECT_EQ(device.passes()[1].batchCount, 1u);  // passes never merge into each other
    EXPECT_EQ(device.lastFrameStats().drawCalls, 2u);
}

TEST(UvRectFromPixels, CountsRowsFromTheTopOfTheImage) {
    // The cell starts at x = 16 of 64, which is 0.25. Rows 0 to 8 from the top of 32 end at 1 - 8
    // / 32 = 0.75 from the bottom, the rect's lower edge.
    const Rect uv = uvRectFromPixels(64, 32, 16, 0, 16, 8);  // the top row of cells
    EXPECT_FLOAT_EQ(uv.x, 0.25f);
    EXPECT_FLOAT_EQ(uv.y, 0.75f);
    EXPECT_FLOAT_EQ(uv.width, 0.25f);
    EXPECT_FLOAT_EQ(uv.height, 0.25f);
    // An image of size zero must not lead to a division by zero; the width comes out as the full
    // 1.
    const Rect whole = uvRectFromPixels(0, 0, 1, 1, 1, 1);
    EXPECT_FLOAT_EQ(whole.width, 1.0f);
}

}  // namespace
}  // namespace rt
