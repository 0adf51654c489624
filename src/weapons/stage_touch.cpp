/*
 * Finds stage objects, either by a ray from a screen point or by name in a tree.
 */
#include "weapons/stage_touch.h"

#include "runtime/core/scene.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/camera.h"
#include "runtime/ui/ui_canvas.h"

namespace weapons {

rt::GameObject* pressedObject(rt::Scene& scene, rt::Vec2 screenPoint) {
    if (rt::UiCanvas::pick(scene, screenPoint)) return nullptr;
    rt::Camera* camera = rt::Camera::main(scene);
    if (!camera) return nullptr;
    // The ray stops at the camera's far plane, so a collider beyond the drawn range is not hit.
    const auto hit = rt::raycast(scene, camera->screenPointToRay(screenPoint), camera->farClip);
    return hit ? &hit->gameObject() : nullptr;
}

// Searches depth first with the parent before its children; among duplicate names the first one
// reached wins.
rt::GameObject* findInTree(rt::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (rt::Transform* child : root.transform().children())
        if (rt::GameObject* found = findInTree(child->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace weapons
