/*
 * Active cameras are sorted by depth and each gets a device pass of its own, filled through the
 * one shared queue_, or is handed to its kept picture. Kept pictures are tracked by a mark and
 * sweep: render resets the drawn flags, keptPictureOf sets them, and dropUndrawnPictures releases
 * the entries still unset. The canvases follow in a last pass.
 */
#include "runtime/render/scene_renderer.h"

#include <algorithm>

#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/render_device.h"
#include "runtime/render/renderer.h"
#include "runtime/core/scene.h"
#include "runtime/ui/ui_canvas.h"

namespace rt {

void SceneRenderer::render(Scene& scene, RenderDevice& device, Rect gameViewport) {
    cameras_.clear();
    for (Camera* c : scene.registry<Camera>())
        if (c->isActiveAndEnabled()) cameras_.push_back(c);
    // Insertion sort: stable without stable_sort's scratch buffer (a heap allocation every frame),
    // and there are only ever a few cameras.
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) std::swap(cameras_[j - 1], cameras_[j]);

    // Pictures kept on another device cannot be freed or drawn on this one.
    if (keptOn_ != &device) kept_.clear();
    keptOn_ = &device;
    for (KeptCamera& k : kept_) k.drawn = false;

    if (cameras_.empty()) {
        // No camera has set its flag here, so this releases every kept picture.
        dropUndrawnPictures(device);
        PassDesc pass;
        pass.viewport = gameViewport;
        pass.clearColor = Color::black();
        device.beginPass(pass);
        device.endPass();
        renderCanvases(scene, device, gameViewport);
        return;
    }
    const auto& renderers = scene.registry<Renderer>();
    for (Camera* camera : cameras_) {
        PassDesc pass;
        // The camera's viewport is a fraction of the game's: x 0.5 and width 0.5 in a game
        // viewport at x 100, 800 wide, give x 500 and width 400.
        pass.viewport = {gameViewport.x + camera->viewport.x * gameViewport.width,
                         gameViewport.y + camera->viewport.y * gameViewport.height,
                         camera->viewport.width * gameViewport.width, camera->viewport.height * gameViewport.height};
        if (camera->clearColor) pass.clearColor = camera->backgroundColor;
        pass.viewProjection = camera->viewProjection();
        if (camera->keepsPicture) {
            keptPictureOf(*camera).render(*camera, renderers, pass, queue_, device);
            continue;
        }
        // submit leaves the queue filled, so without this the previous camera's draws would show
        // up again in this pass.
        queue_.clear();
        queue_.setViewProjection(pass.viewProjection);
        for (const Renderer* r : renderers)
            if (r->isDrawnBy(*camera)) r->enqueue(queue_, *camera);
        device.beginPass(pass);
        queue_.submit(device);
        device.endPass();
    }
    // Has to wait until the loop is over, since a camera later in the list may still claim its
    // picture.
    dropUndrawnPictures(device);
    renderCanvases(scene, device, gameViewport);
}

// The reference points into kept_, and the next call may add an entry and move them all, so use it
// before calling again.
KeptPicture& SceneRenderer::keptPictureOf(const Camera& camera) {
    const ObjectId object = camera.gameObject().id();
    for (KeptCamera& k : kept_) {
        if (k.camera == &camera && k.object == object) {
            k.drawn = true;
            return k.picture;
        }
    }
    kept_.push_back({&camera, object, true, {}});
    return kept_.back().picture;
}

void SceneRenderer::dropUndrawnPictures(RenderDevice& device) {
    // The index stays put after an erase, because the next entry has moved into slot i.
    for (size_t i = 0; i < kept_.size();) {
        if (kept_[i].drawn) {
            ++i;
            continue;
        }
        // Release comes before the erase, while the entry still exists to hand its resources back
        // to the device.
        kept_[i].picture.release(device);
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SceneRenderer::renderCanvases(Scene& scene, RenderDevice& device, Rect gameViewport) {
    ui_.clear();
    UiCanvas::collectAll(scene, ui_);
    if (ui_.empty()) return;
    PassDesc pass;
    pass.viewport = gameViewport;
    // Depth is left as the earlier passes had it.
    pass.clearDepth = false;
    const Screen& screen = scene.app().screen();
    pass.viewProjection = UiCanvas::screenProjection(screen.width(), screen.height());
    device.beginPass(pass);
    ui_.submit(device);
    device.endPass();
}

}  // namespace rt
