#pragma once
// A scene's drawn atlas, made at most once per scene: the first call draws it (or reads it from
// the asset cache under `cacheKey`, which carries the drawing's version) and keeps it on a root
// object named `holderName` (an AtlasHolder), so it goes with the scene, before the graphics
// device does; later calls in the same scene find that holder.
#include <string_view>

namespace rt {
class AtlasBuilder;
class Scene;
class SpriteAtlas;
}  // namespace rt

namespace content {

const rt::SpriteAtlas& heldAtlas(rt::Scene& scene, std::string_view holderName, std::string_view cacheKey,
                                 void (*draw)(rt::AtlasBuilder&), float pixelsPerUnit,
                                 void (*setUp)(rt::SpriteAtlas&) = nullptr);

}  // namespace content
