#include "runtime/render/kept_picture.h"

#include <cmath>

#include "runtime/core/game_object.h"
#include "runtime/render/camera.h"
#include "runtime/render/render_queue.h"
#include "runtime/render/renderer.h"

namespace rt {

namespace {

constexpr uint16_t quadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

void KeptPicture::render(const Camera& camera, const std::vector<Renderer*>& renderers, const PassDesc& screenPass,
                         RenderQueue& queue, RenderDevice& device) {
    kept_.clear();
    stamps_.clear();
    live_.clear();
    for (const Renderer* r : renderers) {
        if (!r->isDrawnBy(camera)) continue;
        if (camera.liveLayers & (1u << (r->gameObject().layer() & 31))) {
            live_.push_back(r);
        } else {
            kept_.push_back(r);
            stamps_.push_back(r->drawStamp());
        }
    }

    const PixelSize size{static_cast<int>(std::lround(screenPass.viewport.width)),
                         static_cast<int>(std::lround(screenPass.viewport.height))};
    if (size.width <= 0 || size.height <= 0) {
        // No pixels to keep; the pass still clears what little it covers, as any camera's would.
        release(device);
        device.beginPass(screenPass);
        device.endPass();
        return;
    }
    if (!(size == size_)) release(device);
    if (target_ == RenderTargetId::Screen) {
        target_ = device.createRenderTarget(size.width, size.height);
        size_ = size;
    }
    const bool kept = target_ != RenderTargetId::Screen;
    // A new target (the first, or one of a new size) holds nothing yet, so drawn_ is false.
    if (kept && changed(screenPass.viewProjection, screenPass.clearColor)) redraw(camera, screenPass, queue, device);

    queue.clear();
    queue.setViewProjection(screenPass.viewProjection);
    // Without a target (the device refused one), everything draws live this frame.
    if (!kept)
        for (const Renderer* r : kept_) r->enqueue(queue, camera);
    for (const Renderer* r : live_) r->enqueue(queue, camera);
    device.beginPass(screenPass);
    if (kept) {
        DrawItem picture;
        picture.vertices = quad_.data();
        picture.vertexCount = static_cast<uint32_t>(quad_.size());
        picture.indices16 = quadIndices;
        picture.indexCount = 6;
        picture.texture = device.renderTargetTexture(target_);
        picture.blend = camera.clearColor ? BlendMode::Opaque : BlendMode::Premultiplied;
        device.draw(picture);
    }
    queue.submit(device);
    device.endPass();
}

bool KeptPicture::changed(const Mat4& viewProjection, const std::optional<Color>& clear) const {
    return !drawn_ || viewProjection != drawnView_ || clear != drawnClear_ || stamps_ != drawnStamps_;
}

void KeptPicture::redraw(const Camera& camera, const PassDesc& screenPass, RenderQueue& queue, RenderDevice& device) {
    queue.clear();
    queue.setViewProjection(screenPass.viewProjection);
    for (const Renderer* r : kept_) r->enqueue(queue, camera);
    PassDesc pass;
    pass.target = target_;
    pass.viewport = {0, 0, static_cast<float>(size_.width), static_cast<float>(size_.height)};
    pass.clearColor = screenPass.clearColor ? *screenPass.clearColor : Color::clear();
    pass.viewProjection = screenPass.viewProjection;
    device.beginPass(pass);
    queue.submit(device);
    device.endPass();
    placeQuad(screenPass.viewProjection);

    drawn_ = true;
    drawnView_ = screenPass.viewProjection;
    drawnClear_ = screenPass.clearColor;
    drawnStamps_.assign(stamps_.begin(), stamps_.end());  // reuses its capacity
}

void KeptPicture::placeQuad(const Mat4& viewProjection) {
    // The viewport's corners, taken back through the view into the world (half way between the
    // clip planes), so that the quad shares the pass with the live renderers.
    const Mat4 toWorld = glm::inverse(viewProjection);
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (size_t i = 0; i < quad_.size(); ++i) {
        const Vec4 world = toWorld * Vec4(corners[i] * 2.0f - 1.0f, 0, 1);
        quad_[i].position = Vec3(world) / world.w;
        quad_[i].uv = corners[i];
        quad_[i].color = Rgba8{};
    }
}

void KeptPicture::release(RenderDevice& device) {
    if (target_ != RenderTargetId::Screen) device.destroyRenderTarget(target_);
    target_ = RenderTargetId::Screen;
    size_ = {};
    drawn_ = false;
}

}  // namespace rt
