#include "runtime/render/text_mesh.h"

#include <memory>

#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/glyph_texture.h"
#include "runtime/core/log.h"
#include "runtime/core/resources.h"
#include "runtime/render/sprite_batch.h"

namespace rt {

namespace {

// The App's one baked font and where its atlas lives.
struct SharedTextFont {
    std::unique_ptr<Font> font;
    bool loadFailed = false;
    const RenderDevice* device = nullptr;
    TextureId texture = TextureId::None;
};

SharedTextFont& textFont(App& app) {
    SharedTextFont& shared = app.shared().get<SharedTextFont>();
    if (!shared.font && !shared.loadFailed) {
        const auto path = resourcePath(text_mesh::kFontResource);
        if (path) shared.font = Font::load(*path, text_mesh::kBakePixelSize);
        if (!shared.font) {
            logError("TextMesh: the font ", text_mesh::kFontResource, " could not be loaded; texts stay invisible");
            shared.loadFailed = true;
        }
    }
    return shared;
}

}  // namespace

const Font* TextMesh::sharedFont(App& app) { return textFont(app).font.get(); }

TextureId TextMesh::sharedFontTexture(App& app) {
    SharedTextFont& shared = textFont(app);
    if (!shared.font) return TextureId::None;
    RenderDevice& device = app.graphics();
    const Font& font = *shared.font;
    // The size check catches a device that replaced a destroyed one at the same address: it does
    // not know the old id, so the atlas goes up again. The device frees the texture when it goes.
    const bool uploaded = shared.device == &device && shared.texture != TextureId::None &&
                          device.textureSize(shared.texture) == PixelSize{font.atlasWidth(), font.atlasHeight()};
    if (!uploaded) {
        shared.texture = uploadGlyphSheet(device, *shared.font);
        shared.device = &device;
    }
    return shared.texture;
}

void TextMesh::awake() {
    Renderer::awake();
    sharedFontTexture(app());
}

const TextLayout* TextMesh::currentLayout() const {
    const Font* font = sharedFont(app());
    if (!font) return nullptr;
    if (!laidOut_ || laidOutText_ != text || laidOutAlignment_ != alignment || laidOutLineSpacing_ != lineSpacing) {
        font->layout(text, font->bakePixelSize(), alignment, 0, lineSpacing, layout_);
        laidOutText_ = text;
        laidOutAlignment_ = alignment;
        laidOutLineSpacing_ = lineSpacing;
        laidOut_ = true;
    }
    return &layout_;
}

Vec2 TextMesh::anchorPoint(const TextLayout& layout) const {
    const int index = static_cast<int>(anchor);
    const float column = static_cast<float>(index % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float row = static_cast<float>(index / 3) * 0.5f;     // 0 top, 0.5 middle, 1 bottom
    return {layout.boxWidth * column, layout.size.y * row};
}

Rect TextMesh::localRect() const {
    const TextLayout* layout = currentLayout();
    if (!layout || text.empty()) return {};
    const float scale = characterSize / sharedFont(app())->bakePixelSize();
    const Vec2 at = anchorPoint(*layout);
    return {-at.x * scale, (at.y - layout->size.y) * scale, layout->boxWidth * scale, layout->size.y * scale};
}

Bounds TextMesh::worldBounds() const {
    const Rect r = localRect();
    const Mat4& m = transform().localToWorld();
    Bounds b{Vec3(m * Vec4(r.x, r.y, 0, 1)), Vec3(m * Vec4(r.x, r.y, 0, 1))};
    for (int i = 1; i < 4; ++i) {
        const Vec3 p(m * Vec4(r.x + ((i & 1) ? r.width : 0), r.y + ((i & 2) ? r.height : 0), 0, 1));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void TextMesh::collect(SpriteBatch& batch, const Camera& camera) const {
    if (text.empty() || !(color.a > 0)) return;
    const TextLayout* layout = currentLayout();
    if (!layout || layout->quads.empty()) return;

    const float scale = characterSize / sharedFont(app())->bakePixelSize();
    const Vec2 at = anchorPoint(*layout);
    SpriteQuad look;
    look.texture = sharedFontTexture(app());
    look.color = color;
    look.blend = blend;
    look.sortingOrder = sortingOrder;
    const Transform& eye = camera.transform();
    // One depth for every glyph, so a text never sorts half in front of a sprite and half behind.
    look.depth = glm::dot(transform().position() - eye.position(), eye.forward());
    const Mat4& toWorld = transform().localToWorld();
    for (const GlyphQuad& g : layout->quads) {
        // Layout pixels run y down from the box's top; the atlas' v = 0 is its top row.
        const Rect local{(g.x0 - at.x) * scale, (at.y - g.y1) * scale, (g.x1 - g.x0) * scale, (g.y1 - g.y0) * scale};
        look.uv = {g.u0, 1.0f - g.v1, g.u1 - g.u0, g.v1 - g.v0};
        batch.add(toWorld, local, look);
    }
}

}  // namespace rt
