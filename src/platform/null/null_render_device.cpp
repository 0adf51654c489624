/*
 * Keeps the books of a renderer without a GPU: textures and render targets are ids mapped to
 * sizes, and a frame is a list of passes over merged batches. The calls run beginFrame, then
 * beginPass, draw and endPass per pass, then applyEffects and endFrame, with inFrame_ and inPass_
 * gating them. beginFrame clears the recording; endFrame closes a pass still open, publishes the
 * counters through lastStats_ and fills a requested capture.
 */
#include "platform/null/null_render_device.h"

#include "runtime/core/log.h"

namespace rt {

TextureId NullRenderDevice::createTexture(const Image& image, TextureFilter, TextureWrap, TextureFormat) {
    if (image.empty()) {
        logWarning("createTexture: empty image, no texture made");
        return TextureId::None;
    }
    // Ids count up and are not reused after a destroy, so until the counter wraps a stale id
    // misses in the map instead of naming a newer texture.
    const uint32_t id = nextTexture_++;
    textures_[id] = {image.width, image.height};
    return TextureId{id};
}

bool NullRenderDevice::updateTexture(TextureId texture, const Image& image) {
    auto it = textures_.find(static_cast<uint32_t>(texture));
    if (it == textures_.end() || image.empty()) {
        logWarning("updateTexture: unknown texture or empty image; texture kept");
        return false;
    }
    it->second = {image.width, image.height};
    return true;
}

void NullRenderDevice::destroyTexture(TextureId texture) {
    // A target's texture is also an entry in textures_. Erasing it here would leave the target
    // with a dangling id, so it goes with destroyRenderTarget instead.
    for (const auto& [id, target] : targets_) {
        if (target.texture == texture) {
            logWarning("destroyTexture: that texture belongs to render target ", id, "; kept");
            return;
        }
    }
    textures_.erase(static_cast<uint32_t>(texture));
}

PixelSize NullRenderDevice::textureSize(TextureId texture) const {
    auto it = textures_.find(static_cast<uint32_t>(texture));
    return it == textures_.end() ? PixelSize{} : it->second;
}

RenderTargetId NullRenderDevice::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        logWarning("createRenderTarget: bad size ", width, "x", height);
        return RenderTargetId::Screen;
    }
    // Drawn from the same counter as createTexture, so textureSize works on it too. After two
    // successful createTexture calls, the first target is 1 and its texture is 3.
    const uint32_t texture = nextTexture_++;
    textures_[texture] = {width, height};
    const uint32_t id = nextTarget_++;
    targets_[id] = {{width, height}, TextureId{texture}};
    return RenderTargetId{id};
}

void NullRenderDevice::destroyRenderTarget(RenderTargetId target) {
    auto it = targets_.find(static_cast<uint32_t>(target));
    if (it == targets_.end()) return;
    textures_.erase(static_cast<uint32_t>(it->second.texture));
    targets_.erase(it);
}

TextureId NullRenderDevice::renderTargetTexture(RenderTargetId target) const {
    auto it = targets_.find(static_cast<uint32_t>(target));
    return it == targets_.end() ? TextureId::None : it->second.texture;
}

PixelSize NullRenderDevice::renderTargetSize(RenderTargetId target) const {
    if (target == RenderTargetId::Screen) return screen_;
    auto it = targets_.find(static_cast<uint32_t>(target));
    return it == targets_.end() ? PixelSize{} : it->second.size;
}

Image NullRenderDevice::readPixels(RenderTargetId target) {
    const PixelSize size = renderTargetSize(target);
    if (size.width <= 0 || size.height <= 0) return {};
    return Image(size.width, size.height);
}

std::optional<Image> NullRenderDevice::takeFrameCapture() {
    std::optional<Image> out = std::move(capture_);
    // Moving from an optional leaves it engaged, so without the reset a second call would hand out
    // a moved-from image.
    capture_.reset();
    return out;
}

void NullRenderDevice::beginFrame(int drawableWidth, int drawableHeight, Rect) {
    if (inFrame_) logWarning("beginFrame: the previous frame was not ended");
    inFrame_ = true;
    inPass_ = false;
    screen_ = {drawableWidth, drawableHeight};
    list_.clear();
    passes_.clear();
    stats_ = {};
    effectsApplied_ = false;
}

void NullRenderDevice::beginPass(const PassDesc& pass) {
    if (!inFrame_ || inPass_) {
        logWarning("beginPass: not allowed here (outside a frame or inside a pass); pass ignored");
        return;
    }
    inPass_ = true;
    // Keeps this pass's first draw from merging into the previous pass's last batch, which lies
    // before firstBatch.
    list_.breakBatch();
    passes_.push_back({pass, static_cast<uint32_t>(list_.batches().size()), 0});
}

void NullRenderDevice::draw(const DrawItem& item) {
    if (!inPass_) {
        logWarning("draw: outside a pass; ignored");
        return;
    }
    const size_t before = list_.vertices().size();
    list_.append(item);
    stats_.vertices += static_cast<uint32_t>(list_.vertices().size() - before);
}

void NullRenderDevice::endPass() {
    if (!inPass_) return;
    inPass_ = false;
    RecordedPass& pass = passes_.back();
    // With 3 batches before the pass and 5 now, firstBatch is 3 and batchCount 2.
    pass.batchCount = static_cast<uint32_t>(list_.batches().size()) - pass.firstBatch;
    stats_.drawCalls += pass.batchCount;
    stats_.passes++;
}

void NullRenderDevice::applyEffects() {
    if (inPass_) endPass();
    if (!inFrame_ || effectsApplied_) return;
    // Runs once per frame: endFrame calls this as well, so a caller that already did so does not
    // have the effects counted twice.
    effectsApplied_ = true;
    const ImageEffectChain& e = effects();
    effectsRan_ = e.anyEnabled();
    stats_.effectDrawCalls = uint32_t(e.colorRamp.enabled) + uint32_t(e.motionBlur.enabled) +
                             uint32_t(e.noiseAndScratches.enabled) + uint32_t(e.vignette.enabled);
}

void NullRenderDevice::endFrame() {
    if (inPass_) endPass();
    if (!inFrame_) return;
    applyEffects();
    inFrame_ = false;
    if (captureRequested_) {
        captureRequested_ = false;
        capture_ = readPixels(RenderTargetId::Screen);
    }
    lastStats_ = stats_;
    framesEnded_++;
}

}  // namespace rt
