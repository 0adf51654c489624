/*
 * Keeps RGBA8 pictures in memory, edits them pixel by pixel or as a whole, and moves them to and
 * from PNG through the stb libraries. The single-pixel calls test their coordinates and then use
 * at(), which tests nothing, so the loops over many pixels clip first. Decoding goes from the
 * cheapest test to the dearest: signature, chunk lengths, declared size, and only then the pixels.
 * PNG failures are logged and come back as an empty vector, nullopt or false.
 */
#include "runtime/art/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "runtime/core/log.h"

namespace rt {
namespace {

namespace limits {
// Anything bigger is a corrupt header or a mistake; 16k x 16k RGBA is already 1 GiB.
constexpr int maxDimension = 16384;  // pixels
// A second limit beside the side length: 16384 x 4096 is exactly 67,108,864 pixels and passes, one
// more row does not.
constexpr int64_t maxDecodedPixels = int64_t{64} << 20;  // 256 MB of RGBA: more than any picture of ours
}  // namespace limits

// The clamp comes first because a value outside 0..1 would wrap when cut down to a byte. Halves
// round up: 0.5 gives 127.5, stored as 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Output callback for the PNG encoder; `context` is the vector encodePng passes in. Appending
// keeps the result right however many pieces the encoder delivers.
void appendToVector(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Whether every chunk up to IEND lies within the bytes. The decoder makes room for a chunk's
// declared length before it reads it, so one small file claiming a 2 GB chunk would cost 2 GB.
bool chunksFit(std::span<const uint8_t> png) {
    constexpr size_t signatureBytes = 8, headBytes = 8, crcBytes = 4;  // head: length, type
    // `at` stands at the head of a chunk: length, type, then the data and its CRC. A tail shorter
    // than a head ends the walk.
    for (size_t at = signatureBytes; at + headBytes <= png.size();) {
        // PNG stores lengths with the high byte first: 00 00 01 02 is 258.
        const uint32_t length = uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 | uint32_t{png[at + 2]} << 8 | png[at + 3];
        // The loop condition guarantees at + 8 <= size, so this subtraction cannot wrap. In a
        // 100-byte file the first chunk, at 8, may claim at most 84 bytes.
        if (length > png.size() - at - headBytes) return false;
        if (std::equal(png.begin() + at + 4, png.begin() + at + 8, "IEND")) return true;
        // With the CRC cut off, this lands up to four bytes past the end, and the loop condition
        // stops there.
        at += headBytes + length + crcBytes;
    }
    return true;  // cut short between chunks: the decoder says what is missing
}

}  // namespace

// A refused size leaves width and height at 0 and no pixels, so callers can test the result with
// empty().
Image::Image(int w, int h, Color fill) {
    if (w <= 0 || h <= 0 || w > limits::maxDimension || h > limits::maxDimension) {
        // 0 x 0 is a quiet way to ask for an empty image; 0 x 5 is logged.
        if (w != 0 || h != 0) logWarning("Image: refusing size ", w, "x", h);
        return;
    }
    width = w;
    height = h;
    pixels.resize(static_cast<size_t>(w) * h * 4);
    const uint8_t rgba[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    for (size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], rgba, 4);
}

// Positions outside the image read as clear instead of failing.
Color Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    const uint8_t* p = at(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = at(x, y);
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

// Clips in this image's coordinates, then shifts back into the source. A 10-pixel-wide source at x
// = -3 gives x0 = 0 and x1 = 7, which copies source columns 3 to 9.
void Image::blit(const Image& src, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width, x + src.width), y1 = std::min(height, y + src.height);
    if (x0 >= x1 || y0 >= y1) return;
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * 4;
    // memcpy needs rows that do not overlap, which holds when `src` is another image.
    for (int row = y0; row < y1; ++row) std::memcpy(at(x0, row), src.at(x0 - x, row - y), rowBytes);
}

void Image::flipVertically() {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(rowBytes);
    // Swaps rows from the outside inwards. An odd height leaves the middle row in place, and a
    // height of 0 starts with bottom = -1, so nothing runs.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::memcpy(tmp.data(), at(0, top), rowBytes);
        std::memcpy(at(0, top), at(0, bottom), rowBytes);
        std::memcpy(at(0, bottom), tmp.data(), rowBytes);
    }
}

void Image::blendPixel(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // Coverage acts as extra alpha: alpha 0.5 at coverage 0.5 blends as 0.25. The colour is
    // multiplied by the same value because blendPremultiplied expects it so.
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    blendPremultiplied(at(x, y), c.r * a, c.g * a, c.b * a, a);
}

void bleedColorIntoTransparent(Image& image, int passes) {
    // Fully transparent pixels keep the colour of their nearest visible neighbours, so bilinear
    // filtering of straight-alpha textures fades an edge out instead of through black.
    if (image.empty()) return;
    const int w = image.width, h = image.height;
    // One flag per pixel: its colour may be used as a source. At first these are the pixels with
    // any alpha; each pass adds the ones it filled.
    std::vector<uint8_t> known(static_cast<size_t>(w) * h);
    for (int i = 0; i < w * h; ++i) known[i] = image.pixels[static_cast<size_t>(i) * 4 + 3] != 0;
    std::vector<int> frontier;
    for (int pass = 0; pass < passes; ++pass) {
        frontier.clear();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (known[static_cast<size_t>(y) * w + x]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        // This also skips the centre pixel, which is unknown itself.
                        if (!known[static_cast<size_t>(ny) * w + nx]) continue;
                        const uint8_t* p = image.at(nx, ny);
                        sum[0] += p[0];
                        sum[1] += p[1];
                        sum[2] += p[2];
                        ++n;
                    }
                }
                if (n == 0) continue;
                uint8_t* p = image.at(x, y);
                // Adding n / 2 rounds to nearest: a sum of 5 over 2 neighbours gives 3, not 2. The
                // alpha byte is left alone.
                for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>((sum[k] + n / 2) / n);
                frontier.push_back(y * w + x);
            }
        }
        // Either no unknown pixel is left, or the image has no visible pixel to spread from.
        if (frontier.empty()) break;
        // Marked only after the whole scan, so a pass grows by exactly one pixel and does not
        // depend on the scan order.
        for (int i : frontier) known[i] = 1;
    }
}

Image spreadCopies(const Image& shape, Color color, int left, int right, int up, int down, int step) {
    Image out(shape.width, shape.height);
    // A step of 0 or less would keep the offset loops from ending, so the result is simply clear.
    if (shape.empty() || step <= 0) return out;
    const int w = shape.width, h = shape.height;
    // The product separates: across the rows first, then down the columns of what is left.
    std::vector<float> clearRow(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float keep = 1;
            // The far end is reached only if the step divides the range: left 3, right 3, step 2
            // visits -3, -1, 1, 3, while left 2 stops at 2.
            for (int dx = -left; dx <= right; dx += step) {
                const int sx = x - dx;
                // `keep` is the share still uncovered: two copies at half coverage leave 0.25, so
                // together they cover 0.75. Copies falling off the picture count as clear.
                if (sx >= 0 && sx < w) keep *= 1.0f - shape.at(sx, y)[3] * (1.0f / 255.0f);
            }
            clearRow[static_cast<size_t>(y) * w + x] = keep;
        }
    }
    const uint8_t r = static_cast<uint8_t>(std::clamp(color.r, 0.0f, 1.0f) * 255.0f + 0.5f);
    const uint8_t g = static_cast<uint8_t>(std::clamp(color.g, 0.0f, 1.0f) * 255.0f + 0.5f);
    const uint8_t b = static_cast<uint8_t>(std::clamp(color.b, 0.0f, 1.0f) * 255.0f + 0.5f);
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float keep = 1;
            for (int dy = -up; dy <= down; dy += step) {
                const int sy = y - dy;
                // Each entry already holds the product along its row, so 7 x 7 offsets cost 14
                // factors a pixel instead of 49.
                if (sy >= 0 && sy < h) keep *= clearRow[static_cast<size_t>(sy) * w + x];
            }
            // The colour's alpha scales the finished union, not each copy, so overlapping copies
            // never add up to more than that alpha.
            const float coverage = (1.0f - keep) * a;
            if (coverage <= 0) continue;
            uint8_t* p = out.at(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = static_cast<uint8_t>(std::min(coverage * 255.0f + 0.5f, 255.0f));
        }
    }
    return out;
}

std::vector<uint8_t> encodePng(const Image& image, int compressionLevel) {
    std::vector<uint8_t> out;
    // The encoder trusts the width and height it is given and would read past a shorter buffer.
    // The fields are public, so they can disagree.
    if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        logError("encodePng: image is empty or its pixel buffer does not match ", image.width, "x",
                 image.height);
        return out;
    }
    // The encoder reads its level from a global; set for this call only (images are encoded on
    // the game thread).
    const int usual = stbi_write_png_compression_level;
    stbi_write_png_compression_level = std::clamp(compressionLevel, 0, 9);
    const bool written = stbi_write_png_to_func(appendToVector, &out, image.width, image.height, 4,
                                                image.pixels.data(), image.width * 4) != 0;
    // Put back before the result is tested, so success and failure both restore it.
    stbi_write_png_compression_level = usual;
    if (!written) {
        logError("encodePng: the encoder failed for a ", image.width, "x", image.height, " image");
        // Drops partial output, because callers take an empty vector as the sign of failure.
        out.clear();
    }
    return out;
}

std::optional<Image> decodePng(std::span<const uint8_t> bytes, int width, int height) {
    static constexpr uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // stb takes the length as an int, hence the INT_MAX bound. The signature test matters because
    // stb_image reads other formats too.
    if (bytes.size() < sizeof signature || bytes.size() > static_cast<size_t>(INT_MAX) ||
        !std::equal(std::begin(signature), std::end(signature), bytes.begin())) {
        logError("decodePng: ", bytes.size(), " bytes that are not a PNG");
        return std::nullopt;
    }
    if (!chunksFit(bytes)) {
        logError("decodePng: a chunk claims more bytes than the ", bytes.size(), " there are");
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    const auto length = static_cast<int>(bytes.size());
    // Reads the declared size without decoding the pixels, so the checks below come before the
    // large allocation.
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
        logError("decodePng: not a readable picture (", stbi_failure_reason(), ")");
        return std::nullopt;
    }
    // Both tests are needed: 16384 x 16384 passes on its sides but has four times the pixels
    // allowed.
    if (w <= 0 || h <= 0 || w > limits::maxDimension || h > limits::maxDimension ||
        static_cast<int64_t>(w) * h > limits::maxDecodedPixels) {
        logError("decodePng: refusing a ", w, "x", h, " picture");
        return std::nullopt;
    }
    // Each side is checked on its own: width 64 with height 0 accepts any height.
    if ((width > 0 && w != width) || (height > 0 && h != height)) {
        logError("decodePng: the picture is ", w, "x", h, ", not the ", width, "x", height, " expected");
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever the file holds; `channels` still reports the file's own
    // count.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!data) {
        logError("decodePng: not a readable picture (", stbi_failure_reason(), ")");
        return std::nullopt;
    }
    Image image;
    image.width = w;
    image.height = h;
    // Copied into the image's own vector, since the decoder's buffer has to go back through
    // stbi_image_free.
    image.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    // Encoding comes before the file is opened, so a failed encode does not truncate a file
    // already at `path`.
    const std::vector<uint8_t> bytes = encodePng(image);
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        logError("savePng: cannot open ", path, " for writing");
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        logError("savePng: writing ", path, " failed");
        return false;
    }
    return true;
}

}  // namespace rt
