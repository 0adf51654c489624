#pragma once
// The jigsaw's pictures. There are no art files: every picture is painted by code, the same pixels
// for the same index and size on every machine, so a cached copy on disk stays valid until
// `version` changes.
//
// paint() is slow by game standards (tens of milliseconds at 1024 px in a release build): call it
// through content::PictureCache, which keeps the result in memory and on disk.
#include <string_view>

#include "runtime/art/image.h"

namespace content::jigsaw_pictures {

constexpr int count = 32;  // pictures, indices 0 .. count-1
// Bump whenever any painter changes its pixels, so caches made by an older build are ignored.
constexpr int version = 1;

// A size x size, fully opaque RGBA picture. Every painter works in units relative to `size`, so a
// small size is the same picture, only coarser. An index outside [0, count) or a size below 1
// logs a warning and gives an empty image.
rt::Image paint(int index, int size);

// The picture's short name for menus ("Sunny Hills"); empty for an index out of range.
std::string_view title(int index);

}  // namespace content::jigsaw_pictures
