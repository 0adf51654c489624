#pragma once
// Helpers for tests of what renderers hand to the drawing layer, without a GPU.
#include <vector>

#include "platform/null/null_render_device.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_batch.h"

namespace rt::rendertest {

// An orthographic main camera at z = -10 looking at the origin.
inline Camera& mainCamera(App& app) {
    GameObject& eye = app.scene().createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 0, -10});
    return eye.addComponent<Camera>();
}

// The vertices the batch would send to the GPU, four per quad in corner order.
inline std::vector<Vertex> drawnVertices(SpriteBatch& batch) {
    NullRenderDevice device;
    device.beginFrame(1280, 720);
    device.beginPass(PassDesc{});
    batch.submit(device);
    device.endPass();
    device.endFrame();
    return device.vertices();
}

}  // namespace rt::rendertest
