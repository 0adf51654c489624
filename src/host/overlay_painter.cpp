/*
 * Turns shapes and text into coloured, textured quads that gather in one vertex and index list and
 * go to the device as a single draw when the texture changes or the pass ends. Shapes take their
 * texture area from the atlas and text from a glyph sheet per weight and bake size, and both end
 * in quad(), which clips and appends. begin() has to come first, since it makes the textures and
 * opens the pass; quads outside a pass are dropped. Batches are sent in call order, so later calls
 * cover earlier ones.
 */
#include "host/overlay_painter.h"

#include <algorithm>
#include <iterator>

#include <glm/gtc/matrix_transform.hpp>

#include "host/overlay_art.h"
#include "runtime/core/log.h"
#include "runtime/render/glyph_texture.h"
#include "runtime/core/resources.h"

namespace host {
namespace {

namespace fonts {
// Bake sizes, pixels: text is drawn from the smallest at least as large as it shows, so glyphs
// are shrunk at most twice and only the largest text is ever magnified.
constexpr float bakeSizes[] = {24, 48, 96};
// Indexed by weight, regular then bold, like the first index of faces_.
constexpr const char* files[2] = {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"};
// DejaVu Sans' capital letters stand this share of the font size above the baseline.
constexpr float capHeight = 0.73f;
}  // namespace fonts

constexpr size_t keptLayouts = 48;  // laid-out texts kept; more are dropped half at a time

}  // namespace

OverlayPainter::OverlayPainter() = default;

OverlayPainter::~OverlayPainter() { forgetDevice(); }

// Gives up only what lives on the device. The atlas pixels, loaded fonts and laid-out texts stay,
// so a new device costs uploads but no redrawing or font loading. The old device must still exist
// here.
void OverlayPainter::forgetDevice() {
    if (!device_) return;
    device_->destroyTexture(atlasTexture_);
    for (auto& row : faces_)
        for (Face& f : row) {
            device_->destroyTexture(f.texture);
            // None is what makes prepare() upload this sheet again.
            f.texture = rt::TextureId::None;
        }
    atlasTexture_ = rt::TextureId::None;
    device_ = nullptr;
}

void OverlayPainter::prepare(rt::RenderDevice& device) {
    if (device_ == &device) return;
    forgetDevice();
    device_ = &device;
    if (atlas_.pages.empty()) atlas_ = overlay_art::build();
    if (atlas_.pages.size() != 1) rt::logError("overlay: its pictures did not fit one atlas page; some will not show");
    if (!atlas_.pages.empty()) {
        atlasTexture_ = device.createTexture(atlas_.pages[0]);
        atlasSize_ = {static_cast<float>(atlas_.pages[0].width), static_cast<float>(atlas_.pages[0].height)};
    }
    // Every face is made now, outside any pass, since textures may not be made inside one.
    for (int bold = 0; bold < 2; ++bold)
        for (const float size : fonts::bakeSizes) face(size, bold != 0);
    // Separate from face(), because measuring text may have loaded a font before there was a
    // device to hold its sheet.
    for (auto& row : faces_)
        for (Face& f : row)
            if (f.font && f.texture == rt::TextureId::None) f.texture = rt::uploadGlyphSheet(device, *f.font);
}

// Picks the bake size for a text size: 30 passes 24 and stops at 48, while 200 runs out of sizes
// and takes 96. Null means the font could not be loaded, and callers then draw nothing and measure
// zero.
OverlayPainter::Face* OverlayPainter::face(float size, bool bold) {
    size_t bucket = 0;
    while (bucket + 1 < std::size(fonts::bakeSizes) && size > fonts::bakeSizes[bucket]) ++bucket;
    Face& f = faces_[bold ? 1 : 0][bucket];
    // Marked before loading, so a missing font is looked up and logged once instead of at every
    // text call.
    if (!f.tried) {
        f.tried = true;
        if (const auto path = rt::resourcePath(fonts::files[bold ? 1 : 0])) f.font = rt::Font::load(*path, fonts::bakeSizes[bucket]);
        else rt::logError("overlay: the font ", fonts::files[bold ? 1 : 0], " is not among the resources");
    }
    return f.font ? &f : nullptr;
}

// One loaded face is enough. Faces load on demand, so this is also false before the first begin()
// or measurement.
bool OverlayPainter::hasFonts() const {
    for (const auto& row : faces_)
        for (const Face& f : row)
            if (f.font) return true;
    return false;
}

// Finds a kept layout by exact match of font, text, size, alignment and wrap width, or makes one.
// The reference holds only until the next miss, which may move or erase entries of the vector.
const rt::TextLayout& OverlayPainter::layout(const Face& face, std::string_view text, float size, rt::TextAlign align,
                                             float wrap) {
    for (const CachedLayout& c : layouts_)
        if (c.font == face.font.get() && c.size == size && c.align == align && c.wrapWidth == wrap && c.text == text)
            return c.layout;
    // Drops the 24 entries added first, however recently they were used.
    if (layouts_.size() >= keptLayouts) layouts_.erase(layouts_.begin(), layouts_.begin() + keptLayouts / 2);
    layouts_.push_back({face.font.get(), std::string(text), size, align, wrap, face.font->layout(text, size, align, wrap)});
    return layouts_.back().layout;
}

const rt::AtlasRegion* OverlayPainter::region(std::string_view name) const { return atlas_.find(name); }

rt::Rect OverlayPainter::uvOf(const rt::AtlasRegion& r, float insetX0, float insetY0, float insetX1, float insetY1) const {
    // Regions count pixels down from the page's top row; the device's v runs up from the bottom.
    const float x0 = (r.x + insetX0) / atlasSize_.x, x1 = (r.x + r.width - insetX1) / atlasSize_.x;
    const float top = (r.y + insetY0) / atlasSize_.y, bottom = (r.y + r.height - insetY1) / atlasSize_.y;
    // With a page 256 high, a region at y 0 and 64 high has top 0 and bottom 0.25, giving v from
    // 0.75 to 1.
    return {x0, 1 - bottom, x1 - x0, bottom - top};
}

void OverlayPainter::begin(rt::RenderDevice& device, rt::Rect viewport, rt::RenderTargetId target) {
    prepare(device);
    rt::PassDesc pass;
    pass.target = target;
    pass.viewport = viewport;
    pass.clearDepth = false;
    // Zero is the viewport's own corner, wherever it lies in the target.
    pass.viewProjection = glm::ortho(0.0f, viewport.width, 0.0f, viewport.height, -1.0f, 1.0f);
    device.beginPass(pass);
    inPass_ = true;
    clip_.reset();
    vertices_.clear();
    indices_.clear();
}

void OverlayPainter::end() {
    if (!inPass_) return;
    // Must precede both endPass() and clearing inPass_, as flush() does nothing outside a pass.
    flush();
    device_->endPass();
    inPass_ = false;
}

void OverlayPainter::flush() {
    if (!inPass_ || vertices_.empty()) return;
    rt::DrawItem item;
    item.vertices = vertices_.data();
    item.vertexCount = static_cast<uint32_t>(vertices_.size());
    item.indices32 = indices_.data();
    item.indexCount = static_cast<uint32_t>(indices_.size());
    item.texture = batchTexture_;
    item.blend = rt::BlendMode::Alpha;
    device_->draw(item);
    vertices_.clear();
    indices_.clear();
}

void OverlayPainter::quad(rt::Rect r, rt::Rect uv, rt::Color color, rt::TextureId texture) {
    if (!inPass_ || color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    if (clip_) {
        // Cut the quad and its texture area by the same shares.
        const float x0 = std::max(r.x, clip_->x), x1 = std::min(r.x + r.width, clip_->x + clip_->width);
        const float y0 = std::max(r.y, clip_->y), y1 = std::min(r.y + r.height, clip_->y + clip_->height);
        if (x1 <= x0 || y1 <= y0) return;
        // For a quad from x 0 to 100 with u from 0 to 0.5, a clip from 25 to 75 leaves u from
        // 0.125 to 0.375.
        const float su = uv.width / r.width, sv = uv.height / r.height;
        uv = {uv.x + (x0 - r.x) * su, uv.y + (y0 - r.y) * sv, (x1 - x0) * su, (y1 - y0) * sv};
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    // The queued quads belong to the old texture, so they must be sent before batchTexture_
    // changes.
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    const rt::Rgba8 c = rt::Rgba8::from(color);
    // Corners run counter-clockwise from the lower left, and two triangles share the diagonal from
    // corner 0 to corner 2. The base restarts at zero after each flush.
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back({{r.x, r.y, 0}, {uv.x, uv.y}, c});
    vertices_.push_back({{r.x + r.width, r.y, 0}, {uv.x + uv.width, uv.y}, c});
    vertices_.push_back({{r.x + r.width, r.y + r.height, 0}, {uv.x + uv.width, uv.y + uv.height}, c});
    vertices_.push_back({{r.x, r.y + r.height, 0}, {uv.x, uv.y + uv.height}, c});
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices_.push_back(base + i);
}

void OverlayPainter::rect(rt::Rect r, rt::Color color) {
    const rt::AtlasRegion* white = region(overlay_art::white);
    if (!white) return;
    // Insets of half the size shrink the area to the square's centre point, so filtering cannot
    // pull in neighbouring pictures at the edges.
    const rt::Rect uv = uvOf(*white, white->width * 0.5f, white->height * 0.5f, white->width * 0.5f, white->height * 0.5f);
    quad(r, uv, color, atlasTexture_);
}

void OverlayPainter::roundedRect(rt::Rect r, float radius, rt::Color color) {
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    if (radius < 0.5f) {
        rect(r, color);
        return;
    }
    // A radius of 30 needs a diameter of 60, so 24 and 48 are passed over for 96. Beyond 192 the
    // largest disc is magnified.
    size_t pick = 0;
    while (pick + 1 < std::size(overlay_art::discDiameters) && overlay_art::discDiameters[pick] < 2 * radius) ++pick;
    const rt::AtlasRegion* d = region(overlay_art::discNames[pick]);
    if (!d) return;
    // Nine slices of the disc: its quarters are the corners, its middle row and column the edges.
    const float h = d->width * 0.5f;
    // When the radius is half a side, the middle slices shrink to nothing and quad() skips those
    // without width or height.
    const float xs[4] = {r.x, r.x + radius, r.x + r.width - radius, r.x + r.width};
    const float ys[4] = {r.y, r.y + radius, r.y + r.height - radius, r.y + r.height};
    // Insets into the disc region for each slice, left/right and (pixels down) top/bottom.
    const float ux[3][2] = {{0, h}, {h, h}, {h, 0}};
    // For a 48-pixel disc h is 24: the bottom row takes pixels 24 to 48 down, the middle row
    // stretches the line at 24, and the top row takes 0 to 24.
    const float uy[3][2] = {{h, 0}, {h, h}, {0, h}};  // slice row 0 is the bottom: the disc's lower half
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const rt::Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            quad(cell, uvOf(*d, ux[col][0], uy[row][0], ux[col][1], uy[row][1]), color, atlasTexture_);
        }
}

void OverlayPainter::disc(rt::Vec2 centre, float radius, rt::Color color) {
    roundedRect({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius, color);
}

void OverlayPainter::sprite(std::string_view name, rt::Rect r, rt::Color tint) {
    const rt::AtlasRegion* s = region(name);
    if (!s) {
        rt::logWarning("overlay: no picture named ", name);
        return;
    }
    quad(r, uvOf(*s), tint, atlasTexture_);
}

rt::Vec2 OverlayPainter::text(std::string_view text, rt::Vec2 topLeft, float size, bool bold, rt::Color color,
                              rt::TextAlign align, float wrapWidth) {
    Face* f = face(size, bold);
    if (!f || text.empty()) return {0, 0};
    const rt::TextLayout& l = layout(*f, text, size, align, wrapWidth);
    // With the top at 500, a glyph from 10 to 30 down gets a box from y 470 to 490.
    for (const rt::GlyphQuad& q : l.quads) {
        // Layout runs y down from the block's top with v = 0 on the font atlas' top row.
        const rt::Rect box{topLeft.x + q.x0, topLeft.y - q.y1, q.x1 - q.x0, q.y1 - q.y0};
        const rt::Rect uv{q.u0, 1 - q.v1, q.u1 - q.u0, q.v1 - q.v0};
        quad(box, uv, color, f->texture);
    }
    return l.size;
}

void OverlayPainter::textCentred(std::string_view text, rt::Vec2 centre, float size, bool bold, rt::Color color) {
    Face* f = face(size, bold);
    if (!f || text.empty()) return;
    const rt::TextLayout& l = layout(*f, text, size, rt::TextAlign::Left, 0);
    // At size 100 capitals are 73 high, so the baseline lies 36.5 below the centre. Adding the
    // layout's baseline offset then gives the block top that text() expects, and text() finds this
    // same layout in the cache.
    const float baseline = centre.y - size * fonts::capHeight * 0.5f;
    this->text(text, {centre.x - l.size.x * 0.5f, baseline + l.baseline}, size, bold, color);
}

void OverlayPainter::textAt(std::string_view text, rt::Vec2 baselineLeft, float size, bool bold, rt::Color color) {
    Face* f = face(size, bold);
    if (!f || text.empty()) return;
    const rt::TextLayout& l = layout(*f, text, size, rt::TextAlign::Left, 0);
    this->text(text, {baselineLeft.x, baselineLeft.y + l.baseline}, size, bold, color);
}

// Needs no pass or device, so parts can be measured before begin(). A left-aligned text() with the
// same arguments reuses the layout.
rt::Vec2 OverlayPainter::textSize(std::string_view text, float size, bool bold, float wrapWidth) {
    Face* f = face(size, bold);
    if (!f || text.empty()) return {0, 0};
    return layout(*f, text, size, rt::TextAlign::Left, wrapWidth).size;
}

float OverlayPainter::textWidth(std::string_view text, float size, bool bold) {
    Face* f = face(size, bold);
    if (!f || text.empty()) return 0;
    return layout(*f, text, size, rt::TextAlign::Left, 0).size.x;
}

}  // namespace host
