/*
 * Accepts a byte range only if it decodes as a PNG, then keeps the picture's size with the still
 * encoded bytes; an rt::Image is encoded first and takes the same path.
 */
#include "jigsaw/android_bitmap.h"

#include "runtime/core/log.h"

namespace jigsaw {

std::optional<AndroidBitmap> BitmapFactory::decodeByteArray(std::span<const uint8_t> bytes, int offset, int count) {
    // Checking the offset first keeps the subtraction from wrapping: of 10 bytes, offset 8 leaves
    // 2, so a count of 3 is refused.
    if (offset < 0 || count <= 0 || static_cast<size_t>(offset) > bytes.size() ||
        static_cast<size_t>(count) > bytes.size() - static_cast<size_t>(offset)) {
        rt::logWarning("decodeByteArray: ", count, " bytes from ", offset, " are not within the ", bytes.size(), " given");
        return std::nullopt;
    }
    const auto piece = bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(count));
    const auto image = rt::decodePng(piece);
    if (!image) {
        rt::logWarning("decodeByteArray: the ", count, " bytes are no picture");
        return std::nullopt;
    }
    return AndroidBitmap{image->width, image->height, {piece.begin(), piece.end()}};
}

std::optional<AndroidBitmap> toAndroidBitmap(const rt::Image& texture) {
    const std::vector<uint8_t> bytes = rt::encodePng(texture);
    return BitmapFactory::decodeByteArray(bytes, 0, static_cast<int>(bytes.size()));
}

}  // namespace jigsaw
