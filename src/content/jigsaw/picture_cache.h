#pragma once
// The jigsaw pictures, painted once per install: a picture asked for is taken from memory, else
// read from the disk cache, else painted and written there, so later starts skip the painting.
//
//   <folder>/jigsaw-pictures/v<version>-<size>/picture-NN.png   the full pictures
//   <folder>/jigsaw-pictures/v<version>-<size>/icon-NN.png      their thumbnails for the menu
//
// A cache file that does not decode, or has the wrong size, is logged and painted again; so is
// anything else in its place (a folder, a pipe, a device, a file too big to be one of ours), which
// is never read. A folder that cannot be written is logged once, and the cache goes on in memory
// only.
//
// Memory: every icon that was asked for stays; of the full pictures only the `maxPictures` most
// recently asked stay, the rest are dropped and come back from disk when asked again.
//
// Not thread-safe: call from the game thread.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/jigsaw/jigsaw_pictures.h"
#include "runtime/art/image.h"

namespace content {

// A side x side copy of `src`, each pixel the plain mean of the block of `src` under it (the blocks
// tile the picture exactly even when the sizes do not divide). Empty for an empty `src`.
rt::Image boxDownscale(const rt::Image& src, int side);

class PictureCache {
public:
    static constexpr int maxPictures = 4;  // full pictures kept in memory at once
    static constexpr int minIconSize = 16;  // pixels

    // `folder` empty: memory only, nothing read or written. `size`: the pictures' side in pixels.
    explicit PictureCache(std::string folder, int size = 1024);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The size x size picture. The reference stays valid until `maxPictures` other pictures have
    // been asked for since (icon() never drops a picture). An index outside [0, count) logs a
    // warning and gives an empty image.
    const rt::Image& picture(int index);

    // The picture's thumbnail, iconSize() pixels square, a box-filtered copy of the picture. The
    // reference stays valid as long as the cache. Only the icon's own file is written: a
    // picture painted just for its icon is painted again (and then kept) when it is opened.
    // The first call for an icon that is on no disk costs a full painting. Out of range: as
    // picture().
    const rt::Image& icon(int index);

    // Whether the picture's PNG is in the disk cache (false without a folder or out of range).
    bool onDisk(int index) const;

    int size() const { return size_; }
    int iconSize() const { return iconSize_; }
    // The folder this build's files go to; empty without a folder.
    const std::string& cacheFolder() const { return cacheFolder_; }
    // How many pictures this cache has painted (not read from disk) so far.
    int paintCount() const { return paintCount_; }
    // How many full pictures are held in memory now.
    int picturesInMemory() const;

private:
    std::string picturePath(int index) const;
    std::string iconPath(int index) const;
    // Reads a size x size PNG; nothing when missing, and a warning when present but unusable.
    std::unique_ptr<rt::Image> readImage(const std::string& path, int expectedSize) const;
    void writeImage(const rt::Image& image, const std::string& path);
    // The full picture without touching the memory list: from disk, else painted (and written
    // when asked to).
    std::unique_ptr<rt::Image> loadOrPaint(int index, bool writeWhenPainted);
    void touch(int index);

    std::string cacheFolder_;
    int size_;
    int iconSize_;
    bool writable_ = true;
    int paintCount_ = 0;
    std::array<std::unique_ptr<rt::Image>, jigsaw_pictures::count> pictures_;
    std::array<std::unique_ptr<rt::Image>, jigsaw_pictures::count> icons_;
    std::vector<int> recent_;  // indices of the pictures in memory, most recent first
};

}  // namespace content
