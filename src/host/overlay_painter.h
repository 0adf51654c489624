#pragma once
// The overlay's brush on the GPU: flat rectangles, rounded rectangles, discs, the atlas's glyphs
// and text in DejaVu Sans, drawn in one pass over the game's picture. Coordinates are picture
// pixels, origin at the picture's lower left, y up.
//
// Pictures and fonts are made on the first frame that draws (so a host that never draws, as
// headless, never makes them) and again when the device changes. The painter must go before the
// device it drew with. After warm-up a frame allocates nothing: vertex buffers keep their size and
// laid-out texts are kept (a handful of different texts at a time).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art/atlas_builder.h"
#include "runtime/core/color.h"
#include "runtime/art/font.h"
#include "runtime/core/math.h"
#include "runtime/render/render_device.h"

namespace host {

class OverlayPainter {
public:
    OverlayPainter();
    ~OverlayPainter();
    OverlayPainter(const OverlayPainter&) = delete;
    OverlayPainter& operator=(const OverlayPainter&) = delete;

    // Starts the pass over `viewport` (pixels of `target`) inside the device's frame.
    void begin(rt::RenderDevice& device, rt::Rect viewport, rt::RenderTargetId target = rt::RenderTargetId::Screen);
    // Sends what is left and ends the pass.
    void end();

    // Everything drawn from now on is cut to `clip` (picture pixels); nothing: no cut.
    void setClip(std::optional<rt::Rect> clip) { clip_ = clip; }

    void rect(rt::Rect r, rt::Color color);
    void roundedRect(rt::Rect r, float radius, rt::Color color);
    void disc(rt::Vec2 centre, float radius, rt::Color color);
    // An atlas picture (overlay_art) stretched over `r`, multiplied by `tint`.
    void sprite(std::string_view name, rt::Rect r, rt::Color tint = rt::Color::white());
    // One line or a wrapped block of text. With `wrapWidth` > 0 lines break to fit it and are
    // aligned inside it; the block's top-left is at `topLeft`.
    // Returns the block's size, pixels.
    rt::Vec2 text(std::string_view text, rt::Vec2 topLeft, float size, bool bold, rt::Color color,
              rt::TextAlign align = rt::TextAlign::Left, float wrapWidth = 0);
    // Text centred on a point, horizontally and by its cap height.
    void textCentred(std::string_view text, rt::Vec2 centre, float size, bool bold, rt::Color color);
    // Text with its first baseline at `baselineLeft`, left-aligned.
    void textAt(std::string_view text, rt::Vec2 baselineLeft, float size, bool bold, rt::Color color);
    float textWidth(std::string_view text, float size, bool bold);
    // The size text() would give the block, without drawing it.
    rt::Vec2 textSize(std::string_view text, float size, bool bold, float wrapWidth = 0);

    // False when the fonts are missing from the resources (text then does not show).
    bool hasFonts() const;

private:
    struct Face {
        std::unique_ptr<rt::Font> font;
        rt::TextureId texture = rt::TextureId::None;
        bool tried = false;
    };
    struct CachedLayout {
        const rt::Font* font = nullptr;
        std::string text;
        float size = 0;
        rt::TextAlign align = rt::TextAlign::Left;
        float wrapWidth = 0;
        rt::TextLayout layout;
    };

    void prepare(rt::RenderDevice& device);
    void forgetDevice();
    Face* face(float size, bool bold);
    const rt::TextLayout& layout(const Face& face, std::string_view text, float size, rt::TextAlign align, float wrap);
    const rt::AtlasRegion* region(std::string_view name) const;
    // UVs of a region's pixel rectangle in device convention (origin lower left).
    rt::Rect uvOf(const rt::AtlasRegion& r, float insetX0 = 0, float insetY0 = 0, float insetX1 = 0,
                  float insetY1 = 0) const;
    void quad(rt::Rect r, rt::Rect uv, rt::Color color, rt::TextureId texture);
    void flush();

    rt::RenderDevice* device_ = nullptr;  // the device the textures live on
    bool inPass_ = false;
    rt::Atlas atlas_;
    rt::TextureId atlasTexture_ = rt::TextureId::None;
    rt::Vec2 atlasSize_{1, 1};
    Face faces_[2][3];  // [bold][bake size]
    std::vector<CachedLayout> layouts_;

    std::optional<rt::Rect> clip_;
    rt::TextureId batchTexture_ = rt::TextureId::None;
    std::vector<rt::Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace host
