#pragma once
// A fresh, empty folder for one test under $BLASTER_TEST_TMP (or the system's temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace host::test {

inline std::filesystem::path freshFolder(const std::string& name) {
    const char* root = std::getenv("BLASTER_TEST_TMP");
    std::filesystem::path dir = root && *root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
    dir /= "host";
    dir /= name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace host::test
