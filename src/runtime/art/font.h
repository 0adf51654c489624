#pragma once
// A TrueType font baked once into a glyph atlas, and text laid out as quads on that atlas.
//
// The atlas holds white glyphs whose alpha is their coverage (not a distance field), baked at one
// size: draw it with an ordinary textured, tinted, alpha-blended quad. Text laid out at another
// size scales the quads, so bake at about the largest size the font is shown at (downscaling more
// than 2x wants mipmaps); use a second Font for much smaller or larger text.
//
// Sizes are font sizes in pixels: the height of the em square, as a CSS font-size. Layout units
// are pixels, y down, relative to the top-left corner of the text box.
//
// Baked characters: ASCII, Latin-1, Latin Extended-A, typographic quotes and dashes, the ellipsis,
// the bullet and a few symbols, where the font has them. Anything else is drawn as '?'.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/art/image.h"
#include "runtime/core/math.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

// Which point of a text's box sits at its anchor (a world text's origin, a label's rect).
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels from the text box's top-left, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas UVs; v = 0 is the atlas' top row (row 0)
    int atlasX = 0, atlasY = 0, atlasW = 0, atlasH = 0;  // the same glyph cell in atlas pixels
    char32_t codepoint = 0;                // what was asked for ('?' stands in for missing ones)
};

struct TextLayout {
    std::vector<GlyphQuad> quads;      // spaces make no quad
    std::vector<float> lineWidths;     // advance width of each line, trailing spaces excluded
    Vec2 size{0, 0};                   // widest line x height of all lines, pixels
    float boxWidth = 0;                // what alignment used: maxWidth if given, else size.x
    float baseline = 0;                // y of the first line's baseline
    int lineCount() const { return static_cast<int>(lineWidths.size()); }
};

class Font {
public:
    // nullptr (and an error in the log) when the file is missing or is not a usable TrueType font.
    static std::unique_ptr<Font> load(const std::string& path, float bakePixelSize = 48);
    static std::unique_ptr<Font> fromMemory(std::vector<uint8_t> ttf, float bakePixelSize = 48,
                                            std::string_view nameForLog = "font");
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The glyph sheet; empty while let go.
    const Image& atlas() const { return atlas_; }
    // A font that lives on as a texture lets the sheet's pixels go (layout needs none of them);
    // restoreAtlas bakes them again, the same, for another device. False if that fails.
    void releaseAtlas() { atlas_ = Image(); }
    bool restoreAtlas();
    int atlasWidth() const { return atlasWidth_; }
    int atlasHeight() const { return atlasHeight_; }
    float bakePixelSize() const { return bakeSize_; }

    // Vertical metrics at a font size: the baseline lies `ascent` below a line's top, the lowest
    // descender `descent` below the baseline; lines are `lineHeight` apart at spacing 1.
    float ascent(float pixelSize) const;
    float descent(float pixelSize) const;
    float lineHeight(float pixelSize) const;
    bool hasGlyph(char32_t codepoint) const { return glyphs_.count(codepoint) != 0; }

    // Breaks lines at '\n' and, with maxWidth > 0, before words that would pass maxWidth (a word
    // longer than a whole line is broken between letters). Each line is aligned inside a box
    // maxWidth wide (or as wide as the widest line when maxWidth is 0). lineSpacing multiplies
    // the line height. Invalid UTF-8 shows as '?'. Allocates: lay a text out when it changes and
    // keep the result, rather than every frame.
    TextLayout layout(std::string_view text, float pixelSize, TextAlign align = TextAlign::Left, float maxWidth = 0,
                      float lineSpacing = 1) const;
    // The same into `out`, reusing its storage: a text that changes often (a counter) lays out
    // without allocating once the buffers have grown to its length.
    void layout(std::string_view text, float pixelSize, TextAlign align, float maxWidth, float lineSpacing,
                TextLayout& out) const;
    // The widest line's advance width of `text`, no wrapping.
    float measureWidth(std::string_view text, float pixelSize) const;

private:
    struct Glyph {
        int glyphIndex = 0;
        int atlasX = 0, atlasY = 0, atlasW = 0, atlasH = 0;  // atlas pixels
        float offsetX = 0, offsetY = 0;  // bitmap's top-left from the pen on the baseline, bake pixels
        float advance = 0;               // bake pixels
    };
    struct FontData;

    Font();
    bool bake(std::string_view nameForLog);
    const Glyph* find(char32_t codepoint) const;
    float kerning(const Glyph& left, const Glyph& right, float scale) const;

    std::unique_ptr<FontData> data_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Image atlas_;
    int atlasWidth_ = 0, atlasHeight_ = 0;  // the sheet's size, kept while its pixels are let go
    float bakeSize_ = 48;
    float unitsToBake_ = 0;  // font units to bake pixels
    float ascentUnits_ = 0, descentUnits_ = 0, lineGapUnits_ = 0;
};

}  // namespace rt
