#pragma once
// Sprites drawn at start-up: named pictures packed into atlas pages, uploaded once to the
// graphics device and handed out as shared sprites. The atlas owns its textures and gives them
// back to the device when it goes, so keep it as long as anything shows its sprites.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/art/atlas_builder.h"
#include "runtime/render/render_device.h"
#include "runtime/render/sprite.h"

namespace rt {

class SpriteAtlas {
public:
    // Packs the builder's pictures and uploads the pages. `pixelsPerUnit` sets the sprites' size
    // in the world; pivots are the pictures' centres unless set afterwards with setPivot.
    SpriteAtlas(RenderDevice& device, const AtlasBuilder& builder, float pixelsPerUnit = 100);
    // The same from pages packed before (an AssetCache's).
    SpriteAtlas(RenderDevice& device, const Atlas& atlas, float pixelsPerUnit = 100);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Null for an unknown name, logged as an error: a misspelled sprite is a fault of the build.
    SpriteRef get(std::string_view name) const;
    void setPivot(std::string_view name, Vec2 pivot);
    size_t pageCount() const { return textures_.size(); }

private:
    RenderDevice& device_;
    std::vector<TextureId> textures_;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace rt
