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
};

}  // namespace rt
