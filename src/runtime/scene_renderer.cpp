/*
 * Gathers the enabled cameras by depth, then for each one refills the shared batch from the
 * renderers that pass its layer and visibility tests and submits it inside that camera's own pass.
 * The batch and the camera list are members cleared before each use, so their contents carry
 * nothing from one call to the next.
 */
#include "runtime/scene_renderer.h"

#include <algorithm>

#include "runtime/camera.h"
#include "runtime/render_device.h"
#include "runtime/renderer.h"
#include "runtime/scene.h"

namespace rt {

void SceneRenderer::render(Scene& scene, RenderDevice& device, Rect gameViewport) {
    cameras_.clear();
    for (Camera* c : scene.registry<Camera>())
        if (c->isActiveAndEnabled()) cameras_.push_back(c);
    // Stable, so cameras of equal depth keep their registry order.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    if (cameras_.empty()) {
        PassDesc pass;
        pass.viewport = gameViewport;
        pass.clearColor = Color::black();
        device.beginPass(pass);
        device.endPass();
        return;
    }
    const auto& renderers = scene.registry<Renderer>();
    for (Camera* camera : cameras_) {
        PassDesc pass;
        pass.viewport = {gameViewport.x + camera->viewport.x * gameViewport.width,
                         gameViewport.y + camera->viewport.y * gameViewport.height,
                         camera->viewport.width * gameViewport.width, camera->viewport.height * gameViewport.height};
        if (camera->clearColor) pass.clearColor = camera->backgroundColor;
        pass.viewProjection = camera->viewProjection();
        batch_.clear();
        for (const Renderer* r : renderers) {
            if (!r->isActiveAndEnabled()) continue;
            // Layer 3 tests mask value 8; & 31 keeps the shift in range, so layer 32 tests layer
            // 0's bit.
            if (!(camera->cullingMask & (1u << (r->gameObject().layer() & 31)))) continue;
            if (!r->isVisibleFrom(*camera)) continue;
            r->collect(batch_, *camera);
        }
        device.beginPass(pass);
        batch_.submit(device);
        device.endPass();
    }
}

}  // namespace rt
