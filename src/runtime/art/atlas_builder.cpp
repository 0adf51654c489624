#include "runtime/art/atlas_builder.h"

#include <algorithm>
#include <cstdint>

#include "runtime/core/log.h"

namespace rt {
namespace {

namespace packing {
constexpr int minPageSize = 64;       // pixels
constexpr int largestPageSize = 16384;  // pixels
constexpr int bleedPasses = 2;   // pixels of colour spread into transparent neighbours
}  // namespace packing

struct Cell {
    size_t entry = 0;
    int w = 0, h = 0;  // sprite plus borders plus padding
    int x = -1, y = -1;
    int page = -1;
};

// Skyline packer: the top contour of everything placed so far, as flat segments; a new cell goes
// where it ends highest (then leftmost), resting on the segments it spans.
class Skyline {
public:
    Skyline(int w, int h) : width_(w), height_(h) { segments_.push_back({0, 0, w}); }

    bool place(int w, int h, int& outX, int& outY) {
        int bestY = height_ + 1, bestX = 0;
        size_t bestIndex = SIZE_MAX;
        for (size_t i = 0; i < segments_.size(); ++i) {
            const int x = segments_[i].x;
            if (x + w > width_) break;
            int y = 0, covered = 0;
            for (size_t j = i; j < segments_.size() && covered < w; ++j) {
                y = std::max(y, segments_[j].y);
                covered += segments_[j].width;
            }
            if (y + h > height_) continue;
            if (y < bestY) {
                bestY = y;
                bestX = x;
                bestIndex = i;
            }
        }
        if (bestIndex == SIZE_MAX) return false;
        insert(bestIndex, bestX, bestY + h, w);
        outX = bestX;
        outY = bestY;
        return true;
    }

private:
    struct Segment {
        int x, y, width;
    };

    void insert(size_t index, int x, int y, int w) {
        segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(index), {x, y, w});
        // Cut back whatever the new segment now shadows.
        size_t i = index + 1;
        while (i < segments_.size()) {
            Segment& s = segments_[i];
            const int shadowEnd = x + w;
            if (s.x >= shadowEnd) break;
            const int cut = shadowEnd - s.x;
            if (cut >= s.width) {
                segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            s.x += cut;
            s.width -= cut;
            break;
        }
        // Merge neighbours at the same height so later searches stay short.
        for (size_t k = 0; k + 1 < segments_.size();) {
            if (segments_[k].y == segments_[k + 1].y) {
                segments_[k].width += segments_[k + 1].width;
                segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            } else {
                ++k;
            }
        }
    }

    int width_, height_;
    std::vector<Segment> segments_;
};

bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Places `cells` in order on a w x h page, writing positions to `at` (x = -1: did not fit).
// With `all`, gives up at the first miss, since the caller then tries a bigger page.
bool packInto(const std::vector<Cell*>& cells, int w, int h, bool all, std::vector<std::pair<int, int>>& at) {
    Skyline sky(w, h);
    at.assign(cells.size(), {-1, -1});
    bool every = true;
    for (size_t i = 0; i < cells.size(); ++i) {
        int x = 0, y = 0;
        if (sky.place(cells[i]->w, cells[i]->h, x, y)) {
            at[i] = {x, y};
        } else {
            every = false;
            if (all) return false;
        }
    }
    return every;
}

// The width (a multiple of minPageSize) at which `cells` pack into the least area under a page
// `most` high, and that area's width and height; `at` holds the placing.
std::pair<int, int> tightestPage(const std::vector<Cell*>& cells, int most, int pad,
                                 std::vector<std::pair<int, int>>& at) {
    std::pair<int, int> best{most, most};
    int64_t bestArea = INT64_MAX;
    std::vector<std::pair<int, int>> tried;
    for (int w = packing::minPageSize; w <= most; w += packing::minPageSize) {
        if (!packInto(cells, w + pad, most + pad, true, tried)) continue;
        int usedW = 1, usedH = 1;
        for (size_t i = 0; i < cells.size(); ++i) {
            usedW = std::max(usedW, tried[i].first + cells[i]->w - pad);
            usedH = std::max(usedH, tried[i].second + cells[i]->h - pad);
        }
        if (int64_t(usedW) * usedH < bestArea) {
            bestArea = int64_t(usedW) * usedH;
            best = {usedW, usedH};
            at = tried;
        }
    }
    return best;
}

}  // namespace

const AtlasRegion* Atlas::find(std::string_view name) const {
    const auto it = regions.find(name);
    return it == regions.end() ? nullptr : &it->second;
}

AtlasBuilder::AtlasBuilder(AtlasSettings settings) : settings_(settings) {
    if (!isPowerOfTwo(settings_.maxPageSize) || settings_.maxPageSize < packing::minPageSize) {
        int size = packing::minPageSize;
        while (size * 2 <= settings_.maxPageSize && size < packing::largestPageSize) size *= 2;
        logWarning("AtlasBuilder: maxPageSize ", settings_.maxPageSize, " is not a power of two of at least ",
                   packing::minPageSize, "; using ", size);
        settings_.maxPageSize = size;
    }
    settings_.padding = std::max(0, settings_.padding);
    settings_.extrude = std::max(0, settings_.extrude);
}

bool AtlasBuilder::contains(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

namespace {

// The smallest rectangle holding every pixel that is not fully transparent, grown by `margin`
// pixels and kept inside the picture; the whole picture when nothing shows.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};
Box visibleBox(const Image& image, int margin) {
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.at(0, y);
        for (int x = 0; x < image.width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {0, 0, image.width, image.height};
    x0 = std::max(0, x0 - margin);
    y0 = std::max(0, y0 - margin);
    x1 = std::min(image.width - 1, x1 + margin);
    y1 = std::min(image.height - 1, y1 + margin);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image cropped(const Image& image, const Box& box) {
    Image out(box.width, box.height);
    const size_t rowBytes = static_cast<size_t>(box.width) * 4;
    for (int y = 0; y < box.height; ++y) std::copy_n(image.at(box.x, box.y + y), rowBytes, out.at(0, y));
    return out;
}

}  // namespace

bool AtlasBuilder::add(std::string name, Image image, SpriteCut cut) {
    if (contains(name)) {
        logWarning("AtlasBuilder: a sprite named '", name, "' is already queued; the new one is dropped");
        return false;
    }
    if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        logWarning("AtlasBuilder: sprite '", name, "' has no pixels");
        return false;
    }
    const int border = 2 * settings_.extrude;
    if (image.width + border > settings_.maxPageSize || image.height + border > settings_.maxPageSize) {
        logWarning("AtlasBuilder: sprite '", name, "' (", image.width, "x", image.height, ") does not fit a ",
                   settings_.maxPageSize, " page");
        return false;
    }
    Entry entry{std::move(name), {}, 0, 0, image.width, image.height};
    if (cut == SpriteCut::TrimTransparent) {
        const Box box = visibleBox(image, 1);
        if (box.width != image.width || box.height != image.height) image = cropped(image, box);
        entry.sourceX = box.x;
        entry.sourceY = box.y;
    }
    entry.image = std::move(image);
    entries_.push_back(std::move(entry));
    return true;
}

Atlas AtlasBuilder::build() const {
    Atlas atlas;
    const int e = settings_.extrude, pad = settings_.padding;
    std::vector<Cell> cells(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        cells[i] = {i, entries_[i].image.width + 2 * e + pad, entries_[i].image.height + 2 * e + pad};
    // Tallest first packs a skyline tightly; ties by width, then by name so the layout is stable.
    std::vector<Cell*> order(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) order[i] = &cells[i];
    std::sort(order.begin(), order.end(), [&](const Cell* a, const Cell* b) {
        if (a->h != b->h) return a->h > b->h;
        if (a->w != b->w) return a->w > b->w;
        return entries_[a->entry].name < entries_[b->entry].name;
    });

    // Candidate page sizes: smallest area first, then squarest, then wide before tall.
    std::vector<std::pair<int, int>> sizes;
    for (int w = packing::minPageSize; w <= settings_.maxPageSize; w *= 2)
        for (int h = std::max(packing::minPageSize, w / 2); h <= std::min(2 * w, settings_.maxPageSize); h *= 2)
            sizes.emplace_back(w, h);
    std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        const int64_t areaA = int64_t(a.first) * a.second, areaB = int64_t(b.first) * b.second;
        if (areaA != areaB) return areaA < areaB;
        const bool squareA = a.first == a.second, squareB = b.first == b.second;
        if (squareA != squareB) return squareA;
        return a.first > b.first;
    });

    // Padding only has to separate sprites, so cells may hang their padding off the page edge.
    std::vector<Cell*> pending = order;
    std::vector<std::pair<int, int>> at;
    std::vector<std::pair<int, int>> pageSizes;
    while (!pending.empty()) {
        int64_t area = 0;
        for (const Cell* c : pending) area += int64_t(c->w - pad) * (c->h - pad);
        const int page = static_cast<int>(pageSizes.size());
        bool allPlaced = false;
        for (const auto& [w, h] : sizes) {
            if (int64_t(w) * h < area || !packInto(pending, w + pad, h + pad, true, at)) continue;
            pageSizes.emplace_back(w, h);
            allPlaced = true;
            break;
        }
        // A page cut to what it holds need not be a power of two: of the widths that hold the
        // rest, take the one whose cut page is smallest.
        if (allPlaced && settings_.trimPages && settings_.tightWidth) {
            const auto [w, h] = tightestPage(pending, settings_.maxPageSize, pad, at);
            pageSizes.back() = {w, h};
        }
        if (!allPlaced) {
            // More than one page's worth: fill a page of the largest size and carry the rest over.
            packInto(pending, settings_.maxPageSize + pad, settings_.maxPageSize + pad, false, at);
            pageSizes.emplace_back(settings_.maxPageSize, settings_.maxPageSize);
        }
        std::vector<Cell*> carried;
        for (size_t i = 0; i < pending.size(); ++i) {
            if (at[i].first < 0) {
                carried.push_back(pending[i]);
                continue;
            }
            pending[i]->x = at[i].first;
            pending[i]->y = at[i].second;
            pending[i]->page = page;
        }
        if (carried.size() == pending.size()) {
            // Cannot happen for sprites add() accepted; never loop forever on it.
            logError("AtlasBuilder: ", carried.size(), " sprites could not be placed");
            break;
        }
        pending = std::move(carried);
    }

    if (settings_.trimPages) {
        std::vector<std::pair<int, int>> used(pageSizes.size(), {1, 1});
        for (const Cell& c : cells) {
            if (c.page < 0) continue;
            auto& [w, h] = used[static_cast<size_t>(c.page)];
            w = std::max(w, c.x + c.w - pad);
            h = std::max(h, c.y + c.h - pad);
        }
        for (size_t p = 0; p < pageSizes.size(); ++p) {
            pageSizes[p].first = std::min(pageSizes[p].first, used[p].first);
            pageSizes[p].second = std::min(pageSizes[p].second, used[p].second);
        }
    }
    for (const auto& [w, h] : pageSizes) atlas.pages.emplace_back(w, h, Color::clear());
    for (const Cell& c : cells) {
        if (c.page < 0) continue;
        const Entry& entry = entries_[c.entry];
        Image& page = atlas.pages[static_cast<size_t>(c.page)];
        Image sprite = entry.image;
        if (settings_.bleedColor) bleedColorIntoTransparent(sprite, packing::bleedPasses);
        const int sx = c.x + e, sy = c.y + e;
        page.blit(sprite, sx, sy);
        // Repeat the border outwards: each extruded pixel copies the nearest sprite pixel.
        if (e > 0) {
            for (int y = sy - e; y < sy + sprite.height + e; ++y) {
                for (int x = sx - e; x < sx + sprite.width + e; ++x) {
                    const int ix = x - sx, iy = y - sy;
                    if (ix >= 0 && iy >= 0 && ix < sprite.width && iy < sprite.height) continue;
                    if (x < 0 || y < 0 || x >= page.width || y >= page.height) continue;
                    const uint8_t* from = sprite.at(std::clamp(ix, 0, sprite.width - 1), std::clamp(iy, 0, sprite.height - 1));
                    std::copy(from, from + 4, page.at(x, y));
                }
            }
        }
        AtlasRegion r;
        r.page = c.page;
        r.x = sx;
        r.y = sy;
        r.width = sprite.width;
        r.height = sprite.height;
        r.u0 = static_cast<float>(sx) / page.width;
        r.v0 = static_cast<float>(sy) / page.height;
        r.u1 = static_cast<float>(sx + sprite.width) / page.width;
        r.v1 = static_cast<float>(sy + sprite.height) / page.height;
        r.sourceX = entry.sourceX;
        r.sourceY = entry.sourceY;
        r.sourceWidth = entry.sourceWidth;
        r.sourceHeight = entry.sourceHeight;
        atlas.regions.emplace(entry.name, r);
    }
    return atlas;
}

}  // namespace rt
