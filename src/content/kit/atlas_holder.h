#pragma once
// A scene's drawn atlas, kept alive as long as the scene shows its sprites by an AtlasHolder on a
// root object of its own. heldAtlas draws it on first use and hands out the kept one after that.
#include <functional>
#include <memory>
#include <string>

#include "runtime/art/atlas_builder.h"

#include "runtime/core/component.h"
#include "runtime/render/sprite_atlas.h"

namespace rt {
class AtlasBuilder;
class Scene;
}  // namespace rt

namespace content {

class AtlasHolder : public rt::Component {
public:
    std::unique_ptr<rt::SpriteAtlas> atlas;
};

namespace kit {

enum class AtlasLife {
    Scene,  // goes with the scene (its holder is an ordinary root)
    Run,    // survives scene loads: drawn once a run
};

// The atlas kept by the root object `holderName`; when there is none, a new holder of that name
// keeps the packed atlas (`pixelsPerUnit` sizes its sprites). The pages come from the asset
// cache under `cacheKey` ("SplashArt-v1": bump its version whenever the drawing changes), and
// only when the cache has none does `draw` fill a builder.
// How the kit packs a sheet: pages cut to what they hold; a large sheet may pack tight too.
inline constexpr rt::AtlasSettings cutSheet{.trimPages = true};
inline constexpr rt::AtlasSettings tightSheet{.trimPages = true, .tightWidth = true};

rt::SpriteAtlas& heldAtlas(rt::Scene& scene, const char* holderName, const std::string& cacheKey,
                           const std::function<void(rt::AtlasBuilder&)>& draw, float pixelsPerUnit = 100,
                           AtlasLife life = AtlasLife::Scene, const rt::AtlasSettings& packing = cutSheet);

// Has the asset cache read or draw, on its worker, the pages that heldAtlas with the same
// holder, key and drawing will want next, unless `scene` holds them already: a scene that
// shows while the next one loads calls it. `draw` then runs beside the game, so it may only draw.
void prepareAtlas(rt::Scene& scene, const char* holderName, const std::string& cacheKey,
                  std::function<void(rt::AtlasBuilder&)> draw, const rt::AtlasSettings& packing = cutSheet);

}  // namespace kit
}  // namespace content
