#pragma once
// A label in its rect: the game's font (DejaVu Sans, regular or bold) at a size in canvas units,
// aligned left / centre / right and top / middle / bottom, wrapped at the rect's width when
// wordWrap is on (else each line runs past the rect as far as it needs). Lines that do not fit
// the rect's height spill out above and below as the vertical alignment puts them.
//
// The font is baked once per App at a few sizes and the one nearest above the size on screen is
// used, so text stays sharp on a big screen; layout is redone only when the text, its size,
// alignment, wrap width or font change. With the null graphics device (headless) it lays out the
// same; its texture is just an id.
#include <string>

#include "runtime/art/font.h"
#include "runtime/render/render_device.h"
#include "runtime/ui/ui_graphic.h"

namespace rt {

class UiText : public UiGraphic {
public:
    std::string text;                        // UTF-8; '\n' breaks lines
    float fontSize = 32;                     // canvas units (the em height)
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    bool bold = false;
    float lineSpacing = 1;                   // times the font's line height

    // Labels let presses through unless asked (raycastTarget = true): a score or a title over
    // the play field must not swallow taps meant for the game. A button's label needs nothing,
    // the button's own image takes the press.
    UiText() { raycastTarget = false; }

    // The size the text takes unwrapped, canvas units (zero when the font cannot be loaded).
    Vec2 preferredSize();
    // The layout drawn last (glyph boxes in canvas units from the top-left of the text block).
    const TextLayout& layout() const { return layout_; }

    void emit(UiMesh& mesh, const UiDrawContext& context) override;

    // The baked font for text shown `screenPixels` high, and its texture on the App's current
    // graphics device; null when the font file is missing or broken (logged once per App).
    static const Font* sharedFont(App& app, float screenPixels, bool bold, TextureId* texture = nullptr);

private:
    float canvasScale() const;
    void relayout(const Font& font, float wrapWidth);

    TextLayout layout_;
    // What layout_ was made from.
    std::string laidText_;
    const Font* laidFont_ = nullptr;
    float laidSize_ = -1, laidWrap_ = -1, laidSpacing_ = -1;
    TextAlign laidAlign_ = TextAlign::Left;
};

}  // namespace rt
