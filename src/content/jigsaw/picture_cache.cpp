#include "content/jigsaw/picture_cache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <system_error>

#include "runtime/core/file_read.h"
#include "runtime/core/log.h"

namespace content {
namespace {

namespace fs = std::filesystem;

bool inRange(int index) { return index >= 0 && index < jigsaw_pictures::count; }

const rt::Image& emptyImage() {
    static const rt::Image empty;
    return empty;
}

std::string numbered(const char* stem, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "%s-%02d.png", stem, index);
    return name;
}

}  // namespace

// Each icon pixel is the plain mean of the block of picture pixels under it; the blocks tile the
// picture exactly even when the sizes do not divide.
rt::Image boxDownscale(const rt::Image& src, int side) {
    rt::Image out(side, side);
    if (src.empty() || out.empty()) return out;
    for (int y = 0; y < side; ++y) {
        const int y0 = y * src.height / side;
        const int y1 = std::max(y0 + 1, (y + 1) * src.height / side);
        for (int x = 0; x < side; ++x) {
            const int x0 = x * src.width / side;
            const int x1 = std::max(x0 + 1, (x + 1) * src.width / side);
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const uint8_t* p = src.at(x0, sy);
                for (int sx = x0; sx < x1; ++sx, p += 4) {
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                    sum[3] += p[3];
                }
            }
            const uint32_t n = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
            uint8_t* d = out.at(x, y);
            for (int k = 0; k < 4; ++k) d[k] = static_cast<uint8_t>((sum[k] + n / 2) / n);
        }
    }
    return out;
}

PictureCache::PictureCache(std::string folder, int size)
    : size_(std::max(1, size)), iconSize_(std::max(minIconSize, size_ / 4)) {
    if (size < 1) rt::logWarning("PictureCache: picture size ", size, " is not usable, using 1");
    if (!folder.empty()) {
        cacheFolder_ = (fs::path(folder) / "jigsaw-pictures" /
                        ("v" + std::to_string(jigsaw_pictures::version) + "-" + std::to_string(size_)))
                           .string();
    }
}

PictureCache::~PictureCache() = default;

std::string PictureCache::picturePath(int index) const {
    return (fs::path(cacheFolder_) / numbered("picture", index)).string();
}

std::string PictureCache::iconPath(int index) const {
    return (fs::path(cacheFolder_) / numbered("icon", index)).string();
}

int PictureCache::picturesInMemory() const { return static_cast<int>(recent_.size()); }

bool PictureCache::onDisk(int index) const {
    if (cacheFolder_.empty() || !inRange(index)) return false;
    std::error_code error;
    return fs::is_regular_file(picturePath(index), error);
}

const rt::Image& PictureCache::picture(int index) {
    if (!inRange(index)) {
        rt::logWarning("PictureCache: no picture ", index, " (there are ", jigsaw_pictures::count, ")");
        return emptyImage();
    }
    if (!pictures_[index]) pictures_[index] = loadOrPaint(index, true);
    touch(index);
    return *pictures_[index];
}

const rt::Image& PictureCache::icon(int index) {
    if (!inRange(index)) {
        rt::logWarning("PictureCache: no icon ", index, " (there are ", jigsaw_pictures::count, ")");
        return emptyImage();
    }
    if (icons_[index]) return *icons_[index];
    if (!cacheFolder_.empty()) icons_[index] = readImage(iconPath(index), iconSize_);
    if (!icons_[index]) {
        // The menu asks for every icon at once; going around the memory list keeps the pictures
        // the player is using where they are. A picture painted only for its icon is not
        // written: encoding a full PNG costs more than painting, and most of them are never
        // opened.
        std::unique_ptr<rt::Image> spare;
        const rt::Image* full = pictures_[index].get();
        if (!full) {
            spare = loadOrPaint(index, false);
            full = spare.get();
        }
        icons_[index] = std::make_unique<rt::Image>(boxDownscale(*full, iconSize_));
        writeImage(*icons_[index], iconPath(index));
    }
    return *icons_[index];
}

std::unique_ptr<rt::Image> PictureCache::loadOrPaint(int index, bool writeWhenPainted) {
    if (!cacheFolder_.empty()) {
        if (auto stored = readImage(picturePath(index), size_)) return stored;
    }
    auto painted = std::make_unique<rt::Image>(jigsaw_pictures::paint(index, size_));
    ++paintCount_;
    if (writeWhenPainted) writeImage(*painted, picturePath(index));
    return painted;
}

void PictureCache::touch(int index) {
    recent_.erase(std::remove(recent_.begin(), recent_.end(), index), recent_.end());
    recent_.insert(recent_.begin(), index);
    while (static_cast<int>(recent_.size()) > maxPictures) {
        pictures_[recent_.back()].reset();
        recent_.pop_back();
    }
}

std::unique_ptr<rt::Image> PictureCache::readImage(const std::string& path, int expectedSize) const {
    // Deflate barely grows even noise, so twice the raw pixels is more than any PNG written here.
    const size_t largestFile = static_cast<size_t>(expectedSize) * expectedSize * 4 * 2 + 64 * 1024;  // bytes
    const rt::FileRead file = rt::readRegularFile(path, largestFile);
    if (file.status == rt::FileRead::Status::Missing) return nullptr;  // not made yet: the usual first run
    if (!file.ok()) {
        rt::logWarning("PictureCache: ", path, " ", file.why, ", painting it again");
        return nullptr;
    }
    const std::span bytes(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
    std::optional<rt::Image> decoded = rt::decodePng(bytes, expectedSize, expectedSize);
    if (!decoded) {
        rt::logWarning("PictureCache: ", path, " is not a readable ", expectedSize, "x", expectedSize,
                       " PNG, painting it again");
        return nullptr;
    }
    return std::make_unique<rt::Image>(std::move(*decoded));
}

void PictureCache::writeImage(const rt::Image& image, const std::string& path) {
    if (cacheFolder_.empty() || !writable_ || image.empty()) return;
    auto fail = [&](const char* what, const std::string& detail) {
        rt::logWarning("PictureCache: ", what, " ", detail, "; keeping the pictures in memory only");
        writable_ = false;
    };
    std::error_code error;
    fs::create_directories(cacheFolder_, error);
    if (error) return fail("cannot create", cacheFolder_ + " (" + error.message() + ")");

    // Written once and read many times: a fast, lighter compression keeps the first visit quick.
    const std::vector<uint8_t> bytes = rt::encodePng(image, rt::png_compression::fast);
    if (bytes.empty()) return;  // encodePng has said why; nothing on disk changes
    // Written under another name and renamed, so a crash mid-write never leaves a torn PNG
    // under the real name.
    const std::string partial = path + ".part";
    // Whatever is in the way goes first: a FIFO left there would hold the write for ever.
    fs::remove(partial, error);
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        if (file) file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            file.close();
            fs::remove(partial, error);
            return fail("cannot write", partial);
        }
    }
    fs::rename(partial, path, error);
    if (error) {
        fs::remove(partial, error);
        fail("cannot rename into", path);
    }
}

}  // namespace content
