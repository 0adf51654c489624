// Reading a file someone else may have put there: only a regular file of at most the cap is
// read; a folder, a pipe, a device or a big file in its place is refused at once, never read.
#include "runtime/core/file_read.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace rt {
namespace {

namespace fs = std::filesystem;

fs::path freshFolder() {
    const char* root = std::getenv("BLASTER_TEST_TMP");
    fs::path dir = (root && *root ? fs::path(root) : fs::temp_directory_path()) / "file-read";
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

TEST(FileRead, ReadsOnlyARegularFileUpToTheCap) {
    const fs::path dir = freshFolder();
    write(dir / "small", std::string("ab\0c", 4));
    write(dir / "at-cap", std::string(64, 'x'));
    write(dir / "over-cap", std::string(65, 'x'));
    write(dir / "empty", "");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero-link");
    fs::create_symlink(dir / "small", dir / "good-link");

    using S = FileRead::Status;
    struct Case {
        fs::path path;
        S status;
        size_t size;      // bytes read
        const char* why;  // part of the reason given, for a refusal
    };
    const Case cases[] = {
        {dir / "small", S::Read, 4, ""},
        {dir / "at-cap", S::Read, 64, ""},
        {dir / "empty", S::Read, 0, ""},
        {dir / "good-link", S::Read, 4, ""},  // a link to a regular file is that file
        {dir / "missing", S::Missing, 0, ""},
        {dir / "missing-folder" / "file", S::Missing, 0, ""},
        {dir / "small" / "below-a-file", S::Missing, 0, ""},
        {dir / "over-cap", S::Refused, 0, "65 bytes"},
        {dir / "folder", S::Refused, 0, "directory"},
        {dir / "fifo", S::Refused, 0, "pipe"},          // would wait for a writer for ever
        {dir / "zero-link", S::Refused, 0, "device"},   // would never end
        {"/dev/zero", S::Refused, 0, "device"},
        {"/proc/self/status", S::Refused, 0, ""},  // size 0 on disk, more when read: past the cap
    };
    for (const Case& c : cases) {
        const FileRead r = readRegularFile(c.path.string(), 64);
        EXPECT_EQ(r.status, c.status) << c.path << ": " << r.why;
        EXPECT_EQ(r.bytes.size(), c.size) << c.path;
        EXPECT_NE(r.why.find(c.why), std::string::npos) << c.path << ": " << r.why;
        EXPECT_EQ(r.ok(), c.status == S::Read);
        EXPECT_EQ(r.why.empty(), c.status != S::Refused) << c.path;
    }
    EXPECT_EQ(readRegularFile((dir / "small").string(), 64).bytes, std::string("ab\0c", 4));
}

}  // namespace
}  // namespace rt
