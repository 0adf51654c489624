/*
 * Stores PNG bytes in one folder whose path is worked out once, in the constructor. save() checks
 * the signature, decodes the whole picture and makes the folder before it builds the path with
 * safePictureName() and writes. A step that fails logs its reason and returns nothing, so later
 * steps can rely on the earlier ones. The object holds just the folder's path, and an empty path
 * means nothing can be saved.
 */
#include "host/gallery_saver.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "runtime/art/image.h"
#include "runtime/core/log.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view extension = ".png";
constexpr std::string_view fallbackName = "picture";
constexpr uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Spelled out as ranges rather than std::isalnum, so the locale cannot widen the set. Neither
// slash nor backslash is in it, which keeps the result a single path component.
bool allowed(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
           c == '-' || c == '.';
}

bool endsWithPng(std::string_view s) {
    if (s.size() < extension.size()) return false;
    const std::string_view tail = s.substr(s.size() - extension.size());
    // Only the name's side is lowered, as extension is already in small letters. The cast matters
    // because std::tolower is undefined for negative char values.
    return std::equal(tail.begin(), tail.end(), extension.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void trimTrailing(std::string& s) {
    while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
}

}  // namespace

std::string safePictureName(std::string_view name) {
    std::string safe;
    safe.reserve(std::min(name.size(), gallery::longestName));
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (allowed(c)) {
            safe += static_cast<char>(c);
            continue;
        }
        // A two-byte letter such as c3 a9 gives one underscore; a stray continuation byte gets one
        // of its own.
        safe += '_';
        // The continuation bytes of a UTF-8 sequence belong to the character just replaced.
        if (c >= 0xc0)
            while (i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xc0) == 0x80) ++i;
    }
    // Leading dots would hide the file (or make "." and ".."); leading spaces are easy to miss.
    const size_t first = safe.find_first_not_of(". ");
    safe.erase(0, first == std::string::npos ? safe.size() : first);

    // The extension comes off before trimming and cutting, so neither can damage it: "
    // ..My/pic.PNG" ends as "My_pic.png". A bare ".png" has already lost its dot here and becomes
    // "png.png".
    std::string stem = safe;
    if (endsWithPng(stem)) stem.resize(stem.size() - extension.size());
    trimTrailing(stem);
    if (stem.size() > gallery::longestName - extension.size()) {
        // The stem may have 100 - 4 = 96 bytes. The cut can expose a dot or space at the new end,
        // hence the second trim.
        stem.resize(gallery::longestName - extension.size());
        trimTrailing(stem);
    }
    if (stem.empty()) stem = fallbackName;
    return stem + std::string(extension);
}

GallerySaver::GallerySaver(std::string picturesFolder) {
    if (picturesFolder.empty()) picturesFolder = defaultPicturesFolder();
    if (picturesFolder.empty()) return;
    // Absolute, so the file manager is shown the same folder whatever the working directory is.
    std::error_code ec;
    fs::path base = fs::absolute(picturesFolder, ec);
    if (ec) base = picturesFolder;
    folder_ = (base.lexically_normal() / gallery::folderName).string();
}

std::string GallerySaver::defaultPicturesFolder() {
    // An unset, empty or relative value fails the is_absolute() test and falls through to HOME.
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && fs::path(xdg).is_absolute()) return xdg;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return (fs::path(home) / "Pictures").string();
    return {};
}

bool GallerySaver::ensureFolder() const {
    if (folder_.empty()) {
        rt::logWarning("gallery: no pictures folder is known (neither XDG_PICTURES_DIR nor HOME is set)");
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // A folder that already exists is no error to create_directories; the second test catches a
    // path that is something other than a folder.
    if (ec || !fs::is_directory(folder_)) {
        rt::logError("gallery: cannot make the folder ", folder_, ": ", ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

std::optional<std::string> GallerySaver::save(std::string_view name, std::span<const uint8_t> png) const {
    // The size test comes first so that std::equal cannot read past the end of a shorter span.
    if (png.size() < sizeof(pngSignature) || !std::equal(std::begin(pngSignature), std::end(pngSignature), png.begin())) {
        rt::logWarning("gallery: refused to save '", name, "': ", png.size(), " bytes that are not a PNG");
        return std::nullopt;
    }
    // The decoded picture is thrown away: decoding only proves the bytes readable, and the bytes
    // themselves are what gets written.
    if (!rt::decodePng(png)) {
        rt::logWarning("gallery: refused to save '", name, "': the PNG cannot be read");
        return std::nullopt;
    }
    if (!ensureFolder()) return std::nullopt;

    const fs::path path = fs::path(folder_) / safePictureName(name);
    // Written beside the target and renamed over it, so a half-written file never shows in the
    // folder and an older picture of that name survives a failed save.
    fs::path temporary = path;
    // Appended to the whole name, "cat.png" giving "cat.png.part", in the same folder so the
    // rename stays within one directory.
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            rt::logError("gallery: writing ", temporary.string(), " failed");
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return std::nullopt;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        rt::logError("gallery: cannot put the picture at ", path.string(), ": ", ec.message());
        // Reusing ec is fine because its message has already been logged.
        fs::remove(temporary, ec);
        return std::nullopt;
    }
    rt::logInfo("gallery: saved ", path.string());
    return path.string();
}

}  // namespace host
