/*
 * Each atlas page becomes a device texture and each named region a Sprite that points to its
 * page's texture. The constructor that takes a builder packs first and then delegates to the
 * other, so both fill the same tables, which get and setPivot search by name.
 */
#include "runtime/render/sprite_atlas.h"

#include "runtime/core/log.h"
#include "runtime/render/sprite_batch.h"

namespace rt {

SpriteAtlas::SpriteAtlas(RenderDevice& device, const AtlasBuilder& builder, float pixelsPerUnit)
    : SpriteAtlas(device, builder.build(), pixelsPerUnit) {}

SpriteAtlas::SpriteAtlas(RenderDevice& device, const Atlas& atlas, float pixelsPerUnit) : device_(device) {
    for (const Image& page : atlas.pages) textures_.push_back(device_.createTexture(page));
    for (const auto& [name, region] : atlas.regions) {
        // A region naming a page that does not exist is skipped, so get later reports its name as
        // unknown.
        if (region.page < 0 || region.page >= static_cast<int>(textures_.size())) continue;
        const Image& page = atlas.pages[region.page];
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = textures_[region.page];
        sprite->uv = uvRectFromPixels(page.width, page.height, region.x, region.y, region.width, region.height);
        // A region from an older cache file may not know its picture: it is all of it.
        const int wholeWidth = region.sourceWidth > 0 ? region.sourceWidth : region.width;
        const int wholeHeight = region.sourceHeight > 0 ? region.sourceHeight : region.height;
        sprite->pixelSize = {static_cast<float>(wholeWidth), static_cast<float>(wholeHeight)};
        // Rows run down in the picture and up in `drawn`.
        sprite->drawn = {static_cast<float>(region.sourceX) / wholeWidth,
                         static_cast<float>(wholeHeight - region.sourceY - region.height) / wholeHeight,
                         static_cast<float>(region.width) / wholeWidth,
                         static_cast<float>(region.height) / wholeHeight};
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprites_[name] = std::move(sprite);
    }
}

SpriteAtlas::~SpriteAtlas() {
    for (TextureId t : textures_) device_.destroyTexture(t);
}

SpriteRef SpriteAtlas::get(std::string_view name) const {
    auto it = sprites_.find(std::string(name));
    if (it == sprites_.end()) {
        logError("no sprite named '", name, "'");
        return nullptr;
    }
    return it->second;
}

// Changes the shared sprite itself, so every SpriteRef already handed out sees the new pivot.
// Unlike get, an unknown name is ignored without a log entry.
void SpriteAtlas::setPivot(std::string_view name, Vec2 pivot) {
    auto it = sprites_.find(std::string(name));
    if (it != sprites_.end()) it->second->pivot = pivot;
}

}  // namespace rt
