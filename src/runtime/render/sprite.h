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
    // The part of the picture `uv` holds, 0..1 of it from its lower left: all of it, unless the
    // atlas cut transparent borders away. Drawing that part where it lies in the picture's
    // rectangle shows the whole picture. Sprite renderers and simple UI images do; nine-sliced and
    // filled images and particles take the part for the whole, so give them sprites added whole.
    Rect drawn{0, 0, 1, 1};

    Vec2 worldSize() const { return pixelSize / pixelsPerUnit; }
    // The picture's rectangle in the object's local units, placed by the pivot.
    Rect localRect() const {
        const Vec2 size = worldSize();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    // Where the drawn part lies in `whole`, a rectangle showing the whole picture; mirrored inside
    // it for a picture shown flipped.
    Rect drawnPart(const Rect& whole, bool flipX = false, bool flipY = false) const {
        const float x = flipX ? 1 - drawn.x - drawn.width : drawn.x;
        const float y = flipY ? 1 - drawn.y - drawn.height : drawn.y;
        return {whole.x + x * whole.width, whole.y + y * whole.height, drawn.width * whole.width,
                drawn.height * whole.height};
    }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace rt
