#include "content/kit/world_kit.h"

#include "runtime/core/scene.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"

namespace content::kit {

using namespace rt;

Camera& mainCamera(Scene& scene, const CameraSpec& spec) {
    auto& object = scene.createObject(spec.name);
    object.setTag("MainCamera");
    object.transform().setPosition({0, 0, spec.depth});
    auto& camera = object.addComponent<Camera>();
    camera.orthographicSize = spec.halfHeight;
    camera.backgroundColor = spec.background;
    camera.farClip = spec.farClip;
    return camera;
}

GameObject& sprite(Scene& scene, const SpriteAtlas& atlas, std::string name, std::string_view picture,
                   const SpriteSpec& spec) {
    return sprite(scene, std::move(name), atlas.get(picture), spec);
}

GameObject& sprite(Scene& scene, std::string name, SpriteRef picture, const SpriteSpec& spec) {
    auto& object = scene.createObject(std::move(name), spec.parent);
    object.transform().setLocalPosition(spec.at);
    if (spec.scale != 1) object.transform().setLocalScale({spec.scale, spec.scale, 1});
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = std::move(picture);
    renderer.sortingOrder = spec.order;
    return object;
}

}  // namespace content::kit
