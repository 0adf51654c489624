/*
 * Turns TrueType bytes into a white-on-alpha glyph sheet and places text as quads cut from it.
 * Loading a file ends in fromMemory, which checks the table directory before stb_truetype sees the
 * bytes, then bakes the sheet, the glyph table and the vertical metrics. Layout reads the table,
 * the metrics and the font's own kerning data, not the sheet's pixels, so it still works once
 * those are released. Stored glyph measures are in bake pixels and are scaled by pixelSize /
 * bakeSize_ when used. The font bytes must stay in place for the Font's whole life, because
 * stb_truetype keeps pointing into them.
 */
#include "runtime/art/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/core/log.h"

namespace rt {
namespace {

namespace baking {
constexpr float minSize = 4;        // pixels
constexpr float maxSize = 256;      // pixels
constexpr int glyphPadding = 2;     // atlas pixels around each glyph, so filtering stays inside
constexpr size_t maxFileBytes = 64u << 20;
// Tried in this order, each twice the area of the one before, and the first that holds all glyphs
// wins. The failure message in bake names the last entry, so change the two together.
constexpr int atlasSizes[][2] = {{256, 256}, {512, 256}, {512, 512}, {1024, 512}, {1024, 1024}, {2048, 1024}, {2048, 2048}};
}  // namespace baking

// Not among the baked characters, so find() draws it as fallbackChar, while the quad's codepoint
// still reports 0xFFFD.
constexpr char32_t replacementChar = 0xFFFD;
constexpr char32_t fallbackChar = '?';
constexpr int tabSpaces = 4;

std::vector<int> bakedCodepoints() {
    std::vector<int> cps;
    for (int c = 32; c <= 126; ++c) cps.push_back(c);
    for (int c = 0xA0; c <= 0x17F; ++c) cps.push_back(c);  // Latin-1 supplement, Latin Extended-A
    for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x20AC, 0x2122,
                  0x2190, 0x2191, 0x2192, 0x2193, 0x2605, 0x2606, 0x2665, 0x266A, 0x2713, 0x2717})
        cps.push_back(c);
    return cps;
}

// TrueType numbers are big-endian. The casts come before the shifts because a byte of 0x80 or more
// shifted by 24 would overflow a signed int.
uint32_t readU32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }
uint16_t readU16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// stb_truetype trusts its input; check that the table directory stays inside the file before
// handing it over, so a truncated or foreign file is rejected instead of read out of bounds.
bool tableDirectoryFits(const std::vector<uint8_t>& ttf, int offset) {
    const size_t base = static_cast<size_t>(offset);
    // The fixed header is 12 bytes, with the table count at byte 4, and 16-byte records follow it.
    // This test has to come before the count is read.
    if (base + 12 > ttf.size()) return false;
    const size_t numTables = readU16(&ttf[base + 4]);
    if (numTables == 0 || base + 12 + numTables * 16 > ttf.size()) return false;
    for (size_t i = 0; i < numTables; ++i) {
        const uint8_t* rec = &ttf[base + 12 + i * 16];
        // 64-bit, so the sum cannot wrap: start 0xFFFFFFF0 plus length 0x20 would come out as 0x10
        // in 32 bits and pass the test.
        const uint64_t start = readU32(rec + 8), length = readU32(rec + 12);
        if (start + length > ttf.size()) return false;
    }
    return true;
}

// Appends to out and does not fail on bad input. For example E2 82 AC starts with cp = 2, becomes
// 0x82 after the second byte and 0x20AC after the third.
void decodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    // Indexed by the number of continuation bytes. C0 AF decodes to 0x2F, below the 0x80 a
    // two-byte form must reach, so it is refused as overlong.
    static constexpr char32_t smallestOfLength[] = {0, 0x80, 0x800, 0x10000};
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<uint8_t>(s[i]);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        if ((b0 & 0xE0) == 0xC0) extra = 1, cp = b0 & 0x1F;
        else if ((b0 & 0xF0) == 0xE0) extra = 2, cp = b0 & 0x0F;
        else if ((b0 & 0xF8) == 0xF0) extra = 3, cp = b0 & 0x07;
        // The last byte needed is at i + extra, so a sequence cut off by the end of the text fails
        // here before anything past it is read.
        bool ok = extra > 0 && i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto b = static_cast<uint8_t>(s[i + k]);
            ok = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms and surrogates are as broken as stray bytes: one '?' per bad byte.
        if (!ok || cp < smallestOfLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(replacementChar);
            // Steps over one byte rather than the whole expected length, so a good character after
            // a broken sequence survives: E2 82 41 gives two replacements and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
}

// Decides where a line may break, what is left out of a line's measured width, and what makes no
// quad.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0; }

}  // namespace

// info points into ttf, so the vector must not be resized or replaced once the font is
// initialised.
struct Font::FontData {
    std::vector<uint8_t> ttf;
    stbtt_fontinfo info{};
};

Font::Font() : data_(std::make_unique<FontData>()) {}
// Defined here because unique_ptr can delete FontData only where the type is complete.
Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& path, float bakePixelSize) {
    std::error_code error;
    // The error_code overload makes a failed lookup return false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        logError("Font: ", path, " is not a file");
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        logError("Font: cannot open ", path);
        return nullptr;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg();
    // tellg gives -1 on failure, which the first test catches; the upper limit is checked before
    // the buffer is allocated.
    if (length <= 0 || static_cast<size_t>(length) > baking::maxFileBytes) {
        logError("Font: ", path, " has an unusable size (", length, " bytes)");
        return nullptr;
    }
    file.seekg(0);
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), length)) {
        logError("Font: reading ", path, " failed");
        return nullptr;
    }
    return fromMemory(std::move(bytes), bakePixelSize, path);
}

std::unique_ptr<Font> Font::fromMemory(std::vector<uint8_t> ttf, float bakePixelSize, std::string_view nameForLog) {
    if (ttf.size() < 12 || ttf.size() > baking::maxFileBytes) {
        logError("Font: ", nameForLog, " is not a TrueType font (", ttf.size(), " bytes)");
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    // The bytes move to their final home before stbtt_InitFont records their address. From here on
    // the parameter is empty, so use bytes.
    font->data_->ttf = std::move(ttf);
    const auto& bytes = font->data_->ttf;
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    // The order matters: a negative offset must be refused before tableDirectoryFits casts it to
    // size_t, and the directory must be checked before stb_truetype follows it.
    if (offset < 0 || !tableDirectoryFits(bytes, offset) || !stbtt_InitFont(&font->data_->info, bytes.data(), offset)) {
        logError("Font: ", nameForLog, " is not a readable TrueType font");
        return nullptr;
    }
    // clamp would let a NaN through, so non-finite sizes are replaced first.
    if (!std::isfinite(bakePixelSize)) bakePixelSize = 48;
    font->bakeSize_ = std::clamp(bakePixelSize, baking::minSize, baking::maxSize);
    if (!font->bake(nameForLog)) return nullptr;
    return font;
}

// Does nothing while the pixels are still held. Otherwise the kept bytes and bakeSize_ go through
// the same bake again.
bool Font::restoreAtlas() { return !atlas_.empty() || bake("a font baked again"); }

bool Font::bake(std::string_view nameForLog) {
    const stbtt_fontinfo& info = data_->info;
    std::vector<int> codepoints;
    // Glyph index 0 means the font lacks the character; leaving it out lets find() fall back to
    // '?'. The space is kept regardless, since layout needs its advance, which is why a list of
    // one counts as empty below.
    for (int cp : bakedCodepoints())
        if (stbtt_FindGlyphIndex(&info, cp) != 0 || cp == ' ') codepoints.push_back(cp);
    if (codepoints.size() <= 1) {
        logError("Font: ", nameForLog, " has none of the usual characters");
        return false;
    }
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    ascentUnits_ = static_cast<float>(ascent);
    // Font files give the descent as a negative number below the baseline; it is stored here as a
    // positive distance.
    descentUnits_ = static_cast<float>(-descent);
    lineGapUnits_ = static_cast<float>(lineGap);
    unitsToBake_ = stbtt_ScaleForMappingEmToPixels(&info, bakeSize_);
    if (!(unitsToBake_ > 0) || ascentUnits_ + descentUnits_ <= 0) {
        logError("Font: ", nameForLog, " has broken metrics");
        return false;
    }

    std::vector<stbtt_packedchar> packed(codepoints.size());
    for (const auto& size : baking::atlasSizes) {
        const int w = size[0], h = size[1];
        // A fresh zeroed sheet for each attempt, so glyphs from a size that proved too small leave
        // nothing behind.
        std::vector<uint8_t> alpha(static_cast<size_t>(w) * h);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, alpha.data(), w, h, 0, baking::glyphPadding, nullptr)) continue;
        stbtt_PackSetOversampling(&pack, 1, 1);
        stbtt_pack_range range{};
        range.font_size = -bakeSize_;  // negative: an em size, not ascent-to-descent
        range.array_of_unicode_codepoints = codepoints.data();
        range.num_chars = static_cast<int>(codepoints.size());
        range.chardata_for_range = packed.data();
        // Returns 0 if any glyph found no room. The context is closed before that is tested, so a
        // failed attempt frees its memory too.
        const int ok = stbtt_PackFontRanges(&pack, data_->ttf.data(), 0, &range, 1);
        stbtt_PackEnd(&pack);
        if (!ok) continue;

        atlas_ = Image(w, h, Color::clear());
        atlasWidth_ = w;
        atlasHeight_ = h;
        // Empty pixels are white as well, so filtering at a glyph's edge blends alpha alone and
        // brings in no dark fringe.
        for (size_t i = 0; i < alpha.size(); ++i) {
            uint8_t* p = &atlas_.pixels[i * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = alpha[i];
        }
        for (size_t i = 0; i < codepoints.size(); ++i) {
            const stbtt_packedchar& pc = packed[i];
            Glyph g;
            // Kept because the kerning lookup works on glyph indices, not codepoints.
            g.glyphIndex = stbtt_FindGlyphIndex(&info, codepoints[i]);
            g.atlasX = pc.x0;
            g.atlasY = pc.y0;
            g.atlasW = pc.x1 - pc.x0;
            g.atlasH = pc.y1 - pc.y0;
            g.offsetX = pc.xoff;
            g.offsetY = pc.yoff;
            g.advance = pc.xadvance;
            glyphs_[static_cast<char32_t>(codepoints[i])] = g;
        }
        return true;
    }
    logError("Font: ", nameForLog, " does not fit a 2048x2048 atlas at ", bakeSize_, " px");
    return false;
}

// Font units go to bake pixels, then to the asked size. With 2048 units per em baked at 48, an
// ascent of 1900 units is about 44.5 bake pixels, or 22.3 at size 24.
float Font::ascent(float pixelSize) const { return ascentUnits_ * unitsToBake_ * pixelSize / bakeSize_; }
float Font::descent(float pixelSize) const { return descentUnits_ * unitsToBake_ * pixelSize / bakeSize_; }
float Font::lineHeight(float pixelSize) const {
    return (ascentUnits_ + descentUnits_ + lineGapUnits_) * unitsToBake_ * pixelSize / bakeSize_;
}

// Tabs and 0xA0 borrow the space's glyph; layout widens the tab itself. Null comes back only when
// the character and '?' are both missing from the font.
const Font::Glyph* Font::find(char32_t codepoint) const {
    if (codepoint == '\t' || codepoint == 0xA0) codepoint = ' ';
    auto it = glyphs_.find(codepoint);
    if (it == glyphs_.end()) it = glyphs_.find(fallbackChar);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float Font::kerning(const Glyph& left, const Glyph& right, float scale) const {
    const int units = stbtt_GetGlyphKernAdvance(&data_->info, left.glyphIndex, right.glyphIndex);
    return units == 0 ? 0.0f : static_cast<float>(units) * unitsToBake_ * scale;
}

TextLayout Font::layout(std::string_view text, float pixelSize, TextAlign align, float maxWidth,
                        float lineSpacing) const {
    TextLayout result;
    layout(text, pixelSize, align, maxWidth, lineSpacing, result);
    return result;
}

void Font::layout(std::string_view text, float pixelSize, TextAlign align, float maxWidth, float lineSpacing,
                  TextLayout& result) const {
    result.quads.clear();
    result.lineWidths.clear();
    result.size = {0, 0};
    result.boxWidth = 0;
    result.baseline = 0;
    if (text.empty() || !(pixelSize > 0) || !std::isfinite(pixelSize)) return;
    // Written as a negated comparison so NaN lands here too; 0 means no wrapping.
    if (!(maxWidth > 0) || !std::isfinite(maxWidth)) maxWidth = 0;
    if (!std::isfinite(lineSpacing)) lineSpacing = 1;
    const float s = pixelSize / bakeSize_;
    // Scratch kept between calls (per thread), so relaying out a text does not allocate once it
    // has grown.
    thread_local std::vector<char32_t> cps;
    thread_local std::vector<std::pair<size_t, size_t>> lines;
    cps.clear();
    lines.clear();
    decodeUtf8(text, cps);
    // Makes CRLF text break like plain '\n' text. It must happen before lines are recorded, since
    // those hold indices into cps.
    std::erase(cps, U'\r');

    auto advanceOf = [&](char32_t cp, const Glyph* g) {
        if (!g) return 0.0f;
        return g->advance * s * (cp == '\t' ? static_cast<float>(tabSpaces) : 1.0f);
    };
    // Width of cps[begin, end) with trailing spaces left out.
    auto measure = [&](size_t begin, size_t end) {
        while (end > begin && isSpace(cps[end - 1])) --end;
        float x = 0;
        const Glyph* prev = nullptr;
        for (size_t i = begin; i < end; ++i) {
            const Glyph* g = find(cps[i]);
            if (prev && g) x += kerning(*prev, *g, s);
            x += advanceOf(cps[i], g);
            prev = g;
        }
        return x;
    };

    // Break into lines: [begin, end) ranges of cps.
    size_t paraBegin = 0;
    // The <= lets a text ending in '\n' yield a last empty line, and guarantees at least one line
    // even if cps is empty, which max_element below relies on.
    while (paraBegin <= cps.size()) {
        size_t paraEnd = paraBegin;
        while (paraEnd < cps.size() && cps[paraEnd] != '\n') ++paraEnd;
        size_t lineStart = paraBegin, lastSpace = SIZE_MAX;
        float x = 0;
        const Glyph* prev = nullptr;
        for (size_t j = paraBegin; j < paraEnd; ++j) {
            const Glyph* g = find(cps[j]);
            float step = 0;
            // Repeats because a carried-over word may still be too wide. With glyphs 10 wide, no
            // kerning and maxWidth 45, "ab cde" overflows at 'd' (40 + 10): the line "ab" is
            // stored, 'c' is carried over as x = 10, and 'd' now fits.
            for (;;) {
                step = (prev && g ? kerning(*prev, *g, s) : 0.0f) + advanceOf(cps[j], g);
                // Spaces may hang past the edge, as they are not measured at a line's end. The
                // first character of a line is accepted however wide it is, which also ends the
                // loop.
                if (maxWidth <= 0 || isSpace(cps[j]) || j == lineStart || x + step <= maxWidth) break;
                // Overflow: break after the last space, or before this character when the word
                // alone is wider than a line; then carry the rest over and look again.
                if (lastSpace != SIZE_MAX && lastSpace > lineStart) {
                    lines.emplace_back(lineStart, lastSpace);
                    lineStart = lastSpace + 1;
                } else {
                    lines.emplace_back(lineStart, j);
                    lineStart = j;
                }
                lastSpace = SIZE_MAX;
                x = 0;
                prev = nullptr;
                // Measured afresh rather than subtracted, because the first carried letter no
                // longer has kerning against the space before it.
                for (size_t k = lineStart; k < j; ++k) {
                    const Glyph* carried = find(cps[k]);
                    x += (prev && carried ? kerning(*prev, *carried, s) : 0.0f) + advanceOf(cps[k], carried);
                    prev = carried;
                }
            }
            if (isSpace(cps[j])) lastSpace = j;
            x += step;
            prev = g;
        }
        lines.emplace_back(lineStart, paraEnd);
        paraBegin = paraEnd + 1;
    }

    for (const auto& [begin, end] : lines) result.lineWidths.push_back(measure(begin, end));
    result.size.x = *std::max_element(result.lineWidths.begin(), result.lineWidths.end());
    result.boxWidth = maxWidth > 0 ? maxWidth : result.size.x;
    const float lineAdvance = lineHeight(pixelSize) * lineSpacing;
    result.size.y = static_cast<float>(lines.size() - 1) * lineAdvance + ascent(pixelSize) + descent(pixelSize);
    result.baseline = std::round(ascent(pixelSize));
    // At the baked size glyph cells map 1:1 onto pixels; whole-pixel pen positions keep them sharp.
    const bool snapX = std::abs(s - 1.0f) < 1e-3f;
    // The remembered sheet size, not atlas_'s own, which is empty after releaseAtlas.
    const float atlasW = static_cast<float>(atlasWidth_), atlasH = static_cast<float>(atlasHeight_);

    for (size_t li = 0; li < lines.size(); ++li) {
        const auto [begin, end] = lines[li];
        // A line of 60 in a box of 100 starts at 20 when centred and at 40 when right-aligned. It
        // goes negative when a single glyph is wider than the box.
        const float slack = result.boxWidth - result.lineWidths[li];
        float x = align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f * slack : slack;
        if (snapX) x = std::round(x);
        // Rounded from the exact position of each line, so errors do not add up: ascent 15 and
        // advance 18.4 give 15, 33 and 52.
        const float baseline = std::round(ascent(pixelSize) + static_cast<float>(li) * lineAdvance);
        const Glyph* prev = nullptr;
        for (size_t i = begin; i < end; ++i) {
            const char32_t cp = cps[i];
            const Glyph* g = find(cp);
            if (!g) continue;
            if (prev) x += kerning(*prev, *g, s);
            prev = g;
            if (g->atlasW > 0 && g->atlasH > 0 && !isSpace(cp)) {
                GlyphQuad q;
                // Only the drawn position is rounded; x keeps its fraction, so rounding does not
                // build up along the line.
                q.x0 = (snapX ? std::round(x) : x) + g->offsetX * s;
                q.y0 = baseline + g->offsetY * s;
                q.x1 = q.x0 + static_cast<float>(g->atlasW) * s;
                q.y1 = q.y0 + static_cast<float>(g->atlasH) * s;
                q.atlasX = g->atlasX;
                q.atlasY = g->atlasY;
                q.atlasW = g->atlasW;
                q.atlasH = g->atlasH;
                q.u0 = static_cast<float>(g->atlasX) / atlasW;
                q.v0 = static_cast<float>(g->atlasY) / atlasH;
                q.u1 = static_cast<float>(g->atlasX + g->atlasW) / atlasW;
                q.v1 = static_cast<float>(g->atlasY + g->atlasH) / atlasH;
                q.codepoint = cp;
                result.quads.push_back(q);
            }
            x += advanceOf(cp, g);
        }
    }
}

// Runs a full layout, quads included, so it costs as much as laying the text out.
float Font::measureWidth(std::string_view text, float pixelSize) const { return layout(text, pixelSize).size.x; }

}  // namespace rt
