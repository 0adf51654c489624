#pragma once
// A CPU-side picture: RGBA8 pixels, row 0 at the top, straight alpha. Art is drawn into these at
// start-up, uploaded as textures, read back from the screen and saved as PNG.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/core/color.h"

namespace rt {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, RGBA, rows top to bottom

    Image() = default;
    Image(int w, int h, Color fill = Color::clear());

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    // Copies `src` with its top-left corner at (x, y), clipped to this image; no blending.
    void blit(const Image& src, int x, int y);
    void flipVertically();
    // Composites `c` with its alpha scaled by `coverage` (0..1) "over" the pixel; outside: ignored.
    void blendPixel(int x, int y, Color c, float coverage = 1);
};

// "Over" compositing of a premultiplied source (components 0..1) onto one straight-alpha RGBA8
// pixel. Inline because the rasteriser calls it for every covered pixel.
inline void blendPremultiplied(uint8_t* dst, float r, float g, float b, float a) {
    if (a <= 0) return;
    const float da = dst[3] * (1.0f / 255.0f);
    const float keep = da * (1.0f - a);
    const float outA = a + keep;
    const float toByte = 255.0f / outA;
    // The min guards the byte conversion against a caller's colour above its alpha.
    dst[0] = static_cast<uint8_t>(std::min((r + dst[0] * (1.0f / 255.0f) * keep) * toByte + 0.5f, 255.0f));
    dst[1] = static_cast<uint8_t>(std::min((g + dst[1] * (1.0f / 255.0f) * keep) * toByte + 0.5f, 255.0f));
    dst[2] = static_cast<uint8_t>(std::min((b + dst[2] * (1.0f / 255.0f) * keep) * toByte + 0.5f, 255.0f));
    dst[3] = static_cast<uint8_t>(std::min(outA * 255.0f + 0.5f, 255.0f));
}

// Gives fully transparent pixels the average colour of their visible neighbours, spreading
// `passes` pixels outwards (alpha stays 0), so bilinear filtering of straight alpha does not pull
// dark fringes in from transparent black.
void bleedColorIntoTransparent(Image& image, int passes = 2);

// What drawing `shape` (a picture of one flat colour on clear) again at every offset (dx, dy),
// dx from -left to right and dy from -up to down in steps of `step` pixels, would composite into:
// coverage 1 - the product of (1 - coverage) over the offsets, in `color`, same size as `shape`.
// Two passes over the pixels whatever the number of copies; a thick outline under a text.
Image spreadCopies(const Image& shape, Color color, int left, int right, int up, int down, int step);

// PNG in memory. encodePng returns an empty vector on failure; decodePng returns nothing (and logs)
// when the bytes are not a readable PNG, or when the size the file declares is not the one asked
// for (`width` x `height`; 0 takes any size up to 16384 a side, at most 64 megapixels). The size
// is read from the header before anything is decoded, so a small file that declares a huge
// picture costs nothing. The compression level runs from 0 (stored) to 9; low levels write
// several times faster for somewhat larger files (caches of big pictures).
namespace png_compression {
constexpr int usual = 8;
constexpr int fast = 1;
}  // namespace png_compression
std::vector<uint8_t> encodePng(const Image& image, int compressionLevel = png_compression::usual);
std::optional<Image> decodePng(std::span<const uint8_t> bytes, int width = 0, int height = 0);
bool savePng(const Image& image, const std::string& path);

}  // namespace rt
