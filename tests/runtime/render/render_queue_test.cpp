// RenderQueue: opaque meshes first, then transparent meshes and sprites sorted as one list; what
// a material hands the device; draw-call merging; sprites depth tested once depth was written.
#include "runtime/render/render_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/null/null_render_device.h"
#include "runtime/render/mesh.h"

namespace rt {
namespace {

// Every drawn thing is a four-vertex quad whose red channel is its tag.
Color tagColor(int tag) { return {tag / 255.0f, 0, 0, 1}; }

// The quad has four vertices, so exactly four colours are needed for setColors to accept them.
MeshPtr taggedQuad(int tag) {
    MeshPtr m = Mesh::quad();
    m->setColors(std::vector<Color>(4, tagColor(tag)));
    return m;
}

// Drives a RenderQueue into a device that records vertices and batches without a GPU, so tests can
// read back what was drawn and in which order.
class RenderQueueTest : public ::testing::Test {
protected:
    // The queue has to be submitted while a pass is open. Submitting does not empty it, so a test
    // that draws several cases must clear the queue between them.
    void submitFrame() {
        device.beginFrame(1280, 720);
        device.beginPass(PassDesc{});
        queue.submit(device);
        device.endPass();
        device.endFrame();
    }
    // Reads one vertex per quad, hence the step of four. A tag of 3 goes in as 3 / 255 and comes
    // back as 3 in the 8-bit channel, so tags must stay within 0..255. A mesh with another vertex
    // count would put the steps out of line.
    std::vector<int> drawnTags() const {
        std::vector<int> tags;
        for (size_t i = 0; i < device.vertices().size(); i += 4) tags.push_back(device.vertices()[i].color.r);
        return tags;
    }

    NullRenderDevice device;
    RenderQueue queue;
    std::vector<MeshPtr> meshes;  // kept alive until submit
};

enum class Kind { Sprite, OpaqueMesh, TransparentMesh };

// One thing to draw, filled in by position in the tables below. The render queue is applied to
// meshes only; for a sprite it is ignored.
struct Item {
    Kind kind;
    int tag;
    int sortingOrder = 0;
    float depth = 0;
    int renderQueue = 0;  // 0: the material's default
};

TEST_F(RenderQueueTest, OpaqueMeshesGoFirstThenEverythingElseSortedAsOneList) {
    using enum Kind;
    // The expected tags are listed in drawing order. In the render queue case, for example, mesh 1
    // has the lowest sorting order, -9, but its overlay queue still puts it last, after sprite 2
    // with order 9.
    struct Case {
        const char* name;
        std::vector<Item> items;
        std::vector<int> expected;
    } cases[] = {
        {"opaque before sprites whatever their sorting order",
         {{Sprite, 1, -5}, {OpaqueMesh, 2, 100}, {Sprite, 3, 0}}, {2, 1, 3}},
        {"a transparent mesh sorts among sprites by sorting order",
         {{Sprite, 1, 2}, {TransparentMesh, 2, 1}, {Sprite, 3, 0}}, {3, 2, 1}},
        {"then farther first",
         {{Sprite, 1, 0, 1}, {TransparentMesh, 2, 0, 5}, {Sprite, 3, 0, 9}, {TransparentMesh, 4, 0, 0}},
         {3, 2, 1, 4}},
        {"equal keys keep the order they were added in",
         {{Sprite, 1}, {TransparentMesh, 2}, {Sprite, 3}, {TransparentMesh, 4}, {TransparentMesh, 5}, {Sprite, 6}},
         {1, 2, 3, 4, 5, 6}},
        {"the render queue comes before sorting order",
         {{TransparentMesh, 1, -9, 0, render_queue::overlay}, {Sprite, 2, 9}, {TransparentMesh, 3, 0}},
         {3, 2, 1}},
        {"opaque queues draw in ascending order",
         {{OpaqueMesh, 1, 0, 0, render_queue::alphaTest}, {OpaqueMesh, 2, 0, 0, render_queue::background},
          {OpaqueMesh, 3}},
         {2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue is emptied before the meshes are released, so that it holds no entry for a
        // mesh that is gone.
        queue.clear();
        meshes.clear();
        for (const Item& item : c.items) {
            if (item.kind == Sprite) {
                SpriteQuad quad;
                quad.color = tagColor(item.tag);
                quad.sortingOrder = item.sortingOrder;
                quad.depth = item.depth;
                queue.sprites().add(quad);
                continue;
            }
            Material look = item.kind == OpaqueMesh ? Material::opaque() : Material::transparent();
            if (item.renderQueue != 0) look.renderQueue = item.renderQueue;
            // One material is enough, because the quad has a single sub-mesh.
            const MaterialPtr materials[] = {makeMaterial(look)};
            meshes.push_back(taggedQuad(item.tag));
            queue.addMesh(*meshes.back(), Mat4(1), materials, item.sortingOrder, item.depth);
        }
        submitFrame();
        EXPECT_EQ(drawnTags(), c.expected);
    }
}

TEST_F(RenderQueueTest, MaterialStateReachesTheDeviceAndVerticesArePlacedInTheWorld) {
    const MeshPtr bare = Mesh::quad({2, 2});
    // Takes the quad's uvs away, so that the vertices must be given a fallback.
    bare->setUv({});
    Material look = Material::opaque(Color{0.5f, 0.25f, 1, 1}, TextureId{7});
    look.textureOffset = {0.5f, 0.125f};
    const MaterialPtr materials[] = {makeMaterial(look)};
    queue.addMesh(*bare, glm::translate(Mat4(1), Vec3(10, 20, 30)), materials, 0, 0);
    submitFrame();

    ASSERT_EQ(device.batches().size(), 1u);
    const DrawItem& state = device.batches()[0].state;
    EXPECT_EQ(state.texture, TextureId{7});
    // Tint and offset travel as draw state and are not worked into the vertices: further down, the
    // vertex colour is still plain white and the uv still the origin.
    EXPECT_EQ(state.tint, look.color);
    EXPECT_EQ(state.uvOffset, look.textureOffset);
    EXPECT_EQ(state.blend, BlendMode::Opaque);
    EXPECT_TRUE(state.depthTest);
    EXPECT_TRUE(state.depthWrite);
    ASSERT_EQ(device.vertices().size(), 4u);
    // A 2 by 2 quad is centred on its origin with corners at -1 and 1, so moving it by (10, 20,
    // 30) puts the first corner at (9, 19, 30) and the opposite one at (11, 21, 30).
    EXPECT_EQ(device.vertices()[0].position, Vec3(9, 19, 30));
    EXPECT_EQ(device.vertices()[2].position, Vec3(11, 21, 30));
    EXPECT_EQ(device.vertices()[0].color, (Rgba8{255, 255, 255, 255}));  // no colours: white
    EXPECT_EQ(device.vertices()[2].uv, Vec2(0));                       // no uvs: the origin
}

TEST_F(RenderQueueTest, EachSubMeshDrawsWithItsOwnMaterialAndOnlyWhenItHasOne) {
    // Three sub-meshes, one triangle each over the same vertices.
    const MeshPtr m = Mesh::quad();
    // Replaces the quad's own two triangles with one; the next two calls add the other sub-meshes.
    ASSERT_TRUE(m->setTriangles({0, 1, 2}, 0));
    ASSERT_TRUE(m->setTriangles({2, 3, 0}, 1));
    ASSERT_TRUE(m->setTriangles({0, 2, 3}, 2));
    struct Case {
        const char* name;
        std::vector<MaterialPtr> materials;
        // Sub-meshes are paired with materials by position, and one without a material is not
        // drawn. The case with extra materials expects a single draw although each makeMaterial()
        // call makes its own object: merging goes by equal state, not by the same pointer.
        size_t expectedDraws;
    } cases[] = {
        {"one material each", {makeMaterial(Material::opaque(Color{1, 0, 0, 1})),
                               makeMaterial(Material::opaque(Color{0, 1, 0, 1})),
                               makeMaterial(Material::opaque(Color{0, 0, 1, 1}))}, 3},
        {"fewer materials than sub-meshes", {makeMaterial(), makeMaterial(Material::opaque(Color{0, 1, 0, 1}))}, 2},
        {"a null material", {makeMaterial(), nullptr, makeMaterial(Material::opaque(Color{0, 0, 1, 1}))}, 2},
        {"extra materials are ignored", {makeMaterial(), makeMaterial(), makeMaterial(), makeMaterial()}, 1},
        {"no materials", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        queue.clear();
        // The mesh is the same in each case, so the number of draws depends on the materials
        // alone.
        queue.addMesh(*m, Mat4(1), c.materials, 0, 0);
        submitFrame();
        EXPECT_EQ(device.lastFrameStats().drawCalls, c.expectedDraws);
    }
}

TEST_F(RenderQueueTest, OpaqueMeshesSharingAMaterialMergeIntoOneDrawCall) {
    const MaterialPtr red = makeMaterial(Material::opaque(Color{1, 0, 0, 1}));
    const MaterialPtr blue = makeMaterial(Material::opaque(Color{0, 0, 1, 1}, TextureId{3}));
    const MeshPtr cube = Mesh::box();
    for (int i = 0; i < 20; ++i) {
        // Blue and red alternate, so no two neighbours share a material. Two draw calls are
        // possible only if the queue groups the meshes by material; drawn as added, they would
        // take twenty.
        const MaterialPtr materials[] = {i % 2 ? red : blue};
        queue.addMesh(*cube, glm::translate(Mat4(1), Vec3(i, 0, 0)), materials, 0, 0);
    }
    submitFrame();
    EXPECT_EQ(device.lastFrameStats().drawCalls, 2u);
    // Checks that merging lost nothing: 20 boxes of 24 vertices are 480.
    EXPECT_EQ(device.lastFrameStats().vertices, 20u * 24u);
}

TEST_F(RenderQueueTest, SpritesAreDepthTestedOnceSomethingWroteDepthAndNeverWriteIt) {
    // Adds a sprite whose texture also tells it apart from the untextured meshes when the batches
    // are filtered below.
    auto addSprite = [&](int order) {
        SpriteQuad quad;
        quad.sortingOrder = order;
        quad.texture = TextureId{static_cast<uint32_t>(order + 10)};  // keeps them apart as batches
        queue.sprites().add(quad);
    };
    const MeshPtr m = Mesh::quad();
    auto addMesh = [&](const Material& look, int order) {
        const MaterialPtr materials[] = {makeMaterial(look)};
        queue.addMesh(*m, Mat4(1), materials, order, 0);
    };
    Material glass = Material::transparent();
    Material writingGlass = Material::transparent();
    // The one difference from glass: it blends the same way but leaves depth behind.
    writingGlass.depthWrite = true;
    Material untested = Material::opaque();
    untested.depthTest = false;  // GL writes no depth without the test

    struct Case {
        const char* name;
        std::function<void()> fill;
        // With the writing glass, the order is sprite 0, glass 1, sprite 2. The first sprite is
        // drawn before any depth exists and the second after it, hence false and then true. An
        // opaque mesh comes before the sprites even when added later, so there the only sprite is
        // tested.
        std::vector<bool> spriteDepthTest;  // per sprite batch, in drawing order
    } cases[] = {
        {"sprites alone", [&] { addSprite(0); addSprite(1); }, {false, false}},
        {"after an opaque mesh", [&] { addSprite(0); addMesh(Material::opaque(), 0); }, {true}},
        {"a see-through mesh writes no depth", [&] { addSprite(0); addMesh(glass, 1); addSprite(2); }, {false, false}},
        {"one that does", [&] { addSprite(0); addMesh(writingGlass, 1); addSprite(2); }, {false, true}},
        {"an opaque mesh without depth test", [&] { addSprite(0); addMesh(untested, 0); }, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        queue.clear();
        c.fill();
        submitFrame();
        std::vector<bool> tested;
        for (const DrawBatch& b : device.batches()) {
            // Leaves out opaque meshes by their blend mode and the writing glass by its depth
            // write. A sprite that wrote depth would be left out too, making the list too short,
            // so the comparison also covers that rule.
            if (b.state.blend != BlendMode::Alpha || b.state.depthWrite) continue;
            // The plain glass has the same blend mode and depth write as a sprite, so only the
            // missing texture gives it away.
            if (b.state.texture == TextureId::None) continue;  // the glass mesh
            tested.push_back(b.state.depthTest);
        }
        EXPECT_EQ(tested, c.spriteDepthTest);
    }
}

TEST_F(RenderQueueTest, SubmittingTwiceDrawsTheSameInBothPasses) {
    const MeshPtr m = taggedQuad(1);
    const MaterialPtr materials[] = {makeMaterial()};
    queue.addMesh(*m, Mat4(1), materials, 0, 0);
    SpriteQuad quad;
    quad.color = tagColor(2);
    queue.sprites().add(quad);

    device.beginFrame(1280, 720);
    // Both passes belong to one frame, so the device's vertices hold the two of them in a row. The
    // second submit must find the queue as the first one did, giving tags 1, 2 and then 1, 2
    // again.
    for (int pass = 0; pass < 2; ++pass) {
        device.beginPass(PassDesc{});
        queue.submit(device);
        device.endPass();
    }
    device.endFrame();
    EXPECT_EQ(drawnTags(), (std::vector<int>{1, 2, 1, 2}));
}

}  // namespace
}  // namespace rt
