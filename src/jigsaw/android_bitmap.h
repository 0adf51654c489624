#pragma once
// The phone's picture object for the gallery: on the phone "android.graphics.BitmapFactory"
// turns PNG bytes into a bitmap that the host saves. On the desktop this is our own stand-in: a
// bitmap is the checked PNG itself (it must decode), which the host receives with its call.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/art/image.h"

namespace jigsaw {

struct AndroidBitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> png;
};

namespace BitmapFactory {
// The bitmap of `count` bytes from `offset`; nothing (logged) for bytes out of range or that are
// no picture.
std::optional<AndroidBitmap> decodeByteArray(std::span<const uint8_t> bytes, int offset, int count);
}  // namespace BitmapFactory

// The picture as a bitmap: PNG-encoded, then decoded as the phone does.
std::optional<AndroidBitmap> toAndroidBitmap(const rt::Image& texture);

}  // namespace jigsaw
