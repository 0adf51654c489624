#pragma once
// Real scenes drawn offscreen by the GL device and read back: an App of the test screen's size on
// the test's device, a SceneRenderer, and the few objects the render tests build scenes from.
#include <memory>

#include "platform/gl_test_context.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/scene_renderer.h"
#include "runtime/render/sprite_renderer.h"

namespace rt::test {

class SceneRenderTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        freshApp();
    }
    // An empty scene for the next case of a table; the old App goes first, so that it is not
    // left as the one an App falls back to.
    void freshApp() {
        app.reset();
        AppOptions options = headlessOptions();
        options.screenWidth = gl_test::screenWidth;
        options.screenHeight = gl_test::screenHeight;
        app = std::make_unique<App>(std::move(options));
        app->setGraphics(device.get());
    }
    // The scene goes before the device that drew it.
    void TearDown() override {
        app.reset();
        GlTest::TearDown();
    }

    Scene& scene() { return app->scene(); }

    // One frame as the windowed runner draws it: black bars, then the scene.
    Image drawFrame() {
        device->beginFrame(gl_test::screenWidth, gl_test::screenHeight);
        PassDesc bars;
        bars.clearColor = Color::black();
        device->beginPass(bars);
        device->endPass();
        renderer.render(scene(), *device, {0, 0, float(gl_test::screenWidth), float(gl_test::screenHeight)});
        device->endFrame();
        return device->readPixels(RenderTargetId::Screen);
    }

    Camera& camera(Vec3 at = {0, 0, -10}, Color background = Color::black()) {
        GameObject& eye = scene().createObject("Camera");
        eye.transform().setPosition(at);
        Camera& c = eye.addComponent<Camera>();
        c.backgroundColor = background;
        return c;
    }

    // A plain-coloured sprite `size` world units across, centred on `at`, turned `turn` degrees.
    SpriteRenderer& sprite(Vec3 at, Vec2 size, Color color, int sortingOrder = 0, float turn = 0) {
        GameObject& object = scene().createObject("Sprite");
        object.transform().setPosition(at);
        object.transform().setEulerAngles({0, 0, turn});
        auto picture = std::make_shared<Sprite>();
        picture->pixelSize = size * 100.0f;
        picture->pixelsPerUnit = 100;
        SpriteRenderer& r = object.addComponent<SpriteRenderer>();
        r.sprite = picture;
        r.color = color;
        r.sortingOrder = sortingOrder;
        return r;
    }

    MeshRenderer& cube(Vec3 at, float size, Color color, Vec3 turn = {0, 0, 0}) {
        GameObject& object = scene().createObject("Cube");
        object.transform().setPosition(at);
        object.transform().setLocalScale(Vec3(size));
        object.transform().setEulerAngles(turn);
        MeshRenderer& r = object.addComponent<MeshRenderer>();
        r.sharedMesh = Mesh::box();
        r.setSharedMaterial(makeMaterial(Material::opaque(color)));
        return r;
    }

    std::unique_ptr<App> app;
    SceneRenderer renderer;
};

}  // namespace rt::test
