/*
 * Turns the scene's pixels into sprites on demand and caches them by index. image() and icon()
 * both go through make(), which checks the index and fills an empty slot by way of spriteOf();
 * splash() does the same for its single slot. Each texture created is also listed in textures_,
 * which onDestroy() walks to free them, so a sprite handed out must not be drawn once the holder
 * is gone.
 */
#include "jigsaw/assets_holder.h"

#include <memory>

#include "runtime/core/app.h"
#include "runtime/core/log.h"

namespace jigsaw {

void AssetsHolder::awake() { claimInstance(); }

void AssetsHolder::onDestroy() {
    releaseInstance();
    for (rt::TextureId texture : textures_) app().graphics().destroyTexture(texture);
    textures_.clear();
}

void AssetsHolder::setPictureCount(int count) {
    importedSet.setImages.assign(static_cast<size_t>(std::max(count, 0)), nullptr);
    importedSet.setIcons.assign(static_cast<size_t>(std::max(count, 0)), nullptr);
}

rt::SpriteRef AssetsHolder::image(int index) { return make(importedSet.setImages, pictureSource, index, "picture"); }

rt::SpriteRef AssetsHolder::icon(int index) { return make(importedSet.setIcons, iconSource, index, "thumbnail"); }

rt::SpriteRef AssetsHolder::make(std::vector<rt::SpriteRef>& list, const Source& source, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        rt::logWarning("the jigsaw has no ", what, " ", index, " (it has ", list.size(), ")");
        return nullptr;
    }
    rt::SpriteRef& slot = list[static_cast<size_t>(index)];
    if (slot || !source) return slot;
    // An empty image leaves the slot null, so the next call asks the source again.
    slot = spriteOf(source(index), importedSet.setName + " " + what + " " + std::to_string(index));
    return slot;
}

rt::SpriteRef AssetsHolder::splash() {
    if (!importedSet.splash && splashSource) importedSet.splash = spriteOf(splashSource(), importedSet.setName + " splash");
    return importedSet.splash;
}

rt::SpriteRef AssetsHolder::spriteOf(const rt::Image& pixels, std::string name) {
    if (pixels.empty()) return nullptr;
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->name = std::move(name);
    sprite->texture = app().graphics().createTexture(pixels);
    sprite->pixelSize = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    // The width alone sets the scale: 1024 pixels across give 100 per unit, and the height follows
    // in proportion.
    sprite->pixelsPerUnit = static_cast<float>(pixels.width) / picture_units::worldSize;
    textures_.push_back(sprite->texture);
    return sprite;
}

}  // namespace jigsaw
