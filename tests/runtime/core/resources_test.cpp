// Resources by relative path: found in the folder, refused when they climb out of it.
#include "runtime/core/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace rt {
namespace {

namespace fs = std::filesystem;

// Points BLASTER_RESOURCES at a fresh folder for one test and puts the old value back after.
class ResourceFolder {
public:
    ResourceFolder() {
        // An unset or empty BLASTER_TEST_TMP both fall through to the system's temporary folder.
        const char* base = std::getenv("BLASTER_TEST_TMP");
        const fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path();
        fs::create_directories(root);
        // mkdtemp rewrites the six X characters in this buffer, so pattern holds the real folder
        // name only after the call succeeds. If it fails, a fixed name under the same root is used
        // instead.
        std::string pattern = (root / "resources-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? fs::path(pattern) : root / "resources-test";
        fs::create_directories(dir_ / "Languages");
        // Copied into a string before setenv below, because setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("BLASTER_RESOURCES")) old_ = old;
        setenv("BLASTER_RESOURCES", dir_.c_str(), 1);
    }
    ~ResourceFolder() {
        if (old_) setenv("BLASTER_RESOURCES", old_->c_str(), 1);
        else unsetenv("BLASTER_RESOURCES");
        // The error_code form keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void write(const std::string& relative, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the test reads it back. It does not create folders, and only Languages is made
        // beforehand.
        std::ofstream(dir_ / relative, std::ios::binary) << text;
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
    std::optional<std::string> old_;
};

TEST(ResourcesTest, LoadsTextByRelativePath) {
    ResourceFolder folder;
    folder.write("Languages/local_en", "Play\nShop\n");
    EXPECT_EQ(resourceFolder(), folder.dir().string());
    EXPECT_EQ(loadTextResource("Languages/local_en"), std::optional<std::string>("Play\nShop\n"));
    EXPECT_EQ(resourcePath("Languages/local_en"), (folder.dir() / "Languages/local_en").string());
}

TEST(ResourcesTest, MissingFoldersAndClimbingPathsGiveNothing) {
    ResourceFolder folder;
    // This file really exists at the root of the folder, so "Languages/../secret" and its absolute
    // path give nothing because of their form, not because the file is missing.
    folder.write("secret", "no");
    EXPECT_EQ(loadTextResource("Languages/local_xx"), std::nullopt);
    EXPECT_EQ(loadTextResource("Languages"), std::nullopt);  // a folder, not a file
    EXPECT_EQ(loadTextResource("Languages/../secret"), std::nullopt);
    EXPECT_EQ(loadTextResource((folder.dir() / "secret").string()), std::nullopt);
    EXPECT_EQ(resourcePath("../secret"), std::nullopt);
}

TEST(ResourcesTest, TheShippedFontIsFoundWithoutAnOverride) {
    const char* old = std::getenv("BLASTER_RESOURCES");
    // Kept as a copy, since the variable is removed on the next line.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    unsetenv("BLASTER_RESOURCES");
    EXPECT_TRUE(resourcePath("fonts/DejaVuSans.ttf").has_value());
    if (saved) setenv("BLASTER_RESOURCES", saved->c_str(), 1);
}

}  // namespace
}  // namespace rt
