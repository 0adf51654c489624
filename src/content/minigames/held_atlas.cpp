/*
 * Searches the scene's roots for a live holder and returns its atlas; failing that, it packs one
 * through the asset cache and gives it to a new holder. The holder owns the atlas, so the returned
 * reference is good only as long as that object lives.
 */
#include "content/minigames/held_atlas.h"

#include <memory>
#include <string>

#include "content/kit/atlas_holder.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/core/app.h"
#include "runtime/render/sprite_atlas.h"

namespace content {

const rt::SpriteAtlas& heldAtlas(rt::Scene& scene, std::string_view holderName, std::string_view cacheKey,
                                 void (*draw)(rt::AtlasBuilder&), float pixelsPerUnit,
                                 void (*setUp)(rt::SpriteAtlas&)) {
    for (rt::Transform* root : scene.roots()) {
        rt::GameObject& object = root->gameObject();
        if (object.name() != holderName || object.destroyed()) continue;
        if (auto* holder = object.getComponent<AtlasHolder>(); holder && holder->atlas) return *holder->atlas;
    }
    const rt::Atlas packed = scene.app().assets().atlas(cacheKey, [draw] {
        rt::AtlasBuilder builder;
        draw(builder);
        return builder.build();
    });
    auto& holder = scene.createObject(std::string(holderName)).addComponent<AtlasHolder>();
    holder.atlas = std::make_unique<rt::SpriteAtlas>(scene.app().graphics(), packed, pixelsPerUnit);
    // Runs once, when the atlas is made; a later call that finds the holder has its setUp ignored.
    if (setUp) setUp(*holder.atlas);
    return *holder.atlas;
}

}  // namespace content
