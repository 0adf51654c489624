#pragma once
// A render device that draws nothing but remembers what it was asked to draw, for headless runs
// and tests. Draws are merged exactly as a real backend merges them, so draw-call counts match.
// What was recorded during a frame stays readable until the next beginFrame. Effects are not
// run; lastFrameStats().effectDrawCalls counts one per enabled effect.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/render/draw_list.h"
#include "runtime/render/render_device.h"

namespace rt {

class NullRenderDevice final : public RenderDevice {
public:
    struct RecordedPass {
        PassDesc desc;
        uint32_t firstBatch = 0;  // into batches()
        uint32_t batchCount = 0;
    };

    TextureId createTexture(const Image& image, TextureFilter filter = TextureFilter::Linear,
                            TextureWrap wrap = TextureWrap::Clamp, TextureFormat format = TextureFormat::Rgba) override;
    bool updateTexture(TextureId texture, const Image& image) override;
    void destroyTexture(TextureId texture) override;
    PixelSize textureSize(TextureId texture) const override;

    RenderTargetId createRenderTarget(int width, int height) override;
    void destroyRenderTarget(RenderTargetId target) override;
    TextureId renderTargetTexture(RenderTargetId target) const override;
    PixelSize renderTargetSize(RenderTargetId target) const override;
    // A transparent picture of the target's size.
    Image readPixels(RenderTargetId target) override;
    void requestFrameCapture() override { captureRequested_ = true; }
    std::optional<Image> takeFrameCapture() override;

    void beginFrame(int drawableWidth, int drawableHeight, Rect contentViewport = {}) override;
    void beginPass(const PassDesc& pass) override;
    void draw(const DrawItem& item) override;
    void endPass() override;
    void applyEffects() override;
    void endFrame() override;
    const FrameStats& lastFrameStats() const override { return lastStats_; }

    // ---- What the current (or last) frame asked for.
    const std::vector<RecordedPass>& passes() const { return passes_; }
    // Merged draws, one per GPU draw call a real backend would make; vertices and indices index
    // into vertices() / indices().
    const std::vector<DrawBatch>& batches() const { return list_.batches(); }
    const std::vector<Vertex>& vertices() const { return list_.vertices(); }
    const std::vector<uint32_t>& indices() const { return list_.indices(); }
    uint64_t framesEnded() const { return framesEnded_; }
    // Whether the effect chain would have run over the last ended frame.
    bool effectsRanLastFrame() const { return effectsRan_; }
    size_t liveTextureCount() const { return textures_.size(); }
    size_t liveRenderTargetCount() const { return targets_.size(); }

private:
    struct Target {
        PixelSize size;
        TextureId texture = TextureId::None;
    };

    std::unordered_map<uint32_t, PixelSize> textures_;
    std::unordered_map<uint32_t, Target> targets_;
    uint32_t nextTexture_ = 1;
    uint32_t nextTarget_ = 1;
    PixelSize screen_;

    DrawList list_;
    std::vector<RecordedPass> passes_;
    bool inFrame_ = false;
    bool inPass_ = false;
    FrameStats stats_;
    FrameStats lastStats_;
    uint64_t framesEnded_ = 0;
    bool effectsRan_ = false;
    bool effectsApplied_ = false;  // applyEffects ran this frame
    bool captureRequested_ = false;
    std::optional<Image> capture_;
};

}  // namespace rt
