#pragma once
// Shows a sprite on its object, tinted, optionally mirrored.
#include "runtime/core/color.h"
#include "runtime/render/renderer.h"
#include "runtime/render/sprite.h"

namespace rt {

class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;

    Bounds worldBounds() const override;
    void collect(SpriteBatch& batch, const Camera& camera) const override;
    // New whenever anything collect() reads changes: the placement, the sprite (its picture
    // and shape too), the colour, the flips, the blend or the sorting order.
    uint64_t drawStamp() const override;

private:
    struct Look {
        Mat4 placement{0.0f};
        const Sprite* sprite = nullptr;
        TextureId texture = TextureId::None;
        Vec4 uv{0};     // x, y, width, height
        Vec4 shape{0};  // the sprite's local rectangle, the same way
        Color color;
        bool flipX = false;
        bool flipY = false;
        BlendMode blend = BlendMode::Alpha;
        int sortingOrder = 0;
        friend bool operator==(const Look&, const Look&) = default;
    };
    mutable Look stamped_;
    mutable uint64_t stamp_ = freshStamp();
};

}  // namespace rt
