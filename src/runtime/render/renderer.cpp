/*
 * Renderers enter the scene's registry on awake and leave it on destroy, which is how a drawing
 * pass finds them. A pass asks isDrawnBy first, then enqueue, which by default forwards to
 * collect.
 */
#include "runtime/render/renderer.h"

#include <algorithm>

#include "runtime/render/camera.h"
#include "runtime/render/render_queue.h"
#include "runtime/core/scene.h"

namespace rt {

void Renderer::awake() { scene().registry<Renderer>().push_back(this); }
void Renderer::onDestroy() { std::erase(scene().registry<Renderer>(), this); }

void Renderer::enqueue(RenderQueue& queue, const Camera& camera) const { collect(queue.sprites(), camera); }
void Renderer::collect(SpriteBatch&, const Camera&) const {}

bool Renderer::isDrawnBy(const Camera& camera) const {
    // Layer 3 tests mask bit 3 (value 8); `& 31` keeps the shift inside the 32-bit mask.
    return isActiveAndEnabled() && (camera.cullingMask & (1u << (gameObject().layer() & 31))) && isVisibleFrom(camera);
}

uint64_t Renderer::drawStamp() const { return freshStamp(); }

uint64_t Renderer::freshStamp() {
    static uint64_t last = 0;
    return ++last;
}

bool Renderer::isVisibleFrom(const Camera& camera) const {
    // The eight corners in the camera's viewport space; visible unless all lie on one outer side.
    const Bounds b = worldBounds();
    // A flag survives only if all eight corners are beyond that side. Corners running from x =
    // -0.2 to 1.3 clear both left and right, so a box wider than the view still counts as visible.
    bool left = true, right = true, below = true, above = true, behind = true, beyond = true;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z};
        const Vec3 v = camera.worldToViewportPoint(corner);
        left = left && v.x < 0;
        right = right && v.x > 1;
        below = below && v.y < 0;
        above = above && v.y > 1;
        behind = behind && v.z < camera.nearClip;
        beyond = beyond && v.z > camera.farClip;
    }
    return !(left || right || below || above || behind || beyond);
}

}  // namespace rt
