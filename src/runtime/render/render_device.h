#pragma once
// The drawing layer every renderer component talks to. A backend (GL, null) turns passes of
// draw items into GPU work; nothing above this header knows which backend runs.
//
// Conventions shared by every backend:
// - World space is y up. A pass's viewProjection maps world positions to clip space (-1..1).
// - Pixel rectangles (viewports) have their origin at the lower-left corner of the target, y up,
//   like rt::Rect. readPixels returns rows top-down (rt::Image's order).
// - Texture coordinates: (0, 0) is the lower-left corner of the picture and (1, 1) the
//   upper-right, for textures made from images (whose row 0 is the top) and for render targets.
// - Colours are straight alpha everywhere above the device. A render target cleared to
//   transparent and drawn into with BlendMode::Alpha ends up holding premultiplied colour, so
//   draw its texture back with BlendMode::Premultiplied.
//
// Call order per frame: beginFrame, then any number of beginPass / draw... / endPass, then
// endFrame. Resources (textures, targets) may be created and destroyed outside a pass at any time.
// Image effects apply to what the passes on Screen drew; render targets are never touched by them.
// Drawing with a render target's texture into that same target is not allowed (GL leaves the
// result undefined).
#include <cstdint>
#include <optional>

#include "runtime/core/color.h"
#include "runtime/art/image.h"
#include "runtime/render/image_effects.h"
#include "runtime/core/math.h"

namespace rt {

// 0 names no texture; drawing with it samples plain white, so untextured shapes just work.
enum class TextureId : uint32_t { None = 0 };
// 0 names the screen (the window's drawable, or the effect chain's input while effects run).
enum class RenderTargetId : uint32_t { Screen = 0 };

enum class TextureFilter { Linear, Nearest };
// What a texture keeps of its image. Coverage keeps the alpha only and draws as white with that
// alpha, in a quarter of the memory: for sheets of white glyphs. A texture keeps its form when
// updated.
enum class TextureFormat { Rgba, Coverage };
enum class TextureWrap { Clamp, Repeat };

// How a draw's colour lands on what is already there (src = shader output, straight alpha).
enum class BlendMode {
    Alpha,          // src * a + dst * (1 - a)
    Additive,       // src * a + dst
    Premultiplied,  // src + dst * (1 - a): the source's rgb is already multiplied by its alpha
    Opaque,         // src replaces dst, alpha ignored
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PixelSize, PixelSize) = default;
};

// Vertex colour, 8 bits a channel, straight alpha.
struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Rgba8 from(Color c) {
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(Rgba8, Rgba8) = default;

private:
    static constexpr uint8_t channel(float v) {
        // NaN lands on 0 rather than in undefined territory.
        return static_cast<uint8_t>((!(v > 0) ? 0.0f : v >= 1 ? 1.0f : v) * 255.0f + 0.5f);
    }
};

struct Vertex {
    Vec3 position{0};  // world units
    Vec2 uv{0};        // 0..1, (0, 0) lower-left of the texture
    Rgba8 color;       // multiplied with the texture and the item's tint
};
static_assert(sizeof(Vertex) == 24, "the GL backend uploads vertices as they are");

struct PassDesc {
    RenderTargetId target = RenderTargetId::Screen;
    // Target pixels, origin lower-left. Width or height 0 means the whole target. Drawing and
    // clearing are clipped to it.
    Rect viewport;
    std::optional<Color> clearColor;  // cleared inside the viewport only
    bool clearDepth = true;
    Mat4 viewProjection{1.0f};  // world -> clip space
};

// One batch of triangles. The device copies the data during draw(), so the arrays only need to
// live through the call. Indices count from the item's first vertex; with no indices the vertices
// are taken three at a time. Give either indices16 or indices32, not both.
struct DrawItem {
    const Vertex* vertices = nullptr;
    uint32_t vertexCount = 0;
    const uint16_t* indices16 = nullptr;
    const uint32_t* indices32 = nullptr;
    uint32_t indexCount = 0;

    TextureId texture = TextureId::None;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = false;  // less-or-equal against the pass's depth buffer
    bool depthWrite = false;
    Color tint = Color::white();  // multiplies every vertex colour (a material's colour)
    Vec2 uvOffset{0};             // added to every uv (a material's texture offset)
};

// True when two items can go out as one GPU draw: the device merges consecutive items for which
// this holds, so keep items that share a texture and state next to each other.
inline bool sameDrawState(const DrawItem& a, const DrawItem& b) {
    return a.texture == b.texture && a.blend == b.blend && a.depthTest == b.depthTest &&
           a.depthWrite == b.depthWrite && a.tint == b.tint && a.uvOffset == b.uvOffset;
}

struct FrameStats {
    uint32_t drawCalls = 0;        // scene draws after merging, effects not included
    uint32_t vertices = 0;         // scene vertices submitted
    uint32_t passes = 0;
    uint32_t effectDrawCalls = 0;  // full-screen draws of the image effect chain
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // ---- Textures. An empty image makes no texture (logs, returns None).
    virtual TextureId createTexture(const Image& image, TextureFilter filter = TextureFilter::Linear,
                                    TextureWrap wrap = TextureWrap::Clamp,
                                    TextureFormat format = TextureFormat::Rgba) = 0;
    // Replaces the pixels; the size may change. False (and a log line) for an unknown id or an
    // empty image, which leaves the texture as it was.
    virtual bool updateTexture(TextureId texture, const Image& image) = 0;
    // Unknown ids and None are ignored. Destroying a render target's texture is not allowed: use
    // destroyRenderTarget.
    virtual void destroyTexture(TextureId texture) = 0;
    // {0, 0} for an unknown id.
    virtual PixelSize textureSize(TextureId texture) const = 0;

    // ---- Render targets: RGBA8 colour (readable as a texture) plus a depth buffer. Returns
    // Screen (0) and logs when the size is not positive.
    virtual RenderTargetId createRenderTarget(int width, int height) = 0;
    virtual void destroyRenderTarget(RenderTargetId target) = 0;
    // The colour texture, linear filtered and clamped; owned by the target.
    virtual TextureId renderTargetTexture(RenderTargetId target) const = 0;
    // Screen answers the drawable size given to beginFrame.
    virtual PixelSize renderTargetSize(RenderTargetId target) const = 0;
    // The target's pixels, rows top-down. Not inside a pass. Screen reads the picture as it stands:
    // between passes it is the scene without image effects; after endFrame it is the final
    // picture only when the device has nothing to present to (offscreen tests) — otherwise use
    // requestFrameCapture.
    virtual Image readPixels(RenderTargetId target) = 0;

    // The next endFrame keeps a copy of the final picture (effects applied) before presenting.
    virtual void requestFrameCapture() = 0;
    // The picture captured by the last endFrame after a request, once; nothing otherwise.
    virtual std::optional<Image> takeFrameCapture() = 0;

    // ---- A frame. `contentViewport` is where the game's picture is inside the drawable
    // (letterboxing); the image effects are shaped to it. Empty means the whole drawable.
    virtual void beginFrame(int drawableWidth, int drawableHeight, Rect contentViewport = {}) = 0;
    virtual void beginPass(const PassDesc& pass) = 0;
    // Only between beginPass and endPass; an item with no vertices is ignored, and one whose
    // indices reach past its vertices is dropped with a log line.
    virtual void draw(const DrawItem& item) = 0;
    virtual void endPass() = 0;
    // Runs the enabled image effects over what the frame drew so far. Passes after it draw over
    // the finished picture, untouched by the effects (the host's overlay). Once a frame; endFrame
    // runs the effects itself when this was not called.
    virtual void applyEffects() = 0;
    // Runs the enabled image effects over the screen (unless applyEffects did), then presents.
    virtual void endFrame() = 0;

    // Counts of the last finished frame.
    virtual const FrameStats& lastFrameStats() const = 0;

    // The full-screen effects applied at endFrame; change them at any time.
    ImageEffectChain& effects() { return effects_; }
    const ImageEffectChain& effects() const { return effects_; }

private:
    ImageEffectChain effects_;
};

}  // namespace rt
