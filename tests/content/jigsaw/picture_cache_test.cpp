/*
 * Runs PictureCache against real folders and tells its three sources of a picture apart:
 * paintCount() shows painting, onDisk() shows the file, and an unchanged image address shows a hit
 * in memory. The fixture gives each test a folder of its own, and a second cache on the same
 * folder plays the part of a later run of the game. Tests that plant a bad file first ask a probe
 * cache for the path, then start a fresh cache on it. Expected pixels come straight from
 * pictures::paint, which gives the same pixels each time and does not add to any cache's
 * paintCount().
 */
#include "content/jigsaw/picture_cache.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "content/jigsaw/jigsaw_pictures.h"
#include "runtime/core/log.h"

namespace {

namespace fs = std::filesystem;
using content::PictureCache;
namespace pictures = content::jigsaw_pictures;

constexpr int size = 32;  // pixels: small, the painting is what costs under the sanitizers

// Collects the text of warnings logged while it is in scope. The sink captures `this`, so the
// object has to stay where it was built until the destructor removes the sink.
struct Warnings {
    Warnings()
        : id(rt::addLogSink([this](rt::LogLevel level, std::string_view text) {
              if (level == rt::LogLevel::Warning) lines.emplace_back(text);
          })) {}
    ~Warnings() { rt::removeLogSink(id); }
    bool mention(const std::string& what) const {
        for (const std::string& line : lines)
            if (line.find(what) != std::string::npos) return true;
        return false;
    }
    // Declared before `id` because members are built in this order: the sink registered by `id`
    // may append here as soon as it exists.
    std::vector<std::string> lines;
    int id;
};

// Makes missing parent folders and replaces what an existing file held; an empty vector leaves a
// file of zero bytes.
void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("BLASTER_TEST_TMP");
        folder = root && *root ? fs::path(root) : fs::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name makes a leftover folder easy to place, and the random number keeps runs
        // going on at the same time out of each other's files.
        folder /= std::string("picture-cache-") + info->name() + "-" + std::to_string(std::random_device{}());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Builds on cacheFolder() so that tests need not repeat how the cache names its subfolder. It
    // is for caches with a folder: an empty one would give a path relative to the working
    // directory.
    fs::path picturePath(const PictureCache& cache, const char* name) const { return fs::path(cache.cacheFolder()) / name; }

    fs::path folder;
};

TEST_F(PictureCacheTest, WithoutAFolderPicturesArePaintedOnceAndKeptInMemory) {
    PictureCache cache("", size);
    const rt::Image& first = cache.picture(7);
    EXPECT_EQ(first.pixels, pictures::paint(7, size).pixels);
    // Equal pixels would also come from a repaint; the same address shows that the stored image
    // itself was returned.
    EXPECT_EQ(&cache.picture(7), &first);
    EXPECT_EQ(cache.paintCount(), 1);
    EXPECT_FALSE(cache.onDisk(7));
    EXPECT_TRUE(cache.cacheFolder().empty());
}

TEST_F(PictureCacheTest, ASecondCacheOnTheSameFolderReadsInsteadOfPainting) {
    std::vector<uint8_t> painted;
    {
        PictureCache cache(folder.string(), size);
        EXPECT_FALSE(cache.onDisk(3));
        painted = cache.picture(3).pixels;
        EXPECT_EQ(cache.paintCount(), 1);
        EXPECT_TRUE(cache.onDisk(3));
        EXPECT_TRUE(fs::is_regular_file(picturePath(cache, "picture-03.png")));
        // The subfolder name holds the painters' version and the picture size in pixels, 32 here,
        // so a change of either leads to other files instead of stale ones.
        EXPECT_TRUE(fs::path(cache.cacheFolder()).string().find("v" + std::to_string(pictures::version) + "-32") !=
                    std::string::npos);
    }
    PictureCache again(folder.string(), size);
    EXPECT_TRUE(again.onDisk(3));
    EXPECT_EQ(again.picture(3).pixels, painted);
    EXPECT_EQ(again.paintCount(), 0);
    // Nothing half-written is left lying about.
    for (const auto& entry : fs::directory_iterator(again.cacheFolder()))
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
}

TEST_F(PictureCacheTest, AnotherSizeHasItsOwnFiles) {
    // Puts a 64 px picture 1 under the shared root first; the 32 px cache must neither report it
    // as its own nor return it.
    PictureCache big(folder.string(), 2 * size);
    big.picture(1);
    PictureCache cache(folder.string(), size);
    EXPECT_FALSE(cache.onDisk(1));
    EXPECT_EQ(cache.picture(1).width, size);
    EXPECT_EQ(cache.paintCount(), 1);
}

TEST_F(PictureCacheTest, AnUnusableFileIsLoggedAndPaintedAgain) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"garbage", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}},
        {"empty", {}},
        {"wrong size", rt::encodePng(rt::Image(size / 2, size / 2, rt::Color::white()))},
        {"cut short", [] {
             // Half of a real PNG still begins with a valid header, so the fault shows up only
             // once the pixel data runs out.
             std::vector<uint8_t> png = rt::encodePng(pictures::paint(5, size));
             png.resize(png.size() / 2);
             return png;
         }()},
    };
    for (const Case& c : cases) {
        const fs::path path = folder / c.what;
        // The probe is asked only for its folder name, never for a picture, so it paints and
        // writes nothing before the bad file is planted.
        PictureCache probe(path.string(), size);
        writeFile(picturePath(probe, "picture-05.png"), c.bytes);

        Warnings warnings;
        PictureCache cache(path.string(), size);
        EXPECT_EQ(cache.picture(5).pixels, pictures::paint(5, size).pixels) << c.what;
        EXPECT_EQ(cache.paintCount(), 1) << c.what;
        // The warning has to name the full path, so that whoever reads the log can find the file.
        EXPECT_TRUE(warnings.mention(picturePath(cache, "picture-05.png").string())) << c.what;
        // The file was replaced by a good one.
        const auto decoded = rt::decodePng(readFile(picturePath(cache, "picture-05.png")));
        ASSERT_TRUE(decoded) << c.what;
        EXPECT_EQ(decoded->pixels, cache.picture(5).pixels) << c.what;
    }
}

TEST_F(PictureCacheTest, WhatIsNoPictureFileInItsPlaceIsNeverReadAndThePictureIsPainted) {
    // Each of these once aborted the game, hung it or filled its memory.
    const std::function<void(const fs::path&)> planted[] = {
        [](const fs::path& p) { fs::create_directories(p / "inside"); },  // a folder, not empty
        [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
        [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
        [](const fs::path& p) { writeFile(p, std::vector<uint8_t>(300 * 1024, 'j')); },  // far past a 32x32 PNG
        [](const fs::path& p) {  // a real PNG that declares a huge picture
            std::vector<uint8_t> png = rt::encodePng(rt::Image(1, 1));
            const uint8_t huge[8] = {0, 0, 0x40, 0, 0, 0, 0x40, 0};  // 16384 x 16384
            // A PNG opens with an 8-byte signature, then the 4-byte length and 4-byte type of its
            // header chunk, so width sits at offset 16 and height at 20, both big-endian. The
            // bytes 00 00 40 00 read as 16384; at 4 bytes per pixel the declared picture would
            // take 1 GiB.
            std::copy(std::begin(huge), std::end(huge), png.begin() + 16);
            writeFile(p, png);
        },
    };
    int n = 0;
    for (const auto& plant : planted) {
        const fs::path path = folder / ("case" + std::to_string(n++));
        PictureCache probe(path.string(), size);
        const fs::path file = picturePath(probe, "picture-05.png");
        // mkfifo and create_symlink do not make parent folders, so the cache's subfolder has to
        // exist before anything is planted.
        fs::create_directories(file.parent_path());
        plant(file);

        Warnings warnings;
        PictureCache cache(path.string(), size);
        EXPECT_EQ(cache.picture(5).pixels, pictures::paint(5, size).pixels) << file;
        EXPECT_EQ(cache.paintCount(), 1) << file;
        EXPECT_TRUE(warnings.mention(file.string())) << file;
    }
}

TEST_F(PictureCacheTest, APipeWhereThePictureIsWrittenDoesNotHoldTheGame) {
    PictureCache probe(folder.string(), size);
    const fs::path file = picturePath(probe, "picture-02.png");
    fs::create_directories(file.parent_path());
    // Takes the ".part" name beside the picture. A plain open of a pipe for writing blocks until
    // someone reads from it, and nobody does here, so a cache that opened it that way would hang
    // this test.
    ASSERT_EQ(::mkfifo((file.string() + ".part").c_str(), 0600), 0);
    PictureCache cache(folder.string(), size);
    EXPECT_EQ(cache.picture(2).width, size);
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(PictureCacheTest, AFolderThatCannotBeWrittenIsLoggedOnceAndTheCacheGoesOnInMemory) {
    // A plain file where the folder should be: no directory can be made under it, even as root.
    const fs::path blocker = folder / "blocker";
    writeFile(blocker, {'x'});
    Warnings warnings;
    PictureCache cache(blocker.string(), size);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.picture(i).pixels, pictures::paint(i, size).pixels);
        EXPECT_FALSE(cache.onDisk(i));
    }
    EXPECT_EQ(cache.icon(0).width, cache.iconSize());
    // Three pictures and an icon all fail to be saved, yet they share one warning.
    EXPECT_EQ(warnings.lines.size(), 1u);
    // The icon adds no fourth paint, because it is made from picture 0, which is still in memory.
    EXPECT_EQ(cache.paintCount(), 3);
}

TEST_F(PictureCacheTest, OnlyTheMostRecentPicturesStayInMemory) {
    PictureCache cache(folder.string(), size);
    for (int i = 0; i < 6; ++i) cache.picture(i);
    EXPECT_EQ(cache.picturesInMemory(), PictureCache::maxPictures);
    EXPECT_EQ(cache.paintCount(), 6);
    // The most recent ones are at hand, and asking again keeps them at hand.
    const rt::Image* recent = &cache.picture(5);
    // Whether picture 2 is still in memory or has to be read from disk, 5 was used just before it
    // and must keep its place and address.
    cache.picture(2);
    EXPECT_EQ(&cache.picture(5), recent);
    EXPECT_EQ(cache.paintCount(), 6);
    // An old one comes back from the disk, not from the painter, and pushes out the oldest.
    EXPECT_EQ(cache.picture(0).pixels, pictures::paint(0, size).pixels);
    // Six distinct pictures were painted above; a seventh paint would mean the file of picture 0
    // was ignored.
    EXPECT_EQ(cache.paintCount(), 6);
    EXPECT_EQ(cache.picturesInMemory(), PictureCache::maxPictures);
}

TEST_F(PictureCacheTest, WithoutAFolderADroppedPictureIsPaintedAgain) {
    PictureCache cache("", size);
    // The `<=` asks for one picture more than fits, which pushes out picture 0, the one unused for
    // longest. With no folder to read from, asking for it again has to cost one more paint.
    for (int i = 0; i <= PictureCache::maxPictures; ++i) cache.picture(i);
    EXPECT_EQ(cache.paintCount(), PictureCache::maxPictures + 1);
    cache.picture(0);
    EXPECT_EQ(cache.paintCount(), PictureCache::maxPictures + 2);
}

TEST_F(PictureCacheTest, IconsAreBoxFilteredThumbnailsCachedOnDisk) {
    constexpr int bigger = 64;
    PictureCache cache(folder.string(), bigger);
    EXPECT_EQ(cache.iconSize(), bigger / 4);
    // This reference is read again after picture(9) below, so loading a picture must leave the
    // stored icon where it is.
    const rt::Image& icon = cache.icon(9);
    ASSERT_EQ(icon.width, bigger / 4);
    ASSERT_EQ(icon.height, bigger / 4);
    EXPECT_TRUE(fs::is_regular_file(picturePath(cache, "icon-09.png")));
    // The picture painted for the icon is not written: encoding it would cost more than painting.
    EXPECT_FALSE(cache.onDisk(9));
    EXPECT_EQ(cache.paintCount(), 1);
    // Each icon pixel is the mean of the 4x4 block of picture under it.
    const rt::Image& full = cache.picture(9);
    // Asking for the picture itself is what writes its file; the icon alone did not.
    EXPECT_TRUE(cache.onDisk(9));
    // Samples both corners and a point between: icon pixel (7,3) covers picture columns 28 to 31
    // and rows 12 to 15, and (15,15) covers the last block, 60 to 63 both ways.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{7, 3}, std::pair{15, 15}}) {
        for (int k = 0; k < 3; ++k) {
            int sum = 0;
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx) sum += full.at(x * 4 + dx, y * 4 + dy)[k];
            // Rounding the mean to the nearest level is off by at most 0.5; cutting off the
            // fraction could miss by up to 15/16 and would fail.
            EXPECT_NEAR(icon.at(x, y)[k], sum / 16.0, 0.5) << x << "," << y;
        }
    }
    PictureCache again(folder.string(), bigger);
    EXPECT_EQ(again.icon(9).pixels, icon.pixels);
    EXPECT_EQ(again.paintCount(), 0);
    // An icon whose picture is on disk is made from the file, not painted.
    again.picture(9);
    // Only the icon's file goes; picture-09.png stays from the first cache. The third cache starts
    // with nothing in memory, so it has to shrink that file.
    fs::remove(picturePath(again, "icon-09.png"));
    PictureCache third(folder.string(), bigger);
    EXPECT_EQ(third.icon(9).pixels, icon.pixels);
    EXPECT_EQ(third.paintCount(), 0);
}

TEST_F(PictureCacheTest, IconsHaveAMinimumSize) {
    // A quarter of 20 would be 5 pixels, so the minimum applies instead.
    PictureCache cache("", 20);
    EXPECT_EQ(cache.iconSize(), PictureCache::minIconSize);
    EXPECT_EQ(cache.icon(0).width, PictureCache::minIconSize);
}

TEST_F(PictureCacheTest, MakingIconsLeavesThePicturesInMemoryAlone) {
    PictureCache cache("", size);
    const rt::Image* pictureRefs[PictureCache::maxPictures];
    for (int i = 0; i < PictureCache::maxPictures; ++i) pictureRefs[i] = &cache.picture(i);
    // None of these ten pictures is in memory and there is no folder, so each icon needs a paint
    // whose picture must not push out the ones held in pictureRefs.
    for (int i = 10; i < 20; ++i) cache.icon(i);
    EXPECT_EQ(cache.picturesInMemory(), PictureCache::maxPictures);
    // Read after the icons are made, so their paints are already counted and any later rise means
    // a held picture was lost.
    const int paints = cache.paintCount();
    for (int i = 0; i < PictureCache::maxPictures; ++i) EXPECT_EQ(&cache.picture(i), pictureRefs[i]);
    EXPECT_EQ(cache.paintCount(), paints);
    // An icon of a picture in memory is made from it, without painting again.
    cache.icon(0);
    EXPECT_EQ(cache.paintCount(), paints);
}

TEST_F(PictureCacheTest, IndicesOutOfRangeGiveAnEmptyImageWithAWarning) {
    PictureCache cache(folder.string(), size);
    // Covers one below the first index, the first past the last, and one further out.
    for (int index : {-1, pictures::count, 99}) {
        Warnings warnings;
        EXPECT_TRUE(cache.picture(index).empty());
        EXPECT_TRUE(cache.icon(index).empty());
        EXPECT_FALSE(cache.onDisk(index));
        // One warning from picture() and one from icon(); onDisk() just answers false without
        // logging.
        EXPECT_EQ(warnings.lines.size(), 2u);
    }
    EXPECT_EQ(cache.paintCount(), 0);
}

}  // namespace
