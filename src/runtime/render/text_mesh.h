#pragma once
// A text shown in the world (a score over a stack, a label on a piece), in the object's x-y plane,
// read from a camera looking along +z. Drawn as glyph quads with the sprites, so sortingOrder
// and distance order it among them.
//
// Every TextMesh of an App shares one font, DejaVu Sans from the resources, baked once on first
// use and uploaded once to the App's graphics device (kept in app.shared()). Headless the device
// draws nothing, but layout, bounds and the quads handed to the camera are the same.
//
// The fields may be changed at any time; the text is laid out again when the text, alignment or
// line spacing changed since the last layout (which allocates), not every frame.
#include <string>

#include "runtime/core/color.h"
#include "runtime/art/font.h"
#include "runtime/render/render_device.h"
#include "runtime/render/renderer.h"

namespace rt {

class App;

namespace text_mesh {
constexpr float kBakePixelSize = 64;  // pixels per em of the shared font's atlas
constexpr const char* kFontResource = "fonts/DejaVuSans.ttf";
}  // namespace text_mesh

class TextMesh : public Renderer {
public:
    std::string text;                        // UTF-8; '\n' starts a new line
    float characterSize = 1;                 // world units per em (the font size), before scale
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlign alignment = TextAlign::Left;   // of the lines inside the text's box
    float lineSpacing = 1;                   // times the font's line height
    BlendMode blend = BlendMode::Alpha;

    // The text's box in the object's local units (x right, y up, relative to its origin); empty
    // at the origin when there is no text or no font.
    Rect localRect() const;

    Bounds worldBounds() const override;
    void collect(SpriteBatch& batch, const Camera& camera) const override;

    // The font all TextMeshes of `app` use, loaded on first call; null (logged once) when the
    // font file is missing or unusable.
    static const Font* sharedFont(App& app);
    // Its atlas on app.graphics(), uploaded on first call for that device; None without a font.
    static TextureId sharedFontTexture(App& app);

protected:
    void awake() override;  // bakes and uploads the shared font when it is the first

private:
    const TextLayout* currentLayout() const;
    Vec2 anchorPoint(const TextLayout& layout) const;  // layout pixels, y down

    mutable TextLayout layout_;
    mutable std::string laidOutText_;
    mutable TextAlign laidOutAlignment_ = TextAlign::Left;
    mutable float laidOutLineSpacing_ = 1;
    mutable bool laidOut_ = false;
};

}  // namespace rt
