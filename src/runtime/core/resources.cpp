/*
 * Finds the resources folder and reads files below it. loadTextResource goes through resourcePath,
 * which checks the relative path and asks resourceFolder for the base on each call.
 */
#include "runtime/core/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/core/log.h"

namespace rt {
namespace fs = std::filesystem;

std::string resourceFolder() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("BLASTER_RESOURCES"); env && *env) return env;
    std::error_code ec;
    // The link exists on Linux; where it cannot be read, the compiled-in folder is used.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Beside the executable (a build tree, an unpacked folder), else where an installed
        // game keeps its data: <prefix>/games/blaster-arcade and <prefix>/share/games/blaster-arcade.
        for (const fs::path& candidate : {exe.parent_path() / "resources",
                                          exe.parent_path().parent_path() / "share/games/blaster-arcade/resources"})
            if (fs::is_directory(candidate, ec)) return candidate.string();
    }
    return BLASTER_RESOURCE_DIR;
}

std::optional<std::string> resourcePath(std::string_view path) {
    const fs::path relative(path);
    // Joining an absolute path with / would discard the folder and use that path alone.
    if (relative.is_absolute()) return std::nullopt;
    // Compares whole path parts, so "a/../b" is refused while a file named "a..b" is accepted.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    const fs::path full = fs::path(resourceFolder()) / relative;
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) return std::nullopt;
    return full.string();
}

std::optional<std::string> loadTextResource(std::string_view path) {
    // A missing resource returns nothing without a log line; the warning below is for a file that
    // exists but does not open.
    const auto full = resourcePath(path);
    if (!full) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    if (!in) {
        logWarning("resource '", path, "' cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing and yields an empty string, not nullopt.
    text << in.rdbuf();
    return text.str();
}

}  // namespace rt
