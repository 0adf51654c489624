#include "runtime/core/data_folder.h"

#include <cstdlib>
#include <filesystem>

#include "runtime/core/log.h"

namespace rt {
namespace {

constexpr const char* kAppFolder = "blaster-arcade";

}  // namespace

std::string defaultDataFolder() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return (fs::path(xdg) / kAppFolder).string();
    }
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return (fs::path(home) / ".local/share" / kAppFolder).string();
    }
    // No home at all (a bare service account): keep the saves next to where we were started.
    logWarning("data folder: neither XDG_DATA_HOME nor HOME is set; using ./", kAppFolder);
    return kAppFolder;
}

}  // namespace rt
