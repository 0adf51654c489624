/*
 * Uploads atlas pages as textures and builds a named sprite for each region, which get then hands
 * out as shared references. The textures live exactly as long as the atlas, so the device must
 * outlive it.
 */
#include "runtime/render/sprite_atlas.h"

#include "runtime/core/log.h"
#include "runtime/render/sprite_batch.h"

namespace rt {

SpriteAtlas::SpriteAtlas(RenderDevice& device, const AtlasBuilder& builder, float pixelsPerUnit)
    : SpriteAtlas(device, builder.build(), pixelsPerUnit) {}

SpriteAtlas::SpriteAtlas(RenderDevice& device, const Atlas& atlas, float pixelsPerUnit) : device_(device) {
    // Keeps textures_ in page order, because region.page indexes both arrays.
    for (const Image& page : atlas.pages) textures_.push_back(device_.createTexture(page));
    for (const auto& [name, region] : atlas.regions) {
        // A region on a page that does not exist gets no sprite, so get later reports its name as
        // unknown.
        if (region.page < 0 || region.page >= static_cast<int>(textures_.size())) continue;
        const Image& page = atlas.pages[region.page];
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = textures_[region.page];
        sprite->uv = uvRectFromPixels(page.width, page.height, region.x, region.y, region.width, region.height);
        sprite->pixelSize = {static_cast<float>(region.width), static_cast<float>(region.height)};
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

void SpriteAtlas::setPivot(std::string_view name, Vec2 pivot) {
    auto it = sprites_.find(std::string(name));
    // Changes the shared sprite itself, so references handed out earlier see the new pivot too. An
    // unknown name is ignored.
    if (it != sprites_.end()) it->second->pivot = pivot;
}

}  // namespace rt
