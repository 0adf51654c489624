/*
 * Packs generated sprites with AtlasBuilder and checks the pages, regions and UVs that come out.
 * The sprites carry their id and position in their pixel bytes, so a pixel read back from a page
 * can be traced to its sprite. Tests with many sprites give each one its list index as id and pass
 * the atlas to a shared checker for page sizes, bounds, pixels and spacing. The others pin single
 * rules such as trimming, extrusion, page growth, refused input and repeatable builds.
 */
#include "runtime/art/atlas_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {
namespace {

// An opaque sprite whose every pixel tells which sprite and which position it came from.
Image tagged(int id, int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.at(x, y);
            // Each tag is one byte, so ids and coordinates are distinct up to 255; mixedSprites
            // stays below that with ids to 41 and sides to 200.
            p[0] = static_cast<uint8_t>(id);
            p[1] = static_cast<uint8_t>(x);
            p[2] = static_cast<uint8_t>(y);
            p[3] = 255;
        }
    }
    return img;
}

struct Sprite {
    std::string name;
    int w, h;
};

std::vector<Sprite> mixedSprites() {
    std::vector<Sprite> s;
    // Long strips, a single pixel and two equal squares that give the packer a tie. The longest
    // side, 200, still fits a 256 page with a border of 2 on each side: 204.
    const int sizes[][2] = {{120, 40}, {64, 64}, {10, 200}, {33, 17}, {1, 1}, {90, 90}, {200, 12},
                            {45, 70}, {16, 16}, {16, 16}, {77, 31}, {5, 120}};
    for (int i = 0; i < 12; ++i) s.push_back({"sprite" + std::to_string(i), sizes[i][0], sizes[i][1]});
    // The remainders have periods 7 and 5, so the 30 sizes all differ: widths run from 8 to 26,
    // heights from 6 to 22.
    for (int i = 0; i < 30; ++i) s.push_back({"small" + std::to_string(i), 8 + i % 7 * 3, 6 + i % 5 * 4});
    return s;
}

// v & (v - 1) clears the lowest set bit, leaving zero when there was just one: 64 & 63 is 0, but
// 96 & 95 is 64. Zero would pass that test, hence v > 0.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Expects sprites[i] to have been added under its name as tagged(i, w, h), since the pixel check
// rebuilds it that way. A failed ASSERT here returns from this helper, not from the calling test.
void expectPacked(const Atlas& atlas, const std::vector<Sprite>& sprites, const AtlasSettings& settings) {
    ASSERT_EQ(atlas.regions.size(), sprites.size());
    for (const Image& page : atlas.pages) {
        // Trimmed pages are cut to their contents, so they may have any size up to the limit.
        if (!settings.trimPages) {
            EXPECT_TRUE(isPowerOfTwo(page.width)) << page.width;
            EXPECT_TRUE(isPowerOfTwo(page.height)) << page.height;
        }
        EXPECT_LE(page.width, settings.maxPageSize);
        EXPECT_LE(page.height, settings.maxPageSize);
    }
    std::vector<const AtlasRegion*> regions;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const AtlasRegion* r = atlas.find(sprites[i].name);
        // The null and page range checks must be fatal, because the lines below dereference the
        // region and index the pages with it.
        ASSERT_NE(r, nullptr) << sprites[i].name;
        ASSERT_GE(r->page, 0);
        ASSERT_LT(static_cast<size_t>(r->page), atlas.pages.size());
        const Image& page = atlas.pages[static_cast<size_t>(r->page)];
        EXPECT_EQ(r->width, sprites[i].w);
        EXPECT_EQ(r->height, sprites[i].h);
        // The whole sprite plus its extruded border lies on the page.
        EXPECT_GE(r->x - settings.extrude, 0);
        EXPECT_GE(r->y - settings.extrude, 0);
        // x and y name the sprite's own corner, with the border outside it: at extrude 2, a sprite
        // 10 wide covers columns x - 2 to x + 11.
        EXPECT_LE(r->x + r->width + settings.extrude, page.width);
        EXPECT_LE(r->y + r->height + settings.extrude, page.height);
        // UVs: the same rectangle over the page size, v down from row 0.
        EXPECT_FLOAT_EQ(r->u0, static_cast<float>(r->x) / page.width);
        EXPECT_FLOAT_EQ(r->v0, static_cast<float>(r->y) / page.height);
        EXPECT_FLOAT_EQ(r->u1, static_cast<float>(r->x + r->width) / page.width);
        EXPECT_FLOAT_EQ(r->v1, static_cast<float>(r->y + r->height) / page.height);
        EXPECT_LT(r->v0, r->v1);
        // Every pixel is the sprite's own.
        const Image expected = tagged(static_cast<int>(i), sprites[i].w, sprites[i].h);
        for (int y = 0; y < r->height; ++y)
            for (int x = 0; x < r->width; ++x)
                ASSERT_EQ(page.pixel(r->x + x, r->y + y), expected.pixel(x, y)) << sprites[i].name << " " << x << "," << y;
        regions.push_back(r);
    }
    // Extruded borders never overlap, and keep the padding between them.
    const int grow = settings.extrude, gap = settings.padding;
    for (size_t i = 0; i < regions.size(); ++i) {
        for (size_t j = i + 1; j < regions.size(); ++j) {
            const AtlasRegion& a = *regions[i];
            const AtlasRegion& b = *regions[j];
            if (a.page != b.page) continue;
            // Two rectangles are apart if one ends before the other starts on either axis, so one
            // true term is enough. With extrude 2 and padding 3, a sprite at x 2 and 10 wide needs
            // 2 + 10 + 2 + 3 = 17 <= b.x - 2, so a neighbour to its right starts at 19 or later.
            const bool apart = a.x + a.width + grow + gap <= b.x - grow || b.x + b.width + grow + gap <= a.x - grow ||
                               a.y + a.height + grow + gap <= b.y - grow || b.y + b.height + grow + gap <= a.y - grow;
            EXPECT_TRUE(apart) << sprites[i].name << " and " << sprites[j].name;
        }
    }
}

TEST(AtlasBuilder, PacksSpritesWithoutOverlapAndKeepsTheirPixels) {
    const std::vector<Sprite> sprites = mixedSprites();
    // The defaults, then no spacing at all, where sprites may touch, then a small page with both
    // padding and border.
    for (const AtlasSettings settings : {AtlasSettings{}, AtlasSettings{512, 0, 0, false}, AtlasSettings{256, 3, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "padding " << settings.padding << " extrude " << settings.extrude);
        AtlasBuilder builder(settings);
        for (size_t i = 0; i < sprites.size(); ++i)
            ASSERT_TRUE(builder.add(sprites[i].name, tagged(static_cast<int>(i), sprites[i].w, sprites[i].h)));
        const Atlas atlas = builder.build();
        expectPacked(atlas, sprites, settings);
    }
}

// The extent of a page's sprites with their borders: where a page cut to them would end.
std::pair<int, int> usedExtent(const Atlas& atlas, int page, int extrude) {
    // Edges are exclusive: a sprite at x 1, 10 wide with border 1, gives 12, which is also the
    // page width in columns. Padding is left out, and a page with no region gives 0 x 0.
    int right = 0, bottom = 0;
    for (const auto& [name, r] : atlas.regions) {
        if (r.page != page) continue;
        right = std::max(right, r.x + r.width + extrude);
        bottom = std::max(bottom, r.y + r.height + extrude);
    }
    return {right, bottom};
}

// Cut pages keep the power-of-two page's layout; tight ones may move sprites, for a smaller page.
TEST(AtlasBuilder, CutPagesEndAtTheirLastSprite) {
    const std::vector<Sprite> sprites = mixedSprites();
    for (const bool tight : {false, true}) {
        for (const int maxPage : {2048, 256}) {  // pages roomier than the sprites need, then snug ones
            SCOPED_TRACE(testing::Message() << (tight ? "tight" : "cut") << " pages of at most " << maxPage);
            AtlasSettings whole{maxPage, 2, 1, true};
            AtlasSettings trimmed = whole;
            trimmed.trimPages = true;
            trimmed.tightWidth = tight;
            AtlasBuilder a(whole), b(trimmed);
            for (size_t i = 0; i < sprites.size(); ++i) {
                a.add(sprites[i].name, tagged(static_cast<int>(i), sprites[i].w, sprites[i].h));
                b.add(sprites[i].name, tagged(static_cast<int>(i), sprites[i].w, sprites[i].h));
            }
            const Atlas full = a.build();
            const Atlas cut = b.build();
            expectPacked(cut, sprites, trimmed);
            ASSERT_EQ(cut.pages.size(), full.pages.size());
            // Three totals: the power-of-two pages, the trimmed pages, and what the first would
            // measure if merely cut at their last sprite.
            int64_t fullArea = 0, cutArea = 0, fullCutArea = 0;
            for (size_t p = 0; p < cut.pages.size(); ++p) {
                fullArea += int64_t(full.pages[p].width) * full.pages[p].height;
                cutArea += int64_t(cut.pages[p].width) * cut.pages[p].height;
                const auto [fullRight, fullBottom] = usedExtent(full, static_cast<int>(p), whole.extrude);
                fullCutArea += int64_t(fullRight) * fullBottom;
                // No empty column or row is left past the last sprite's border.
                const auto [right, bottom] = usedExtent(cut, static_cast<int>(p), trimmed.extrude);
                EXPECT_EQ(cut.pages[p].width, right);
                EXPECT_EQ(cut.pages[p].height, bottom);
            }
            EXPECT_LT(cutArea, fullArea);
            // Plain cutting gives equal areas here, while a tight layout that moved sprites must
            // not come out larger.
            EXPECT_LE(cutArea, fullCutArea);
            if (tight) continue;
            for (const auto& [name, r] : cut.regions) {
                const AtlasRegion& before = *full.find(name);
                EXPECT_EQ(r.page, before.page) << name;
                EXPECT_EQ(r.x, before.x) << name;
                EXPECT_EQ(r.y, before.y) << name;
            }
        }
    }
}

TEST(AtlasBuilder, ARowOfSquaresPacksIntoOneStripWhenPagesAreTight) {
    // With no padding or border, the page area can equal the sprites' own 50000 pixels. Five equal
    // squares fill a rectangle exactly only in a single line, and the area check accepts it lying
    // or standing.
    AtlasBuilder builder(
        {.maxPageSize = 1024, .padding = 0, .extrude = 0, .bleedColor = false, .trimPages = true, .tightWidth = true});
    for (int i = 0; i < 5; ++i) builder.add("square" + std::to_string(i), tagged(i, 100, 100));
    const Atlas atlas = builder.build();
    ASSERT_EQ(atlas.pages.size(), 1u);
    // A power-of-two page would cut to 200 x 300 or 300 x 200; nothing is wasted in one strip.
    EXPECT_EQ(int64_t(atlas.pages[0].width) * atlas.pages[0].height, 5 * 100 * 100);
}

// A picture with a small opaque block in a wide transparent frame.
Image framedBlock() {
    // The block covers columns 4 to 6 and rows 3 to 4, off centre across, so swapped left and
    // right margins would show.
    Image image(10, 8, Color::clear());
    for (int y = 3; y < 5; ++y)
        for (int x = 4; x < 7; ++x) image.setPixel(x, y, Color{1, 0, 0, 1});
    return image;
}

TEST(AtlasBuilder, TrimmingTransparentBordersKeepsOnePixelAndTellsWhereThePartSits) {
    AtlasBuilder builder({.bleedColor = false});
    builder.add("trimmed", framedBlock(), SpriteCut::TrimTransparent);
    builder.add("whole", framedBlock());
    builder.add("empty", Image(6, 5, Color::clear()), SpriteCut::TrimTransparent);
    const Atlas atlas = builder.build();

    const AtlasRegion& trimmed = *atlas.find("trimmed");
    EXPECT_EQ(trimmed.width, 5);  // the 3 x 2 block and a clear pixel on each side
    EXPECT_EQ(trimmed.height, 4);
    // One clear pixel is kept before the block, which starts at column 4 and row 3, so the part
    // begins at 3, 2 of the source.
    EXPECT_EQ(trimmed.sourceX, 3);
    EXPECT_EQ(trimmed.sourceY, 2);
    EXPECT_EQ(trimmed.sourceWidth, 10);
    EXPECT_EQ(trimmed.sourceHeight, 8);
    const Image& page = atlas.pages[static_cast<size_t>(trimmed.page)];
    EXPECT_EQ(page.pixel(trimmed.x + 1, trimmed.y + 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(page.pixel(trimmed.x, trimmed.y).a, 0.0f);

    const AtlasRegion& whole = *atlas.find("whole");
    EXPECT_EQ(whole.width, 10);
    EXPECT_EQ(whole.sourceX, 0);
    EXPECT_EQ(whole.sourceWidth, 10);
    // Nothing shows: nothing to cut by, so it stays whole.
    const AtlasRegion& empty = *atlas.find("empty");
    EXPECT_EQ(empty.width, 6);
    EXPECT_EQ(empty.height, 5);
}

TEST(AtlasBuilder, ExtrusionRepeatsTheBorderPixels) {
    AtlasSettings settings;
    settings.extrude = 2;
    AtlasBuilder builder(settings);
    builder.add("a", tagged(1, 5, 4));
    builder.add("b", tagged(2, 3, 7));
    const Atlas atlas = builder.build();
    for (const char* name : {"a", "b"}) {
        const AtlasRegion& r = *atlas.find(name);
        const Image& page = atlas.pages[static_cast<size_t>(r.page)];
        // d counts outward from the edge, 1 beside the sprite and 2 at the rim of the border.
        // Tagged pixels differ by position, so equality shows that the copy came from the same row
        // or column.
        for (int d = 1; d <= 2; ++d) {
            EXPECT_EQ(page.pixel(r.x - d, r.y + 1), page.pixel(r.x, r.y + 1));
            EXPECT_EQ(page.pixel(r.x + r.width - 1 + d, r.y + 2), page.pixel(r.x + r.width - 1, r.y + 2));
            EXPECT_EQ(page.pixel(r.x + 1, r.y - d), page.pixel(r.x + 1, r.y));
            EXPECT_EQ(page.pixel(r.x + 2, r.y + r.height - 1 + d), page.pixel(r.x + 2, r.y + r.height - 1));
            EXPECT_EQ(page.pixel(r.x - d, r.y - d), page.pixel(r.x, r.y)) << "corner";
        }
    }
}

TEST(AtlasBuilder, ChoosesTheSmallestPageThatFits) {
    AtlasBuilder builder;
    builder.add("dot", tagged(0, 10, 10));
    Atlas atlas = builder.build();
    ASSERT_EQ(atlas.pages.size(), 1u);
    EXPECT_EQ(atlas.pages[0].width, 64);
    EXPECT_EQ(atlas.pages[0].height, 64);

    // The builder can be added to after a build. 100 columns no longer fit 64, so the width
    // doubles, while the height can stay at 64.
    builder.add("wide", tagged(1, 100, 20));
    atlas = builder.build();
    ASSERT_EQ(atlas.pages.size(), 1u);
    EXPECT_EQ(atlas.pages[0].width, 128);
    EXPECT_EQ(atlas.pages[0].height, 64);
}

TEST(AtlasBuilder, SpillsOntoMorePagesWhenOneIsNotEnough) {
    AtlasSettings settings;
    settings.maxPageSize = 128;
    AtlasBuilder builder(settings);
    std::vector<Sprite> sprites;
    // Two tiles fit along a 128 side, so a page holds four at most and ten tiles need 10 / 4,
    // rounded up to 3 pages.
    for (int i = 0; i < 10; ++i) sprites.push_back({"tile" + std::to_string(i), 60, 60});
    for (size_t i = 0; i < sprites.size(); ++i) ASSERT_TRUE(builder.add(sprites[i].name, tagged(int(i), 60, 60)));
    const Atlas atlas = builder.build();
    EXPECT_GE(atlas.pages.size(), 3u);  // four 64-pixel cells per 128 page at most
    expectPacked(atlas, sprites, settings);
}

TEST(AtlasBuilder, RefusesBadSprites) {
    AtlasSettings settings;
    settings.maxPageSize = 64;
    AtlasBuilder builder(settings);
    EXPECT_TRUE(builder.add("a", tagged(0, 4, 4)));
    EXPECT_FALSE(builder.add("a", tagged(1, 8, 8))) << "duplicate name";
    EXPECT_FALSE(builder.add("empty", Image()));
    EXPECT_FALSE(builder.add("huge", tagged(2, 63, 10))) << "63 + 2 border > 64";
    EXPECT_TRUE(builder.add("fits", tagged(3, 62, 62)));
    EXPECT_EQ(builder.size(), 2u);
    const Atlas atlas = builder.build();
    EXPECT_EQ(atlas.find("huge"), nullptr);
    EXPECT_EQ(atlas.find("nothing"), nullptr);
    ASSERT_NE(atlas.find("a"), nullptr);
    EXPECT_EQ(atlas.pages[static_cast<size_t>(atlas.find("a")->page)].pixel(atlas.find("a")->x, atlas.find("a")->y),
              tagged(0, 4, 4).pixel(0, 0)) << "the first 'a' was kept";
}

TEST(AtlasBuilder, BadMaxPageSizeFallsBackToAPowerOfTwo) {
    AtlasSettings settings;
    settings.maxPageSize = 300;
    AtlasBuilder builder(settings);
    EXPECT_TRUE(builder.add("big", tagged(0, 250, 250))) << "fits 256";
    // 260 would fit 300 and 512 but not 256, so the refusal shows that the limit is rounded down.
    EXPECT_FALSE(builder.add("bigger", tagged(1, 260, 10)));
    const Atlas atlas = builder.build();
    ASSERT_EQ(atlas.pages.size(), 1u);
    EXPECT_EQ(atlas.pages[0].width, 256);
}

TEST(AtlasBuilder, BleedsColourIntoTransparentEdges) {
    Image sprite(6, 6);
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x) sprite.setPixel(x, y, Color::hex(0x20c040));
    for (const bool bleed : {true, false}) {
        AtlasSettings settings;
        settings.bleedColor = bleed;
        AtlasBuilder builder(settings);
        builder.add("s", sprite);
        const Atlas atlas = builder.build();
        const AtlasRegion& r = *atlas.find("s");
        // One column left of the opaque block, which starts at 2, 2: bleeding gives this pixel the
        // block's green byte, 0xc0, but must leave its alpha at 0.
        const uint8_t* p = atlas.pages[0].at(r.x + 1, r.y + 2);
        EXPECT_EQ(p[3], 0);
        EXPECT_EQ(p[1], bleed ? 0xc0 : 0);
    }
}

TEST(AtlasBuilder, BuildingTwiceGivesTheSameAtlas) {
    AtlasBuilder builder;
    const std::vector<Sprite> sprites = mixedSprites();
    for (size_t i = 0; i < sprites.size(); ++i) builder.add(sprites[i].name, tagged(int(i), sprites[i].w, sprites[i].h));
    // build must leave the added sprites in place, or the second atlas would be short of them.
    const Atlas a = builder.build(), b = builder.build();
    ASSERT_EQ(a.pages.size(), b.pages.size());
    for (size_t i = 0; i < a.pages.size(); ++i) EXPECT_EQ(a.pages[i].pixels, b.pages[i].pixels);
}

}  // namespace
}  // namespace rt
