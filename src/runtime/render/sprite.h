#pragma once
// A sprite: an area of a texture (usually an atlas page) with a pivot and a size in world units.
// Made once by the content builders and shared by every renderer that shows it.
#include <memory>
#include <string>

#include "runtime/core/math.h"
#include "runtime/render/render_device.h"

namespace rt {

struct Sprite {
    std::string name;
    TextureId texture = TextureId::None;
    Rect uv{0, 0, 1, 1};            // uv units, origin lower left
    Vec2 pixelSize{100, 100};       // pixels of the source picture
    Vec2 pivot{0.5f, 0.5f};         // 0..1 of the picture, from its lower left
    float pixelsPerUnit = 100;      // pixels per world unit

    Vec2 worldSize() const { return pixelSize / pixelsPerUnit; }
    // The picture's rectangle in the object's local units, placed by the pivot.
    Rect localRect() const {
        const Vec2 size = worldSize();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace rt
