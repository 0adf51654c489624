#include "runtime/art/image.h"

#include "fuzz/fuzz_targets.h"

namespace fuzz {

std::string cachedPicture(std::span<const uint8_t> input) {
    // The cache asks for the size it wrote; 32 keeps a valid picture quick to decode.
    constexpr int side = 32;  // pixels
    const auto image = rt::decodePng(input, side, side);
    if (!image) return {};
    if (image->width != side || image->height != side) return "a picture of another size was decoded";
    if (image->pixels.size() != static_cast<size_t>(side) * side * 4) return "the pixels do not fill the picture";
    return {};
}

}  // namespace fuzz
