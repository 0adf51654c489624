/*
 * Finds a scene's kept atlas by the name of a root object, or makes one. The scene's roots are
 * looked through first; on a miss the asset cache supplies the packed pages, and a new holder
 * object takes ownership of the SpriteAtlas built from them. Preparing uses the same lookup and
 * the same packing but creates no holder, so its work pays off only when the later request brings
 * the same key.
 */
#include "content/kit/atlas_holder.h"

#include "runtime/art/atlas_builder.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"

namespace content::kit {

namespace {

// Roots, not find(): a holder is found while its scene is still being built, and one marked for
// destruction (its scene is going) is passed over.
rt::SpriteAtlas* heldBy(rt::Scene& scene, const char* holderName) {
    for (rt::Transform* root : scene.roots()) {
        rt::GameObject& object = root->gameObject();
        if (object.name() != holderName || object.destroyed()) continue;
        if (auto* holder = object.getComponent<AtlasHolder>(); holder && holder->atlas) return holder->atlas.get();
    }
    return nullptr;
}

rt::Atlas pack(const std::function<void(rt::AtlasBuilder&)>& draw, const rt::AtlasSettings& packing) {
    rt::AtlasBuilder builder(packing);
    draw(builder);
    return builder.build();
}

}  // namespace

rt::SpriteAtlas& heldAtlas(rt::Scene& scene, const char* holderName, const std::string& cacheKey,
                           const std::function<void(rt::AtlasBuilder&)>& draw, float pixelsPerUnit, AtlasLife life,
                           const rt::AtlasSettings& packing) {
    // The holder name alone decides a hit: the key, drawing, scale, life and packing of a later
    // call are then ignored.
    if (rt::SpriteAtlas* held = heldBy(scene, holderName)) return *held;
    const rt::Atlas packed = scene.app().assets().atlas(cacheKey, [&draw, &packing] { return pack(draw, packing); });
    auto& object = scene.createObject(holderName);
    if (life == AtlasLife::Run) scene.dontDestroyOnLoad(object);
    auto& holder = object.addComponent<AtlasHolder>();
    holder.atlas = std::make_unique<rt::SpriteAtlas>(scene.app().graphics(), packed, pixelsPerUnit);
    return *holder.atlas;
}

void prepareAtlas(rt::Scene& scene, const char* holderName, const std::string& cacheKey,
                  std::function<void(rt::AtlasBuilder&)> draw, const rt::AtlasSettings& packing) {
    if (heldBy(scene, holderName)) return;
    // The job owns copies of the drawing and the packing, since it may run after this call has
    // returned.
    scene.app().assets().prepareAtlas(cacheKey, [draw = std::move(draw), packing] { return pack(draw, packing); });
}

}  // namespace content::kit
