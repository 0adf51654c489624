// MeshRenderer: shared and own materials and meshes, its world bounds, and how a scene with
// meshes beside sprites and particles reaches the device through the SceneRenderer.
#include "runtime/render/mesh_renderer.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include "platform/null/null_render_device.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/anim/particle_system.h"
#include "runtime/render/scene_renderer.h"
#include "runtime/render/sprite_renderer.h"

namespace rt {
namespace {

// The two colours also tell draws apart: a material's colour reaches the device as a batch's tint,
// so a blue tint betrays a renderer that should not have drawn.
constexpr Color red{1, 0, 0, 1};
constexpr Color blue{0, 0, 1, 1};

// The scene owns the object, so the returned reference is good for as long as the object lives. No
// camera is made here; a test that draws adds its own.
MeshRenderer& cube(App& app, const char* name, MaterialPtr material, Vec3 at = {0, 0, 0}) {
    GameObject& object = app.scene().createObject(name);
    object.transform().setPosition(at);
    MeshRenderer& r = object.addComponent<MeshRenderer>();
    r.sharedMesh = Mesh::box();
    r.setSharedMaterial(std::move(material));
    return r;
}

// Compares each axis on its own, so a failure names the axis that is off. The tolerance absorbs
// float rounding, such as that of a 90 degree turn.
void expectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MeshRendererTest, MaterialGivesThisRendererItsOwnCopyOnce) {
    App app{rt::headlessOptions()};
    const MaterialPtr shared = makeMaterial(Material::opaque(Color::white()));
    MeshRenderer& a = cube(app, "A", shared);
    MeshRenderer& b = cube(app, "B", shared);

    // The first call copies the shared material and puts the copy in this renderer's slot, which
    // is why sharedMaterial() below returns the copy as well, while B still holds the original.
    Material& own = a.material();
    own.color = red;
    EXPECT_EQ(&a.material(), &own);  // the same copy from then on
    EXPECT_EQ(a.sharedMaterial().get(), &own);
    EXPECT_EQ(shared->color, Color::white());
    EXPECT_EQ(b.sharedMaterial(), shared);

    shared->color = blue;  // editing the shared one reaches those still sharing it
    EXPECT_EQ(b.sharedMaterial()->color, blue);
    EXPECT_EQ(a.material().color, red);

    // A newly assigned shared material is copied afresh, not confused with the old copy.
    const MaterialPtr other = makeMaterial(Material::opaque(Color::gray()));
    // Remembering merely that a copy was once made would hand out `other` itself here, and edits
    // meant for one renderer would reach all that share it.
    a.setSharedMaterial(other);
    EXPECT_NE(&a.material(), other.get());
    EXPECT_EQ(a.material().color, Color::gray());
    EXPECT_EQ(other->color, Color::gray());
}

TEST(MeshRendererTest, MaterialByIndexGrowsTheListWithDefaults) {
    App app{rt::headlessOptions()};
    MeshRenderer& r = app.scene().createObject("R").addComponent<MeshRenderer>();
    EXPECT_EQ(r.sharedMaterial(), nullptr);
    // Asking for index 1 of an empty list makes it two long. Slot 0 stays null and slot 1 gets an
    // opaque default, so callers must expect null entries in sharedMaterials.
    r.material(1).color = red;
    ASSERT_EQ(r.sharedMaterials.size(), 2u);
    EXPECT_EQ(r.sharedMaterials[0], nullptr);
    EXPECT_EQ(r.sharedMaterials[1]->color, red);
    EXPECT_FALSE(r.sharedMaterials[1]->isTransparent());
}

TEST(MeshRendererTest, MeshGivesThisRendererItsOwnCopy) {
    App app{rt::headlessOptions()};
    const MeshPtr shared = Mesh::box();
    MeshRenderer& a = cube(app, "A", makeMaterial());
    MeshRenderer& b = cube(app, "B", makeMaterial());
    // Replaces the boxes cube() assigned, so that both renderers certainly hold the same mesh
    // object.
    a.sharedMesh = b.sharedMesh = shared;

    // mesh() copies before the edit and stores the copy in sharedMesh: A ends up with 1 vertex,
    // while the original keeps its 24.
    a.mesh().setVertices({{0, 0, 0}});
    EXPECT_EQ(&a.mesh(), a.sharedMesh.get());
    EXPECT_EQ(a.mesh().vertexCount(), 1u);
    EXPECT_EQ(shared->vertexCount(), 24u);
    EXPECT_EQ(b.sharedMesh, shared);

    MeshRenderer& empty = app.scene().createObject("E").addComponent<MeshRenderer>();
    // With no mesh assigned, mesh() creates an empty one and stores it, so this call has to come
    // before the check that sharedMesh is set.
    EXPECT_EQ(empty.mesh().vertexCount(), 0u);
    EXPECT_NE(empty.sharedMesh, nullptr);
}

TEST(MeshRendererTest, WorldBoundsEncloseTheMovedTurnedAndScaledMesh) {
    App app{rt::headlessOptions()};
    MeshRenderer& r = cube(app, "Cube", makeMaterial(), {5, 0, 2});
    r.transform().setLocalScale({2, 1, 1});
    // The unit box reaches 0.5 each way. Scaled by 2 along x it reaches 1, so x spans 5 - 1 to 5 +
    // 1, y spans -0.5 to 0.5 and z spans 1.5 to 2.5.
    expectVec(r.worldBounds().min, {4, -0.5f, 1.5f});
    expectVec(r.worldBounds().max, {6, 0.5f, 2.5f});
    r.transform().setLocalEulerAngles({0, 0, 90});  // the long side now runs along y
    expectVec(r.worldBounds().min, {4.5f, -1, 1.5f});
    expectVec(r.worldBounds().max, {5.5f, 1, 2.5f});

    // Without a mesh the bounds shrink to a point at the object's position, not at the world's
    // origin.
    r.sharedMesh = nullptr;
    expectVec(r.worldBounds().min, {5, 0, 2});
    expectVec(r.worldBounds().size(), {0, 0, 0});
}

// The first vertex the device received in a frame of the scene, and its colour.
Vertex firstDrawnVertex(App& app) {
    // The device and scene renderer are new on each call, so neither can carry vertices over from
    // the last frame; whatever is kept between calls lives with the scene's own objects.
    NullRenderDevice device;
    device.beginFrame(1280, 720);
    SceneRenderer renderer;
    renderer.render(app.scene(), device, {0, 0, 1280, 720});
    device.endFrame();
    // front() on an empty list is undefined, so a frame that drew nothing gives a default vertex
    // and the caller's comparison decides.
    return device.vertices().empty() ? Vertex{} : device.vertices().front();
}

TEST(MeshRendererTest, KeptWorldVerticesFollowEveryMoveEditAndNewMesh) {
    App app{rt::headlessOptions()};
    app.scene().createObject("Main Camera").addComponent<Camera>().transform().setPosition({0, 0, -10});
    MeshRenderer& r = cube(app, "Cube", makeMaterial(Material::opaque(red)));
    // Taken by value, since the mesh is edited below. The cube stands unturned at the origin, so
    // this local corner is also its world position.
    const Vec3 corner = r.sharedMesh->vertices().front();
    expectVec(firstDrawnVertex(app).position, corner);
    expectVec(firstDrawnVertex(app).position, corner);  // drawn again from what was kept

    r.transform().setPosition({1, 2, 0});
    expectVec(firstDrawnVertex(app).position, corner + Vec3(1, 2, 0));

    // An edit of the shared mesh in place shows at once.
    std::vector<Vec3> moved = r.sharedMesh->vertices();
    // With the object at (1, 2, 0), this corner must arrive at (1.25, 2.25, 0.25).
    moved.front() = {0.25f, 0.25f, 0.25f};
    r.sharedMesh->setVertices(moved);
    expectVec(firstDrawnVertex(app).position, Vec3(1.25f, 2.25f, 0.25f));
    std::vector<Color> colors(moved.size(), blue);
    r.sharedMesh->setColors(colors);
    // The vertex carries the mesh's blue although the material is red: the material's colour
    // travels apart from the vertices, as the batch's tint.
    EXPECT_EQ(firstDrawnVertex(app).color, Rgba8::from(blue));

    // A new mesh object, edited as many times as the old one, is not taken for it.
    auto fresh = Mesh::box({4, 4, 4});
    // One setVertices and one setColors, just as the old mesh had. Kept vertices matched by a
    // count of edits alone would be taken as still valid, and the old corner would be drawn.
    fresh->setVertices(fresh->vertices());
    fresh->setColors(std::vector<Color>(fresh->vertexCount(), red));
    r.sharedMesh = fresh;
    expectVec(firstDrawnVertex(app).position, fresh->vertices().front() + Vec3(1, 2, 0));
    EXPECT_EQ(firstDrawnVertex(app).color, Rgba8::from(red));
    // A box of side 4 reaches 2 each way, so from (1, 2, 0) its far corner is (3, 4, 2).
    expectVec(r.worldBounds().max, Vec3(3, 4, 2));
}

TEST(MeshRendererTest, SceneDrawsOpaqueMeshesBeforeSpritesAndParticles) {
    App app{rt::headlessOptions()};
    GameObject& eye = app.scene().createObject("Main Camera");
    eye.transform().setPosition({0, 0, -10});
    eye.addComponent<Camera>();

    // Made first with the highest sorting order: still drawn after the cube.
    SpriteRenderer& sprite = app.scene().createObject("Sprite").addComponent<SpriteRenderer>();
    auto picture = std::make_shared<Sprite>();
    // The texture id is a mark to find the sprite's batch by; the particles have no texture, which
    // marks theirs.
    picture->texture = TextureId{42};
    sprite.sprite = picture;
    sprite.sortingOrder = 10;
    ParticleSystem& sparks = app.scene().createObject("Sparks").addComponent<ParticleSystem>();
    // Playback is off and the system stopped, so the three particles emitted by hand are the ones
    // to draw, and with no speed they stay where they start.
    sparks.playOnAwake = false;
    sparks.stop();
    sparks.startSpeed = {0, 0};
    sparks.emit(3);
    MeshRenderer& solid = cube(app, "Cube", makeMaterial(Material::opaque(red)));
    MeshRenderer& hidden = cube(app, "Hidden", makeMaterial(Material::opaque(blue)));
    hidden.setEnabled(false);

    NullRenderDevice device;
    device.beginFrame(1280, 720);
    SceneRenderer renderer;
    renderer.render(app.scene(), device, {0, 0, 1280, 720});
    device.endFrame();

    // The cube, the sprite and the particles need a batch each. This is an ASSERT because batch 0
    // is read right after it.
    ASSERT_GE(device.batches().size(), 3u);
    EXPECT_EQ(device.batches()[0].state.tint, red);
    EXPECT_TRUE(device.batches()[0].state.depthWrite);
    // The count equals one box, so nothing else was merged into the cube's batch.
    EXPECT_EQ(device.batches()[0].vertexCount, solid.sharedMesh->vertexCount());
    bool sawSprite = false, sawParticles = false;
    // Batch 0 is the cube, so the loop starts after it. The order of sprite and particles is left
    // open; both just have to appear.
    for (size_t i = 1; i < device.batches().size(); ++i) {
        const DrawItem& s = device.batches()[i].state;
        EXPECT_NE(s.tint, blue);
        EXPECT_TRUE(s.depthTest) << "sprite-like draws hide behind the cube";
        // Testing depth without writing it lets the solid cube hide these draws, while they never
        // hide one another by depth.
        EXPECT_FALSE(s.depthWrite);
        sawSprite = sawSprite || s.texture == TextureId{42};
        sawParticles = sawParticles || s.texture == TextureId::None;
    }
    EXPECT_TRUE(sawSprite);
    EXPECT_TRUE(sawParticles);
}

}  // namespace
}  // namespace rt
