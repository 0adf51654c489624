#include "runtime/ui/ui_text.h"

#include <cmath>
#include <memory>

#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/resources.h"
#include "runtime/render/glyph_texture.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_mesh.h"

namespace rt {
namespace {

namespace text_fonts {
// Bake sizes in pixels. Text is drawn from the smallest one at least as large as it shows on
// screen, so glyphs are never magnified below the largest size and never shrunk more than twice
// (beyond that, without mipmaps, they would shimmer).
constexpr float bakeSizes[] = {24, 48, 96};
constexpr int bucketCount = sizeof(bakeSizes) / sizeof(bakeSizes[0]);
constexpr const char* regularFile = "fonts/DejaVuSans.ttf";
constexpr const char* boldFile = "fonts/DejaVuSans-Bold.ttf";
}  // namespace text_fonts

struct FontFace {
    std::unique_ptr<Font> font;
    bool tried = false;
    TextureId texture = TextureId::None;
    const RenderDevice* device = nullptr;  // the device `texture` lives on
};

// Per App: each face and bake size, made on first use.
struct UiFonts {
    FontFace faces[2][text_fonts::bucketCount];
};

int bucketFor(float screenPixels) {
    for (int i = 0; i < text_fonts::bucketCount; ++i)
        if (screenPixels <= text_fonts::bakeSizes[i]) return i;
    return text_fonts::bucketCount - 1;
}

// Horizontal and vertical placement of the text block in the rect: 0 left/top .. 1 right/bottom.
float horizontalFactor(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float verticalFactor(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

TextAlign lineAlign(TextAnchor a) {
    const int column = static_cast<int>(a) % 3;
    return column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
}

}  // namespace

const Font* UiText::sharedFont(App& app, float screenPixels, bool bold, TextureId* texture) {
    FontFace& face = app.shared().get<UiFonts>().faces[bold ? 1 : 0][bucketFor(screenPixels)];
    if (!face.tried) {
        face.tried = true;
        const char* file = bold ? text_fonts::boldFile : text_fonts::regularFile;
        if (const auto path = resourcePath(file))
            face.font = Font::load(*path, text_fonts::bakeSizes[bucketFor(screenPixels)]);
        else
            logError("UiText: the font ", file, " is not among the resources; text will not show");
    }
    if (!face.font) return nullptr;
    if (texture) {
        // A window may bring its real device after the first scene was built headless.
        RenderDevice& device = app.graphics();
        if (face.device != &device) {
            face.texture = uploadGlyphSheet(device, *face.font);
            face.device = &device;
        }
        *texture = face.texture;
    }
    return face.font.get();
}

float UiText::canvasScale() const {
    const UiCanvas* c = gameObject().getComponentInParent<UiCanvas>();
    return c ? c->scale() : 1.0f;
}

Vec2 UiText::preferredSize() {
    const Font* font = sharedFont(app(), fontSize * canvasScale(), bold);
    return font ? font->layout(text, fontSize, TextAlign::Left, 0, lineSpacing).size : Vec2(0);
}

void UiText::relayout(const Font& font, float wrapWidth) {
    const TextAlign align = lineAlign(alignment);
    if (&font == laidFont_ && text == laidText_ && fontSize == laidSize_ && wrapWidth == laidWrap_ &&
        lineSpacing == laidSpacing_ && align == laidAlign_)
        return;
    font.layout(text, fontSize, align, wrapWidth, lineSpacing, layout_);
    laidFont_ = &font;
    laidText_ = text;
    laidSize_ = fontSize;
    laidWrap_ = wrapWidth;
    laidSpacing_ = lineSpacing;
    laidAlign_ = align;
}

void UiText::emit(UiMesh& mesh, const UiDrawContext& context) {
    if (text.empty() || !(fontSize > 0)) return;
    const Color c = drawnColor(context.alpha);
    if (c.a <= 0) return;
    TextureId texture = TextureId::None;
    const Font* font = sharedFont(app(), fontSize * context.canvasScale, bold, &texture);
    if (!font) return;
    const Rect& r = context.frame.rect;
    relayout(*font, wordWrap ? std::abs(r.width) : 0);

    const float left = r.x + (r.width - layout_.boxWidth) * horizontalFactor(alignment);
    const float top = r.y + r.height - (r.height - layout_.size.y) * verticalFactor(alignment);
    for (const GlyphQuad& q : layout_.quads) {
        // Layout runs y down from the block's top with v = 0 on the atlas' top row; the canvas
        // runs y up and textures have v = 0 at the bottom.
        const Rect box{left + q.x0, top - q.y1, q.x1 - q.x0, q.y1 - q.y0};
        const Rect uv{q.u0, 1 - q.v1, q.u1 - q.u0, q.v1 - q.v0};
        mesh.addRect(context.frame.toScreen, box, uv, c, texture);
    }
}

}  // namespace rt
