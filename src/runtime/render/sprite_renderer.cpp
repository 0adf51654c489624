/*
 * Turns a sprite and its object's placement into world bounds, a quad for the batch and a change
 * stamp. Bounds and quad both start from the same drawn part of the sprite under the current
 * flips, so they agree. The stamp compares a snapshot of the inputs with the last one and is
 * renewed only on a difference.
 */
#include "runtime/render/sprite_renderer.h"

#include <algorithm>

#include "runtime/render/camera.h"
#include "runtime/render/sprite_batch.h"

namespace rt {

Bounds SpriteRenderer::worldBounds() const {
    const Rect r = sprite ? sprite->drawnPart(sprite->localRect(), flipX, flipY) : Rect{};
    const Mat4& m = transform().localToWorld();
    Bounds b{Vec3(m * Vec4(r.x, r.y, 0, 1)), Vec3(m * Vec4(r.x, r.y, 0, 1))};
    for (int i = 1; i < 4; ++i) {
        // Bits 0 and 1 of i pick the right and top edges; corner 0 already seeded the box.
        const Vec3 p(m * Vec4(r.x + ((i & 1) ? r.width : 0), r.y + ((i & 2) ? r.height : 0), 0, 1));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

void SpriteRenderer::collect(SpriteBatch& batch, const Camera& camera) const {
    if (!sprite || color.a <= 0) return;
    SpriteQuad look;
    look.uv = sprite->uv;
    if (flipX) {
        // Mirroring swaps the edges: x 0.25 with width 0.5 becomes 0.75 with -0.5, so u runs from
        // 0.75 to 0.25.
        look.uv.x += look.uv.width;
        look.uv.width = -look.uv.width;
    }
    if (flipY) {
        look.uv.y += look.uv.height;
        look.uv.height = -look.uv.height;
    }
    look.color = color;
    look.texture = sprite->texture;
    look.blend = blend;
    look.sortingOrder = sortingOrder;
    const Vec3 position = transform().position();
    look.depth = glm::dot(position - camera.transform().position(), camera.transform().forward());
    batch.add(transform().localToWorld(), sprite->drawnPart(sprite->localRect(), flipX, flipY), look);
}

uint64_t SpriteRenderer::drawStamp() const {
    Look look{transform().localToWorld(), sprite.get(), TextureId::None, {}, {}, color, flipX, flipY, blend,
              sortingOrder};
    if (sprite) {
        look.texture = sprite->texture;
        const Rect shape = sprite->localRect();
        look.uv = {sprite->uv.x, sprite->uv.y, sprite->uv.width, sprite->uv.height};
        look.shape = {shape.x, shape.y, shape.width, shape.height};
    }
    if (!(look == stamped_)) {
        stamped_ = look;
        stamp_ = freshStamp();
    }
    return stamp_;
}

}  // namespace rt
