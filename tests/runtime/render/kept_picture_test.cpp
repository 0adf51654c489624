// A camera that keeps its picture, watched through the null device's passes and counts: it draws
// its renderers into the picture once and then shows only the picture's quad while nothing
// changes; each kind of change draws the picture once more; live layers draw every frame and
// never redraw the picture; a renderer that cannot tell when it changed makes every frame a
// redraw; the picture's target follows the screen's size and goes with the camera.
#include "runtime/render/kept_picture.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/null/headless.h"
#include "platform/null/null_render_device.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/scene_renderer.h"
#include "runtime/render/sprite_batch.h"
#include "runtime/render/sprite_renderer.h"

namespace rt {
namespace {

// Used as a bit, 1u << 9, in the camera's liveLayers and as a plain number in setLayer, so the two
// uses have to agree.
constexpr int liveLayer = 9;
// The corners of the one quad that shows the picture; a frame that redraws nothing and has no live
// renderer sends exactly this many vertices.
constexpr uint32_t quadVertices = 4;

// A renderer with no stamp of its own: the default, a new value every frame.
class PlainRenderer : public Renderer {
public:
    // A unit box around the position, matching the quad collect() adds. Turning and scaling are
    // not counted, which holds here because the test leaves the object's transform as created.
    Bounds worldBounds() const override {
        const Vec3 at = transform().position();
        return {at - Vec3(0.5f), at + Vec3(0.5f)};
    }
    // The rectangle is a lower corner and a size, so {-0.5, -0.5, 1, 1} spans -0.5 to 0.5 and is
    // centred on the object.
    void collect(SpriteBatch& batch, const Camera&) const override {
        SpriteQuad look;
        batch.add(transform().localToWorld(), {-0.5f, -0.5f, 1, 1}, look);
    }
};

// One small scene with the device and renderer that draw it. Both live as long as the board,
// because a kept picture means something only if the same renderer and device see the following
// frames. Members are destroyed in reverse order, so the renderer goes before the device and the
// app last. The three raw pointers refer to components the scene owns and must not be used once
// their object is destroyed.
struct Board {
    App app{headlessOptions()};
    NullRenderDevice device;
    SceneRenderer renderer;
    int width = 1280, height = 720;
    Camera* camera = nullptr;
    MeshRenderer* cube = nullptr;
    SpriteRenderer* sprite = nullptr;

    // The cube at the origin and the sprite at (2, 1, 1) both stand in view of the camera at z =
    // -10, so a change to either one alters the picture.
    Board() {
        GameObject& eye = app.scene().createObject("Camera");
        eye.transform().setPosition({0, 0, -10});
        camera = &eye.addComponent<Camera>();
        camera->keepsPicture = true;
        camera->liveLayers = 1u << liveLayer;

        GameObject& box = app.scene().createObject("Cube");
        cube = &box.addComponent<MeshRenderer>();
        cube->sharedMesh = Mesh::box();
        cube->setSharedMaterial(makeMaterial(Material::opaque(Color::gray())));

        GameObject& picture = app.scene().createObject("Sprite");
        picture.transform().setPosition({2, 1, 1});
        sprite = &picture.addComponent<SpriteRenderer>();
        auto shape = std::make_shared<Sprite>();
        sprite->sprite = shape;
    }

    // Renders without stepping the app, so between two frames the scene differs only by what the
    // test itself changed. The size is read anew on each call, so setting width and height takes
    // effect at the next frame.
    void frame() {
        device.beginFrame(width, height);
        renderer.render(app.scene(), device, {0, 0, static_cast<float>(width), static_cast<float>(height)});
        device.endFrame();
    }
    // Whether the last frame drew the picture anew.
    bool redrew() const {
        // Nothing else in these scenes draws off the screen, so a pass with another target can
        // only be the picture's.
        for (const auto& pass : device.passes())
            if (pass.desc.target != RenderTargetId::Screen) return true;
        return false;
    }
    const FrameStats& stats() const { return device.lastFrameStats(); }
    // How many of the next `frames` frames drew the picture anew.
    int redrawsIn(int frames) {
        // Advances the board, so redrew() and stats() afterwards describe the last of these
        // frames.
        int redraws = 0;
        for (int i = 0; i < frames; ++i) {
            frame();
            redraws += redrew() ? 1 : 0;
        }
        return redraws;
    }
};

TEST(KeptPictureTest, DrawsItsRenderersOnceThenOnlyShowsThePicture) {
    Board b;
    b.frame();
    EXPECT_TRUE(b.redrew());
    EXPECT_EQ(b.stats().passes, 2u);  // into the picture, then the screen
    // The box has 24 vertices and the sprite 4, both drawn into the picture, and the quad that
    // shows it adds 4 more: 32 in all.
    EXPECT_EQ(b.stats().vertices, static_cast<uint32_t>(b.cube->sharedMesh->vertexCount()) + 4 + quadVertices);
    EXPECT_EQ(b.device.liveRenderTargetCount(), 1u);
    // The picture has to be finished before the screen pass can sample it, so in a frame that
    // redraws, pass 0 is the picture's.
    const PixelSize size = b.device.renderTargetSize(b.device.passes()[0].desc.target);
    EXPECT_EQ(size, (PixelSize{1280, 720}));

    for (int i = 0; i < 3; ++i) {
        b.frame();
        EXPECT_FALSE(b.redrew());
        EXPECT_EQ(b.stats().passes, 1u);
        EXPECT_EQ(b.stats().drawCalls, 1u);
        EXPECT_EQ(b.stats().vertices, quadVertices);
        ASSERT_EQ(b.device.batches().size(), 1u);
        EXPECT_EQ(b.device.batches()[0].state.blend, BlendMode::Opaque);  // the camera clears its viewport
    }
}

// Each case starts from a fresh board, so no change can hide behind an earlier one. Some edit a
// shared object in place (sharedMaterial()), where the renderer's pointer stays the same and only
// the contents tell; others go through material() or mesh(), which first give the renderer its own
// copy.
TEST(KeptPictureTest, EachChangeToWhatItShowsDrawsThePictureOnceMore) {
    struct Case {
        const char* name;
        std::function<void(Board&)> change;
    } cases[] = {
        {"a renderer moved", [](Board& b) { b.cube->transform().setPosition({1, 0, 0}); }},
        {"a renderer turned", [](Board& b) { b.cube->transform().setEulerAngles({0, 0, 30}); }},
        {"a sprite recoloured", [](Board& b) { b.sprite->color = Color{1, 0, 0, 1}; }},
        {"a sprite flipped", [](Board& b) { b.sprite->flipX = true; }},
        {"a sprite's order", [](Board& b) { b.sprite->sortingOrder = 4; }},
        {"another sprite shown", [](Board& b) { b.sprite->sprite = std::make_shared<Sprite>(); }},
        {"a shared material recoloured", [](Board& b) { b.cube->sharedMaterial()->color = Color::white(); }},
        {"a material's texture scrolled", [](Board& b) { b.cube->material().textureOffset = {0.5f, 0}; }},
        {"a mesh edited", [](Board& b) { b.cube->mesh().setVertices(std::vector<Vec3>(24, Vec3(0.1f))); }},
        {"a renderer disabled", [](Board& b) { b.cube->setEnabled(false); }},
        {"an object deactivated", [](Board& b) { b.sprite->gameObject().setActive(false); }},
        {"a renderer moved out of view", [](Board& b) { b.sprite->transform().setPosition({500, 0, 0}); }},
        {"a renderer put on the live layer", [](Board& b) { b.cube->gameObject().setLayer(liveLayer); }},
        {"a layer culled", [](Board& b) { b.camera->cullingMask = ~1u; }},
        {"a renderer added", [](Board& b) {
             // The new object stays at the origin on its default layer, so it is in view and
             // belongs in the picture, not among the live renderers.
             GameObject& more = b.app.scene().createObject("More");
             auto& r = more.addComponent<SpriteRenderer>();
             r.sprite = std::make_shared<Sprite>();
         }},
        {"the camera moved", [](Board& b) { b.camera->transform().setPosition({0.5f, 0, -10}); }},
        {"the camera zoomed", [](Board& b) { b.camera->orthographicSize = 4; }},
        {"the background recoloured", [](Board& b) { b.camera->backgroundColor = Color::black(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        b.frame();
        // The first frame draws the picture and the second must merely show it. Without this
        // settled state, the redraw counted below could be the initial one.
        b.frame();
        ASSERT_FALSE(b.redrew());
        c.change(b);
        EXPECT_EQ(b.redrawsIn(1), 1);
        EXPECT_EQ(b.redrawsIn(3), 0) << "once is enough";
    }
}

TEST(KeptPictureTest, TheScreensNewSizeGetsAPictureOfItsSize) {
    Board b;
    b.frame();
    // Swapping the sides keeps the pixel count the same, so a check of the area alone would miss
    // this change.
    b.width = 720;
    b.height = 1280;
    b.frame();
    ASSERT_TRUE(b.redrew());
    EXPECT_EQ(b.device.renderTargetSize(b.device.passes()[0].desc.target), (PixelSize{720, 1280}));
    EXPECT_EQ(b.device.liveRenderTargetCount(), 1u) << "the old size's picture is freed";
    EXPECT_EQ(b.redrawsIn(2), 0);
}

TEST(KeptPictureTest, LiveLayersDrawEveryFrameOverThePictureAndNeverRedrawIt) {
    Board b;
    GameObject& held = b.app.scene().createObject("Held");
    held.setLayer(liveLayer);
    auto& piece = held.addComponent<MeshRenderer>();
    piece.sharedMesh = Mesh::box();
    piece.setSharedMaterial(makeMaterial(Material::opaque(Color::white())));
    const uint32_t pieceVertices = static_cast<uint32_t>(piece.sharedMesh->vertexCount());
    b.frame();
    // Read now, while pass 0 is still the picture's; in the frames below, pass 0 is the screen's.
    const TextureId picture = b.device.renderTargetTexture(b.device.passes()[0].desc.target);
    for (int i = 1; i <= 3; ++i) {
        // Position and colour both change each frame: x goes 0.1, 0.2, 0.3 and blue 1, 0.5, 0.33.
        // Either change would redraw the picture if the piece were not on a live layer.
        held.transform().setPosition({0.1f * static_cast<float>(i), 0, 0});
        piece.material().color = Color{1, 1, 1.0f / static_cast<float>(i), 1};
        b.frame();
        EXPECT_FALSE(b.redrew());
        // 4 for the picture's quad and 24 for the live box make 28; the board's own cube and
        // sprite are not sent again.
        EXPECT_EQ(b.stats().vertices, quadVertices + pieceVertices);
        EXPECT_EQ(b.stats().drawCalls, 2u);  // the picture first, then the live piece over it
        ASSERT_EQ(b.device.batches().size(), 2u);
        EXPECT_EQ(b.device.batches()[0].state.texture, picture);
    }
    // Back on its resting layer, it goes into the picture: one redraw, then it is drawn no more.
    held.setLayer(0);
    // The piece now belongs to the picture, so what the picture holds has changed although the
    // piece itself did not move.
    EXPECT_EQ(b.redrawsIn(1), 1);
    b.frame();
    EXPECT_EQ(b.stats().vertices, quadVertices);
}

TEST(KeptPictureTest, ARendererWithoutAStampOfItsOwnRedrawsThePictureEveryFrame) {
    Board b;
    b.app.scene().createObject("Plain").addComponent<PlainRenderer>();
    b.frame();
    EXPECT_EQ(b.redrawsIn(3), 3);
    // Live, it no longer stands in the way of keeping the picture.
    b.app.scene().find("Plain")->setLayer(liveLayer);
    // Leaving the picture for the live layer is itself a change and may cost one redraw, so this
    // frame is left out of the count.
    b.frame();
    EXPECT_EQ(b.redrawsIn(3), 0);
}

TEST(KeptPictureTest, OverALowerCameraThePictureIsPremultipliedOverAClearBackground) {
    Board b;
    b.camera->clearColor = false;
    b.frame();
    ASSERT_TRUE(b.redrew());
    ASSERT_TRUE(b.device.passes()[0].desc.clearColor.has_value());
    // Where nothing is drawn, the picture holds zero colour and zero alpha. Premultiplied blending
    // then gives 0 + screen * (1 - 0), which leaves the lower camera's pixel as it was.
    EXPECT_EQ(*b.device.passes()[0].desc.clearColor, Color::clear());
    b.frame();
    ASSERT_EQ(b.device.batches().size(), 1u);
    EXPECT_EQ(b.device.batches()[0].state.blend, BlendMode::Premultiplied);
    // This second frame has no picture pass, so pass 0 is now the screen's, unlike in the checks
    // above.
    EXPECT_FALSE(b.device.passes()[0].desc.clearColor.has_value()) << "the screen keeps the lower camera's picture";
}

TEST(KeptPictureTest, ThePictureGoesWhenTheCameraStopsKeepingItOrGoes) {
    struct Case {
        const char* name;
        std::function<void(Board&)> end;
    } cases[] = {
        {"keeps it no more", [](Board& b) { b.camera->keepsPicture = false; }},
        {"disabled", [](Board& b) { b.camera->setEnabled(false); }},
        {"destroyed", [](Board& b) { b.app.scene().destroy(b.camera->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        b.frame();
        ASSERT_EQ(b.device.liveRenderTargetCount(), 1u);
        c.end(b);
        // frame() never steps the app, so the scene gets one step here to carry out the change
        // before the next render. In the destroyed case b.camera must not be touched from here on.
        b.app.step(1.0 / 60);
        b.frame();
        EXPECT_EQ(b.device.liveRenderTargetCount(), 0u);
    }
}

}  // namespace
}  // namespace rt
