// Saving pictures to the desktop's gallery folder: names the game sends are made safe so that no
// save ever lands outside the folder, and only real PNGs are written.
#include "host/gallery_saver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/desktop_host.h"
#include "runtime/art/image.h"
#include "test_folder.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Checks how a picture name becomes a file name, where the saved file lands and which bytes are
// accepted. One table of names feeds two tests: the first compares the cleaned names alone, the
// second saves under each name and looks at the disk. The disk tests start from an empty folder
// made in SetUp, and a tiny encoded image from png() serves as valid input. The later tests cover
// refused bytes, the choice of folder from the environment, and the same save reached through
// DesktopHost.
std::vector<uint8_t> png() { return rt::encodePng(rt::Image(4, 3, rt::Color::hex(0x3a86ff))); }

std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened gives an empty vector, so comparing it with a real PNG fails
    // instead of throwing.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct NameCase {
    std::string given;
    std::string safe;
};

// Built once on first use and shared by both tests that walk it. The hex escapes are split from
// the text after them because letters such as b and e would be read as more hex digits. The name
// with a zero byte passes its length, 8, since the string would otherwise stop after "nul".
const std::vector<NameCase>& nameCases() {
    static const std::vector<NameCase> cases = {
        {"puzzle 3", "puzzle 3.png"},
        {"Jigsaw_7-b.PNG", "Jigsaw_7-b.png"},
        {"shot.png", "shot.png"},
        {"../../etc/passwd", "_.._etc_passwd.png"},
        {"/etc/passwd", "_etc_passwd.png"},
        {"a/b", "a_b.png"},
        {"a\\b", "a_b.png"},
        {".hidden", "hidden.png"},
        {"..", "picture.png"},
        {"", "picture.png"},
        {" . ", "picture.png"},
        {".png", "png.png"},
        {"name.", "name.png"},
        {"name. .png", "name.png"},
        {"C:evil", "C_evil.png"},
        {"\xC3\x9C" "ber Bild", "_ber Bild.png"},  // one character, one '_'
        {"\xF0\x9F\x98\x80 smile", "_ smile.png"},   // four bytes, one character
        {"\x80\x80" "bad", "__bad.png"},            // stray continuation bytes, each replaced
        {"tab\there\nnow", "tab_here_now.png"},
        {std::string("nul\0byte", 8), "nul_byte.png"},
        {std::string(500, 'x'), std::string(gallery::longestName - 4, 'x') + ".png"},
        {std::string(95, 'a') + "     b", std::string(95, 'a') + ".png"},  // cut, then trimmed
        {std::string(200, '.') + "x", "x.png"},
    };
    return cases;
}

TEST(SafePictureName, KeepsOnlyPlainCharactersAndEndsInPng) {
    for (const NameCase& c : nameCases()) {
        // Dots and spaces at the ends go after replacement: "../../etc/passwd" first becomes
        // ".._.._etc_passwd", then loses its two leading dots and gains ".png". The underscores
        // stay.
        const std::string safe = safePictureName(c.given);
        EXPECT_EQ(safe, c.safe) << "'" << c.given << "'";
        // The limit counts the extension too, which is why the 500-character case expects
        // longestName - 4 letters before ".png".
        EXPECT_LE(safe.size(), gallery::longestName);
    }
}

class GallerySaverTest : public ::testing::Test {
protected:
    // The folder carries the running test's name, so tests don't see each other's files, and
    // leftovers of an earlier run are removed first.
    void SetUp() override { pictures = test::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
    fs::path pictures;
};

TEST_F(GallerySaverTest, EveryNameLandsInsideTheFolder) {
    const GallerySaver saver(pictures.string());
    const fs::path folder = pictures / "Blaster Arcade";
    EXPECT_EQ(fs::path(saver.folder()), folder);
    const std::vector<uint8_t> bytes = png();
    // Several names end as the same file, for example "..", "" and " . " all give picture.png, so
    // each save is checked before the next one overwrites it.
    for (const NameCase& c : nameCases()) {
        const auto saved = saver.save(c.given, bytes);
        ASSERT_TRUE(saved.has_value()) << "'" << c.given << "'";
        // Resolves any ".." and symbolic links first; comparing the raw path could miss a name
        // that climbs out of the folder.
        const fs::path path = fs::weakly_canonical(*saved);
        EXPECT_EQ(path.parent_path(), fs::weakly_canonical(folder)) << "'" << c.given << "'";
        EXPECT_EQ(path.filename(), c.safe);
        EXPECT_EQ(readFile(path), bytes) << "the bytes as the game sent them";
    }
    // Nothing escaped: the pictures folder holds the gallery folder and nothing else, and no
    // half-written files are left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(pictures), fs::directory_iterator()), 1);
    for (const auto& entry : fs::directory_iterator(folder)) EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
}

TEST_F(GallerySaverTest, OnlyReadablePngsAreWrittenAndAnOldPictureSurvivesABadSave) {
    const GallerySaver saver(pictures.string());
    const std::vector<uint8_t> good = png();
    ASSERT_TRUE(saver.save("keep", good));

    // The first half still begins with the PNG signature, so looking at the opening bytes alone
    // would not be enough to refuse it.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    const std::vector<uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0};
    for (const auto& bad : {truncated, notPng, std::vector<uint8_t>{}}) {
        EXPECT_FALSE(saver.save("keep", bad));
        // Read back after each refusal: the bytes must be judged before the existing file is
        // touched, or the old picture would be lost.
        EXPECT_EQ(readFile(fs::path(saver.folder()) / "keep.png"), good);
    }
    // A newer picture of the same name replaces it.
    const std::vector<uint8_t> newer = rt::encodePng(rt::Image(2, 2, rt::Color::white()));
    // "keep.png" and "keep" clean to the same file name, so this overwrites the first picture. The
    // 2 by 2 image encodes to different bytes, which makes the replacement visible.
    ASSERT_TRUE(saver.save("keep.png", newer));
    EXPECT_EQ(readFile(fs::path(saver.folder()) / "keep.png"), newer);
}

TEST_F(GallerySaverTest, ThePicturesFolderFollowsTheEnvironment) {
    const char* oldXdg = std::getenv("XDG_PICTURES_DIR");
    // Copied at once, because setenv and unsetenv may invalidate the text getenv points to.
    // Afterwards the old pointers serve only to tell whether the variable was set.
    const std::string keptXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    const std::string keptHome = oldHome ? oldHome : "";

    // The environment belongs to the whole process, so these changes would reach later tests if
    // they weren't undone at the end. The folders named here need not exist, as only path strings
    // are compared.
    setenv("XDG_PICTURES_DIR", "/srv/pics", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(GallerySaver::defaultPicturesFolder(), "/srv/pics");
    setenv("XDG_PICTURES_DIR", "relative/pics", 1);  // not absolute: ignored, as XDG says
    EXPECT_EQ(GallerySaver::defaultPicturesFolder(), "/home/player/Pictures");
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(GallerySaver::defaultPicturesFolder(), "/home/player/Pictures");
    EXPECT_EQ(GallerySaver().folder(), "/home/player/Pictures/Blaster Arcade");
    unsetenv("HOME");
    EXPECT_EQ(GallerySaver::defaultPicturesFolder(), "");
    // The PNG is valid, so the missing folder is the only reason for the refusal.
    EXPECT_FALSE(GallerySaver().save("x", png())) << "nowhere to save";

    // A variable that was unset at the start needs no work here, since both have been unset by
    // this point.
    if (oldXdg) setenv("XDG_PICTURES_DIR", keptXdg.c_str(), 1);
    if (oldHome) setenv("HOME", keptHome.c_str(), 1);
}

TEST_F(GallerySaverTest, TheDesktopHostSavesWhatComesWithTheCall) {
    DesktopHostOptions o;
    o.picturesFolder = pictures.string();
    DesktopHost host(std::move(o));
    const std::vector<uint8_t> bytes = png();
    host.call("createDirectoryAndSaveFile", "plain call");  // no bytes: nothing to save
    EXPECT_FALSE(fs::exists(pictures / "Blaster Arcade" / "plain call.png"));
    rt::HostChannel& channel = host;
    // The slash becomes an underscore, giving ".._Jigsaw 4", and then the leading dots go, which
    // leaves "_Jigsaw 4.png".
    channel.callWithData("createDirectoryAndSaveFile", "../Jigsaw 4", bytes);
    EXPECT_EQ(readFile(pictures / "Blaster Arcade" / "_Jigsaw 4.png"), bytes);
}

}  // namespace
}  // namespace host
