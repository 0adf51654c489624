#pragma once
// The desktop's stand-in for the phone's gallery: pictures the game saves
// ("createDirectoryAndSaveFile") land as PNG files in one folder under the user's pictures
// folder, and "ShareMore" shows that folder.
//
// Names come from the game and are made safe before they touch the disk (safePictureName), so a
// save never lands outside the folder whatever it is called. A save of a name that is already
// there replaces the picture, as the phone's gallery does. Main thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace host {

namespace gallery {
inline constexpr std::string_view folderName = "Blaster Arcade";
constexpr size_t longestName = 100;  // bytes of a file name, ".png" included
}  // namespace gallery

// Only A-Z, a-z, 0-9, space, '_', '-' and '.' are kept; every other character (a whole UTF-8
// sequence counts as one) becomes '_'. Leading dots and spaces go, and so do trailing ones before
// the extension; the name ends in ".png" (one of any case is written in small letters), and is cut
// to gallery::longestName. Nothing usable left gives "picture.png".
std::string safePictureName(std::string_view name);

class GallerySaver {
public:
    // `picturesFolder` is where the gallery folder is made; empty: defaultPicturesFolder().
    explicit GallerySaver(std::string picturesFolder = {});

    // $XDG_PICTURES_DIR when it is an absolute path, else $HOME/Pictures; empty without either.
    static std::string defaultPicturesFolder();

    // The folder pictures are saved in (not created until the first save); empty when no
    // pictures folder is known.
    const std::string& folder() const { return folder_; }

    // Writes `png` (the file's bytes, as they are) as safePictureName(name) in folder(), making
    // the folder as needed. Bytes that are not a readable PNG are refused. The written file's
    // path, or nothing (and a log line) when it was not saved.
    std::optional<std::string> save(std::string_view name, std::span<const uint8_t> png) const;

    // Makes the folder if it is missing; false (logged) when it cannot be made.
    bool ensureFolder() const;

private:
    std::string folder_;
};

}  // namespace host
