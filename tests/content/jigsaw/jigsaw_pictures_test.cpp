#include "content/jigsaw/jigsaw_pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/log.h"

namespace {

namespace pictures = content::jigsaw_pictures;

constexpr int gridCells = 8;  // the detail check looks at the picture as gridCells x gridCells

struct Warnings {
    Warnings() : id(rt::addLogSink([this](rt::LogLevel level, std::string_view) { count += level == rt::LogLevel::Warning; })) {}
    ~Warnings() { rt::removeLogSink(id); }
    int count = 0;
    int id;
};

struct CellStats {
    double mean[3] = {0, 0, 0};
    double spread = 0;  // summed standard deviation of the three channels, 0..255 levels
};

// Mean colour and spread of every cell of a gridCells x gridCells grid over the image.
std::vector<CellStats> cellStats(const rt::Image& image) {
    std::vector<CellStats> cells(gridCells * gridCells);
    const int cw = image.width / gridCells, ch = image.height / gridCells;
    for (int cy = 0; cy < gridCells; ++cy) {
        for (int cx = 0; cx < gridCells; ++cx) {
            double sum[3] = {0, 0, 0}, squares[3] = {0, 0, 0};
            for (int y = cy * ch; y < (cy + 1) * ch; ++y) {
                for (int x = cx * cw; x < (cx + 1) * cw; ++x) {
                    const uint8_t* p = image.at(x, y);
                    for (int k = 0; k < 3; ++k) {
                        sum[k] += p[k];
                        squares[k] += static_cast<double>(p[k]) * p[k];
                    }
                }
            }
            CellStats& cell = cells[cy * gridCells + cx];
            const double n = static_cast<double>(cw) * ch;
            for (int k = 0; k < 3; ++k) {
                cell.mean[k] = sum[k] / n;
                cell.spread += std::sqrt(std::max(0.0, squares[k] / n - cell.mean[k] * cell.mean[k]));
            }
        }
    }
    return cells;
}

double colourDistance(const CellStats& a, const CellStats& b) {
    return std::fabs(a.mean[0] - b.mean[0]) + std::fabs(a.mean[1] - b.mean[1]) + std::fabs(a.mean[2] - b.mean[2]);
}

// A puzzle piece can only be placed by looking if its patch of picture is unlike its neighbours':
// no cell may be (nearly) one flat colour, and almost every cell must differ in colour from the
// cells beside and below it. Returns what is wrong, or nothing.
std::string detailProblems(const rt::Image& image) {
    constexpr double minSpread = 5;       // levels; a flat or barely shaded cell is below this
    constexpr double minDistance = 4;     // levels, summed over R, G and B
    constexpr double minDistinctShare = 0.9;
    const std::vector<CellStats> cells = cellStats(image);
    std::string problems;
    int pairs = 0, distinct = 0;
    for (int cy = 0; cy < gridCells; ++cy) {
        for (int cx = 0; cx < gridCells; ++cx) {
            const CellStats& cell = cells[cy * gridCells + cx];
            if (cell.spread < minSpread) {
                problems += "cell (" + std::to_string(cx) + "," + std::to_string(cy) + ") is flat; ";
            }
            if (cx + 1 < gridCells) {
                ++pairs;
                distinct += colourDistance(cell, cells[cy * gridCells + cx + 1]) >= minDistance;
            }
            if (cy + 1 < gridCells) {
                ++pairs;
                distinct += colourDistance(cell, cells[(cy + 1) * gridCells + cx]) >= minDistance;
            }
        }
    }
    if (distinct < minDistinctShare * pairs) {
        problems += std::to_string(pairs - distinct) + " of " + std::to_string(pairs) + " neighbouring cells look alike; ";
    }
    return problems;
}

double meanAbsoluteDifference(const rt::Image& a, const rt::Image& b) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        for (int k = 0; k < 3; ++k) sum += std::abs(static_cast<int>(a.pixels[i + k]) - static_cast<int>(b.pixels[i + k]));
        n += 3;
    }
    return n ? sum / static_cast<double>(n) : 0;
}

rt::Image boxShrink(const rt::Image& src, int factor) {
    rt::Image out(src.width / factor, src.height / factor);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    for (int k = 0; k < 4; ++k) sum[k] += src.at(x * factor + dx, y * factor + dy)[k];
            for (int k = 0; k < 4; ++k) out.at(x, y)[k] = static_cast<uint8_t>(sum[k] / (factor * factor));
        }
    }
    return out;
}

// Every picture painted once at the sizes the checks use; painting is the slow part under the
// sanitizers, so the suite shares them.
class JigsawPictures : public ::testing::Test {
protected:
    static constexpr int small = 64;
    static constexpr int detailed = 128;

    static void SetUpTestSuite() {
        smallSet = new std::vector<rt::Image>();
        detailedSet = new std::vector<rt::Image>();
        for (int i = 0; i < pictures::count; ++i) {
            smallSet->push_back(pictures::paint(i, small));
            detailedSet->push_back(pictures::paint(i, detailed));
        }
    }
    static void TearDownTestSuite() {
        delete smallSet;
        delete detailedSet;
        smallSet = detailedSet = nullptr;
    }

    static std::vector<rt::Image>* smallSet;
    static std::vector<rt::Image>* detailedSet;
};

std::vector<rt::Image>* JigsawPictures::smallSet = nullptr;
std::vector<rt::Image>* JigsawPictures::detailedSet = nullptr;

TEST_F(JigsawPictures, EveryPictureIsAnOpaqueSquareOfTheAskedSize) {
    for (int i = 0; i < pictures::count; ++i) {
        for (const rt::Image* image : {&(*smallSet)[i], &(*detailedSet)[i]}) {
            const int size = image == &(*smallSet)[i] ? small : detailed;
            ASSERT_EQ(image->width, size) << "picture " << i;
            ASSERT_EQ(image->height, size) << "picture " << i;
            ASSERT_EQ(image->pixels.size(), static_cast<size_t>(size) * size * 4) << "picture " << i;
            int transparent = 0;
            for (size_t p = 3; p < image->pixels.size(); p += 4) transparent += image->pixels[p] != 255;
            EXPECT_EQ(transparent, 0) << "picture " << i;
        }
    }
}

TEST_F(JigsawPictures, PaintingTheSamePictureAgainGivesTheSamePixels) {
    for (int i = 0; i < pictures::count; ++i) {
        EXPECT_EQ(pictures::paint(i, small).pixels, (*smallSet)[i].pixels) << "picture " << i << " is not deterministic";
    }
}

TEST_F(JigsawPictures, PicturesDifferFromOneAnother) {
    // Levels per channel, averaged over the picture: far above what a tint or a shift would give.
    constexpr double minDifference = 25;
    for (int a = 0; a < pictures::count; ++a) {
        for (int b = a + 1; b < pictures::count; ++b) {
            EXPECT_GT(meanAbsoluteDifference((*smallSet)[a], (*smallSet)[b]), minDifference)
                << "pictures " << a << " and " << b << " look too much alike";
        }
    }
}

TEST_F(JigsawPictures, EveryRegionOfEveryPictureHasItsOwnLook) {
    for (int i = 0; i < pictures::count; ++i) {
        EXPECT_EQ(detailProblems((*detailedSet)[i]), "") << "picture " << i << " (" << pictures::title(i) << ")";
    }
}

TEST_F(JigsawPictures, TheDetailCheckCatchesFlatAndBarelyShadedPictures) {
    rt::Image flat(detailed, detailed, rt::Color::hex(0x3a86ff));
    EXPECT_NE(detailProblems(flat), "");
    // A plain top-to-bottom gradient: no cell is flat, but side by side the cells match.
    rt::Image gradient(detailed, detailed);
    for (int y = 0; y < detailed; ++y)
        for (int x = 0; x < detailed; ++x) gradient.setPixel(x, y, rt::Color{0.2f, 0.4f, static_cast<float>(y) / detailed, 1});
    EXPECT_NE(detailProblems(gradient), "");
    // One picture with a flat square pasted over a corner.
    rt::Image patched = (*detailedSet)[0];
    patched.blit(rt::Image(detailed / 4, detailed / 4, rt::Color::hex(0x808080)), 0, 0);
    EXPECT_NE(detailProblems(patched), "");
}

TEST_F(JigsawPictures, APictureLooksTheSameAtAnySize) {
    // Painters work in units of the picture, not pixels: a picture shrunk from 128 px matches the
    // same picture painted at 64 px, apart from anti-aliasing and thin lines.
    constexpr double maxDifference = 12;  // levels per channel, averaged
    for (int i = 0; i < pictures::count; ++i) {
        EXPECT_LT(meanAbsoluteDifference(boxShrink((*detailedSet)[i], 2), (*smallSet)[i]), maxDifference) << "picture " << i;
    }
}

TEST_F(JigsawPictures, EveryPictureHasItsOwnShortTitle) {
    std::set<std::string> seen;
    for (int i = 0; i < pictures::count; ++i) {
        const std::string title(pictures::title(i));
        EXPECT_FALSE(title.empty()) << "picture " << i;
        EXPECT_LE(title.size(), 20u) << title;
        EXPECT_TRUE(seen.insert(title).second) << "two pictures are called " << title;
    }
}

TEST(JigsawPicturesInput, IndicesOutOfRangeAndUnusableSizesGiveEmptyImagesWithAWarning) {
    struct Case {
        int index, size;
    };
    for (const Case& c : {Case{-1, 64}, Case{pictures::count, 64}, Case{1000, 64}, Case{0, 0}, Case{3, -5}}) {
        Warnings warnings;
        const rt::Image image = pictures::paint(c.index, c.size);
        EXPECT_TRUE(image.empty()) << c.index << " at " << c.size;
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_EQ(warnings.count, 1) << c.index << " at " << c.size;
    }
    EXPECT_TRUE(pictures::title(-1).empty());
    EXPECT_TRUE(pictures::title(pictures::count).empty());
}

TEST(JigsawPicturesInput, TinySizesStillPaintEveryPicture) {
    for (int size : {1, 2, 7}) {
        for (int i = 0; i < pictures::count; ++i) {
            const rt::Image image = pictures::paint(i, size);
            ASSERT_EQ(image.width, size);
            ASSERT_EQ(image.height, size);
            EXPECT_EQ(image.pixels[3], 255);
        }
    }
}

}  // namespace
