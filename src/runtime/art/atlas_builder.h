#pragma once
// Packs the sprites drawn at start-up into a few texture pages.
//
// Each sprite is placed with its border pixels repeated `extrude` pixels outwards (so bilinear
// filtering at its edge samples its own colour, not a neighbour's) and `padding` empty pixels
// beyond that. Pages are powers of two, no larger than maxPageSize, and as small as the sprites
// allow; with trimPages a page is cut to the sprites it holds (and with tightWidth the last one is
// packed at the width that leaves it smallest). Sprites that do not fit one page spill onto more.
//
// UV convention: u = x / pageWidth, v = y / pageHeight with y counted down from the page image's
// row 0. Upload a page with row 0 first (glTexImage2D from Image::pixels as they are) and v = 0 is
// the top of the picture; a region's v0 is its top edge and v0 < v1.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art/image.h"

namespace rt {

struct AtlasSettings {
    int maxPageSize = 2048;   // pixels, a power of two; wider pages are never made
    int padding = 2;          // empty pixels between neighbouring sprites' extruded borders
    int extrude = 1;          // border pixels repeated outwards around each sprite
    bool bleedColor = true;   // give transparent pixels their neighbours' colour (see image.h)
    // Each page cut down to the sprites it holds (then not a power of two): less to keep, read
    // and upload. Sprites sample the same texels either way.
    bool trimPages = false;
    // With trimPages, the last page packed at whichever width leaves it smallest once cut, rather
    // than at a power of two: for large sheets, where that is megabytes.
    bool tightWidth = false;
};

struct AtlasRegion {
    int page = 0;                          // index into Atlas::pages
    int x = 0, y = 0, width = 0, height = 0;  // the sprite's pixels on the page, y down from row 0
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // the same rectangle in UVs: (u0, v0) top-left
    // The whole picture the sprite was added as, and where the kept pixels sit in it (y down):
    // the same as the region unless transparent borders were cut away.
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
};

// What of a sprite's picture goes on the page. TrimTransparent cuts away the fully transparent
// rows and columns around it (leaving one, so filtering at its edge is what it was); the sprite
// still stands for the whole picture (see AtlasRegion's source fields and Sprite::drawn).
enum class SpriteCut { Whole, TrimTransparent };

struct Atlas {
    std::vector<Image> pages;
    std::map<std::string, AtlasRegion, std::less<>> regions;

    // nullptr when no sprite has that name.
    const AtlasRegion* find(std::string_view name) const;
};

class AtlasBuilder {
public:
    explicit AtlasBuilder(AtlasSettings settings = {});

    // Queues a sprite. Refused (false, with a warning) when the name is taken, the image is
    // empty, or it cannot fit a page of maxPageSize with its border.
    bool add(std::string name, Image image, SpriteCut cut = SpriteCut::Whole);
    bool contains(std::string_view name) const;
    size_t size() const { return entries_.size(); }

    // Packs everything queued so far. The builder keeps its sprites, so more can be added and
    // the atlas rebuilt.
    Atlas build() const;

private:
    struct Entry {
        std::string name;
        Image image;
        int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;  // as AtlasRegion's
    };

    AtlasSettings settings_;
    std::vector<Entry> entries_;
};

}  // namespace rt
