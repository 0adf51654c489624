// The null device's bookkeeping, which headless tests of the renderer components rely on, and the
// draw list it shares with the GL device.
#include "platform/null/null_render_device.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

std::vector<Vertex> triangle(Rgba8 color = {}) {
    return {{{0, 0, 0}, {0, 0}, color}, {{1, 0, 0}, {1, 0}, color}, {{0, 1, 0}, {0, 1}, color}};
}

// The item only points into the vector, so the vector must outlive every use of the item. With no
// indices set, the vertices are drawn in their own order.
DrawItem itemFor(const std::vector<Vertex>& vertices) {
    DrawItem item;
    item.vertices = vertices.data();
    item.vertexCount = static_cast<uint32_t>(vertices.size());
    return item;
}

TEST(DrawList, RebasesIndicesOntoTheSharedArrays) {
    DrawList list;
    const std::vector<Vertex> a = triangle(), b = triangle();
    const uint16_t reversed[3] = {2, 1, 0};
    DrawItem first = itemFor(a);
    DrawItem second = itemFor(b);
    second.indices16 = reversed;
    second.indexCount = 3;
    ASSERT_TRUE(list.append(first));
    ASSERT_TRUE(list.append(second));
    EXPECT_EQ(list.vertices().size(), 6u);
    // The first item has no indices and gets 0, 1, 2. The second item's 2, 1, 0 are shifted by the
    // 3 vertices already stored, giving 5, 4, 3.
    EXPECT_EQ(list.indices(), (std::vector<uint32_t>{0, 1, 2, 5, 4, 3}));
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].indexCount, 6u);
    // The batch keeps the draw state but not the caller's vertex pointer, which may dangle once
    // append has returned.
    EXPECT_EQ(list.batches()[0].state.vertices, nullptr);
}

TEST(DrawList, EachStateChangeStartsABatch) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, and each one alters a
        // single field so that a failure names the state that did not split the batch.
        void (*change)(DrawItem&);
    } cases[] = {
        {"texture", [](DrawItem& i) { i.texture = TextureId{7}; }},
        {"blend", [](DrawItem& i) { i.blend = BlendMode::Opaque; }},
        {"depth test", [](DrawItem& i) { i.depthTest = true; }},
        {"depth write", [](DrawItem& i) { i.depthWrite = true; }},
        {"tint", [](DrawItem& i) { i.tint = Color{1, 0, 0, 1}; }},
        {"uv offset", [](DrawItem& i) { i.uvOffset = {0.5f, 0}; }},
    };
    const std::vector<Vertex> v = triangle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        DrawItem plain = itemFor(v), changed = itemFor(v);
        c.change(changed);
        list.append(plain);
        list.append(changed);
        list.append(changed);
        // Returning to the first state opens a third batch instead of joining the first, which
        // keeps the draw order. The batches hold 3, 6 and 3 indices, so the last starts at 3 + 6 =
        // 9.
        list.append(plain);
        ASSERT_EQ(list.batches().size(), 3u);
        EXPECT_EQ(list.batches()[1].indexCount, 6u);
        EXPECT_EQ(list.batches()[2].firstIndex, 9u);
    }
}

TEST(DrawList, RejectsIndicesPastTheVerticesAndKeepsWhatItHad) {
    DrawList list;
    const std::vector<Vertex> v = triangle();
    list.append(itemFor(v));
    // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
    const uint32_t wild[3] = {0, 1, 3};
    DrawItem bad = itemFor(v);
    bad.indices32 = wild;
    bad.indexCount = 3;
    EXPECT_FALSE(list.append(bad));
    const uint16_t both16[3] = {0, 1, 2};
    const uint32_t both32[3] = {0, 1, 2};
    // Each index array is valid alone, but setting both leaves the choice open, so the item is
    // refused.
    DrawItem both = itemFor(v);
    both.indices16 = both16;
    both.indices32 = both32;
    both.indexCount = 3;
    EXPECT_FALSE(list.append(both));
    // The refused items must leave no vertices or indices behind.
    EXPECT_EQ(list.vertices().size(), 3u);
    EXPECT_EQ(list.indices().size(), 3u);
    // Stray vertices past the last whole triangle are left out rather than read as garbage.
    std::vector<Vertex> five = triangle();
    // Five vertices hold one whole triangle, so the append adds 3 indices to the 3 already there.
    five.resize(5);
    EXPECT_TRUE(list.append(itemFor(five)));
    EXPECT_EQ(list.indices().size(), 6u);
}

TEST(NullRenderDevice, CountsPerFrameAndBreaksBatchesAtPasses) {
    NullRenderDevice device;
    const std::vector<Vertex> v = triangle();
    device.beginFrame(640, 480);
    for (int pass = 0; pass < 2; ++pass) {
        device.beginPass(PassDesc{});
        device.draw(itemFor(v));
        device.draw(itemFor(v));
        device.endPass();
    }
    device.draw(itemFor(v));  // outside a pass: ignored
    device.endFrame();
    // Equal draws merge within a pass but not across passes, so four draws become 2 calls. The
    // vertices still add up to 4 x 3 = 12; counting the ignored draw would give 15.
    EXPECT_EQ(device.lastFrameStats().drawCalls, 2u);
    EXPECT_EQ(device.lastFrameStats().vertices, 12u);
    EXPECT_EQ(device.lastFrameStats().passes, 2u);
    EXPECT_EQ(device.framesEnded(), 1u);
    EXPECT_EQ(device.renderTargetSize(RenderTargetId::Screen), (PixelSize{640, 480}));

    // An empty frame shows that statistics and batches start afresh rather than carry over.
    device.beginFrame(640, 480);
    device.endFrame();
    EXPECT_EQ(device.lastFrameStats().drawCalls, 0u);
    EXPECT_TRUE(device.batches().empty());
}

TEST(NullRenderDevice, TracksTexturesAndTargets) {
    NullRenderDevice device;
    const TextureId texture = device.createTexture(Image(4, 2));
    EXPECT_EQ(device.textureSize(texture), (PixelSize{4, 2}));
    EXPECT_EQ(device.createTexture(Image()), TextureId::None);
    // A refused update must leave the texture as it was, so its size is checked again.
    EXPECT_FALSE(device.updateTexture(texture, Image()));
    EXPECT_EQ(device.textureSize(texture), (PixelSize{4, 2}));

    const RenderTargetId target = device.createRenderTarget(8, 8);
    const TextureId colour = device.renderTargetTexture(target);
    EXPECT_EQ(device.textureSize(colour), (PixelSize{8, 8}));
    device.destroyTexture(colour);  // refused: the target owns it
    // The two are the plain texture and the target's own colour texture.
    EXPECT_EQ(device.liveTextureCount(), 2u);
    EXPECT_EQ(device.readPixels(target).width, 8);
    // Destroying the target also releases its colour texture, which is why the live count can
    // reach zero below.
    device.destroyRenderTarget(target);
    device.destroyTexture(texture);
    EXPECT_EQ(device.liveTextureCount(), 0u);
    EXPECT_EQ(device.liveRenderTargetCount(), 0u);
}

}  // namespace
}  // namespace rt
