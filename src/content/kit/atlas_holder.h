#pragma once
// Keeps a scene's drawn atlas alive as long as the scene shows its sprites.
#include <memory>

#include "runtime/core/component.h"
#include "runtime/render/sprite_atlas.h"

namespace content {

class AtlasHolder : public rt::Component {
public:
    std::unique_ptr<rt::SpriteAtlas> atlas;
};

}  // namespace content
