#pragma once
// The OpenGL 3.3 core / GLES 3.0 render device. Draw items of a pass are gathered on the CPU and
// go to the GPU at endPass: one upload into a persistent vertex and index buffer (written over
// each pass, grown to the largest pass seen) and one draw call per run of items sharing state.
//
// Colour handling: the scene shader outputs straight alpha (texture * vertex colour * tint);
// BlendMode::Premultiplied premultiplies the vertex colour and tint instead, for textures that
// hold premultiplied colour (render targets). Alpha is blended so that a transparent render target
// ends up premultiplied.
//
// GL state: every pass sets all state it relies on; after each pass and after endFrame the
// context is left at rest — no blending, depth test or scissor, depth writes on, framebuffer 0,
// no program, vertex array, buffer or texture bound, texture unit 0 active. Code that draws with
// GL itself may assume that state between passes.
//
// Lifetime: create with the context current; destroy before the context goes.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gl/gl_api.h"
#include "platform/gl/gl_effect_chain.h"
#include "platform/gl/gl_framebuffer.h"
#include "platform/gl/gl_program.h"
#include "runtime/render/draw_list.h"
#include "runtime/render/render_device.h"

namespace rt {

class GlRenderDevice final : public RenderDevice {
public:
    // Shows the finished frame (SDL_GL_SwapWindow); may be empty for offscreen use, in which
    // case readPixels(Screen) after endFrame reads the final picture.
    using PresentFn = std::function<void()>;

    // Needs a current GL 3.3 core or GLES 3.0 context. Null (logged) when functions are missing
    // or a shader does not build.
    static std::unique_ptr<GlRenderDevice> create(gl::ProcLoader loader, PresentFn present = {});
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    TextureId createTexture(const Image& image, TextureFilter filter = TextureFilter::Linear,
                            TextureWrap wrap = TextureWrap::Clamp, TextureFormat format = TextureFormat::Rgba) override;
    bool updateTexture(TextureId texture, const Image& image) override;
    void destroyTexture(TextureId texture) override;
    PixelSize textureSize(TextureId texture) const override;

    RenderTargetId createRenderTarget(int width, int height) override;
    void destroyRenderTarget(RenderTargetId target) override;
    TextureId renderTargetTexture(RenderTargetId target) const override;
    PixelSize renderTargetSize(RenderTargetId target) const override;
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

    // The GL texture name behind an id, 0 if unknown; for code that draws with GL directly.
    GLuint glTexture(TextureId texture) const;

private:
    struct Texture {
        GLuint name = 0;
        PixelSize size;
        TextureFormat format = TextureFormat::Rgba;
        bool ownedByTarget = false;
    };
    struct Target {
        std::unique_ptr<GlFramebuffer> buffer;
        TextureId texture = TextureId::None;
    };

    GlRenderDevice() = default;
    bool init(gl::ProcLoader loader, PresentFn present);
    GLuint framebufferOf(RenderTargetId target) const;
    PixelSize sizeOf(RenderTargetId target) const;
    void applyPassState();
    void uploadPass();
    void applyBlend(BlendMode blend);
    void restoreRestingState();
    void upload(const Texture& texture, const Image& image);
    GLuint drawTexture(TextureId texture) const;

    PresentFn present_;
    GlslDialect dialect_ = GlslDialect::Desktop330;
    GlProgram sprite_;
    GLint uViewProjection_ = -1;
    GLint uTint_ = -1;
    GLint uUvOffset_ = -1;
    GLint uPremultiply_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    size_t vertexCapacity_ = 0;  // bytes
    size_t indexCapacity_ = 0;   // bytes
    GLuint whiteTexture_ = 0;

    std::unordered_map<uint32_t, Texture> textures_;
    std::unordered_map<uint32_t, Target> targets_;
    uint32_t nextTexture_ = 1;
    uint32_t nextTarget_ = 1;
    std::vector<uint8_t> staging_;  // one band of flipped rows for uploads; reused

    GlEffectChain chain_;
    PixelSize screen_;
    Rect content_;
    bool inFrame_ = false;
    bool inPass_ = false;
    bool passDropped_ = false;  // a pass on an unknown target: its draws go nowhere
    bool effectsThisFrame_ = false;
    bool effectsApplied_ = false;  // applyEffects ran this frame
    PassDesc pass_;
    DrawList list_;
    FrameStats stats_;
    FrameStats lastStats_;
    bool captureRequested_ = false;
    std::optional<Image> capture_;
};

}  // namespace rt
