/*
 * Exercises the RGBA image type, its drawing operations and its PNG reading and writing. Most
 * tests fill an image with a position-dependent pattern, run one operation and compare pixels with
 * a formula or with the untouched source. The PNG tests send images through encodePng and
 * decodePng, then damage encoded bytes at known offsets to show that decoding returns nothing.
 * Only the savePng test writes to disk, in a temporary folder.
 */
#include "runtime/art/image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace rt {
namespace {

// The subfolder is made on demand, and one left by an earlier run is simply used again.
std::filesystem::path tempDir() {
    const char* env = std::getenv("BLASTER_TEST_TMP");
    std::filesystem::path dir = env && *env ? env : testing::TempDir();
    dir /= "image_test";
    std::filesystem::create_directories(dir);
    return dir;
}

// Every pixel different, every alpha level present, so a lossy or swizzled path shows.
Image patterned(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = static_cast<uint8_t>(x * 7 + y);
            p[1] = static_cast<uint8_t>(y * 13 + x * 3);
            p[2] = static_cast<uint8_t>((x ^ y) * 5);
            // Alpha counts the pixels row by row and wraps at 256, so a 16 x 16 image holds each
            // level once and a smaller one only the low levels.
            p[3] = static_cast<uint8_t>(x + y * w);
        }
    }
    return img;
}

TEST(Image, ConstructionFillsAndRejectsBadSizes) {
    const Image img(3, 2, Color::hex(0x336699, 0.5f));
    ASSERT_EQ(img.pixels.size(), 3u * 2 * 4);
    // The last pixel of the image, so the fill must have reached the end of the buffer.
    const uint8_t* p = img.at(2, 1);
    EXPECT_EQ(p[0], 0x33);
    EXPECT_EQ(p[1], 0x66);
    EXPECT_EQ(p[2], 0x99);
    // Half of 255 is 127.5, which rounds up.
    EXPECT_EQ(p[3], 128);
    EXPECT_TRUE(Image(0, 5).empty());
    EXPECT_TRUE(Image(-4, 5).empty());
    // A side of 1048576 is refused, and the image ends up empty.
    EXPECT_TRUE(Image(5, 1 << 20).empty());
}

TEST(Image, PixelAccessOutsideIsHarmless) {
    Image img(2, 2, Color::white());
    img.setPixel(-1, 0, Color::black());
    // In a 2-wide buffer an unchecked (2, 0) would land on (0, 1), the start of the next row. The
    // loop at the end would find such a stray write.
    img.setPixel(2, 0, Color::black());
    img.setPixel(0, 5, Color::black());
    EXPECT_EQ(img.pixel(-1, 0), Color::clear());
    EXPECT_EQ(img.pixel(1, 2), Color::clear());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(img.pixel(x, y), Color::white());
}

TEST(Image, BlitCopiesAndClipsOnEverySide) {
    const Image src = patterned(4, 4);
    struct Case {
        int x, y;
    };
    // Fully inside, then clipped at the top left, at the bottom right and down to one corner
    // pixel, and last two positions where nothing lands.
    for (const Case c : {Case{0, 0}, Case{-2, -1}, Case{3, 4}, Case{-3, 5}, Case{6, 6}, Case{-4, 0}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
        Image dst(6, 6, Color::hex(0x010203, 1));
        dst.blit(src, c.x, c.y);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                // Maps a target pixel back to the source: with the blit at (-2, -1), target (0, 0)
                // shows source (2, 1). The pattern's low alpha must arrive unchanged, so a blit
                // that blended would fail.
                const int sx = x - c.x, sy = y - c.y;
                const bool inside = sx >= 0 && sy >= 0 && sx < 4 && sy < 4;
                const Color expected = inside ? src.pixel(sx, sy) : Color::hex(0x010203, 1);
                ASSERT_EQ(dst.pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(Image, FlipVerticallyReversesRows) {
    // A single row stays as it is, an even height swaps all rows in pairs, and an odd one keeps
    // its middle row.
    for (const int h : {1, 4, 5}) {
        const Image src = patterned(3, h);
        Image img = src;
        img.flipVertically();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(img.pixel(x, y), src.pixel(x, h - 1 - y));
    }
}

TEST(Image, BlendPixelCompositesOver) {
    Image img(2, 1);
    img.setPixel(0, 0, Color::hex(0x0000ff));
    // Half red over opaque blue gives about 128 red and 127 blue, and the alpha stays full.
    img.blendPixel(0, 0, Color::hex(0xff0000, 0.5f));
    img.blendPixel(1, 0, Color::hex(0xff0000), 0.25f);  // onto transparent: colour stays, alpha is coverage
    const uint8_t* a = img.at(0, 0);
    EXPECT_NEAR(a[0], 128, 1);
    EXPECT_EQ(a[1], 0);
    EXPECT_NEAR(a[2], 127, 1);
    EXPECT_EQ(a[3], 255);
    const uint8_t* b = img.at(1, 0);
    EXPECT_EQ(b[0], 255);
    // A quarter of 255 is 63.75.
    EXPECT_NEAR(b[3], 64, 1);
}

TEST(Image, BleedGivesTransparentNeighboursColourButNoAlpha) {
    Image img(7, 1);
    img.setPixel(0, 0, Color::hex(0xff8000));
    // Each pass carries colour one pixel further, so two passes reach columns 1 and 2 and leave
    // column 3 black.
    bleedColorIntoTransparent(img, 2);
    EXPECT_EQ(img.at(1, 0)[0], 255);
    EXPECT_EQ(img.at(2, 0)[1], 128);
    EXPECT_EQ(img.at(1, 0)[3], 0);
    EXPECT_EQ(img.at(2, 0)[3], 0);
    EXPECT_EQ(img.at(3, 0)[0], 0) << "only two passes were asked for";
    EXPECT_EQ(img.pixel(0, 0), Color::hex(0xff8000));
}

TEST(Image, PngRoundTripIsExactAtEveryCompression) {
    // The level may change the size of the file but not the pixels, even for the extreme 0 and 42.
    for (int level : {png_compression::usual, png_compression::fast, 0, 42}) {
        for (const auto& [w, h] : {std::pair{1, 1}, std::pair{16, 16}, std::pair{37, 5}}) {
            const Image src = patterned(w, h);
            const std::vector<uint8_t> png = encodePng(src, level);
            ASSERT_FALSE(png.empty()) << level;
            const auto back = decodePng(png);
            ASSERT_TRUE(back.has_value()) << level;
            EXPECT_EQ(back->width, w);
            EXPECT_EQ(back->height, h);
            EXPECT_EQ(back->pixels, src.pixels) << level;
        }
    }
    // The level is this call's alone: the next plain call compresses as usual again.
    const Image big = patterned(64, 64);
    // The order counts: the uncompressed call stands between two plain ones, whose sizes must
    // agree.
    const size_t usualSize = encodePng(big).size();
    EXPECT_GT(encodePng(big, 0).size(), usualSize);
    EXPECT_EQ(encodePng(big).size(), usualSize);
}

TEST(Image, EncodingNothingFails) {
    EXPECT_TRUE(encodePng(Image()).empty());
    Image broken(2, 2);
    // A 2 x 2 image needs 16 bytes, so an encoder trusting width and height would read past the
    // end.
    broken.pixels.resize(3);  // does not match its size
    EXPECT_TRUE(encodePng(broken).empty());
}

TEST(Image, DecodingGarbageReturnsNothing) {
    const std::vector<uint8_t> good = encodePng(patterned(20, 20));
    std::vector<uint8_t> noise(500);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 31 + 7);
    std::vector<uint8_t> corrupted = good;
    // The 8-byte signature and the 25-byte IHDR chunk end at byte 33, so the header still reads
    // well and the damage has to be noticed later. XOR with a nonzero value changes each byte it
    // touches.
    for (size_t i = 40; i < corrupted.size(); ++i) corrupted[i] ^= 0x5a;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"noise", noise},
        {"signature only", std::vector<uint8_t>(good.begin(), good.begin() + 8)},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 33)},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"corrupted data", corrupted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decodePng(c.bytes).has_value());
    }
}

TEST(Image, SavePngWritesAReadableFileAndReportsFailure) {
    const Image src = patterned(9, 4);
    const auto path = tempDir() / "saved.png";
    ASSERT_TRUE(savePng(src, path.string()));
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first argument keep the line from being parsed as a
    // function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto back = decodePng(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->pixels, src.pixels);

    // A missing folder is not created on the way; the save fails.
    EXPECT_FALSE(savePng(src, (tempDir() / "no_such_dir" / "x.png").string()));
    EXPECT_FALSE(savePng(Image(), (tempDir() / "empty.png").string()));
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// A valid PNG whose header is made to declare another size (stb reads no checksums).
std::vector<uint8_t> declaring(int width, int height) {
    std::vector<uint8_t> png = encodePng(patterned(8, 8));
    auto put = [&](size_t at, uint32_t v) {
        // PNG stores numbers with the high byte first, so 1024 becomes 0, 0, 4, 0.
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    // Offset 16 is the 8-byte signature plus the chunk's length and type, 4 bytes each.
    put(16, static_cast<uint32_t>(width));  // IHDR's width and height follow the signature
    put(20, static_cast<uint32_t>(height));
    return png;
}

std::vector<uint8_t> tinyBmp() {
    // A 14-byte file header and a 40-byte info header, then one 32-bit pixel. BMP numbers are
    // little-endian and these are all below 256, so setting the low byte is enough.
    std::vector<uint8_t> bmp(54 + 4, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[2] = static_cast<uint8_t>(bmp.size());
    bmp[10] = 54;
    bmp[14] = 40;
    bmp[18] = 1;  // 1x1
    bmp[22] = 1;
    bmp[26] = 1;
    bmp[28] = 32;
    return bmp;
}

// What a file declares is checked before a byte is decoded, and only PNG is taken.
TEST(Image, DecodingRefusesOtherFormatsAndSizesItWasNotAskedFor) {
    // At four bytes a pixel, 16384 x 16384 would take 1 GiB and 9000 x 9000 324 MB, from a file
    // holding 8 x 8 pixels. The 1024 case passes the size comparison, so there the lack of data
    // must make it fail.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        int width, height;  // what the reader expects; 0: any
        bool decodes;
    } cases[] = {
        {"a plain PNG", encodePng(patterned(8, 8)), 0, 0, true},
        {"the size asked for", encodePng(patterned(8, 8)), 8, 8, true},
        {"another size than asked", encodePng(patterned(8, 8)), 16, 16, false},
        {"a BMP", tinyBmp(), 0, 0, false},
        {"a small PNG declaring 16384 x 16384", declaring(16384, 16384), 0, 0, false},
        {"a small PNG declaring 9000 x 9000", declaring(9000, 9000), 0, 0, false},
        {"declaring the size asked for, then cut short", declaring(1024, 1024), 1024, 1024, false},
        // The decoder would make room for the claimed 2 GB before finding the bytes missing.
        {"a chunk claiming 2 GB", [] {
             std::vector<uint8_t> png = encodePng(patterned(8, 8));
             const uint8_t huge[4] = {0x7f, 0xff, 0xff, 0xff};
             // A chunk starts with its length, so these four bytes claim 2147483647 bytes of data.
             std::copy(std::begin(huge), std::end(huge), png.begin() + 33);  // the chunk after IHDR
             return png;
         }(), 8, 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodePng(c.bytes, c.width, c.height).has_value(), c.decodes);
    }
}

}  // namespace
}  // namespace rt
