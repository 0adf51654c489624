/*
 * Scrolls the object each frame and, when looping, reuses its parts to keep the row going. start
 * collects the children that have a renderer, sorted by x; update moves everything, then has
 * recycle test the front part against the camera. The list must stay in x order, since recycle
 * takes its front as leftmost and its back as rightmost.
 */
#include "shell/anim_back.h"

#include <algorithm>

#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/renderer.h"
#include "shell/renderer_extensions.h"

namespace shell {

void animBack::start() {
    if (!isLooping) return;
    backgroundPart.clear();
    for (rt::Transform* child : transform().children())
        if (child->gameObject().getComponent<rt::Renderer>()) backgroundPart.push_back(child->gameObject().id());
    std::stable_sort(backgroundPart.begin(), backgroundPart.end(), [this](rt::ObjectId a, rt::ObjectId b) {
        return scene().resolve(a)->transform().position().x < scene().resolve(b)->transform().position().x;
    });
}

void animBack::update() {
    const float dt = static_cast<float>(app().clock().deltaTime());
    const rt::Vec3 step{speed.x * direction.x * dt, speed.y * direction.y * dt, 0};
    transform().translate(step);
    rt::Camera* camera = rt::Camera::main(scene());
    if (isLinkedToCamera && camera) camera->transform().translate(step);
    if (isLooping && camera) recycle();
}

// Moves at most one part per call, and none when there are fewer than two.
void animBack::recycle() {
    if (backgroundPart.size() < 2) return;
    rt::Camera& camera = *rt::Camera::main(scene());
    rt::GameObject* first = scene().resolve(backgroundPart.front());
    rt::GameObject* last = scene().resolve(backgroundPart.back());
    if (!first || !last) return;
    const auto* firstRenderer = first->getComponent<rt::Renderer>();
    const auto* lastRenderer = last->getComponent<rt::Renderer>();
    if (!firstRenderer || !lastRenderer) return;
    const rt::Vec3 at = first->transform().position();
    if (at.x >= camera.transform().position().x || RendererExtensions::IsVisibleFrom(*firstRenderer, camera)) return;
    const float width = lastRenderer->worldBounds().size().x;
    // With the last part at x = 30 and 10 wide, the first lands at x = 40.
    first->transform().setPosition({last->transform().position().x + width, at.y, at.z});
    // The moved part is now rightmost, so {a, b, c} becomes {b, c, a}.
    std::rotate(backgroundPart.begin(), backgroundPart.begin() + 1, backgroundPart.end());
}

}  // namespace shell
