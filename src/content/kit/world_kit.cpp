/*
 * Makes a scene's camera and sprite objects: each is created, placed, and then given its one
 * component with the setup's values. A sprite asked for by name is looked up in the atlas and then
 * takes the same path as a sprite at hand.
 */
#include "content/kit/world_kit.h"

#include "runtime/core/scene.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"

namespace content::kit {

using namespace rt;

Camera& mainCamera(Scene& scene, const CameraSetup& setup) {
    auto& object = scene.createObject(setup.name);
    object.setTag("MainCamera");
    object.transform().setPosition({0, 0, setup.depth});
    auto& camera = object.addComponent<Camera>();
    // This is half the visible height: the default 5 shows 10 world units from top to bottom.
    camera.orthographicSize = setup.halfHeight;
    camera.backgroundColor = setup.background;
    // Counted from the camera, so the defaults reach z = 990 (-10 + 1000).
    camera.farClip = setup.farClip;
    return camera;
}

GameObject& sprite(Scene& scene, const SpriteAtlas& atlas, std::string name, std::string_view picture,
                   const SpritePlace& place) {
    return sprite(scene, std::move(name), atlas.get(picture), place);
}

GameObject& sprite(Scene& scene, std::string name, SpriteRef picture, const SpritePlace& place) {
    auto& object = scene.createObject(std::move(name), place.parent);
    object.transform().setLocalPosition(place.at);
    if (place.scale != 1) object.transform().setLocalScale({place.scale, place.scale, 1});
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = std::move(picture);
    renderer.sortingOrder = place.order;
    return object;
}

}  // namespace content::kit
