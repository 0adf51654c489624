/*
 * Loads a real TrueType font, lays out text with it and checks the glyph sheet and the quads. One
 * font, baked at 32 pixels, is shared by the FontTest cases, which must leave it unchanged; the
 * tests that load broken data or let the sheet go load for themselves. Layout expectations are
 * mostly relative, comparing one layout with another or with the font's own line height, so few
 * glyph measurements are written down.
 */
#include "runtime/art/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace rt {
namespace {

std::string fontPath(const char* file) { return std::string(BLASTER_RESOURCE_DIR) + "/fonts/" + file; }

// A file that cannot be opened gives an empty vector rather than an error, so the caller checks
// the size.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path tempDir() {
    const char* env = std::getenv("BLASTER_TEST_TMP");
    std::filesystem::path dir = env && *env ? env : testing::TempDir();
    dir /= "font_test";
    // create_directories accepts a directory that already exists, so repeated calls do no harm.
    std::filesystem::create_directories(dir);
    return dir;
}

// One font for the whole suite: baking takes a moment under the sanitizers.
class FontTest : public testing::Test {
protected:
    // release hands the font to a raw static pointer, which TearDownTestSuite has to delete.
    static void SetUpTestSuite() { font_ = Font::load(fontPath("DejaVuSans.ttf"), 32).release(); }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so a font that failed to load is
    // not dereferenced.
    void SetUp() override { ASSERT_NE(font_, nullptr); }

    static float width(std::string_view text, float size = 20) { return font_->layout(text, size).size.x; }

    static Font* font_;
};
Font* FontTest::font_ = nullptr;

TEST(Font, RejectsMissingAndBrokenFiles) {
    EXPECT_EQ(Font::load(fontPath("no_such_font.ttf")), nullptr);
    EXPECT_EQ(Font::load(tempDir().string()), nullptr) << "a directory";

    const std::vector<uint8_t> real = readFile(fontPath("DejaVuSans.ttf"));
    ASSERT_GT(real.size(), 10000u);
    std::vector<uint8_t> noise(4096);
    // 37 is odd, so the bytes run through all 256 values before repeating, and the same noise
    // comes out on each run.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 37 + 11);
    std::vector<uint8_t> badTables = real;
    // Point the first table record far past the end of the file.
    badTables[12 + 8] = 0x7f;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"noise", noise},
        {"header only", std::vector<uint8_t>(real.begin(), real.begin() + 12)},
        {"truncated", std::vector<uint8_t>(real.begin(), real.begin() + 2000)},
        {"table past the end", badTables},
        {"a PNG", {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Font::fromMemory(c.bytes, 24, c.name), nullptr);
        const auto path = tempDir() / "broken.ttf";
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before load reads them. Truncating matters because the cases share one path and differ
        // in length.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        EXPECT_EQ(Font::load(path.string()), nullptr);
    }
}

TEST(Font, ASheetLetGoLaysOutTheSameAndIsBakedAgainTheSame) {
    auto font = Font::load(fontPath("DejaVuSans.ttf"), 24);
    ASSERT_NE(font, nullptr);
    // A copy of its own, since the font's sheet is emptied below.
    const Image sheet = font->atlas();
    const TextLayout before = font->layout("Blaster Arcade", 24);
    font->releaseAtlas();
    EXPECT_TRUE(font->atlas().empty());
    // The UVs are fractions of the sheet's size, so the size must outlast the pixels.
    EXPECT_EQ(font->atlasWidth(), sheet.width);
    const TextLayout after = font->layout("Blaster Arcade", 24);
    ASSERT_EQ(after.quads.size(), before.quads.size());
    for (size_t i = 0; i < before.quads.size(); ++i) {
        EXPECT_EQ(after.quads[i].u0, before.quads[i].u0);
        EXPECT_EQ(after.quads[i].v1, before.quads[i].v1);
        EXPECT_EQ(after.quads[i].x0, before.quads[i].x0);
    }
    ASSERT_TRUE(font->restoreAtlas());
    EXPECT_EQ(font->atlas().pixels, sheet.pixels);
}

TEST_F(FontTest, BakesTheCharactersTheGameWrites) {
    EXPECT_FALSE(font_->atlas().empty());
    EXPECT_FLOAT_EQ(font_->bakePixelSize(), 32);
    for (const char32_t c : {U'A', U'z', U'0', U'~', U'é', U'Ö', U'ß', U'č', U'Ž', U'…', U'–', U'—', U'“', U'”', U'‘',
                             U'’', U'•', U'€'})
        EXPECT_TRUE(font_->hasGlyph(c)) << static_cast<uint32_t>(c);
    EXPECT_FALSE(font_->hasGlyph(U'漢'));
    // Glyphs are white with coverage in alpha.
    const TextLayout l = font_->layout("H", 32);
    ASSERT_EQ(l.quads.size(), 1u);
    const GlyphQuad& q = l.quads[0];
    int solid = 0;
    for (int y = q.atlasY; y < q.atlasY + q.atlasH; ++y) {
        for (int x = q.atlasX; x < q.atlasX + q.atlasW; ++x) {
            const uint8_t* p = font_->atlas().at(x, y);
            // The colour is white even where alpha is 0, so blending between neighbouring pixels
            // does not darken the edges.
            EXPECT_EQ(p[0], 255);
            solid += p[3] == 255;
        }
    }
    EXPECT_GT(solid, 20);
}

TEST_F(FontTest, MetricsScaleWithSize) {
    EXPECT_GT(font_->ascent(20), 0);
    EXPECT_GT(font_->descent(20), 0);
    EXPECT_GE(font_->lineHeight(20), font_->ascent(20) + font_->descent(20));
    EXPECT_NEAR(font_->lineHeight(40), 2 * font_->lineHeight(20), 1e-3);
    EXPECT_NEAR(width("Hello world", 64), 2 * width("Hello world", 32), 0.5f);
}

TEST_F(FontTest, WidthGrowsWithText) {
    float last = 0;
    for (const char* text : {"W", "Wi", "Wid", "Widt", "Width", "Width grows"}) {
        const float w = width(text);
        EXPECT_GT(w, last) << text;
        last = w;
    }
    EXPECT_EQ(width(""), 0);
    EXPECT_EQ(font_->layout("", 20).lineCount(), 0);
    EXPECT_FLOAT_EQ(width("ab  "), width("ab")) << "trailing spaces do not count";
    EXPECT_GT(width("  ab"), width("ab")) << "leading ones do";
}

TEST_F(FontTest, KerningPullsPairsTogether) {
    // Half a pixel of margin, so that a tiny rounding difference cannot pass for kerning.
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);
    EXPECT_LT(width("To"), width("T") + width("o") - 0.5f);
}

TEST_F(FontTest, QuadsMatchTheAtlasAndLieInTheTextBox) {
    const TextLayout l = font_->layout("Blaster Arcade é…", 32);
    // 7 + 6 letters, é and … make 15; both spaces are left out.
    ASSERT_EQ(l.quads.size(), 15u) << "one quad per visible character, none for the space";
    const Image& atlas = font_->atlas();
    for (const GlyphQuad& q : l.quads) {
        EXPECT_FLOAT_EQ(q.u0, float(q.atlasX) / atlas.width);
        EXPECT_FLOAT_EQ(q.v0, float(q.atlasY) / atlas.height);
        EXPECT_FLOAT_EQ(q.u1, float(q.atlasX + q.atlasW) / atlas.width);
        EXPECT_FLOAT_EQ(q.v1, float(q.atlasY + q.atlasH) / atlas.height);
        EXPECT_LE(q.atlasX + q.atlasW, atlas.width);
        EXPECT_LE(q.atlasY + q.atlasH, atlas.height);
        // At the baked size a glyph maps pixel for pixel, at whole-pixel positions.
        EXPECT_FLOAT_EQ(q.x1 - q.x0, float(q.atlasW));
        EXPECT_FLOAT_EQ(q.x0, std::round(q.x0));
        EXPECT_FLOAT_EQ(q.y0, std::round(q.y0));
        // The small allowances let a glyph's soft edge or overhang pass the box by a few pixels.
        EXPECT_GE(q.y0, -1);
        EXPECT_LE(q.y1, l.size.y + 1);
        EXPECT_GE(q.x0, -2);
        EXPECT_LE(q.x1, l.size.x + 3);
    }
    // Left to right, in order.
    for (size_t i = 1; i < l.quads.size(); ++i) EXPECT_GT(l.quads[i].x0, l.quads[i - 1].x0);
    EXPECT_EQ(l.quads.back().codepoint, U'…');
}

TEST_F(FontTest, UnknownCharactersAndBrokenUtf8ShowAsQuestionMarks) {
    const GlyphQuad question = font_->layout("?", 20).quads.at(0);
    // In turn: a valid character the font was not baked with, a byte no UTF-8 text contains, a
    // lead byte alone, two bytes of a three-byte sequence, an overlong form of "/", and an encoded
    // surrogate.
    for (const std::string& text : {std::string("漢"), std::string("\xff"), std::string("\xc3"), std::string("\xe2\x80"),
                                   std::string("\xc0\xaf"), std::string("\xed\xa0\x80")}) {
        const TextLayout l = font_->layout(text, 20);
        ASSERT_FALSE(l.quads.empty());
        // The number of question marks per broken sequence is left open; each quad must show the
        // same atlas cell as "?".
        for (const GlyphQuad& q : l.quads) {
            EXPECT_EQ(q.atlasX, question.atlasX);
            EXPECT_EQ(q.atlasY, question.atlasY);
        }
    }
    // A broken byte does not swallow the characters after it.
    EXPECT_EQ(font_->layout("a\xff" "bc", 20).quads.size(), 4u);
}

TEST_F(FontTest, AlignmentPlacesLinesInTheBox) {
    const char* text = "Wide first line\nshort";
    const TextLayout left = font_->layout(text, 20, TextAlign::Left);
    const TextLayout centre = font_->layout(text, 20, TextAlign::Center);
    const TextLayout right = font_->layout(text, 20, TextAlign::Right);
    ASSERT_EQ(centre.lineCount(), 2);
    // With no width given, the box is as wide as the widest line, here the first.
    const float box = centre.boxWidth;
    EXPECT_FLOAT_EQ(box, centre.lineWidths[0]);
    // The quads of the second line start where alignment put it.
    auto firstOfLine2 = [](const TextLayout& l) {
        const float top = l.quads.front().y0;
        // Ten pixels is half the text size: more than small letters start below the W, less than a
        // whole line.
        return *std::find_if(l.quads.begin(), l.quads.end(), [&](const GlyphQuad& q) { return q.y0 > top + 10; });
    };
    const float startLeft = firstOfLine2(left).x0;
    // Measuring from the left-aligned start cancels the letter's own side bearing. In a box of
    // 150, a line of 50 would shift by 50 when centred and by 100 when right-aligned.
    EXPECT_NEAR(firstOfLine2(centre).x0 - startLeft, (box - centre.lineWidths[1]) / 2, 1.0f);
    EXPECT_NEAR(firstOfLine2(right).x0 - startLeft, box - right.lineWidths[1], 1.0f);

    // Centred inside a given width: equal margins.
    const TextLayout inBox = font_->layout("OK", 20, TextAlign::Center, 300);
    EXPECT_FLOAT_EQ(inBox.boxWidth, 300);
    const float leftEdge = inBox.quads.front().x0, rightEdge = inBox.quads.back().x1;
    EXPECT_NEAR(leftEdge, 300 - rightEdge, 2.0f);
}

TEST_F(FontTest, WrapSplitsLinesAtSpaces) {
    const char* text = "Tap the target to shoot, hold to fire in bursts and swipe down to reload";
    const TextLayout one = font_->layout(text, 16);
    EXPECT_EQ(one.lineCount(), 1);
    const TextLayout wrapped = font_->layout(text, 16, TextAlign::Left, 150);
    EXPECT_GT(wrapped.lineCount(), 2);
    for (const float w : wrapped.lineWidths) EXPECT_LE(w, 150);
    EXPECT_LE(wrapped.size.x, 150);
    EXPECT_EQ(wrapped.quads.size(), one.quads.size()) << "no character lost or added";
    // The first line is already in one.size.y, so each further line adds one line height.
    EXPECT_NEAR(wrapped.size.y, one.size.y + (wrapped.lineCount() - 1) * font_->lineHeight(16), 0.01f);
    // Each line starts at the left edge: words moved down whole, the spaces between them dropped.
    const float lineHeight = font_->lineHeight(16);
    int starts = 0;
    // A quad this close to the left edge can only be the first of its line, so the count must
    // equal the number of lines.
    for (const GlyphQuad& q : wrapped.quads)
        if (q.x0 < 3) ++starts;
    EXPECT_EQ(starts, wrapped.lineCount());
    EXPECT_GT(wrapped.quads.back().y0, wrapped.quads.front().y0 + lineHeight);
}

TEST_F(FontTest, WrapBreaksAWordLongerThanTheLine) {
    const TextLayout l = font_->layout("Supercalifragilistic", 20, TextAlign::Left, 60);
    EXPECT_GT(l.lineCount(), 2);
    for (const float w : l.lineWidths) {
        EXPECT_LE(w, 60);
        EXPECT_GT(w, 0);
    }
    // Narrower than a single letter: one letter per line, never an empty line or a hang.
    const TextLayout tiny = font_->layout("abc", 20, TextAlign::Left, 1);
    EXPECT_EQ(tiny.lineCount(), 3);
}

TEST_F(FontTest, NewlinesAndLineSpacingSetTheHeight) {
    const TextLayout one = font_->layout("a", 20);
    const TextLayout three = font_->layout("a\n\nb", 20);
    const TextLayout spaced = font_->layout("a\n\nb", 20, TextAlign::Left, 0, 1.5f);
    EXPECT_EQ(three.lineCount(), 3);
    EXPECT_NEAR(three.size.y - one.size.y, 2 * font_->lineHeight(20), 0.01f);
    // Spacing scales the step between lines, not the first line: two steps of 1.5 make 3 line
    // heights.
    EXPECT_NEAR(spaced.size.y - one.size.y, 3 * font_->lineHeight(20), 0.01f);
    EXPECT_EQ(font_->layout("a\r\nb", 20).lineCount(), 2) << "Windows line ends";
    // A final newline opens an empty last line that is counted.
    EXPECT_EQ(font_->layout("x\n", 20).lineCount(), 2);
}

TEST_F(FontTest, NonsenseSizesGiveNothing) {
    EXPECT_TRUE(font_->layout("abc", 0).quads.empty());
    EXPECT_TRUE(font_->layout("abc", -5).quads.empty());
    EXPECT_TRUE(font_->layout("abc", NAN).quads.empty());
    EXPECT_EQ(font_->layout("abc", 20, TextAlign::Left, NAN).lineCount(), 1) << "a NaN width means no wrapping";
}

}  // namespace
}  // namespace rt
